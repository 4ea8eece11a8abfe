#pragma once
// The screen dispatcher: turns a screen key (column menuform of menu and menurel) into an action. Keys are
// searched, after folding to lower case, in this order: the main list (menu handlers, screens and sibling
// programs side by side), the bank and tool programs, the two additional key maps, then a user-defined report
// registered for the key. See docs/mainwindow.md.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tavoren {

// True when the key was handled (a screen opened or raised, a menu handler run, a sibling program started or
// found running, a report filter opened); false when nothing knows it. Shows no message itself.
bool AbrirMenuForm(const QString& chave);
bool AbrirMenuFormComplementar(const QString& chave);
bool AbrirMenuFormComplementar2(const QString& chave);
// A user report's key ("rel<code>" of `menurel`): the report's filter screen, made by what the reports' library
// installed (the report's code and name -> the screen, not yet shown; it throws when the definition cannot be read).
bool AbrirRelatorioPersonalizado(const QString& chave);
using TAberturaRelatorioUsuario = std::function<QWidget*(int Codigo, const QString& Descricao)>;
void DefinirAberturaRelatorioUsuario(TAberturaRelatorioUsuario Abertura);
// What a button that opens the screen of a key runs (the "+" beside a lookup that registers a new code).
std::function<void()> AcaoAbrirMenuForm(const char* chave);

// The goals screen TFormMeta in a mode: open, it is only brought to the front (its mode kept); otherwise created
// with the properties "TipoGrupo", "TipoItem", "MostrarGrupo" and "Filtro" set and shown. Registered as open.
void AbrirAdministracaoMetas(int tipoGrupo, int tipoItem, bool mostrarGrupo, const QString& filtro);

// The menu handlers the main list names run through the menu bar's owner, which installs this runner (item name
// -> true when the item exists).
void DefinirExecutorItemMenu(std::function<bool(const QString& item)> executor);
bool ExecutarItemMenu(const QString& item);
// The keys of the main list that run a menu handler, with the item each one runs.
QHash<QString, QString> ChavesItensMenu();
// The screen key of a menu item (the dispatcher's key of its handler, else that of the screen class), '' for none.
QString ChaveItemMenu(const QString& item, const QString& classe = {});

// ---- sibling programs --------------------------------------------------------------------------------------------

// The connection data of the database alias, from its data source (odbc.ini): database, server, user, password
// and port (5432 when empty or not a number). A missing value throws std::runtime_error with the program's message.
// Without a data source, on the embedded database, the connection's own data: its socket folder as the server and
// its password, which may be empty.
struct TDadosConexao {
    QString banco, servidor, usuario, senha;
    int porta = 5432;
};
TDadosConexao ObterDadosConexao();

// The executable of a sibling program chosen by its key: key `chave` of section "Programas" of "programas.ini" in
// the program's folder, else the key itself.
QString ArquivoAplicativo(const QString& chave);

// The arguments a sibling program receives: server, port, database user, password, database name, Sessao().Empresa,
// Sessao().Usuario, Sessao().Login and, when not empty, the extra text.
QStringList ParametrosAplicativoExterno(const TDadosConexao& dados, const QString& extra);

// Starts the program's-folder executable with those arguments (an argument vector, no shell) and does not wait.
// Returns its process id, 0 when it could not be started (nothing is reported).
qint64 ExecutarAplicativoExterno(const QString& executavel, const QString& extra);

} // namespace tavoren
