#pragma once
// "Consultar Nota Fiscal": the read-only consultation of invoices of one or several companies. The page "Filtros"
// turns into one statement with every typed value bound (ConsultaNF.h); the page "Resultado" lists the invoices with
// the count and totals in the status bar and, for the invoice under the cursor, its items, status history,
// observation, installments and titles, correction letters and batches; the list exported, an invoice reused as a
// new order, and the two reports through the report viewer. See docs/invoice-consultation.md.

#include "ConsultaNF.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/UnBase.h"

class QPlainTextEdit;
class QTabWidget;

namespace tavoren {

class TRelatorioJasper;

class TFormConsultaNF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaNF(QWidget* parent = nullptr);
    ~TFormConsultaNF() override;

    TQuery QueryNF, QueryNFI, QueryHistorico, QnEf, QEf, QNFcce, QueryNFILote;
    TDataSource DsNF, DsNFI, DsHistorico, DsnEf, DsEf, DsNFcce, DSNFILote;
    TConstrutorTela Componentes{this};

    QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr;
    QPlainTextEdit *Memo1 = nullptr, *MemoTextoSugerido = nullptr;

    // The filters as the screen holds them.
    TFiltroConsultaNF Filtro() const;
    // The totals of the last search.
    const TTotaisConsultaNF& Totais() const { return m_totais; }
    // The report request of the two prints, with the parameters of the filters (P_USU first).
    void PreencherRelatorio(TRelatorioJasper& Relatorio) const;

    void tbSelecionarClick();
    void tbSairClick();
    void ComboFlagVChange();
    void ComboNotasChange();
    void CBSitReceitaChange();
    void QueryNFAfterScroll();
    void QueryNFIAfterScroll();
    void QNFcceAfterScroll();
    void Memo1Exit();
    void ToolButton5Click();
    void ToolButton3Click();
    void bbImprimirNFClick();
    void bbImprimirNFItensClick();

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;

private:
    void imprimir(const QString& relatorio);
    QString texto(const char* controle) const;
    int indice(const char* controle) const;
    TTotaisConsultaNF m_totais;
};

const TDeclaracaoTela& DeclaracaoFormConsultaNF();

} // namespace tavoren
