#pragma once
// "Relatório Cliente Sem Venda": the clients without sales for more than the days given, by the client selection
// (supervisor, representative category, sales area, client group, locality, representative) and the sales
// restriction (company, supplier, product hierarchy, brand, family, late payers, blocked clients); report
// "tv_cliente_sem_venda" in the desktop viewer. The codes chosen under "VÁRIOS" reach the report as their list; a
// representative without the right to see others' sales has his own code locked in "Vendedor". Opened by the main
// window's "Clientes sem venda" link; key "formrelclientesemvenda".

#include "reports/UnFormBaseRelFiltros.h"

namespace tavoren {

class TFormRelClienteSemVenda : public TFormBaseRelFiltros {
    Q_OBJECT
public:
    explicit TFormRelClienteSemVenda(QWidget* parent = nullptr);
};

const TDeclaracaoTela& DeclaracaoFormRelClienteSemVenda();

} // namespace tavoren
