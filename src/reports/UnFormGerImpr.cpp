/*
 * Lists the layouts found for one print operation and sends the selected row's report, with the
 * caller's parameters, to the viewer. The constructor builds the screen and runs the query,
 * FormShow closes the form when the query found nothing, and the two buttons end it with mrOk or
 * mrCancel.
 */
#include "UnFormGerImpr.h"

#include "UnRelatorioJasper.h"
#include "framework/widgets/ConstrutorTela.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/ProvedorRespostas.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormGerImpr();

TFormGerImpr::TFormGerImpr(const QString& Operacao, const QString& Parametros, QWidget* parent)
    : TFormBase(parent),
      QueryLayout("select gildes, gilrelatorio from gerimpr_layout where gilopcod = :0 order by gildes"),
      DsLayout(&QueryLayout, false), m_parametros(Parametros)
{
    QueryLayout.Name = QStringLiteral("QueryLayout");
    // Construir sets bbImprimir, which is used below, so the screen must be built first.
    TConstrutorTela(this).Construir(AreaCliente(), DeclaracaoFormGerImpr(), {{"layout", &DsLayout}});
    setWindowTitle(QStringLiteral("Opções de Layout -> \"") + Operacao);
    QueryLayout.Open(Operacao);
    bbImprimir->setEnabled(!QueryLayout.IsEmpty());
}

void TFormGerImpr::FormShow()
{
    TFormBase::FormShow();
    // Nothing to print with: the manager goes away by itself.
    if (QueryLayout.IsEmpty())
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop after FormShow has returned, so the form is not closed
            // while it is still being shown.
            SetModalResult(mrCancel);
            close();
        });
}

QStringList TFormGerImpr::Parametros() const
{
    return m_parametros.split(u'&', Qt::SkipEmptyParts);
}

void TFormGerImpr::bbImprimirClick()
{
    if (QueryLayout.IsEmpty())
        return;
    TRelatorioVisualizador relatorio(QueryLayout[u"gilrelatorio"].AsString());
    for (const QString& par : Parametros()) {
        // The first '=' splits: "P_OBS=a=b" gives the name P_OBS and the value "a=b". Without one,
        // left(-1) returns the whole text as the name and the value is empty.
        const qsizetype igual = par.indexOf(u'=');
        relatorio.AdicionarParametro(par.left(igual).trimmed(), igual < 0 ? QString() : par.mid(igual + 1));
    }
    if (relatorio.Executar(cbSaida->currentIndex())) {
        SetModalResult(mrOk);
        close();
    }
}

void TFormGerImpr::bbSairClick()
{
    SetModalResult(mrCancel);
    close();
}

void InstalarGerenciadorImpressao()
{
    DefinirFabricaGerenciadorImpressao([](const QString& operacao, const QString& parametros) {
        return std::unique_ptr<QWidget>(new TFormGerImpr(operacao, parametros));
    });
}

} // namespace tavoren
