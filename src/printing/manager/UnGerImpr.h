#pragma once
// The print manager: the dialog through which screens print an operation ("MAPA_SEP_CAR", "EXTRATO_PRODUTO" ...)
// with its parameter text ("P_CARCOD=15&P_EMP=1"). It lists the operation's layouts (operacaogerimpr, gerimpr, in
// key order) with the default one ("S") chosen, and prints the chosen one: a report ("J") through the report viewer
// in one of eight formats with the pairs and P_USU last, one argument each; a native layout of this program with
// the pairs read as whole numbers (FiltroImpressao.h), which the layout binds. An operation without layouts raises
// the silent abort when it opens, so the caller's action stops there. Opened by MostrarGerenciadorImpressao once
// InstalarGerenciadorImpressao has run. See docs/reports.md.

#include "FiltroImpressao.h"
#include "framework/data/DataSet.h"
#include "framework/widgets/UnBase.h"

#include <QStringList>

#include <functional>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace tavoren {

class TDBGrid;

// The output formats of a report in the order of RGFormatoSaida: "VIS", "XLS", "PDF", "TXT", "CSV", "HTML",
// "DOCX", "IMPR".
const QStringList& CodigosFormatoSaida();

// The report viewer's arguments of a parameter text: one per pair (pairs joined by '&' or by spaces), then
// "P_USU=" and the user's code when the user has a party row.
QStringList MontarParametrosRelatorio(const QString& Parametros, int Usuario);

class TFormGerImpr : public TFormBase {
    Q_OBJECT
public:
    TFormGerImpr(const QString& SiglaOperacao, const QString& Parametros, QWidget* parent = nullptr);

    QString SiglaOperacao;
    QString Parametros;

    TQuery QueryLay;
    TDataSource DsLay;
    QGroupBox* GroupBox1 = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    QGroupBox* RGFormatoSaida = nullptr;
    QPushButton* bbImpr = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* cbExibSQL = nullptr;

    // Lists the layouts and chooses the default one; none: the silent abort (EAbort).
    void Abrir();
    void FormShow() override;
    void QueryLayAfterScroll();
    void bbImprClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void imprimirNativo();
    bool m_aberto = false;
};

// A native layout of an operation that another part of the program draws ("ORDEM_PRODUCAO"), registered by that
// part at start-up: it receives the operation's filter. The print manager names no such part.
using TImpressaoNativa = std::function<void(const TFiltroImpressao& Filtro)>;
void RegistrarImpressaoNativa(const QString& Operacao, TImpressaoNativa Impressao);

// Makes MostrarGerenciadorImpressao open TFormGerImpr.
void InstalarGerenciadorImpressao();

} // namespace tavoren
