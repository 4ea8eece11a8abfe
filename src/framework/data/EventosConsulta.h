#pragma once
// The query routines of the shared routine library and the server clock: a SELECT's first row, an existence test,
// a statement without result, and the login, lookup, cash desk and holiday routines built on them. All of them
// run on `dbkuo()`; ":0", ":1" ... are bound by position (ComandoSQL.h).

#include "Sessao.h"

#include "platform/PgConnection.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <optional>

namespace tavoren {

class TDataSet;
class TDatabase;
class TQuery;
struct TTrechoSQL;

// The busy indicator shown while a routine waits on the server (the screens install the hourglass); none until
// one is installed.
using TIndicadorEspera = void (*)(bool Ativo);
void DefinirIndicadorEspera(TIndicadorEspera Indicador);

// ---- core -------------------------------------------------------------------------------------------------------

// The first row of a SELECT: with one column its value, with more a QVariantList of one value per column. NULL
// columns, and every column when there is no row, give the empty value of their type: '' texts, 0 numbers
// (integer 0, also for floats), false, QDate 01/01/1500, QTime 00:00:00, QDateTime 01/01/1500 00:00, an empty
// variant for other types. `Parametros`: one value, or a QVariantList with one value per marker.
// A failure throws pg::PgError "Erro na abertura da tabela" + "\r\r" + the server's message + "\r\r" + the SQL.
QVariant AbrirConsultaValor(const QString& SQL, const QVariant& Parametros = QVariant());
// True when the SELECT yields a row. The server's error passes unchanged.
bool ExisteRegistro(const QString& SQL, const QVariant& Parametros = QVariant());
// Runs a statement that yields no rows; inside a transaction of TControleTransacao it joins it.
void ExecutarComando(const QString& SQL, const QVariant& Parametros = QVariant());
// The same three on a connection other than dbkuo (routines whose concurrency is tested with a second workstation's
// connection take one, dbkuo by default).
QVariant AbrirConsultaValor(TDatabase& Banco, const QString& SQL, const QVariant& Parametros = QVariant());
bool ExisteRegistro(TDatabase& Banco, const QString& SQL, const QVariant& Parametros = QVariant());
void ExecutarComando(TDatabase& Banco, const QString& SQL, const QVariant& Parametros = QVariant());
// The same three for a statement whose markers name their value by number wherever and however often they stand
// (":2 ... :0 ... :2"), `Valores` one value or a QVariantList indexed by marker number (ValoresPorNumeroMarcador).
QVariant AbrirConsultaValorPorNumero(TDatabase& Banco, const QString& SQL, const QVariant& Valores);
bool ExisteRegistroPorNumero(TDatabase& Banco, const QString& SQL, const QVariant& Valores);
void ExecutarComandoPorNumero(TDatabase& Banco, const QString& SQL, const QVariant& Valores);
// A statement with ':' markers on `Banco`, the values bound by position, its rows as the server sent them: no data
// set, for the services' statements and for files that read many rows once.
pg::Result ExecutarSQL(TDatabase& Banco, const QString& SQL, const QVariantList& Valores = {});
// The next value of a sequence ("select nextval ('<name>')"), on dbkuo unless a connection is named; the name must
// be a plain identifier (ExigirIdentificadorSQL).
qint64 ObterProximoValorSequencia(const QString& Sequencia);
qint64 ObterProximoValorSequencia(TDatabase& Banco, const QString& Sequencia);
// "{1,2,3}": codes bound as one integer[] parameter ("= any(cast(:n as integer[]))").
QString ListaInteiros(const QList<int>& Codigos);
// "{1.5,2}": values bound as one numeric[] parameter ("cast(:n as numeric[])"), each written as a single bound
// value is (the shortest form that reads back the same double).
QString ListaNumeros(const QList<double>& Valores);
// The same for values that may be null: a null variant is NULL in the array.
QString ListaNumerosOuNulos(const QVariantList& Valores);
// "{"a","b\"c"}": texts bound as one text[] parameter ("cast(:n as text[])"), each quoted whatever it holds.
QString ListaTextos(const QStringList& Textos);
// Rows bound as one jsonb parameter, an array of objects ("jsonb_to_recordset(cast(:n as jsonb)) as (...)",
// "jsonb_populate_recordset(null::t, ...)"): each value in the text its own bound parameter would send (numbers at
// full precision, dates and times as ISO text), an empty or null variant as null.
QString ListaRegistros(const QList<QVariantMap>& Registros);
// True when the logged company's setting (a column of `conf`, a plain identifier) holds "S".
bool ConfSim(const QString& Coluna);
// A company's setting (a column of `conf`, a plain identifier): the logged company's unless one is named, on dbkuo
// unless a connection is; null when the company has no row.
QVariant ValorConf(const QString& Coluna);
QVariant ValorConf(const QString& Coluna, const QVariant& Empresa);
QVariant ValorConf(TDatabase& Banco, const QString& Coluna, const QVariant& Empresa);
// The settings row of the company :0, every column: the statement of the datasets that edit or read it whole.
QString SQLConfEmpresa();
// An invoice operation's description (opnf.opnfdes; '' for an unknown operation), on dbkuo unless a connection is named.
QString DescricaoOperacaoNota(const QVariant& Operacao);
QString DescricaoOperacaoNota(TDatabase& Banco, const QVariant& Operacao);
// An invoice operation's type (opnf.opnftopnfcod: "CT", "CF", "DC" ...) and treatment (opnf.opnftrat), trimmed; ''
// for an unknown operation.
QString TipoOperacaoNota(const QVariant& Operacao);
QString TratamentoOperacaoNota(const QVariant& Operacao);
// An invoice operation's status (opnf.opnfsta: "G", "C", "GC"), trimmed; '' for an unknown operation.
QString StatusOperacaoNota(TDatabase& Banco, const QVariant& Operacao);
// A collection type's description (tc.tcdes; '' for an unknown type), on dbkuo unless a connection is named.
QString DescricaoTipoCobranca(const QVariant& TipoCobranca);
QString DescricaoTipoCobranca(TDatabase& Banco, const QVariant& TipoCobranca);
// A party's name and trade name (par.pardes, par.parfan; '' for an unknown party).
QString NomeParceiro(const QVariant& Parceiro);
QString NomeFantasiaParceiro(const QVariant& Parceiro);
// A client's longest term in days (cli.clipz; 0 for an unknown client).
int ObterPrazoMaximoCliente(int Cliente);
// Whether the party is a sales representative (has a rca row).
bool ParceiroRepresentante(const QVariant& Parceiro);
// A representative's supervisor (rca.rcasupparcod; 0 for a party that is no representative).
QVariant SupervisorRepresentante(const QVariant& Representante);
// A client's sales area and group (cli.cli_av_codigo, cli.cli_cg_codigo, in that order), which a new order or return
// note copies.
QVariantList AreaGrupoCliente(const QVariant& Cliente);
// A client's price book in a company (f_livro_do_cliente(client, company): the client's own for the company, else
// its register's or its locality's when of that company or of none, else the company's default); with no company,
// the client's or its locality's (0 without either).
int LivroDoCliente(int Cliente, int Empresa);
int LivroDoCliente(int Cliente);
// A price book's description (lp.lpdes; '' for an unknown book).
QString DescricaoLivroPreco(const QVariant& Livro);
// A collection type's kind of document (tc.tctdoc: "BO", "CH", "DH" ...), trimmed; '' for an unknown type. On dbkuo
// unless a connection is named.
QString DocumentoTipoCobranca(const QVariant& TipoCobranca);
QString DocumentoTipoCobranca(TDatabase& Banco, const QVariant& TipoCobranca);
// Both in one read, for a caller that needs the two.
struct TTipoCobranca {
    QString Descricao; // tcdes
    QString Documento; // tctdoc, trimmed
};
TTipoCobranca LerTipoCobranca(const QVariant& TipoCobranca);
TTipoCobranca LerTipoCobranca(TDatabase& Banco, const QVariant& TipoCobranca);
// Whether the logged company takes PIS/COFINS credit on its entries (emp.empaprovcredpiscofins "S").
bool EmpresaAproveitaCreditoPisCofins();
// The last closing of a cash desk by one company (null when it never closed it); the settlement and the
// reconciliation ask for the desk's last closing by any company (UltimoFechamentoCaixa, finance services).
QDateTime UltimoFechamentoCaixaEmpresa(int Empresa, int Caixa);
// The number of installments kept with a payment plan (0 for an unknown plan).
int NumeroParcelasPlano(int Plano);
// The server's current date and time ("select now() as data;"); on another connection, that transaction's time.
QDateTime ObterDataHoraServidor();
QDateTime ObterDataHoraServidor(TDatabase& Banco);

// Opens a dataset that is not open under the wait cursor; a failure throws pg::PgError (or EDatabaseError)
// "Erro na abertura da tabela" + "\r\r" + message + "\r\r" + the SQL text. An open dataset is left alone.
bool AbrirDataSet(TDataSet& DataSet);
// The query closed, given the statement with its values and opened again (AbrirDataSet): a list selected anew.
bool ReabrirDataSet(TQuery& Query, const TTrechoSQL& Consulta);

// When `e` is the server refusing a statement by a foreign key (a deletion of a row others still point at, say):
// the referring table, from which a register names the use; '' for any other error.
QString TabelaQueUsaRegistro(const std::exception& e);
// True when `e` is the server refusing a row by a unique index (another row already has the value).
bool ViolacaoUnicidade(const std::exception& e);
// When `e` is the server refusing a row by a unique key (two workstations saving the same number at once, say): the
// key's name, from which a register gives its own message; '' for any other error.
QString ChaveUnicaViolada(const std::exception& e);

// Numbers written into SQL text: four decimals with '.', no thousands separator, no zero before the point for
// values below one: 0.5 -> ".5000", -1234.56789 -> "-1234.5679".
QString FormatarFloatSQL(double Valor);

// An expression in the form names are compared in, the database's f_texto_comparavel (accents folded, upper case):
// "f_texto_comparavel(<Expressao>)". Both sides of a comparison of place names go through it ("São Paulo",
// "SAO PAULO" and "sao paulo" are one name), the typed or answered side always a bound value.
QString TextoComparavelSQL(const QString& Expressao);

// ---- login and lookups ----------------------------------------------------------------------------------------

QVariant ObterCodigoEmpresa();       // Sessao().Empresa as an integer
QVariant ObterCodigoUsuario();       // usufunparcod of Sessao().Login (0 when unknown)
QString ObterNomeEmpresa();          // pardes of Sessao().Empresa
QString ObterNomeFantasiaEmpresa();  // parfan of Sessao().Empresa

// Remembers Sessao().Login ("usuario" in the program's settings) and sets Sessao().Usuario when dbkuo is connected.
// When a login screen is open, Sessao().Login first takes the text of its user edit (see DefinirLeitorLoginTela).
void RegistrarLoginUsuario();
// The login screen registers how to read its user edit while it exists; nullptr when it closes.
void DefinirLeitorLoginTela(std::function<std::optional<QString>()> leitor);

// True when the load is not in a closed status ('FT', and 'MP' unless conf.confexccarmap = 'S'); a load that
// does not exist counts as open.
bool VerificarCargaAberta(int Carga, int Empresa);
// The register a plan's code names: a payment plan (plpg) or a price plan (pp, the orders' pvppcod).
enum class TTabelaPlano { Pagamento, Preco };
// Installments of a plan, 1 when the plan is missing or has none: a payment plan's count kept with it
// (plpgnumparc); a price plan's entries of its list of days (ppparc "30;60;90", a final ';' no separator), as its
// invoice bills them, else the count kept with it (ppnumparc).
int ContarParcelasPlanoPagamento(int Plano, TTabelaPlano Tabela = TTabelaPlano::Pagamento);
// The state registration printed for a party on a document: a client's delivery registration (`cli_ie_ent`), any
// other party's own (`parierg`); the party's own always when the company invoices at the registered address,
// except for the operation type "AC".
QString ObterInscricaoEstadualParceiro(const QString& TipoOperacao, int Parceiro);

// Posting date against the last closing of the cash desk (calendar days): throws std::runtime_error "Informe o
// Caixa." for a code <= 0 and "Data de Lançamento não permitida. Caixa fechado." when the last closing is on or
// after the date; otherwise true.
bool ConferirDataCaixa(int Caixa, const QDateTime& Data);
// Whether the logged company has a stock count open (inventario.inv_sta 'AB'); with `SoCompleto`, only a complete
// count (inv_parcial 'N') counts.
bool InventarioAberto(bool SoCompleto = false);
// "<Database> em <Servername>", with " : <Port>" for the support login, from the odbc.ini data source of the
// connection's alias; without one (the embedded database) from dbkuo's connection, a socket folder named
// "localhost"; empty parts when not connected. Writes them into the session (Sessao.h).
QString ObterDescricaoConexao();

// ---- holidays and working days --------------------------------------------------------------------------------

// A fixed holiday of that day and month (every year, or bound to the date's year), a dated holiday of feriadosmv,
// or the second Sunday of a month marked '2D'. The database's rule (db/functions/feriados.sql), one with the due
// dates its postings compute.
bool VerificarFeriado(const QDate& Data);
// Monday to Friday, and not a holiday when `Feriados` is set.
bool VerificarDiaUtil(bool Feriados, const QDate& Data);
// The first date on or after `Data` that VerificarDiaUtil accepts.
QDate ObterProximoDiaUtil(bool Feriados, const QDate& Data);

} // namespace tavoren
