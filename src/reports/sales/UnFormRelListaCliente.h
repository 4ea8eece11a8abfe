#pragma once
// "Relatório Lista de Clientes": the clients through the print manager (operation "RELATORIO_CLIENTE"). Key
// "formrellistacliente".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelListaCliente : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelListaCliente(QWidget* parent = nullptr);
    // The print manager's text; any error on the way is said as a warning and the screen stays.
    void bbImprimirClick();
};

const TDeclaracaoTela& DeclaracaoFormRelListaCliente();

} // namespace tavoren
