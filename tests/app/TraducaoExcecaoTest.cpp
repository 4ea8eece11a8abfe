// The connection data module's translation of uncaught errors: the text table, and database errors mapped by
// their meaning as the real server and libpq report them.

#include "AppTest.h"
#include "app/TraducaoExcecao.h"
#include "app/UnPrincipal.h"
#include "framework/data/DataSet.h"
#include "framework/search/FormL.h"
#include "tests/support/ScriptedAnswers.h"

#include <libpq-fe.h>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Checks how errors become the message the user reads, from the raw text up to the notice on
// screen. TraduzirMensagemExcecao is tried with plain texts, TraduzirExcecao with exception
// objects, and the fixture TraducaoServidorTest provokes real errors on a PostgreSQL server and
// translates what it catches. Each translation is a TMensagemExcecao with the wording in Texto and
// the kind of notice in Tipo. Two tests go on to the application handlers and read the shown
// message from ScriptedAnswers. The text below is shared because a missing PARFAN must read the
// same whether a dataset, a plain message or the server reports it.
const QString kObrigatorioParfan = QStringLiteral("É obrigatório o preenchimento do campo \"PARFAN\".");

// Each row is a raw message with its expected wording and kind. Matching ignores case, and the
// field name is taken from between the quotes and upper-cased, so 'parfan' becomes "PARFAN";
// without quotes the name is empty. A text that matches nothing is upper-cased whole behind the
// general prefix, accents included: "ação negada" gives "AÇÃO NEGADA".
TEST(TraducaoExcecao, TabelaDeTextosNaOrdem)
{
    struct Caso {
        const char* mensagem;
        QString texto;
        // Kind 8 goes with the two "Preencha corretamente!" rows, kind 4 with the rest.
        quint8 tipo;
    };
    const QString data = QStringLiteral("Data inválida, proceda a correção.");
    const QString preencha = QStringLiteral("Preencha corretamente!");
    const QString senha = QStringLiteral("Usuário ou Senha inválida.");
    const QString valor = QStringLiteral("Valor inválido para o campo.");
    const Caso casos[] = {
        {"'31/02/2020' is not a valid date", data, 4},
        {"Field 'parfan' must have a value", kObrigatorioParfan, 4},
        {"Campo 'parfan' deve ser informado", kObrigatorioParfan, 4},
        {"FIELD 'parfan' MUST HAVE A VALUE", kObrigatorioParfan, 4},
        // The first row that matches decides.
        {"Field 'pardcad' must have a value: '1' is not a valid date", data, 4},
        // The datasets' own check is worded already: shown as it stands.
        {"É obrigatório o preenchimento do campo \"Qt. Master\"", QStringLiteral("É obrigatório o preenchimento do campo \"Qt. Master\""), 4},
        {"Field without quotes must have a value", QStringLiteral("É obrigatório o preenchimento do campo \"\"."), 4},
        {"Invalid input value. Use escape key to abandon changes", preencha, 8},
        {"Value out of bounds", preencha, 8},
        {"Unknown user name or password", senha, 4},
        {"A password is required", senha, 4},
        {"No response from the backend", QStringLiteral("Perda de conexão."), 4},
        {"Could not connect to the server", QStringLiteral("Não conseguiu conectar ao servidor."), 4},
        {"This connection has been terminated by the administrator", QStringLiteral("Conexão terminada pelo administrador."), 4},
        {"'1,5' is not a valid floating point value", valor, 4},
        {"'abc' is not a valid integer value", valor, 4},
        {"'x' is not a valid value", valor, 4},
        {"xyz", QStringLiteral("Ocorreu o seguinte erro:XYZ"), 4},
        {"ação negada", QStringLiteral("Ocorreu o seguinte erro:AÇÃO NEGADA"), 4},
    };
    // The source message is printed on failure, since the rows have no other name.
    for (const Caso& c : casos) {
        const TMensagemExcecao m = TraduzirMensagemExcecao(QString::fromUtf8(c.mensagem));
        EXPECT_EQ(m.Texto, c.texto) << c.mensagem;
        EXPECT_EQ(m.Tipo, c.tipo) << c.mensagem;
    }
}

TEST(TraducaoExcecao, ErrosDaCamadaDeDadosEOutros)
{
    // The dataset's name stands before the sentence here, so the pattern has to be found inside
    // the text and not only at its start.
    EXPECT_EQ(TraduzirExcecao(EDatabaseError(QStringLiteral("QueryPar: Field 'parfan' must have a value"))).Texto,
              kObrigatorioParfan);
    EXPECT_EQ(TraduzirExcecao(EDatabaseError(QStringLiteral("'abc' is not a valid integer value"))).Texto,
              QStringLiteral("Valor inválido para o campo."));
    // An exception from outside the data layer is translated by its what() text; this one matches
    // no row and gets the general prefix.
    EXPECT_EQ(TraduzirExcecao(std::runtime_error("disco cheio")).Texto,
              QStringLiteral("Ocorreu o seguinte erro:DISCO CHEIO"));
    // The message "x" says nothing, so the flag alone decides: true is a refused login, false a
    // server that could not be reached.
    EXPECT_EQ(TraduzirExcecao(TErroConexao(QStringLiteral("x"), true)).Texto, QStringLiteral("Usuário ou Senha inválida."));
    EXPECT_EQ(TraduzirExcecao(TErroConexao(QStringLiteral("x"), false)).Texto,
              QStringLiteral("Não conseguiu conectar ao servidor."));
}

// Gives the server tests two helpers that make something fail and return the translation of the
// error. When nothing fails they record a test failure and return an empty message, so the
// comparison in the caller fails as well.
class TraducaoServidorTest : public AppTest {
protected:
    // Catches only PgError; an exception of another type leaves the helper and fails the test by
    // itself.
    TMensagemExcecao falha(pg::Connection& c, const char* comando)
    {
        try {
            c.exec(comando);
        } catch (const pg::PgError& e) {
            return TraduzirExcecao(e);
        }
        // ADD_FAILURE and not FAIL, because FAIL returns without a value and can't be used in a
        // function that returns one.
        ADD_FAILURE() << "no error from: " << comando;
        return {};
    }
    TMensagemExcecao falhaAbertura(const pg::ConnectionParams& p)
    {
        // A connection of its own, so the failed opening leaves the fixture's db() usable.
        pg::Connection c;
        try {
            c.open(p);
        } catch (const pg::PgError& e) {
            return TraduzirExcecao(e);
        }
        ADD_FAILURE() << "connected to " << qPrintable(p.describe());
        return {};
    }
};

// The same wordings as in the text table, this time from errors the server raises. PostgreSQL
// words them differently from the English sentences of the table, so the translation has to go by
// the kind of error.
TEST_F(TraducaoServidorTest, ErrosDoServidorPeloSignificado)
{
    // A well-formed date that doesn't exist and, on the next line, a text that is no date at all
    // are two different errors to the server; both must end in the same sentence.
    EXPECT_EQ(falha(db(), "select '31/02/2020'::date").Texto, QStringLiteral("Data inválida, proceda a correção."));
    EXPECT_EQ(falha(db(), "select 'amanhã'::timestamp").Texto, QStringLiteral("Data inválida, proceda a correção."));
    EXPECT_EQ(falha(db(), "insert into par (parcod, pardes, parfan) values (99, 'X', null)").Texto, kObrigatorioParfan);
    // 2147483648 is one more than the largest integer, 2147483647, so the cast overflows. It gets
    // kind 8, like "Value out of bounds" in the text table.
    const TMensagemExcecao limite = falha(db(), "select 2147483648::integer");
    EXPECT_EQ(limite.Texto, QStringLiteral("Preencha corretamente!"));
    EXPECT_EQ(limite.Tipo, 8);
    EXPECT_EQ(falha(db(), "select 'abc'::integer").Texto, QStringLiteral("Valor inválido para o campo."));
    // Without a meaning of the table the server's own sentences are shown as it wrote them, after a space: no
    // severity label, no statement line and caret, no context of the function that raised it.
    EXPECT_EQ(falha(db(), "select * from tabela_que_nao_existe").Texto,
              QStringLiteral("Ocorreu o seguinte erro: Relation \"tabela_que_nao_existe\" does not exist"));
    // The % is filled with 5, and message, detail and hint each get a line of their own with a
    // capital first letter: "série 1." becomes "Série 1.". The other letters stay as written,
    // unlike the unmatched plain texts, which are upper-cased whole.
    EXPECT_EQ(falha(db(), "do $$ begin raise exception 'nota fiscal % não encontrada.', 5 using detail = 'série 1.', "
                          "hint = 'confira o número.'; end $$")
                  .Texto,
              QStringLiteral("Ocorreu o seguinte erro: Nota fiscal 5 não encontrada.\nSérie 1.\nConfira o número."));
}

// A field's refusal reaches the clerk through the main window's handler in Portuguese, naming the field by its
// caption; a text longer than its column, refused by the server, is told so in Portuguese too.
TEST_F(TraducaoServidorTest, RecusasDosCamposEmPortuguesPelaLegenda)
{
    ScriptedAnswers respostas;
    // Lets the notices be answered without queuing one answer per case.
    respostas.AceitarAvisos();
    // The fields are declared in code and no table stands behind them, so each refusal below comes
    // from the field itself. The DisplayLabel is the name the message must use, "Emissão" and not
    // nfdtemi.
    TDataSet nota{TFieldDef(QStringLiteral("nfdtemi")).DataType(TFieldType::ftDate).DisplayLabel(QStringLiteral("Emissão")),
                  TFieldDef(QStringLiteral("nfnum")).DataType(TFieldType::ftInteger).DisplayLabel(QStringLiteral("Nota")),
                  TFieldDef(QStringLiteral("nfvl")).DataType(TFieldType::ftFloat).DisplayLabel(QStringLiteral("Valor")),
                  TFieldDef(QStringLiteral("nfesp")).DataType(TFieldType::ftString).DisplayLabel(QStringLiteral("Espécie"))};
    nota.Open();
    nota.Append();
    // "NF" is a fine value for a text field, so being read-only is the only reason left to refuse
    // it.
    nota[u"nfesp"].SetReadOnly(true);
    const struct {
        const char* campo;
        const char* texto;
        QString mostrado;
    } casos[] = {
        {"nfdtemi", "31022010", QStringLiteral("\"31022010\" não é uma data válida para o campo \"Emissão\".")},
        {"nfnum", "12a", QStringLiteral("\"12a\" não é um número inteiro válido para o campo \"Nota\".")},
        {"nfvl", "1,2,3", QStringLiteral("\"1,2,3\" não é um número válido para o campo \"Valor\".")},
        {"nfesp", "NF", QStringLiteral("O campo \"Espécie\" não pode ser alterado.")},
    };
    // Each text fails for one reason: 31022010 is 31 February, 12a has a letter, 1,2,3 has two
    // decimal commas, and nfesp is read-only.
    for (const auto& c : casos) {
        try {
            nota[QString::fromLatin1(c.campo)].SetText(QString::fromLatin1(c.texto));
            ADD_FAILURE() << c.campo << " took " << c.texto;
        } catch (const std::exception& e) {
            // Hands the caught exception to the main window's handler directly, with no sender,
            // and then reads what was shown.
            TFormPrincipal::TratarExcecaoAplicacao(nullptr, e);
            EXPECT_EQ(respostas.Ultima().mensagem, c.mostrado) << c.campo;
        }
    }
    // Four letters into a varchar(2). The table is created in the same block that fails, so the
    // error undoes it too and no especie table is left behind.
    const TMensagemExcecao longo = falha(db(), "do $$ begin create temp table especie (esp varchar(2)); "
                                               "insert into especie values ('ABCD'); end $$");
    EXPECT_EQ(longo.Texto, QStringLiteral("O texto informado é maior do que o campo comporta."));
}

// A key kept unique, a code that names no row and a row others refer to are told in Portuguese, the key's column by
// the caption its owner declared (else as the database names it).
TEST_F(TraducaoServidorTest, RestricoesDoBancoEmPortugues)
{
    // Only especod gets a caption. The messages about espedes and usoespecod show the names the
    // database uses, which covers the fallback.
    DefinirTituloColuna(QStringLiteral("especod"), QStringLiteral("Código da Espécie"));
    // The drops name pg_temp, so they can't reach a permanent table of the same name, and uso goes
    // first because it refers to especie. The one row in each table is what the cases collide
    // with.
    db().exec("drop table if exists pg_temp.uso; drop table if exists pg_temp.especie; "
              "create temp table especie (especod integer primary key, espedes varchar(20) unique); "
              "create temp table uso (usocod integer, usoespecod integer references especie, "
              "usoqtde integer check (usoqtde > 0)); "
              "insert into especie values (1, 'NFE'); insert into uso values (1, 1, 1)");
    // Each statement breaks a single constraint. (1, 'NFCE') repeats only the key, (2, 'NFE') only
    // the description, 7 is not in especie, row 1 is still used by uso, and a quantity of 0 fails
    // the check for more than 0.
    const struct {
        const char* sql;
        QString texto;
    } casos[] = {
        {"insert into especie values (1, 'NFCE')",
         QStringLiteral("Já existe um registro com \"Código da Espécie\" igual a \"1\".")},
        {"insert into especie values (2, 'NFE')", QStringLiteral("Já existe um registro com \"espedes\" igual a \"NFE\".")},
        {"insert into uso values (2, 7, 1)",
         QStringLiteral("O código \"7\" informado em \"usoespecod\" não está cadastrado.")},
        {"delete from especie where especod = 1",
         QStringLiteral("Este registro não pode ser excluído nem ter o código alterado: há outros registros ligados a "
                        "ele.")},
        {"insert into uso values (3, 1, 0)",
         QStringLiteral("Um dos valores informados não é aceito para este registro; confira os campos.")},
    };
    // A refused statement changes nothing, so every case meets the same two rows whatever the
    // order.
    for (const auto& c : casos)
        EXPECT_EQ(falha(db(), c.sql).Texto, c.texto) << c.sql;
}

// A caller that wraps libpq's text (an opening error names the statement after "\r\r") keeps its own lines.
TEST(TraducaoExcecao, FrasesDoServidorNumTextoEnvolvido)
{
    // Has all the parts libpq can add: a severity label, the statement line with its caret, and a
    // labelled hint. Only the two sentences may remain, each with a capital letter.
    const QString libpq = QStringLiteral("ERROR:  column \"x\" does not exist\nLINE 1: select x from t\n"
                                         "               ^\nHINT:  perhaps you meant \"t.y\".");
    EXPECT_EQ(pg::ServerSentences(QStringLiteral("Erro na abertura da tabela\r\r") + libpq
                                  + QStringLiteral("\r\rselect x from t")),
              QStringLiteral("Erro na abertura da tabela\r\rColumn \"x\" does not exist\nPerhaps you meant \"t.y\"."
                             "\r\rselect x from t"));
    // A text without any server label comes back untouched; even its first letter stays small.
    EXPECT_EQ(pg::ServerSentences(QStringLiteral("no connection to the database server")),
              QStringLiteral("no connection to the database server"));
}

TEST_F(TraducaoServidorTest, FalhasDeConexao)
{
    // Starts from working parameters and changes only the user, so the server is reached and it is
    // the login that fails.
    pg::ConnectionParams semUsuario = params();
    semUsuario.user = QStringLiteral("ninguem");
    EXPECT_EQ(falhaAbertura(semUsuario).Texto, QStringLiteral("Usuário ou Senha inválida."));

    pg::ConnectionParams semServidor = params();
    semServidor.host = pasta(); // a folder without a server's socket
    EXPECT_EQ(falhaAbertura(semServidor).Texto, QStringLiteral("Não conseguiu conectar ao servidor."));

    // A connection ended by the administrator names the cause; used again afterwards it is simply lost.
    pg::Connection vitima;
    // A second connection is the one to be ended; ending the session of db() would take away the
    // connection that gives the order.
    vitima.open(params());
    const QString pid = vitima.exec("select pg_backend_pid()").text(0, 0);
    // The 5000 is a wait in milliseconds: the call returns once the session is gone or the time is
    // up, so the next command doesn't race with a session still closing.
    db().exec(QStringLiteral("select pg_terminate_backend(%1, 5000)").arg(pid));
    EXPECT_EQ(falha(vitima, "select 1").Texto, QStringLiteral("Conexão terminada pelo administrador."));
    EXPECT_EQ(falha(vitima, "select 1").Texto, QStringLiteral("Perda de conexão."));
    // The text "x" matches nothing, so the error code 57P01, PostgreSQL's code for a shutdown by
    // the administrator, has to decide.
    EXPECT_EQ(TraduzirExcecao(pg::PgError(QStringLiteral("x"), QStringLiteral("57P01"), true)).Texto,
              QStringLiteral("Conexão terminada pelo administrador."));
}

// Builds the module with a database location that has no server. The constructor must not throw:
// it leaves the module unconnected, keeps the error and shows one translated notice.
TEST_F(TraducaoServidorTest, ModuloMostraAFalhaDeConexaoTraduzida)
{
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    TDMComp::TOpcoes o;
    o.argumentos = {QStringLiteral("tavoren")};
    // Supplies the location directly: the fixture's parameters with the host replaced by a folder
    // that holds no server socket.
    o.localizarBanco = [this](const QString&) {
        DatabaseLocation l;
        l.params = params();
        l.params.host = pasta();
        return l;
    };
    TDMComp modulo(o);
    EXPECT_FALSE(modulo.Conectado());
    EXPECT_FALSE(modulo.ErroConexao().isEmpty());
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não conseguiu conectar ao servidor."));
    EXPECT_EQ(respostas.Ultima().tipo, 4);

    // Until the main window takes over, uncaught errors go through the translation; a silent abort shows nothing.
    TratarExcecaoAplicacao(nullptr, EDatabaseError(QStringLiteral("Field 'parfan' must have a value")));
    TratarExcecaoAplicacao(nullptr, EAbort());
    // Two and not three: the field error added one message and EAbort none, so the last one is
    // still about PARFAN.
    ASSERT_EQ(respostas.Mensagens().size(), 2);
    EXPECT_EQ(respostas.Ultima().mensagem, kObrigatorioParfan);
}

} // namespace
