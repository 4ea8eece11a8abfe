// The finance type registers and the management accounts: the collection type's slip link per company, the
// deletion guards in their order, the protected movement type and account, and a use committed on another station
// between the guard and the delete.
#include "finance/registers/UnFormConta.h"
#include "finance/registers/UnFormTC.h"
#include "finance/registers/UnTiposFinanceiros.h"
#include "framework/search/FormL.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>
#include <QToolButton>

#include <thread>

namespace tavoren::test {
namespace {

class TiposFinanceirosTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("insert into boleto (bolcod, boldes) values (12, 'BOLETO BB'), (13, 'BOLETO CAIXA');"
            "insert into tc (tccod, tcdes, tctdoc) values (150, 'BOLETO', 'BO'), (151, 'CARTEIRA', 'DP');"
            "insert into tbe (tbeempparcod, tbetccod, tbebolcod) values (1, 150, 12), (2, 150, 13);"
            "insert into tcxmv (tcxmvcod, tcxmvdes, tcxmvsigla) values (180, 'ESTORNO DE LANCAMENTO', 'EL'), "
            "  (181, 'OUTROS', 'OU');"
            "insert into grupo_conta (gc_id, gc_descricao, gc_codigo) values (60, 'MOVIMENTOS', '9');"
            "insert into conta (conta_id, conta_descricao, conta_codigo, conta_gc_id, conta_tipo, conta_tipo_conta) "
            "  values (960, 'ESTORNO BAIXA', '9.1', 60, 'E', 'V'), (961, 'ESTORNO BAIXA 2', '9.2', 60, 'S', 'V'), "
            "  (962, 'BONUS', '9.3', 60, 'S', 'V');"
            "insert into tbon (tboncod, tbondes, tbon_conta_id) values (170, 'BONUS COMPRA', 962);"
            "insert into pc (pcempparcod, pccod) values (1, 500) on conflict do nothing;");
    }
    template <class F> QPointer<F> abrir(int codigo, const char* chave)
    {
        QPointer<F> f = new F;
        MostrarAtiva(f);
        if (codigo) {
            respostas.ResponderDialogo(escolherNaLista(chave, codigo));
            f->tbBuscar->click();
            EXPECT_EQ(f->QueryCadastro[QString::fromLatin1(chave)].AsInteger(), codigo);
        }
        return f;
    }
    // Deletes the shown record, the question answered Yes; the message of a refusal ('' when deleted).
    QString excluir(TFormBaseCadastro* f)
    {
        respostas.Responder(mrYes).AceitarAvisos();
        f->tbExcluir->click();
        const QString ultima = respostas.Ultima().mensagem;
        return ultima.startsWith(QLatin1String("tem certeza")) ? QString() : ultima;
    }
    ScriptedAnswers respostas;
};

// The collection type's slip link of the session's company, saved with the type: emptied it goes (another company's
// link stays), typed on a type without one it is inserted, on one with a link it is updated.
TEST_F(TiposFinanceirosTest, TheSlipLinkOfTheCompanyIsSavedWithTheType)
{
    struct Caso {
        int tipo;
        const char* boleto;
        const char* links;
    };
    const Caso casos[] = {
        {150, "", "2,150,13"},
        {151, "12", "1,151,12;2,150,13"},
        {151, "13", "1,151,13;2,150,13"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.links);
        QPointer<TFormTC> f = abrir<TFormTC>(c.tipo, "tccod");
        f->tbAlterar->click();
        Redigitar(f->EditBolCod, QString::fromLatin1(c.boleto));
        Redigitar(Achar(f, "DBEdit1"), QStringLiteral("cobranca %1").arg(c.tipo));
        f->tbGravar->click();
        EXPECT_EQ(linhas("select tbeempparcod, tbetccod, tbebolcod from tbe order by 1, 2"), QString::fromLatin1(c.links));
        EXPECT_EQ(f->EditBolDes->text(), *c.boleto ? QStringLiteral("BOLETO %1").arg(c.boleto[1] == '2' ? "BB" : "CAIXA")
                                                   : QString());
        delete f;
    }
    // A new type: every flag unchecked until the clerk checks it.
    QPointer<TFormTC> f = abrir<TFormTC>(0, "tccod");
    f->tbNovo->click();
    EXPECT_EQ(QStringList({f->QueryCadastro[u"tcbaidoc"].AsString(), f->QueryCadastro[u"tclancx"].AsString(),
                           f->QueryCadastro[u"tccancdoc"].AsString(), f->QueryCadastro[u"tccom"].AsString(),
                           f->QueryCadastro[u"tctransf"].AsString()})
                  .join(u','),
              QStringLiteral("N,N,N,N,N"));
    FotografarTela(f, {.Textos = {{"DBEditCod", "0"}, {"Label_DBEdit1", "Descrição"}}}); // the documentation's picture
    delete f;
}

// Refusals of the registers as one table: each register's record, what is clicked, and the message (tmInformacao
// for the guards, a warning for the movement type); the rows stay.
TEST_F(TiposFinanceirosTest, RefusalsOfTheRegisters)
{
    sql("insert into pcib (pcibpctbonpcempparcod, pcibpctbonpccod, pcibprocod, pcibpctbontccod) values (1, 500, 1, 151);"
        "insert into pctbon (pctbonpcempparcod, pctbonpccod, pctbontccod, pctbontboncod) values (1, 500, 151, 170);"
        "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgtccod) values (1, 1, 1, 151);"
        "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvdlanc, cxmvv, cxmvsta, cxmv_conta_id) "
        "  values (1, 1, 1, now(), 5, 'B', 962)");
    QPointer<TFormTC> tc = abrir<TFormTC>(151, "tccod");
    EXPECT_EQ(excluir(tc), QStringLiteral("Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Itens Bonificados!"))
        << "the first guard, though the installments use it too";
    delete tc;
    QPointer<TFormTBon> bon = abrir<TFormTBon>(170, "tboncod");
    EXPECT_EQ(excluir(bon), QStringLiteral("Exclusão Rejeitada. Tipo de Bonificação está sendo utilizado em Bônus!"));
    delete bon;

    QPointer<TFormTCxMV> mv = abrir<TFormTCxMV>(180, "tcxmvcod");
    respostas.Responder(mrOk);
    mv->tbAlterar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Este tipo de movimento não pode ser alterado."));
    EXPECT_FALSE(mv->QueryCadastro.IsEditing());
    mv->tbExcluir->click(); // nothing, not even a question
    delete mv;
    QPointer<TFormTCxMV> outro = abrir<TFormTCxMV>(181, "tcxmvcod");
    outro->tbAlterar->click();
    EXPECT_TRUE(outro->QueryCadastro.IsEditing());
    outro->QueryCadastro.Cancel();
    outro->tbExcluir->click();
    delete outro;
    EXPECT_EQ(valor("select count(*) from tcxmv where tcxmvcod in (180, 181)"), QStringLiteral("2"));

    struct Caso {
        int conta;
        const char* alterar; // '' : goes to edit
        const char* excluir; // '' : deleted
    };
    const Caso contas[] = {
        {960, "Essa conta não pode ser alterada", "Essa conta não pode ser excluida"},
        {962, "", "Exclusão Rejeitada. Esta Conta está sendo utilizada em Tipos de Bônus!"},
        {961, "", ""},
    };
    for (const Caso& c : contas) {
        SCOPED_TRACE(c.conta);
        QPointer<TFormConta> f = abrir<TFormConta>(c.conta, "conta_id");
        if (c.conta == 962)
            FotografarTela(f, {.Textos = {{"DBEdit1", "BONUS"}, {"DBEdit2", "60"}, {"Label_DBEdit1", "Descrição"}}}); // the documentation's picture
        if (*c.alterar)
            respostas.Responder(mrOk);
        f->tbAlterar->click();
        EXPECT_EQ(f->QueryCadastro.IsEditing(), !*c.alterar);
        if (*c.alterar)
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.alterar));
        else
            f->QueryCadastro.Cancel();
        if (*c.excluir && c.conta == 960) {
            respostas.Responder(mrOk);
            f->tbExcluir->click();
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.excluir));
        } else {
            EXPECT_EQ(excluir(f), QString::fromUtf8(c.excluir)) << "the bonus message, though a movement uses it too";
        }
        EXPECT_EQ(valor(QStringLiteral("select count(*) from conta where conta_id = %1").arg(c.conta)),
                  *c.excluir ? QStringLiteral("1") : QStringLiteral("0"));
        delete f;
    }
}

// A bonus naming the collection type is added on another station after the guards ran: the key refuses the delete
// with the guard's message, and both rows stay.
TEST_F(TiposFinanceirosTest, AUseCommittedAfterTheGuardsStillRefuses)
{
    QPointer<TFormTC> f = abrir<TFormTC>(151, "tccod");
    pg::Connection outra;
    outra.open(params());
    outra.exec("begin");
    outra.exec("insert into pctbon (pctbonpcempparcod, pctbonpccod, pctbontccod) values (1, 500, 151)");
    std::thread t = QuandoBloquear([&] { outra.exec("commit"); });
    EXPECT_EQ(excluir(f),
              QStringLiteral("Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Bônus de Pedidos de Compra!"));
    t.join();
    EXPECT_EQ(linhas("select count(*) from tc where tccod = 151"), QStringLiteral("1"));
    EXPECT_EQ(linhas("select pctbontccod from pctbon"), QStringLiteral("151"));
    delete f;

    // The uses that take no foreign key yet: the database itself refuses the delete as one would, naming the table.
    struct Caso {
        const char* uso;
        const char* exclusao;
        const char* recusa;
    };
    const Caso casos[] = {
        {"insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgtccod) values (1, 2, 1, 150)",
         "delete from tc where tccod = 150", "a linha 150 de tc ainda é usada por cprpg"},
        {"insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvdlanc, cxmvv, cxmvsta, cxmv_conta_id) "
         "values (1, 2, 1, now(), 5, 'X', 961)",
         "delete from conta where conta_id = 961", "a linha 961 de conta ainda é usada por cxmv"},
        {"select 1", "delete from conta where conta_id = 962", "a linha 962 de conta ainda é usada por tbon"},
    };
    for (const Caso& c : casos) {
        sql(c.uso);
        EXPECT_TRUE(Recusa([&] { sql(c.exclusao); }).contains(QString::fromUtf8(c.recusa))) << c.exclusao;
    }
    sql("delete from cxmv where cxmvcod = 2; delete from conta where conta_id = 961");
    EXPECT_EQ(valor("select count(*) from conta where conta_id = 961"), QStringLiteral("0")) << "free, it goes";
}

// A use another station has written but not yet committed, held at the row it names: the delete waits for it and
// is refused by the guard's name, both rows kept; a use written while a delete holds the row waits and is refused.
TEST_F(TiposFinanceirosTest, AUseInFlightOnAnotherStationHoldsTheRowItNames)
{
    sql("insert into cpr (cprempparcod, cprcod) values (1, 3) on conflict do nothing");
    struct Caso {
        const char* caso;
        std::function<QPointer<TFormBaseCadastro>()> abrir;
        const char* uso;
        const char* recusa;
        const char* restantes;
    };
    const Caso casos[] = {
        {"collection type of an installment", [this] { return QPointer<TFormBaseCadastro>(abrir<TFormTC>(150, "tccod")); },
         "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgtccod) values (1, 3, 1, 150)",
         "Exclusão Rejeitada. Tipo de Cobrança está sendo utilizado em Parcelas da Nota Fiscal!",
         "select count(*) from tc where tccod = 150"},
        {"account of a cash movement", [this] { return QPointer<TFormBaseCadastro>(abrir<TFormConta>(961, "conta_id")); },
         "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvdlanc, cxmvv, cxmvsta, cxmv_conta_id) "
         "values (1, 3, 1, now(), 5, 'X', 961)",
         "Exclusão Rejeitada. Esta Conta está sendo utilizada em Movimentos!",
         "select count(*) from conta where conta_id = 961"},
        {"account of an entry", [this] { return QPointer<TFormBaseCadastro>(abrir<TFormConta>(961, "conta_id")); },
         "update cpr set cpr_conta_id = 961 where cprcod = 3",
         "Exclusão Rejeitada. Esta Conta está sendo utilizada em Contas!",
         "select count(*) from conta where conta_id = 961"},
    };
    for (const Caso& c : casos) {
        QPointer<TFormBaseCadastro> f = c.abrir();
        pg::Connection outra;
        outra.open(params());
        outra.exec("begin");
        outra.exec(c.uso);
        std::thread t = QuandoBloquear([&] { outra.exec("commit"); });
        EXPECT_EQ(excluir(f), QString::fromUtf8(c.recusa)) << c.caso;
        t.join();
        EXPECT_EQ(valor(QString::fromLatin1(c.restantes)), QStringLiteral("1")) << c.caso;
        delete f;
        sql("delete from cprpg where cprpgcprcod = 3; delete from cxmv where cxmvcod = 3;"
            "update cpr set cpr_conta_id = null where cprcod = 3");
    }

    // The other way round: the delete holds the row, the use waits for it and, the row gone, is refused.
    pg::Connection excluindo;
    excluindo.open(params());
    excluindo.exec("begin");
    excluindo.exec("delete from conta where conta_id = 961");
    QString erro;
    std::thread uso([&] {
        pg::Connection outra;
        outra.open(params());
        try {
            outra.exec("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvdlanc, cxmvv, cxmvsta, cxmv_conta_id) "
                       "values (1, 4, 1, now(), 5, 'X', 961)");
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
    });
    AguardarBloqueio(1);
    excluindo.exec("commit");
    uso.join();
    EXPECT_TRUE(erro.contains(QStringLiteral("o código 961 de conta foi excluído em outra estação"))) << erro.toStdString();
    EXPECT_EQ(valor("select count(*) from cxmv where cxmvcod = 4"), QStringLiteral("0"));
    // A code never registered is written as before.
    sql("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvdlanc, cxmvv, cxmvsta, cxmv_conta_id) "
        "values (1, 5, 1, now(), 5, 'X', 99999)");
    EXPECT_EQ(valor("select count(*) from cxmv where cxmvcod = 5"), QStringLiteral("1"));
}

// "&Listar" prints the chart by groups with the date in words and no time; an empty chart says so.
TEST_F(TiposFinanceirosTest, TheChartOfAccountsPrintsByGroups)
{
    QPointer<TFormConta> f = abrir<TFormConta>(0, "conta_id");
    QString pdf;
    DMImpressao().Visualizador = [&](const QString& p) { pdf = p; };
    f->tbListagem->click();
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.ArquivoProjeto.section(QLatin1Char('/'), -1), QStringLiteral("RelPlanoConta.RAV"));
    EXPECT_EQ(e.Linhas, valor("select count(*) from conta join grupo_conta on gc_id = conta_gc_id").toInt());
    EXPECT_TRUE(e.Parametro(QStringLiteral("Data")).endsWith(QString::number(QDate::currentDate().year())))
        << e.Parametro(QStringLiteral("Data")).toStdString();
    EXPECT_FALSE(pdf.isEmpty());
    sql("delete from grupo_conta");
    respostas.Responder(mrOk);
    f->tbListagem->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nestas condições não há o que ser impresso."));
    DMImpressao().Visualizador = nullptr;
    delete f;
}

} // namespace
} // namespace tavoren::test
