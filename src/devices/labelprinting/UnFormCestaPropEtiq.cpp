/*
 * Prints the labels of a single code, the proposal's, through a short-lived TDMEtiqueta. The
 * constructor builds the controls, lists the layouts and returns to the last one used; FormShow
 * fills in the code, and the print button asks for the output and runs the job. The open state of
 * QueryLayouts steers the screen: once it is closed, printing is refused and Esc closes the
 * window.
 */
#include "UnFormCestaPropEtiq.h"

#include "devices/labelprinting/UnDMEtiqueta.h"
#include "framework/data/ValoresRegistro.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavoren {

namespace {
const QString kRegistroLayout = QStringLiteral("cesta_prop_etiq_lecod");
} // namespace

TFormCestaPropEtiq::TFormCestaPropEtiq(QWidget* parent) : TFormBase(parent), DsLayouts(&QueryLayouts, false)
{
    // F1 opens the general help.
    DefinirAjudaF1(this, 0);
    QueryLayouts.Name = QStringLiteral("QueryLayouts");
    // Fills the control pointers, so it has to come before their first use.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCestaPropEtiq(), {{"layouts", &DsLayouts}});
    setWindowTitle(QStringLiteral("Impressão de Etiqueta"));
    MemoLog->hide();
    EditQtde->setText(QStringLiteral("1"));
    QueryLayouts.SetSQL(QStringLiteral("select lecod, ledes from layetiq order by ledes"));
    QueryLayouts.Open();
    // A value never stored reads as 0 and leaves the list on its first layout.
    const int guardado = LerValorRegistro(kRegistroLayout).toInt();
    if (guardado > 0)
        QueryLayouts.Locate(QStringLiteral("lecod"), guardado);
}

void TFormCestaPropEtiq::FormShow()
{
    TFormBase::FormShow();
    // Read on show because the opener can set the property only after construction.
    EditCodigo->setText(property("Proposta").toString());
}

void TFormCestaPropEtiq::tbImprimirClick()
{
    if (!QueryLayouts.Active() || QueryLayouts.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Não há layout's de Etiquetas disponíveis."), tmAdvertencia);
        return;
    }
    bool ok = false;
    // Text such as "abc" becomes 1; a typed 0 passes through and still prints one label.
    int quantidade = EditQtde->text().trimmed().toInt(&ok);
    if (!ok)
        quantidade = 1;
    const int layout = QueryLayouts[u"lecod"].AsInteger();
    TZebraItem item{EditCodigo->text().trimmed(), quantidade};
    QString porta;
    int copias = 1;
    if (!TDMEtiqueta::EscolherSaida(layout, porta, copias))
        return;
    try {
        TDMEtiqueta etiqueta;
        // The list points to the local item, which outlives this call.
        etiqueta.ImprimirEtiquetas(layout, {&item}, 1000, MemoLog, porta, copias);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Reached only when the run did not throw, so a layout that failed that way is not remembered.
    GravarValorRegistro(kRegistroLayout, QString::number(layout));
}

void TFormCestaPropEtiq::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key != Qt::Key_Escape) {
        TFormBase::FormKeyDown(Key, Shift);
        return;
    }
    Key = 0;
    if (!QueryLayouts.Active() || QueryLayouts.IsEmpty()) {
        close();
        return;
    }
    // The window stays open with an empty list; the next Esc then takes the branch above and
    // closes it.
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), 16) == 6)
        QueryLayouts.Close();
}

} // namespace tavoren
