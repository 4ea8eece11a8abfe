#pragma once
// Per-control event handlers in the classic single-handler style (OnEnter, OnExit, OnKeyDown, OnKeyPress), and
// the keyboard dispatcher that runs, for each key press, the window's key preview and then the control's own
// handlers, before the control sees the key.
//
// A control has at most one handler per event. Helpers that attach themselves to controls (focus colours, key
// filters, code lookups, grid helpers) take an event only when the control has no handler for it yet: test the
// member for emptiness before assigning.
//
// Keyboard order for one key press (mirrors the classic key preview):
//   1. window's key preview  - TeclaBaixa  (key code; 0 swallows the whole key)
//   2. control's OnKeyDown                  (same)
//   3. window's key preview  - Caractere   (the typed character; QChar() swallows it; a changed character is
//   4. control's OnKeyPress                  what the control receives)
// Steps 3 and 4 run only for keys that type a character: printable text, Enter (13, Ctrl+Enter 10), Backspace
// (8), Esc (27) and Ctrl+letter (the control codes 1 to 26). Delete, arrows and function keys type none; Tab moves
// to the next control without being typed, so a control left by Tab is left as by Enter (its exit handlers run).

#include <QObject>
#include <QChar>
#include <QSize>

#include <functional>

class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace tavoren {

using TNotifyEvent = std::function<void(QWidget* Sender)>;
using TKeyPressEvent = std::function<void(QWidget* Sender, QChar& Key)>;
using TKeyEvent = std::function<void(QWidget* Sender, int& Key, Qt::KeyboardModifiers Shift)>;

// A window that previews the keys of its controls (the base screen implements it).
class IPreviaTeclado {
public:
    virtual ~IPreviaTeclado() = default;
    virtual bool PreviaTecladoAtiva() const = 0;
    virtual void TeclaBaixaPrevia(int& Key, Qt::KeyboardModifiers Shift) = 0;
    virtual void CaracterePrevia(QChar& Key) = 0;
};

class TEventosControle : public QObject {
    Q_OBJECT
public:
    // The handlers of `controle`, created on first use (they live as long as the control).
    static TEventosControle* De(QWidget* controle);
    // The handlers of `controle`, or nullptr when none were ever set.
    static TEventosControle* Existente(const QWidget* controle);

    // Convenience tests: does the control have a handler for the event?
    static bool TemOnEnter(const QWidget* controle);
    static bool TemOnExit(const QWidget* controle);
    static bool TemOnKeyPress(const QWidget* controle);
    static bool TemOnKeyDown(const QWidget* controle);

    // Runs the control's OnEnter / OnExit now. Controls that colour themselves on focus call these after doing so,
    // so that the screen's handler sees (and may override) their look.
    static void DispararEnter(QWidget* controle);
    static void DispararExit(QWidget* controle);

    // Controls that raise OnEnter / OnExit themselves (from their own focus handling) set this, and ask these
    // two whether a focus event is an entry into / exit from the control. A control is entered when it becomes
    // the window's focused control (also when the window first shows it), not again when its window is merely
    // reactivated; it is left when another control takes the focus.
    bool DisparoProprio = false;
    bool Entrada(const QFocusEvent& evento);
    bool Saida(const QFocusEvent& evento);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    // Runs when the control is left, before OnExit: a data-aware edit writes what was typed into its field, so the
    // screen's exit handler reads it. A throw is reported (TratarExcecaoAplicacao) and OnExit does not run.
    std::function<void()> AntesDeSair;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    ~TEventosControle() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TEventosControle(QWidget* controle);
    // The controls of `entrado`'s window still entered though the focus went on without them (moved by the program
    // while the window was behind a dialog or a list, which tells the old control nothing) are left now, as a focus
    // move leaves them: their field written, their look and their exit handlers.
    static void SairDosDeixados(QWidget* entrado);
    QWidget* m_controle;
    // The control's class when watched: a control being destroyed is torn down to its bases first, and is no longer
    // one of it.
    const QMetaObject* m_classe;
    bool m_dentro = false;
};

// The character a key press types, as the classic keyboard hands it to an edit; QChar() when it types none.
QChar CaractereDaTecla(const QKeyEvent& evento);

// The smallest display the program is made for, and the least frame a window gets on it (borders and title bar).
inline constexpr QSize kTelaMinima(1366, 768);
inline constexpr QSize kMolduraMinima(8, 35);
// A window (or dialog) larger than the smallest display with its frame is made to fit it: its width and height
// bounded, down to its minimum size (contents that need more scroll: TAreaRolagem). One opened narrower than its
// contents or its tabs grows as far as the display allows; a tab set whose tabs still do not fit in a row shows them
// down its side. One its code placed is moved inside its display's free area, frame included. A maximised window
// is given its display's free area as its size, which it keeps where nothing maximises it.
void AjustarJanelaTela(QWidget* Janela);

// Installs the keyboard dispatcher on the application (once; idempotent and cheap to call), with the windows' fit to
// the display (AjustarJanelaTela, on every window shown) and the edits' conventions of every window: an edit that takes the focus (Tab, shortcut, program, click) selects its whole text,
// so typing replaces it; a masked edit whose text keeps the mask's literals (its property "Mascara", the field's
// mask of a TDBEdit: "!99/99/0000;1;_") has them typed in as the typing reaches them, so the user types the
// digits only.
void InstalarDespachoTeclado();

// Pasted or dropped text enters `Controle` as typed text does: each character is a key press of the control, so
// the window's key preview and the control's OnKeyPress clean it (case, accents, refused characters). Control
// characters never get there: line breaks become Enter in a multi-line control and a blank elsewhere, a tab a
// blank, the others are left out.
void DigitarTextoColado(QWidget* Controle, const QString& Texto, bool Multilinha);

// Selects the whole text of an edit entered, as typing replaces it; a read-only one with its cursor at the start, so
// a text longer than the box shows its first letters, as it did before the edit was entered.
void SelecionarTudo(QLineEdit* Edit);

// A screen's watch of the application's focus: `Acao(antes, depois)` runs on every focus change while `Dono` (the
// screen or one of its controls, also one not yet placed on it) lives, and no more once the base screen's destructor
// runs. A screen's controls die after its own members, and closing or destroying the focused one moves the focus: a
// hand-made connection to focusChanged would run the screen's code on a half-destroyed screen.
void VigiarFoco(QWidget* Dono, std::function<void(QWidget* antes, QWidget* depois)> Acao);
// Cuts the focus watches of `Tela` and of everything it holds (the base screen's destructor calls it).
void CortarVigiasFoco(QWidget* Tela);

// A group's OnExit: `acao` runs when the focus moves from a control inside `Grupo` to a control outside it in the
// same window. A message or list opened over the screen takes the focus without leaving the group, and so does a
// container of the group (the page a click on a button without focus hands it to). A focus watch (VigiarFoco) of the
// group.
void AoSairDoGrupo(QWidget* Grupo, std::function<void()> Acao);

} // namespace tavoren
