/*
 * Sends modal questions to the installed provider or, with none installed, to one that opens real
 * windows. Message boxes and dialogs run their own modal loop; any other widget is shown
 * application-modal while a local event loop waits for it to be hidden or destroyed. Before
 * opening anything, the real provider ends the process if the platform is offscreen and it was not
 * told to run there.
 */
#include "ProvedorRespostas.h"

#include "FormMens.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QInputDialog>
#include <QPointer>
#include <QWidget>

namespace tavoren {

namespace {

TProvedorRespostas* g_provedor = nullptr;

// Waits until the watched window is hidden (closed) or destroyed.
class TEsperaFechamento : public QObject {
public:
    TEsperaFechamento(QWidget* janela, QEventLoop* laco)
        : m_laco(laco)
    {
        janela->installEventFilter(this);
        connect(janela, &QObject::destroyed, laco, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            m_laco->quit();
        // The event is only observed; the window still handles its own hiding.
        return false;
    }

private:
    QEventLoop* m_laco;
};

} // namespace

TProvedorRespostas& ProvedorRespostas()
{
    if (g_provedor)
        return *g_provedor;
    // Built on the first call that finds no installed provider, then reused; it has the default
    // flag, so it refuses to run offscreen.
    static TProvedorRespostasTela real;
    return real;
}

TProvedorRespostas* InstalarProvedorRespostas(TProvedorRespostas* provedor)
{
    // Passing the returned pointer back in later restores the earlier state, nullptr included, so
    // installations can be nested.
    TProvedorRespostas* anterior = g_provedor;
    g_provedor = provedor;
    return anterior;
}

TDialogoExibido DescreverDialogo(const QWidget& janela)
{
    return {QString::fromLatin1(janela.metaObject()->className()), janela.objectName(), janela.windowTitle()};
}

// Under the offscreen platform there is nobody to answer a modal window: stop loudly instead of waiting forever.
void TProvedorRespostasTela::RecusarSemUsuario(const QString& oQue) const
{
    if (!m_comUsuarioAusente && QGuiApplication::platformName() == QLatin1String("offscreen"))
        qFatal("Modal window without an answer provider on the offscreen platform: %s", qPrintable(oQue));
}

int TProvedorRespostasTela::ExibirMensagem(TFormMens& janela, const TMensagemExibida& mensagem)
{
    RecusarSemUsuario(mensagem.titulo + QLatin1String(": ") + mensagem.texto);
    return janela.exec();
}

bool TProvedorRespostasTela::ObterTexto(const QString& titulo, const QString& rotulo, QString& valor)
{
    RecusarSemUsuario(titulo + QLatin1String(": ") + rotulo);
    bool ok = false;
    const QString resposta =
        QInputDialog::getText(QApplication::activeWindow(), titulo, rotulo, QLineEdit::Normal, valor, &ok);
    // Written only on OK, so a cancelled box leaves the caller's default untouched.
    if (ok)
        valor = resposta;
    return ok;
}

int TProvedorRespostasTela::ExecutarModal(QWidget& janela)
{
    const TDialogoExibido d = DescreverDialogo(janela);
    RecusarSemUsuario(d.classe + QLatin1String(" \"") + d.titulo + QLatin1Char('"'));
    if (auto* dialogo = qobject_cast<QDialog*>(&janela))
        return dialogo->exec();

    // A screen shown modally: it ends its modal loop by closing, leaving its answer in "ModalResult".
    QPointer<QWidget> vivo(&janela);
    janela.setProperty("_emModal", true);
    // Cleared so that an answer left from an earlier showing is not returned for this one.
    janela.setProperty("ModalResult", 0);
    // Set before show, because a change of modality has no effect on a window already visible.
    janela.setWindowModality(Qt::ApplicationModal);
    QEventLoop laco;
    TEsperaFechamento espera(&janela, &laco);
    janela.show();
    // A window that closes itself while being shown has already sent its Hide, and quitting a loop
    // not yet running does nothing; without this test exec would wait forever.
    if (janela.isVisible())
        laco.exec(QEventLoop::DialogExec);
    // The window may have been destroyed during the loop, so it must not be touched before this
    // test.
    if (!vivo)
        return mrCancel;
    janela.setProperty("_emModal", QVariant());
    janela.setWindowModality(Qt::NonModal);
    const int resultado = janela.property("ModalResult").toInt();
    // Closing without an answer leaves 0, which is returned as 2 (cancel); an answer of 6 comes
    // back as 6.
    return resultado == mrNone ? int(mrCancel) : resultado;
}

} // namespace tavoren
