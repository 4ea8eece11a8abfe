#pragma once
// "Atualização de Preços de Pedido" (the menu item "atualizacao de vendas de pedidos", dispatcher key
// "formatuprecped"): the logged-in company's orders approved, in separation or "FN" that pass the filters, the
// products they hold, and the re-pricing of every listed order in one transaction (TAtualizacaoPrecoPedido), with a
// log of each line's new price on the "Processamento" page.

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QTabWidget;

namespace tavoren {

class TDBGrid;
class TGridCustomizado;

class TFormAtuPrecPed : public TFormBase {
    Q_OBJECT
public:
    explicit TFormAtuPrecPed(QWidget* parent = nullptr);

    TQuery QueryPedidos;
    TDataSource DsPedidos;
    TQuery QueryProdutos;
    TDataSource DsProdutos;
    TConstrutorTela Tela;

    QComboBox* ComboPVData = nullptr;
    QDateEdit *PVDti = nullptr, *PVDtf = nullptr;
    QCheckBox* CBQDataAb = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TDBGrid *DBGridPedidos = nullptr, *DBGridProdutos = nullptr;
    QPlainTextEdit* MemoLog = nullptr;

    // The codes of the listed orders, in list order.
    QList<int> PedidosListados() const;

    void ToolButton3Click();
    void tbGravarClick();
    void tbSairClick();

private:
    TGridCustomizado *m_buscaPedidos = nullptr, *m_buscaProdutos = nullptr;
};

const TDeclaracaoTela& DeclaracaoFormAtuPrecPed();

} // namespace tavoren
