#pragma once
// "Relação de Vendedor": the representatives, report "tv_lista_rca" in the desktop viewer; the supervisors,
// categories and representatives ticked in their lists go as their codes. Key "formrelrca"; TFormRCA's "&Listar".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelRCA : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelRCA(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelRCA();

} // namespace tavoren
