#pragma once
// Shared form routines of the older screens: the code-edit conventions (remember the code an edit was entered
// with, blank its description edits when the code changes, put them back when it is left unchanged), Enter
// navigation in data grids, filling controls from a dataset, re-sorting a search list by a clicked column, the
// marks of the rights tree and small dialogs and utilities. The key filters are in EventosTeclado.h.
// User-interface thread only.

#include "UnValidacoesUtil.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class QAbstractButton;
class QListWidget;
class QPainter;
class QTreeWidgetItem;
class QWidget;

namespace tavoren {

class TDataSet;
class TDataSource;
class TField;
class TDBGrid;
class TQuery;
class TColumn;

// ---- code-edit conventions ------------------------------------------------------------------------------------

// The remember flag: set when a screen is shown (PrepararTela) and by screens after a code was validated; the
// next code edit entered or left takes its code as the remembered code and clears it.
void AtivarMemoriaCodigo();
bool MemoriaCodigoAtiva();
// The remembered code (leading zeros removed) and the text snapshot of the description controls.
QString CodigoMemorizado();
void DefinirCodigoMemorizado(const QString& codigo);
const QStringList& TextosGuardados();

// How a control's text is written (edits, labels, combo boxes - a text no item has leaves none chosen -, memos,
// else the "text" property; a data-aware edit of a record being edited writes its field unless the field is
// read-only). Reading: TextoControle (UnValidacoesUtil.h).
void DefinirTextoControle(QWidget* controle, const QString& texto);
// A plain box that shows a CNPJ or CPF (a lookup's description of one): what DefinirTextoControle writes into it reads
// punctuated, as everywhere else (TextoDocumento, framework/data/TextoDocumento.h).
void MarcarCaixaDocumento(QWidget* caixa);

// OnEnter of a data-aware code edit: with the flag set, the field's text becomes the remembered code.
void MemorizarCodigoCampo(TField& Campo);
// OnExit of a code edit: normal colours; with the flag set, the edit's text without leading zeros becomes the
// remembered code and the description controls' texts are recorded (blanked when the code is empty).
void SairCampoCodigo(QWidget* Sender, const QList<QWidget*>& Descricoes = {});
// OnChange of a code edit: a data-aware edit whose text differs from its field's stored value (both without
// leading zeros) blanks the description controls; a plain edit blanks them on every change. Nothing happens
// when the first description is already empty.
void LimparDescricaoCodigoAlterado(QWidget* Codigo, const QList<QWidget*>& Descricoes);
// 'r' records the controls' texts, 'p' puts the snapshot back and then empties it, 'l' blanks the snapshot.
// With no remembered code the mode is always 'l'. The snapshot takes the number of controls.
void GuardarTextosCampos(const QList<QWidget*>& Controles, QChar Modo);
// Forgets the remembered code and focuses the field's control.
void FocarCampo(TField& Campo);
// OnKeyPress of a code edit: a space is swallowed and clicks the lookup button when the edit may be changed (a
// data-aware edit: not read-only and `DataSet` in edit or insert; a plain edit: not read-only).
void AcionarPesquisaEspaco(QWidget* Sender, QChar& Key, TDataSet* DataSet, QAbstractButton* Botao);
// OnEnter of the party's CNPJ/CPF edit: while the party dataset of the connection data module is being edited,
// its parcnpjcpf mask is removed; then the focus colours.
void EntrarCampoCNPJCPF(QWidget* Sender);
// Leaves and enters the form's active control again, so that its exit and entry handling runs.
void RefocarControleAtivo(QWidget* Form);

// ---- Enter navigation in data grids (OnKeyPress of the grid) ---------------------------------------------------

// Enter on an open dataset: the next column whose field is not read-only; after the last one, an edit or insert
// is posted, the next record chosen and the first writable column. The key is swallowed.
void AvancarColunaGrade(TDBGrid* Grade, QChar& Key);
// The same without the test that the column has a field.
void AvancarColunaEditavelGrade(TDBGrid* Grade, QChar& Key);
// A grid whose rows the user adds and removes from the keyboard: Insert, or Down on the last row, appends a row to
// `Dados` at the first column; Ctrl+Delete deletes the current one; nothing while the grid is read-only. A refusal
// (EAbort) says nothing more, another failure goes to `Tela`'s handler.
void LinhasPeloTeclado(TDBGrid* Grade, TDataSet& Dados, QWidget* Tela);

// ---- filling controls from a dataset ------------------------------------------------------------------------

// Control i receives the text of field i of the current record (fields by name; one name or several), when the
// first control is enabled; the remembered code is forgotten; the first control's OnExit runs and it is focused.
void PreencherControlesDataSet(TDataSource* Fonte, const QList<QWidget*>& Controles, const QStringList& Campos);
// As above, each control's OnExit runs; unless `PularEnter`, Enter goes to the last control's OnKeyPress; the
// last control is focused when it can be, else the first.
void PreencherValidarControlesDataSet(TDataSource* Fonte, const QList<QWidget*>& Controles, bool PularEnter,
                                      const QStringList& Campos);
// As the previous one without OnExit; after focusing, the focus moves on to the next control.
void PreencherAvancarControlesDataSet(TDataSource* Fonte, const QList<QWidget*>& Controles, bool PularEnter,
                                      const QStringList& Campos);
// PreencherControlesConsulta (VerificacoesDataSet.h) under its other name.
void PreencherCamposConsulta(const QString& SQL, const QVariant& Parametros, const QList<QWidget*>& Controles);

// ---- products -------------------------------------------------------------------------------------------------

// A product reference typed in a control (or field) becomes the product code: among the references of the
// supplier's products when Fornecedor > 0, otherwise among all products. Not found: a text that is not a number
// gives "Refência não cadastrada." (warning) and is cleared; a number is left (taken as a product code).
void ConverterReferenciaProduto(QWidget* Controle, int Fornecedor, int Empresa);
void ConverterReferenciaProduto(TField& Campo, int Fornecedor, int Empresa);

// ---- dialogs and utilities ------------------------------------------------------------------------------------

// The folder choice ("Diretórios") and the file open dialog; the choice goes into the edit (its field for a
// data-aware edit), which is focused. Nothing changes when cancelled.
void EscolherDiretorio(QWidget* Edit);
void EscolherArquivo(QWidget* Edit, const QString& Filtro = {}, const QString& Titulo = {});
// The same dialog over `Janela` starting at `Atual` when given: the file chosen, '' when cancelled.
QString EscolherArquivoAbrir(QWidget* Janela, const QString& Filtro = {}, const QString& Titulo = {},
                             const QString& Atual = {});
// "janeiro" ... "dezembro" ("marco" without cedilla) for 1 to 12; '' otherwise.
QString ObterNomeMes(int Mes);
// b / a x c; 0 when a is 0.
double CalcularProporcional(double a, double b, double c);
// Presses the keys in order and releases them in reverse order, on the focused control.
void SimularTeclas(const QList<int>& Teclas);
// A text at (x, y) on the current page with the font; alignment 'c' centred, 'd' right, 'e' left (x is the
// centre, the right edge or the left edge); style: 'b' bold, 'i' italic, 'u' underline, in any combination.
void ImprimirTextoRave(QPainter& Pintor, const QString& Texto, const QString& Fonte, int Tamanho, QChar Alinhamento,
                       const QString& Estilo, double x, double y);

// ---- rights tree of the users screen -------------------------------------------------------------------------

// One screen's rights in the users screen's list: key, position (the node's absolute index), owner login and
// the letters alter, insert, delete ("S"/"N").
struct TEntradaPrivilegio {
    QString menuform;
    int posicao = 0;
    QString login;
    QString priva = QStringLiteral("N"), privi = QStringLiteral("N"), prive = QStringLiteral("N");
};
// The users screen registers its check list ("Alterar", "Incluir", "Excluir"), rights list and the panel that
// holds the check list while open.
void DefinirListaPrivilegios(QListWidget* ChkListUsu, std::vector<TEntradaPrivilegio>* Lista, QWidget* Painel = nullptr);
QListWidget* ChkListUsuAberta(); // nullptr while the users screen is closed
// The rights list emptied and the check list's panel hidden (the tree is being emptied or rebuilt).
void LiberarNosMenuUsuario();
// The same, and the registration forgotten (the users screen closes).
void LiberarNosMenu();

// A node is marked when its image index and selected index are 1 (unmarked 0); kept in the item's data and shown
// as its check.
bool NoMarcado(const QTreeWidgetItem* No);
void DefinirMarcaNo(QTreeWidgetItem* No, bool Marcado);
// The node's position in a pre-order walk of its tree (0 for the first top node).
int IndiceAbsolutoNo(const QTreeWidgetItem* No);

// An unmarked node is marked with all its descendants; each marked leaf and the node itself take the check
// list's ticks while the users screen is open.
void MarcarNoEFilhos(QTreeWidgetItem* No);
// Marks the parents upwards, stopping at the first one already marked.
void MarcarNosPais(QTreeWidgetItem* No);
// The entry with that absolute index gets the check list's three ticks.
void GravarMarcasPrivilegioNo(int IndiceAbsoluto, QListWidget* ChkListUsu);

} // namespace tavoren
