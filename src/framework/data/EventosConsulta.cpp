/*
 * Runs the program's SQL and turns results into Qt values. Statements with numbered markers pass
 * through TraduzirSQL and ValoresPosicionais and then to the database's ExecTranslated; the
 * lookups further down are mostly one statement handed to AbrirConsultaValor. Overloads without a
 * database use dbkuo(). Sessao() supplies the company and login to many lookups, and
 * RegistrarLoginUsuario and ObterDescricaoConexao write to it. The list builders make one text
 * value out of many, so that a whole batch can be bound to a single marker.
 */
#include "EventosConsulta.h"

#include "ComandoSQL.h"
#include "DataSet.h"
#include "FormatoNumero.h"
#include "ValoresPg.h"
#include "ValoresRegistro.h"
#include "platform/OdbcIni.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <charconv>
#include <string>
#include <cmath>
#include <stdexcept>

namespace tavoren {

namespace {

// Null until DefinirIndicadorEspera installs one; while it is null, CursorEspera does nothing.
TIndicadorEspera indicadorEspera = nullptr;

// The busy indicator while a statement runs, when the program installed one.
class CursorEspera {
public:
    // Keeps its own copy of the pointer, so the destructor switches off the indicator that was
    // switched on, even if another one is installed while the statement runs.
    CursorEspera() : m_indicador(indicadorEspera)
    {
        if (m_indicador)
            m_indicador(true);
    }
    // Runs on an exception as well, so a failed statement does not leave the indicator on.
    ~CursorEspera()
    {
        if (m_indicador)
            m_indicador(false);
    }
    // A copy would switch the indicator off twice.
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;

private:
    TIndicadorEspera m_indicador;
};

// The SQL shown is the text handed in by the caller, with its :0 markers, not the translated
// statement or the bound values.
QString textoErroAbertura(const QString& mensagem, const QString& sql)
{
    return QStringLiteral("Erro na abertura da tabela\r\r") + mensagem + QStringLiteral("\r\r") + sql;
}

// The road for existence tests, commands and ExecutarSQL. Unlike AbrirConsultaValor it shows no
// busy indicator and lets errors pass with their own message, without the statement added.
pg::Result executar(TDatabase& banco, const QString& sql, const QVariant& parametros)
{
    const auto t = TraduzirSQL(sql);
    const std::vector<QVariant> valores = ValoresPosicionais(*t, parametros);
    return banco.ExecTranslated(t->texto, valores.data(), int(valores.size()));
}

// The type comes from the column's description, which a result has even without rows. A missing
// row and a null column therefore give the same empty value, and the caller cannot tell them
// apart.
QVariant valorColuna(const pg::Result& res, int coluna, bool temLinha)
{
    const TFieldType tipo = TipoCampoPg(res.columnType(coluna));
    if (!temLinha || res.isNull(0, coluna))
        return ValorVazio(tipo);
    return LerValorPg(res.rawValue(0, coluna), res.rawLength(0, coluna), tipo);
}

// A static inside the function is built on the first call, so a reader can be installed at any
// point of the program's start. The reference returned is what DefinirLeitorLoginTela assigns to.
std::function<std::optional<QString>()>& leitorLoginTela()
{
    static std::function<std::optional<QString>()> leitor;
    return leitor;
}

// Compares whole days: after a closing on the 10th at 14:00 the 10th is closed to the end of the
// day and the 11th is open.
bool caixaFechadoEm(int caixa, const QDate& data)
{
    return UltimoFechamentoCaixaEmpresa(Sessao().Empresa, caixa).date() >= data;
}

} // namespace

void DefinirIndicadorEspera(TIndicadorEspera Indicador) { indicadorEspera = Indicador; }

// ---- core ---------------------------------------------------------------------------------------------------------

QVariant AbrirConsultaValor(const QString& SQL, const QVariant& Parametros)
{
    return AbrirConsultaValor(dbkuo(), SQL, Parametros);
}

// Reads the first row only. One column gives its value, several give a QVariantList in the order
// of the select, and a statement that returns no columns gives a null QVariant. Callers that add a
// column to a select must switch from the plain value to the list.
QVariant AbrirConsultaValor(TDatabase& Banco, const QString& SQL, const QVariant& Parametros)
{
    const auto t = TraduzirSQL(SQL);
    const std::vector<QVariant> valores = ValoresPosicionais(*t, Parametros);
    pg::Result res;
    {
        // The inner block ends the indicator once the server has answered, before the values are
        // decoded.
        CursorEspera cursor;
        try {
            res = Banco.ExecTranslated(t->texto, valores.data(), int(valores.size()));
        } catch (const EConexaoPerdida&) {
            throw; // the user has been told already, in the words the loss calls for
        } catch (const pg::PgError& e) {
            // Only the message changes. The code, table and constraint are carried over because
            // TabelaQueUsaRegistro, ViolacaoUnicidade and ChaveUnicaViolada read them from the
            // exception.
            throw pg::PgError(textoErroAbertura(e.message(), SQL), e.sqlState(), e.connectionLost(), e.table(),
                              e.constraint());
        }
    }
    const int colunas = res.columns();
    const bool temLinha = res.rows() > 0;
    if (colunas <= 1)
        return colunas == 0 ? QVariant() : valorColuna(res, 0, temLinha);
    QVariantList linha;
    linha.reserve(colunas);
    // Without a row the list still has one typed empty value for each column, so its length does
    // not show whether a record was found.
    for (int c = 0; c < colunas; ++c)
        linha.append(valorColuna(res, c, temLinha));
    return linha;
}

// 23503 is PostgreSQL's foreign key violation. Any other exception gives an empty text, so the
// caller can test the result and pass the error on when it is empty.
QString TabelaQueUsaRegistro(const std::exception& e)
{
    const auto* erro = dynamic_cast<const pg::PgError*>(&e);
    return erro && erro->sqlState() == QLatin1String("23503") ? erro->table() : QString();
}

// 23505 is PostgreSQL's unique violation. The cast makes it usable from a handler that catches
// std::exception, where an error of another class simply gives false.
bool ViolacaoUnicidade(const std::exception& e)
{
    const auto* erro = dynamic_cast<const pg::PgError*>(&e);
    return erro && erro->sqlState() == QLatin1String("23505");
}

// Gives the constraint's name, for a caller that has to tell which of several unique keys was hit;
// the text is empty for other errors.
QString ChaveUnicaViolada(const std::exception& e)
{
    const auto* erro = dynamic_cast<const pg::PgError*>(&e);
    return erro && erro->sqlState() == QLatin1String("23505") ? erro->constraint() : QString();
}

bool ExisteRegistro(const QString& SQL, const QVariant& Parametros) { return ExisteRegistro(dbkuo(), SQL, Parametros); }

// Counts rows, not values: a row holding only null is a record. A select of an aggregate such as
// max without grouping returns a row even over nothing, so it would be true here whatever the
// table holds.
bool ExisteRegistro(TDatabase& Banco, const QString& SQL, const QVariant& Parametros)
{
    return executar(Banco, SQL, Parametros).rows() > 0;
}

void ExecutarComando(const QString& SQL, const QVariant& Parametros) { executar(dbkuo(), SQL, Parametros); }

void ExecutarComando(TDatabase& Banco, const QString& SQL, const QVariant& Parametros)
{
    executar(Banco, SQL, Parametros);
}

qint64 ObterProximoValorSequencia(const QString& Sequencia) { return ObterProximoValorSequencia(dbkuo(), Sequencia); }

// The name is joined to the statement instead of being bound, hence the pass through
// ExigirIdentificadorSQL. PostgreSQL does not take a sequence number back on rollback, so an
// abandoned save leaves a gap.
qint64 ObterProximoValorSequencia(TDatabase& Banco, const QString& Sequencia)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select nextval ('") + ExigirIdentificadorSQL(Sequencia)
                                         + QStringLiteral("')"))
        .toLongLong();
}

QDateTime ObterDataHoraServidor()
{
    return ObterDataHoraServidor(dbkuo());
}

// In PostgreSQL now() is the time the transaction began, so repeated calls inside one transaction
// give the same moment. The statement has no markers and goes to the database untranslated.
QDateTime ObterDataHoraServidor(TDatabase& Banco)
{
    const pg::Result res = Banco.ExecTranslated(QByteArrayLiteral("select now() as data;"), nullptr, 0);
    if (res.rows() == 0 || res.isNull(0, 0))
        return QDateTime();
    return LerValorPg(res.rawValue(0, 0), res.rawLength(0, 0), TFieldType::ftDateTime).toDateTime();
}

bool ReabrirDataSet(TQuery& Query, const TTrechoSQL& Consulta)
{
    // Closing comes first because AbrirDataSet returns at once for an active data set, which would
    // keep the rows of the former query.
    Query.Close();
    Query.SetSQL(Consulta.Texto);
    Query.SetParams(Consulta.Valores);
    return AbrirDataSet(Query);
}

// The result is true whenever the call returns; failure is reported by exception only. An already
// open data set is left as it is, not refreshed.
bool AbrirDataSet(TDataSet& DataSet)
{
    if (DataSet.Active())
        return true;
    // Only a TQuery has a statement to show; for another kind of data set the error text ends with
    // an empty one.
    const auto* query = dynamic_cast<const TQuery*>(&DataSet);
    const QString sql = query ? query->SQL() : QString();
    CursorEspera cursor;
    try {
        DataSet.Open();
    } catch (const EConexaoPerdida&) {
        throw;
    } catch (const pg::PgError& e) {
        throw pg::PgError(textoErroAbertura(e.message(), sql), e.sqlState(), e.connectionLost(), e.table(),
                          e.constraint());
    } catch (const EDatabaseError& e) {
        // An error that is not a PgError carries no server code to keep, so it is raised again in
        // its own class with the longer text.
        throw EDatabaseError(textoErroAbertura(e.message(), sql));
    }
    return true;
}

QString FormatarFloatSQL(double Valor)
{
    // Both separators are given explicitly, with a point for the decimals, because a comma inside
    // SQL text would split the number in two.
    return FormatFloat(QStringLiteral("#.0000"), Valor, u'.', u',');
}

// Takes a piece of SQL, such as a column name or a marker, and not a value: pardes becomes
// f_texto_comparavel(pardes). The argument is joined as it stands, so user text belongs in a bound
// marker passed here, and both sides of a comparison need the same wrapping.
QString TextoComparavelSQL(const QString& Expressao)
{
    return QStringLiteral("f_texto_comparavel(") + Expressao + QLatin1Char(')');
}

// ---- login and lookups --------------------------------------------------------------------------------------------

QVariant ObterCodigoEmpresa() { return QVariant(Sessao().Empresa); }

namespace {

// An array literal of numbers written straight into one buffer: the saves bind thousands at a time, and a string
// for each one cost more than the rest of the work. A number is its shortest form that reads back the same.
template <class L, class Escrever> QString listaNumerica(const L& valores, Escrever escrever)
{
    std::string a;
    // Eight characters for each number is only a first reservation; longer numbers make the buffer
    // grow.
    a.reserve(size_t(valores.size()) * 8 + 2);
    a += '{';
    for (qsizetype i = 0; i < valores.size(); ++i) {
        if (i > 0)
            a += ',';
        escrever(a, valores[i]);
    }
    // An empty list ends as {}, which PostgreSQL reads as an array without elements and not as
    // null.
    a += '}';
    return QString::fromLatin1(a.data(), qsizetype(a.size()));
}

template <class N> void escreverNumero(std::string& a, N v)
{
    // The longest shortest form of a double takes 24 characters, so 32 are enough. to_chars
    // ignores the locale and writes a decimal point, which matters because the comma separates the
    // elements.
    char texto[32];
    const auto r = std::to_chars(texto, texto + sizeof texto, v);
    a.append(texto, size_t(r.ptr - texto));
}

} // namespace

// The codes 3, 7 and 12 give {3,7,12}, one text for one marker that the statement reads as an
// array.
QString ListaInteiros(const QList<int>& Codigos)
{
    return listaNumerica(Codigos, [](std::string& a, int c) { escreverNumero(a, c); });
}

// As ListaInteiros, with decimals: 0.1 and 2.5 give {0.1,2.5}.
QString ListaNumeros(const QList<double>& Valores)
{
    return listaNumerica(Valores, [](std::string& a, double v) { escreverNumero(a, v); });
}

// A null keeps its place as the unquoted word NULL, which PostgreSQL reads as a null element: 1.5,
// null, 2 gives {1.5,NULL,2}. Leaving it out would shift the later values against other lists
// bound beside this one.
QString ListaNumerosOuNulos(const QVariantList& Valores)
{
    return listaNumerica(Valores, [](std::string& a, const QVariant& v) {
        if (v.isNull())
            a += "NULL";
        else
            escreverNumero(a, v.toDouble());
    });
}

// Quoting each element keeps an empty text, a comma, a brace or the word NULL as plain text, where
// unquoted they would change the array.
QString ListaTextos(const QStringList& Textos)
{
    // One buffer, as the numbers' lists: each text quoted, its backslashes and quotes escaped.
    qsizetype tamanho = 2;
    // Two quotes and a comma for each text, plus the two braces from the start value. Escapes are
    // not counted, so a text with many of them makes the buffer grow.
    for (const QString& v : Textos)
        tamanho += v.size() + 3;
    QString a;
    a.reserve(tamanho);
    a += u'{';
    for (qsizetype i = 0; i < Textos.size(); ++i) {
        if (i > 0)
            a += u',';
        a += u'"';
        for (const QChar c : Textos[i]) {
            // The text a"b is written as "a\"b"; without the added backslash its quote would end
            // the element early.
            if (c == u'\\' || c == u'"')
                a += u'\\';
            a += c;
        }
        a += u'"';
    }
    a += u'}';
    return a;
}

// Builds a JSON array with one object for each record, the map's keys as names, so a statement can
// receive many rows through one value. An empty list gives [].
QString ListaRegistros(const QList<QVariantMap>& Registros)
{
    QJsonArray lista;
    for (const QVariantMap& r : Registros) {
        QJsonObject o;
        for (auto c = r.cbegin(); c != r.cend(); ++c) {
            const QVariant& v = c.value();
            const int tipo = v.typeId();
            QByteArray texto;
            unsigned int oid = 0;
            // CodificarParametro decides null and type, so a field is treated here as it would be
            // when bound. Types 23 and 20 are PostgreSQL's int4 and int8 and 1700 is numeric;
            // those become JSON numbers. JSON has no NaN or infinity, so such a value goes as its
            // text, as do dates and the remaining types.
            if (!CodificarParametro(v, texto, oid))
                o.insert(c.key(), QJsonValue());
            else if (tipo == QMetaType::Bool)
                o.insert(c.key(), v.toBool());
            else if (oid == 23 || oid == 20)
                o.insert(c.key(), v.toLongLong());
            else if (oid == 1700 && std::isfinite(v.toDouble()))
                o.insert(c.key(), v.toDouble()); // written shortest, as the binding writes it
            else
                o.insert(c.key(), QString::fromUtf8(texto));
        }
        lista.append(o);
    }
    return QString::fromUtf8(QJsonDocument(lista).toJson(QJsonDocument::Compact));
}

// Only the exact text S is a yes. The value is not trimmed, and a null column or a company without
// a conf row counts as no.
bool ConfSim(const QString& Coluna)
{
    return ValorConf(Coluna).toString() == QLatin1String("S");
}

// For callers that open the whole conf row themselves; the company code must be given as the value
// of :0.
QString SQLConfEmpresa() { return QStringLiteral("select * from conf where confempparcod = :0"); }

QVariant ValorConf(const QString& Coluna)
{
    return ValorConf(Coluna, Sessao().Empresa);
}

QVariant ValorConf(const QString& Coluna, const QVariant& Empresa)
{
    return ValorConf(dbkuo(), Coluna, Empresa);
}

// A marker can stand for a value but not for a column, so the name is joined to the text after
// ExigirIdentificadorSQL. Nothing is cached here: each call runs a query, which counts inside a
// loop.
QVariant ValorConf(TDatabase& Banco, const QString& Coluna, const QVariant& Empresa)
{
    return AbrirConsultaValor(Banco,
                              QStringLiteral("select ") + ExigirIdentificadorSQL(Coluna)
                                  + QStringLiteral(" from conf where confempparcod = :0"),
                              Empresa);
}

QString DescricaoOperacaoNota(const QVariant& Operacao) { return DescricaoOperacaoNota(dbkuo(), Operacao); }

QString DescricaoOperacaoNota(TDatabase& Banco, const QVariant& Operacao)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select opnfdes from opnf where opnfcod = :0"), Operacao).toString();
}

// Trimmed, so that a code stored with padding blanks still equals the bare code it is compared
// with.
QString TipoOperacaoNota(const QVariant& Operacao)
{
    return AbrirConsultaValor(QStringLiteral("select opnftopnfcod from opnf where opnfcod = :0"), Operacao)
        .toString()
        .trimmed();
}

QString TratamentoOperacaoNota(const QVariant& Operacao)
{
    return AbrirConsultaValor(QStringLiteral("select opnftrat from opnf where opnfcod = :0"), Operacao).toString().trimmed();
}

QString StatusOperacaoNota(TDatabase& Banco, const QVariant& Operacao)
{
    return AbrirConsultaValor(Banco, QStringLiteral("select opnfsta from opnf where opnfcod = :0"), Operacao)
        .toString()
        .trimmed();
}

QString DescricaoTipoCobranca(const QVariant& TipoCobranca) { return DescricaoTipoCobranca(dbkuo(), TipoCobranca); }

// Reads the whole pair and keeps one half. A caller that needs description and document does
// better with one LerTipoCobranca than with two queries.
QString DescricaoTipoCobranca(TDatabase& Banco, const QVariant& TipoCobranca)
{
    return LerTipoCobranca(Banco, TipoCobranca).Descricao;
}

QString NomeParceiro(const QVariant& Parceiro)
{
    return AbrirConsultaValor(QStringLiteral("select pardes from par where parcod = :0"), Parceiro).toString();
}

QString NomeFantasiaParceiro(const QVariant& Parceiro)
{
    return AbrirConsultaValor(QStringLiteral("select parfan from par where parcod = :0"), Parceiro).toString();
}

// A client without a row, or with a null term, gives 0, the same as a stored term of 0.
int ObterPrazoMaximoCliente(int Cliente)
{
    return AbrirConsultaValor(QStringLiteral("select clipz from cli where cliparcod = :0"), Cliente).toInt();
}

bool ParceiroRepresentante(const QVariant& Parceiro)
{
    return ExisteRegistro(QStringLiteral("select rcaparcod from rca where rcaparcod = :0"), Parceiro);
}

QVariant SupervisorRepresentante(const QVariant& Representante)
{
    return AbrirConsultaValor(QStringLiteral("select rcasupparcod from rca where rcaparcod = :0"), Representante);
}

// Returns cli_av_codigo at index 0 and cli_cg_codigo at index 1. An unknown client also gives two
// elements, both empty, so testing the list for emptiness does not reveal it.
QVariantList AreaGrupoCliente(const QVariant& Cliente)
{
    return AbrirConsultaValor(QStringLiteral("select cli_av_codigo, cli_cg_codigo from cli where cliparcod = :0"), Cliente)
        .toList();
}

// The choice of book is made by f_livro_do_cliente in the database. The overload without a company
// calls the one-argument form and does not put the session's company in.
int LivroDoCliente(int Cliente, int Empresa)
{
    return AbrirConsultaValor(QStringLiteral("select f_livro_do_cliente(:0,:1)"), QVariantList{Cliente, Empresa}).toInt();
}

int LivroDoCliente(int Cliente)
{
    return AbrirConsultaValor(QStringLiteral("select f_livro_do_cliente(:0)"), Cliente).toInt();
}

QString DescricaoLivroPreco(const QVariant& Livro)
{
    return AbrirConsultaValor(QStringLiteral("select lpdes from lp where lpcod = :0"), Livro).toString();
}

QString DocumentoTipoCobranca(const QVariant& TipoCobranca) { return DocumentoTipoCobranca(dbkuo(), TipoCobranca); }

QString DocumentoTipoCobranca(TDatabase& Banco, const QVariant& TipoCobranca)
{
    return LerTipoCobranca(Banco, TipoCobranca).Documento;
}

TTipoCobranca LerTipoCobranca(const QVariant& TipoCobranca) { return LerTipoCobranca(dbkuo(), TipoCobranca); }

TTipoCobranca LerTipoCobranca(TDatabase& Banco, const QVariant& TipoCobranca)
{
    const QVariantList tc =
        AbrirConsultaValor(Banco, QStringLiteral("select tcdes, tctdoc from tc where tccod = :0"), TipoCobranca).toList();
    // Only the document code is trimmed; the description is returned as stored. An unknown code
    // gives two empty texts.
    return {tc.value(0).toString(), tc.value(1).toString().trimmed()};
}

bool EmpresaAproveitaCreditoPisCofins()
{
    return AbrirConsultaValor(QStringLiteral("select empaprovcredpiscofins from emp where empparcod = :0"),
                              Sessao().Empresa)
               .toString()
               .trimmed()
           == QLatin1String("S");
}

QDateTime UltimoFechamentoCaixaEmpresa(int Empresa, int Caixa)
{
    // max without grouping returns one row even when the register has no closing, with a null in
    // it, so the result is then built from the column type's empty value.
    return AbrirConsultaValor(QStringLiteral("select max(cxfdfech) from cxf where cxfcxempparcod=:0 and cxfcxcod=:1"),
                              QVariantList{Empresa, Caixa})
        .toDateTime();
}

int NumeroParcelasPlano(int Plano)
{
    return AbrirConsultaValor(QStringLiteral("select plpgnumparc from plpg where plpgcod =:0"), Plano).toInt();
}

// Looks the user up by Sessao().Login, so the login must be in the session before the call.
QVariant ObterCodigoUsuario()
{
    return AbrirConsultaValor(QStringLiteral("Select usufunparcod from usu where usulogin = :0"), Sessao().Login);
}

QString ObterNomeEmpresa()
{
    return NomeParceiro(Sessao().Empresa);
}

QString ObterNomeFantasiaEmpresa()
{
    return NomeFantasiaParceiro(Sessao().Empresa);
}

void DefinirLeitorLoginTela(std::function<std::optional<QString>()> leitor) { leitorLoginTela() = std::move(leitor); }

// The order matters: the login from the screen goes into the session first, then to the stored
// settings, and last it serves to find the user's code.
void RegistrarLoginUsuario()
{
    if (const auto& leitor = leitorLoginTela()) {
        // A reader that returns nothing leaves the session's login as it was, and that one is
        // stored and looked up.
        if (const std::optional<QString> login = leitor())
            Sessao().Login = *login;
    }
    GravarValorRegistro(QStringLiteral("usuario"), Sessao().Login);
    // Without a connection Sessao().Usuario keeps its former value; a later call, once connected,
    // fills it.
    if (dbkuo().Connected())
        Sessao().Usuario = ObterCodigoUsuario().toInt();
}

// Status FT closes a load in either case. Status MP closes it too unless confexccarmap is S: a
// load in MP is then open with S and not open otherwise.
bool VerificarCargaAberta(int Carga, int Empresa)
{
    const QString exclui =
        ValorConf(QStringLiteral("confexccarmap"))
            .toString();
    const QString sql = exclui == u"S"
                            ? QStringLiteral("select carsta from car where carcod=:0 and carempparcod=:1 and carsta in ('FT')")
                            : QStringLiteral("select carsta from car where carcod=:0 and carempparcod=:1 and carsta in ('FT','MP')");
    // Looks for a closed load and negates the answer, so a load that does not exist for the
    // company counts as open.
    return !ExisteRegistro(sql, QVariantList{Carga, Empresa});
}

// There are two sources: cli_ie_ent from the client record and parierg from the partner record.
// The client's is tried when invoices do not use the registered address or the operation type is
// AC, and the partner's serves in the remaining cases.
QString ObterInscricaoEstadualParceiro(const QString& TipoOperacao, int Parceiro)
{
    if (!Sessao().Configuracao.FaturarEnderecoCadastro || TipoOperacao == u"AC") {
        const QVariant cliente = AbrirConsultaValor(
            QStringLiteral("select cliparcod, cli_ie_ent from cli where cliparcod =:0"), Parceiro);
        const QVariantList linha = cliente.toList();
        // A query without a row still gives two empty values, so the code read back is compared
        // with the one asked for to know that the client exists. Partner 0 is excluded because an
        // empty code also converts to 0. Once the client is found its value is returned even if it
        // is blank.
        if (linha.value(0).toInt() == Parceiro && Parceiro != 0)
            return linha.value(1).toString();
    }
    return AbrirConsultaValor(QStringLiteral("select parierg from par where parcod =:0"), Parceiro).toString();
}

// For the other table the count comes from ppparc, a list parted by semicolons: trailing ones are
// cut first, so 30;60;90; counts 3 and not 4. A blank list falls back to ppnumparc.
int ContarParcelasPlanoPagamento(int Plano, TTabelaPlano Tabela)
{
    // A payment plan's count is kept with it, derived from its condition when the plan is saved.
    const int parcelas = Tabela == TTabelaPlano::Pagamento
        ? NumeroParcelasPlano(Plano)
        : AbrirConsultaValor(QStringLiteral("select case when coalesce(trim(ppparc), '') <> '' then array_length("
                                            "regexp_split_to_array(regexp_replace(trim(ppparc), ';+$', ''), ';'), 1) "
                                            "else ppnumparc end from pp where ppcod = :0"),
                             Plano)
              .toInt();
    // An unknown plan or an empty count becomes 1, so callers can divide by the result.
    return parcelas > 0 ? parcelas : 1;
}

// Refusal comes as an exception with the text for the user; the call never returns false. The
// register is checked first, since the closing is looked up by its number.
bool ConferirDataCaixa(int Caixa, const QDateTime& Data)
{
    if (Caixa <= 0)
        throw std::runtime_error("Informe o Caixa.");
    if (caixaFechadoEm(Caixa, Data.date()))
        throw std::runtime_error("Data de Lançamento não permitida. Caixa fechado.");
    return true;
}

// SoCompleto leaves partial counts out by asking for inv_parcial = 'N'; otherwise an open count of
// either kind is enough. Only the session's company is looked at, and limit 1 suffices because
// just the existence of a row is used.
bool InventarioAberto(bool SoCompleto)
{
    return ExisteRegistro(SoCompleto ? QStringLiteral("select inv_id from inventario where inv_parcial = 'N' and inv_sta = 'AB' "
                                                      "and inv_empparcod = :0 limit 1")
                                     : QStringLiteral("select inv_id from inventario where inv_sta = 'AB' and inv_empparcod = :0 "
                                                      "limit 1"),
                          Sessao().Empresa);
}

// Besides returning the text it refreshes the three connection fields of the session, so it has to
// run again after a change of connection. A data source found under the alias takes precedence
// over the parameters of the live connection.
QString ObterDescricaoConexao()
{
    if (const std::optional<DataSource> fonte = findDataSource(dbkuo().AliasName)) {
        Sessao().BancoConexao = fonte->database;
        Sessao().ServidorConexao = fonte->servername;
        Sessao().PortaConexao = fonte->port;
    } else if (dbkuo().Connected()) {
        // The workstation's embedded database has no data source: the connection says which database it is.
        const pg::ConnectionParams& p = dbkuo().Params();
        Sessao().BancoConexao = p.database;
        Sessao().ServidorConexao = p.networkHost();
        Sessao().PortaConexao = QString::number(p.port);
    } else {
        // Cleared so that the names of an earlier connection do not stay in the session.
        Sessao().BancoConexao.clear();
        Sessao().ServidorConexao.clear();
        Sessao().PortaConexao.clear();
    }
    QString texto = Sessao().BancoConexao + QStringLiteral(" em ") + Sessao().ServidorConexao;
    // Support users also see the port: database vendas on host srv1 reads "vendas em srv1 : 5432"
    // for them and "vendas em srv1" for others.
    if (Sessao().Suporte())
        texto += QStringLiteral(" : ") + Sessao().PortaConexao;
    return texto;
}

// ---- holidays and working days --------------------------------------------------------------------------------------

bool VerificarFeriado(const QDate& Data)
{
    // The database's rule (f_feriado), which the due dates of the invoices' installments follow as well.
    return AbrirConsultaValor(QStringLiteral("select f_feriado(:0)"), Data).toBool();
}

// The arguments change places on the way: the flag comes first here, while f_dia_util takes the
// date first.
bool VerificarDiaUtil(bool Feriados, const QDate& Data)
{
    return AbrirConsultaValor(QStringLiteral("select f_dia_util(:0, :1)"), QVariantList{Data, Feriados}).toBool();
}

// The same swap applies here, date before flag. The rule stays in the database, so callers should
// not step through days on their own.
QDate ObterProximoDiaUtil(bool Feriados, const QDate& Data)
{
    return AbrirConsultaValor(QStringLiteral("select f_proximo_dia_util(:0, :1)"), QVariantList{Data, Feriados})
        .toDate();
}

namespace {

// A lone value is wrapped as the value of :0. A null QVariant is wrapped too, giving a list with
// one null instead of an empty list, so its marker still has a value. Only a QVariantList is taken
// as several values; a QStringList counts as one.
QVariantList valoresPorNumero(const QString& SQL, const QVariant& Valores)
{
    return ValoresPorNumeroMarcador(SQL, Valores.typeId() == QMetaType::QVariantList ? Valores.toList()
                                                                                      : QVariantList{Valores});
}

} // namespace

// Arranges the values by marker number first and then takes the ordinary road, so the shape of the
// result and the error text are those of AbrirConsultaValor.
QVariant AbrirConsultaValorPorNumero(TDatabase& Banco, const QString& SQL, const QVariant& Valores)
{
    return AbrirConsultaValor(Banco, SQL, valoresPorNumero(SQL, Valores));
}

bool ExisteRegistroPorNumero(TDatabase& Banco, const QString& SQL, const QVariant& Valores)
{
    return ExisteRegistro(Banco, SQL, valoresPorNumero(SQL, Valores));
}

// The result is dropped, so a statement that changes no row ends quietly; ExecutarSQL serves when
// the outcome is needed.
void ExecutarComandoPorNumero(TDatabase& Banco, const QString& SQL, const QVariant& Valores)
{
    ExecutarComando(Banco, SQL, valoresPorNumero(SQL, Valores));
}

// Hands back the raw result with all its rows, for callers that read more than the first. The list
// is wrapped in a QVariant because that is the form executar takes.
pg::Result ExecutarSQL(TDatabase& Banco, const QString& SQL, const QVariantList& Valores)
{
    return executar(Banco, SQL, QVariant(Valores));
}

} // namespace tavoren
