#pragma once
// "Consulta Pedido de Compra" (TFormConsultaPC, routine "formconsultapc"): the purchase orders of every company by
// period, code, supplier, representative, operation, product, value and status (ConsultaPC.h, every typed value
// bound), each order's items, installments and observation; the list exported, the report of the same filters
// through the report viewer, and the copy of an order into a new open one (f_pedido_compra_salvar_como). The screen
// itself writes no row. See docs/purchasing.md.

#include "ConsultaPC.h"

#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QPlainTextEdit;
class QTabWidget;

namespace tavoren {

class TRelatorioJasper;

class TFormConsultaPC : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaPC(QWidget* parent = nullptr);
    ~TFormConsultaPC() override;

    TQuery QPC, QPCI, QPCpg;
    TDataSource DsPC, DsPCI, DsPCpg;
    TConstrutorTela Componentes{this};
    QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr;
    QPlainTextEdit* MemoObs = nullptr;

    // The filters as the screen holds them.
    TFiltroConsultaPC Filtro() const;
    // The report's parameters of the filters (P_USU first).
    void PreencherRelatorio(TRelatorioJasper& Relatorio) const;

    void tbSelecionarClick();
    void ToolButton5Click(); // "Exportar"
    void tbImprimirClick();
    void tbSalvarClick();    // "&Salvar Como"
    void tbSairClick();
    void QPCAfterScroll();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    QString texto(const char* controle) const;
    bool marcado(const char* controle) const;
};

const TDeclaracaoTela& DeclaracaoFormConsultaPC();

} // namespace tavoren
