// The sales order screen driven by its components' names: an order left in typing taken up or given up, "Novo"
// writing the header at once, "Alterar" under the edit mark and the status gates, a save, the search by column.
#include "framework/crud/EventosPermissao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosAutorizacao.h"
#include "products/record/UnImagemProduto.h"
#include "sales/consultation/UnPVBusca.h"
#include "sales/orders/UnFormInfoGrupoCliente.h"
#include "sales/orders/UnPV.h"
#include "sales/rules/UnAddCesta.h"

#include <QTabWidget>
#include "sales/orders/UnPoliticaPVI.h"
#include "sales/rules/UnItemPedido.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ConexaoReencaminhada.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QToolButton>

#include <latch>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormPVTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        // Ana (7) types orders; Bruno (31) works on another workstation. The company's client, representative,
        // operation, plan and payment type.
        sql("insert into par (parcod, pardes, parfan, parcnpjcpf) values (7, 'ANA VENDAS', 'ANA', ''), "
            "  (31, 'BRUNO SILVA', 'BRUNO', ''), (30, 'CARLOS REPRESENTANTE', 'CARLOS', ''), "
            "  (50, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', '11222333000181'), (51, 'PADARIA CENTRAL', 'CENTRAL', '');"
            "insert into usu (usulogin, usufunparcod) values ('ana', 7), ('bruno', 31);"
            "insert into priv values ('ana', 'venpvpvoa', 'S', 'S', 'S'), ('bruno', 'venpvpvoa', 'S', 'S', 'S');"
            "insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlinesessao) values (1, 7, 1001), "
            "  (1, 31, 1002);"
            "insert into rca (rcaparcod) values (30);"
            "insert into cli (cliparcod, clilim, clircaparcod) values (50, 5000, 30), (51, 0, 30);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (1, 'VENDA', 'G', 'VE');"
            "insert into eol (eolempparcod, eolopnfcod) values (1, 1);"
            "insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio, plpgdisp) values "
            "  (1, '30 DIAS', '30', 1, 30, 'S');"
            "insert into tc (tccod, tcdes, tcpzmediomin, tcpzmediomax) values (1, 'BOLETO', 0, 90);"
            "insert into clitc (clitccliparcod, clitctccod, clitcseq) values (50, 1, 1), (51, 1, 1);"
            "insert into lp (lpcod, lpdes, lpempparcod) values (1, 'LIVRO', 1); update cli set clilpcod = 1");
        Entrar(7, QStringLiteral("ana"));
        Sessao().Numero = 1001;
        DefinirMenuAtual(QStringLiteral("venpvpvoa"));
    }
    void TearDown() override
    {
        delete f.data();
        Sessao().Numero = 0;
        CadastroTest::TearDown();
    }
    // An order of Ana's: company 1, client 50, status, situation, channel, total.
    void pedido(int codigo, const char* status, const char* situacao = "APROVADO", const char* canal = "TL",
                int cliente = 50, int usuario = 7)
    {
        sql(QStringLiteral("insert into pv (pvcod, pvnumped, pvempparcod, pvsta, pvsit, pvcanal, pvcliparcod, "
                           "pvcadusuparcod, pvcadhorario, pvrcaparcod, pvopnfcod, pvplpgcod, pvtccod, pvvltotal, "
                           "pvdtprog) values (%1, %1, 1, '%2', '%3', '%4', %5, %6, now(), 30, 1, 1, 1, 1234.5, now())")
                .arg(codigo)
                .arg(QLatin1String(status), QLatin1String(situacao), QLatin1String(canal))
                .arg(cliente)
                .arg(usuario)
                .toUtf8()
                .constData());
    }
    void abrir(const char* canal = "TL")
    {
        f = new TFormPV;
        f->setProperty("Tipo", QString::fromLatin1(canal));
        MostrarAtiva(f);
    }
    // Rice (100) with one packaging for sale at 10,00 in the client's book, 5 % of discount allowed; beans (101)
    // with two.
    void produtos()
    {
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into unidade (uncod, undes) values ('CX', 'CAIXA'), ('FD', 'FARDO'), ('SC', 'SACO') on conflict do nothing;"
            "insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm, proembmaster) values "
            "  (100, 'ARROZ', 'R-100', 1, 1, '10063021', 12), (101, 'FEIJAO', 'R-101', 1, 1, '07133319', 6);"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven, uvecodbar) values "
            "  (5000, 100, 'P', 'CAIXA', 'CX', 1, 3, 'S', '7890000000017'), (5001, 100, 'A', 'FARDO', 'FD', 6, 2, 'N', null), "
            "  (6000, 101, 'P', 'SACO', 'SC', 1, 1, 'S', '7890000000024'), (6001, 101, 'A', 'FARDO', 'FD', 10, 2, 'S', null);"
            "insert into est (estempparcod, estprocod, estqtde) values (1, 100, 10), (1, 101, 10)");
        // Their taxes: a group by NCM from the company's state (SP) to the book's, a PIS/COFINS situation.
        sql("insert into mun (muncod, mundes, munufsigla) values (900, 'SEDE', 'SP'); update par set parmuncod = 900 "
            "where parcod = 1; insert into regtrib (regtribcod) values (1) on conflict do nothing; update emp set empregtribcod = 1 where "
            "empparcod = 1; update lp set lpuf = 'SP'; insert into gt (gtcod) values (90);"
            "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod) values "
            "  ('10063021', 1, 'SP', 'SP', 90), ('07133319', 1, 'SP', 'SP', 90);"
            "update est set estcstpiscofinscod = '01'");
        sql("insert into preco (precolpcod, precoprocod, precovlvendaatual, precodesc) values (1, 100, 10, 5), (1, 101, 4, 0)");
    }
    // The order shown and put in alteration on a new screen.
    void alterar(int codigo)
    {
        abrir();
        f->QueryPV.Open(QVariantList{codigo, 1});
        clicar("tbAlterar");
    }
    // "Gravar" confirmed and refused: the refusal.
    QString gravarRecusado()
    {
        respostas.Responder(mrYes).Responder(mrOk);
        clicar("tbGravar");
        return respostas.Ultima().mensagem;
    }
    void clicar(const char* nome) { Achar<QToolButton>(f, nome)->click(); }
    QString marca(int codigo)
    {
        return valor(QStringLiteral("select pvusuparcodalterando || '/' || pvsit from pv where pvcod = %1").arg(codigo));
    }

    QPointer<TFormPV> f;
    ScriptedAnswers respostas;
};

// Ana's newest order left in typing (of her company, not excluded or invoiced, not of the counter, with a client)
// is offered when the screen opens: taken up, it is shown in alteration under her mark.
TEST_F(FormPVTest, AnOrderLeftInTypingIsTakenUp)
{
    pedido(500, "AA", "DIGITANDO");
    pedido(501, "AA", "DIGITANDO", "BL");                // counter
    pedido(502, "EX", "DIGITANDO");                      // excluded
    pedido(503, "AA", "DIGITANDO", "TL", 50, 31);        // Bruno's
    sql("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvcanal, pvcliparcod, pvcadusuparcod) values "
        "(504, 1, 'AA', 'DIGITANDO', 'TL', 0, 7)");      // no client
    respostas.Responder(mrYes);
    abrir();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Pedido 500\r\nEmpresa EMPRESA PADRÃO (Cód: 1)\r\nCliente MERCADO BOA VISTA LTDA (Cód: 50)"
                             "\r\nR$1.234,50\r\nesta em digitação, deseja recuperar?"));
    EXPECT_EQ(f->CodigoPedido(), 500);
    EXPECT_TRUE(f->QueryPV.IsEditing());
    EXPECT_TRUE(f->PedidoNovo());
    EXPECT_EQ(marca(500), QStringLiteral("7/DIGITANDO"));
    EXPECT_EQ(Achar(f, "EditCliDes")->text(), QStringLiteral("MERCADO BOA VISTA LTDA"));
    EXPECT_EQ(Achar(f, "EditCliCNPJ")->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_FALSE(Achar<QToolButton>(f, "tbCarRota")->isVisible()) << "no load buttons while editing";

    // Giving it up now excludes it: it was a new order.
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja realmente desistir da operação?"));
    EXPECT_EQ(valor("select pvsta || '/' || pvusuparcodalterando from pv where pvcod = 500"), QStringLiteral("EX/0"));
}

// Declined, the order left in typing is excluded with its discount requests, and the stock it held is free again.
TEST_F(FormPVTest, AnOrderLeftInTypingAndDeclinedIsExcluded)
{
    pedido(500, "AA", "DIGITANDO");
    sql("insert into est (estempparcod, estprocod, estqtde, estqtderes) values (1, 100, 50, 12);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviqtde, pviqtdeate, pviuvemult) values "
        "  (500, 1, 100, 1, 2, 2, 6);"
        "insert into descpv (descpvtipo, descpvpvcod) values ('P', 500)");
    respostas.Responder(mrNo);
    abrir();
    EXPECT_EQ(valor("select pvsta from pv where pvcod = 500"), QStringLiteral("EX"));
    EXPECT_EQ(valor("select count(*) from descpv"), QStringLiteral("0"));
    EXPECT_EQ(valor("select estqtderes from est"), QStringLiteral("0.0000"));
    EXPECT_EQ(f->CodigoPedido(), 0);
    EXPECT_FALSE(f->QueryPV.IsEditing());
}

// "Novo" writes the header at once: its code from pv_pvcod_seq, also its number, the creator, the channel and the
// defaults, under the edit mark of the session typing it. Given up, it is excluded and the mark goes.
TEST_F(FormPVTest, NovoWritesTheHeaderAtOnce)
{
    sql("select setval('pv_pvcod_seq', 800);"
        "update conf set conf_usa_pv_orc = 'S', conf_rca_pvvarejo = 30, conf_opnf_pvvarejo = 1 where confempparcod = 1");
    abrir("OP");
    clicar("tbNovo");
    EXPECT_EQ(linhas("select pvcod, pvnumped, pvcadusuparcod, pvsta, pvsit, pvcanal, pvca, pvempparcod, pvrcaparcod, "
                     "pvopnfcod, pvbloq, pvtipofrete, pvcol, pvusuparcodalterando, pvdtprog is not null, "
                     "pvcadhorario is not null from pv"),
              QStringLiteral("801,801,7,AP,DIGITANDO,OP,TP,1,30,1,N,0,0,7,t,t"));
    EXPECT_EQ(valor("select pvsessaoalterando from pv"), QStringLiteral("1001"));
    EXPECT_EQ(f->QueryPV.State(), TDataSetState::dsEdit);
    EXPECT_EQ(f->StatusLembrado(), QStringLiteral("AP"));
    EXPECT_EQ(Achar(f, "EditRcaDes")->text(), QStringLiteral("CARLOS REPRESENTANTE"));
    EXPECT_EQ(Achar(f, "EditEmpDes")->text(), QStringLiteral("EMPRESA PADRÃO"));
    EXPECT_TRUE(Achar(f, "DBEditCliCod")->isEnabled());

    // The header is written again when the items page opens while editing.
    Redigitar(Achar(f, "DBEditPedCli"), QStringLiteral("PC-77"));
    f->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(valor("select pvpedcli from pv"), QStringLiteral("PC-77"));

    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(valor("select pvsta || '/' || pvusuparcodalterando from pv where pvcod = 801"), QStringLiteral("EX/0"));
}

// Ana types a new order on workstation A; the same login on workstation B, a live session of its own, opens the
// order screen: A's order is not offered (nor excluded, as a declined one would be). A is killed (its server
// connection goes): B is offered the order now, and takes it up under its own mark.
TEST_F(FormPVTest, AnOrderTypedOnALiveWorkstationIsOfferedOnlyOnceItsSessionIsGone)
{
    sql("update conf set conf_cli_pvvarejo = 50, conf_rca_pvvarejo = 30, conf_opnf_pvvarejo = 1 where confempparcod = 1;"
        "delete from usuonline where usuonlinesessao = 1001");
    // A's login session on a server connection of its own, as the login writes it; B's session beside it.
    auto conexaoA = std::make_unique<TDatabase>();
    conexaoA->Open(dbkuo().Params());
    const qint64 sessaoA = RegistrarSessaoUsuario(1, 7, QStringLiteral("10.0.0.7"), *conexaoA);
    const qint64 sessaoB = RegistrarSessaoUsuario(1, 7, QStringLiteral("10.0.0.8"));
    const QByteArray pidA = db().exec("select usuonlinepid from usuonline where usuonlinesessao = "
                                      + QByteArray::number(sessaoA))
                                .text(0, 0)
                                .toUtf8();
    ASSERT_FALSE(pidA.isEmpty());

    Sessao().Numero = sessaoA;
    abrir();
    QPointer<TFormPV> telaA = f;
    clicar("tbNovo");
    const int pedido = telaA->CodigoPedido();
    ASSERT_GT(pedido, 0);
    telaA->QueryPV[u"pvpedcli"].SetAsString(QStringLiteral("PC-A"));
    telaA->PageControl1->setCurrentIndex(1); // the header written again
    ASSERT_EQ(valor(QStringLiteral("select pvsit || '/' || pvpedcli || '/' || pvusuparcodalterando || '/' || "
                                   "pvsessaoalterando from pv where pvcod = %1")
                        .arg(pedido)),
              QStringLiteral("DIGITANDO/PC-A/7/%1").arg(sessaoA));

    // B, while A lives: no question, an empty screen, A's order untouched.
    Sessao().Numero = sessaoB;
    respostas.Limpar();
    f = nullptr;
    abrir();
    QPointer<TFormPV> telaB = f;
    EXPECT_TRUE(respostas.Mensagens().isEmpty()) << qPrintable(respostas.TextosMensagens().join(u'|'));
    EXPECT_EQ(telaB->CodigoPedido(), 0);
    EXPECT_FALSE(telaB->QueryPV.IsEditing());
    EXPECT_EQ(valor(QStringLiteral("select pvsta || '/' || pvusuparcodalterando || '/' || pvsessaoalterando from pv "
                                   "where pvcod = %1")
                        .arg(pedido)),
              QStringLiteral("AA/7/%1").arg(sessaoA));
    delete telaB.data();

    // A is killed: the server ends its connection.
    conexaoA.reset();
    for (int i = 0; i < 100 && valor("select count(*) from pg_stat_activity where pid = " + QString::fromUtf8(pidA))
                                   != QLatin1String("0");
         ++i)
        QThread::msleep(20);
    respostas.Limpar();
    respostas.Responder(mrYes);
    f = nullptr;
    abrir();
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Pedido %1\r\n").arg(pedido)));
    EXPECT_TRUE(respostas.Ultima().mensagem.endsWith(QStringLiteral("esta em digitação, deseja recuperar?")));
    EXPECT_EQ(f->CodigoPedido(), pedido);
    EXPECT_TRUE(f->QueryPV.IsEditing());
    EXPECT_EQ(valor(QStringLiteral("select pvusuparcodalterando || '/' || pvsessaoalterando || '/' || pvpedcli from pv "
                                   "where pvcod = %1")
                        .arg(pedido)),
              QStringLiteral("7/%1/PC-A").arg(sessaoB));
    // A's screen, gone with its workstation, frees nothing of B's.
    delete telaA.data();
    EXPECT_EQ(valor(QStringLiteral("select pvsessaoalterando from pv where pvcod = %1").arg(pedido)),
              QString::number(sessaoB));
}

// "Alterar" takes the edit mark in one statement: a mark another workstation holds refuses it, naming the holder;
// the statuses after approval need their special rights; a save clears the mark and sets the situation.
TEST_F(FormPVTest, AlterarTakesTheMarkOnlyWhenFreeAndOnlyForStatusesTheUserMayAlter)
{
    pedido(600, "AA");
    abrir();
    f->QueryPV.Open(QVariantList{600, 1});
    // Bruno holds it.
    ASSERT_EQ(MarcarRegistroSeLivre(QStringLiteral("pedido"), 600, 31, 1002), 0);
    respostas.Responder(mrOk);
    clicar("tbAlterar");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :BRUNO SILVA!"));
    EXPECT_FALSE(f->QueryPV.IsEditing());
    EXPECT_EQ(marca(600), QStringLiteral("31/APROVADO"));
    LiberarRegistroMarcado(QStringLiteral("pedido"), 600, 31, 1002);

    const struct {
        const char* status;
        const char* direito; // special right Ana holds, '' none
        const char* recusa;  // '' : altered
    } casos[] = {
        {"AP", "", ""},
        {"AB", "", ""},
        {"EX", "", ""},
        {"MP", "", "Pedido já foi Separado. Solicite ao supervisor a alteração do pedido."},
        {"SP", "", "Pedido já foi Separado. Solicite ao supervisor a alteração do pedido."},
        {"MP", "ALTERAR_PEDIDO_MAPEADO", ""},
        {"MT", "ALTERAR_PEDIDO_MAPEADO", "Pedido já foi Carregado. Solicite ao supervisor a exclusão do pedido."},
        {"MT", "ALTERAR_PEDIDO_MONTADO", ""},
        {"FT", "ALTERAR_PEDIDO_MONTADO", "Pedido já foi Faturado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.status) + " " + c.direito);
        sql(QStringLiteral("update pv set pvsta = '%1', pvsit = 'APROVADO' where pvcod = 600; delete from privesp;")
                .arg(QLatin1String(c.status))
                .toUtf8()
                .constData());
        if (*c.direito)
            sql(QStringLiteral("insert into privesp values (7, '%1')").arg(QLatin1String(c.direito)).toUtf8().constData());
        delete f.data();
        abrir();
        f->QueryPV.Open(QVariantList{600, 1});
        if (*c.recusa)
            respostas.Responder(mrOk);
        clicar("tbAlterar");
        if (*c.recusa) {
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.recusa));
            EXPECT_FALSE(f->QueryPV.IsEditing());
            EXPECT_EQ(marca(600), QStringLiteral("0/APROVADO"));
        } else {
            EXPECT_TRUE(f->QueryPV.IsEditing());
            EXPECT_EQ(marca(600), QStringLiteral("7/DIGITANDO"));
            // Closing the screen gives the mark up.
            respostas.Responder(mrNo);
            f->close();
            QApplication::processEvents();
            EXPECT_EQ(valor("select pvusuparcodalterando from pv where pvcod = 600"), QStringLiteral("0"));
        }
    }
}

TEST_F(FormPVTest, ASavedOrderIsBlockedWhenPendingApprovedOtherwiseAndKeepsItsFirstAlteration)
{
    pedido(600, "AA");
    sql("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviqtde, pviuvemult, pvivv) values "
        "  (600, 1, 100, 1, 2, 1, 10)");
    alterar(600);
    f->RGSituacao->Escolher(0); // "Orçamento"
    f->MemoObsPed->setPlainText(QStringLiteral("LIGAR ANTES"));
    respostas.Responder(mrYes);
    clicar("tbGravar");
    EXPECT_EQ(linhas("select pvsta, pvsit, pvusuparcodalterando, pvaltusuparcod, pvobsped from pv"),
              QStringLiteral("AP,BLOQUEADO,0,7,LIGAR ANTES"));
    EXPECT_FALSE(f->QueryPV.IsEditing());
    // Picking a status after approval snaps back to the one the order had.
    clicar("tbAlterar");
    respostas.Responder(mrOk);
    f->RGSituacao->Escolher(5);
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Só é possivel alterar a situação do pedido em Aprovado e/ou Pendente"));
    EXPECT_EQ(f->QueryPV[u"pvsta"].AsString(), QStringLiteral("AP"));
    f->RGSituacao->Escolher(2);
    respostas.Responder(mrYes);
    clicar("tbGravar");
    EXPECT_EQ(linhas("select pvsta, pvsit from pv"), QStringLiteral("AA,APROVADO"));

    // Bruno alters it later: the first alteration is the one kept.
    delete f.data();
    Entrar(31, QStringLiteral("bruno"));
    Sessao().Numero = 1002;
    alterar(600);
    respostas.Responder(mrYes);
    clicar("tbGravar");
    EXPECT_EQ(linhas("select pvaltusuparcod, pvsit from pv"), QStringLiteral("7,APROVADO"))
        << "saved again as it was read, it is no longer being typed";
}

// F12 while altering: each refused sign-in (a wrong password, a login written to break out of its quotes, a login
// without the right) is shown and the dialog asked again, conceding nothing; a supervisor with the right concedes
// the order's pending request.
TEST_F(FormPVTest, F12ConcedesOnlyToASupervisorWithTheRight)
{
    pedido(600, "AA");
    sql("update usu set ususenha = md5('s3nha') where usulogin = 'bruno';"
        "insert into usuemp values (31, 1);"
        "insert into descpv (descpvtipo, descpvpvcod) values ('P', 600)");
    QList<QPair<QString, QString>> digitado{{QStringLiteral("bruno"), QStringLiteral("errada")},
                                            {QStringLiteral("bruno' or '1'='1"), QStringLiteral("s3nha")},
                                            {QStringLiteral("bruno"), QStringLiteral("s3nha")}};
    DefinirPedidoCredenciais([&](QString& login, QString& senha) {
        if (digitado.isEmpty())
            return false; // left
        std::tie(login, senha) = std::pair(digitado.front().first, digitado.front().second);
        digitado.pop_front();
        return true;
    });
    alterar(600);
    respostas.Responder(mrOk).Responder(mrOk).Responder(mrOk);
    QTest::keyClick(f, Qt::Key_F12);
    EXPECT_EQ(respostas.TextosMensagens(),
              (QStringList{QStringLiteral("Login e/ou senha incorretos!"), QStringLiteral("Login e/ou senha incorretos!"),
                           QStringLiteral("O usuário bruno não possui acesso à tela de autorização de desconto!")}));
    EXPECT_EQ(valor("select count(*) from descpv where descpvacao = 'CONCESSAO'"), QStringLiteral("0"));

    sql("insert into priv (privusulogin, privmenuform) values ('bruno', 'formautorizdescespecial')");
    digitado = {{QStringLiteral("bruno"), QStringLiteral("s3nha")}};
    QTest::keyClick(f, Qt::Key_F12);
    EXPECT_EQ(linhas("select descpvacao, descpvparecerusuparcod from descpv"), QStringLiteral("CONCESSAO,31"));
    DefinirPedidoCredenciais(nullptr);
}

// Refusals of "Gravar": before the transaction (negotiated installments a cent short), and inside it (the client's
// credit exceeded), after which every table is as before "Gravar".
TEST_F(FormPVTest, ARefusedSaveLeavesEveryTableAsBefore)
{
    pedido(600, "AA", "APROVADO", "TL", 51);
    sql("insert into est (estempparcod, estprocod, estqtde) values (1, 100, 50);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviqtde, pviuvemult, pvivv) values "
        "  (600, 1, 100, 1, 2, 1, 10);"
        "update plpg set plpgnegociado = 'S';"
        "insert into pvplpg values (600, 1, 1, 1234.49, current_date + 30)");
    const auto tabelas = [&] {
        return valor("select md5(string_agg(t, ';')) from (select (select string_agg(p::text, ',') from pv p) t "
                     "union all select (select string_agg(i::text, ',') from pvi i) union all select (select "
                     "string_agg(e::text, ',') from est e) union all select (select string_agg(c::text, ',') from "
                     "cli c) union all select (select string_agg(x::text, ',') from pvplpg x) union all select "
                     "(select count(*)::text from descontopv)) s");
    };
    alterar(600);
    EXPECT_EQ(gravarRecusado(),
              QStringLiteral("Este pedido tem um plano negociado mas o valor lançado difere do valor do pedido.\r\n"
                             "Valor Lançado: 1.234,49\r\nValor Pedido : 1.234,50"));
    // A final consumer's document that is no CPF or CNPJ; an index on an operation that is not management-only.
    for (const auto& [alteracao, mensagem] :
         {std::pair{"update pv set pvecfcpf = '12345678900'", "CNPJ/CPF - Consumidor Final Inválido."},
          {"update pv set pvecfcpf = null, pvindice = 2; update opnf set opnfsta = 'C'",
           "Não é permitido aplicar índice para o tipo de operação informado."}}) {
        sql("update plpg set plpgnegociado = 'N'; delete from pvplpg");
        sql(alteracao);
        f->QueryPV.Cancel();
        f->QueryPV.Open(QVariantList{600, 1});
        clicar("tbAlterar");
        EXPECT_EQ(gravarRecusado(), QString::fromUtf8(mensagem));
    }
    sql("update pv set pvindice = 0; update opnf set opnfsta = 'G'");
    f->QueryPV.Cancel();
    f->QueryPV.Open(QVariantList{600, 1});
    clicar("tbAlterar");
    const QString semParcelas = tabelas();
    const QString recusa = gravarRecusado();
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("Valor ultrapassa o limite de crédito"))) << recusa.toStdString();
    EXPECT_EQ(tabelas(), semParcelas);
}

// Item entry by code, reference and bar code: one packaging for sale is taken directly; several, or nothing found,
// open the order's product search (left here without a choice, which clears the code).
TEST_F(FormPVTest, ProductsAreTypedByCodeReferenceAndBarCode)
{
    produtos();
    pedido(600, "AA");
    abrir();
    f->QueryPV.Open(QVariantList{600, 1});
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    struct Caso {
        const char* texto;
        bool direto;
        const char* embalagem;
    };
    const auto digitar = [&](const Caso& c) {
        Achar(f, "EditProCod")->setText(QString::fromLatin1(c.texto));
        if (!c.direto)
            respostas.ResponderDialogo(mrCancel);
        EXPECT_EQ(f->ValidarProduto(), c.direto) << c.texto;
        EXPECT_EQ(Achar(f, "EditEmbDes")->text(), QString::fromLatin1(c.embalagem)) << c.texto;
    };
    digitar({"100", true, "CAIXA"});       // the fardo is not for sale
    digitar({"101", false, ""});           // two packagings: the search
    EXPECT_TRUE(Achar(f, "EditProCod")->text().isEmpty());
    digitar({"1 or 1=1", false, ""});      // no product: the search with no value
    clicar("bbseta");
    EXPECT_EQ(Achar<QToolButton>(f, "bbPro")->text(), QStringLiteral("Ref."));
    digitar({"R-100", true, "CAIXA"});
    digitar({"R-101' or ''='", false, ""});
    clicar("bbseta");
    digitar({"7890000000024", true, "SACO"}); // one of the product's two packagings carries the code
    EXPECT_EQ(Achar(f, "EditProCod")->text(), QStringLiteral("101"));
    // The mode left here is not the next screen's: each starts by the product code, its button saying so.
    EXPECT_EQ(Achar<QToolButton>(f, "bbPro")->text(), QStringLiteral("C.B."));
    EXPECT_EQ(Achar<QToolButton>(f, "bbPro")->toolTip(),
              QStringLiteral("Busca pelo código de barras de uma embalagem (» muda o modo)"));
    delete f.data();
    abrir();
    EXPECT_EQ(f->ModoBuscaProduto(), QStringLiteral("Pro."));
    EXPECT_EQ(Achar<QToolButton>(f, "bbPro")->text(), QStringLiteral("Pro."));
}

// Choosing a client: a blocked one is refused; one blocked automatically by an overdue installment is refused
// unless it negotiates and the user goes on; a client's own plan becomes the order's.
TEST_F(FormPVTest, ABlockedClientIsRefused)
{
    pedido(600, "AA");
    sql("update cli set clibloq = 'S', clibloqobs = 'SEM CADASTRO' where cliparcod = 51;"
        "update cli set clibloqauto = 'S', clinegociacao = 'N', cli_plano_pagamento = 1 where cliparcod = 50;"
        "update conf set confdiasatraso = 5 where confempparcod = 1;"
        "insert into doc (docempparcod, doccod, docdevparcod, docsta, doctipo, docdvenc) values (1, 1, 50, 'LA', 'CRC', current_date - 6)");
    alterar(600);
    const auto escolher = [&](int cliente) {
        f->QueryPV[u"pvplpgcod"].Clear();
        f->QueryPV[u"pvcliparcod"].SetAsInteger(cliente);
        f->DBEditCliCodExit();
        return f->QueryPV[u"pvcliparcod"].AsInteger();
    };
    respostas.Responder(mrOk);
    EXPECT_EQ(escolher(51), 0);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Cliente Bloqueado.\r\nSEM CADASTRO"));
    // Typed and left as the user does: the check reads the code typed.
    f->QueryPV[u"pvplpgcod"].Clear();
    f->DBEditCliCod->setFocus();
    f->DBEditCliCod->selectAll();
    QTest::keyClicks(f->DBEditCliCod, QStringLiteral("51"));
    respostas.Responder(mrOk);
    f->DBEditPedCli->setFocus();
    EXPECT_EQ(f->QueryPV[u"pvcliparcod"].AsInteger(), 0);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Cliente Bloqueado.\r\nSEM CADASTRO"));
    QString analise;
    respostas.Responder(mrOk).ResponderDialogo([&](QWidget& w) {
        analise = w.objectName() + QStringLiteral(":") + w.windowTitle();
        return int(mrCancel);
    });
    EXPECT_EQ(escolher(50), 0);
    EXPECT_EQ(respostas.TextosMensagens().last(),
              QStringLiteral("Recepção de Pedido bloqueada automaticamente devido parcela em atraso. Verifique a "
                             "movimentação do cliente."));
    EXPECT_EQ(analise, QStringLiteral("FormExt:Análise do Cliente")) << "the client's analysis follows the refusal";
    sql("update cli set clinegociacao = 'S' where cliparcod = 50");
    respostas.Responder(mrYes);
    EXPECT_EQ(escolher(50), 50);
    EXPECT_EQ(f->QueryPV[u"pvplpgcod"].AsInteger(), 1);
    sql("update doc set docavalistaparcod = 31; update cli set clinegociacao = 'N'");
    EXPECT_EQ(escolher(50), 50) << "a title with a guarantor does not block";
    // Approving the order counts it: the reason and the client's analysis, the status chosen kept.
    f->RGSituacao->Escolher(0);
    respostas.Responder(mrOk).ResponderDialogo(mrCancel);
    f->RGSituacao->Escolher(2);
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Recepção de Pedido bloqueada automaticamente devido parcela em atraso. Verifique a "
                             "movimentação do cliente."));
    EXPECT_EQ(respostas.Dialogos().size(), 2);
    EXPECT_EQ(f->QueryPV[u"pvsta"].AsString(), QStringLiteral("AA"));
}

// A line whose discount is over the allowed one is refused, or, with discount requests in use and the user's Yes,
// taken with an item request; within the limit it is taken as it stands.
TEST_F(FormPVTest, ALineOverItsDiscountLimitRaisesARequest)
{
    produtos();
    pedido(600, "AA");
    alterar(600);
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    const auto linha = [&](const char* venda) {
        Achar(f, "EditProCod")->setText(QStringLiteral("100"));
        ASSERT_TRUE(f->ValidarProduto());
        EXPECT_EQ(Achar(f, "EditVlProduto")->text(), QStringLiteral("10,00"));
        EXPECT_EQ(Achar(f, "EditPercDesc")->text(), QStringLiteral("5,00")); // the rate in its Brazilian form
        Achar(f, "EditQtde")->setText(QStringLiteral("2"));
        Achar(f, "EditVlVenda")->setText(QString::fromLatin1(venda));
        clicar("bbIncluir");
    };
    respostas.Responder(mrOk);
    linha("9.00");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Desconto não permitido.\r\n\r\n%Desc.Permitido: 5,00\r\n%Desc.Aplicado : 10,00\r\n"
                             "Vl.Produto : 10,00\r\nVl.Venda : 9,00\r\nVl.Mín : 9,50"));
    EXPECT_EQ(valor("select count(*) from pvi"), QStringLiteral("0"));

    sql("update conf set confusasolicitautorizdesc = 'S' where confempparcod = 1");
    respostas.Responder(mrYes).Responder(mrOk);
    linha("9.00");
    linha("9,60");
    EXPECT_EQ(linhas("select pviseq, pviqtde, pvivlven, pvivltotal from pvi order by pviseq"),
              QStringLiteral("1,2.0000,9.0000,18.0000;2,2.0000,9.6000,19.2000"));
    EXPECT_EQ(linhas("select descpvtipo, descpvpviprocod from descpv"), QStringLiteral("I,100"));
    EXPECT_EQ(f->QueryPVI.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(f->QueryPV[u"pvvltotal"].AsFloat(), 37.2) << "the header follows its lines";

    // The sale value and the applied percent follow each other.
    Achar(f, "EditProCod")->setText(QStringLiteral("100"));
    ASSERT_TRUE(f->ValidarProduto());
    Achar(f, "EditPercDescAplicado")->selectAll(); // typed over what it shows
    QTest::keyClicks(Achar(f, "EditPercDescAplicado"), QStringLiteral("3,5"));
    EXPECT_EQ(Achar(f, "EditVlVenda")->text(), QStringLiteral("9,65"));
    Achar(f, "EditVlVenda")->setText(QStringLiteral("9,33"));
    f->EditVlVendaExit();
    EXPECT_EQ(Achar(f, "EditPercDescAplicado")->text(), QStringLiteral("6,70"));
    // Enter passing the sale value and the percent, as the clerk goes on to the quantity: the percent keeps its comma.
    Achar(f, "EditVlVenda")->setFocus();
    Redigitar(Achar(f, "EditVlVenda"), QStringLiteral("9,50"));
    QTest::keyClick(Achar(f, "EditVlVenda"), Qt::Key_Return);
    if (Achar(f, "EditPercDescAplicado")->hasFocus())
        QTest::keyClick(Achar(f, "EditPercDescAplicado"), Qt::Key_Return);
    Achar(f, "EditQtde")->setFocus();
    EXPECT_EQ(Achar(f, "EditPercDescAplicado")->text(), QStringLiteral("5,00"));
    EXPECT_EQ(Achar(f, "EditVlVenda")->text(), QStringLiteral("9,50"));
}

// Lines typed on the screen, a discount on the whole order spread over them at once (10,00 off 300,00 leaves
// 290,00, the first line taking the cent the proportion misses), and "Gravar" keeping it all. A percent of 100 or a
// value not below the table value is refused and the edit gets its value at entry back.
TEST_F(FormPVTest, AHeaderDiscountIsSpreadOverTheTypedLinesAndSaved)
{
    produtos();
    sql("update preco set precodesc = 5; update est set estqtde = 100; update uve set uvedispven = 'N' where uvecod = 6001");
    pedido(600, "AA");
    alterar(600);
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    for (const auto& [produto, quantidade] : {std::pair{"100", "10"}, {"101", "50"}}) {
        Achar(f, "EditProCod")->setText(QString::fromLatin1(produto));
        ASSERT_TRUE(f->ValidarProduto()) << produto;
        Achar(f, "EditQtde")->setText(QString::fromLatin1(quantidade));
        clicar("bbIncluir");
    }
    ASSERT_EQ(Achar(f, "EditVlTabela")->text(), QStringLiteral("300,00"));

    const auto valorCabecalho = [&](double valor) {
        f->DBEditVlDescEnter();
        f->QueryPV[u"pvvldesc"].SetAsFloat(valor);
        f->DBEditVlDescExit();
    };
    respostas.Responder(mrOk);
    valorCabecalho(300);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Só é possível conceder um desconto menor que o valor do pedido"));
    EXPECT_DOUBLE_EQ(f->QueryPV[u"pvvldesc"].AsFloat(), 0);
    f->EditTotalPercDescEnter();
    Achar(f, "EditTotalPercDesc")->setText(QStringLiteral("100"));
    respostas.Responder(mrOk);
    f->EditTotalPercDescExit();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Só é possível conceder um desconto menor que 100%"));
    EXPECT_EQ(linhas("select sum(pvivltotal) from pvi"), QStringLiteral("300.0000"));

    valorCabecalho(10); // 3,33 % is within the lines' average allowed discount of 5 %
    EXPECT_EQ(linhas("select pviseq, pvivlven from pvi order by pviseq"), QStringLiteral("1,9.6665;2,3.8667"));
    EXPECT_EQ(valor("select sum(pvivltotal) from pvi"), QStringLiteral("290.0000"));
    EXPECT_EQ(Achar(f, "EditSubTotal")->text(), QStringLiteral("290,00"));
    EXPECT_EQ(Achar(f, "EditTotalPercDesc")->text(), QStringLiteral("3,33"));

    respostas.Responder(mrYes);
    clicar("tbGravar");
    EXPECT_EQ(linhas("select pvsta, pvvldesc, pvvltotal from pv"), QStringLiteral("AA,10.0000,290.0000"));
    EXPECT_EQ(linhas("select sum(pvivltotal), count(*) from pvi"), QStringLiteral("290.0000,2"));
}

// A product the order already holds, typed again: Alterar takes the line again under its sequence (its earlier
// request withdrawn when it is now within the limit), Excluir removes it with the product's requests, Cancelar
// leaves it; the item area is cleared and the totals follow.
TEST_F(FormPVTest, AnExistingLineIsTakenAgainOrExcluded)
{
    produtos();
    sql("update uve set uvedispven = 'N' where uvecod = 6001;"
        "update conf set confusasolicitautorizdesc = 'S' where confempparcod = 1");
    pedido(600, "AA");
    alterar(600);
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    const auto digitar = [&](const char* produto) {
        Achar(f, "EditProCod")->setText(QString::fromLatin1(produto));
        f->EditProCodExit();
    };
    const auto incluir = [&](const char* quantidade, const char* venda) {
        Achar(f, "EditQtde")->setText(QString::fromLatin1(quantidade));
        Achar(f, "EditVlVenda")->setText(QString::fromLatin1(venda));
        clicar("bbIncluir");
    };
    digitar("100");
    respostas.Responder(mrYes).Responder(mrOk); // 10 % against 5 % allowed: a request, and its notice
    incluir("2", "9.00");
    digitar("101");
    incluir("3", "4.00");
    ASSERT_EQ(valor("select count(*) from descpv"), QStringLiteral("1"));

    respostas.Responder(mrYes); // Alterar
    digitar("100");
    EXPECT_EQ(Achar(f, "EditQtde")->text(), QStringLiteral("2"));
    EXPECT_EQ(Achar(f, "EditVlVenda")->text(), QStringLiteral("9,00"));
    EXPECT_EQ(Achar(f, "EditPercDescAplicado")->text(), QStringLiteral("10,00"));
    incluir("4", "9.50");
    EXPECT_EQ(linhas("select pviseq, pviprocod, pviqtde, pvivltotal from pvi order by pviseq"),
              QStringLiteral("1,100,4.0000,38.0000;2,101,3.0000,12.0000"));
    EXPECT_EQ(valor("select count(*) from descpv"), QStringLiteral("0"));
    EXPECT_TRUE(Achar(f, "EditProCod")->text().isEmpty());

    respostas.Responder(mrNo).Responder(mrYes); // Excluir, confirmed
    digitar("101");
    EXPECT_EQ(linhas("select pviseq, pviprocod from pvi"), QStringLiteral("1,100"));
    EXPECT_EQ(Achar(f, "EditItens")->text(), QStringLiteral("1"));
    EXPECT_EQ(f->QueryPVI.RecordCount(), 1);

    respostas.Responder(mrCancel);
    digitar("100");
    EXPECT_EQ(valor("select count(*) from pvi"), QStringLiteral("1"));
    EXPECT_TRUE(Achar(f, "EditProCod")->text().isEmpty());

    // Where a product and packaging may repeat, typing it again makes a new line; picking the line offers it. The
    // screen goes away in the middle of the alteration: taken up again, the order has the line removed back.
    sql("update conf set confpvpermiteuverepetida = 'S'");
    delete f.data();
    respostas.Responder(mrYes); // the order left in typing, taken up
    abrir();
    ASSERT_TRUE(f->QueryPV.IsEditing());
    digitar("100");
    incluir("1", "10.00");
    EXPECT_EQ(linhas("select pviseq, pviprocod from pvi order by pviseq"), QStringLiteral("1,100;2,101;3,100"));
    f->QueryPVI.Last();
    respostas.Responder(mrYes); // Alterar
    f->DBGridItensDblClick();
    incluir("5", "10.00");
    EXPECT_EQ(linhas("select pviseq, pviqtde from pvi order by pviseq"), QStringLiteral("1,4.0000;2,3.0000;3,5.0000"));
}

// "Cesta" on the items tab: the basket dialog over the order under alteration; its lines go in through the screen's
// line routines beside a line typed by hand, and a replacement takes the earlier basket's lines out, keeping the
// typed one. Outside an alteration the button only says so.
TEST_F(FormPVTest, ABasketIsAddedAndReplacedOnTheItemsTab)
{
    produtos();
    sql("update uve set uveestempparcod = 1, uveestprocod = uveprocod, uvepesob = 2;"
        "insert into seg (segcod, segdes) values (2, 'FEIJAO'); update pro set prosegcod = 2 where procod = 101;"
        "insert into sseg (ssegcod, ssegdes) values (1, 'SACO') on conflict (ssegcod) do nothing;"
        "insert into cesta (cesta_id, cesta_descricao) values (1, 'CESTA BASICA');"
        "insert into cesta_item values (1, 101, 1, 3)");
    pedido(600, "AA");
    abrir();
    f->QueryPV.Open(QVariantList{600, 1});
    respostas.Responder(mrOk);
    clicar("sbCesta");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Inclua ou altere o pedido para lançar uma cesta."));
    delete f.data();
    alterar(600);
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    Achar(f, "EditProCod")->setText(QStringLiteral("100"));
    f->EditProCodExit();
    Achar(f, "EditQtde")->setText(QStringLiteral("3"));
    Achar(f, "EditVlVenda")->setText(QStringLiteral("10.00"));
    clicar("bbIncluir");
    const auto cesta = [&](const char* qtde) {
        respostas.ResponderDialogo([qtde](QWidget& w) {
            auto& d = dynamic_cast<TFrmAddCesta&>(w);
            d.EditCesta->setText(QStringLiteral("1"));
            d.AbrirItensCesta();
            d.EditQtde->setText(QString::fromLatin1(qtde));
            Achar<QToolButton>(&d, "SbIncluir")->click();
            return int(mrOk);
        });
        clicar("sbCesta");
    };
    cesta("2");
    EXPECT_EQ(linhas("select pviprocod, pviqtde, pvivv, coalesce(pvi_cesta_id, 0) from pvi order by pviseq"),
              QStringLiteral("100,3.0000,10.0000,0;101,6.0000,0.0000,1"));
    EXPECT_EQ(f->QueryPVI.RecordCount(), 2);
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Peso Bruto: 12,0000")) << "the basket's 6 x 2 added";
    // The items tab with its basket button and the lines.
    for (QTabWidget* abas : f->findChildren<QTabWidget*>())
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == QStringLiteral("Itens do Pedido"))
                abas->setCurrentIndex(i);
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGridItens[0,0]", "1"}, {"DBEditVlDesc", "0,00"}, {"EditIPI", "0,00"}, {"Label_DBEditDataPedido", "Data do Pedido"}}});
    respostas.Responder(mrYes); // the earlier basket replaced
    cesta("1");
    EXPECT_EQ(linhas("select pviprocod, pviqtde, coalesce(pvi_cesta_id, 0) from pvi order by pviseq"),
              QStringLiteral("100,3.0000,0;101,3.0000,1"));
    EXPECT_EQ(f->QueryPV[u"pv_qtde_cestas"].AsInteger(), 1);
}

// The lines removed from an altered order leave its lines at once but are deleted by the save, inside its
// transaction, which frees their reservation and logs them in pvix: a save refused there deletes and logs nothing
// and the next one logs them once, with the quantity and value each had when "Alterar" was pressed and one time, a
// packaging made on the product register with its sub-segment empty; a line kept or changed logs nothing. An
// alteration given up brings its removed line back with its reservation, and keeps a line taken meanwhile.
TEST_F(FormPVTest, TheLinesRemovedFromAnAlteredOrderAreDeletedByItsSave)
{
    produtos();
    pedido(600, "AA", "APROVADO", "TL", 51); // client 51 has no credit: the first save is refused
    // The order's lines hold their attended quantities in stock: 2 + 5 x 12 of rice, 3 + 1 x 10 of beans.
    sql("update est set estqtde = 100, estqtderes = case estprocod when 100 then 62 else 13 end;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispven) values "
        "  (5002, 100, 'V', 'CAIXA 12', 'CX', 12, 'S');"
        "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviuvessegcod, pviuvemult, pviqtde, "
        "  pviqtdeate, pvivv) values (600, 1, 1, 100, 5000, 3, 1, 2, 2, 10), (600, 1, 2, 101, 6000, 1, 1, 3, 3, 4), "
        "  (600, 1, 3, 101, 6001, 2, 10, 1, 1, 40), (600, 1, 4, 100, 5002, null, 12, 5, 5, 95)");
    const auto escolher = [&](int sequencia) {
        ASSERT_TRUE(f->QueryPVI.Locate(QStringLiteral("pviseq"), sequencia));
        f->DBGridItensDblClick();
    };
    alterar(600);
    respostas.Responder(mrYes); // Alterar: 3 sacks become 4
    escolher(2);
    Achar(f, "EditQtde")->setText(QStringLiteral("4"));
    clicar("bbIncluir");
    for (int sequencia : {3, 4}) {
        respostas.Responder(mrNo).Responder(mrYes); // Excluir, confirmed
        escolher(sequencia);
    }
    ASSERT_EQ(linhas("select pviseq, pviqtde from pvi order by pviseq"), QStringLiteral("1,2.0000;2,4.0000"));
    const QString reservaAntes = QStringLiteral("100,62.0000;101,13.0000");
    const auto reserva = [&] { return linhas("select estprocod, estqtderes from est order by 1"); };
    EXPECT_EQ(reserva(), reservaAntes);

    const QString recusa = gravarRecusado();
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("Valor ultrapassa o limite de crédito"))) << recusa.toStdString();
    EXPECT_TRUE(f->QueryPV.IsEditing());
    EXPECT_EQ(valor("select count(*) from pvix"), QStringLiteral("0"));
    EXPECT_EQ(valor("select string_agg(pvirseq::text, ',' order by pvirseq) from pvir"), QStringLiteral("3,4"));
    EXPECT_EQ(reserva(), reservaAntes);

    sql("update cli set clilim = 5000 where cliparcod = 51");
    respostas.Responder(mrYes);
    clicar("tbGravar");
    ASSERT_FALSE(f->QueryPV.IsEditing()) << respostas.Ultima().mensagem.toStdString();
    const QString registro = QStringLiteral("1,600,100,-,5.0000,95.0000,7;1,600,101,2,1.0000,40.0000,7");
    EXPECT_EQ(linhas("select pvixempparcod, pvixpvcod, pvixprocod, coalesce(pvixuvessegcod::text, '-'), pvixqtde, "
                     "pvixvv, pvixparcod from pvix order by pvixprocod"),
              registro);
    EXPECT_EQ(valor("select count(distinct pvixdh) || ',' || bool_and(pvixdh > now() - interval '1 hour') from pvix"),
              QStringLiteral("1,true"));
    // The removed lines' 60 of rice and 10 of beans freed, the sack taken once more.
    const QString reservaDepois = QStringLiteral("100,2.0000;101,4.0000");
    EXPECT_EQ(reserva(), reservaDepois);
    EXPECT_EQ(valor("select count(*) from pvir"), QStringLiteral("0"));

    // Saved again unchanged: nothing more. Then a line removed and a new product taken (its sequence not the
    // removed line's), and the alteration given up: the removed line is back as it was, still holding its stock,
    // the new line stays, and nothing is logged.
    clicar("tbAlterar");
    respostas.Responder(mrYes);
    clicar("tbGravar");
    ASSERT_FALSE(f->QueryPV.IsEditing()) << respostas.Ultima().mensagem.toStdString();
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (103, 'MILHO', 1, 1, '10063021');"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven) values "
        "  (8000, 103, 'P', 'SACO', 'SC', 1, 1, 'S');"
        "insert into est (estempparcod, estprocod, estqtde, estcstpiscofinscod) values (1, 103, 10, '01');"
        "insert into preco (precolpcod, precoprocod, precovlvendaatual, precodesc) values (1, 103, 5, 0)");
    clicar("tbAlterar");
    respostas.Responder(mrNo).Responder(mrYes);
    escolher(2);
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    Achar(f, "EditProCod")->setText(QStringLiteral("103"));
    f->EditProCodExit();
    Achar(f, "EditQtde")->setText(QStringLiteral("1"));
    Achar(f, "EditVlVenda")->setText(QStringLiteral("5.00"));
    clicar("bbIncluir");
    ASSERT_EQ(linhas("select pviseq, pviprocod from pvi order by pviseq"), QStringLiteral("1,100;3,103"));
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->QueryPV.IsEditing());
    EXPECT_EQ(linhas("select pviseq, pviprocod, pviuvecod, pviqtde, pviqtdeate from pvi order by pviseq"),
              QStringLiteral("1,100,5000,2.0000,2.0000;2,101,6000,4.0000,4.0000;3,103,8000,1.0000,0.0000"));
    EXPECT_EQ(f->QueryPVI.RecordCount(), 3);
    EXPECT_EQ(valor("select count(*) from pvir"), QStringLiteral("0"));
    EXPECT_EQ(reserva(), reservaDepois + QStringLiteral(";103,0.0000"));
    EXPECT_EQ(linhas("select pvixempparcod, pvixpvcod, pvixprocod, coalesce(pvixuvessegcod::text, '-'), pvixqtde, "
                     "pvixvv, pvixparcod from pvix order by pvixprocod"),
              registro);
}

// Before the transaction: an order below the client's minimum is refused, or raises an order-level request on Yes;
// the block for separation makes it "AB" on Yes. "Detalhes Bloq." then tells the request is pending.
TEST_F(FormPVTest, TheMinimumValueAndTheSeparationBlockAreAskedBeforeSaving)
{
    pedido(600, "AA");
    sql("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviqtde, pviuvemult, pvivv) values "
        "  (600, 1, 100, 1, 2, 1, 10);"
        "update cli set cli_valorminped = 50 where cliparcod = 50;"
        "update conf set conf_usavalminped_desk = 'S', conf_usa_bloq_pv = 'S' where confempparcod = 1");
    alterar(600);
    EXPECT_EQ(gravarRecusado(),
              QStringLiteral("Esse pedido deve ter o valor total maior ou igual ao valor mínimo para pedido, definido nos "
                             "Dados Gerenciais desse cliente .\r\nValor Mínimo para Pedido atual:50,00."));
    sql("update conf set confusasolicitautorizdesc = 'S'");
    respostas.Responder(mrYes).Responder(mrYes).Responder(mrYes).Responder(mrOk);
    clicar("tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Pedido bloqueado pois existem descontos especiais ainda não autorizados."));
    EXPECT_EQ(linhas("select pvsta, pvbloq, pvvltotal from pv"), QStringLiteral("AB,S,20.0000"));
    EXPECT_EQ(linhas("select descpvtipo, descpvvlmin from descpv"), QStringLiteral("P,50.0000"));
    respostas.Responder(mrOk);
    clicar("bbDetalhesBloq");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Aguardando autorização"));

    // Granted while the order is being altered: the block is cleared and what was typed stays, still in edit. (The
    // saved order is not offered as one left in typing.)
    alterar(600);
    Achar<QLineEdit>(f, "DBEditIndice")->setText(QStringLiteral("1,50"));
    sql("update descpv set descpvparecerusuparcod = 2, descpvparecer = 'A'");
    respostas.Responder(mrOk);
    clicar("bbDetalhesBloq");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Pedido autorizado com sucesso"));
    EXPECT_TRUE(f->QueryPV.IsEditing());
    EXPECT_EQ(Achar<QLineEdit>(f, "DBEditIndice")->text(), QStringLiteral("1,50"));
    EXPECT_EQ(f->QueryPV[u"pvbloq"].AsString(), QStringLiteral("N"));
    EXPECT_EQ(linhas("select pvbloq from pv"), QStringLiteral("N"));
}

// Installments generated over the order total: 3 of 100,00 are 33,34 / 33,33 / 33,33 every 30 days; generating 2
// afterwards drops the third and rewrites the others; a negotiated plan then saves.
TEST_F(FormPVTest, NegotiatedInstallmentsAreGenerated)
{
    pedido(600, "AA");
    sql("update pv set pvvltotal = 100;"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviqtde, pviuvemult, pvivv) values "
        "  (600, 1, 100, 1, 4, 1, 25);"
        "update plpg set plpgnegociado = 'S'");
    alterar(600);
    const QDate primeiro = QDate::currentDate().addDays(10);
    const auto gerar = [&](const char* quantidade) {
        Achar(f, "EditGerTc")->setText(QStringLiteral("1"));
        Achar(f, "EditGerVenc")->setText(primeiro.toString(QStringLiteral("dd/MM/yyyy")));
        Achar(f, "EditGerQtde")->setText(QString::fromLatin1(quantidade));
        Achar(f, "EditGerIntervalo")->setText(QStringLiteral("30"));
        Achar<QToolButton>(f, "bbGerarParcelas")->click();
        QStringList r;
        f->QPvPlpg.VisitarRegistros([&](bool) {
            r << QStringLiteral("%1:%2:%3")
                     .arg(f->QPvPlpg[u"pvplpgparc"].AsInteger())
                     .arg(f->QPvPlpg[u"pvplpgv"].AsFloat(), 0, 'f', 2)
                     .arg(primeiro.daysTo(f->QPvPlpg[u"pvplpgdtvenc"].AsDateTime().date()));
        });
        return r.join(QLatin1Char(' '));
    };
    EXPECT_EQ(gerar("3"), QStringLiteral("1:33.34:0 2:33.33:30 3:33.33:60"));
    // The payment type is a code lookup: leaving it with a code shows its description.
    f->PageControl1->setCurrentWidget(Achar<QWidget>(f, "TabPlano"));
    Achar(f, "EditGerTc")->setFocus();
    QTest::keyClicks(Achar(f, "EditGerTc"), QStringLiteral("1"));
    Achar(f, "EditGerVenc")->setFocus();
    EXPECT_EQ(Achar(f, "EditGerTcDes")->text(),
              linhas("select tcdes from tc where tccod = 1"));
    EXPECT_TRUE(Achar<QToolButton>(f, "bbGerTc") != nullptr);
    EXPECT_EQ(gerar("2"), QStringLiteral("1:50.00:0 2:50.00:30"));
    // The generation fields stay while the focus moves inside their group and are cleared when it leaves it.
    f->PageControl1->setCurrentWidget(Achar<QWidget>(f, "TabPlano"));
    Achar(f, "EditGerQtde")->setFocus();
    QTest::keyClicks(Achar(f, "EditGerQtde"), QStringLiteral("4"));
    Achar(f, "EditGerIntervalo")->setFocus();
    EXPECT_EQ(Achar(f, "EditGerQtde")->text(), QStringLiteral("4"));
    EXPECT_EQ(Achar(f, "EditGerIntervalo")->text(), QStringLiteral("30"));
    Achar(f, "DBEditFrete")->setFocus();
    for (const char* nome : {"EditGerTc", "EditGerTcDes", "EditGerVenc", "EditGerQtde", "EditGerIntervalo"})
        EXPECT_EQ(Achar(f, nome)->text(), QString()) << nome;
    respostas.Responder(mrYes);
    clicar("tbGravar");
    EXPECT_EQ(linhas("select pvplpgparc, pvplpgv from pvplpg order by 1"), QStringLiteral("1,50.0000;2,50.0000"));
}

// Giving up the alteration of an existing order puts it back to "APROVADO" and frees its mark, once its payment type
// suits its plan; the plan is changed while editing only where the company allows it.
TEST_F(FormPVTest, GivingUpAnAlterationKeepsTheOrderAndFreesItsMark)
{
    pedido(600, "AA");
    sql("update conf set conf_altera_pp = 'N' where confempparcod = 1;"
        "update tc set tcpzmediomin = 0, tcpzmediomax = 20 where tccod = 1");
    alterar(600);
    EXPECT_TRUE(f->DBEditPlpgCod->isReadOnly());
    EXPECT_FALSE(Achar<QToolButton>(f, "bbPlpg")->isEnabled());
    // the plan's 30 days lie outside the payment type's range
    respostas.Responder(mrYes).Responder(mrOk);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Cobrança inválida para esse plano de pagamento"));
    EXPECT_TRUE(f->QueryPV.IsEditing());
    sql("update tc set tcpzmediomax = 30 where tccod = 1");
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->QueryPV.IsEditing());
    EXPECT_EQ(linhas("select pvsta, pvsit, pvusuparcodalterando from pv"), QStringLiteral("AA,APROVADO,0"));

    sql("update conf set conf_altera_pp = 'S' where confempparcod = 1");
    delete f.data();
    alterar(600);
    EXPECT_FALSE(f->DBEditPlpgCod->isReadOnly());
    EXPECT_TRUE(Achar<QToolButton>(f, "bbPlpg")->isEnabled());
}

// Two workstations press "Alterar" on one order at the same moment, many times over: one holds the mark.
TEST_F(FormPVTest, TwoWorkstationsPressingAlterarTogetherLeaveOneHoldingTheMark)
{
    pedido(600, "AA");
    abrir();
    TDatabase outra;
    outra.Open(params());
    int telaVenceu = 0, outraVenceu = 0;
    respostas.AceitarAvisos();
    for (int rodada = 0; rodada < 40; ++rodada) {
        sql("update pv set pvusuparcodalterando = 0, pvsessaoalterando = 0, pvsit = 'APROVADO' where pvcod = 600");
        f->QueryPV.Open(QVariantList{600, 1});
        std::latch largada(2);
        int resposta = -2;
        std::thread estacao([&] {
            largada.arrive_and_wait();
            resposta = MarcarRegistroSeLivre(QStringLiteral("pedido"), 600, 31, 1002, outra);
        });
        largada.arrive_and_wait();
        clicar("tbAlterar");
        estacao.join();
        const bool tela = f->QueryPV.IsEditing();
        ASSERT_NE(tela, resposta == 0) << "round " << rodada;
        EXPECT_EQ(valor("select pvusuparcodalterando from pv where pvcod = 600"), tela ? "7" : "31");
        if (tela) {
            ++telaVenceu;
            f->QueryPV.Cancel();
        } else {
            ++outraVenceu;
        }
    }
    EXPECT_EQ(telaVenceu + outraVenceu, 40);
}

// "Buscar": the orders of the telemarketing and sales-force channels with a client, narrowed by typing under the
// column; what is typed is found as it stands.
TEST_F(FormPVTest, BuscarFindsByColumnWithTypedTextTakenLiterally)
{
    sql("insert into par (parcod, pardes) values (52, 'O\"BRIEN 50% ATACADO'), (53, 'O\"BRIEN 500 ATACADO'), "
        "  (54, 'O\"BRIEN FILIAL');"
        "insert into cli (cliparcod) values (52), (53), (54)");
    pedido(120, "AA", "APROVADO", "TL", 52);
    pedido(121, "AA", "APROVADO", "TL", 53);
    pedido(122, "AA", "APROVADO", "FV", 54);
    pedido(123, "AA", "APROVADO", "BL", 52);   // counter: never listed
    pedido(124, "FT", "APROVADO", "TL", 52);   // invoiced: unchecked at first
    pedido(212, "AP", "APROVADO", "TL", 50);
    abrir();
    QStringList listados, achados;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& b = static_cast<TFormPVBusca&>(w);
        b.show();
        for (b.QueryLoc.First(); !b.QueryLoc.Eof(); b.QueryLoc.Next())
            listados << b.QueryLoc[u"pvcod"].AsString();
        // the client column: a double quote and a '%' are found as typed (the screen refuses the single quote)
        b.DBGridB->setFocus();
        b.DBGridB->SetSelectedIndex(4);
        b.DBGridBColEnter();
        Digitar(b.DBGridB, QStringLiteral("O\"BRIEN 50%"));
        for (b.QueryLoc.First(); !b.QueryLoc.Eof(); b.QueryLoc.Next())
            achados << b.QueryLoc[u"pvcod"].AsString();
        QTest::keyClick(b.DBGridB, Qt::Key_Return);
        return b.ModalResult();
    });
    clicar("tbBuscar");
    EXPECT_EQ(listados, (QStringList{QStringLiteral("212"), QStringLiteral("122"), QStringLiteral("121"),
                                     QStringLiteral("120")}))
        << "newest first; counter and invoiced orders left out";
    EXPECT_EQ(achados, QStringList{QStringLiteral("120")});
    EXPECT_EQ(f->CodigoPedido(), 120);
    EXPECT_EQ(Achar(f, "EditCliDes")->text(), QStringLiteral("O\"BRIEN 50% ATACADO"));
    EXPECT_FALSE(f->PedidoNovo());

    // The next search starts on the client column; the number column finds from its first digits.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& b = static_cast<TFormPVBusca&>(w);
        b.show();
        EXPECT_EQ(b.ColunaBusca(), 4);
        EXPECT_EQ(b.StatusBar1->TextoPainel(0), QStringLiteral("Busca por CLIENTE:"));
        b.DBGridB->setFocus();
        b.DBGridB->SetSelectedIndex(0);
        b.DBGridBColEnter();
        Digitar(b.DBGridB, QStringLiteral("12"));
        achados.clear();
        for (b.QueryLoc.First(); !b.QueryLoc.Eof(); b.QueryLoc.Next())
            achados << b.QueryLoc[u"pvcod"].AsString();
        // every status unchecked: nothing matches
        for (QCheckBox* c : {b.cbAP, b.cbAB, b.cbAA, b.cbMP, b.cbMT})
            c->setChecked(false);
        b.Selecionar();
        EXPECT_TRUE(b.QueryLoc.IsEmpty());
        b.close();
        return int(mrCancel);
    });
    clicar("tbBuscar");
    EXPECT_EQ(achados, (QStringList{QStringLiteral("122"), QStringLiteral("121"), QStringLiteral("120")}));
    EXPECT_EQ(f->CodigoPedido(), 120) << "leaving the search changes nothing";
}

TEST_F(FormPVTest, OrderScreenRenders)
{
    pedido(600, "AA");
    sql("update pv set pvobsnf = 'ENTREGAR PELA MANHA', pvpedcli = 'PC-10', pvvldesc = 12.5, pvvlfrete = 30 "
        "where pvcod = 600");
    abrir();
    f->resize(1100, 760);
    f->QueryPV.Open(QVariantList{600, 1});
    EXPECT_EQ(f->PageControlObs->tabText(0), QStringLiteral("Observação da Nota Fiscal - NOVA OBSERVAÇÃO"));
    // The items page of an order in alteration: two lines taken and a third being typed.
    produtos();
    sql("update est set estqtde = 100; update uve set uvedispven = 'N' where uvecod = 6001");
    clicar("tbAlterar");
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    for (const auto& [produto, quantidade, venda] :
         {std::tuple{"100", "12", "9.80"}, {"101", "30", "4.00"}, {"100", "6", "9.70"}}) {
        Achar(f, "EditProCod")->setText(QString::fromLatin1(produto));
        ASSERT_TRUE(f->ValidarProduto());
        Achar(f, "EditQtde")->setText(QString::fromLatin1(quantidade));
        Achar(f, "EditVlVenda")->setText(QString::fromLatin1(venda));
        f->EditVlVendaExit();
        if (QLatin1String(quantidade) != QLatin1String("6"))
            clicar("bbIncluir");
    }
    f->PageControl1->setCurrentIndex(1);
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGridItens[0,0]", "1"}, {"DBEditFrete", "30,00"}, {"DBEditVlDesc", "2,40"}, {"Label_DBEditDataPedido", "Data do Pedido"}}});
}

// A line's tax-substitution value (f_retornar_st over its total and quantity) and its IPI are shown while it is typed
// and written with it, and follow the sale values a header discount gives the lines.
TEST_F(FormPVTest, TaxesFollowTheLineAndTheHeaderDiscount)
{
    produtos();
    // São Paulo to São Paulo: a margin of 40 %, ST rate 18 %, ICMS 12 % (ST is 13,2 % of the value); IPI 10 %.
    sql("insert into gt (gtcod, gtaliqicms, gtaliqiva, gtaliqicmsret) values (1, 12, 40, 18);"
        "insert into tribpro values (100, 1, 'SP', 'SP', 1); update est set estaliqipi = 10 where estprocod = 100;"
        "update est set estqtde = 100");
    pedido(600, "AA");
    alterar(600);
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    Achar(f, "EditProCod")->setText(QStringLiteral("100"));
    ASSERT_TRUE(f->ValidarProduto());
    EXPECT_EQ(Achar(f, "EditQtde")->text(), QStringLiteral("1"));
    EXPECT_EQ(Achar(f, "EditPviVlST")->text(), QStringLiteral("1,32"));
    Achar(f, "EditQtde")->clear();
    QTest::keyClicks(Achar(f, "EditQtde"), QStringLiteral("10"));
    EXPECT_EQ(Achar(f, "EditPviVlST")->text(), QStringLiteral("13,20"));
    EXPECT_EQ(Achar(f, "EditPviVlIPI")->text(), QStringLiteral("10,00"));
    EXPECT_EQ(Achar(f, "EditPviVlFinal")->text(), QStringLiteral("123,20"));
    EXPECT_EQ(Achar(f, "EditPviVlFinalUnit")->text(), QStringLiteral("33,20")) << "the whole line's taxes on one unit";
    clicar("bbIncluir");
    EXPECT_EQ(linhas("select pvivltotal, pvivlst, pvivlipi from pvi"), QStringLiteral("100.0000,13.2000,10.0000"));
    EXPECT_EQ(Achar(f, "EditST")->text(), QStringLiteral("13,20"));
    EXPECT_EQ(Achar(f, "EditTotal")->text(), QStringLiteral("123,20"));

    f->EditTotalPercDescEnter();
    Achar(f, "EditTotalPercDesc")->setText(QStringLiteral("5"));
    f->EditTotalPercDescExit();
    EXPECT_EQ(linhas("select pvivltotal, pvivlst, pvivlipi from pvi"), QStringLiteral("95.0000,12.5400,9.5000"));
    EXPECT_EQ(Achar(f, "EditST")->text(), QStringLiteral("12,54"));

    // A product without its tax data is refused at once and the item area cleared.
    sql("update uve set uvedispven = 'N' where uvecod = 6001; update par set parmuncod = 900 where parcod = 50;"
        "delete from trib where tribncm = '07133319'");
    for (const auto& [ajuste, recusa] :
         {std::pair{"", "Produto sem Tributação ICMS.\r\nEstado :SP\r\nNCM:    07133319"},
          {"insert into tribpro values (101, 1, 'SP', 'SP', 90); update est set estcstpiscofinscod = null where "
           "estprocod = 101",
           "Produto sem Tributação Federal."},
          {"update est set estcstpiscofinscod = '01'; update pro set proncm = '' where procod = 101",
           "Produto sem NCM."}}) {
        if (*ajuste)
            sql(ajuste);
        Achar(f, "EditProCod")->setText(QStringLiteral("101"));
        respostas.Responder(mrOk);
        f->ValidarProduto();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(recusa));
        EXPECT_TRUE(Achar(f, "EditProCod")->text().isEmpty() && Achar(f, "EditVlVenda")->text().isEmpty());
    }
}

// Taking a line: a discount beyond the representative's flexible balance is refused (the client, the product and the
// representative all taking part); an increase beyond the allowed one is refused with its detail, within it taken.
TEST_F(FormPVTest, ALineIsHeldToTheFlexibleBalanceAndTheIncreaseLimit)
{
    produtos();
    sql("update est set estqtde = 100, estcalcdebcred = 'S'; update preco set precodesc = 20, precoaum = 10;"
        "update uve set uvedispven = 'N' where uvecod = 6001;"
        "update cli set clicalcdebcred = 'S' where cliparcod = 50;"
        "update rca set rcausadebcred = 'S', rcadclimite = 3 where rcaparcod = 30");
    pedido(600, "AA");
    alterar(600);
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    const auto linha = [&](const char* produto, const char* quantidade, const char* venda) {
        Achar(f, "EditProCod")->setText(QString::fromLatin1(produto));
        ASSERT_TRUE(f->ValidarProduto());
        Achar(f, "EditQtde")->setText(QString::fromLatin1(quantidade));
        Achar(f, "EditVlVenda")->setText(QString::fromLatin1(venda));
        clicar("bbIncluir");
    };
    EXPECT_EQ(Achar(f, "EditSaldo")->text(), QStringLiteral("3,00"));
    respostas.Responder(mrOk);
    linha("100", "4", "9.00"); // 4,00 of discount against a balance of 3,00
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Saldo flexível insuficiente para incluir o item."));
    linha("100", "3", "9.00");
    EXPECT_EQ(valor("select count(*) from pvi"), QStringLiteral("1"));
    EXPECT_EQ(Achar(f, "EditDisponivel")->text(), QStringLiteral("0,00"));

    respostas.Responder(mrOk);
    linha("101", "1", "4.50");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Aumento não permitido.\r\n\r\n%Aum.Permitido: 10,00\r\n%Aum.Aplicado : 12,50\r\n"
                             "Vl.Produto : 4,00\r\nVl.Venda : 4,50\r\nVl.Máx : 4,40"));
    linha("101", "1", "4.40");
    EXPECT_EQ(linhas("select pviprocod, pvivlven from pvi order by pviseq"), QStringLiteral("100,9.0000;101,4.4000"));

    // The save reads the balance again: a discount above it (the stored one given back) is refused.
    sql("update rca set rcadclimite = 1");
    EXPECT_EQ(gravarRecusado(), QStringLiteral("Saldo flexível RCA insuficiente!"));
}

// Quantity-discount bands follow the quantity typed (a fixed value or a rate; leaving every band gives the product
// value back); accepting a line finds the band of the quantity as typed, and a discount beyond a band's rate is
// refused, or raises an item request at once where requests are in use.
TEST_F(FormPVTest, QuantityBandsFollowTheQuantityAndBoundTheDiscount)
{
    produtos();
    sql("update est set estqtde = 100;"
        "insert into descqtde (dqcod, dqprocod, dquvecod, dqsta, dqdtini, dqdtfim) values "
        "  (1, 100, 5000, 'A', current_date - 1, current_date + 1);"
        "insert into descqtdei (dqidqcod, dqiqtde, dqiqtate, dqitaxa, dqivl) values (1, 1, 2, 0, 9.2), (1, 3, 5, 15, 0)");
    pedido(600, "AA");
    alterar(600);
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    const auto quantidade = [&](const char* q) {
        Achar(f, "EditQtde")->clear();
        QTest::keyClicks(Achar(f, "EditQtde"), QString::fromLatin1(q));
        return Achar(f, "EditVlVenda")->text() + QLatin1Char('/') + Achar(f, "EditPercDescAplicado")->text()
            + QLatin1Char('/') + Achar(f, "EditDescQtdeCod")->text();
    };
    Achar(f, "EditProCod")->setText(QStringLiteral("100"));
    ASSERT_TRUE(f->ValidarProduto());
    EXPECT_EQ(Achar(f, "EditVlVenda")->text(), QStringLiteral("9,20")) << "a quantity of 1 is in the first band";
    EXPECT_EQ(quantidade("4"), QStringLiteral("8,50/15,00/1"));
    EXPECT_EQ(quantidade("7"), QStringLiteral("10,00/0,00/"));
    respostas.Responder(mrOk);
    clicar("bbDescQtde");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("\r\n de 1 à 2 quantidades => 0,00% de desconto \r\n de 3 à "
                                                          "5 quantidades => 15,00% de desconto "));

    EXPECT_EQ(quantidade("2,5"), QStringLiteral("9,20/8,00/1")) << "the whole part is in the first band";
    respostas.Responder(mrOk);
    clicar("bbIncluir");
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
        QStringLiteral("O sistema está configurado para utilizar somente quantidades inteiras nas vendas.")));
    sql("update uve set uvepermitirvendafracionada = 'S' where uvecod = 5000");
    respostas.Responder(mrOk);
    clicar("bbIncluir");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Promoção Desconto por Quantidade informado, mas dados não foram encontrados."));
    quantidade("4");
    Achar(f, "EditVlVenda")->setText(QStringLiteral("8.00"));
    f->EditVlVendaExit();
    respostas.Responder(mrOk);
    clicar("bbIncluir");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Promoção Desconto por Quantidade.\r\nDesconto informado maior que o desconto da promoção "
                             "para essa quatidade.\r\nDesconto informado   : 20,00\r\nQuantidade informada : 4\r\n"
                             "Desc/Qtde : de 3 à 5 15,00% de desconto."));
    EXPECT_EQ(valor("select count(*) from pvi"), QStringLiteral("0"));

    sql("update conf set confusasolicitautorizdesc = 'S' where confempparcod = 1");
    respostas.Responder(mrOk); // the request's notice
    clicar("bbIncluir");
    EXPECT_EQ(linhas("select pviqtde, pvivlven, pvidescqtdecod from pvi"), QStringLiteral("4.0000,8.0000,1"));
    EXPECT_EQ(linhas("select descpvtipo, descpvpviprocod from descpv"), QStringLiteral("I,100"));
}

// Under an order-level request no line may take a discount beyond the allowed one: a new line is refused, and a line
// picked again in the grid (double click) may not go below its stored sale value.
TEST_F(FormPVTest, AnOrderLevelRequestHoldsEachLineAtItsStoredPrice)
{
    produtos();
    sql("update est set estqtde = 100; update uve set uvedispven = 'N' where uvecod = 6001;"
        "update conf set confusasolicitautorizdesc = 'S' where confempparcod = 1");
    pedido(600, "AA");
    alterar(600);
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    Achar(f, "EditProCod")->setText(QStringLiteral("100"));
    ASSERT_TRUE(f->ValidarProduto());
    Achar(f, "EditQtde")->setText(QStringLiteral("2"));
    clicar("bbIncluir");
    f->EditTotalPercDescEnter();
    Achar(f, "EditTotalPercDesc")->setText(QStringLiteral("10"));
    respostas.Responder(mrYes); // above the lines' average allowed discount of 5 %: an order-level request
    f->EditTotalPercDescExit();
    ASSERT_EQ(linhas("select descpvtipo from descpv"), QStringLiteral("P"));

    Achar(f, "EditProCod")->setText(QStringLiteral("101"));
    ASSERT_TRUE(f->ValidarProduto());
    Achar(f, "EditVlVenda")->setText(QStringLiteral("3.00"));
    respostas.Responder(mrOk);
    clicar("bbIncluir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não é permitido dar um desconto no item maior que o permtido se "
                                                          "o pedido já possui requisição de desconto para o cabeçalho"));

    f->QueryPVI.First();
    respostas.Responder(mrYes); // Alterar
    f->DBGridItensDblClick();
    EXPECT_EQ(Achar(f, "EditVlVenda")->text(), QStringLiteral("9,00"));
    Achar(f, "EditVlVenda")->setText(QStringLiteral("8.90"));
    respostas.Responder(mrOk);
    clicar("bbIncluir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não é permitido dar um desconto maior que o existente para esse "
                                                          "item se o pedido já possui requisição de desconto para o "
                                                          "cabeçalho"));
    Achar(f, "EditVlVenda")->setText(QStringLiteral("9.00"));
    Achar(f, "EditQtde")->setText(QStringLiteral("3"));
    clicar("bbIncluir");
    EXPECT_EQ(linhas("select pviseq, pviqtde, pvivlven from pvi"), QStringLiteral("1,3.0000,9.0000"));
}

// Installments typed by hand: a changed value spreads the rest of the order total over the following ones; deleting
// one renumbers the others and splits the total between them again; the save keeps them.
TEST_F(FormPVTest, InstallmentsTypedByHandAreRedistributed)
{
    pedido(600, "AA");
    sql("update pv set pvvltotal = 100;"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviqtde, pviuvemult, pvivv) values "
        "  (600, 1, 100, 1, 4, 1, 25);"
        "update plpg set plpgnegociado = 'S'");
    alterar(600);
    Achar(f, "EditGerTc")->setText(QStringLiteral("1"));
    Achar(f, "EditGerQtde")->setText(QStringLiteral("3"));
    f->EditGerQtdeExit();
    EXPECT_EQ(Achar(f, "EditGerVenc")->text() + QLatin1Char(' ') + Achar(f, "EditGerIntervalo")->text(),
              QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 30"));
    Achar(f, "EditGerVenc")->setText(QDate::currentDate().addDays(10).toString(QStringLiteral("dd/MM/yyyy")));
    QTest::keyClick(Achar(f, "EditGerVenc"), Qt::Key_Return); // Enter in the date generates
    const auto parcelas = [&] {
        QStringList r;
        f->QPvPlpg.VisitarRegistros([&](bool) {
            r << QStringLiteral("%1:%2").arg(f->QPvPlpg[u"pvplpgparc"].AsInteger()).arg(f->QPvPlpg[u"pvplpgv"].AsFloat(), 0, 'f', 2);
        });
        return r.join(QLatin1Char(' '));
    };
    f->QPvPlpg.First();
    f->QPvPlpg.Edit();
    f->QPvPlpg[u"pvplpgv"].SetAsFloat(50);
    f->QPvPlpg.Post();
    EXPECT_EQ(parcelas(), QStringLiteral("1:50.00 2:25.00 3:25.00"));
    EXPECT_EQ(Achar(f, "EditParcLancadas")->text(), QStringLiteral("100,00"));

    f->QPvPlpg.SetRecNo(2);
    respostas.Responder(mrYes);
    f->ExcluirParcela();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Tem certeza que deseja excluir essa parcela?"));
    EXPECT_EQ(parcelas(), QStringLiteral("1:50.00 2:50.00"));
    // A row typed takes the next number and its payment type's description.
    f->QPvPlpg.Append();
    f->QPvPlpg[u"pvplpgtccod"].SetAsInteger(1);
    f->QPvPlpg[u"pvplpgv"].SetAsFloat(0.01);
    f->QPvPlpg[u"pvplpgdtvenc"].SetAsDate(QDate::currentDate().addDays(40));
    f->QPvPlpg.Post();
    EXPECT_EQ(QStringLiteral("%1 %2").arg(f->QPvPlpg[u"pvplpgparc"].AsInteger()).arg(f->QPvPlpg[u"tcdes"].AsString()),
              QStringLiteral("3 BOLETO"));
    f->QPvPlpg.Delete();
    f->QPvPlpg.Append(); // deleting a row being typed gives up only that row
    respostas.Responder(mrYes);
    f->ExcluirParcela();
    EXPECT_EQ(parcelas(), QStringLiteral("1:50.00 2:50.00"));
    respostas.Responder(mrYes);
    clicar("tbGravar");
    EXPECT_EQ(linhas("select pvplpgparc, pvplpgv from pvplpg order by 1"), QStringLiteral("1,50.0000;2,50.0000"));
}

// An operation that issues NF-e needs the client's delivery street, district and document; a counter order saved
// approved gets a load of its own.
TEST_F(FormPVTest, TheNFeAddressIsCheckedAndACounterOrderGetsItsLoad)
{
    pedido(600, "AA", "APROVADO", "BL");
    sql("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviqtde, pviuvemult, pvivv) values "
        "  (600, 1, 100, 1, 2, 1, 10);"
        "update opnf set opnfesp = 'NF', opnfsta = 'GC'; update conf set conf_usa_nfe = 'S' where confempparcod = 1");
    alterar(600);
    EXPECT_EQ(gravarRecusado(), QStringLiteral("Cliente não possui Endereço de Entrega."));
    // Enter in the discount value and in the freight checks the header as the save does, and stays on a refusal.
    for (const char* nome : {"DBEditVlDesc", "DBEditFrete"}) {
        auto* edit = Achar(f, nome);
        edit->setFocus();
        respostas.Responder(mrOk);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Cliente não possui Endereço de Entrega.")) << nome;
        EXPECT_TRUE(Achar(f, "DBEditCliCod")->hasFocus()) << nome;
    }
    sql("update cli set cliruaent = 'RUA A, 10', clibaient = 'CENTRO' where cliparcod = 50");
    Achar(f, "DBEditFrete")->setFocus();
    QTest::keyClick(Achar(f, "DBEditFrete"), Qt::Key_Return); // no message: the header is whole
    EXPECT_FALSE(Achar(f, "DBEditFrete")->hasFocus());
    sql("update cli set cliruaent = 'RUA A, 10', clibaient = null where cliparcod = 50");
    EXPECT_EQ(gravarRecusado(), QStringLiteral("Cliente não possui Bairro de Entrega."));
    sql("update cli set clibaient = 'CENTRO' where cliparcod = 50");
    respostas.Responder(mrYes);
    clicar("tbGravar");
    EXPECT_EQ(linhas("select carsta, cartf, carobs from car join pv on pvcarcod = carcod"),
              QStringLiteral("MT,F,Carregamento Balcão"));
    clicar("tbAlterar");
    respostas.Responder(mrYes);
    clicar("tbGravar");
    EXPECT_EQ(valor("select count(*) from car"), QStringLiteral("1")) << "an order with its load gets no other";
}

// The connection cut while a counter order's load is written, after the order's own save: the user is told once
// that the load's work was undone (the screen's own catch of it shows nothing more), the order stays saved without a
// load, and saving it again gives it its load.
TEST_F(FormPVTest, ALoadCutOffByALostConnectionIsToldOnceAndTheNextSaveWritesIt)
{
    pedido(600, "AA", "APROVADO", "BL");
    sql("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviqtde, pviuvemult, pvivv) values "
        "  (600, 1, 100, 1, 2, 1, 10)");
    test::ConexaoReencaminhada conexao(params());
    respostas.AceitarAvisos();
    alterar(600);
    conexao.Rele.Cortar(test::ReencaminhadorPg::AntesDoResultado, "insert into car");
    respostas.Responder(mrYes);
    clicar("tbGravar");
    EXPECT_TRUE(conexao.Rele.Cortou());
    const auto avisos = [&] {
        return respostas.TextosMensagens().filter(QStringLiteral("A conexão com o servidor foi perdida"));
    };
    EXPECT_EQ(avisos(), QStringList{MensagemConexaoPerdida(TTrabalhoPerdido::Desfeito, true)}) << "told once";
    EXPECT_EQ(linhas("select pvsta, pvcarcod is null from pv where pvcod = 600"), QStringLiteral("AA,t"));
    EXPECT_EQ(valor("select count(*) from car"), QStringLiteral("0"));
    respostas.Limpar();
    respostas.AceitarAvisos();
    clicar("tbAlterar");
    respostas.Responder(mrYes);
    clicar("tbGravar");
    EXPECT_EQ(avisos(), QStringList{});
    EXPECT_EQ(linhas("select carsta, cartf, carobs from car join pv on pvcarcod = carcod"),
              QStringLiteral("MT,F,Carregamento Balcão"));
}

// With the group check on, a client whose group has overdue titles opens the group's analysis: blocking there blocks
// every client of the group and refuses the choice; leaving it asks whether to go on.
TEST_F(FormPVTest, AClientsGroupWithOverdueTitlesIsAnalysed)
{
    pedido(600, "AA");
    sql("insert into cliente_grupo (cg_codigo, cg_descricao) values (9, 'REDE SUL');"
        "update cli set cli_cg_codigo = 9;"
        "update conf set confbloqgrupocliente = 'S', confdiasatraso = 5 where confempparcod = 1;"
        "insert into doc (docempparcod, doccod, docdevparcod, docsta, doctipo, docdvenc, docv, doctccod) values "
        "  (1, 1, 51, 'LA', 'CRC', current_date - 10, 80, 1), (1, 2, 51, 'LA', 'CRC', current_date - 2, 70, 1)");
    alterar(600);
    const auto escolher = [&] {
        f->QueryPV[u"pvcliparcod"].SetAsInteger(50);
        f->DBEditCliCodExit();
        return f->QueryPV[u"pvcliparcod"].AsInteger();
    };
    QString memo;
    int titulos = 0;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto* d = static_cast<TFormInfoGrupoCliente*>(&w);
        memo = d->memoObsBloq->toPlainText();
        titulos = d->QueryExt.RecordCount();
        d->memoObsBloq->setPlainText(QStringLiteral("COBRANCA"));
        respostas.Responder(mrYes).Responder(mrOk);
        Achar<QPushButton>(&w, "bbBloquear")->click();
        return int(mrCancel);
    });
    EXPECT_EQ(escolher(), 0);
    EXPECT_EQ(memo, QStringLiteral("Cliente bloqueado devido à pendência financeira no grupo: \"9 - REDE SUL\""));
    EXPECT_EQ(titulos, 1) << "a title two days late is within the company's tolerance";
    EXPECT_EQ(linhas("select cliparcod, clibloq, clibloqobs from cli order by 1"),
              QStringLiteral("50,S,COBRANCA;51,S,COBRANCA"));

    sql("update cli set clibloq = 'N'");
    respostas.ResponderDialogo(mrCancel).Responder(mrYes);
    EXPECT_EQ(escolher(), 50);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja continuar com a venda para esse cliente?"));
    sql("update cli set cli_cg_codigo = null");
    EXPECT_EQ(escolher(), 50) << "a client without a group is not questioned";
}

// F11 shows the picture of the product typed (a product without one is told and nothing opens); a representative
// with a product restriction finds only its own products.
TEST_F(FormPVTest, AProductsPictureAndTheRepresentativesProducts)
{
    produtos();
    pedido(600, "AA");
    alterar(600);
    Achar(f, "EditProCod")->setText(QStringLiteral("100"));
    respostas.Responder(mrOk);
    int tecla = Qt::Key_F11;
    f->FormKeyDown(tecla, Qt::NoModifier);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("O produto 100 não arquivo de imagem cadastrado"));
    EXPECT_TRUE(respostas.Dialogos().isEmpty());
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("100.png"));
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    ASSERT_TRUE(imagem.save(arquivo));
    sql(QStringLiteral("update pro set proarqfoto = '%1' where procod = 100").arg(arquivo).toUtf8().constData());
    bool mostrada = false;
    respostas.ResponderDialogo([&](QWidget& w) {
        mostrada = w.windowTitle() == QLatin1String("Produto") && w.findChild<TFrameImgPro*>()->TemImagem();
        return int(mrCancel);
    });
    tecla = Qt::Key_F11;
    f->FormKeyDown(tecla, Qt::NoModifier);
    EXPECT_TRUE(mostrada);

    sql("insert into rcapro (rcaprorcaparcod, rcaproprocod) values (30, 101)");
    EXPECT_EQ(LocalizarProdutoItem(QStringLiteral("Pro."), QStringLiteral("100"), 1, 30).Produto, 0);
    EXPECT_EQ(LocalizarProdutoItem(QStringLiteral("Pro."), QStringLiteral("101"), 1, 30).Produto, 101);
    EXPECT_EQ(LocalizarProdutoItem(QStringLiteral("Pro."), QStringLiteral("100"), 1, 31).Produto, 100)
        << "a representative without restrictions finds every product";
}

// Another plan on an order with lines: each line priced again in the client's book keeping its discount ratio, a
// payment type the client may not use with the new plan's term cleared, the header written at once.
TEST_F(FormPVTest, AnotherPlanPricesTheLinesAgain)
{
    produtos();
    sql("update est set estqtde = 100; update preco set precodesc = 20;"
        "insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio, plpgdisp) values "
        "  (2, '60 DIAS', '60', 1, 60, 'S');"
        "update tc set tcpzmediomax = 45");
    pedido(600, "AA");
    alterar(600);
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    Achar(f, "EditProCod")->setText(QStringLiteral("100"));
    ASSERT_TRUE(f->ValidarProduto());
    Achar(f, "EditQtde")->setText(QStringLiteral("2"));
    Achar(f, "EditVlVenda")->setText(QStringLiteral("9.00"));
    clicar("bbIncluir");
    sql("update preco set precovlvendaatual = 12 where precoprocod = 100");
    f->QueryPV[u"pvplpgcod"].SetAsInteger(2);
    f->DBEditPlpgCodExit();
    EXPECT_EQ(linhas("select pvivltab, pvivlven, pvivltotal from pvi"), QStringLiteral("12.0000,10.8000,21.6000"));
    EXPECT_EQ(f->QueryPV[u"pvtccod"].AsInteger(), 0) << "the payment type's term ends at 45 days";
    EXPECT_EQ(linhas("select pvplpgcod, pvvldesc from pv"), QStringLiteral("2,2.4000"));
    EXPECT_EQ(Achar(f, "EditVlTabela")->text(), QStringLiteral("24,00"));
}

// Taking a line: the quantity above zero and whole unless the packaging sells fractions, the operation's stock rule
// over the quantity, and the managerial stock where the company does not work with cuts.
TEST_F(FormPVTest, ALinesQuantityIsHeldToItsPackagingAndStock)
{
    produtos();
    sql("update conf set conftravaprodutosemestoque = 'S' where confempparcod = 1");
    pedido(600, "AA");
    alterar(600);
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    Achar(f, "EditProCod")->setText(QStringLiteral("100"));
    ASSERT_TRUE(f->ValidarProduto());
    for (const auto& [quantidade, recusa] :
         {std::pair{"0", "A quantidade deve ser maior que zero!"},
          {"1,5", "O sistema está configurado para utilizar somente quantidades inteiras nas vendas.\r\nNão é permitido "
                  "inserir valores fracionados!\r\nSe você deseja trabalhar com quantidades fracionadas vá no cadastro de "
                  "produtos e altere a opção: \r\n\"Vende quantidade fracionada.\" "},
          {"11", "Estoque Loja I insuficiente \r\n(REGRA VERIFICAR ESTOQUE ATIVADA)."}}) {
        Achar(f, "EditQtde")->setText(QString::fromUtf8(quantidade));
        respostas.Responder(mrOk);
        clicar("bbIncluir");
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(recusa)) << quantidade;
    }
    EXPECT_EQ(valor("select count(*) from pvi"), QStringLiteral("0"));
    Achar(f, "EditQtde")->setText(QStringLiteral("10"));
    clicar("bbIncluir");
    EXPECT_EQ(valor("select pviqtde from pvi"), QStringLiteral("10.0000"));
}

// Choosing a client fills its payment type, operation and, on telemarketing, its representative; a client without a
// payment type for the plan, or whose price book is of another state than its delivery address, is refused.
TEST_F(FormPVTest, AClientBringsItsPaymentTypeOperationAndRepresentative)
{
    pedido(600, "AA");
    sql("delete from clitc where clitccliparcod = 51;"
        "insert into mun (muncod, mundes, munufsigla) values (1, 'CAMPINAS', 'SP'), (2, 'CANOAS', 'RS');"
        "update lp set lpuf = 'SP'; update cli set climuncodent = 2, cliobsnf = 'DESCARGA NA DOCA 2';"
        "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (2, 'VENDA CONSUMIDOR', 'G', 'VE');"
        "insert into eol (eolempparcod, eolopnfcod, eol_vende_cpf) values (1, 2, 'N');"
        "update cli set cliopnfcod = 2 where cliparcod = 50");
    alterar(600);
    const auto escolher = [&](int cliente) {
        f->QueryPV[u"pvrcaparcod"].Clear();
        f->QueryPV[u"pvplpgcod"].SetAsInteger(1); // a refused client takes its plan with it
        f->QueryPV[u"pvcliparcod"].SetAsInteger(cliente);
        f->DBEditCliCodExit();
        return f->QueryPV[u"pvcliparcod"].AsInteger();
    };
    respostas.Responder(mrOk);
    EXPECT_EQ(escolher(51), 0);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Esse cliente não possui Cobrança configurada"));
    respostas.Responder(mrOk);
    EXPECT_EQ(escolher(50), 0);
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("UF Venda difere da UF Livro de Preço.\r\nUF Venda: RS\r\nUF Livro: SP\r\nInformar Livro "
                             "de Preço correto no cadastro de cliente em dados gerenciais."));
    sql("update cli set climuncodent = 1");
    EXPECT_EQ(escolher(50), 50);
    EXPECT_EQ(QStringLiteral("%1/%2/%3")
                  .arg(f->QueryPV[u"pvtccod"].AsInteger())
                  .arg(f->QueryPV[u"pvopnfcod"].AsInteger())
                  .arg(f->QueryPV[u"pvrcaparcod"].AsInteger()),
              QStringLiteral("1/2/30"));
    EXPECT_EQ(f->MemoObsNF->toPlainText(), QStringLiteral("DESCARGA NA DOCA 2"));
}

// A new installation's first order, from a client of any state, priced from the installation's default book 10: a
// book of no state is refused in the same words, the status line saying the book has none and where it gets one; the
// company's address gives it the company's state, and a client of that state is taken; a client of another state is
// refused naming the book, both states and where each book is set, and is taken once given a book of its own state.
TEST_F(FormPVTest, ANewInstallationsFirstOrderIsPricedFromTheCompanysBookOfItsState)
{
    pedido(600, "AA");
    sql("update cli set clilpcod = null; delete from lp where lpcod = 1;"
        "insert into mun (muncod, mundes, munufsigla) values (1, 'CAMPINAS', 'SP'), (2, 'NITEROI', 'RJ');"
        "update cli set climuncodent = 1 where cliparcod = 50; update cli set climuncodent = 2 where cliparcod = 51");
    ASSERT_EQ(valor("select conflpcod || '/' || trim(lpuf) from conf join lp on lpcod = conflpcod"), "10/");
    alterar(600);
    const auto escolher = [&](int cliente) {
        f->StatusBar1->clearMessage();
        f->QueryPV[u"pvrcaparcod"].Clear();
        f->QueryPV[u"pvplpgcod"].SetAsInteger(1);
        f->QueryPV[u"pvcliparcod"].SetAsInteger(cliente);
        f->DBEditCliCodExit();
        return f->QueryPV[u"pvcliparcod"].AsInteger();
    };
    respostas.AceitarAvisos();
    const auto recusa = [](const char* venda, const char* livro) {
        return QStringLiteral("UF Venda difere da UF Livro de Preço.\r\nUF Venda: %1\r\nUF Livro: %2\r\nInformar Livro "
                              "de Preço correto no cadastro de cliente em dados gerenciais.")
            .arg(QLatin1String(venda), QLatin1String(livro));
    };
    struct Caso {
        const char* passo;  // SQL of the step, before the client is chosen
        int cliente;
        bool aceito;
        const char* venda, *livro; // the refusal's states
        const char* linha;  // what the status line says
    } casos[] = {
        {"", 50, false, "SP", "", "Livro 10 \"LIVRO PADRÃO\" sem UF: informe a UF do livro em Preços > Livro de "
                                  "Preço, atalho 42, ou grave o endereço da empresa em Cadastros > Empresas, atalho 4."},
        // The company's address saved: its default book takes its state.
        {"update par set parmuncod = 1 where parcod = 1; select f_livro_padrao_uf_empresa(1)", 50, true, "", "", ""},
        {"", 51, false, "RJ", "SP", "Livro 10 \"LIVRO PADRÃO\" é da UF SP e o cliente da UF RJ: UF do livro em "
                                    "Preços > Livro de Preço, atalho 42; livro do cliente em Vendas > Clientes, atalho "
                                    "101, \"Dados da Carteira\"."},
        {"insert into lp (lpcod, lpdes, lpempparcod, lpuf) values (11, 'LIVRO RJ', 1, 'RJ');"
         "update cli set clilpcod = 11 where cliparcod = 51", 51, true, "", "", ""},
    };
    for (const Caso& c : casos) {
        if (*c.passo)
            sql(c.passo);
        respostas.Limpar();
        EXPECT_EQ(escolher(c.cliente) == c.cliente, c.aceito) << c.cliente << " " << c.passo;
        if (c.aceito) {
            EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u" / ").toStdString();
            continue;
        }
        EXPECT_EQ(respostas.Ultima().mensagem, recusa(c.venda, c.livro)) << c.cliente;
        EXPECT_EQ(f->StatusBar1->currentMessage(), QString::fromUtf8(c.linha)) << c.cliente;
    }
    // The company's save gives no state to a book that has one.
    EXPECT_EQ(valor("select string_agg(lpcod || lpuf, ',' order by lpcod) from lp"), "10SP,11RJ");
}

// A new order's header shows what the client typed on it brings - its document, credit and what is left of it,
// fantasy name, district, plan and the plan's average term - not the empty figures of the header written at "Novo".
// A client whose collection types hold no term of its plan is refused in the same words, the status line saying
// which plan's term they must hold and where the client's types are given; a client without any is told so.
TEST_F(FormPVTest, TheHeaderShowsWhatTheChosenClientBrings)
{
    sql("update cli set cli_plano_pagamento = 1, clibaient = 'CENTRO' where cliparcod = 50;"
        "update cli set cli_plano_pagamento = 1 where cliparcod = 51");
    abrir();
    clicar("tbNovo");
    const char* const cabecalho[] = {"EditCliCNPJ", "EditLimite", "EditLimiteDisp", "EditCliFan", "EditBairro",
                                     "EditPlpgDes", "EditPzMedio"};
    for (const char* nome : cabecalho)
        EXPECT_EQ(Achar(f, nome)->text(), QString()) << nome << " before a client";
    // Typed and left as the clerk does.
    const auto digitarCliente = [&](const char* cliente) {
        f->DBEditCliCod->setFocus();
        f->DBEditCliCod->selectAll();
        QTest::keyClicks(f->DBEditCliCod, QString::fromLatin1(cliente));
        f->DBEditPedCli->setFocus();
        return f->QueryPV[u"pvcliparcod"].AsInteger();
    };
    ASSERT_EQ(digitarCliente("50"), 50) << respostas.TextosMensagens().join(u" / ").toStdString();
    const std::pair<const char*, const char*> mostrados[] = {
        {"EditCliCNPJ", "11.222.333/0001-81"}, {"EditLimite", "5.000,00"}, {"EditLimiteDisp", "5.000,00"},
        {"EditCliFan", "BOA VISTA"},           {"EditBairro", "CENTRO"},  {"EditPlpgDes", "30 DIAS"},
        {"EditPzMedio", "30"},                 {"EditResFan", "BOA VISTA"}};
    for (const auto& [nome, texto] : mostrados)
        EXPECT_EQ(Achar(f, nome)->text(), QString::fromUtf8(texto)) << nome;
    EXPECT_EQ(f->QueryPV[u"pvtccod"].AsInteger(), 1);

    // The collection type holds terms up to 20 days: none of the client's holds the plan's 30.
    sql("update tc set tcpzmediomax = 20 where tccod = 1");
    respostas.Responder(mrOk);
    EXPECT_EQ(digitarCliente("51"), 0);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Esse cliente não possui Cobrança configurada"));
    EXPECT_EQ(f->StatusBar1->currentMessage(),
              QStringLiteral("Cobrança: nenhum dos 1 tipo(s) de cobrança do cliente aceita o prazo médio do plano \"30 "
                             "DIAS\" (prazo médio de 30 dia(s)); informe um tipo cuja faixa de prazo médio o contenha "
                             "em Vendas > Clientes, atalho 101, página \"Dados Gerenciais\", grupo \"Tipos de "
                             "Cobrança\"."));
    for (const char* nome : cabecalho)
        EXPECT_EQ(Achar(f, nome)->text(), QString()) << nome << " after the refusal";
    sql("delete from clitc where clitccliparcod = 51");
    respostas.Responder(mrOk);
    EXPECT_EQ(digitarCliente("51"), 0);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Esse cliente não possui Cobrança configurada"));
    EXPECT_TRUE(f->StatusBar1->currentMessage().startsWith(
        QStringLiteral("Cobrança: o cliente não tem tipo de cobrança; para o plano \"30 DIAS\" (prazo médio de 30 "
                       "dia(s)) informe um tipo que aceite esse prazo médio em Vendas > Clientes, atalho 101")))
        << f->StatusBar1->currentMessage().toStdString();
    sql("update tc set tcpzmediomax = 90 where tccod = 1");
    EXPECT_EQ(digitarCliente("50"), 50);
    EXPECT_EQ(f->StatusBar1->currentMessage(), QString()) << "a client that gets its type clears the line";
    EXPECT_EQ(Achar(f, "EditLimite")->text(), QStringLiteral("5.000,00"));
}

// A client with a CPF takes its own operation only when the operation may be sold to a CPF; otherwise the order keeps
// its operation when that one may, else the field is left for the user to choose (the approval would refuse it).
TEST_F(FormPVTest, ACpfClientTakesItsOperationOnlyWhenItMaySellToACpf)
{
    sql("insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (2, 'VENDA CONSUMIDOR', 'G', 'VE');"
        "insert into eol (eolempparcod, eolopnfcod, eol_vende_cpf) values (1, 2, 'N');"
        "update par set parcnpjcpf = '123.456.789-09' where parcod = 51; update cli set cliopnfcod = 2");
    struct Caso {
        const char *clienteVendeCpf, *pedidoVendeCpf;
        int cliente, operacao;
    } casos[] = {
        {"S", "N", 51, 2},
        {"N", "S", 51, 1},
        {"N", "N", 51, 0},
        {"N", "N", 50, 2}, // a CNPJ: any operation of the company
    };
    int codigo = 600;
    for (const Caso& c : casos) {
        sql(QStringLiteral("update eol set eol_vende_cpf = '%1' where eolopnfcod = 2; update eol set eol_vende_cpf = "
                           "'%2' where eolopnfcod = 1")
                .arg(QLatin1String(c.clienteVendeCpf), QLatin1String(c.pedidoVendeCpf))
                .toUtf8()
                .constData());
        pedido(codigo, "AA");
        delete f.data();
        alterar(codigo);
        f->QueryPV[u"pvcliparcod"].SetAsInteger(c.cliente);
        f->DBEditCliCodExit();
        EXPECT_EQ(f->QueryPV[u"pvcliparcod"].AsInteger(), c.cliente) << codigo;
        EXPECT_EQ(f->QueryPV[u"pvopnfcod"].AsInteger(), c.operacao) << codigo;
        EXPECT_EQ(Achar(f, "EditOpnfDes")->text().isEmpty(), c.operacao == 0) << codigo;
        sql(QStringLiteral("update pv set pvsit = 'APROVADO', pvusuparcodalterando = 0 where pvcod = %1")
                .arg(codigo++).toUtf8().constData());
    }
}

// The gross weight of the lines taken since the screen opened follows new, changed and removed lines in the status
// bar; the freight typed moves the order's totals at each key.
TEST_F(FormPVTest, TheGrossWeightAndTheFreightFollowWhatIsTyped)
{
    produtos();
    sql("update uve set uvepesobruto = 2.5 where uvecod = 5000; update est set estqtde = 100");
    pedido(600, "AA");
    alterar(600);
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    const auto digitar = [&](const char* quantidade) {
        Achar(f, "EditProCod")->setText(QStringLiteral("100"));
        f->EditProCodExit();
        Achar(f, "EditQtde")->setText(QString::fromLatin1(quantidade));
        clicar("bbIncluir");
        return f->StatusBar1->TextoPainel(0);
    };
    EXPECT_EQ(digitar("4"), QStringLiteral("Peso Bruto: 10,0000"));
    respostas.Responder(mrYes); // Alterar
    EXPECT_EQ(digitar("2"), QStringLiteral("Peso Bruto: 5,0000"));
    respostas.Responder(mrNo).Responder(mrYes); // Excluir, confirmed
    Achar(f, "EditProCod")->setText(QStringLiteral("100"));
    f->EditProCodExit();
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Peso Bruto: 0,0000"));

    Achar(f, "EditProCod")->setText(QStringLiteral("100"));
    ASSERT_TRUE(f->ValidarProduto());
    Achar(f, "EditQtde")->setText(QStringLiteral("4"));
    clicar("bbIncluir");
    Achar(f, "DBEditFrete")->clear();
    QTest::keyClicks(Achar(f, "DBEditFrete"), QStringLiteral("30"));
    EXPECT_EQ(Achar(f, "EditTotal")->text(), QStringLiteral("70,00"));
    EXPECT_DOUBLE_EQ(f->QueryPV[u"pvvltotal"].AsFloat(), 70);
}

// The payment type tells the bank-slip minimum of the client's plan; the operation needs a client; "Origem" tells
// where the product's price comes from.
TEST_F(FormPVTest, PaymentTypeOperationAndThePricesOrigin)
{
    produtos();
    sql("update tc set tctdoc = 'BO'; update cli set clidespbol = 2.5 where cliparcod = 50; update plpg set plpgnumparc = 2");
    pedido(600, "AA");
    alterar(600);
    respostas.Responder(mrOk);
    f->DBEditTcCodExit();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Valor mínimo para boleto: 05,00"));

    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    Achar(f, "EditProCod")->setText(QStringLiteral("100"));
    ASSERT_TRUE(f->ValidarProduto());
    respostas.Responder(mrOk);
    clicar("bbOrigemPreco");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("PREÇO DO LIVRO 1"));

    f->QueryPV[u"pvcliparcod"].Clear();
    respostas.Responder(mrOk);
    f->DBEditOpnfCodExit();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o Cliente"));
    EXPECT_EQ(f->QueryPV[u"pvopnfcod"].AsInteger(), 0);
}

// The header's lookups follow the order: the client's payment types within the plan's term, the plans within the
// client's term or allowed to it, the representative's clients.
TEST_F(FormPVTest, TheHeadersLookupsFollowTheClientAndRepresentative)
{
    sql("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio, plpgdisp) values "
        "  (2, '60 DIAS', '60', 1, 60, 'S'); update tc set tcpzmediomax = 45");
    EXPECT_TRUE(Lookups::TipoCobrancaCliente.Existe(1, QVariantList{50, 1}));
    EXPECT_FALSE(Lookups::TipoCobrancaCliente.Existe(1, QVariantList{50, 2})) << "beyond the type's term";
    sql("delete from clitc where clitccliparcod = 51");
    EXPECT_FALSE(Lookups::TipoCobrancaCliente.Existe(1, QVariantList{51, 1})) << "not the client's";

    EXPECT_TRUE(Lookups::PlanoPagamentoPedido.Existe(2, QVariantList{50, 50})) << "a client without a term limit";
    sql("update cli set clipz = 45 where cliparcod = 50");
    EXPECT_FALSE(Lookups::PlanoPagamentoPedido.Existe(2, QVariantList{50, 50}));
    sql("insert into cliplpg (cliplpgcliparcod, cliplpgplpgcod) values (50, 2)");
    EXPECT_TRUE(Lookups::PlanoPagamentoPedido.Existe(2, QVariantList{50, 50})) << "allowed to the client";

    sql("insert into rca (rcaparcod) values (31); update cli set clircaparcod = 31 where cliparcod = 51");
    EXPECT_TRUE(Lookups::ClienteRepresentante.Existe(50, QVariantList{30, 30, 30}));
    EXPECT_FALSE(Lookups::ClienteRepresentante.Existe(51, QVariantList{30, 30, 30}));
    EXPECT_TRUE(Lookups::ClienteRepresentante.Existe(51, QVariantList{0, 0, 0})) << "no representative: any client";
    sql("insert into clirca (clircacliparcod, clircarcaparcod) values (51, 30)");
    EXPECT_TRUE(Lookups::ClienteRepresentante.Existe(51, QVariantList{30, 30, 30})) << "an alternative representative";
    EXPECT_TRUE(Lookups::VendedorCliente.Existe(30, QVariantList{51, 51, 51})) << "the client's alternative";
    EXPECT_TRUE(Lookups::VendedorCliente.Existe(31, QVariantList{51, 51, 51})) << "the client's main one";
    EXPECT_FALSE(Lookups::VendedorCliente.Existe(31, QVariantList{50, 50, 50}));
    EXPECT_TRUE(Lookups::VendedorCliente.Existe(31, QVariantList{0, 0, 0}));
}

// The operation typed on the order is one of its company's that the order may switch to: with lines under an
// operation reserving no stock ("C") only "C" or "GC"; a client with a CPF only those sold to a CPF; never a return
// or a transfer.
TEST_F(FormPVTest, TheOperationFollowsTheOrdersLinesTheClientsDocumentAndItsType)
{
    sql("insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (2, 'CONTA E ORDEM', 'C', 'VE'), "
        "  (3, 'MISTA', 'GC', 'VE'), (4, 'DEVOLUCAO', 'G', 'DF'), (5, 'VENDA CPF', 'G', 'VE');"
        "insert into eol (eolempparcod, eolopnfcod, eol_vende_cpf) values (1, 2, 'N'), (1, 3, 'N'), (1, 4, 'N'), "
        "  (1, 5, 'S')");
    struct Caso {
        int cliente, atual;
        bool linhas;
        int operacao;
        bool aceita;
    } casos[] = {
        {50, 2, false, 1, true}, // no lines: any status
        {50, 2, true, 1, false}, // lines under "C"
        {50, 2, true, 3, true},  // ... may go to "GC"
        {50, 1, true, 2, true},  // lines under "G": any status
        {50, 1, false, 4, false}, // a return
        {51, 1, false, 1, false}, // a client with a CPF: not sold to a CPF
        {51, 1, false, 5, true},
    };
    int pedidoCaso = 700;
    for (const Caso& c : casos) {
        const int codigo = pedidoCaso++;
        pedido(codigo, "AA", "APROVADO", "TL", c.cliente);
        sql(QStringLiteral("update pv set pvopnfcod = %1 where pvcod = %2").arg(c.atual).arg(codigo).toUtf8().constData());
        if (c.linhas)
            sql(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviqtde, pviuvemult) "
                               "values (%1, 1, 100, 1, 2, 1)").arg(codigo).toUtf8().constData());
        delete f.data();
        alterar(codigo);
        // Typed into the edit and left, as the user does.
        auto* edit = Achar(f, "DBEditOpnfCod");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(c.operacao));
        if (!c.aceita)
            respostas.Responder(mrOk);
        Achar(f, "DBEditPedCli")->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(f->QueryPV[u"pvopnfcod"].AsInteger(), c.aceita ? c.operacao : 0) << codigo;
        if (!c.aceita) {
            EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Código \"Operação\" inexistente!")) << codigo;
        }
        EXPECT_EQ(f->StatusOperacao(), valor(QStringLiteral("select trim(opnfsta) from opnf where opnfcod = %1")
                                                  .arg(c.aceita ? c.operacao : c.atual)))
            << codigo;
        // Not left in typing for the next screen to offer.
        sql(QStringLiteral("update pv set pvsit = 'APROVADO', pvusuparcodalterando = 0 where pvcod = %1")
                .arg(codigo).toUtf8().constData());
    }
}

// The line arithmetic of the order screens and the counter screen's lines in memory.
TEST_F(FormPVTest, TheLineArithmeticAndTheCounterLines)
{
    struct Caso {
        double venda, tabela, divisor, quantidade, st, ipi;
        double unitario, percentual, stObtido, total, finalUnitario;
    };
    for (const Caso& c : {Caso{24, 24, 12, 1, 0, 0, 2, 0, 0, 24, 24}, Caso{24, 24, 0, 1, 0, 0, 24, 0, 0, 24, 24},
                          Caso{9, 10, 1, 2, 1.5, 0.9, 9, 10, 1.5, 20.4, 11.4}, Caso{9, 0, 1, 1, 0, 0, 9, 0, 0, 9, 9},
                          Caso{9, 10, 1, 0, 1.5, 0.9, 9, 10, 0, 2.4, 9}}) {
        TPoliticaPVI p;
        p.ValorVenda = c.venda;
        p.ValorTabela = c.tabela;
        p.DivisorUnidade = c.divisor;
        p.Quantidade = c.quantidade;
        p.ValorST = c.st;
        p.ValorIPI = c.ipi;
        EXPECT_DOUBLE_EQ(p.CalcularValorUnitario(), c.unitario);
        EXPECT_DOUBLE_EQ(p.CalcularPercentualDesconto(), c.percentual);
        EXPECT_DOUBLE_EQ(p.ObterValorST(), c.stObtido);
        EXPECT_DOUBLE_EQ(p.CalcularValorTotal(), c.total);
        EXPECT_DOUBLE_EQ(p.CalcularValorFinalUnitario(), c.finalUnitario);
    }

    struct Pedido : IPedido {
        double desconto = -1;
        void AtualizarValorDesconto(double d) override { desconto = d; }
    };
    auto pedido = std::make_shared<Pedido>();
    TPVControle controle(pedido);
    controle.CarregarItens(0);
    EXPECT_TRUE(controle.Itens().isEmpty());
    controle.GravarItem(100, 5000, 10, 95, 100);
    EXPECT_DOUBLE_EQ(pedido->desconto, 50);
    controle.GravarItem(100, 5000, 10, 90, 100); // the same product and packaging: replaced
    EXPECT_EQ(controle.Itens().size(), 1);
    EXPECT_DOUBLE_EQ(pedido->desconto, 100);
    EXPECT_TRUE(controle.ValidarSaldoFlexivel(10, 100)) << "10 % of 1.000,00 against a balance of 100,00";
    EXPECT_FALSE(controle.ValidarSaldoFlexivel(10, 99.99));
    controle.ExcluirItem(100, 5000);
    EXPECT_DOUBLE_EQ(pedido->desconto, 0);
}

// "Excluir" refuses from the stored status (the rights for mapped and loaded orders) and for an order another one
// refers to, before anything is asked; otherwise confirmed, it hands the order to the deletion dialog as "formpv"
// and treats the reservations even when the dialog is cancelled.
TEST_F(FormPVTest, ExclusionRefusalsAndTheDeletionDialog)
{
    struct Caso {
        const char* status;
        const char* direito; // special right of Ana's, or ""
        int referente;       // a non-excluded order referring to this one
        const char* recusa;  // "" : handed to the dialog
    };
    const Caso casos[] = {
        {"MP", "", 0, "Pedido já foi Separado. Solicite ao supervisor a exclusão do pedido."},
        {"MT", "", 0, "Pedido já foi Carregado. Solicite ao supervisor a exclusão do pedido."},
        {"FT", "", 0, "Pedido já foi Faturado."},
        {"AA", "", 601, "Este pedido esta referenciado ao pedido: 601\r\nÉ necessário primeiro excluir o pedido referenciado."},
        {"MP", "ALTERAR_PEDIDO_MAPEADO", 0, ""},
        {"MT", "ALTERAR_PEDIDO_MONTADO", 0, ""},
        {"SP", "", 0, ""},
    };
    QString origem;
    DefinirFabricaExclusaoComMotivo([&](const QString& o, TDataSource*) {
        origem = o;
        return std::make_unique<QWidget>();
    });
    respostas.AceitarAvisos();
    abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status + std::string(" ") + c.direito);
        sql("delete from pv; delete from privesp");
        pedido(600, "AA");
        if (c.referente > 0) {
            pedido(c.referente, "AA");
            sql("update pv set pvrefpvcod = 600 where pvcod = 601");
        }
        if (*c.direito)
            sql(QStringLiteral("insert into privesp (privespusucod, privespacao) values (7, '%1')")
                    .arg(QLatin1String(c.direito)).toUtf8().constData());
        f->QueryPV.Open(QVariantList{600, 1});
        f->AtualizarEstadoControles();
        // The order moved on another workstation after it was shown.
        sql(QStringLiteral("update pv set pvsta = '%1' where pvcod = 600").arg(QLatin1String(c.status)).toUtf8().constData());
        origem.clear();
        respostas.Limpar();
        const QString recusa = QString::fromUtf8(c.recusa);
        if (recusa.isEmpty())
            respostas.Responder(mrYes).ResponderDialogo(mrCancel);
        f->tbExcluirClick();
        if (recusa.isEmpty()) {
            EXPECT_EQ(origem, QStringLiteral("formpv"));
            EXPECT_FALSE(f->tbExcluir->isEnabled());
        } else {
            EXPECT_EQ(respostas.Mensagens().size(), 1) << "nothing asked after the refusal";
            EXPECT_EQ(respostas.Ultima().mensagem, recusa);
            EXPECT_TRUE(origem.isEmpty());
        }
        EXPECT_EQ(valor("select pvsta from pv where pvcod = 600"), QString::fromLatin1(c.status));
    }
    DefinirFabricaExclusaoComMotivo(nullptr);
}

// "Mapear": a blocked or pending order, or one loaded on another workstation meanwhile, changes nothing and prints
// nothing; an approved one goes to "MP" with its history row, and its map is printed.
TEST_F(FormPVTest, MapearMovesOnlyAnApprovedOrderAndPrintsItsMap)
{
    QStringList impressos;
    DefinirFabricaGerenciadorImpressao([&](const QString& o, const QString& p) {
        impressos << o + u' ' + p;
        return std::make_unique<QWidget>();
    });
    respostas.AceitarAvisos();
    abrir();
    struct Caso {
        const char* antes;   // SQL after the order was shown
        const char* aviso;
    };
    const Caso casos[] = {
        {"update pv set pvbloq = 'S' where pvcod = 600", "Pedido pendente de autorização de desconto!"},
        {"update pv set pvsta = 'AP' where pvcod = 600",
         "Pedido com status PENDENTE, por favor mudar o status para APROVADO primeiro."},
        {"update pv set pvsta = 'MT' where pvcod = 600", "O pedido 600 não está mais disponível e não foi mapeado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso);
        sql("delete from pvs; delete from pv");
        pedido(600, "AA");
        f->QueryPV.Open(QVariantList{600, 1});
        sql(c.antes);
        const QString antes = valor("select pvsta || coalesce(pvbloq, '') || (select count(*) from pvs) from pv");
        f->tbMapearClick();
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.aviso));
        EXPECT_EQ(valor("select pvsta || coalesce(pvbloq, '') || (select count(*) from pvs) from pv"), antes);
        EXPECT_TRUE(impressos.isEmpty());
    }
    sql("delete from pvs; delete from pv");
    pedido(600, "AA");
    sql("insert into pvs (pvspvempparcod, pvspvcod, pvsparcod, pvspvsta, pvsdhi) values (1, 600, 7, 'AA', now())");
    f->QueryPV.Open(QVariantList{600, 1});
    respostas.ResponderDialogo(mrOk);
    f->tbMapearClick();
    EXPECT_EQ(impressos, QStringList{QStringLiteral("MAPA_SEP_PED P_PVCOD=600")});
    EXPECT_EQ(valor("select pvsta from pv where pvcod = 600"), "MP");
    EXPECT_EQ(valor("select string_agg(pvspvsta || pvsparcod || (pvsdhf is null), ' ' order by pvsdhi, pvspvsta) "
                    "from pvs"),
              "AA7false MP7true");
    EXPECT_EQ(f->QueryPV[u"pvsta"].AsString(), "MP") << "the order shown again";
    DefinirFabricaGerenciadorImpressao(nullptr);
}

// "Importar Proposta" on a new order: the proposals of the order's client not held by a live order are offered; the
// one chosen is taken by the order at once and its items enter as typed lines at today's price (1500 units as
// 1500), each from an empty item area, so an item without a price after a refused one takes nothing of it; the items
// that became no line are named. Once its order is excluded the proposal is offered again; a list closed without a
// choice gives the new order up silently.
TEST_F(FormPVTest, AProposalBecomesTheLinesOfANewOrder)
{
    produtos();
    // Proposal 1 of client 50: rice 1500 at 7,00 (today's price is 10,00), beans 20 (10 in stock), sugar 102 without a
    // packaging for sale, coffee 103 without a price. Proposal 2 is another client's, 3 is not approved.
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (102, 'ACUCAR', 1, 1, '17019900'), "
        "  (103, 'CAFE', 1, 1, '09012100');"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven) values "
        "  (7001, 102, 'A', 'FARDO', 'FD', 10, 2, 'S'), (7100, 103, 'P', 'CAIXA', 'CX', 1, 3, 'S');"
        "insert into est (estempparcod, estprocod, estqtde) values (1, 102, 10), (1, 103, 10);"
        "update est set estqtde = 5000 where estprocod = 100;"
        "update cli set climuncodent = 900, clilim = 100000 where cliparcod = 50;"
        "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod) values "
        "  ('09012100', 1, 'SP', 'SP', 90);"
        "update est set estcstpiscofinscod = '01';"
        "update conf set conf_rca_pvvarejo = 30, conf_opnf_pvvarejo = 1, confpvobsprop = 'CONFORME PROPOSTA' "
        "  where confempparcod = 1;"
        "insert into pi (picod, pinum, piempparcod, piparcod, picliparcod, pista, pivl, piobs) values "
        "  (1, 501, 1, 50, 50, 'AA', 10570, 'ENTREGAR PELA MANHA'), (2, 502, 1, 51, 51, 'AA', 1, ''), "
        "  (3, 503, 1, 50, 50, 'AP', 1, '');"
        "insert into pii (piipicod, piipiempparcod, piiseq, piiprocod, piiqtde, piivl) values (1, 1, 1, 100, 1500, 7), "
        "  (1, 1, 2, 101, 20, 4), (1, 1, 3, 102, 1, 1), (1, 1, 4, 103, 2, 1), (2, 1, 1, 100, 1, 1), (3, 1, 1, 100, 1, 1)");
    abrir();
    EXPECT_FALSE(f->tbImportProp->isEnabled());
    // A new order of client 50; the proposals the list offers, then the one chosen (none: -1).
    QStringList oferecidas;
    const auto importar = [&](int escolha) {
        respostas.ResponderDialogo([&oferecidas, escolha](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            oferecidas.clear();
            for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
                oferecidas << l.QueryLoc.Fields(0).AsString();
            if (escolha < 0 || !l.QueryLoc.Locate(l.QueryLoc.Fields(0).FieldName(), escolha)) {
                QTest::keyClick(l.DBGridB, Qt::Key_Escape);
                return int(mrCancel);
            }
            l.DBGridBDblClick();
            return l.ModalResult();
        });
        f->tbImportProp->click();
    };
    const auto novo = [&] {
        clicar("tbNovo");
        f->QueryPV[u"pvplpgcod"].SetAsInteger(1);
        f->QueryPV[u"pvcliparcod"].SetAsInteger(50);
        f->DBEditCliCodExit();
        EXPECT_TRUE(f->tbImportProp->isEnabled());
        return f->CodigoPedido();
    };

    // Proposal 4 of the same client, of another fantasy name later in the alphabet: the newest comes first.
    sql("insert into pi (picod, pinum, piempparcod, piparcod, picliparcod, pista, pivl, piobs) values "
        "  (4, 504, 1, 51, 50, 'AA', 1, '')");
    const int primeiro = novo();
    respostas.AceitarAvisos();
    importar(1);
    EXPECT_EQ(oferecidas, (QStringList{QStringLiteral("4"), QStringLiteral("1")}));
    sql("update pi set pista = 'AP' where picod = 4");
    EXPECT_EQ(Achar(f, "EditPropCod")->text(), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("select pvpropcod from pv where pvcod = %1").arg(primeiro)), QStringLiteral("1"));
    EXPECT_EQ(linhas(QStringLiteral("select pviprocod, pviqtde, pvivlven from pvi where pvipvcod = %1 order by pviseq")
                         .arg(primeiro)),
              QStringLiteral("100,1500.0000,10.0000"));
    EXPECT_EQ(respostas.TextosMensagens().last(),
              QStringLiteral("Itens da proposta que não entraram no pedido:\r\n101 - FEIJAO\r\n102 - ACUCAR\r\n103 - CAFE"));
    EXPECT_EQ(f->MemoObsNF->toPlainText(), QStringLiteral("ENTREGAR PELA MANHA"));
    EXPECT_EQ(f->MemoObsPed->toPlainText(), QStringLiteral("CONFORME PROPOSTA"));
    EXPECT_TRUE(Achar(f, "EditProCod")->text().isEmpty()) << "the item area left empty";
    respostas.Responder(mrYes).Responder(mrOk);
    clicar("tbGravar");
    EXPECT_EQ(valor(QStringLiteral("select pvpropcod from pv where pvcod = %1").arg(primeiro)), QStringLiteral("1"));

    // Held by a live order: not offered (an empty list, said so), the new order given up.
    const int segundo = novo();
    respostas.Limpar();
    respostas.Responder(mrOk);
    f->tbImportProp->click();
    EXPECT_EQ(respostas.TextosMensagens().join(u'|'), QStringLiteral("Listagem vazia!"));
    EXPECT_EQ(valor(QStringLiteral("select pvsta from pv where pvcod = %1").arg(segundo)), QStringLiteral("EX"));

    // Its order excluded: offered again; the list closed without a choice gives the new order up, saying nothing.
    sql(QStringLiteral("update pv set pvsta = 'EX' where pvcod = %1").arg(primeiro).toUtf8().constData());
    const int terceiro = novo();
    respostas.Limpar();
    importar(-1);
    EXPECT_EQ(oferecidas, QStringList{QStringLiteral("1")});
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty());
    EXPECT_EQ(valor(QStringLiteral("select pvsta from pv where pvcod = %1").arg(terceiro)), QStringLiteral("EX"));
    const int quarto = novo();
    respostas.AceitarAvisos();
    importar(1);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from pvi where pvipvcod = %1").arg(quarto)), QStringLiteral("1"));
}

// Two stations import one proposal: the other holds it in an order not yet committed; this one waits on the key,
// is told which order has it and gives its new order up, no line entered.
TEST_F(FormPVTest, TwoStationsImportingOneProposalLeaveItWithOne)
{
    produtos();
    sql("update conf set conf_rca_pvvarejo = 30, conf_opnf_pvvarejo = 1 where confempparcod = 1;"
        "update cli set climuncodent = 900;"
        "insert into pi (picod, pinum, piempparcod, piparcod, picliparcod, pista) values (1, 501, 1, 50, 50, 'AA');"
        "insert into pii (piipicod, piipiempparcod, piiseq, piiprocod, piiqtde) values (1, 1, 1, 100, 2)");
    abrir();
    clicar("tbNovo");
    f->QueryPV[u"pvplpgcod"].SetAsInteger(1);
    f->QueryPV[u"pvcliparcod"].SetAsInteger(50);
    f->DBEditCliCodExit();
    const int meu = f->CodigoPedido();
    sql("begin; insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvpropcod) values (990, 1, 'AP', 50, 1)");
    std::thread soltar = QuandoBloquear([&] { db().exec("commit"); });
    respostas.AceitarAvisos();
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        EXPECT_TRUE(l.QueryLoc.Locate(l.QueryLoc.Fields(0).FieldName(), 1)) << "the other's order is not committed";
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    f->tbImportProp->click();
    soltar.join();
    EXPECT_EQ(respostas.TextosMensagens().join(u'|'), QStringLiteral("A proposta 1 já foi importada no pedido 990."));
    EXPECT_EQ(linhas(QStringLiteral("select pvsta, coalesce(pvpropcod, 0) from pv where pvcod = %1").arg(meu)),
              QStringLiteral("EX,0"));
    EXPECT_EQ(valor("select count(*) from pvi"), QStringLiteral("0"));
    EXPECT_TRUE(Achar(f, "EditPropCod")->text().isEmpty());
}

} // namespace
