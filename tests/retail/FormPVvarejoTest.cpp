// The retail order screen driven by its components' names: one instance, a new order's header and its code, the
// drawer that refuses a new order, the search of the channel's orders (a rep sees his own when the company says so),
// and the edit mark that lets one of two users alter an order.
#include "framework/crud/EventosPermissao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "framework/search/FormL.h"
#include "retail/TelasVarejo.h"
#include "retail/UnPVvarejo.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ImpressoraFiscalTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormPVvarejoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        // Ana (7) sells as a rep; Bruno (31) is another user, Carlos (30) another rep; Mercado (50) the client.
        sql("insert into par (parcod, pardes, parfan, parcnpjcpf) values (7, 'ANA VENDAS', 'ANA', ''), "
            "  (31, 'BRUNO SILVA', 'BRUNO', ''), (30, 'CARLOS REPRESENTANTE', 'CARLOS', ''), "
            "  (50, 'MERCADO AZUL', 'AZUL', '11222333000181');"
            "insert into usu (usulogin, usufunparcod) values ('ana', 7), ('bruno', 31);"
            "insert into priv values ('ana', 'venpedvarejo', 'S', 'S', 'S');"
            "insert into usuonline (usuonlineempparcod, usuonlineusuparcod, usuonlinesessao) values (1, 7, 1001), "
            "  (1, 31, 1002);"
            "insert into rca (rcaparcod) values (7), (30);"
            "insert into cli (cliparcod) values (50);"
            "insert into pv (pvcod, pvempparcod, pvca, pvsta, pvparcod, pvcliparcod, pvvt, pv_apelido) values "
            "  (901, 1, 'BL', 'AA', 7, 50, 100, 'DA ANA'), (902, 1, 'BL', 'AP', 30, 50, 50, 'DO CARLOS'),"
            "  (903, 1, 'BL', 'FT', 7, 50, 10, 'FATURADO'), (904, 1, 'TA', 'AA', 7, 50, 10, 'TELEVENDAS')");
        Entrar(7, QStringLiteral("ana"));
        Sessao().Numero = 1001;
        DefinirMenuAtual(QStringLiteral("venpedvarejo"));
        InstalarTelasVarejo();
    }
    void TearDown() override
    {
        Sessao().Numero = 0;
        CadastroTest::TearDown();
    }
    // The orders the search lists, as "code/apelido" in the list's order.
    std::function<int(QWidget&)> listar(QStringList& codigos)
    {
        return [&codigos](QWidget& w) {
            auto& l = static_cast<TFormL2&>(w);
            for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
                codigos << l.QueryLoc[u"pvcod"].AsString() + u'/' + l.QueryLoc[u"apelido"].AsString();
            return int(mrCancel);
        };
    }
    ScriptedAnswers respostas;
};

// Opened twice (the menu's mode included) it is one screen, brought to the front.
TEST_F(FormPVvarejoTest, TheScreenExistsOnce)
{
    QPointer<QWidget> primeira = AbrirTelaModo(QStringLiteral("TFormPVvarejo"), {{QStringLiteral("Tipo"), QStringLiteral("BL")}});
    ASSERT_TRUE(primeira);
    QPointer<QWidget> segunda = AbrirTela(QStringLiteral("TFormPVvarejo"));
    EXPECT_EQ(primeira.data(), segunda.data());
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormPVvarejo")), primeira.data());
    auto* f = qobject_cast<TFormPVvarejo*>(primeira.data());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Canal(), QStringLiteral("BL"));
    EXPECT_FALSE(f->PageControl1->isTabVisible(2)) << "no payment page unless the company settles here";
    delete primeira;
}

// A new order: refused while the drawer is open; otherwise the header's defaults, the first code missing focused,
// and, when first stored, a code of the one order sequence.
TEST_F(FormPVvarejoTest, ANewOrderTakesItsDefaultsAndTheOrdersCode)
{
    ImpressoraFiscalTeste gaveta;
    IBibliotecaImpressoraFiscal* antes = InstalarBibliotecaImpressoraFiscal(&gaveta);
    sql("update conf set conf_ecf_usa_gaveta = 'S', confsubpvap = 'S' where confempparcod = 1");
    QPointer<TFormPVvarejo> f = new TFormPVvarejo;
    MostrarAtiva(f);
    gaveta.Gaveta = 0;
    respostas.Responder(mrOk);
    f->tbNovo->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("A gaveta está aberta, feche a gaveta e tenta novamente."));
    EXPECT_FALSE(f->QueryPV.IsEditing());

    gaveta.Gaveta = 1;
    f->tbNovo->click();
    TQuery& pv = f->QueryPV;
    ASSERT_EQ(pv.State(), TDataSetState::dsInsert);
    EXPECT_EQ(pv[u"pvca"].AsString(), QStringLiteral("BL"));
    EXPECT_EQ(pv[u"pvsta"].AsString(), QStringLiteral("AA"));
    EXPECT_EQ(pv[u"pvempparcod"].AsInteger(), 1);
    EXPECT_EQ(pv[u"pvacompanhamento"].AsString(), QStringLiteral("N"));
    EXPECT_EQ(f->Situacao(), 1) << "the company starts orders as budgets";
    EXPECT_TRUE(f->GrupoSituacao->isEnabled());
    EXPECT_EQ(pv[u"pvparcod"].AsInteger(), 7) << "a user who is a rep sells for himself";
    EXPECT_EQ(QApplication::focusWidget(), f->DBEditCliCod) << "without a default client, the first code missing";
    EXPECT_FALSE(f->tbExcluir->isEnabled());
    pv[u"pvparcod"].SetAsInteger(7);
    pv[u"pvcliparcod"].SetAsInteger(50);
    pv[u"pvtccod"].SetAsInteger(10);
    pv[u"pvopnfcod"].SetAsInteger(10);
    pv.Post();
    EXPECT_EQ(pv[u"pvcod"].AsString(), valor("select last_value from pv_pvcod_seq"));
    EXPECT_EQ(pv[u"pvnumped"].AsInteger(), pv[u"pvcod"].AsInteger());
    pv.CancelUpdates();
    InstalarBibliotecaImpressoraFiscal(antes);
    delete f;
}

// A rep under "confvenvispedoutven" 'N' finds only his orders of the channel in the listed statuses; with 'S', or as
// a user who is no rep, every one of them.
TEST_F(FormPVvarejoTest, ARepFindsHisOwnOrdersOnly)
{
    QPointer<TFormPVvarejo> f;
    // A screen opened on the company's settings as they stand, and what its search lists.
    const auto buscar = [&] {
        delete f;
        f = new TFormPVvarejo;
        MostrarAtiva(f);
        QStringList codigos;
        respostas.ResponderDialogo(listar(codigos));
        f->tbBuscar->click();
        return codigos;
    };
    EXPECT_EQ(buscar(), QStringList{QStringLiteral("901/DA ANA")});
    sql("update conf set confvenvispedoutven = 'S' where confempparcod = 1");
    EXPECT_EQ(buscar(), (QStringList{QStringLiteral("901/DA ANA"), QStringLiteral("902/DO CARLOS")}));
    sql("update conf set confvenvispedoutven = 'N' where confempparcod = 1; delete from rca where rcaparcod = 7");
    EXPECT_EQ(buscar(), (QStringList{QStringLiteral("901/DA ANA"), QStringLiteral("902/DO CARLOS")}))
        << "a user who is no rep";

    // The order chosen is shown.
    respostas.ResponderDialogo(escolherNaLista("pvcod", 902));
    f->tbBuscar->click();
    EXPECT_EQ(f->CodigoPedido(), 902);
    EXPECT_EQ(Achar(f, "EditCliDes")->text(), QStringLiteral("MERCADO AZUL"));
    EXPECT_EQ(f->Situacao(), 1) << "a budget holds no stock";
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"EditCliDes", "MERCADO AZUL"}, {"DBEdit3", "DO CARLOS"}}});
    delete f;
}

// Two users alter one order: the one who marks it first gets it; the other is told who holds it, for altering and
// for deleting, and gets it once it is let go.
TEST_F(FormPVvarejoTest, OfTwoUsersAlteringOneOrderOneGetsIt)
{
    ASSERT_EQ(MarcarRegistroSeLivre(QStringLiteral("pedido"), 901, 31, 1002), 0) << "Bruno's station takes it first";
    QPointer<TFormPVvarejo> f = new TFormPVvarejo;
    MostrarAtiva(f);
    f->QueryPV.Open(QVariantList{901, 1});
    respostas.Responder(mrOk);
    f->tbAlterar->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :BRUNO SILVA!"));
    EXPECT_FALSE(f->QueryPV.IsEditing());
    respostas.Responder(mrOk);
    f->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Exclusão Rejeitada. Pedido está sendo manipulado pelo usuário :BRUNO SILVA!"));
    EXPECT_EQ(valor("select pvsta from pv where pvcod = 901"), QStringLiteral("AA"));

    LiberarRegistroMarcado(QStringLiteral("pedido"), 901, 31, 1002);
    f->tbAlterar->click();
    ASSERT_TRUE(f->QueryPV.IsEditing());
    EXPECT_EQ(valor("select pvusuparcodalterando || '/' || pvsessaoalterando from pv where pvcod = 901"),
              QStringLiteral("7/1001"));
    EXPECT_EQ(MarcarRegistroSeLivre(QStringLiteral("pedido"), 901, 31, 1002), 7) << "now Bruno is the one refused";
    EXPECT_FALSE(f->GrupoSituacao->isEnabled()) << "an approved order's status is not chosen again";
    EXPECT_TRUE(f->DBEditCliCod->isReadOnly());

    // Given up, the mark goes.
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->QueryPV.IsEditing());
    EXPECT_EQ(valor("select pvusuparcodalterando from pv where pvcod = 901"), QStringLiteral("0"));
    delete f;
}

} // namespace
