/*
 * Runs a caller's function on the GUI thread while a log window stays open beside it. Executar
 * creates the window and publishes it in g_formProcesso, and the running function writes through
 * EscreverMensagem, which pumps events so that the window repaints and reacts to keys. Those same
 * events can close the window in mid-run, so Executar looks at its state again before giving it
 * back its buttons.
 */
#include "FormProcesso.h"

#include "EventosMensagem.h"
#include "EventosTela.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTime>
#include <QVBoxLayout>

#include <stdexcept>

namespace tavoren {

namespace {

// Turns null by itself when the window is destroyed, so FormProcesso() never returns a dangling
// pointer.
QPointer<TFormProcesso> g_formProcesso;

// Unlisted values, 0 among them, give black.
QColor CorTipo(int tipo)
{
    switch (tipo) {
    case 1:
        return QColor(255, 0, 0);
    case 2:
        return QColor(128, 0, 0);
    case 3:
        return QColor(0, 128, 0);
    default:
        return QColor(0, 0, 0);
    }
}

constexpr Qt::WindowFlags kSemIcones = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
constexpr Qt::WindowFlags kComIcones =
    Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
    | Qt::WindowCloseButtonHint;

} // namespace

TFormProcesso::TFormProcesso(QWidget* parent)
    : QWidget(parent, kComIcones)
{
    setObjectName(QStringLiteral("FormProcesso"));
    setWindowTitle(QStringLiteral("Processamento"));
    resize(775, 377);
    auto* layout = new QVBoxLayout(this);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->clear();
    layout->addWidget(RichEdit1, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    bbFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    bbFechar->setObjectName(QStringLiteral("bbFechar"));
    rodape->addWidget(bbFechar);
    layout->addLayout(rodape);
    connect(bbFechar, &QPushButton::clicked, this, &TFormProcesso::bbFecharClick);
    InstalarDespachoTeclado();
}

TFormProcesso::~TFormProcesso() = default;

// Writes through its own cursor at the document's end, so a selection made by the user does not
// change where the line goes. A call at 14:05:09 with "Fim" appends " [14:05:09] Fim" and a line
// break.
void EscreverLinhaLog(QTextEdit& Log, const QString& Texto, const QColor& Cor)
{
    QTextCursor cursor(Log.document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat hora;
    hora.setForeground(QColor(0, 0, 0));
    hora.setFontWeight(QFont::Normal);
    cursor.insertText(QStringLiteral(" [") + QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))
                          + QLatin1Char(']'),
                      hora);
    QTextCharFormat texto;
    texto.setForeground(Cor);
    cursor.insertText(QLatin1Char(' ') + Texto + QLatin1Char('\n'), texto);
    Log.setTextCursor(cursor);
    Log.ensureCursorVisible();
}

void TFormProcesso::EscreverMensagem(const QString& Texto, int Tipo)
{
    EscreverLinhaLog(*RichEdit1, Texto, CorTipo(Tipo));
    repaint();
    // Without this, Esc would go unnoticed until the processing function returns.
    QCoreApplication::processEvents();
}

void TFormProcesso::bbFecharClick()
{
    close();
}

// Keys handled here are set to 0, and others are left unchanged for the caller. During a run, Yes
// only hides the window: the processing function continues to its end and may keep writing to the
// log.
void TFormProcesso::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    switch (Key) {
    case Qt::Key_Escape:
        Key = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            close();
        break;
    case Qt::Key_Up:
        Key = 0;
        focusNextPrevChild(false);
        break;
    case Qt::Key_Down:
        Key = 0;
        focusNextPrevChild(true);
        break;
    case Qt::Key_F1:
        Key = 0;
        AbrirAjudaF1(this, 0);
        break;
    default:
        break;
    }
}

TFormProcesso* FormProcesso()
{
    return g_formProcesso;
}

TProcessamento::TProcessamento(std::function<void()> Evento)
    : m_evento(std::move(Evento))
{
    // Tests the member, as Evento has already been moved from. Executar can then call it without a
    // check.
    if (!m_evento)
        throw std::invalid_argument("O evento de processamento não foi informado");
}

void TProcessamento::Executar()
{
    auto* form = new TFormProcesso;
    // The function may run events or code that destroys the window, so after the call it is
    // reached only through this guarded pointer.
    QPointer<TFormProcesso> vivo(form);
    g_formProcesso = form;
    form->bbFechar->setEnabled(false);
    form->setWindowFlags(kSemIcones);
    form->show();
    QCoreApplication::processEvents();
    try {
        m_evento();
    } catch (...) {
        if (vivo) {
            vivo->close();
            vivo->deleteLater();
        }
        throw;
    }
    if (!vivo)
        return;
    // Must be tested before setWindowFlags below, which hides the window itself and would make
    // every run look abandoned.
    if (vivo->isHidden()) {
        // The user gave up the processing (Esc, Yes) while it ran: the window is already closed.
        vivo->deleteLater();
        return;
    }
    vivo->bbFechar->setEnabled(true);
    vivo->setWindowFlags(kComIcones);
    // Set only now: during the run, closing had to leave the object alive for further log lines.
    // From here on, closing the window frees it.
    vivo->setAttribute(Qt::WA_DeleteOnClose);
    // Needed again because setWindowFlags hid the window. Executar returns at once and leaves it
    // open.
    vivo->show();
}

} // namespace tavoren
