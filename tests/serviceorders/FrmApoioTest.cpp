// The service desk driven by its component names: its own taskbar window, the client buttons by the user's rights,
// the seller of a new order (a representative user, the client with and without an earlier invoice, a user who is
// no representative), each desk profile's statuses and order search, and the order's mark on closing.
#include "tests/registers/RegistrosTest.h"

#include "framework/search/FormL.h"
#include "serviceorders/desk/UnFrmApoio.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tavoren::test {
namespace {

class FrmApoioTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // Clients 50 (portfolio seller 60, invoiced last month), 51 (never invoiced) and 52 (invoiced this month
        // only); the representative 70 is user "rep", 60 is nobody's login; users "ana" (may insert) and "bia" (no
        // right); orders of each desk status.
        sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values "
            "(50, 'CLIENTE EXEMPLO LTDA', 'EXEMPLO', '11444777000161', 'A'), (51, 'CLIENTE NOVO', 'NOVO', '', 'A'),"
            "(52, 'CLIENTE DO MES', 'DO MES', '', 'A'), (60, 'VENDEDOR CARTEIRA', 'CARTEIRA', '', 'A'),"
            "(70, 'REPRESENTANTE USUARIO', 'REP', '', 'A'), (71, 'ANA', 'ANA', '', 'A'), (72, 'BIA', 'BIA', '', 'A');"
            "insert into cli (cliparcod, clilim, clircaparcod) values (50, 1000, 60), (51, 500, 60), (52, 500, 60);"
            "insert into rca (rcaparcod) values (60), (70);"
            "insert into usu (usulogin, usufunparcod, usu_perfil_apoio) values ('rep', 70, 'OR'), ('ana', 71, 'AC'), "
            "('bia', 72, null);"
            "insert into priv (privusulogin, privmenuform, priva, privi, prive) values ('ana', 'frmapoio', 'N', 'S', "
            "'N'), ('rep', 'frmapoio', 'S', 'S', 'N');"
            "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfsit, opnfnat, opnfsta) values "
            "(100, 'VENDA', 'VE', 'A', 'S', 'C');"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfopnfcod, nfdemi, nfsta) values "
            "(1, 1, 50, 10, 100, date_trunc('month', current_date)::date - 5, 'NF'),"
            "(2, 1, 52, 11, 100, current_date, 'NF');"
            "insert into pv (pvcod, pvempparcod, pvsta, pvcliparcod, pvparcod, pvvt, pvvtate, pvdlanc) values "
            "(801, 1, 'NC', 50, 60, 10, 0, now()), (802, 1, 'AP', 50, 60, 20, 0, now()), "
            "(803, 1, 'CA', 51, 60, 30, 0, now()), (804, 1, 'AA', 51, 60, 40, 40, now())");
    }
    TFrmApoio* abrirDesk() { return abrir<TFrmApoio>("frmapoio"); }
    // The client search answered with that client.
    void buscarCliente(TFrmApoio* f, int cliente)
    {
        respostas.ResponderDialogo(escolherNaLista("parcod", cliente));
        clicar(f, "tbclibuscar");
    }
};

TEST_F(FrmApoioTest, ClientButtonsFollowTheRightsAndTheOrder)
{
    struct Caso {
        const char* login;
        int usuario;
        bool novoPedido, clienteNovo, clienteAlterar;
    } casos[] = {
        {"tavoren", 2, true, true, true}, // the support login holds every right
        {"ana", 71, true, true, false},
        {"bia", 72, false, false, false},
    };
    respostas.AceitarAvisos();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.login);
        Entrar(c.usuario, QString::fromLatin1(c.login));
        TFrmApoio* f = abrirDesk();
        // A window of its own: its own taskbar entry.
        EXPECT_TRUE(f->isWindow());
        EXPECT_EQ(f->parentWidget(), nullptr);
        EXPECT_FALSE(f->windowFlags().testFlag(Qt::Tool));
        // No order being entered: no client button.
        for (auto* b : {f->tbclinovo, f->tbclialterar, f->tbclibuscar})
            EXPECT_FALSE(b->isEnabled()) << qPrintable(b->objectName());
        EXPECT_EQ(f->tbNovo->isEnabled(), c.novoPedido);
        clicar(f, "tbNovo");
        EXPECT_EQ(f->tbclinovo->isEnabled(), c.clienteNovo);
        EXPECT_FALSE(f->tbclialterar->isEnabled()); // no client yet
        EXPECT_EQ(f->tbclibuscar->isEnabled(), c.novoPedido);
        if (c.novoPedido) {
            buscarCliente(f, 50);
            EXPECT_EQ(f->PanelCodigoCliente->text(), u" Código => 00000050");
            EXPECT_EQ(f->EditLimiteDisponivel->text(), u"1.000,00");
            EXPECT_EQ(f->tbclialterar->isEnabled(), c.clienteAlterar);
            EXPECT_TRUE(f->tbclibuscar->isEnabled()); // an order not yet saved may change its client
        }
        delete f;
    }
}

TEST_F(FrmApoioTest, TheSellerOfANewOrder)
{
    struct Caso {
        const char* login;
        int usuario;
        int cliente;
        const char* vendedor; // pvparcod, '' untouched
        const char* descricao;
    } casos[] = {
        {"rep", 70, 50, "60", "VENDEDOR CARTEIRA"},     // bought before this month: the portfolio's seller
        {"rep", 70, 51, "70", "REPRESENTANTE USUARIO"}, // never bought: the user
        {"rep", 70, 52, "70", "REPRESENTANTE USUARIO"}, // bought this month only: the user
        {"tavoren", 2, 50, "", ""},                     // no representative: the seller as typed
    };
    respostas.AceitarAvisos();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.login) + " " + std::to_string(c.cliente));
        Entrar(c.usuario, QString::fromLatin1(c.login));
        TFrmApoio* f = abrirDesk();
        EXPECT_EQ(f->UsuarioVendedor, c.usuario == 70);
        clicar(f, "tbNovo");
        buscarCliente(f, c.cliente);
        EXPECT_EQ(f->QueryPV[u"pvparcod"].AsString(), QString::fromLatin1(c.vendedor));
        EXPECT_EQ(f->EditVendedorDes->text(), QString::fromLatin1(c.descricao));
        delete f;
    }
}

TEST_F(FrmApoioTest, EachProfileOffersAndSearchesItsStatuses)
{
    struct Caso {
        const char* login;
        int usuario;
        QStringList situacoes;
        const char* listados;
    } casos[] = {
        {"rep", 70, {"NC - Orçamento", "AP - Aceito Pendente"}, "801,802"},
        {"ana", 71, {"AP - Aceito Pendente", "CA - Crédito Analisado"}, "802,803"},
        {"tavoren", 2, {"CA - Crédito Analisado", "AA - Aceito Aprovado"}, "803,804"}, // the new installation's "AP"
        {"bia", 72, {}, ""},
    };
    respostas.AceitarAvisos();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.login);
        Entrar(c.usuario, QString::fromLatin1(c.login));
        TFrmApoio* f = abrirDesk();
        QStringList itens;
        for (int i = 0; i < f->CBSituacao->count(); ++i)
            itens << f->CBSituacao->itemText(i);
        EXPECT_EQ(itens, c.situacoes);
        respostas.Limpar();
        respostas.AceitarAvisos();
        if (c.situacoes.isEmpty()) {
            clicar(f, "tbBuscar");
            EXPECT_EQ(respostas.TextosMensagens(), QStringList{"O perfil de acesso do usuário ao Apoio não está definido."});
            delete f;
            continue;
        }
        // The list holds the profile's statuses; its last order is chosen and loads with its client.
        QStringList listados;
        respostas.ResponderDialogo([&listados](QWidget& w) {
            auto& l = static_cast<TFormL2&>(w);
            l.show();
            TQuery& q = l.QueryLoc;
            for (q.First(); !q.Eof(); q.Next())
                listados << q[u"pvcod"].AsString();
            q.Last();
            l.DBGridBDblClick();
            return l.ModalResult();
        });
        clicar(f, "tbBuscar");
        EXPECT_EQ(listados.join(u','), QString::fromLatin1(c.listados));
        const QString ultimo = QString::fromLatin1(c.listados).section(u',', 1);
        EXPECT_EQ(f->QueryPV[u"pvcod"].AsString(), ultimo);
        EXPECT_EQ(f->PanelCodigoPedido->text(), QStringLiteral(" Código => 00000") + ultimo);
        EXPECT_EQ(f->ObterCodigoSituacao(), c.situacoes.value(1).left(2));
        EXPECT_EQ(f->QueryPar[u"parcod"].AsInteger(), ultimo == u"804" || ultimo == u"803" ? 51 : 50);
        if (c.usuario == 2) {
            EXPECT_EQ(f->EditVendedorDes->text(), u"VENDEDOR CARTEIRA");
            // The screen is larger than the pictures' 1366x768.
            FotografarTela(f, {.Abas = "PageControlPrincipal", .Aba = 0, .Textos = {{"DBEditParDes", "CLIENTE NOVO"}, {"DBEditParFan", "NOVO"}, {"LabelCabecasGado", "Qtde. de Funcionarios"}}, .CabeNaTela = false});
        }
        delete f;
    }
}

TEST_F(FrmApoioTest, ClosingClearsTheOrdersMarkOnlyWhenItIsTheUsersOwn)
{
    respostas.AceitarAvisos();
    for (const auto& [marca, depois] : {std::pair{70, 70}, std::pair{2, 0}}) {
        SCOPED_TRACE(marca);
        sql(QStringLiteral("update pv set pvusuparcodalterando = %1, pvsessaoalterando = 0 where pvcod = 804")
                .arg(marca)
                .toUtf8()
                .constData());
        TFrmApoio* f = abrirDesk();
        respostas.ResponderDialogo([](QWidget& w) {
            auto& l = static_cast<TFormL2&>(w);
            l.show();
            EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("pvcod"), 804));
            l.DBGridBDblClick();
            return l.ModalResult();
        });
        clicar(f, "tbBuscar");
        ASSERT_EQ(f->QueryPV[u"pvcod"].AsInteger(), 804);
        f->close();
        EXPECT_EQ(linhas("select pvusuparcodalterando from pv where pvcod = 804"), QString::number(depois));
    }
}

} // namespace
} // namespace tavoren::test
