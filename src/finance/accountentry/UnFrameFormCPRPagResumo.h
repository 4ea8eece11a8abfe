#pragma once
// The "Resumo de Títulos" tab of the receivables and payables screens: over a period, how much is still open of the
// titles falling due in it (by due date) and how much was paid of the titles settled in it (by settlement date),
// grouped by collection type, day, month or year; a totals line and a bar chart of open against paid. One frame
// serves both screens: the direction (DefinirDirecao) chooses the kinds of titles, nothing else differs. Titles of
// every company count. The rows live in the report data module's QRes (DMCPRRel), closed with the frame; the chart
// reads its own query. Nothing is written.
//
// Codes typed in the filters reach the statements as bound values; a code that is no number is refused with a
// message before anything runs.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QDate>
#include <QFrame>

#include <optional>

class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace tavoren {

class TDBGrid;

enum class TAgrupamentoResumo { TipoCobranca, Dia, Mes, Ano };

struct TFiltroResumoTitulos {
    bool Pagar = false;             // payable kinds ('CPF','CPO','CPV'), else receivable ('CRC','CRO','CRV')
    QDate Inicio, Fim;              // both days included
    std::optional<int> Parceiro;    // docdevparcod
    std::optional<int> Cobranca;    // doctccod
    TAgrupamentoResumo Agrupamento = TAgrupamentoResumo::TipoCobranca;
};

// The summary: the grouping's key columns (tipocob, tcdes | ano, mes, dia | ano, mes | ano), then valor_aberto (sum
// of docv of the open titles due in the period) and valor_recebido (sum of docv + docjurosb - docdescb of the titles
// settled in it), both numeric(14,4) and 0 where a side has none, ordered by the key.
TTrechoSQL SQLResumoTitulos(const TFiltroResumoTitulos& Filtro);
// The chart's rows: docsta "ABERTOS" and "QUITADOS" with total (docv + docjurosb - docdescb), "ABERTOS" first.
TTrechoSQL SQLGraficoResumoTitulos(const TFiltroResumoTitulos& Filtro);

class TFrameFormCPRPagResumo : public QFrame {
    Q_OBJECT
public:
    explicit TFrameFormCPRPagResumo(QWidget* parent = nullptr);
    ~TFrameFormCPRPagResumo() override;

    // "RECEBER" or "PAGAR".
    void DefinirDirecao(const QString& Direcao);
    QString Direcao() const { return m_pagar ? QStringLiteral("PAGAR") : QStringLiteral("RECEBER"); }

    TQuery QResGrafico;
    TDataSource DsResGrafico;

    QDateEdit *DtiResI = nullptr, *DtiResF = nullptr;
    QLineEdit *EditResParCod = nullptr, *EditResCobCod = nullptr;
    QComboBox* ComboResAgrupar = nullptr;
    TDBGrid* DBGrid2 = nullptr;
    QChartView* DBChart1 = nullptr;
    QLabel* Label30 = nullptr;

    // "&Selecionar": the summary, its chart and the totals line.
    void bbResSelClick();
    // "Exportar": the export dialog over the summary ("Resumo de títulos" on the desktop).
    void BitBtn5Click();

    // The chart's totals as the line shows them.
    double TotalAberto() const { return m_aberto; }
    double TotalPago() const { return m_pago; }

private:
    bool lerFiltro(TFiltroResumoTitulos& Filtro);
    void mostrarGrafico();

    TConstrutorTela Componentes{this};
    bool m_pagar = false;
    double m_aberto = 0, m_pago = 0;
};

const TDeclaracaoTela& DeclaracaoFrameFormCPRPagResumo();

} // namespace tavoren
