// The counter sale order screen driven by its components' names: "Novo" storing the order at once with the
// company's counter defaults, items typed by code, reference and bar code stored as they are taken, an order left in
// typing taken up or excluded, "Gravar" as a budget (no credit, load, hand-over or map) and as an approved order
// (handed over with one load however often it is saved), the credit limit turned into a request, the rep's flexible
// balance at saving, F12, and the sales restriction cutting a line.
#include "framework/crud/EventosPermissao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosAutorizacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosSistema.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnBase.h"
#include "sales/counter/UnDMPVBalcaoBuscaPro.h"
#include "sales/counter/UnPVBalcao.h"
#include "sales/counter/UnPVBalcaoBuscaPro.h"
#include "sales/counter/UnPVBalcaoBuscaProInsert.h"
#include "sales/orders/UnPVBuscaPro.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormPVBalcaoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        // Ana (7) sells at the counter; Bruno (31) is a supervisor. The company's counter client (50), rep (30),
        // operation, plan and payment type; rice (100, one packaging ), beans (101, two packagings, one
        // bar code) and sugar (102), priced in the client's book with their taxes.
        sql("insert into par (parcod, pardes, parfan, parcnpjcpf) values (7, 'ANA VENDAS', 'ANA', ''), "
            "  (31, 'BRUNO SILVA', 'BRUNO', ''), (30, 'CARLOS REPRESENTANTE', 'CARLOS', ''), "
            "  (50, 'CONSUMIDOR BALCAO', 'BALCAO', '11222333000181');"
            "insert into usu (usulogin, usufunparcod) values ('ana', 7), ('bruno', 31);"
            "insert into priv values ('ana', 'venpvbalcao', 'S', 'S', 'S');"
            "insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlinesessao) values (1, 7, 1001);"
            "insert into rca (rcaparcod) values (30);"
            "insert into mun (muncod, mundes, munufsigla) values (900, 'SEDE', 'SP'); update par set parmuncod = 900 "
            "  where parcod in (1, 50);"
            "insert into cli (cliparcod, clilim, clircaparcod, climuncodent) values (50, 5000, 30, 900);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat, opnfsit) values "
            "  (1, 'VENDA', 'G', 'VE', 'S', 'A');"
            "insert into eol (eolempparcod, eolopnfcod) values (1, 1);"
            "insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc, plpgpzmedio, plpgdisp) values "
            "  (1, '30 DIAS', '30', 1, 30, 'S');"
            "insert into tc (tccod, tcdes, tcpzmediomin, tcpzmediomax, tctdoc, tccom) values "
            "  (1, 'BOLETO', 0, 90, 'BO', 'S');"
            "insert into clitc (clitccliparcod, clitctccod, clitcseq) values (50, 1, 1);"
            "insert into lp (lpcod, lpdes, lpempparcod, lpuf) values (1, 'LIVRO', 1, 'SP');"
            "update cli set clilpcod = 1, cli_plano_pagamento = 1;"
            "update conf set conf_cli_pvvarejo = 50, conf_rca_pvvarejo = 30, conf_opnf_pvvarejo = 1, "
            "  conf_pp_pvvarejo = 1, conf_tc_pvvarejo = 1, conf_usa_pv_orc = 'N' where confempparcod = 1;"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into unidade (uncod, undes) values ('CX', 'CAIXA'), ('FD', 'FARDO'), ('SC', 'SACO') on conflict "
            "  do nothing;"
            "insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm, proembmaster) values "
            "  (100, 'ARROZ', 'R-100', 1, 1, '10063021', 12), (101, 'FEIJAO', 'R-101', 1, 1, '10063021', 6), "
            "  (102, 'ACUCAR', 'R-102', 1, 1, '10063021', 1);"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven, uvecodbar) "
            "  values (5000, 100, 'P', 'CAIXA', 'CX', 1, 3, 'S', null), (6000, 101, 'P', 'SACO', 'SC', 1, 1, 'S', "
            "  '7890000000024'), (6001, 101, 'A', 'FARDO', 'FD', 10, 2, 'S', null), "
            "  (7000, 102, 'P', 'SACO', 'SC', 1, 1, 'S', null);"
            "insert into est (estempparcod, estprocod, estqtde) values (1, 100, 10), (1, 101, 10), (1, 102, 10);"
            "insert into regtrib (regtribcod) values (1) on conflict do nothing; update emp set empregtribcod = 1 where empparcod = 1;"
            "insert into gt (gtcod) values (90);"
            "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod) values "
            "  ('10063021', 1, 'SP', 'SP', 90);"
            "update est set estcstpiscofinscod = '01';"
            "insert into preco (precolpcod, precoprocod, precovlvendaatual, precodesc) values (1, 100, 10, 5), "
            "  (1, 101, 4, 0), (1, 102, 3, 0)");
        Entrar(7, QStringLiteral("ana"));
        Sessao().Numero = 1001;
        DefinirMenuAtual(QStringLiteral("venpvbalcao"));
    }
    void TearDown() override
    {
        delete f.data();
        DefinirFabricaGerenciadorImpressao(nullptr);
        Sessao().Numero = 0;
        CadastroTest::TearDown();
    }
    void abrir()
    {
        f = new TFormPVBalcao;
        MostrarAtiva(f);
    }
    void clicar(const char* nome) { Achar<QToolButton>(f, nome)->click(); }
    // A product typed in the current mode and its quantity, Enter in the quantity taking it.
    void item(const char* modo, const char* texto, const char* quantidade)
    {
        while (f->ModoBuscaProduto() != QLatin1String(modo))
            clicar("bbseta");
        Achar(f, "EditProCod")->setText(QString::fromLatin1(texto));
        f->EditProCodExit();
        Achar(f, "EditQtde")->setText(QString::fromLatin1(quantidade));
        Achar(f, "EditQtde")->setFocus();
        QTest::keyClick(Achar(f, "EditQtde"), Qt::Key_Return);
    }
    // "Novo" and the given items.
    int novo(std::initializer_list<std::tuple<const char*, const char*, const char*>> itens = {{"Pro.", "100", "2"}})
    {
        clicar("tbNovo");
        for (const auto& [modo, texto, quantidade] : itens)
            item(modo, texto, quantidade);
        return f->CodigoPedido();
    }
    // "Gravar" answered Yes (and the later questions as given); the print manager's key and parameters, when it was
    // opened.
    QString gravar(std::initializer_list<int> depois = {})
    {
        QString impresso;
        DefinirFabricaGerenciadorImpressao([&](const QString& o, const QString& p) {
            impresso = o + QStringLiteral(" ") + p;
            auto w = std::make_unique<QWidget>();
            respostas.ResponderDialogo(mrOk);
            return w;
        });
        respostas.Responder(mrYes);
        for (int r : depois)
            respostas.Responder(r);
        clicar("tbGravar");
        return impresso;
    }

    QPointer<TFormPVBalcao> f;
    ScriptedAnswers respostas;
};

// "Novo" stores the counter order at once with the company's defaults; each item typed by code, reference or bar
// code is stored as it is taken, the header's totals with it, the lines holding nothing until the order is saved.
TEST_F(FormPVBalcaoTest, NovoAndEachItemAreStoredAtOnce)
{
    sql("select setval('pv_pvcod_seq', 800)");
    abrir();
    clicar("tbNovo");
    EXPECT_EQ(linhas("select pvcod, pvnumped, pvcadusuparcod, pvsta, pvsit, pvcanal, pvempparcod, pvbloq, pvtipofrete "
                     "from pv"),
              QStringLiteral("801,801,7,AA,DIGITANDO,BL,1,N,0"));
    EXPECT_EQ(f->QueryPV.State(), TDataSetState::dsEdit);
    const QString padroes = QStringLiteral("30,50,1,1,1");
    EXPECT_EQ(QStringList({f->QueryPV[u"pvrcaparcod"].AsString(), f->QueryPV[u"pvcliparcod"].AsString(),
                           f->QueryPV[u"pvopnfcod"].AsString(), f->QueryPV[u"pvplpgcod"].AsString(),
                           f->QueryPV[u"pvtccod"].AsString()})
                  .join(u','),
              padroes);
    EXPECT_EQ(Achar(f, "EditRcaDes")->text(), QStringLiteral("CARLOS REPRESENTANTE"));
    EXPECT_EQ(Achar(f, "EditCliDes")->text(), QStringLiteral("CONSUMIDOR BALCAO"));
    EXPECT_TRUE(Achar(f, "DBEditRcaCod")->isReadOnly()) << "the rep came from the company's defaults";

    struct Caso {
        const char* modo;
        const char* texto;
        const char* quantidade;
        const char* linhas; // product:quantity:attended of the stored lines
        const char* total;
    } casos[] = {
        {"Pro.", "100", "2", "100:2.0000:0.0000", "20.0000"},
        {"Ref.", "R-102", "3", "100:2.0000:0.0000 102:3.0000:0.0000", "29.0000"},
        {"C.B.", "7890000000024", "1", "100:2.0000:0.0000 102:3.0000:0.0000 101:1.0000:0.0000", "33.0000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        item(c.modo, c.texto, c.quantidade);
        EXPECT_EQ(valor("select string_agg(pviprocod || ':' || pviqtde || ':' || coalesce(pviqtdeate,0), ' ' order by "
                        "pviseq) from pvi where pvipvcod = 801 and pvicanal = 'BL'"),
                  QString::fromLatin1(c.linhas));
        EXPECT_EQ(valor("select pvvltotal from pv where pvcod = 801"), QString::fromLatin1(c.total));
        EXPECT_TRUE(Achar(f, "EditProCod")->text().isEmpty()) << "the entry is cleared for the next item";
    }
    EXPECT_EQ(f->QueryPVI.RecordCount(), 3);
    EXPECT_EQ(linhas("select pvrcaparcod, pvcliparcod, pvopnfcod, pvplpgcod, pvtccod from pv"), padroes)
        << "the header is stored with each item";
    // Given up, the new order is excluded.
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(valor("select pvsta from pv where pvcod = 801"), QStringLiteral("EX"));
}

// The counter client, when it has a CPF, takes its own operation only when it may be sold to a CPF; otherwise the
// company's counter operation stays when it may, else the field is left for the user to choose.
TEST_F(FormPVBalcaoTest, ACpfClientTakesItsOperationOnlyWhenItMaySellToACpf)
{
    sql("insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat, opnfsit) values "
        "  (2, 'VENDA CONSUMIDOR', 'G', 'VE', 'S', 'A');"
        "insert into eol (eolempparcod, eolopnfcod) values (1, 2);"
        "update par set parcnpjcpf = '12345678909' where parcod = 50; update cli set cliopnfcod = 2");
    abrir();
    for (const auto& [clienteVendeCpf, balcaoVendeCpf, operacao] :
         {std::tuple{"S", "N", 2}, std::tuple{"N", "S", 1}, std::tuple{"N", "N", 0}}) {
        SCOPED_TRACE(operacao);
        sql(QStringLiteral("update eol set eol_vende_cpf = '%1' where eolopnfcod = 2; update eol set eol_vende_cpf = "
                           "'%2' where eolopnfcod = 1")
                .arg(QLatin1String(clienteVendeCpf), QLatin1String(balcaoVendeCpf))
                .toUtf8()
                .constData());
        clicar("tbNovo");
        EXPECT_EQ(f->QueryPV[u"pvcliparcod"].AsInteger(), 50);
        EXPECT_EQ(f->QueryPV[u"pvopnfcod"].AsInteger(), operacao);
        EXPECT_EQ(Achar(f, "EditOpnfDes")->text().isEmpty(), operacao == 0);
        respostas.Responder(mrYes);
        QTest::keyClick(f, Qt::Key_Escape);
    }
}

// Ana's newest counter order left in typing with a client is offered when the screen opens: Yes takes it up in
// alteration under her mark; No excludes it ("EX") and nothing is shown.
TEST_F(FormPVBalcaoTest, AnOrderLeftInTypingIsTakenUpOrExcluded)
{
    for (const bool retomar : {true, false}) {
        SCOPED_TRACE(retomar);
        sql("delete from pv; insert into pv (pvcod, pvnumped, pvempparcod, pvsta, pvsit, pvcanal, pvcliparcod, "
            "pvcadusuparcod, pvcadhorario, pvrcaparcod, pvopnfcod, pvplpgcod, pvtccod, pvvltotal, pvdtprog) values "
            "(700, 700, 1, 'AA', 'DIGITANDO', 'BL', 50, 7, now(), 30, 1, 1, 1, 20, now()), "
            "(701, 701, 1, 'AA', 'DIGITANDO', 'BL', 0, 7, now(), 30, 1, 1, 1, 20, now())");
        respostas.Responder(retomar ? mrYes : mrNo);
        delete f.data();
        abrir();
        EXPECT_EQ(respostas.Ultima().mensagem,
                  QStringLiteral("Pedido 700\r\nEmpresa EMPRESA PADRÃO (Cód: 1)\r\nCliente CONSUMIDOR BALCAO (Cód: 50)"
                                 "\r\nR$20,00\r\nesta em digitação, deseja recuperar?"));
        if (retomar) {
            EXPECT_EQ(f->CodigoPedido(), 700);
            EXPECT_TRUE(f->QueryPV.IsEditing());
            EXPECT_EQ(valor("select pvusuparcodalterando || pvsta from pv where pvcod = 700"), QStringLiteral("7AA"));
        } else {
            EXPECT_EQ(f->CodigoPedido(), 0);
            EXPECT_EQ(valor("select pvsta from pv where pvcod = 700"), QStringLiteral("EX"));
        }
        EXPECT_EQ(valor("select pvsta from pv where pvcod = 701"), QStringLiteral("AA")) << "no client: never offered";
    }
}

// A counter order typed under a live session's mark, even one of Ana's other workstation, is neither offered nor
// excluded; once that session is gone (its login taken over on another workstation) it is offered again. "Novo"
// types its own order under this session's mark.
TEST_F(FormPVBalcaoTest, AnOrderTypedOnALiveWorkstationIsNotOffered)
{
    sql("insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlinesessao) values (1, 7, 1003);"
        "insert into pv (pvcod, pvnumped, pvempparcod, pvsta, pvsit, pvcanal, pvcliparcod, pvcadusuparcod, "
        "pvcadhorario, pvrcaparcod, pvopnfcod, pvplpgcod, pvtccod, pvvltotal, pvdtprog, pvusuparcodalterando, "
        "pvsessaoalterando) values (700, 700, 1, 'AA', 'DIGITANDO', 'BL', 50, 7, now(), 30, 1, 1, 1, 20, now(), 7, 1003)");
    abrir(); // no answer scripted: a question would fail here (declined, it would exclude the order)
    EXPECT_TRUE(respostas.Mensagens().isEmpty()) << qPrintable(respostas.TextosMensagens().join(u'|'));
    EXPECT_EQ(f->CodigoPedido(), 0);
    EXPECT_EQ(valor("select pvsta || '/' || pvusuparcodalterando from pv where pvcod = 700"), QStringLiteral("AA/7"));

    clicar("tbNovo");
    const int novo = f->CodigoPedido();
    EXPECT_EQ(valor(QStringLiteral("select pvusuparcodalterando || '/' || pvsessaoalterando from pv where pvcod = %1")
                        .arg(novo)),
              QStringLiteral("7/1001"));
    delete f.data();
    EXPECT_EQ(valor(QStringLiteral("select pvusuparcodalterando from pv where pvcod = %1").arg(novo)),
              QStringLiteral("0")) << "the screen closed gives its mark up";
    sql(QStringLiteral("update pv set pvsta = 'EX' where pvcod = %1").arg(novo).toUtf8().constData());

    sql("delete from usuonline where usuonlinesessao = 1003");
    respostas.Limpar();
    respostas.Responder(mrYes);
    abrir();
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("Pedido 700\r\n")));
    EXPECT_EQ(f->CodigoPedido(), 700);
    EXPECT_EQ(valor("select pvusuparcodalterando || '/' || pvsessaoalterando from pv where pvcod = 700"),
              QStringLiteral("7/1001"));
}

// A budget is saved without the credit check, the load, the hand-over or the map; approved, it is handed over with
// its counter load and map, and saved again it keeps its one load.
TEST_F(FormPVBalcaoTest, ABudgetStaysOutAndAnApprovedOrderIsHandedOverWithOneLoad)
{
    sql("update cli set clilim = 0; insert into privesp values (7, 'ALTERAR_PEDIDO_MAPEADO')");
    abrir();
    const int pedido = novo();
    Achar<TDBRadioGroup>(f, "RGSituacao")->Escolher(0); // Orçamento
    EXPECT_EQ(gravar(), QString()) << "no map for a budget";
    EXPECT_EQ(linhas(QStringLiteral("select pvsta, pvsit, coalesce(pvcarcod,0), pvusuparcodalterando from pv where "
                                    "pvcod = %1")
                         .arg(pedido)),
              QStringLiteral("AP,BLOQUEADO,0,0"));
    EXPECT_FALSE(f->QueryPV.IsEditing());
    EXPECT_EQ(valor("select count(*) from car"), QStringLiteral("0"));

    // Approved: the client's credit is enough now.
    sql("update cli set clilim = 5000");
    clicar("tbAlterar");
    Achar<TDBRadioGroup>(f, "RGSituacao")->Escolher(1);
    EXPECT_EQ(gravar(), QStringLiteral("MAPA_SEP_PED P_PVCOD=%1").arg(pedido));
    EXPECT_EQ(linhas(QStringLiteral("select pvsta, pvsit, pvcarcod is not null from pv where pvcod = %1").arg(pedido)),
              QStringLiteral("MP,APROVADO,t"));
    EXPECT_EQ(valor("select pviqtdeate from pvi"), QStringLiteral("2.0000"));
    clicar("tbAlterar");
    ASSERT_TRUE(f->QueryPV.IsEditing());
    gravar();
    EXPECT_EQ(linhas("select count(*), min(carsta) from car"), QStringLiteral("1,MT"));
    EXPECT_EQ(valor(QStringLiteral("select pvsta from pv where pvcod = %1").arg(pedido)), QStringLiteral("MP"));
}

// A line removed while a counter order is altered is deleted by the save, which frees its reservation and logs it
// in pvix with the quantity and value it had; a line removed from a new order goes at once and is not logged, nor is
// a line kept. Giving the alteration up brings the removed line back holding its stock and keeps a line taken
// meanwhile.
TEST_F(FormPVBalcaoTest, ALineRemovedFromAnAlteredOrderIsDeletedByItsSave)
{
    sql("insert into privesp values (7, 'ALTERAR_PEDIDO_MAPEADO')");
    abrir();
    const auto excluir = [&](const char* produto) {
        respostas.Responder(mrNo).Responder(mrYes); // Excluir, confirmed
        while (f->ModoBuscaProduto() != QLatin1String("Pro."))
            clicar("bbseta");
        Achar(f, "EditProCod")->setText(QString::fromLatin1(produto));
        f->EditProCodExit();
    };
    const int pedido = novo({{"Pro.", "100", "2"}, {"Pro.", "102", "1"}});
    excluir("102");
    EXPECT_EQ(valor("select count(*) from pvir"), QStringLiteral("0"));
    item("Pro.", "102", "3");
    Achar<TDBRadioGroup>(f, "RGSituacao")->Escolher(1); // approved: the lines hold their stock
    gravar();
    ASSERT_FALSE(f->QueryPV.IsEditing()) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor("select count(*) from pvix"), QStringLiteral("0"));
    const auto reserva = [&] { return linhas("select estprocod, estqtderes from est order by 1"); };
    EXPECT_EQ(reserva(), QStringLiteral("100,2.0000;101,0.0000;102,3.0000"));

    clicar("tbAlterar");
    excluir("102");
    item("C.B.", "7890000000024", "1");
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    ASSERT_FALSE(f->QueryPV.IsEditing());
    EXPECT_EQ(linhas("select pviseq, pviprocod, pviqtde, pviqtdeate from pvi order by pviseq"),
              QStringLiteral("1,100,2.0000,2.0000;2,102,3.0000,3.0000;3,101,1.0000,0.0000"));
    EXPECT_EQ(reserva(), QStringLiteral("100,2.0000;101,0.0000;102,3.0000"));
    EXPECT_EQ(valor("select count(*) from pvix"), QStringLiteral("0"));

    clicar("tbAlterar");
    excluir("102");
    gravar();
    ASSERT_FALSE(f->QueryPV.IsEditing()) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(linhas("select pvixempparcod, pvixpvcod, pvixprocod, pvixuvessegcod, pvixqtde, pvixvv, pvixparcod, "
                     "pvixdh is not null from pvix"),
              QStringLiteral("1,%1,102,1,3.0000,3.0000,7,t").arg(pedido));
    EXPECT_EQ(reserva(), QStringLiteral("100,2.0000;101,1.0000;102,0.0000"));
}

// F12 while the order is in edit: a wrong password, a login written to break out of its quotes and a supervisor
// without the right to the special-discount screen are each refused and the dialog asked again; nothing is granted.
TEST_F(FormPVBalcaoTest, F12RefusesEachBadSignInAndGrantsNothing)
{
    sql("update usu set ususenha = md5('s3nha') where usulogin = 'bruno'; insert into usuemp values (31, 1)");
    abrir();
    const int pedido = novo();
    sql(QStringLiteral("insert into descpv (descpvtipo, descpvpvcod) values ('P', %1)").arg(pedido).toUtf8().constData());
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
    respostas.Responder(mrOk).Responder(mrOk).Responder(mrOk);
    QTest::keyClick(f, Qt::Key_F12);
    DefinirPedidoCredenciais(nullptr);
    EXPECT_EQ(respostas.TextosMensagens(),
              (QStringList{QStringLiteral("Login e/ou senha incorretos!"), QStringLiteral("Login e/ou senha incorretos!"),
                           QStringLiteral("O usuário bruno não possui acesso à tela de autorização de desconto!")}));
    EXPECT_EQ(valor("select count(*) from descpv where descpvacao = 'CONCESSAO' or descpvparecerusuparcod > 0"),
              QStringLiteral("0"));
}

// Beyond the client's credit: without discount requests the save is refused; with them, No refuses too and Yes
// raises a whole-order request, after which the order is saved blocked, neither handed over nor mapped.
TEST_F(FormPVBalcaoTest, ACreditLimitExceededBecomesARequestOnYes)
{
    sql("update cli set clilim = 10");
    respostas.AceitarAvisos();
    abrir();
    const int pedido = novo(); // 20,00
    const QString recusa = QStringLiteral("Valor ultrapassa o limite de crédito disponível do cliente ou o cliente não "
                                          "possui nenhum limite disponível.\r\nValor:  20,00\r\nLimite: 10,00\r\n");
    EXPECT_EQ(gravar(), QString());
    EXPECT_EQ(respostas.Ultima().mensagem, recusa);
    EXPECT_TRUE(f->QueryPV.IsEditing());

    sql("update conf set confusasolicitautorizdesc = 'S'");
    delete f.data();
    respostas.Responder(mrYes); // the order left in typing taken up
    abrir();
    ASSERT_EQ(f->CodigoPedido(), pedido);
    gravar({mrNo});
    EXPECT_EQ(respostas.Ultima().mensagem, recusa);
    EXPECT_EQ(valor("select count(*) from descpv"), QStringLiteral("0"));

    EXPECT_EQ(gravar({mrYes}), QString()) << "a blocked order prints no map";
    EXPECT_TRUE(respostas.TextosMensagens().contains(
        QStringLiteral("Pedido bloqueado pois existem descontos especiais ainda não autorizados.")));
    EXPECT_EQ(linhas(QStringLiteral("select pvsta, pvbloq, (select count(*) from descpv where descpvtipo = 'P' and "
                                    "descpvpvcod = pvcod) from pv where pvcod = %1")
                         .arg(pedido)),
              QStringLiteral("AA,S,1"));
}

// The rep's flexible balance is read again at saving: an order whose discount the balance no longer covers is
// refused with the focus on the applied discount, and nothing is saved.
TEST_F(FormPVBalcaoTest, TheFlexibleBalanceIsReadAgainAtSaving)
{
    sql("update rca set rcausadebcred = 'S', rcadclimite = 1, rca_d_debcred = current_date where rcaparcod = 30;"
        "update cli set clicalcdebcred = 'S'; update est set estcalcdebcred = 'S'");
    abrir();
    clicar("tbNovo");
    Achar(f, "EditProCod")->setText(QStringLiteral("100"));
    f->EditProCodExit();
    Achar(f, "EditVlVenda")->setText(QStringLiteral("9,80"));
    f->EditVlVendaExit();
    Achar(f, "EditQtde")->setText(QStringLiteral("2"));
    f->InserirItem(); // 0,40 of discount within a balance of 1,00
    ASSERT_EQ(valor("select pvvldesc from pv"), QStringLiteral("0.4000"));
    sql("update rca set rcadclimite = -0.5");
    respostas.AceitarAvisos();
    gravar();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Saldo flexível RCA insuficiente!"));
    EXPECT_EQ(f->focusWidget(), Achar(f, "EditPercDescAplicado"));
    EXPECT_EQ(valor("select pvsta || pvsit from pv"), QStringLiteral("AADIGITANDO"));
}

// A sales restriction of 10 units in 30 days for a client who bought 8 within them: a line of 5 attends 2, and the
// seller is told.
TEST_F(FormPVBalcaoTest, ASalesRestrictionAttendsWhatRemainsUnderItsLimit)
{
    sql("insert into restrvenda (restrvendaempparcod, restrvendaprocod, restrvendauvecod, restrvendaqtde, "
        "restrvendadias) values (1, 100, 5000, 10, 30);"
        "insert into pv (pvcod, pvnumped, pvempparcod, pvsta, pvsit, pvcanal, pvcliparcod, pvcadusuparcod, "
        "  pvcadhorario, pvdtprog) values (690, 690, 1, 'MP', 'APROVADO', 'BL', 50, 7, now() - interval '5 days', now());"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pviqtdeate, pviuvemult, "
        "  pvivv) values (690, 1, 100, 5000, 1, 8, 8, 1, 10);"
        "update est set estqtde = 50");
    abrir();
    const int pedido = novo({{"Pro.", "100", "5"}});
    respostas.AceitarAvisos();
    gravar();
    EXPECT_TRUE(respostas.TextosMensagens().contains(
        QStringLiteral("Alguns itens foram cortados pela regra de Restrição de Venda.\r\nVerifique a guia Itens para "
                       "mais informações.")));
    EXPECT_EQ(valor(QStringLiteral("select pviqtde || '/' || pviqtdeate from pvi where pvipvcod = %1").arg(pedido)),
              QStringLiteral("5.0000/2.0000"));
}

// A product chosen in the counter product search opens the item dialog on it: a quantity inside a band takes the
// band's rate, leaving every band gives the product value back, and Enter in the quantity hands the item over to the
// order, which stores it with its band.
TEST_F(FormPVBalcaoTest, TheItemDialogFollowsTheQuantityBandAndHandsTheItemOver)
{
    sql("update est set estqtde = 50;"
        "insert into descqtde (dqcod, dqprocod, dquvecod, dqsta, dqdtini, dqdtfim) values "
        "  (1, 100, 5000, 'A', current_date - 1, current_date + 1);"
        "insert into descqtdei (dqidqcod, dqiqtde, dqiqtate, dqitaxa) values (1, 10, 20, 5)");
    abrir();
    clicar("tbNovo");
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& busca = static_cast<TFormPVBuscaPro&>(w);
        w.show();
        EXPECT_TRUE(busca.Consulta().Locate(QStringLiteral("procod"), 100));
        busca.DBGridBDblClick();
        return int(mrOk);
    });
    QStringList vistos;
    respostas.ResponderDialogo([&](QWidget& w) {
        w.show();
        auto* qtde = Achar(&w, "EditQtde");
        for (const char* q : {"12", "9", "12"}) {
            qtde->clear();
            QTest::keyClicks(qtde, QString::fromLatin1(q));
            vistos << Achar(&w, "EditPercDescAplicado")->text() + QStringLiteral(" ") + Achar(&w, "EditVlVenda")->text()
                          + QStringLiteral(" ") + Achar(&w, "EditPviVlFinal")->text();
        }
        qtde->setFocus();
        QTest::keyClick(qtde, Qt::Key_Return);
        return int(mrOk);
    });
    clicar("bbPro");
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("5,0000 9,5000 114,0000"), QStringLiteral("0,00 10,0000 90,0000"),
                                   QStringLiteral("5,0000 9,5000 114,0000")}));
    EXPECT_EQ(linhas("select pviprocod, pviqtde, pvivltab, pvivlven, pvidescqtdecod from pvi"),
              QStringLiteral("100,12.0000,10.0000,9.5000,1"));
}

// The dialog's figures and warnings as one table, each product chosen in the counter product search (its rows are
// the start-up module's QueryPro): a packaging of 12 units at 24,00 with its sale value left as the product's, a rate
// typed over 50,00, Esc (nothing handed over), a product without tax data (warned, left out); F1 its own help.
TEST_F(FormPVBalcaoTest, TheItemDialogsFiguresAndWarnings)
{
    sql("update uve set uvedivunit = 12 where uvecod = 5000; update preco set precovlvendaatual = 24, precodesc = 0 "
        "where precoprocod = 100; update preco set precovlvendaatual = 50, precodesc = 10 where precoprocod = 101;"
        "update pro set proncm = '17019900' where procod = 102");
    struct Caso {
        int produto;
        const char* campo;     // typed in this edit and left for the quantity; nullptr: nothing typed
        const char* digitado;
        int tecla;             // Enter hands the item over, Esc closes; 0: no dialog
        const char* aviso;     // the start of the warning shown; nullptr: none
        const char* mostra;    // "Vl.Unit / %Desc.Apl / Vl.Venda" when handed over
        int itens;             // lines of the product in the order afterwards
    };
    const Caso casos[] = {
        {100, "EditVlVenda", "24", Qt::Key_Return, nullptr, "2,0000 0,0000 24,0000", 1},
        {101, nullptr, "", Qt::Key_Escape, nullptr, "", 0},
        {101, "EditPercDescAplicado", "10", Qt::Key_Return, nullptr, "45,0000 10 45,0000", 1},
        // The counter entry warns before the dialog and leaves the product out.
        {102, nullptr, "", 0, "Produto sem Tributação ICMS.\r\nEstado :SP\r\nNCM:    17019900", "", 0},
    };
    abrir();
    clicar("tbNovo");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.produto);
        respostas.ResponderDialogo([&](QWidget& w) {
            auto& busca = static_cast<TFormPVBuscaPro&>(w);
            w.show();
            EXPECT_EQ(&busca.Consulta(), &DMPVBalcaoBuscaPro().QueryPro);
            EXPECT_TRUE(busca.Consulta().Locate(QStringLiteral("procod"), c.produto));
            busca.DBGridBDblClick();
            return int(mrOk);
        });
        if (c.aviso)
            respostas.Responder(mrOk);
        QString mostrado;
        if (c.tecla)
            respostas.ResponderDialogo([&](QWidget& w) {
            EXPECT_EQ(w.objectName().toStdString(), "FormPVBalcaoBuscaProInsert");
            MostrarAtiva(&w);
            if (c.campo) {
                Redigitar(Achar(&w, c.campo), QString::fromLatin1(c.digitado));
            }
            auto* qtde = Achar(&w, "EditQtde");
            qtde->setFocus();
            if (c.produto == 100)
                FotografarTela(&w, {.Textos = {{"EditEmbDes", "CAIXA"}, {"EditEstoqueContabil", "0"}, {"Label_EditDescQtdeCod", "Desc Qtde"}}}); // the documentation's picture
            mostrado = Achar(&w, "EditVlUnit")->text() + u' ' + Achar(&w, "EditPercDescAplicado")->text() + u' ' +
                       Achar(&w, "EditVlVenda")->text();
            QTest::keyClick(qtde, Qt::Key(c.tecla));
            return static_cast<TFormBase&>(w).ModalResult();
        });
        clicar("bbPro");
        if (c.aviso) {
            EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QString::fromUtf8(c.aviso)))
                << respostas.Ultima().mensagem.toStdString();
        }
        if (c.tecla == Qt::Key_Return)
            EXPECT_EQ(mostrado, QString::fromUtf8(c.mostra));
        EXPECT_EQ(linhas(QStringLiteral("select count(*) from pvi where pviprocod = %1").arg(c.produto)),
                  QString::number(c.itens));
    }

    QList<int> ajuda;
    DefinirAjudaAplicacao([&](int contexto) { ajuda << contexto; });
    auto* dialogo = new TFormPVBalcaoBuscaProInsert(*f);
    QTest::keyClick(dialogo, Qt::Key_F1);
    DefinirAjudaAplicacao({});
    delete dialogo;
    EXPECT_EQ(ajuda, QList<int>{52});
}

// The header discount typed as a rate: 100 % is refused; a rate within the lines' mean allowed rate is spread over
// the lines and stored at once; one above it, without discount requests, is refused after the information and the
// rate shown before comes back.
TEST_F(FormPVBalcaoTest, AHeaderDiscountIsCheckedAndSpreadOverTheLines)
{
    abrir();
    novo(); // rice: 2 x 10,00, 5 % allowed
    respostas.AceitarAvisos();
    const auto taxa = [&](const char* texto) {
        Redigitar(Achar(f, "EditTotalPercDesc"), QString::fromLatin1(texto));
        Achar(f, "DBEditFrete")->setFocus();
        return Achar(f, "EditTotalPercDesc")->text();
    };
    EXPECT_EQ(taxa("100"), QString());
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Só é possível conceder um desconto menor que 100%"));
    taxa("4");
    EXPECT_EQ(linhas("select pvvldesc, pvvltotal, (select pvivlven from pvi) from pv"),
              QStringLiteral("0.8000,19.2000,9.6000"));
    EXPECT_EQ(taxa("10"), QStringLiteral("4,00"));
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
        QStringLiteral("Desconto no cabeçalho maior que a média dos flexíveis nos itens.\r\nPercentual Desconto "
                       "Informado: 10,00\r\nMédia Itens: 5,00")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor("select pvvldesc from pv"), QStringLiteral("0.8000"));
}

// A line's checks, each refusal writing nothing: the store-1 lock over the quantity, lifted on a budget once the
// company works with cuts; a fraction of a packaging that sells none; no quantity; an increase beyond the allowed
// one; a discount beyond the allowed rate, taken within a special discount that the header then records.
TEST_F(FormPVBalcaoTest, ALineIsCheckedBeforeItIsWritten)
{
    sql("update est set estqtde = 4; update conf set conftravaprodutosemestoque = 'S';"
        "insert into descontopv (descpvcod, descpvsta, descpvcliparcod, descpvperc) values (77, 'D', 50, 10)");
    respostas.AceitarAvisos();
    abrir();
    clicar("tbNovo");
    struct Caso {
        const char* antes;      // SQL run first ('' none)
        const char* status;     // the status chosen
        const char* quantidade;
        const char* venda;      // '' the price as loaded
        const char* recusa;     // '' written
    } casos[] = {
        {"", "AA", "5", "", "Estoque Loja I insuficiente \r\n(REGRA VERIFICAR ESTOQUE ATIVADA)."},
        {"update conf set conf_usa_cortes = 'S'", "AP", "5", "", ""},
        {"", "AP", "1,5", "",
         "O sistema está configurado para utilizar somente quantidades inteiras nas vendas.\r\nNão é permitido inserir "
         "valores fracionados!\r\nSe você deseja trabalhar com quantidades fracionadas vá no cadastro de produtos e "
         "altere a opção: \r\n\"Vende quantidade fracionada.\" "},
        {"", "AP", "0", "", "A quantidade deve ser maior que zero!"},
        {"", "AP", "1", "11,00", "Aumento não permitido."},
        {"", "AP", "1", "9,20", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.quantidade) + " " + c.venda);
        if (*c.antes) {
            f->PersistirPedido(); // the header with its client: an order in typing offered again
            delete f.data();
            sql(c.antes);
            respostas.Responder(mrYes); // the order in typing taken up
            abrir();
        }
        f->QueryPV[u"pvsta"].SetAsString(QString::fromLatin1(c.status));
        sql("delete from pvi");
        Achar(f, "EditProCod")->setText(QStringLiteral("100"));
        f->EditProCodExit();
        Achar(f, "EditQtde")->setText(QString::fromLatin1(c.quantidade));
        if (*c.venda) {
            Achar(f, "EditVlVenda")->setText(QString::fromLatin1(c.venda));
            f->EditVlVendaExit();
        }
        f->InserirItem();
        if (*c.recusa) {
            EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QString::fromUtf8(c.recusa)))
                << respostas.Ultima().mensagem.toStdString();
            EXPECT_EQ(valor("select count(*) from pvi"), QStringLiteral("0"));
        } else {
            EXPECT_EQ(valor("select count(*) from pvi"), QStringLiteral("1"));
        }
    }
    EXPECT_EQ(valor("select pvdescpvcod from pv"), QStringLiteral("77")) << "the special discount covered 8 %";
}

// "Alterar" and "Excluir" refuse an order handed over (without ALTERAR_PEDIDO_MAPEADO) or invoiced; another user's
// edit mark is named; "Excluir" goes through the deletion dialog with the counter's origin.
TEST_F(FormPVBalcaoTest, AlterarAndExcluirFollowTheStatusAndTheMark)
{
    sql("insert into pv (pvcod, pvnumped, pvempparcod, pvsta, pvsit, pvcanal, pvcliparcod, pvcadusuparcod, "
        "  pvcadhorario, pvrcaparcod, pvopnfcod, pvplpgcod, pvtccod, pvvltotal, pvdtprog) values "
        "  (700, 700, 1, 'AA', 'APROVADO', 'BL', 50, 7, now(), 30, 1, 1, 1, 20, now());"
        "insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlinesessao) values (1, 31, 1002)");
    abrir();
    const struct {
        const char* status;
        const char* recusa;
    } casos[] = {
        {"MP", "Pedido já foi Separado. Solicite ao supervisor a %1 do pedido."},
        {"FT", "Pedido já foi Faturado. Solicite ao supervisor a %1 do pedido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        sql(QStringLiteral("update pv set pvsta = '%1'").arg(QLatin1String(c.status)).toUtf8().constData());
        f->QueryPV.Open(QVariantList{700, 1});
        respostas.Responder(mrOk).Responder(mrOk);
        clicar("tbAlterar");
        clicar("tbExcluir");
        EXPECT_EQ(respostas.TextosMensagens().mid(respostas.TextosMensagens().size() - 2),
                  (QStringList{QString::fromUtf8(c.recusa).arg(QStringLiteral("alteração")),
                               QString::fromUtf8(c.recusa).arg(QStringLiteral("exclusão"))}));
        EXPECT_FALSE(f->QueryPV.IsEditing());
    }
    sql("update pv set pvsta = 'AA'");
    f->QueryPV.Open(QVariantList{700, 1});
    ASSERT_EQ(MarcarRegistroSeLivre(QStringLiteral("pedido"), 700, 31, 1002), 0);
    respostas.Responder(mrOk);
    clicar("tbAlterar");
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :BRUNO SILVA!"));
    EXPECT_FALSE(f->QueryPV.IsEditing());
    LiberarRegistroMarcado(QStringLiteral("pedido"), 700, 31, 1002);

    QString origem;
    DefinirFabricaExclusaoComMotivo([&](const QString& o, TDataSource*) {
        origem = o;
        return std::make_unique<QWidget>();
    });
    respostas.Responder(mrYes).ResponderDialogo(mrOk);
    clicar("tbExcluir");
    DefinirFabricaExclusaoComMotivo(nullptr);
    EXPECT_EQ(origem, QStringLiteral("formpvbalcao"));
}

// "Caixa Balcão" shows for a user with the cash desk's right and opens the screen registered by that name.
TEST_F(FormPVBalcaoTest, CaixaBalcaoOpensTheCashDeskByItsName)
{
    abrir();
    EXPECT_FALSE(Achar<QToolButton>(f, "tbCaixaBalcao")->isVisible());
    sql("insert into priv (privusulogin, privmenuform) values ('ana', 'formcaixabalcao')");
    delete f.data();
    abrir();
    ASSERT_TRUE(Achar<QToolButton>(f, "tbCaixaBalcao")->isVisible());
    // The cash desk's own screen is its library's; a plain one stands in under its name.
    RegistrarClasseTela(QStringLiteral("TFormCaixaBalcao"), [] { return new TFormBase; });
    clicar("tbCaixaBalcao");
    RegistrarClasseTela(QStringLiteral("TFormCaixaBalcao"), {});
    QPointer<QWidget> caixa = TelaAberta(QStringLiteral("TFormCaixaBalcao"));
    ASSERT_NE(caixa, nullptr);
    delete caixa.data();
}

// The screen's picture: an order with two items taken and a third being typed, on the items page.
TEST_F(FormPVBalcaoTest, CounterScreenRenders)
{
    sql("update est set estqtde = 100");
    abrir();
    f->resize(1100, 760);
    novo({{"Pro.", "100", "6"}, {"C.B.", "7890000000024", "4"}});
    Achar(f, "DBEditNomeCliente")->setText(QStringLiteral("JOAO DA SILVA"));
    f->MemoObsCx->setPlainText(QStringLiteral("PAGAMENTO NO CARTAO"));
    while (f->ModoBuscaProduto() != QLatin1String("Pro."))
        clicar("bbseta");
    Achar(f, "EditProCod")->setText(QStringLiteral("102"));
    f->EditProCodExit();
    Redigitar(Achar(f, "EditQtde"), QStringLiteral("3"));
    f->PageControl1->setCurrentIndex(1);
    FotografarTela(f, {"PageControl1", 1, {{"EditProCod", QStringLiteral("102")}, {"EditQtde", QStringLiteral("3")},
                                           {"DBGridItens[0,0]", QStringLiteral("100")}, {"DBGridItens[1,0]", QStringLiteral("101")},
                                           {"DBGridItens[0,11]", QStringLiteral("60,00")},
                                           {"DBGridItens[1,11]", QStringLiteral("16,00")}}});
}

// The counter product search narrows the list as the seller types in the column under the cursor: a description from
// its third letter, a bar code from its fifth digit, spaces as wildcards, letters in capitals, accents dropped.
TEST_F(FormPVBalcaoTest, TheProductSearchNarrowsAsTheSellerTypes)
{
    abrir();
    clicar("tbNovo");
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& b = static_cast<TFormPVBalcaoBuscaPro&>(w);
        w.show();
        TQuery& q = b.Consulta();
        struct Caso {
            const char* coluna;
            const char* digitado;
            const char* texto;   // what the status bar shows
            const char* padrao;  // the pattern searched; nothing: no search yet
            int linhas;
        };
        const Caso casos[] = {
            {"prodes", "AR", "AR", nullptr, 4},
            {"prodes", "ARR", "ARR", "%ARR%", 1},
            {"prodes", " ", "", nullptr, 4},
            {"prodes", "feijao saco", "FEIJAO SACO", "%FEIJAO%SACO%", 0},
            {"prodes", "açucar", "AUCAR", "%AUCAR%", 0},
            {"uvecodbar", "7890", "7890", nullptr, 4},
            {"uvecodbar", "78900", "78900", "%78900%", 1},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.digitado);
            int coluna = 0;
            while (b.DBGridB->Columns(coluna)->FieldName != QLatin1String(c.coluna))
                ++coluna;
            b.DBGridB->SetSelectedIndex(coluna);
            b.DBGridBColEnter();
            b.StatusBar1->DefinirTextoPainel(1, QString());
            if (!c.padrao)
                b.Pesquisar(QStringLiteral("%"));
            const QString antes = q.ParamByName(u"padrao").Value.toString();
            for (QChar ch : QString::fromUtf8(c.digitado)) {
                QChar k = ch;
                b.DBGridBKeyPress(k);
            }
            EXPECT_EQ(b.TextoBusca(), QString::fromUtf8(c.texto));
            EXPECT_EQ(q.ParamByName(u"padrao").Value.toString(), c.padrao ? QString::fromLatin1(c.padrao) : antes);
            EXPECT_EQ(q.RecordCount(), c.linhas);
        }
        QChar esc(27);
        b.DBGridBKeyPress(esc);
        return int(mrCancel);
    });
    clicar("bbPro");
    EXPECT_TRUE(Achar(f, "EditProCod")->text().isEmpty());
}

// The last list comes back at the next search on its column; "Sem estoque" lists the products without stock too,
// drawn in maroon; a column search drops the filter the entry opened the search with.
TEST_F(FormPVBalcaoTest, TheProductSearchKeepsItsListAndItsFilters)
{
    sql("update est set estqtde = 0 where estprocod = 102");
    DMPVBalcaoBuscaPro().QueryPro.Close();
    abrir();
    clicar("tbNovo");
    int colunaDescricao = -1;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& b = static_cast<TFormPVBalcaoBuscaPro&>(w);
        w.show();
        colunaDescricao = b.DBGridB->SelectedIndex();  // the description's, at the first opening
        EXPECT_EQ(b.DBGridB->Columns(colunaDescricao)->FieldName, QStringLiteral("prodes"));
        for (QChar k : QStringLiteral("ARR"))
            b.DBGridBKeyPress(k);
        QChar esc(27);
        b.DBGridBKeyPress(esc);
        return int(mrCancel);
    });
    clicar("bbPro");
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& b = static_cast<TFormPVBalcaoBuscaPro&>(w);
        w.show();
        EXPECT_EQ(b.Consulta().RecordCount(), 1);  // ARROZ, as it was left
        EXPECT_EQ(b.DBGridB->SelectedIndex(), colunaDescricao);
        b.cbSemEstoque->click();
        EXPECT_TRUE(b.Consulta().Locate(QStringLiteral("procod"), 102));
        EXPECT_EQ(b.DBGridBDrawColumnCell(b.Consulta().RecNo() - 1, 0), QColor(0x80, 0x00, 0x00));
        return int(mrCancel);
    });
    clicar("bbPro");
    // Beans have two packagings: the entry opens the search on its code; a search by description drops that filter.
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& b = static_cast<TFormPVBalcaoBuscaPro&>(w);
        w.show();
        EXPECT_EQ(b.Consulta().RecordCount(), 2);
        b.DBGridB->SetSelectedIndex(colunaDescricao);
        b.DBGridBColEnter();
        for (QChar k : QStringLiteral("ARR"))
            b.DBGridBKeyPress(k);
        EXPECT_EQ(b.Consulta().RecordCount(), 1);
        EXPECT_EQ(b.Consulta()[u"procod"].AsInteger(), 100);
        return int(mrCancel);
    });
    Achar(f, "EditProCod")->setText(QStringLiteral("101"));
    f->EditProCodExit();
}

} // namespace
