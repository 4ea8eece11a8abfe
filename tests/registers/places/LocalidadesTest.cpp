// The geography registers driven by their component names: localities with their route positions (also against a
// second workstation saving the same position), municipalities named once per state, states of other countries.

#include "registers/places/UnFormLoc.h"
#include "registers/places/UnFormMun.h"
#include "registers/places/UnFormUF.h"
#include "tests/registers/RegistrosTest.h"

#include <QPlainTextEdit>

#include <chrono>
#include <thread>

namespace tavoren::test {
namespace {

class LocalidadesTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        sql("insert into prac (praccod, pracdes) values (1, 'PRACA UM');"
            "insert into rota (rotacod, rotades) values (1, 'ROTA NORTE'), (2, 'ROTA SUL');"
            "insert into lp (lpcod, lpdes, lpuf) values (1, 'LIVRO RS', 'RS');"
            "select setval('seq_loc', 10)");
    }
    // A new locality typed as the user types it.
    void digitarLocalidade(TFormLoc* f, const QString& descricao, int rota, int sequencia)
    {
        digitar(f, "DBEdit2", descricao);
        digitar(f, "DBEditPrac", QStringLiteral("1"));
        digitar(f, "DBEditMun", QStringLiteral("4314902"));
        digitar(f, "DBEditRota", QString::number(rota));
        digitar(f, "DBEditSeq", QString::number(sequencia));
        digitar(f, "DBEditLP", QStringLiteral("1"));
        digitar(f, "DBEdit2", descricao); // leaves the last code edit, as a click on the toolbar would
    }
};

TEST_F(LocalidadesTest, ARoutePositionBelongsToOneLocalityOfTheRoute)
{
    auto* f = abrir<TFormLoc>("formloc");
    EXPECT_EQ(f->PanelTitulo->text(), "LOCALIDADES");
    clicar(f, "tbNovo");
    digitarLocalidade(f, QStringLiteral("Centro"), 1, 5);
    EXPECT_EQ(texto(f, "EditRotaDes"), "ROTA NORTE");
    EXPECT_EQ(texto(f, "EditMunDes"), "Porto Alegre");
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_EQ(linhas("select loccod, locdes, locpraccod, locmuncod, locrotacod, locseq, loclpcod from loc"),
              "11,CENTRO,1,4314902,1,5,1");

    // The same position in the same route is refused before saving; in another route it is accepted.
    respostas.Responder(mrOk);
    clicar(f, "tbNovo");
    digitarLocalidade(f, QStringLiteral("Vila"), 1, 5);
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, "Sequência já existente.");
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsInsert);
    EXPECT_EQ(valor("select count(*) from loc"), "1");
    digitar(f, "DBEditRota", QStringLiteral("2"));
    digitar(f, "DBEdit2", QStringLiteral("Vila"));
    clicar(f, "tbGravar");
    EXPECT_EQ(linhas("select loccod, locrotacod, locseq from loc order by loccod"), "11,1,5;12,2,5");

    // Moved to the other route with its position: no check before saving, the route's key refuses it.
    respostas.Responder(mrOk);
    clicar(f, "tbAlterar");
    digitar(f, "DBEditRota", QStringLiteral("1"));
    digitar(f, "DBEdit2", QStringLiteral("Vila"));
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, "Sequência já existente.");
    EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsEdit);
    EXPECT_EQ(linhas("select loccod, locrotacod, locseq from loc order by loccod"), "11,1,5;12,2,5");
    f->QueryCadastro.Cancel();

    // A copy keeps the route and position until one is free.
    f->QueryCadastro.Open(11);
    respostas.Responder(mrOk);
    clicar(f, "tbCopiar");
    EXPECT_EQ(f->QueryCadastro[u"locdes"].AsString(), "CENTRO - COPIA");
    EXPECT_EQ(texto(f, "EditRotaDes"), "ROTA NORTE");
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, "Sequência já existente.");
    digitar(f, "DBEditSeq", QStringLiteral("6"));
    digitar(f, "DBEdit2", QStringLiteral("CENTRO - COPIA"));
    clicar(f, "tbGravar");
    EXPECT_EQ(linhas("select loccod, locdes, locrotacod, locseq, locmuncod from loc order by loccod"),
              "11,CENTRO,1,5,4314902;12,VILA,2,5,4314902;13,CENTRO - COPIA,1,6,4314902");
    // The picture of docs/localities.png (TAVOREN_CAPTURA).
    FotografarTela(f, {.Textos = {{"DBEdit1", "13"}, {"DBEdit2", "CENTRO - COPIA"}, {"Label_DBEdit1", "Código"}}});
}

TEST_F(LocalidadesTest, TwoWorkstationsSavingOnePositionLeaveOneWinner)
{
    auto* f = abrir<TFormLoc>("formloc");
    clicar(f, "tbNovo");
    digitarLocalidade(f, QStringLiteral("Centro"), 1, 7);

    // The other workstation has saved the same position but not committed yet: the check before saving sees
    // nothing, the insert waits for the other's commit and then loses.
    db().exec("begin; insert into loc (loccod, locdes, locpraccod, locmuncod, locrotacod, locseq, loclpcod) "
              "values (90, 'OUTRA ESTACAO', 1, 4314902, 1, 7, 1)");
    std::thread outra([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        db().exec("commit");
    });
    respostas.Responder(mrOk);
    clicar(f, "tbGravar");
    outra.join();
    EXPECT_EQ(respostas.Ultima().mensagem, "Sequência já existente.");
    EXPECT_EQ(linhas("select loccod, locdes from loc where locrotacod = 1 and locseq = 7"), "90,OUTRA ESTACAO");
    EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsInsert) << "the refused new record is still a new one";

    // The loser saves again at another position.
    digitar(f, "DBEditSeq", QStringLiteral("8"));
    digitar(f, "DBEdit2", QStringLiteral("Centro"));
    clicar(f, "tbGravar");
    EXPECT_EQ(linhas("select locdes, locseq from loc order by locseq"), "OUTRA ESTACAO,7;CENTRO,8");
}

TEST_F(LocalidadesTest, AMunicipalityIsNamedOncePerState)
{
    auto* f = abrir<TFormMun>("formmun");
    auto novo = [&](const QString& nome, const QString& uf) {
        clicar(f, "tbNovo");
        digitar(f, "DBEdit2", nome);
        digitar(f, "DBEditUF", uf);
        digitar(f, "DBEdit3", QStringLiteral("123"));
        clicar(f, "tbGravar");
    };
    novo(QStringLiteral("Serra Alta do Pinhal"), QStringLiteral("RS"));
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    const QString codigo = valor("select muncod from mun where mundes = 'SERRA ALTA DO PINHAL'");
    EXPECT_GT(codigo.toInt(), 9999999); // after the reference's codes

    // Again in the same state, also as the reference writes a name, however typed: refused.
    const struct {
        const char* nome;
        const char* uf;
    } repetidos[] = {{"Serra Alta do Pinhal", "RS"}, {"Porto Alegre", "RS"}, {"São Paulo", "SP"}};
    for (const auto& r : repetidos) {
        respostas.Responder(mrOk);
        novo(QString::fromUtf8(r.nome), QString::fromLatin1(r.uf));
        EXPECT_EQ(respostas.Ultima().mensagem, "Já existe um município cadastrado com essa descrição.") << r.nome;
        EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsInsert);
        f->QueryCadastro.Cancel();
    }
    // In another state it is a municipality of its own.
    novo(QStringLiteral("Serra Alta do Pinhal"), QStringLiteral("SC"));
    EXPECT_EQ(valor("select count(*) from mun where mundes = 'SERRA ALTA DO PINHAL'"), "2");

    // A rename to a name of the same state is refused by the state's key.
    novo(QStringLiteral("Vila do Pinhal"), QStringLiteral("RS"));
    respostas.Responder(mrOk);
    clicar(f, "tbAlterar");
    digitar(f, "DBEdit2", QStringLiteral("Serra Alta do Pinhal"));
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, "Já existe um município cadastrado com essa descrição.");
    EXPECT_EQ(valor("select count(*) from mun where mundes = 'VILA DO PINHAL'"), "1");
}

TEST_F(LocalidadesTest, NewStatesBelongToOtherCountriesAndAMessageAloneIsSaved)
{
    auto* f = abrir<TFormUF>("formuf");
    clicar(f, "tbNovo");
    EXPECT_EQ(f->QueryCadastro[u"ufsigla"].AsString(), "");
    digitar(f, "DBEdit1", QStringLiteral("as"));
    digitar(f, "DBEdit3", QStringLiteral("Asuncion"));
    f->QueryCadastro[u"ufpaiscod"].SetAsInteger(1058);
    respostas.Responder(mrOk);
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, "Estados referentes ao Brasil já cadastrados.");
    EXPECT_EQ(valor("select count(*) from uf where ufsigla = 'AS'"), "0");
    // Brazil is not offered as a new state's country.
    digitar(f, "DBEditPais", QStringLiteral("5860"));
    digitar(f, "DBEdit3", QStringLiteral("Asuncion"));
    EXPECT_EQ(texto(f, "EditPaisDes"), "PARAGUAI");
    clicar(f, "tbGravar");
    EXPECT_EQ(linhas("select ufsigla, ufdes, ufpaiscod from uf where ufsigla = 'AS'"), "AS,ASUNCION,5860");

    // A state of Brazil is altered: only its message changes.
    const QString antes = linhas("select ufsigla, ufcodibge, ufdes, ufpaiscod, uftufregcod from uf where ufsigla = 'SP'");
    f->QueryCadastro.Open(QStringLiteral("SP"));
    EXPECT_EQ(texto(f, "EditRegiaoDes"), "Sudeste");
    clicar(f, "tbAlterar");
    auto* memo = Achar<QPlainTextEdit>(f, "MemoMen");
    FocarEDigitar(memo, QStringLiteral("ICMS ST CONFORME CONVENIO"));
    clicar(f, "tbGravar");
    EXPECT_EQ(valor("select ufmen from uf where ufsigla = 'SP'"), "ICMS ST CONFORME CONVENIO");
    EXPECT_EQ(linhas("select ufsigla, ufcodibge, ufdes, ufpaiscod, uftufregcod from uf where ufsigla = 'SP'"), antes);
}

} // namespace
} // namespace tavoren::test
