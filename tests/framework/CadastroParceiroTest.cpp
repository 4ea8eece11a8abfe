/*
 * Saves parties through TCadastroParceiro against the test database and checks both the datasets
 * and the rows left in par and the role tables. A test lends the object a role naming a table, its
 * key column, the kind of document taken and a dataset owned by the fixture. It then goes through
 * Abrir, Novo or Alterar, and Gravar. Assigning parcnpjcpf runs the document and duplicate checks
 * at once, so it can raise, cancel the new party or switch to an existing one; the remaining rules
 * wait for Gravar. Messages are answered by ScriptedAnswers, which must have its answers before
 * the call that asks.
 */
#include "framework/crud/CadastroParceiro.h"

#include "DbkuoTest.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/UnControleTransacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

class CadastroParceiroTest : public test::DbkuoTest {
protected:
    void SetUp() override
    {
        DbkuoTest::SetUp();
        // The transaction control keeps a pointer to the fixture's connection, so it is set before
        // a test saves and cleared in TearDown.
        TControleTransacao::DefinirDatabase(&dbkuo());
        Sessao().Empresa = 1;
        sql("create table if not exists cli (cliparcod integer primary key references par (parcod))");
        QueryRep.Name = QStringLiteral("QueryRep");
        QueryEmp.Name = QStringLiteral("QueryEmp");
        QueryCli.Name = QStringLiteral("QueryCli");
        // Role rows stay in memory until they are applied, which lets Gravar write them together
        // with the party and keep them when the save fails.
        for (TQuery* q : {&QueryRep, &QueryEmp, &QueryCli})
            q->SetCachedUpdates(true);
    }
    void TearDown() override
    {
        // Cleared before the base class tears down, so the pointer is not left behind once the
        // test is over.
        TControleTransacao::DefinirDatabase(nullptr);
        DbkuoTest::TearDown();
    }

    // A new party typed with every required column.
    static void preencher(TCadastroParceiro& p, const char* documento, const char* ie = "ISENTO")
    {
        TQuery& q = p.QueryPar;
        // This assignment runs the document checks, so the party must already be in insert and the
        // number must pass for this role; a refused one raises here and the fields below stay
        // empty.
        q[u"parcnpjcpf"].SetAsString(QString::fromLatin1(documento));
        q[u"parierg"].SetAsString(QString::fromLatin1(ie));
        q[u"pardes"].SetAsString(QStringLiteral("COMERCIAL SUL LTDA"));
        q[u"parfan"].SetAsString(QStringLiteral("SUL"));
        q[u"parrua"].SetAsString(QStringLiteral("RUA DA PRAIA"));
        q[u"parbai"].SetAsString(QStringLiteral("CENTRO"));
        // Must be an existing municipality, since Gravar refuses an unknown code.
        q[u"parmuncod"].SetAsInteger(4314902);
        q[u"parcep"].SetAsString(QStringLiteral("90010000"));
        q[u"parfone"].SetAsString(QStringLiteral("32120000"));
        q[u"pardddfone"].SetAsString(QStringLiteral("51"));
        q[u"parpaiscod"].SetAsInteger(1058);
    }
    // The roles of the registers these tests stand in for.
    TPapelParceiro rep() { return {QStringLiteral("rep"), QStringLiteral("repparcod"), u'A', &QueryRep}; }
    TPapelParceiro emp() { return {QStringLiteral("emp"), QStringLiteral("empparcod"), u'J', &QueryEmp}; }
    // The document kind is a parameter so that the refusal test can run the same table through
    // each kind. The role points at the fixture's QueryCli, so two objects built from it share one
    // dataset.
    TPapelParceiro cli(QChar documento = u'A')
    {
        return {QStringLiteral("cli"), QStringLiteral("cliparcod"), documento, &QueryCli};
    }
    // Saves one party with its role through a short-lived object and returns the new code. The
    // check on Gravar is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    int novaParte(TPapelParceiro papel, const char* documento, const char* ie = "ISENTO")
    {
        TCadastroParceiro p(std::move(papel));
        p.Abrir(0);
        p.Novo();
        preencher(p, documento, ie);
        EXPECT_TRUE(p.Gravar());
        return p.QueryPar[u"parcod"].AsInteger();
    }

    // Declared before the queries that hold their addresses: members are destroyed in reverse
    // order, so an update object outlives its query.
    TUpdateSQL USRep = TUpdateSQL::Table("rep", {"repparcod"});
    TUpdateSQL USEmp = TUpdateSQL::Table("emp", {"empparcod"});
    TUpdateSQL USCli = TUpdateSQL::Table("cli", {"cliparcod"});
    TQuery QueryRep{"select * from rep where repparcod = :0", {}, &USRep};
    TQuery QueryEmp{"select * from emp where empparcod = :0", {}, &USEmp};
    TQuery QueryCli{"select * from cli where cliparcod = :0", {}, &USCli};
};

TEST_F(CadastroParceiroTest, NovaParteGanhaCodigoComDigitosEDocumentoSoDigitos)
{
    // After setval to 122 the sequence gives 123. With the setting at 'S' two digits are appended,
    // 60 here, making 12360; with 'N' further down the next number, 124, is used bare.
    sql("update conf set conf_usa_dv_kuo_par = 'S' where confempparcod = 1; select setval('seq_par', 122)");
    TCadastroParceiro p(rep());
    p.Abrir(0);
    p.Novo();
    EXPECT_EQ(p.QueryPar[u"parsit"].AsString(), "A");
    EXPECT_EQ(QueryRep.State(), TDataSetState::dsInsert); // the role row came with the party
    preencher(p, "529.982.247-25");
    // The number was typed with punctuation; the mask follows its kind, and only the eleven digits
    // reach the table.
    EXPECT_EQ(p.QueryPar[u"parcnpjcpf"].EditMask(), MascaraCPF);
    ASSERT_TRUE(p.Gravar());

    EXPECT_EQ(p.QueryPar[u"parcod"].AsInteger(), 12360);
    EXPECT_EQ(valor("select parcnpjcpf || '|' || parsit || '|' || (pardcad = pardua)::text from par where parcod = 12360"),
              "52998224725|A|true");
    EXPECT_EQ(valor("select count(*) from rep where repparcod = 12360"), "1");

    // The setting is changed while the first object still exists, and the next party already
    // follows it. That party reuses QueryRep, so p is not used again.
    sql("update conf set conf_usa_dv_kuo_par = 'N' where confempparcod = 1");
    EXPECT_EQ(novaParte(rep(), "11222333000181"), 124);
}

TEST_F(CadastroParceiroTest, MesmoDocumentoNoMesmoPapelERecusado)
{
    const int codigo = novaParte(rep(), "52998224725");
    ScriptedAnswers respostas;
    respostas.Responder(mrOk);
    TCadastroParceiro p(rep());
    p.Abrir(0);
    p.Novo();
    // The duplicate is found on assignment, before any save; the one scripted answer closes its
    // message.
    p.QueryPar[u"parcnpjcpf"].SetAsString(QStringLiteral("52998224725"));
    EXPECT_EQ(respostas.Ultima().mensagem, "Registro já Cadastrado!");
    EXPECT_EQ(respostas.Ultima().tipo, 8);
    EXPECT_EQ(p.QueryPar.State(), TDataSetState::dsBrowse); // the new party was cancelled
    EXPECT_EQ(QueryRep[u"repparcod"].AsInteger(), codigo);   // the existing one is shown
    EXPECT_EQ(valor("select count(*) from par where parcnpjcpf = '52998224725'"), "1");
}

TEST_F(CadastroParceiroTest, DocumentoDeOutroPapelOfereceAParte)
{
    const int codigo = novaParte(rep(), "11222333000181");
    ScriptedAnswers respostas;
    // Answers are used in order: No for the first attempt, Yes for the second.
    respostas.Responder(mrNo).Responder(mrYes);
    TCadastroParceiro p(emp());
    p.Abrir(0);
    p.Novo();
    p.QueryPar[u"parcnpjcpf"].SetAsString(QStringLiteral("11222333000181"));
    EXPECT_EQ(respostas.Ultima().mensagem,
              "COMERCIAL SUL LTDA (11.222.333/0001-81) já está cadastrado como parceiro.\r\n"
              "Deseja incluir seus dados neste cadastro? \r\n"
              "Atenção as alterações efetuadas neste registro serão canceladas!");
    EXPECT_EQ(p.QueryPar.State(), TDataSetState::dsBrowse); // No: the new party is cancelled

    // The No cancelled the insert, so a new one is needed before the number can be typed again.
    p.Novo();
    p.QueryPar[u"parcnpjcpf"].SetAsString(QStringLiteral("11222333000181"));
    // Yes: the existing party in edit, a new role row for it.
    EXPECT_EQ(p.QueryPar.State(), TDataSetState::dsEdit);
    EXPECT_EQ(p.QueryPar[u"parcod"].AsInteger(), codigo);
    EXPECT_EQ(QueryEmp.State(), TDataSetState::dsInsert);
    ASSERT_TRUE(p.Gravar());
    EXPECT_EQ(valor("select count(*) from emp where empparcod = " + QByteArray::number(codigo)), "1");
    // Accepting the offer adds only the emp row; the party is reused, not copied.
    EXPECT_EQ(valor("select count(*) from par where parcnpjcpf = '11222333000181'"), "1");
}

TEST_F(CadastroParceiroTest, DocumentoRecusadoPeloPapel)
{
    ScriptedAnswers respostas;
    struct Caso {
        QChar documento; // the role's kind
        const char* numero;
        const char* aviso; // '' accepted
    };
    // For kind A the length picks the message: 11 digits ask for a CPF, 14 for a CNPJ. For F and J
    // the role decides. 52998224724 fails on its last digit: the weighted sum 347 leaves 6 modulo
    // 11, and 11 - 6 gives 5, not 4.
    const Caso casos[] = {
        {u'A', "11111111111", "Informe um CPF válido."}, // fits the rule, refused on the registers
        {u'A', "00000000000000", "Informe um CNPJ válido."},
        {u'A', "52998224724", "Informe um CPF válido."},
        {u'F', "11222333000181", "Informe um CPF válido."}, // employees: CPF only
        {u'J', "52998224725", "Informe um CNPJ válido."},   // companies: CNPJ only
        {QChar(), "52998224725", "Informe um CPF válido."}, // takes no document
        {u'A', "52998224725", ""},
        {u'F', "52998224725", ""},
        {u'J', "11222333000181", ""},
    };
    for (const Caso& c : casos) {
        TCadastroParceiro p(cli(c.documento));
        p.Abrir(0);
        p.Novo();
        // Gives the field a known value that passes the checks, so that a refused number can be
        // seen to leave it untouched.
        p.QueryPar[u"parcnpjcpf"].SetAsString(QStringLiteral("*"));
        // Drops the messages of the previous case; the accepted cases below expect an empty list.
        respostas.Limpar();
        if (*c.aviso) {
            respostas.Responder(mrOk);
            EXPECT_THROW(p.QueryPar[u"parcnpjcpf"].SetAsString(QString::fromLatin1(c.numero)), EAbort) << c.numero;
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.aviso)) << c.numero;
            EXPECT_EQ(p.QueryPar[u"parcnpjcpf"].AsString(), "*"); // the old value stays
        } else {
            p.QueryPar[u"parcnpjcpf"].SetAsString(QString::fromLatin1(c.numero));
            EXPECT_TRUE(respostas.Mensagens().isEmpty()) << c.numero;
        }
    }
    // The rule alone accepts repeated digits: the sums 54 and 65 both leave 10 modulo 11, giving
    // check digits 1 and 1. The refusal in the first case is therefore an extra test made by the
    // register.
    EXPECT_TRUE(ValidarCPFCNPJ(QStringLiteral("11111111111"), u'A'));
}

TEST_F(CadastroParceiroTest, SemDocumentoEClientesRepetidos)
{
    // "*" skips every check, on any number of parties, and has no mask.
    novaParte(cli(), "*");
    const int segundo = novaParte(cli(), "*");
    EXPECT_EQ(valor("select count(*) from cli"), "2");
    TCadastroParceiro p(cli());
    p.Abrir(segundo);
    EXPECT_EQ(p.QueryPar[u"parcnpjcpf"].EditMask(), "");

    // With repeated documents allowed, a second client with the same CNPJ passes the duplicate test; the pair of
    // CNPJ and state registration must be unique.
    sql("update conf set conf_permite_cpf_repetido = 'S' where confempparcod = 1");
    novaParte(cli(), "11222333000181", "0963384529");
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    TCadastroParceiro q(cli());
    q.Abrir(0);
    q.Novo();
    preencher(q, "11222333000181", "0963384529");
    // Still in insert: with the setting at 'S' the repeated CNPJ no longer cancels the new party,
    // and the pair is tested only by Gravar.
    EXPECT_EQ(q.QueryPar.State(), TDataSetState::dsInsert);
    EXPECT_FALSE(q.Gravar());
    EXPECT_EQ(respostas.Ultima().mensagem, "Já existe um Parceiro com mesmo CNPJ/CPF e mesma Inscrição Estadual Informada.");
    EXPECT_EQ(q.QueryPar.State(), TDataSetState::dsInsert); // everything typed is kept
    q.QueryPar[u"parierg"].SetAsString(QString());
    EXPECT_FALSE(q.Gravar());
    EXPECT_EQ(respostas.Ultima().mensagem, "Preencha a Inscrição Estadual.");
    // A different state registration makes the pair unique, so the same CNPJ ends up on two
    // parties.
    q.QueryPar[u"parierg"].SetAsString(QStringLiteral("0960000019"));
    EXPECT_TRUE(q.Gravar());
    EXPECT_EQ(valor("select count(*) from par where parcnpjcpf = '11222333000181'"), "2");
}

TEST_F(CadastroParceiroTest, RegrasDeGravacaoRecusamSemGravar)
{
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    // The lambda reads this variable by reference at each call, so changing it acts as retyping
    // the edit. It is declared before p so that it outlives it.
    QString digitado = QStringLiteral("4304606");
    TCadastroParceiro p(cli());
    p.TextoMunicipio = [&] { return digitado; };
    p.ExigirContribuinteICMS = true;
    // Choice 1 is stored as parsit 'I', checked at the end of the test, in place of the 'A' a new
    // party starts with.
    p.SituacaoEscolhida = [] { return 1; };
    p.Abrir(0);
    p.Novo();
    preencher(p, "52998224725");
    EXPECT_FALSE(p.Gravar());
    EXPECT_EQ(respostas.Ultima().mensagem, "Informe se o cliente é contribuinte de ICMS.");
    p.QueryPar[u"parcontricms"].SetAsString(QStringLiteral("N"));

    // The typed text and the field are checked separately, so either one being unknown is enough
    // to refuse the save.
    digitado = QStringLiteral("999"); // the field's municipality exists, the edit's does not
    EXPECT_FALSE(p.Gravar());
    EXPECT_EQ(respostas.Ultima().mensagem, "Não foi encontrado um município com o código informado.");
    digitado = QStringLiteral("4304606");
    p.QueryPar[u"parmuncod"].SetAsInteger(999); // and the reverse
    EXPECT_FALSE(p.Gravar());
    EXPECT_EQ(respostas.Ultima().mensagem, "Não foi encontrado um município com o código informado.");
    p.QueryPar[u"parmuncod"].SetAsInteger(4304606);

    p.QueryPar[u"parfan"].SetAsString(QString());
    EXPECT_FALSE(p.Gravar());
    EXPECT_EQ(respostas.Ultima().mensagem, "É obrigatório o preenchimento do campo \"Nome Fantasia\"");
    EXPECT_EQ(valor("select count(*) from par"), "2"); // the seed's two parties only
    EXPECT_EQ(p.QueryPar.State(), TDataSetState::dsInsert);

    p.QueryPar[u"parfan"].SetAsString(QStringLiteral("SUL"));
    ASSERT_TRUE(p.Gravar());
    EXPECT_EQ(valor("select parsit from par where parcnpjcpf = '52998224725'"), "I");
}

TEST_F(CadastroParceiroTest, DocumentoValidoSoLeituraNaAlteracao)
{
    const int valido = novaParte(cli(), "52998224725");
    // Inserted by SQL because the register would refuse this number: its check digits should be
    // 25, not 99.
    sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parierg) values (900, 'ERRADO', 'E', '52998224799', '')");
    TCadastroParceiro p(cli());
    p.Abrir(valido);
    p.Alterar();
    EXPECT_TRUE(p.QueryPar[u"parcnpjcpf"].ReadOnly());
    p.Cancelar();
    // Cancelar must lift the lock, as the same field object serves the next party opened.
    EXPECT_FALSE(p.QueryPar[u"parcnpjcpf"].ReadOnly());
    p.Abrir(900);
    p.Alterar();
    EXPECT_FALSE(p.QueryPar[u"parcnpjcpf"].ReadOnly()); // an invalid number can be corrected
    p.QueryPar[u"parcnpjcpf"].SetAsString(QStringLiteral("12345678909"));
    EXPECT_EQ(p.QueryPar[u"parcnpjcpf"].AsString(), "12345678909");
}

TEST_F(CadastroParceiroTest, FalhaAoAplicarDesfazTudo)
{
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    // The constraint makes the role row fail in the database, not in the register. The column must
    // exist before Abrir, whose select * brings it into QueryRep. A null passes the check, so only
    // 'X' fails.
    sql("alter table rep add column repobs varchar(3) check (repobs <> 'X')");
    TCadastroParceiro p(rep());
    p.Abrir(0);
    p.Novo();
    preencher(p, "52998224725");
    QueryRep[u"repobs"].SetAsString(QStringLiteral("X"));
    EXPECT_FALSE(p.Gravar());
    EXPECT_EQ(respostas.Ultima().tipo, 4);
    EXPECT_EQ(valor("select count(*) from par"), "2"); // the party did not stay behind
    EXPECT_FALSE(dbkuo().InTransaction());
    // The failed save left the role row out of edit state, with its typed values kept in the
    // cache.
    QueryRep.Edit();
    QueryRep[u"repobs"].SetAsString(QStringLiteral("OK"));
    ASSERT_TRUE(p.Gravar()); // corrected and saved again: still a new party with its code
    EXPECT_EQ(valor("select count(*) from rep join par on parcod = repparcod"), "1");
}

// Every holder of a party dataset saves through AntesGravarParceiro: a new party is registered at its first save,
// whatever its record held, and an alteration leaves the registration date alone.
TEST_F(CadastroParceiroTest, DataDeCadastroNaInclusaoSomente)
{
    TCadastroParceiro p(rep());
    p.Abrir(0);
    p.Novo();
    preencher(p, "52998224725");
    // An old date planted in the new record; the save must overwrite it with the current time.
    p.QueryPar[u"pardcad"].SetAsDateTime(QDateTime(QDate(2001, 2, 3), QTime(10, 0)));
    ASSERT_TRUE(p.Gravar());
    const int codigo = p.QueryPar[u"parcod"].AsInteger();
    const QByteArray onde = " from par where parcod = " + QByteArray::number(codigo);
    EXPECT_EQ(valor("select (pardcad = pardua and pardcad > now() - interval '1 hour')::text" + onde), "true");

    // Both dates are moved back so that the next save shows which one it touches: pardua must
    // become recent while pardcad keeps 2001.
    sql("update par set pardcad = '2001-02-03 10:00', pardua = '2001-02-03 10:00' where parcod = "
        + QByteArray::number(codigo));
    // Opened again because the dataset still holds the dates of the first save.
    p.Abrir(codigo);
    p.Alterar();
    p.QueryPar[u"pardes"].SetAsString(QStringLiteral("COMERCIAL SUL S.A."));
    ASSERT_TRUE(p.Gravar());
    EXPECT_EQ(valor("select pardcad::text || '|' || (pardua > now() - interval '1 hour')::text" + onde),
              "2001-02-03 10:00:00|true");
}

} // namespace
