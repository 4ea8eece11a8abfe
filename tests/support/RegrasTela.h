#pragma once
// Rules every screen keeps for the clerk, each checked over a screen as it stands (its edits, grids and lookups);
// each returns one line per place that breaks it, empty when the screen keeps it.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tavoren {
class TDataSet;
}

namespace tavoren::test {

// Every date edit the clerk may type in takes digits typed alone: "01032010" written into its field as 01/03/2010.
// Each dataset behind the screen's edits gets a sample row (its current row in edit, or one appended), its events
// held off, given up afterwards.
QStringList DatasQueRecusamDigitos(QWidget* tela);

// Every text edit bound to a column takes no more than the column holds (by the column of that name in the schema).
QStringList EditsAlemDaColuna(QWidget* tela);

// Every lookup of the screen, with the other lookups' codes filled in (so each upper level's filter is in its
// statement), runs its by-code and listing statements on the schema; its list titles its columns by captions and,
// a list of periods or dates, reads in its stated order.
QStringList BuscasQueFalham(QWidget* tela);

// Every list the screen opens itself (its search, listing and other search buttons, clicked) and, on a search
// dialog, its own grid title their columns by captions, a search window's "Busca por" names one of its titles, and
// none of them answers with the database's own message; a list of periods or dates among them reads in its stated
// order.
QStringList ListasSemLegenda(QWidget* tela);

// Every required field with a list offers rows on a new installation (the seed gives some) or, empty, says what
// the clerk registers first, naming the field by its caption.
QStringList ListasObrigatoriasVazias(QWidget* tela);

// The window of the screen (or dialog) shown at a size that shows its content where a 1366x768 display with its
// frame allows: none of its scroll areas scrolling sideways while the window could still widen.
QStringList ConteudoCortado(QWidget* tela);

// Every field the clerk types in on the screen is named, in the messages about it, by a caption (its own, or its
// edit's label's), never by its column's name.
QStringList CamposSemLegenda(QWidget* tela);

// The window's title carries who works and where, as the screen's preparation gives it: " - [" and the login in
// upper case, "] - [", the company's trade name and "]"; a screen whose own title names the login alone (`SoLogin`,
// its class) carries the login.
QStringList TitulosSemSessao(QWidget* tela);
bool SoLogin(const QString& classe);

// From now on every row a table of the database gets, changes or loses is noted with its table, inside the writing
// transaction, so a write rolled back leaves no note; what a check reads of them is what stayed stored. Once per
// database, before the tables it is to watch are written.
void VigiarEscritas();

// Every refused save leaves the screen to save again and nothing of it stored: "Novo", every empty field of its edits
// given a sample value, and "Gravar" with the database refusing the rows of the record's tables (or the screen's own
// checks refusing first). The refused record stays a new one in edit, no transaction is left open, no table kept a
// row of it, and a second "Gravar" reaches the database's refusal again. `Mensagens` gathers what the screens say
// (emptied here); the watch of VigiarEscritas must be on. A screen without "Novo" and "Gravar", or whose "Novo"
// starts no record, has nothing to refuse.
QStringList GravacoesRecusadas(QWidget* tela, QStringList& Mensagens);

// Every field of the clerk's road (an edit, memo or spin box taking the focus by Tab, enabled, not declared for
// showing only) that takes no typing says why when entered (MotivoSemDigitacao.h): as the screen opens and, when its
// "Novo" begins a record, in that new record (given up afterwards).
QStringList CamposSemDigitacaoMudos(QWidget* tela);

// Every save that kept a record says so: "Novo", every empty field of its edits given a sample value, and "Gravar"
// (a screen without "Novo" takes up the record it opened with by "Alterar"; a screen whose save is its own is
// brought to its record by `Preparar`, false when it could not be); when the database kept a row of it (the watch
// of VigiarEscritas must be on) the clerk was told - a message other than a question, a notice, a window of its
// own, or a status line saying it was saved ("Registro gravado."). A question on the way ("Tem certeza que deseja
// gravar ...?") tells nothing. A save refused (by the screen's checks or the database) has its own rule; a prepared
// record that neither was kept nor refused is a failure. `Mensagens` gathers what the screens say (emptied here);
// `Gravou` is told whether the database kept the record.
QStringList GravacoesMudas(QWidget* tela, QStringList& Mensagens, const std::function<bool(QWidget*)>& Preparar = {},
                           bool* Gravou = nullptr);

// Every text the clerk reads on the screen shows its start: a read-only box filled by a lookup (its description)
// or by the program with a text longer than the box shows its first letter, not only its end (each box of every
// page of the screen given such a text, then its own again); every visible grid column is as wide as its title.
QStringList TextosSemInicio(QWidget* tela);

// Every read-only box of the screen shows the text it holds now from its start: one longer than its box shows its
// first letter (as it stands: after a save, a record opened again, a code typed again).
QStringList TextosMostradosSemInicio(QWidget* tela);

// At its opening size (on a 1366x768 desktop; a maximised window as it fills one) every enabled button of the
// screen, on each page of its tab sets, lies whole inside the window, in sight without scrolling sideways (a page
// taller than the window scrolls down to it; a folded group hides what it holds), and every caption (a button's, a
// label's line by line, a tab's) is shown whole.
QStringList ControlesForaDaJanela(QWidget* tela);

// Every visible grid column, on every page, is as wide as its widest date or time (those of its rows, and those of a
// row given the widest, 28/12/2088 18:58:58, in a grid of a dataset) and is titled by a caption, not by punctuation
// (".").
QStringList ColunasCortadas(QWidget* tela);

// No edit of any page shows an empty mask as punctuation ("../-", "  /  /"): an empty value shows nothing.
QStringList MascarasVaziasMostradas(QWidget* tela);

// Every lookup's code box (ManterLarguraCodigo: the builder's declared lookups, TCriadorLookup's, a side panel's; a
// multiple choice aside) on every page shows its widest code whole and is no wider than twice that, so the
// description beside it gets the room.
QStringList CodigosForaDaLargura(QWidget* tela);

// No page of the screen at its opening size (a maximised one as on the smallest display) is wider than its window:
// none of its scroll areas scrolls sideways, whether or not the window could still widen.
QStringList PaginasMaisLargasQueAJanela(QWidget* tela);

// Only the control with the focus shows the focus colour: every other edit, memo, list or spin box of the screen is
// in its normal look (as it stands: after a save, a list chosen from, a message).
QStringList CoresDeFocoForaDoFoco(QWidget* tela);

// Every edit of every page that takes typing, given a letter ("A") and a digit ("7") over what it shows, takes each
// or says why it refused it (a tip under it, as MotivoSemDigitacao.h shows, or a message): a key is never dropped in
// silence. What it showed comes back; a record the typing began is given up. `Ditos` counts the messages the screens
// gave so far.
QStringList TeclasPerdidasEmSilencio(QWidget* tela, const std::function<qsizetype()>& Ditos);

// Every edit or memo of every page inside a scroll area that lies beyond the area's sight comes into sight when it
// takes the focus (the program's, as a required field's message focuses it).
QStringList CamposForaDeVista(QWidget* tela);

// The notice shown now (a print's, a program not found) shows its whole text inside the display, not cut at its edge
// nor shortened; '' when none is shown.
QStringList AvisoCortado();

// Every print of the screen says what it wrote and where, or why it wrote nothing: each enabled print button (one
// titled "Impr...", or without a title named so) clicked on the screen as it stands gives a message, a notice of the
// print (AvisosSaida), a window of its own, a line in the screen's progress memo or an address for the desktop to
// open. `Ditos` counts what the screens said so far (their messages and the addresses they gave the desktop).
QStringList ImpressoesMudas(QWidget* tela, const std::function<qsizetype()>& Ditos);

// Every product search mode shown beside its field starts in its screen's default, the product code ("C.B." on the
// label printing): a button reading "Pro.", "Ref." or "C.B." reads it as its screen opens, whatever another screen
// or an earlier run left, its hint saying the mode whole.
QStringList ModosBuscaForaDoPadrao(QWidget* tela);

// Every total bound to the rows beside it (TTotalColuna) shows what its rows sum as they change through their
// dataset: as the screen stands, a row added with a value typed and then posted, its value changed and the change
// cancelled, the row deleted. The dataset's events (its calculations excepted), its writing and its required marks
// are held off meanwhile; the rows are left as they were. A total of the marked rows (a marking grid's) gets the new
// row marked, and unmarked as its value changes; a count gets no value typed. `Visitados` gets each total's name.
QStringList TotaisQueNaoSeguem(QWidget* tela, QStringList* Visitados = nullptr);

// A list of periods (a year and a month among its columns) reads as a calendar, the latest first: the statement it
// opened with (`sql`) orders by the year, descending. A list led by a date, or whose statement (`declarada`, else
// `sql`) orders it by one, shown or not, states that date's order - descending, the latest first, unless the
// statement itself says "asc" - and opens in it, its rows coming in that order. '' when it does (or is no such
// list), else what it is ordered by or the row out of order.
QString ListaForaDeOrdem(const TDataSet& lista, const QString& sql, const QString& declarada = {});

// A message that reaches the clerk raw: the database's own words or the data layer's English ("ERROR: column
// \"deppcod\" does not exist", "'01032010' is not a valid date and time", "Field 'x' cannot be modified"), or a
// text whose accents were decoded in the wrong character set (AcentoTrocado).
bool MensagemCrua(const QString& mensagem);
// A text whose accents were decoded in the wrong character set: UTF-8 read as Latin-1 ("marcaÃ§Ã£o", "nÂº") or
// Latin-1 read as UTF-8 (the replacement character).
bool AcentoTrocado(const QString& texto);

// A column title a clerk reads: not empty, not an identifier ("Cod_Operacao", "parcnpjcpf"), not a name its own
// expression reads however written ("Parcnpjcpf" over parcnpjcpf).
bool TituloDeColuna(const QString& titulo, const QString& expressao);

// Every list a selection leaves empty says what was looked for: each enabled selection button ("Selecionar",
// "Filtrar", "Pesquisar", "Consultar", "Listar"), clicked on its page as the screen stands, leaves no grid it opened
// without rows and without its words over it (TDBGrid::TextoVazio).
QStringList SelecoesVaziasMudas(QWidget* tela);

} // namespace tavoren::test
