// The query routines against the real server: typed empty values, positional binding, the routines built on them.

#include "DbkuoTest.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosSistema.h"
#include "tests/support/ScriptedAnswers.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cmath>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Runs the query routines through the program's connection dbkuo() and checks what comes back,
// with sql() preparing tables and rows and valor() reading results as text. The first tests cover
// the layers below a query: marker translation, number formatting, typed results, bound values and
// lists. The later ones cover errors, planner settings, transactions and the business lookups
// built on the query calls. The tests share process-wide state, such as Sessao(), the stored
// "usuario" value, the login reader and the ODBCINI variable, so several of them put back what
// they change.
class ConsultaTest : public DbkuoTest {};

// Pins how markers become $n. A numeric marker takes a new number at each occurrence, so ":0, :0"
// gives $1 and $2, while a named one is shared without regard to case, so ":a, :b, :A" gives $1,
// $2, $1. Colons in literals, quoted names, comments, dollar quotes, casts, slices and := stay as
// written.
TEST(TraducaoSQL, MarcadoresPorPosicaoIgnorandoLiteraisComentariosECasts)
{
    struct Caso {
        const char* sql;
        const char* esperado;
        // Counts the parameters to bind, not the markers written: ":a, :b, :A" has three markers
        // and two parameters.
        int parametros;
    };
    const Caso casos[] = {
        {"where a=:1 and b=:2", "where a=$1 and b=$2", 2},
        {"select :0, :0", "select $1, $2", 2},
        {"select :a, :b, :A", "select $1, $2, $1", 2},
        {"select x::int, :0::date", "select x::int, $1::date", 1},
        {"select ':0', 'it''s :1', :0", "select ':0', 'it''s :1', $1", 1},
        {"select E'\\':0', :0", "select E'\\':0', $1", 1},
        {"select \"a:0\" from t where b = :0", "select \"a:0\" from t where b = $1", 1},
        {"select 1 -- :0\n, :0", "select 1 -- :0\n, $1", 1},
        {"select /* :0 /* :1 */ :2 */ :0", "select /* :0 /* :1 */ :2 */ $1", 1},
        {"select $$ :0 $$, $f$ :1 $f$, :0", "select $$ :0 $$, $f$ :1 $f$, $1", 1},
        {"select arr[1:2] from t", "select arr[1:2] from t", 0},
        {"x := 1", "x := 1", 0},
        {"update t set a = :a where k = :OLD_k", "update t set a = $1 where k = $2", 2},
        // A marker only tested for NULL gets a type; one the statement types elsewhere keeps its own.
        {"where (:0 is null or a = :1) and :2 IS NOT\n NULL and :b isnull and c = :b and :c notnull",
         "where ($1::text is null or a = $2) and $3::text IS NOT\n NULL and $4 isnull and c = $4 and $5::text notnull", 5},
        {"select :0 is_null, :1 island", "select $1 is_null, $2 island", 2},
    };
    for (const Caso& c : casos) {
        const auto t = TraduzirSQL(QString::fromUtf8(c.sql));
        EXPECT_EQ(t->texto, QByteArray(c.esperado)) << c.sql;
        EXPECT_EQ(t->QuantidadeParametros(), c.parametros) << c.sql;
    }
    // The translation is kept: the same text costs a lookup.
    EXPECT_EQ(TraduzirSQL(QStringLiteral("select :0")).get(), TraduzirSQL(QStringLiteral("select :0")).get());
}

// The text has four rounded decimals and drops the zero before the point, also after a minus sign:
// -0.25 gives "-.2500" and -1234.56789 gives "-1234.5679".
TEST(FormatarFloatSQLTeste, QuatroDecimaisComPontoSemZeroAEsquerda)
{
    const std::pair<double, const char*> casos[] = {
        {0.5, ".5000"}, {0.0, ".0000"}, {-0.25, "-.2500"}, {1234.5, "1234.5000"}, {-1234.56789, "-1234.5679"},
        {1234567.891, "1234567.8910"},
    };
    for (const auto& [valor, texto] : casos)
        EXPECT_EQ(FormatarFloatSQL(valor), QString::fromLatin1(texto)) << valor;
}

// A caller reads the same typed empty values whether the row exists with nulls or no row came at
// all, so it needs no separate test for a missing row.
TEST_F(ConsultaTest, ValoresVaziosTipadosParaNuloESemLinha)
{
    // One column for each type, in the order the indexes below rely on: 0 to 4 numbers, 5 to 7
    // texts, then boolean, date, time, timestamp and interval. A column added in the middle shifts
    // those checks.
    sql("create table tipos (i integer, s smallint, b bigint, f double precision, n numeric(15,4), t varchar(10),"
        " c char(3), m text, l boolean, d date, h time, dh timestamp, iv interval)");
    // No column has a default, so this row holds null in each of them.
    sql("insert into tipos default values");
    const char* consulta = "select i, s, b, f, n, t, c, m, l, d, h, dh, iv from tipos";
    // The first pass reads the row of nulls and the second, with "where false", reads no row; both
    // must meet the same expectations.
    for (const char* onde : {"", " where false"}) {
        const QVariantList v = AbrirConsultaValor(QString::fromLatin1(consulta) + QLatin1String(onde)).toList();
        ASSERT_EQ(v.size(), 13);
        for (int i = 0; i < 5; ++i) {
            // The type is checked besides the value because a double zero would also pass toInt()
            // == 0; even the double precision and numeric columns give an integer zero when empty.
            EXPECT_EQ(v[i].typeId(), QMetaType::Int) << i;
            EXPECT_EQ(v[i].toInt(), 0) << i;
        }
        for (int i = 5; i < 8; ++i)
            EXPECT_EQ(v[i], QVariant(QString())) << i;
        EXPECT_EQ(v[8], QVariant(false));
        // An empty date is 1500-01-01, not an invalid QDate, so code that tests a result with
        // isValid() takes it for a real date.
        EXPECT_EQ(v[9], QVariant(QDate(1500, 1, 1)));
        EXPECT_EQ(v[10], QVariant(QTime(0, 0)));
        EXPECT_EQ(v[11], QVariant(QDateTime(QDate(1500, 1, 1), QTime(0, 0))));
        EXPECT_FALSE(v[12].isValid()) << "a type without an empty value gives an empty variant";
    }
    // One selected column gives the bare value; two or more give a list, as the next check shows,
    // even when no row was found.
    EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select pardes from par where parcod = :0"), 999999),
              QVariant(QString()));
    EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select pardes, parcod from par where parcod = :0"), 999999),
              QVariant(QVariantList{QString(), 0}));
}

TEST_F(ConsultaTest, ValoresLidosComSeusTipos)
{
    const QVariantList v =
        AbrirConsultaValor(QStringLiteral("select 7, 9000000000::bigint, 2.5::numeric, true, date '2024-02-29',"
                                          " time '13:45:10.250', timestamp '2024-02-29 23:59:58', 'abc'::char(5),"
                                          " 'ção'::varchar"))
            .toList();
    ASSERT_EQ(v.size(), 9);
    EXPECT_EQ(v[0], QVariant(7));
    // 9000000000 is beyond the 32-bit limit of 2147483647, so the value has to travel as a 64-bit
    // integer.
    EXPECT_EQ(v[1], QVariant(qlonglong(9000000000)));
    EXPECT_EQ(v[2], QVariant(2.5));
    EXPECT_EQ(v[3], QVariant(true));
    EXPECT_EQ(v[4], QVariant(QDate(2024, 2, 29)));
    EXPECT_EQ(v[5], QVariant(QTime(13, 45, 10, 250)));
    EXPECT_EQ(v[6], QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58))));
    // The server pads char(5) to "abc" plus two blanks; the value read comes without them.
    EXPECT_EQ(v[7], QVariant(QStringLiteral("abc")));
    EXPECT_EQ(v[8], QVariant(QStringLiteral("ção")));
}

TEST_F(ConsultaTest, ParametrosPorPosicaoComOTipoDoValor)
{
    // The digits of the markers are never read: element i fills the i-th marker.
    EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select :5::int - :1::int"), QVariantList{10, 3}), QVariant(7));
    // Both markers are written :0 and still take different elements, the first "a" and the second
    // "b".
    EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select :0 || '-' || :0"), QVariantList{QStringLiteral("a"),
                                                                                           QStringLiteral("b")}),
              QVariant(QStringLiteral("a-b")));
    // Each value is sent with its own type.
    const QVariantList tipos =
        AbrirConsultaValor(QStringLiteral("select pg_typeof(:0)::text, pg_typeof(:1)::text, pg_typeof(:2)::text,"
                                          " pg_typeof(:3)::text, pg_typeof(:4)::text, pg_typeof(:5)::text"),
                           QVariantList{5, 1.5, true, QDate(2024, 1, 2), QDateTime(QDate(2024, 1, 2), QTime(3, 4)),
                                        qlonglong(1) << 40})
            .toList();
    // A double is sent as numeric rather than double precision, and 1 shifted left by 40 as bigint
    // since it does not fit an integer.
    EXPECT_EQ(tipos, (QVariantList{"integer", "numeric", "boolean", "date", "timestamp without time zone", "bigint"}));
    // Texts take the type the statement needs: a code typed in an edit finds an integer key.
    EXPECT_TRUE(ExisteRegistro(QStringLiteral("select 1 from par where parcod = :0"), QStringLiteral("1")));
    // Literals and casts are left alone, and a value never becomes SQL.
    const QString maligno = QStringLiteral("x'); delete from par; --");
    // The quoted ':0' stays literal text and the bound value comes back character for character,
    // though it holds a quote, a semicolon and a comment mark.
    EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select ':0' || '::' || :0::text"), maligno),
              QVariant(QStringLiteral(":0::") + maligno));
    // The two rows of par are still there, so the delete inside the bound text did not run.
    EXPECT_EQ(valor("select count(*) from par"), QStringLiteral("2"));
    // A value tested for NULL needs no cast of the caller's.
    EXPECT_TRUE(ExisteRegistro(QStringLiteral("select 1 where (:0 is null or :1 = 1)"), QVariantList{QVariant(), 2}));
    // Without the ::text the translation adds to a marker tested for null, the server could not
    // tell the parameter's type.
    EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select :0 is not null"), QStringLiteral("x")), QVariant(true));
    // NULL in, typed empty value out.
    EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select :0::int"), QVariantList{QVariant()}), QVariant(0));
}

// ListaTextos, ListaNumeros and ListaNumerosOuNulos turn a whole list into one bound value that
// the statement casts to an array, so the statement text stays the same whatever the list's
// length.
TEST_F(ConsultaTest, ListasBindadasComoUmParametroVoltamComoEntraram)
{
    // Every text element arrives as typed, whatever quotes, braces or separators it holds.
    const QStringList textos{QStringLiteral("000"), QStringLiteral("a\"b"), QStringLiteral("c\\d"),
                             QStringLiteral("{x,y}"), QString(), QStringLiteral("NULL"), QStringLiteral(" e ")};
    QStringList lidos;
    TQuery q;
    // The ordinality column numbers the elements as they stand in the array; ordering by it makes
    // the comparison with the original list valid, since rows without an order by have no
    // guaranteed order.
    q.SetSQL(QStringLiteral("select t from unnest(cast(:0 as text[])) with ordinality as u(t, n) order by n"));
    q.Open(ListaTextos(textos));
    for (q.First(); !q.Eof(); q.Next()) {
        // The empty string and the word "NULL" are the two risky elements: unquoted in an array,
        // NULL would be read as a null, and an empty element would not parse.
        EXPECT_FALSE(q.Fields(0).IsNull());
        lidos << q.Fields(0).AsString();
    }
    EXPECT_EQ(lidos, textos);
    // Each number in a list is the very numeric a single bound value gives.
    const QList<double> numeros{0.1, 23.45 / 3, 1e-7, -304.85, 12345678.9, 100000000, 0, -0.00015};
    // Array subscripts start at 1 on the server, hence i + 1. The comparison is made there as
    // numeric, so a digit lost or added while writing the list shows up, as it could for 23.45 /
    // 3.
    for (int i = 0; i < numeros.size(); ++i)
        EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select (cast(:0 as numeric[]))[:1] = cast(:2 as numeric)"),
                                     QVariantList{ListaNumeros(numeros), i + 1, numeros[i]}),
                  QVariant(true))
            << numeros[i];
    // The same with nulls among them: a null variant stays null, the numbers stay as above.
    QVariantList comNulos;
    // Puts a null before each number, so a null that was dropped would shift the numbers after it
    // and fail their checks too.
    for (double n : numeros)
        comNulos << QVariant() << n;
    const QString lista = ListaNumerosOuNulos(comNulos);
    // Uses "is not distinct from" because "=" with a null on either side gives null, not true, and
    // the null elements would fail.
    for (int i = 0; i < comNulos.size(); ++i)
        EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select (cast(:0 as numeric[]))[:1] is not distinct from "
                                                    "cast(:2 as numeric)"),
                                     QVariantList{lista, i + 1, comNulos[i]}),
                  QVariant(true))
            << i;
}

// A record bound as jsonb gives each column the value that column's own bound parameter gives: numbers at full
// precision (0.1 not as 0.10000000000000001), texts whatever they hold, dates and times as ISO text, an invalid date
// or time and an empty variant as null.
TEST_F(ConsultaTest, RegistrosBindadosComoJsonbVoltamComoCadaParametro)
{
    // Each case is one column of a single record. The empty text is expected as a value and not as
    // null, while invalid dates and the empty variant are expected as null. The nan case can be
    // compared because the server's numeric type treats NaN as equal to NaN.
    const struct {
        // Serves both as the key in the record and as the column name in the SQL, so it has to be
        // a plain lower-case identifier: it is put into the statement unquoted.
        const char* coluna;
        const char* tipo;
        QVariant valor;
        // True when the value must reach the server as null, both inside the record and as a
        // parameter of its own.
        bool nulo;
    } casos[] = {
        {"inteiro", "integer", -42, false},
        {"longo", "bigint", qlonglong(1) << 40, false},
        {"longo_pequeno", "bigint", qlonglong(7), false},
        {"decimal", "numeric", 0.1, false},
        {"dividido", "numeric", 23.45 / 3, false},
        {"minimo", "numeric", 1e-7, false},
        {"grande", "numeric", 12345678.9, false},
        {"nan", "numeric", std::nan(""), false},
        {"texto", "text", QStringLiteral("a\"b\\c ção'; --"), false},
        {"vazio", "text", QString(), false},
        {"verdade", "boolean", true, false},
        {"falso", "boolean", false, false},
        {"data", "date", QDate(2024, 2, 29), false},
        {"data_invalida", "date", QDate(), true},
        {"momento", "timestamp", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 125)), false},
        {"momento_invalido", "timestamp", QDateTime(), true},
        {"hora", "time", QTime(13, 45, 10, 250), false},
        {"nulo", "text", QVariant(), true},
    };
    QVariantMap registro;
    for (const auto& c : casos)
        registro.insert(QLatin1String(c.coluna), c.valor);
    // The record goes in with its columns together, so a badly written value can break the JSON
    // for the others; each pass below then reads one column out of it.
    const QString lista = ListaRegistros({registro});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        // Equal (null exactly when the single parameter is), and both as texts for a readable failure.
        const QVariantList v =
            AbrirConsultaValor(QStringLiteral("select r.%1 is not distinct from cast(:0 as %2), r.%1 is null, "
                                              "coalesce(r.%1::text, '-'), coalesce(cast(:1 as %2)::text, '-') "
                                              "from jsonb_to_recordset(cast(:2 as jsonb)) as r(%1 %2)")
                                   .arg(QLatin1String(c.coluna), QLatin1String(c.tipo)),
                               QVariantList{c.valor, c.valor, lista})
                .toList();
        // Stops here if the row has another shape, since the checks below index into the list.
        ASSERT_EQ(v.size(), 4);
        // Compared as texts first, so a failure prints the two values instead of just false.
        EXPECT_EQ(v[2].toString(), v[3].toString());
        EXPECT_TRUE(v[0].toBool());
        EXPECT_EQ(v[1].toBool(), c.nulo);
    }
}

// A lone value and a list follow different rules: the lone value may be left over, but a list
// longer than the statement's parameters is refused.
TEST_F(ConsultaTest, ValorUnicoEListasDeTamanhoErrado)
{
    // A single value is ignored by a statement without parameters ...
    EXPECT_EQ(AbrirConsultaValor(QStringLiteral("select 42"), QString()), QVariant(42));
    // ... and fills only the first of two: the server refuses the unbound one.
    EXPECT_THROW(AbrirConsultaValor(QStringLiteral("select :0::int + :1::int"), 1), pg::PgError);
    // A longer list is refused before anything runs.
    sql("create table alvo (a integer, b integer)");
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into alvo values (:0, :1)"), QVariantList{1, 2, 3}),
                 EDatabaseError);
    // Shows that the refusal came before the insert: the first two of the three values would have
    // filled the row.
    EXPECT_EQ(valor("select count(*) from alvo"), QStringLiteral("0"));
    ExecutarComando(QStringLiteral("insert into alvo values (:0, :1)"), QVariantList{1, 2});
    EXPECT_TRUE(ExisteRegistro(QStringLiteral("select 1 from alvo where a = :0 and b = :1"), QVariantList{1, 2}));
    EXPECT_FALSE(ExisteRegistro(QStringLiteral("select 1 from alvo where a = :0"), 2));
}

// An opening through AbrirConsultaValor adds a heading and the SQL to the server's message and
// keeps the SQL state, so callers can still tell errors apart; ExisteRegistro lets the error
// through as it came.
TEST_F(ConsultaTest, ErrosDaAberturaTrazemOSQL)
{
    const QString sqlErrado = QStringLiteral("select from_nowhere from nada where x = :0");
    try {
        AbrirConsultaValor(sqlErrado, 1);
        FAIL() << "no error";
    } catch (const pg::PgError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Erro na abertura da tabela\r\r"))) << e.message().toStdString();
        // The SQL is quoted as the caller wrote it, with :0 and not the translated $1.
        EXPECT_TRUE(e.message().endsWith(QStringLiteral("\r\r") + sqlErrado));
        // 42P01 is the server's code for a table that does not exist; the unknown table is met
        // before the unknown column.
        EXPECT_EQ(e.sqlState(), QStringLiteral("42P01"));
    }
    try {
        ExisteRegistro(sqlErrado, 1);
        FAIL() << "no error";
    } catch (const pg::PgError& e) {
        EXPECT_FALSE(e.message().contains(QStringLiteral("Erro na abertura"))); // passed on unchanged
    }
}

// SetJuncoesNaOrdemEscrita sets join_collapse_limit to 1 and SetTabelasPelaChave turns
// enable_hashjoin off, for one statement. Left on, they would change the plans of what runs next
// on the same connection.
TEST_F(ConsultaTest, JuncoesNaOrdemEscritaETabelasPelaChaveSoNaquelaInstrucao)
{
    // Reads the settings through the program's own connection, since they belong to a session and
    // another connection would show its own.
    auto ajustes = [] {
        return AbrirConsultaValor(QStringLiteral("select current_setting('join_collapse_limit') || ' ' || "
                                                 "current_setting('enable_hashjoin')"))
            .toString();
    };
    const QString padrao = ajustes();
    // The expected texts below are built on these server defaults; a server configured otherwise
    // stops the test here rather than failing in the loop.
    ASSERT_EQ(padrao, QStringLiteral("8 on"));
    const struct {
        bool ordem, chave;
        const char* durante;
    } casos[] = {{true, false, "1 on"}, {false, true, "8 off"}, {true, true, "1 off"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.durante);
        // The statement reports the settings in force while it runs, and its bound value shows
        // that parameters still work along with them.
        TQuery q(QStringLiteral("select current_setting('join_collapse_limit') || ' ' || "
                                "current_setting('enable_hashjoin') as durante, cast(:0 as integer) as v"));
        q.SetJuncoesNaOrdemEscrita(c.ordem);
        q.SetTabelasPelaChave(c.chave);
        q.Open(7);
        EXPECT_EQ(q["durante"].AsString(), QString::fromLatin1(c.durante));
        EXPECT_EQ(q["v"].AsInteger(), 7);
        EXPECT_EQ(ajustes(), padrao) << "the next statement plans as before";
    }
    // A statement that fails: the settings are back at once outside a transaction, with the rollback inside one.
    TQuery erro(QStringLiteral("select 1 / cast(:0 as integer)"));
    erro.SetJuncoesNaOrdemEscrita(true);
    erro.SetTabelasPelaChave(true);
    EXPECT_THROW(erro.Open(0), pg::PgError);
    EXPECT_EQ(ajustes(), padrao);
    // Inside a transaction the error leaves the server refusing further statements, so the
    // settings cannot be put back until the rollback, and ajustes() may be called only after it.
    dbkuo().StartTransaction();
    EXPECT_THROW(erro.Open(0), pg::PgError);
    dbkuo().Rollback();
    EXPECT_EQ(ajustes(), padrao);
}

// Covers one rollback, one commit and one commit after a failed statement, counting the rows of
// mov after each.
TEST_F(ConsultaTest, TransacoesDoDbkuo)
{
    sql("create table mov (a integer)");
    TDatabase& db = dbkuo();
    db.StartTransaction();
    EXPECT_TRUE(db.InTransaction());
    // A second start is refused and leaves the first transaction open, so the insert below still
    // belongs to it and is undone by the rollback.
    EXPECT_THROW(db.StartTransaction(), EDatabaseError);
    ExecutarComando(QStringLiteral("insert into mov values (:0)"), 1);
    db.Rollback();
    EXPECT_EQ(valor("select count(*) from mov"), QStringLiteral("0"));
    db.StartTransaction();
    ExecutarComando(QStringLiteral("insert into mov values (:0)"), 1);
    db.Commit();
    EXPECT_EQ(valor("select count(*) from mov"), QStringLiteral("1"));
    // A failed statement aborts the transaction: Commit must not report success.
    db.StartTransaction();
    ExecutarComando(QStringLiteral("insert into mov values (:0)"), 2);
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into mov values ('x')")), pg::PgError);
    // The server answers the commit of a failed transaction with a rollback and no error, so
    // Commit has to throw for the caller to learn that nothing was saved.
    EXPECT_THROW(db.Commit(), pg::PgError);
    // The transaction is over even though Commit threw, so the caller need not roll back before
    // starting another.
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(valor("select count(*) from mov"), QStringLiteral("1"));
}

TEST_F(ConsultaTest, ConexaoPerdidaDentroDeUmaTransacao)
{
    // Read before the connection is ended, as the backend's number identifies which session to
    // terminate.
    const int pid = AbrirConsultaValor(QStringLiteral("select pg_backend_pid()")).toInt();
    dbkuo().StartTransaction();
    // Sent through db(), a connection other than the one being ended, so that the loss is first
    // met by the program's next statement.
    db().exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
    try {
        ExecutarComando(QStringLiteral("select 1"));
        FAIL();
    } catch (const pg::PgError& e) {
        EXPECT_TRUE(e.connectionLost());
    }
    // This test sets up no recovery, so the loss ends the transaction at once and leaves the
    // connection closed.
    EXPECT_FALSE(dbkuo().InTransaction()) << "no transaction survives the connection";
    EXPECT_FALSE(dbkuo().Connected());
}

TEST_F(ConsultaTest, RelogioDoServidor)
{
    const QDateTime servidor = ObterDataHoraServidor();
    ASSERT_TRUE(servidor.isValid());
    const QDateTime esperado = QDateTime::fromString(valor("select to_char(now(), 'YYYY-MM-DD HH24:MI:SS')"),
                                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The two clocks are read one after the other and the text has whole seconds, so a small
    // difference in either direction is accepted.
    EXPECT_LE(std::abs(servidor.secsTo(esperado)), 5);
}

TEST_F(ConsultaTest, RotinasDeLoginECadastro)
{
    sql("insert into par (parcod, pardes, parfan) values (50, 'FULANO', 'FUL')");
    // The login leads to the person through usufunparcod: FULANO gives 50, which is what
    // ObterCodigoUsuario must return.
    sql("insert into usu (usulogin, usufunparcod) values ('FULANO', 50)");
    Sessao().Empresa = 1;
    Sessao().Login = QStringLiteral("FULANO");
    EXPECT_EQ(ObterCodigoEmpresa(), QVariant(1));
    EXPECT_EQ(ObterCodigoUsuario(), QVariant(50));
    EXPECT_EQ(ObterNomeEmpresa(), QStringLiteral("EMPRESA PADRÃO"));
    EXPECT_EQ(ObterNomeFantasiaEmpresa(), QStringLiteral("EMPRESA PADRÃO"));
    // The login screen's user edit wins when the screen is open.
    const QString guardado = LerValorRegistro(QStringLiteral("usuario"));
    // Cleared so that the name found afterwards can come from the login screen's reader and not
    // from the session.
    Sessao().Login.clear();
    DefinirLeitorLoginTela([] { return std::optional<QString>(QStringLiteral("FULANO")); });
    RegistrarLoginUsuario();
    // The reader is shared by the whole process; it is removed before the checks so that later
    // code does not go on reading this login.
    DefinirLeitorLoginTela(nullptr);
    EXPECT_EQ(Sessao().Login, QStringLiteral("FULANO"));
    EXPECT_EQ(Sessao().Usuario, 50);
    EXPECT_EQ(LerValorRegistro(QStringLiteral("usuario")), QStringLiteral("FULANO"));
    GravarValorRegistro(QStringLiteral("usuario"), guardado);
}

TEST_F(ConsultaTest, CargaAbertaEParcelasDoPlano)
{
    Sessao().Empresa = 1;
    // Three loads of company 1 differing in status: with the default setting MT counts as open, MP
    // and FT do not.
    sql("insert into car (carcod, carempparcod, carsta) values (1, 1, 'MP'), (2, 1, 'FT'), (3, 1, 'MT')");
    EXPECT_FALSE(VerificarCargaAberta(1, 1));
    EXPECT_FALSE(VerificarCargaAberta(2, 1));
    EXPECT_TRUE(VerificarCargaAberta(3, 1));
    EXPECT_TRUE(VerificarCargaAberta(99, 1)) << "a load that does not exist counts as open";
    // With confexccarmap at 'S' the MP load counts as open too, while the FT load stays closed.
    sql("update conf set confexccarmap = 'S' where confempparcod = 1");
    EXPECT_TRUE(VerificarCargaAberta(1, 1));
    EXPECT_FALSE(VerificarCargaAberta(2, 1));

    sql("insert into plpg (plpgcod, plpgcondicao, plpgnumparc) values (1, '30', 1), (2, '30;60', 2), (3, '0', 0),"
        " (5, null, null), (7, '30;60;90', 3)");
    // The count is at least 1: plan 3 with a count of zero, plan 5 with nulls and the missing plan
    // 99 each give one instalment.
    const std::pair<int, int> casos[] = {{1, 1}, {2, 2}, {3, 1}, {5, 1}, {7, 3}, {99, 1}};
    for (const auto& [plano, parcelas] : casos)
        EXPECT_EQ(ContarParcelasPlanoPagamento(plano), parcelas) << plano;

    // A price plan's code names a pp row: its list of days, else the count kept with it. Plan 7 of each register
    // differs, so reading the other register shows.
    sql("insert into pp (ppcod, ppdes, ppparc, ppnumparc) values (1, 'A VISTA', '0', null), (2, '30/60', '30;60;', 5),"
        " (4, 'SEM LISTA', '', 4), (5, 'VAZIO', '', null), (7, '30/60/90/120', ' 30;60;90;120 ', null)");
    // The list of days wins over the stored count: plan 2 has '30;60;' and a count of 5 and gives
    // 2, the closing semicolon adding nothing. An empty list falls back to the count, 4 for plan
    // 4, and to 1 when that is null too. Plan 7 gives 4 despite the blanks around its list.
    const std::pair<int, int> precos[] = {{1, 1}, {2, 2}, {4, 4}, {5, 1}, {7, 4}, {99, 1}};
    for (const auto& [plano, parcelas] : precos)
        EXPECT_EQ(ContarParcelasPlanoPagamento(plano, TTabelaPlano::Preco), parcelas) << plano;
}

// The number comes from the customer row (cli) or from the general register (par), depending on
// the session's setting, the document type and whether a customer row exists.
TEST_F(ConsultaTest, InscricaoEstadualDoParceiroNoDocumento)
{
    sql("insert into par (parcod, pardes, parierg) values (60, 'CLIENTE', '111'), (61, 'TRANSPORTADORA', '222'),"
        " (62, 'CLIENTE SEM IE', '333')");
    sql("insert into cli (cliparcod, cli_ie_ent) values (60, '999'), (62, '')");
    struct Caso {
        // The value given to Sessao().Configuracao.FaturarEnderecoCadastro for the case.
        bool cadastro;
        const char* tipo;
        int parceiro;
        const char* ie;
    };
    // With the setting off, partner 60 gives its customer number 999, 61 has no customer row and
    // falls back to 222, and 62 gives an empty text because its row exists, not 333. With it on,
    // type VE reads 111 from the register, yet AC still reads 999. An unknown partner gives an
    // empty text.
    const Caso casos[] = {
        {false, "VE", 60, "999"}, {false, "VE", 61, "222"}, {false, "VE", 62, ""},
        {true, "VE", 60, "111"},  {true, "AC", 60, "999"},  {true, "VE", 61, "222"},
        {false, "VE", 99, ""},
    };
    for (const Caso& c : casos) {
        Sessao().Configuracao.FaturarEnderecoCadastro = c.cadastro;
        EXPECT_EQ(ObterInscricaoEstadualParceiro(QString::fromLatin1(c.tipo), c.parceiro), QLatin1String(c.ie))
            << c.cadastro << c.tipo << c.parceiro;
    }
    // The session outlives the test, so the setting is turned off again for those that follow.
    Sessao().Configuracao.FaturarEnderecoCadastro = false;
}

TEST_F(ConsultaTest, DataDeLancamentoDoCaixa)
{
    Sessao().Empresa = 1;
    sql("insert into cx (cxcod, cxdes) values (3, 'CAIXA 3'), (4, 'CAIXA 4')");
    // Two closings for the same cash desk: the later one must decide. Judged by the closing of the
    // 9th, the date on the 10th tried below would be accepted.
    sql("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 3, '2024-05-09 08:00'),"
        " (1, 3, '2024-05-10 18:30')");
    const QDateTime fechamento(QDate(2024, 5, 10), QTime(7, 0));
    EXPECT_THROW(ConferirDataCaixa(3, fechamento), std::runtime_error) << "the closing day itself is refused";
    EXPECT_TRUE(ConferirDataCaixa(3, fechamento.addDays(1)));
    // Desk 4 has no closing, so even a date in 2000 passes.
    EXPECT_TRUE(ConferirDataCaixa(4, QDateTime(QDate(2000, 1, 1), QTime(0, 0)))) << "never closed";
    try {
        ConferirDataCaixa(0, fechamento);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Informe o Caixa."));
    }

    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    QLineEdit edit;
    edit.setText(QStringLiteral("3"));
    // ValidarDataCaixa turns the exception of ConferirDataCaixa into a warning and a false result,
    // so a screen can call it without catching anything.
    EXPECT_FALSE(ValidarDataCaixa(&edit, fechamento));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Data de Lançamento não permitida. Caixa fechado."));
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_TRUE(ValidarDataCaixa(&edit, fechamento.addDays(1)));
    edit.setText(QStringLiteral("abc"));
    // A text that is not a number gives the same message as code 0, not a conversion error.
    EXPECT_FALSE(ValidarDataCaixa(&edit, fechamento));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o Caixa."));
}

TEST_F(ConsultaTest, CaixaDoUsuario)
{
    sql("insert into par (parcod, pardes) values (60, 'OPERADOR'), (61, 'SEM CAIXA')");
    sql("insert into cx (cxcod, cxdes) values (7, 'CAIXA BALCÃO')");
    sql("insert into fun (funparcod, funempparcod, funcxcod) values (60, 1, 7), (61, 1, null)");
    QLineEdit codigo, descricao;
    Sessao().Usuario = 61;
    // A mark to show that a user without a cash desk leaves the edit as it was instead of clearing
    // it.
    codigo.setText(QStringLiteral("x"));
    PreencherCaixaUsuario(&codigo, &descricao);
    EXPECT_EQ(codigo.text(), QStringLiteral("x"));
    Sessao().Usuario = 60;
    PreencherCaixaUsuario(&codigo, &descricao);
    EXPECT_EQ(codigo.text(), QStringLiteral("7"));
    EXPECT_EQ(descricao.text(), QStringLiteral("CAIXA BALCÃO"));
}

// The first argument of ObterProximoDiaUtil and VerificarDiaUtil says whether holidays count; with
// false, weekends alone are skipped.
TEST_F(ConsultaTest, FeriadosEDiasUteis)
{
    const QDate sabado(2024, 6, 1), segunda(2024, 6, 3), terca(2024, 6, 4);
    EXPECT_EQ(ObterProximoDiaUtil(false, sabado), segunda);
    EXPECT_EQ(ObterProximoDiaUtil(true, sabado), segunda);
    // A row without a year holds each year, one with a year in that year alone, and the day '2D'
    // means the second Sunday of the month.
    sql("insert into feriados (fer_id, fer_desc, fer_fixo, fer_dia, fer_mes, fer_ano) values"
        " (1, 'FIXO', 'S', '3', '6', null), (2, 'SO EM 2020', 'S', '4', '6', '2020'),"
        " (3, 'DIA DOS PAIS', 'S', '2D', '8', null), (4, 'MOVEL', 'N', '5', '6', '2024')");
    EXPECT_EQ(ObterProximoDiaUtil(false, sabado), segunda);
    EXPECT_EQ(ObterProximoDiaUtil(true, sabado), terca) << "a Monday that is a fixed holiday moves to Tuesday";
    EXPECT_FALSE(VerificarFeriado(terca)) << "a holiday of 2020 does not count in 2024";
    EXPECT_TRUE(VerificarFeriado(QDate(2020, 6, 4)));
    EXPECT_TRUE(VerificarFeriado(QDate(2025, 6, 3)));
    // Second Sunday of August: 2024-08-11 (the 1st is a Thursday); 2021-08-08 (the 1st is a Sunday).
    EXPECT_TRUE(VerificarFeriado(QDate(2024, 8, 11)));
    EXPECT_TRUE(VerificarFeriado(QDate(2021, 8, 8)));
    // 4 August is the first Sunday, and the next check takes the second Sunday of September, so
    // both the week and the month of the '2D' row have to match.
    EXPECT_FALSE(VerificarFeriado(QDate(2024, 8, 4)));
    EXPECT_FALSE(VerificarFeriado(QDate(2024, 9, 8)));
    // Dated holidays, whatever their time of day.
    sql("insert into feriadosmv (fermv_data) values ('2024-06-06 23:59:59.5')");
    // The half second before midnight must not be rounded up, which would move the holiday to the
    // 7th.
    EXPECT_TRUE(VerificarFeriado(QDate(2024, 6, 6)));
    EXPECT_FALSE(VerificarFeriado(QDate(2024, 6, 7)));
    // 6 June 2024 is a Thursday: a holiday when holidays count, a working day when they do not.
    EXPECT_FALSE(VerificarDiaUtil(true, QDate(2024, 6, 6)));
    EXPECT_TRUE(VerificarDiaUtil(false, QDate(2024, 6, 6)));
    EXPECT_FALSE(VerificarDiaUtil(false, QDate(2024, 6, 9)));
}

// The description comes from the ODBC data source named by AliasName, or from the open connection
// when the source is not found; the login decides whether the port is shown.
TEST_F(ConsultaTest, DescricaoDaConexaoPelaFonteDeDados)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("odbc.ini"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Tavoren_Teste]\nServername=srv01\nPort=5433\nDatabase=kuo\n");
    // Closed before use so that the buffered text is on disk when the description routine reads
    // the file.
    f.close();
    // The variable belongs to the whole process, so its value is kept and restored at the end.
    const QByteArray antes = qgetenv("ODBCINI");
    qputenv("ODBCINI", arquivo.toLocal8Bit());
    const QString aliasAntes = dbkuo().AliasName;
    dbkuo().AliasName = QStringLiteral("Tavoren_Teste");
    Sessao().Login = QStringLiteral("FULANO");
    EXPECT_EQ(ObterDescricaoConexao(), QStringLiteral("kuo em srv01"));
    Sessao().Login = QStringLiteral("tavoren");
    EXPECT_EQ(ObterDescricaoConexao(), QStringLiteral("kuo em srv01 : 5433"));
    // Building the description also fills the session's connection fields, here the port.
    EXPECT_EQ(Sessao().PortaConexao, QStringLiteral("5433"));
    // Without a data source (the embedded database, on a socket folder) the connection names the database.
    dbkuo().AliasName = QStringLiteral("SemFonte");
    Sessao().Login = QStringLiteral("FULANO");
    EXPECT_EQ(ObterDescricaoConexao(), params().database + QStringLiteral(" em localhost"));
    Sessao().Login = QStringLiteral("tavoren");
    EXPECT_EQ(ObterDescricaoConexao(), params().database + QStringLiteral(" em localhost : ")
                                           + QString::number(params().port));
    dbkuo().Close();
    // With no source and no open connection the names are empty, but the fixed words and the
    // port's separator remain, as the login is still the one that shows the port.
    EXPECT_EQ(ObterDescricaoConexao(), QStringLiteral(" em  : "));
    EXPECT_TRUE(Sessao().ServidorConexao.isEmpty());
    dbkuo().AliasName = aliasAntes;
    // A null array means the variable did not exist; it is then removed, since setting it to an
    // empty text would leave it defined.
    if (antes.isNull())
        qunsetenv("ODBCINI");
    else
        qputenv("ODBCINI", antes);
}

} // namespace
