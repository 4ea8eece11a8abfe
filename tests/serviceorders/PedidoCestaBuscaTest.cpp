// The basket order's two searches: the order search's filters as one table (no box checked, a rep under "N" sees
// his own, an invoice number listing an order with two invoices once, the client, the load), and the product search
// typed "ARROZ TIPO", its price "12,50" in "Pr.Venda", no stock drawn maroon over a promotion, and a search without a
// plan or collection type refused with a message instead of an SQL error.
#include "serviceorders/baskets/UnFormPVCBBusca.h"
#include "serviceorders/baskets/UnFormPVCBBuscaPro.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/data/Sessao.h"
#include "framework/search/FormL.h"
#include "framework/search/BuscaIncrementalGrade.h"

#include <QCheckBox>
#include <QColor>
#include <QLineEdit>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class PedidoCestaBuscaTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // Orders of company 1: 1 "AA" basket (rep 60, client 50, load 7, two invoices numbered 900), 2 "AP" basket
        // (rep 61), 3 "FT" counter (rep 60), 4 "AA" ordinary order (channel "TL", never listed), 5 "MP" basket of
        // rep 61 for client 51.
        sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parsit) values (60, 'VENDEDOR A', 'VA', '', 'A'),"
            "  (61, 'VENDEDOR B', 'VB', '', 'A'), (50, 'MERCADO LTDA', 'MERCADO', '11444777000161', 'A'),"
            "  (51, 'PADARIA', 'PADARIA', '11444777000161', 'A');"
            "insert into rca (rcaparcod) values (60), (61) on conflict do nothing;"
            "insert into cli (cliparcod, clilim, clilpcod) values (50, 0, 901), (51, 0, 901);"
            "insert into tc (tccod, tcdes, tctdoc) values (1, 'CARTEIRA', 'CA');"
            "insert into plpg (plpgcod, plpgdes, plpgpzmedio) values (3, '30 DIAS', 30);"
            "insert into pv (pvcod, pvempparcod, pvsta, pvcanal, pvrcaparcod, pvcliparcod, pvtccod, pvplpgcod, "
            "  pvcarcod, pvcadhorario) values (1, 1, 'AA', 'BR', 60, 50, 1, 3, 7, now()), "
            "  (2, 1, 'AP', 'BR', 61, 50, 1, 3, null, now()), (3, 1, 'FT', 'BL', 60, 50, 1, 3, null, now()), "
            "  (4, 1, 'AA', 'TL', 60, 50, 1, 3, null, now()), (5, 1, 'MP', 'BR', 61, 51, 1, 3, null, now());"
            "insert into nf (nfcod, nfempparcod, nfnum, nfpvcod) values (9001, 1, 900, 1), (9002, 1, 900, 1);"
            // Products for the product search: two kinds of rice, one without stock and on promotion.
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into app (appcod, appdes, appsigla) values (92, 'MERCEARIA', 'ME');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (301, 'ARROZ TIPO 1', 1, 1, "
            "  '1'), (302, 'ARROZ TIPO 2', 1, 1, '1'), (303, 'ARROZ INTEGRAL', 1, 1, '1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedivunit, uvessegcod, uvedispven) "
            "  values (7001, 301, 'P', 'PCT', 'UN', 1, 1, 11, 'S'), (7002, 302, 'P', 'PCT', 'UN', 1, 1, 12, 'S'), "
            "  (7003, 303, 'P', 'PCT', 'UN', 1, 1, 13, 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes, estappcod) values (1, 301, 10, 0, 92), "
            "  (1, 302, 0, 0, 92), (1, 303, 10, 0, 92);"
            "insert into lp (lpcod, lpdes, lpempparcod) values (901, 'LIVRO', 1);"
            "insert into preco (precolpcod, precoprocod, precodisp, precovlvendaatual, precodesc, precoaum) values "
            "  (901, 301, 'S', 12.5, 0, 0), (901, 302, 'S', 11, 0, 0), (901, 303, 'S', 15, 0, 0)");
    }
    static QString listados(TFormPVCBBusca* b)
    {
        QStringList r;
        b->QueryLoc.First();
        while (!b->QueryLoc.Eof()) {
            r << b->QueryLoc[u"pvcod"].AsString();
            b->QueryLoc.Next();
        }
        return r.join(',');
    }
};

TEST_F(PedidoCestaBuscaTest, TheOrderSearchFiltersAsATable)
{
    struct Caso {
        const char* nome;
        std::function<void(TFormPVCBBusca*)> preparar;
        int usuario;
        const char* vePedidosOutros; // confvenvispedoutven
        QString lista;
    };
    const auto caixas = [](TFormPVCBBusca* b, bool o, bool v, bool s, bool c, bool f) {
        b->cbOrcamento->setChecked(o);
        b->cbVenda->setChecked(v);
        b->cbSeparando->setChecked(s);
        b->cbNoCaixa->setChecked(c);
        b->cbFaturado->setChecked(f);
    };
    const Caso casos[] = {
        {"the boxes as they start: sale, separating, at the till", [](auto*) {}, 0, "S", "5,1"},
        {"no box checked lists nothing", [&](TFormPVCBBusca* b) { caixas(b, false, false, false, false, false); }, 0,
         "S", ""},
        {"every box: counter and basket orders only", [&](TFormPVCBBusca* b) { caixas(b, true, true, true, true, true); },
         0, "S", "5,3,2,1"},
        {"a rep under N sees his own", [&](TFormPVCBBusca* b) { caixas(b, true, true, true, true, true); }, 61, "N",
         "5,2"},
        {"a user who is no rep sees all under N", [&](TFormPVCBBusca* b) { caixas(b, true, true, true, true, true); }, 2,
         "N", "5,3,2,1"},
        {"two invoices 900 list the order once",
         [&](TFormPVCBBusca* b) { caixas(b, true, true, true, true, true); b->EditNota->setText("900"); }, 0, "S", "1"},
        {"the client", [&](TFormPVCBBusca* b) { caixas(b, true, true, true, true, true); b->EditCliente->setText("51"); },
         0, "S", "5"},
        {"the rep", [&](TFormPVCBBusca* b) { caixas(b, true, true, true, true, true); b->EditVendedor->setText("60"); },
         0, "S", "3,1"},
        {"the load", [&](TFormPVCBBusca* b) { caixas(b, true, true, true, true, true); b->EditCarregamento->setText("7"); },
         0, "S", "1"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        sql(QStringLiteral("update conf set confvenvispedoutven = '%1' where confempparcod = 1")
                .arg(QLatin1String(k.vePedidosOutros)).toUtf8().constData());
        Sessao().Usuario = k.usuario;
        TFormPVCBBusca b;
        k.preparar(&b);
        b.Selecionar();
        EXPECT_EQ(listados(&b), k.lista);
        if (QString::fromLatin1(k.nome).startsWith("two invoices")) {
            EXPECT_EQ(b.QueryLoc[u"sta"].AsString(), "VENDA");
            b.show();
            FotografarTela(&b, TRetrato{nullptr, -1, {{"EditNota", "900"}}});
        }
    }
}

// The code filters: a known code shows its names and narrows the list; an unknown one opens its list, whose choice
// fills the filter; the rows are coloured by their status.
TEST_F(PedidoCestaBuscaTest, TheCodeFiltersAndTheStatusColours)
{
    respostas.AceitarAvisos();
    Sessao().Usuario = 0;
    TFormPVCBBusca b;
    b.show();
    Redigitar(b.EditCliente, QStringLiteral("51"));
    b.EditClienteExit();
    EXPECT_EQ(b.EditClienteDes->text() + "/" + b.EditClienteFan->text(), "PADARIA/PADARIA");
    EXPECT_EQ(listados(&b), "5");
    QStringList oferecidos;
    respostas.ResponderDialogo([&oferecidos](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            oferecidos << l.QueryLoc.Fields(0).AsString();
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("parcod"), 61));
        l.DBGridBDblClick();
        return int(mrOk);
    });
    Redigitar(b.EditVendedor, QStringLiteral("99"));
    b.EditVendedorExit();
    EXPECT_EQ(oferecidos, (QStringList{"60", "61"})) << "the reps only";
    EXPECT_EQ(b.EditVendedor->text(), "61");
    EXPECT_EQ(b.EditVendedorDes->text(), "VENDEDOR B");
    EXPECT_EQ(listados(&b), "5");
    const std::pair<const char*, QColor> cores[] = {{"ORÇAMENTO", QColor(0x80, 0, 0)},
                                                    {"VENDA", QColor(0, 0x80, 0x80)},
                                                    {"SEPARANDO", QColor(0xFF, 0x80, 0)},
                                                    {"NO CAIXA", QColor(0, 0x80, 0)},
                                                    {"FATURADO", QColor(0x80, 0x80, 0x80)},
                                                    {"EX", QColor()}};
    for (const auto& [sta, cor] : cores)
        EXPECT_EQ(TFormPVCBBusca::CorStatus(QString::fromUtf8(sta)), cor) << sta;
    b.close();
}

TEST_F(PedidoCestaBuscaTest, TheProductSearch)
{
    respostas.AceitarAvisos();
    TFormPVCBBuscaPro b;
    b.Empresa = 1;
    b.Representante = 60;
    b.Cliente = 50;
    // Without a plan or a collection type: a message, and no statement sent.
    EXPECT_EQ(b.Selecionar(), "Informe o plano de pagamento do pedido.");
    b.Plano = 3;
    EXPECT_EQ(b.Selecionar(), "Informe o tipo de cobrança do pedido.");
    b.Cobranca = 1;
    b.show();
    ASSERT_EQ(b.Selecionar(), "");
    EXPECT_EQ(b.QueryPro.RecordCount(), 3);
    // "ARROZ TIPO" typed in "Produto": the blank matches anything, the integral rice is left out.
    b.Busca->SelecionarColuna(1);
    for (QChar c : QStringLiteral("ARROZ TIPO")) {
        QChar k = c;
        b.Busca->Teclar(k);
    }
    QStringList r;
    b.QueryPro.First();
    while (!b.QueryPro.Eof()) {
        r << b.QueryPro[u"prodes"].AsString().trimmed() + ":" + b.QueryPro[u"vlven"].DisplayText() + ":"
                 + b.QueryPro[u"estdisp"].AsString();
        b.QueryPro.Next();
    }
    EXPECT_EQ(r.join(','), "ARROZ TIPO 1:12,50:10,ARROZ TIPO 2:11,00:0");
    // No stock wins over a promotion; a promotion over a campaign.
    EXPECT_EQ(TFormPVCBBuscaPro::CorLinha(0, 5, 0), QColor(128, 0, 0));
    EXPECT_EQ(TFormPVCBBuscaPro::CorLinha(3, 5, 7), QColor(0, 128, 0));
    EXPECT_EQ(TFormPVCBBuscaPro::CorLinha(3, 0, 7), QColor(0, 128, 128));
    FotografarTela(&b, TRetrato{.Textos = {{"DBGridPro[0,0]", "301"}, {"LabelBrinde", "Brinde"}}});
}

} // namespace
