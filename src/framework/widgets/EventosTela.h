#pragma once
// Shared screen routines: the key filter every typed character goes through, Enter as Tab, the focus colours of
// input controls, preparing and closing a screen, the older key handler, bringing an open dialog to the front and
// the application's exception reporting. All run on the user-interface thread.

#include "framework/data/DadosTela.h"

#include <QChar>
#include <QString>

#include <exception>
#include <functional>

class QObject;
class QTabWidget;
class QWidget;

namespace tavoren {

// ---- keys ------------------------------------------------------------------------------------------------------

// The key filter: folds accented letters (ÀÁÂÃ ÇÈÉÊ ÌÍÎ ÒÓÔÕ ÙÚÛÜ and their lower case) to the plain capital,
// swallows (Key := QChar()) everything outside the allowed set - the control codes 3, 8, 9, 10, 13, 22, 26,
// the printable ASCII from ' ' to '}' except the apostrophe, '^' and '`', and '§', 'ª', 'º' - and upper-cases
// a to z.
void ConverterTeclaMaiuscula(QChar& Key);

// The key filter, then Enter as Tab: when the key is Enter and the form's active control is not a memo or a data
// grid (class names "QPlainTextEdit", "QTextEdit", "QTableView", "QTableWidget", "TMemo", "TDBMemo", "TDBGrid",
// compared exactly; an editor inside a grid counts as the grid), the focus moves to the next control in tab
// order and the key is swallowed. A control with the dynamic property "EnterComoTab" set to false keeps Enter
// as well. `Sender` must be the form. The key is upper-cased first (ConverterTeclaMaiuscula) unless the active
// control has the dynamic property "Minusculas" set (e-mail and web addresses).
void TeclaEnterComoTab(QWidget* Sender, QChar& Key);

// The older key handler, for screens that do not keep the base screen's: Esc abandons a pending edit after
// "Deseja realmente desistir da operação?" (Yes: cancel it, and for an edit of an existing record redraw it),
// or closes the form when nothing is pending; Ctrl+Left / Ctrl+Right select the previous / next page of
// `PageControl`, wrapping around; F1 opens the form's help (AbrirAjudaF1), at context 0 unless the form declares
// its own.
void TratarTeclasFormulario(IDadosTela* DataSource, int& Key, Qt::KeyboardModifiers Shift, QWidget* Form,
                            QTabWidget* PageControl = nullptr);

// ---- focus colours ---------------------------------------------------------------------------------------------

// The focused look of edits, combo boxes, memos and date edits: background RGB(0,128,192), white bold text. A
// grid column (TColumn) gets the same colour, font colour and bold font (RestaurarCorCampo leaves columns alone).
void DestacarCorCampo(QObject* Sender);
// The normal look: white background, black regular text. Plain edits keep their colours while disabled, the focus
// look aside.
void RestaurarCorCampo(QObject* Sender);
// One of the two looks (focused: true), whatever the control's kind and state: for controls that colour
// themselves, such as TVaskEdit.
void AplicarCorFoco(QWidget* Controle, bool Destacado);
// Whether the control shows the focus look now.
bool TemCorFoco(const QWidget* Controle);

// ---- screens ---------------------------------------------------------------------------------------------------

// Called when a screen is shown: balloon hints; the dataset, when given, reopened with its parameters at 0; the
// caption suffixed once with " - [LOGIN] - [company fantasy name]" (read from the database for Sessao().Empresa); the
// code-memory flag set; panel 0 of "StatusBar1" cleared.
void PrepararTela(QWidget* Form, IDadosTela* DataSource = nullptr);
// The title's " - [LOGIN] - [company's trade name]" (PrepararTela's), appended.
void AcrescentarSessaoTitulo(QWidget* Form);

// Called from a screen's close handler. With an edit pending it asks "Deseja salvar alterações antes de sair?"
// (Yes/No/Cancel): Yes clicks the form's "tbGravar", No cancels the edit, Cancel keeps the screen open. Then the
// dataset is closed and the screen marked closed. Returns false when the screen must stay open: Cancel, or a
// save that failed or left the edit pending (its error is reported through TratarExcecaoAplicacao; EAbort
// silently).
bool FecharTela(QWidget* Form, IDadosTela* DataSet = nullptr);

// Brings the first open dialog to the front, in this order: search lists (first, second), the message box (with
// `Tela`, when given, sent to the back first), the password prompt, the printer choice, the deletion reason, the
// wait window, the price-formation dialog, the export dialog.
void TrazerDialogoFrente(QWidget* Tela = nullptr);

// The dialogs that TrazerDialogoFrente knows. Each registers itself while it exists.
enum class TDialogoFrente {
    PesquisaLista1,
    PesquisaLista2,
    Mensagem,
    Senha,
    EscolhaImpressora,
    MotivoExclusao,
    Aguarde,
    FormacaoPreco,
    ExportaArq,
};
void RegistrarDialogoAberto(TDialogoFrente tipo, QWidget* dialogo); // forgotten when the dialog is destroyed
QWidget* DialogoAberto(TDialogoFrente tipo);

// The hourglass while the query routines wait on the server (DefinirIndicadorEspera, EventosConsulta.h):
// installed by the start-up and by every base screen.
void InstalarCursorEspera();

// ---- hooks the upper layers install -----------------------------------------------------------------------------

// The open-screen registry: told of every screen that closes.
void DefinirMarcadorTelaFechada(std::function<void(QWidget* tela)> marcador);
void MarcarTelaFechada(QWidget* tela);

// How the program is asked to end (a device that cannot go on): the main window installs its own close, which asks
// every open screen to close first (each asks to save its edit). Without one, every top-level window is asked to
// close. Runs after the caller's handler returns; returns the one it replaces.
std::function<void()> DefinirEncerramentoPrograma(std::function<void()> encerrar);
void SolicitarEncerramentoPrograma();

// The help: opened at a context, at a page of its own ("/help/FormProSoft.php") or by a keyword. The application
// installs what opens them; without it nothing happens.
void DefinirAjudaAplicacao(std::function<void(int contexto)> ajuda,
                           std::function<void(const QString& pagina)> pagina = {},
                           std::function<void(const QString& palavra)> palavraChave = {});
void AbrirAjuda(int contexto);
void AbrirPaginaAjuda(const QString& pagina);
void AbrirAjudaPalavraChave(const QString& palavra);

// ---- a screen's help ---------------------------------------------------------------------------------------------

// What a screen's help opens, declared once by the screen (in its constructor, after its base's): its "Ajuda" button
// - every button of the screen named "tbAjuda", "bbAjuda" or "btnAjuda", which the base screen wires to
// AbrirAjudaBotao (LigarBotoesAjuda) - and its F1 key, which the base screen's and the older key handlers give to
// AbrirAjudaF1. Each opens a context (0 and up), a page of the help (the button), nothing (kSemAjuda) or, F1, the
// help by the screen's keyword (kAjudaPorPalavraChave: its component name, "FormForn", as the help's own pages are
// named). Undeclared, the button opens nothing - or its base's context: the register screens' 38, the CRUD chain's 63,
// the report screens' 108 - and F1 what its key handler gives.
inline constexpr int kSemAjuda = -1;
inline constexpr int kAjudaPorPalavraChave = -2;
void DefinirAjudaBotao(QWidget* Tela, int Contexto);
void DefinirPaginaAjudaBotao(QWidget* Tela, const QString& Pagina);
void DefinirAjudaF1(QWidget* Tela, int Contexto);
// The same context for both.
void DefinirAjuda(QWidget* Tela, int Contexto);

// The help of the window of `Tela`: its button's, and its F1's or else `Padrao` (the base screen's 54, the older key
// handler's 0).
void AbrirAjudaBotao(QWidget* Tela);
void AbrirAjudaF1(QWidget* Tela, int Padrao);
// Wires the screen's help buttons to AbrirAjudaBotao, once each (the base screen does it when first shown).
void LigarBotoesAjuda(QWidget* Tela);

// The code-memory flag of the code edits (set when a screen is shown): AtivarMemoriaCodigo (EventosFormulario.h)
// unless another setter is installed; an empty function goes back to it.
void DefinirAtivadorMemoriaCodigo(std::function<void()> ativar);

// ---- exceptions ------------------------------------------------------------------------------------------------

// Shows the exception's message as a warning box; the program goes on. EAbort (the silent exception) shows nothing.
void MostrarExcecaoAplicacao(QObject* Sender, const std::exception& E);

// One handler of uncaught errors at a time, the last installed wins; the default is MostrarExcecaoAplicacao.
// Returns the handler it replaces.
using TManipuladorExcecao = std::function<void(QObject* Sender, const std::exception& E)>;
TManipuladorExcecao InstalarManipuladorExcecao(TManipuladorExcecao manipulador);
void TratarExcecaoAplicacao(QObject* Sender, const std::exception& E);

} // namespace tavoren
