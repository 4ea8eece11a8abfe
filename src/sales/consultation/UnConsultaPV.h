#pragma once
// "Consulta Pedido de Venda": the read-only consultation of the company's sales orders. The page "Filtros" turns into
// the statements of ConsultaPV.h (every typed value bound); "Resultado" lists the orders with the summary in the
// status bar (each order counted once) and, for the order under the cursor, its items, status history, deleted
// items, items in their original packaging, observations and sales-force transmission; the same selection grouped
// by product; three reports through the report viewer and the copy of an order ("Salvar Como", TPedido). A
// representative without VISUALIZAR_VENDA_DE_TERCEIROS sees only his own orders, on the screen and in the reports.
// See docs/order-consultations.md.

#include "ConsultaPV.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QColor;
class QPlainTextEdit;
class QTabWidget;

namespace tavoren {

class TRelatorioJasper;

class TFormConsultaPV : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaPV(QWidget* parent = nullptr);
    ~TFormConsultaPV() override;

    TQuery QueryPV, QueryPVI, QueryFVPed, QueryFVPedi, QueryAgrupPro, QueryHistorico, QueryItensExcluidos,
        QueryEmbOrig;
    TDataSource DsPV, DsPVI, DsFVPed, DsFVPedi, DsAgrupPro, DsHistorico, DsItensExcluidos, DsEmbOrig;
    TConstrutorTela Componentes{this};

    QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr, *PageControl3 = nullptr;
    QPlainTextEdit *MemoObs = nullptr, *MemoObsPv = nullptr, *MemoObsMap = nullptr, *MemoRetorno = nullptr;

    // The filters as the screen holds them (the locked representative's code whatever the edit shows).
    TFiltroConsultaPV Filtro() const;
    // The status list of the checked boxes ("'AP','AA'"; "'0'" with none).
    QString MontarListaStatus() const;
    // The request of a report with the filters' parameters (P_USU first); `Agrupado`: the grouped report's.
    void PreencherRelatorio(TRelatorioJasper& Relatorio, bool Agrupado) const;
    const TResumoConsultaPV& Resumo() const { return m_resumo; }
    // The text colour of a row: orders green with an observation, else red when pending ("AP") or blocked; items and
    // grouped products red when less was served than ordered; black otherwise.
    QColor CorPedido(int Linha) const;
    QColor CorItem(int Linha) const;
    QColor CorAgrupado(int Linha) const;

    void tbSelecionarClick();
    void tbSairClick();
    void ToolButton3Click();
    void cbMarcarTodosClick();
    void QueryPVAfterScroll();
    void QueryFVPedAfterScroll();
    void bbImprimirSinteticoClick();
    void bbImprimirAnaliticoClick();
    void bbImprimirAgrupProClick();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    void imprimir(const QString& relatorio, const char* formato, bool agrupado);
    QString texto(const char* controle) const;
    int indice(const char* controle) const;
    bool marcado(const char* controle) const;
    bool m_rcaTravado = false;
    TResumoConsultaPV m_resumo;
};

const TDeclaracaoTela& DeclaracaoFormConsultaPV();

} // namespace tavoren
