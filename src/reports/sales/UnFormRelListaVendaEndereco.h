#pragma once
// "Lista de Vendas": the sales by address; "Tipo de Relatório" chooses the report ("tv_lista_venda_endereco",
// "_analitico", "_produto"). Investors and institutions are listed from the clients' addresses. Key
// "formrellistavendaendereco".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelListaVendaEndereco : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelListaVendaEndereco(QWidget* parent = nullptr);
    // The report of "Tipo de Relatório", with the one table.
    void bbImprimirClick();
};

const TDeclaracaoTela& DeclaracaoFormRelListaVendaEndereco();

} // namespace tavoren
