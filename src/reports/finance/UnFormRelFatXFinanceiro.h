#pragma once
// "Relatório - Faturado X Financeiro": invoiced against financial entries, report
// "tv_consulta_faturado_x_financeiro" in the desktop viewer; the companies are those granted to the user; the chosen
// load goes as P_CARCOD. Key "formrelrelacaofinanceiroxfaturado".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelFatXFinanceiro : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelFatXFinanceiro(QWidget* parent = nullptr);

private:
    // P_TOPNFA (Marca) or P_TOPNF from the kind edit; a kind that is not letters is refused.
    std::optional<QString> Tipos(bool Marca) const;
};

const TDeclaracaoTela& DeclaracaoFormRelFatXFinanceiro();

} // namespace tavoren
