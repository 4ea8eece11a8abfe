// The exchange of a component in basket production: its cases as one table on the screen (9,00 as 3 at 3,00
// accepted and 8,80 refused, two lines, a replacement already in the basket, a save without change, a quantity
// typed into a cell, a deleted component), the reservations following in base units; two connections exchanging
// one component: the second refused.
#include "serviceorders/baskets/UnCestaTroca.h"
#include "serviceorders/baskets/UnTrocaItemCesta.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/data/Sessao.h"

#include <QLineEdit>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Every test starts from the products, stock and proposal of SetUp and saves its own order through
// ordem(). The helpers queue the answer to a dialog first and trigger the dialog afterwards, since
// the answer has to be waiting when the dialog opens.
class CestaTrocaTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // Resale components ACUCAR (220, boxes of 12), CAFE (221, 3,00 in book 901) and OLEO (222, no price), the
        // basket CESTA B (230); proposal 1 of client 50, book 901, plan 2 and collection type 3.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (220, 'ACUCAR', 1, 1, '1'), "
            "  (221, 'CAFE', 1, 1, '1'), (222, 'OLEO', 1, 1, '1'), (230, 'CESTA B', 1, 1, '1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispven) values "
            "  (6020, 220, 'P', 'CX', 'UN', 12, 'S'), (6021, 221, 'P', 'UN', 'UN', 1, 'S'), "
            "  (6022, 222, 'P', 'UN', 'UN', 1, 'S'), (6030, 230, 'P', 'UN', 'UN', 1, 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes, estappcod) values "
            "  (1, 220, 480, 0, (select appcod from app where appsigla = 'RE')), "
            "  (1, 221, 100, 0, (select appcod from app where appsigla = 'RE')), "
            "  (1, 222, 100, 0, (select appcod from app where appsigla = 'RE')), "
            "  (1, 230, 0, 0, (select appcod from app where appsigla = 'CB'));"
            "insert into lp (lpcod, lpdes, lpempparcod) values (901, 'LIVRO', 1);"
            "insert into preco (precolpcod, precoprocod, precodisp, precovlvendaatual) values (901, 221, 'S', 3);"
            "insert into par (parcod, pardes, parsit) values (50, 'CLIENTE', 'A');"
            "insert into cli (cliparcod) values (50);"
            "insert into plpg (plpgcod, plpgdes, plpgpzmedio) values (2, '30 DIAS', 30) on conflict do nothing;"
            "insert into tc (tccod, tcdes, tctdoc) values (3, 'BOLETO', 'BO') on conflict do nothing;"
            "insert into cbprop (cbpropcod, cbpropsta, cbpropdes, cbproplpcod, cbpropcliparcod, cbpropplpgcod, "
            "  cbproptccod, cbpropcadusuparcod, cbpropcadhorario) values (1, 'A', 'CESTA B', 901, 50, 2, 3, 2, now())");
        respostas.AceitarAvisos();
    }
    // 5 baskets: 2 ACUCAR at 4,50 and 1 CAFE at 2,00 each.
    int ordem()
    {
        // The order goes through GravarOrdemProducao, not plain inserts, so the reservations exist
        // before any exchange: 5 baskets x 2 boxes x 12 = 120 of ACUCAR and 5 x 1 = 5 of CAFE. The
        // component values add up to 9,00 and 2,00 per basket.
        TOrdemProducao o;
        o.Empresa = 1;
        o.Usuario = 2;
        o.Proposta = 1;
        TItemOrdem c{230, 5, 1, {}};
        TMateriaPrimaOrdem a{220, 2}, b{221, 1};
        a.Valor = a.ValorVenda = 4.5;
        a.PercentualDesconto = 0;
        b.Valor = b.ValorVenda = 2;
        b.PercentualDesconto = 0;
        c.MateriasPrimas = {a, b};
        o.Itens = {c};
        return GravarOrdemProducao(dbkuo(), o);
    }
    // "product:qty@sale/discount" of the order's components and each component's reservation.
    QString componentes(int op)
    {
        // trim_scale drops the trailing zeros, so a stored 4.5000 reads 4.5, and the order by
        // keeps the text stable whatever order the rows come in.
        return valor(QStringLiteral("select string_agg(opimpprocod || ':' || trim_scale(opimpqtde)::text || '@' || "
                                    "trim_scale(opimpvlven)::text || '/' || trim_scale(opimppercdesc)::text, ' ' order "
                                    "by opimpprocod) from opimp where opimpopiopcod = %1")
                         .arg(op));
    }
    QString reservas()
    {
        // All three products are listed whether the order uses them or not, so a reservation given
        // back shows as 0 instead of vanishing from the text.
        return valor("select string_agg(estprocod || ':' || trim_scale(estqtderes)::text, ' ' order by estprocod) from "
                     "est where estprocod in (220, 221, 222)");
    }
    // The exchange dialog answered with lines (code, sale value, quantity), then "Finalizar Troca".
    void trocar(TFormCestaTroca* f, int componente, QList<std::tuple<const char*, const char*, const char*>> linhas)
    {
        // The lines are captured by value: should the ASSERT below leave trocar early, the queued
        // answer still owns its data.
        respostas.ResponderDialogo([linhas](QWidget& w) {
            auto& d = static_cast<TFormCestaTrocaItem&>(w);
            for (auto [codigo, venda, qtde] : linhas) {
                Redigitar(d.EditProCod, QString::fromLatin1(codigo));
                // The exit handler is called before the value and the quantity are entered, so the
                // typed ones stand over anything it fills in.
                d.EditProCodExit();
                d.EditVlVen->setText(QString::fromLatin1(venda)); // a money edit, filled as shown
                Redigitar(d.EditQtde, QString::fromLatin1(qtde));
                d.AdicionarLinha();
            }
            d.FinalizarTroca();
            // A refused total leaves the dialog unfinished. Answering mrCancel then closes it as
            // the user would, and the order stays in edit for the next step.
            return d.Finalizada() ? int(mrOk) : int(mrCancel);
        });
        // The double click works on the current row of QueryOPIMP, so the component must be
        // located first. A failed ASSERT returns from this helper only, not from the test.
        ASSERT_TRUE(f->QueryOPIMP.Locate(QStringLiteral("opimpprocod"), componente));
        f->DBGrid1DblClick();
    }
    void novo(TFormCestaTroca* f, int op)
    {
        // The check inside is an EXPECT because an ASSERT cannot be used in a lambda that returns
        // a value. The result handed back is the one the search form set itself on the double
        // click.
        respostas.ResponderDialogo([op](QWidget& w) {
            auto& b = static_cast<TFormCestaTrocaBusca&>(w);
            EXPECT_TRUE(b.QueryLoc.Locate(QStringLiteral("opcod"), op));
            b.DBGridBDblClick();
            return b.ModalResult();
        });
        f->tbNovoClick();
    }
    // With no message recorded the index is -1 and value() gives an empty string, so a silent step
    // fails the comparison instead of reading out of range.
    QString ultima() { return respostas.TextosMensagens().value(respostas.TextosMensagens().size() - 1); }
};

TEST_F(CestaTrocaTest, TheExchangesCasesOnTheScreen)
{
    // One order and one screen serve the whole table: each case starts from what the one before it
    // left, so the cases can be neither reordered nor run alone.
    const int op = ordem();
    auto* f = abrir<TFormCestaTroca>("formcestaopalt");
    // The mrYes is queued before the click because the save asks for confirmation.
    const auto gravar = [&] {
        respostas.Responder(mrYes);
        f->tbGravarClick();
    };
    struct Caso {
        const char* nome;
        std::function<void()> passo;
        const char* mensagem;
        const char* componentes;
        const char* reservas; // base units: ACUCAR boxes of 12
    };
    // The first case offers 2 x 4,40 = 8,80 for 2 x 4,50 = 9,00, so components and reservations
    // must stay as ordem() saved them.
    const Caso casos[] = {
        {"8,80 for 9,00 refused", [&] { novo(f, op); trocar(f, 220, {{"221", "4,40", "2"}}); },
         "O valor total lançado é diferente do valor total do item original.", "220:2@4.5/0 221:1@2/0",
         "220:120 221:5 222:0"},
        {"9,00 as 3 at 3,00 accepted, CAFE already there takes the typed values",
         [&] {
             // No novo() here: the refusal before left the order in edit. CAFE ends as one line of
             // 3 at 3,00, not 1 + 3, and reserves 5 x 3 = 15.
             trocar(f, 220, {{"221", "3,00", "3"}});
             gravar();
         },
         "Troca de Itens da Ordem de Produção gravada com sucesso!", "221:3@3/0", "220:0 221:15 222:0"},
        {"two lines, OLEO without a table price at 0 %",
         [&] {
             // The save before ended the edit, so the order is searched again. CAFE's 9,00 becomes
             // 1 x 4,50 + 2 x 2,25, reserving 5 x 1 x 12 = 60 and 5 x 2 = 10.
             novo(f, op);
             ASSERT_TRUE(f->Editando()) << respostas.TextosMensagens().join('|').toStdString();
             trocar(f, 221, {{"220", "4,50", "1"}, {"222", "2,25", "2"}});
             gravar();
         },
         "Troca de Itens da Ordem de Produção gravada com sucesso!", "220:1@4.5/0 222:2@2.25/0",
         "220:60 221:0 222:10"},
        {"a save without change", [&] { novo(f, op); gravar(); }, "Troca de Itens da Ordem de Produção gravada com "
         "sucesso!", "220:1@4.5/0 222:2@2.25/0", "220:60 221:0 222:10"},
        {"a quantity typed into the component's cell",
         [&] {
             novo(f, op);
             ASSERT_TRUE(f->QueryOPIMP.Locate(QStringLiteral("opimpprocod"), 220));
             f->QueryOPIMP.Edit();
             // The component goes from 4,50 to 13,50 and the save still succeeds: the equal total
             // is asked of an exchange, not of a quantity typed in the grid. The reservation
             // becomes 5 x 3 x 12 = 180.
             f->QueryOPIMP[u"opimpqtde"].SetAsFloat(3);
             f->QueryOPIMP.Post();
             gravar();
         },
         "Troca de Itens da Ordem de Produção gravada com sucesso!", "220:3@4.5/0 222:2@2.25/0",
         "220:180 221:0 222:10"},
        {"a deleted component gives its reservation back",
         [&] {
             novo(f, op);
             ASSERT_TRUE(f->QueryOPIMP.Locate(QStringLiteral("opimpprocod"), 222));
             // The deletion is on the screen's data until the save; the 10 reserved for OLEO are
             // expected back at 0 after it.
             f->ExcluirComponente();
             gravar();
         },
         "Troca de Itens da Ordem de Produção gravada com sucesso!", "220:3@4.5/0", "220:180 221:0 222:0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Several cases expect the same success text, so without clearing the messages a step that
        // showed none would pass on the previous one's.
        respostas.Limpar();
        c.passo();
        EXPECT_EQ(ultima(), QString::fromUtf8(c.mensagem)) << respostas.TextosMensagens().join('|').toStdString();
        EXPECT_EQ(componentes(op), c.componentes);
        EXPECT_EQ(reservas(), c.reservas);
    }
    // A replacement listed at CAFE's table price shows 3,00; a produced order is not exchanged.
    novo(f, op);
    FotografarTela(f, TRetrato{.Textos = {{"DBGrid1[0,0]", "220"}, {"DBGrid3[0,0]", "230"}, {"EditCliente", "50 - CLIENTE"}, {"EditCobranca", "3 - BOLETO"}, {"Label_EditCliente", "Cliente"}}});
    // The status changes in the database while the screen already holds the order in edit, so the
    // refusal has to come from the save and not from the search.
    sql(("update op set opsta = 'PD' where opcod = " + std::to_string(op)).c_str());
    gravar();
    EXPECT_EQ(ultima(), "Esta Ordem de Produção já não está mais diponivel para alteração.");
}

TEST_F(CestaTrocaTest, TableValueAndTotalsInCents)
{
    const int op = ordem();
    const TOrdemTrocaCesta o = CarregarOrdemTrocaCesta(dbkuo(), op, 1);
    // An order not found has code 0, so this must hold before Itens[0] is read below.
    ASSERT_EQ(o.Codigo, op);
    // Values are whole cents: 3,00 is 300. OLEO, without a row in the price table, gives 0 and no
    // exception.
    EXPECT_EQ(ValorTabelaTrocaCesta(dbkuo(), o, 221, 2), 300);
    EXPECT_EQ(ValorTabelaTrocaCesta(dbkuo(), o, 222, 2), 0);
    EXPECT_EQ(TotalComponenteCesta(o.Itens[0].MateriasPrimas[0]), 900);
    // 3 x 3,33 is 9,99, and one cent short of 10,00 is already refused: the totals must be equal,
    // with no tolerance.
    EXPECT_EQ(TotalLinhaTrocaCesta(333, 3), 999);
    EXPECT_THROW(ValidarTotalTrocaCesta(999, 1000), ERecusaTrocaCesta);
    EXPECT_NO_THROW(ValidarTotalTrocaCesta(900, 900));
    // An order of another company reads as none.
    EXPECT_EQ(CarregarOrdemTrocaCesta(dbkuo(), op, 2).Codigo, 0);
}

TEST_F(CestaTrocaTest, TwoConnectionsExchangeOneComponentTheSecondIsRefused)
{
    const int op = ordem();
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    // Both connections load before either saves, so the second one's copy is out of date once the
    // first has saved.
    TOrdemTrocaCesta a = CarregarOrdemTrocaCesta(primeira, op, 1), b = CarregarOrdemTrocaCesta(segunda, op, 1);
    // Each replacement is 3 at 3,00 = 9,00, the original's total, so neither is refused for its
    // value and only the conflict remains.
    AplicarTrocaCesta(a.Itens[0], 220, {TLinhaTrocaCesta{222, {}, {}, 0, 300, 3}});
    AplicarTrocaCesta(b.Itens[0], 220, {TLinhaTrocaCesta{221, {}, {}, 300, 300, 3}});
    GravarTrocaCesta(primeira, a, 2);
    try {
        GravarTrocaCesta(segunda, b, 2);
        ADD_FAILURE() << "the second exchange was saved";
    } catch (const TRecusaProducao& e) {
        // Only TRecusaProducao is caught; an exception of another type escapes and fails the test.
        EXPECT_EQ(QString::fromUtf8(e.what()), "Esta Ordem de Produção foi alterada em outra estação depois de carregada. "
                                               "Busque-a novamente antes de alterá-la.");
    }
    // Only the first exchange is stored: CAFE keeps its 1 at 2,00 instead of the second's 3 at
    // 3,00, and OLEO reserves 5 x 3 = 15.
    EXPECT_EQ(componentes(op), "221:1@2/0 222:3@3/0");
    EXPECT_EQ(reservas(), "220:0 221:5 222:15");
}

} // namespace
