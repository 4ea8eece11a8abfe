#pragma once
// Dataset and screen helpers of the shared routine library: renumbering item lines, emptying a dataset, cleaning
// field text before a save, the status text and code panel of a screen, screens by class name and the shared
// party dataset, unmarking the rights tree and the Ctrl-held flag. User-interface thread only.

#include <QString>

class QTreeWidgetItem;
class QWidget;

namespace tavoren {

class TBarraStatus;
class TDataSet;
class TDataSource;
class TField;
class TQuery;
enum class TDataSetState;

// True while RenumerarItensDataSet rebuilds a dataset: the screens' dataset handlers (deletion guards and the
// like) return at once. A flag, not a lock.
bool RenumerandoItens();
// True while Ctrl is held: set by the screens' key-down handling (PressionarTeclaCtrl), cleared by SoltarTeclaCtrl.
bool TeclaCtrlPressionada();

// Renumbers the item lines of an order-like dataset: when some key is smaller than the one before or some
// sequence number differs from the line's position, the records are rebuilt ordered by key (stable) with the
// sequence 1, 2, 3 ... Nothing happens to a closed dataset or one already in order.
void RenumerarItensDataSet(TDataSource* Fonte, const QString& CampoSequencia, const QString& CampoChave);
// Deletes every record, from the first, with the controls disabled meanwhile.
void ExcluirTodosRegistros(TDataSource* Fonte);
// A field other than "ususenha" whose Tag is 0: its text trimmed, runs of blanks collapsed to one. Needs the
// dataset in edit or insert state; other fields are left alone.
void AjustarEspacosCampo(TField& Campo);
// The same cleaning on a text ("  a   b " -> "a b").
QString AjustarEspacosTexto(const QString& Texto);

// Panel 1 of the screen's "StatusBar1": "Consultando", "Alterando" or "Incluindo" by the dataset's state; panel 0
// emptied while editing or inserting.
void AtualizarStatusTela(TDataSource* Fonte, QWidget* Tela);
// The same on a status bar, by a state (dsBrowse, dsEdit, dsInsert; any other leaves it alone).
void MostrarEstadoStatus(TBarraStatus& Barra, TDataSetState Estado);
// A record saved, told to the clerk without a question: panel 0 of the screen's "StatusBar1" shows `Texto` until the
// next edit empties it; a screen without that status bar gives it as a notice (AvisarSaida).
void AvisarGravacao(QWidget* Tela, const QString& Texto = QStringLiteral("Registro gravado."));
// The screen's "PanelCodigo" (a QLabel, or a widget with a "text" property) shows " Código => " and the first
// field as an integer in that field's display format (a text key as it is).
void MostrarCodigoRegistro(QWidget* Tela, TDataSet& DataSet);
// The same with the code field named (a dataset whose first column is not its code).
void MostrarCodigoRegistro(QWidget* Tela, const TField& Codigo);

// ---- program-wide screen references -----------------------------------------------------------------------

// A screen of which one instance exists at a time registers itself under its class name from its creation
// (forgotten automatically when destroyed); TelaGlobal answers nullptr when none exists.
void RegistrarTelaGlobal(const QString& Classe, QWidget* Tela);
QWidget* TelaGlobal(const QString& Classe);
// The party dataset of the connection data module ("select * from par where parcod = :0"), while it exists.
void DefinirQueryParceiro(TQuery* Query);
TQuery* QueryParceiro();
// Unless the party dataset is being edited: re-opened on the code; without such a party its after-scroll
// handler still runs once, so that the screens clear what they show of it.
void AbrirCadastroParceiro(int Codigo);

// ---- rights tree of the users screen -------------------------------------------------------------------------

// A marked node is unmarked with every node below it.
void DesmarcarNoEFilhos(QTreeWidgetItem* No);
// Going up: true as soon as a sibling at the current level is still marked; otherwise the parent is unmarked and
// the walk goes on from it; false at the top.
bool DesmarcarNosPais(QTreeWidgetItem* No);
// The users screen's current ticks written into the entry of the node and of every node below it.
void GravarMarcasNoEFilhos(QTreeWidgetItem* No);

// ---- keyboard ---------------------------------------------------------------------------------------------------

// Key-up handler: the Ctrl key (Qt::Key_Control, or the classic code 17) clears TeclaCtrlPressionada.
void SoltarTeclaCtrl(int Key);
// Key-down handler: the Ctrl key sets TeclaCtrlPressionada.
void PressionarTeclaCtrl(int Key);

} // namespace tavoren
