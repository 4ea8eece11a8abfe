#pragma once
// Every modal question the program asks goes through one answer provider: in the program the real windows run
// their modal loops; tests install a provider that hands out scripted answers and records what was asked, so no
// modal loop ever waits for a user that is not there.

#include <QString>
#include <QStringList>

class QWidget;

namespace tavoren {

class TFormMens;

// Modal results, numbered as the program's callers compare them.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

// Kinds of the message box: flag bits, applied in this order; callers pass one of them.
enum TTipoMensagem : quint8 {
    tmConfirmaExclusao = 1,  // "&Sim" / "&Não"                       -> 6, 7
    tmConfirmaGravacao = 2,  // "&Sim" / "&Não" / "&Cancelar"         -> 6, 7, 2
    tmAdvertencia = 4,       // "&OK"                                 -> 1
    tmInformacao = 8,        // "&OK"                                 -> 1
    tmConfirmacao = 16,      // "&Sim" / "&Não"                       -> 6, 7
    tmAlterarCancelar = 32,  // "&Alterar" / "&Cancelar"              -> 6, 2
    tmAlterarExcluir = 64,   // "&Alterar" / "&Excluir" / "&Cancelar" -> 6, 7, 2
    tmOkCancelar = 128,      // "&OK" / "&Cancelar"                   -> 1, 2
};

// What one message box showed, as the window was set up for it.
struct TMensagemExibida {
    quint8 tipo = 0;
    QString mensagem;         // the text the caller passed
    QString texto;            // the whole text of the box: the login line, CR LF, the message
    QString titulo;           // window caption
    QStringList botoes;       // captions of the visible buttons, left to right
    QString botaoFoco;        // caption of the button focused when shown ('' when none)
};

// A modal window other than the message box (dialogs, screens shown modally, input boxes).
struct TDialogoExibido {
    QString classe;           // class name of the window
    QString nome;             // objectName
    QString titulo;           // window caption
};

class TProvedorRespostas {
public:
    virtual ~TProvedorRespostas() = default;

    // Shows the prepared message box and returns the button pressed (TModalResult).
    virtual int ExibirMensagem(TFormMens& janela, const TMensagemExibida& mensagem) = 0;

    // An input box: caption, prompt and the value, which holds the default on entry and the answer on return.
    // False when the user cancelled (the value is then left as it was).
    virtual bool ObterTexto(const QString& titulo, const QString& rotulo, QString& valor) = 0;

    // Runs any other window modally (a QDialog, or a screen shown modally) and returns its modal result.
    virtual int ExecutarModal(QWidget& janela) = 0;
};

// The provider in use: the one installed last, else the program's real windows.
TProvedorRespostas& ProvedorRespostas();

// Installs `provedor` (nullptr: back to the real windows) and returns the one it replaces. The caller keeps
// ownership.
TProvedorRespostas* InstalarProvedorRespostas(TProvedorRespostas* provedor);

// The real windows. Under the offscreen platform nobody can answer, so a modal window reached without an
// installed provider aborts the run with a message that names it, instead of hanging.
class TProvedorRespostasTela : public TProvedorRespostas {
public:
    // `comUsuarioAusente`: run the modal loops even on the offscreen platform (tests that close the window
    // themselves from a timer).
    explicit TProvedorRespostasTela(bool comUsuarioAusente = false)
        : m_comUsuarioAusente(comUsuarioAusente) {}

    int ExibirMensagem(TFormMens& janela, const TMensagemExibida& mensagem) override;
    bool ObterTexto(const QString& titulo, const QString& rotulo, QString& valor) override;
    int ExecutarModal(QWidget& janela) override;

private:
    void RecusarSemUsuario(const QString& oQue) const;
    bool m_comUsuarioAusente;
};

// Describes a window for records and messages.
TDialogoExibido DescreverDialogo(const QWidget& janela);

} // namespace tavoren
