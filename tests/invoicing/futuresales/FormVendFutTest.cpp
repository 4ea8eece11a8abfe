// The future-sale delivery screen driven by its components: the delivery's cases as one table (a sale delivered
// whole, some items, above what remains, negative, lots not adding up, the Federal District's ST, a coupon sale,
// operation statuses, values in proportion, no numbering, a missing return CFOP), two workstations delivering the
// last units of one sale, a save failing after its number, and a delivery sent to cancellation.
#include "VendaFuturaTeste.h"
#include "invoicing/TelasFaturamento.h"
#include "invoicing/futuresales/UnEntregaVendaFutura.h"
#include "invoicing/futuresales/UnLNFVF.h"
#include "invoicing/futuresales/UnVendFut.h"
#include "invoicing/returns/UnGravacaoDevolucao.h"
#include "tests/support/Digitacao.h"
#include "tests/support/DinheiroTela.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Database.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/DBGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>

#include <functional>
#include <latch>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The tests act as the user would: abrir shows the screen, novo takes a sale through the chooser,
// operacao, entregar and lote fill in the delivery, and the save button is clicked.
// entregarServico stores a delivery without the screen, to stand for one made elsewhere. The steps
// have to run in that order, since the item and lot rows being edited come from the sale that novo
// took.
class FormVendFutTest : public VendaFuturaTeste {
public: // the cases' steps reach them
    void SetUp() override
    {
        VendaFuturaTeste::SetUp();
        // abrir builds the screen directly instead of through the dispatcher, so the current menu
        // routine has to be set by hand before a test opens it.
        DefinirMenuAtual(QStringLiteral("formvendfut"));
    }
    void TearDown() override
    {
        // Several tests end with the delivery still in edit after a refusal, so the edit is
        // cancelled before the form goes. f is null here when a test never called abrir or has
        // already deleted the form.
        if (f)
            f->QueryDev.CancelarEdicao();
        delete f.data();
        // Closes what was opened besides f, such as the cancellation screen or the form the
        // dispatcher created, while the base fixture is still up.
        FecharTelasDoTeste();
        VendaFuturaTeste::TearDown();
    }
    void abrir()
    {
        // f is a QPointer and does not own the form: a test that opens the screen twice has to
        // delete the first one itself, as the case loop does.
        f = new TFormVendFut;
        MostrarAtiva(f);
    }
    // Novo: the sale taken in the chooser with "Total" (0) or "Parcial" (1).
    void novo(int venda, int escolha)
    {
        // The answer is queued before the click because the chooser runs inside it. The cast takes
        // for granted that the next dialog is the chooser. The radio button is set before
        // TomarNota, since in this mode the chooser refuses to close without a choice between
        // total and partial.
        respostas.ResponderDialogo([venda, escolha](QWidget& w) {
            auto& l = static_cast<TFormLNFVF&>(w);
            l.show();
            l.RGDev->findChild<QRadioButton*>(QStringLiteral("RGDev_%1").arg(escolha))->setChecked(true);
            EXPECT_TRUE(l.QueryNF.Locate(QStringLiteral("nfcod"), venda));
            l.TomarNota();
            // The handler's return value is the dialog's result, so a sale that TomarNota refused
            // comes back as 0 and not as an accepted choice.
            return l.ModalResult();
        });
        f->tbNovo->click();
    }
    void operacao(int codigo)
    {
        Redigitar(f->DBEditOPNFCod, QString::number(codigo));
        f->Mobs->setFocus(); // leaving the code validates it
    }
    void entregar(int produto, double qtde)
    {
        // A failed ASSERT leaves this helper but not the test that called it; the test goes on
        // with the row unchanged and fails further down.
        ASSERT_TRUE(f->QueryNFIDev.Locate(QStringLiteral("nfiprocod"), produto));
        f->QueryNFIDev.Edit();
        f->QueryNFIDev[u"nfiqtde"].SetAsFloat(qtde);
        // Post is where a quantity may be refused, by an EAbort that passes through this helper to
        // the caller. A lot total that differs from the item is not refused here but when saving,
        // so the item can be posted first and its lot after.
        f->QueryNFIDev.Post();
    }
    void lote(double qtde)
    {
        // Product 100 is located first so that the edit lands on a lot of that item; entregar may
        // have left the items on another product.
        ASSERT_TRUE(f->QueryNFIDev.Locate(QStringLiteral("nfiprocod"), 100));
        ASSERT_FALSE(f->QueryNfiLoteDev.IsEmpty());
        f->QueryNfiLoteDev.Edit();
        f->QueryNfiLoteDev[u"nfiloteqtde"].SetAsFloat(qtde);
        f->QueryNfiLoteDev.Post();
    }
    // A delivery saved through the service on `banco` (another workstation), of the sale's rows of these products.
    int entregarServico(int venda, const QList<std::pair<int, double>>& itens, double lote100, TDatabase* banco)
    {
        // The sale's rows are read through the application's own connection even when the delivery
        // is stored through banco, so the sale must already be committed.
        TDatabase& db = TControleTransacao::ObterDatabase();
        TEntregaVendaFutura e;
        e.Cabecalho = {{"nfempparcod", 1}, {"nfparcod", 50}, {"nfopnfcod", 700}, {"nfvendfutnfcod", venda},
                       {"nfsta", "FT"}, {"nfcadhorario", QDateTime::currentDateTime()},
                       {"nfdtemi", QDateTime::currentDateTime()}, {"nfcadusuparcod", 2}};
        for (const auto& [produto, qtde] : itens) {
            // The delivery's item starts as a copy of the sale's whole row, and just the quantity
            // and the CFOP are replaced. A product the sale does not have gives an empty map with
            // those two fields alone.
            QVariantMap r = LerLinhasDevolucao(db, QStringLiteral("select * from nfi where nfinfcod = :0 and nfiprocod = :1"),
                                               QVariantList{venda, produto})
                                .value(0);
            r[QStringLiteral("nfiqtde")] = qtde;
            r[QStringLiteral("nficfopcod")] = 1202;
            e.Itens << r;
        }
        // Zero means no lot row is sent. When product 100 is among the items, its lot quantity has
        // to be passed too, as the callers do with 5 and 5.
        if (lote100 > 0) {
            QVariantMap l = LerLinhasDevolucao(db, QStringLiteral("select * from nfilote where nfilotenfcod = :0"), venda)
                                .value(0);
            l[QStringLiteral("nfiloteqtde")] = lote100;
            e.Lotes << l;
        }
        e.Usuario = 2;
        // Returns the new delivery's nfcod, which the cancellation test uses to find it in the
        // list. With a null banco the service is left to its own connection.
        return GravarEntregaVendaFutura(e, banco);
    }
    // The last number drawn from layout 3, not the next one: 7000 before the first delivery and
    // 7001 after it. Operations 700, 701, 702 and 704 share this layout, so they share the
    // sequence.
    QString numeroEntregas() { return valor("select elnfnum from el where ellaycod = 3"); }

    ScriptedAnswers respostas;
    QPointer<TFormVendFut> f;
};

// The delivery's cases, one a row: what is prepared and typed, then the new delivery's items and header, or the
// refusal with nothing stored and the number not taken. A delivery is an exit: its CFOP is the operation's own for
// the client's case, else 5117 (6117 to another state), never the sale's return CFOP.
TEST_F(FormVendFutTest, DeliveryCases)
{
    // Operation 510 turns a sale into a coupon sale, 701 and 702 differ in status alone, and 704
    // brings its own CFOPs: 5117 within the state, 6117 to another state and 5118 for a client
    // that does not pay ICMS. The CFOP insert skips codes the base data already has.
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfusaentregafutura) "
        "values (510, 'VENDA FUTURA CUPOM', 'S', 'A', 'VE', 'GC', 'CF', 'S'),"
        " (701, 'ENTREGA CONTABIL', 'S', 'A', 'SR', 'C', 'NF', 'N'), (702, 'ENTREGA GERENCIAL', 'S', 'A', 'SR', 'G', 'NF', 'N');"
        "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 701, 3), (1, 702, 3);"
        "insert into cfop (cfopcod, cfopdes, cfopnat) values (5405, 'VENDA ST', 'S'), (5117, 'ENTREGA', 'S'),"
        " (6117, 'ENTREGA INTERESTADUAL', 'S'), (5118, 'ENTREGA NAO CONTRIBUINTE', 'S') on conflict (cfopcod) do nothing;"
        "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcfop, opnfcfopcode,"
        " opnfcfopcodi, opnfcfopcodincontricms) values (704, 'ENTREGA CFOP PROPRIO', 'S', 'A', 'SR', 'GC', 'NF', 'S',"
        " 5117, 6117, 5118);"
        "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 704, 3)");
    using Passo = std::function<void(FormVendFutTest&, int venda)>;
    // An empty nota marks a refused case, and the loop then checks that nothing changed. A case
    // with a nota is expected to be stored, and its itens are compared as well.
    struct Caso {
        const char* nome;
        // Use an empty string for no preparation: the loop reads the first character, so a null
        // pointer would crash.
        const char* preparar; // SQL before the screen opens; %1 the sale
        Passo antes;          // a delivery made before, say
        int escolha;          // 0 Total, 1 Parcial
        int operacao;
        Passo digitar;
        QString mensagem; // a message shown ('' none)
        QString itens;    // the new delivery's nfiseq, product, qty, value, ICMS-ST, other expenses, CFOP ('' none)
        QString nota;     // its number (%N the next), series, client, value, sale number (%V), status
    };
    // The plain sale has 5 units of product 100 for 50.00 and 3 units of product 101 for 22.50,
    // 72.50 together. Part deliveries follow from that: 2 of product 101 are 22.50 / 3 * 2 =
    // 15.00. In the two ST rows the sale carries 6.00 of ST on 3 units, so 1.5 units take 3.00 and
    // the invoice is 11.25 + 3.00 = 14.25, whichever column holds the 3.00.
    const Caso casos[] = {
        {"Total delivers what remains of every item", "", nullptr, 0, 700, nullptr, QString(),
         "1,100,5.0000,50.0000,0.0000,0.0000,5117;2,101,3.0000,22.5000,0.0000,0.0000,5117", "%N,3,50,72.5000,%V,FT"},
        {"Total on a sale delivered whole", "",
         [](FormVendFutTest& t, int venda) { t.entregarServico(venda, {{100, 5}, {101, 3}}, 5, nullptr); }, 0, 700,
         nullptr, QStringLiteral("Informe a qtde do(s) produto(s)."), QString(), QString()},
        {"Parcial on some items: the others and their lots are dropped", "", nullptr, 1, 700,
         [](FormVendFutTest& t, int) { t.entregar(101, 2); }, QString(),
         "1,101,2.0000,15.0000,0.0000,0.0000,5117", "%N,3,50,15.0000,%V,FT"},
        {"above what remains", "", nullptr, 1, 700, [](FormVendFutTest& t, int) { t.entregar(101, 4); },
         QStringLiteral("Não se pode entregar mais do que a quantidade restante a ser vendida."), QString(), QString()},
        {"negative", "", nullptr, 1, 700, [](FormVendFutTest& t, int) { t.entregar(101, -1); },
         QStringLiteral("A Quantidade entregar pendente não pode ser maior que a quantidade vendida."), QString(),
         QString()},
        {"lots not adding up to their item", "", nullptr, 1, 700, [](FormVendFutTest& t, int) { t.entregar(100, 2); },
         QStringLiteral(" A quantitdade devolvida do produto está inferior às somas das quantidades devolvidas nos "
                        "lotes. \r\n Produto : 100\r\n Quantidade devolvida calculada nos lotes  : 0\r\n Quantidade "
                        "devolvida no item : 2"),
         QString(), QString()},
        {"the Federal District carries the sale's ST as other expenses",
         "update nfi set nfialiqicmsst = 10, nfibcicmsst = 60, nfivlicmsst = 6 where nfinfcod = %1 and nfiprocod = 101",
         nullptr, 1, 700, [](FormVendFutTest& t, int) { t.entregar(101, 1.5); }, QString(),
         "1,101,1.5000,11.2500,0.0000,3.0000,5117", "%N,3,50,14.2500,%V,FT"},
        {"elsewhere the ST goes in proportion",
         "update nfi set nfialiqicmsst = 10, nfibcicmsst = 60, nfivlicmsst = 6, nfinfparcod = 51 where nfinfcod = %1 "
         "and nfiprocod = 101",
         nullptr, 1, 700, [](FormVendFutTest& t, int) { t.entregar(101, 1.5); }, QString(),
         "1,101,1.5000,11.2500,3.0000,0.0000,5117", "%N,3,50,14.2500,%V,FT"},
        {"a coupon sale is delivered to the company itself", "update nf set nfopnfcod = 510, nfserie = 'E012' where nfcod = %1",
         nullptr, 1, 700, [](FormVendFutTest& t, int) { t.entregar(101, 1); }, QString(),
         "1,101,1.0000,7.5000,0.0000,0.0000,5117", "%N,3,1,7.5000,%V,FT"},
        {"a \"G\" sale delivered under a \"C\" operation", "update opnf set opnfsta = 'G' where opnfcod = 500", nullptr, 1,
         701, [](FormVendFutTest& t, int) { t.entregar(101, 1); },
         QStringLiteral("Esta operação não é compatível com a venda futura parcial."), QString(), QString()},
        {"a \"C\" sale takes a \"G\" delivery", "update opnf set opnfsta = 'C' where opnfcod = 500", nullptr, 1, 702,
         [](FormVendFutTest& t, int) { t.entregar(101, 1); }, QString(), "1,101,1.0000,7.5000,0.0000,0.0000,5117",
         "%N,3,50,7.5000,%V,FT"},
        {"5 of 10 units of 10,00 and 1 of 3 units of 10,00",
         "update nfi set nfiqtde = 10, nfivl = 10 where nfinfcod = %1 and nfiprocod = 100;"
         "update nfilote set nfiloteqtde = 10 where nfilotenfcod = %1;"
         "update nfi set nfivl = 10 where nfinfcod = %1 and nfiprocod = 101",
         nullptr, 1, 700,
         [](FormVendFutTest& t, int) {
             // nfivl is the value of the whole row, not of one unit: 10.00 for 10 units makes 5
             // units worth 5.00, and 10.00 for 3 units makes one worth 3.33 after rounding. The
             // header is the sum of the rounded items, 8.33.
             t.entregar(100, 5);
             // In a partial delivery the lots start at 0, so without this step the save would be
             // refused as in the case of lots not adding up.
             t.lote(5);
             t.entregar(101, 1);
         },
         QString(), "1,100,5.0000,5.0000,0.0000,0.0000,5117;2,101,1.0000,3.3300,0.0000,0.0000,5117",
         "%N,3,50,8.3300,%V,FT"},
        {"an operation with its own CFOPs: a contributor in the company's state", "", nullptr, 1, 704,
         [](FormVendFutTest& t, int) { t.entregar(101, 1); }, QString(), "1,101,1.0000,7.5000,0.0000,0.0000,5117",
         "%N,3,50,7.5000,%V,FT"},
        {"a contributor in another state", "update nf set nfparcod = 51 where nfcod = %1", nullptr, 1, 704,
         [](FormVendFutTest& t, int) { t.entregar(101, 1); }, QString(), "1,101,1.0000,7.5000,0.0000,0.0000,6117",
         "%N,3,51,7.5000,%V,FT"},
        {"a client that does not pay ICMS", "update par set parcontricms = 'N' where parcod = 50", nullptr, 1, 704,
         [](FormVendFutTest& t, int) { t.entregar(101, 1); }, QString(), "1,101,1.0000,7.5000,0.0000,0.0000,5118",
         "%N,3,50,7.5000,%V,FT"},
        {"no numbering layout for the company and operation", "delete from eol where eolopnfcod = 700", nullptr, 1, 700,
         [](FormVendFutTest& t, int) { t.entregar(101, 1); },
         QStringLiteral("Não foi encontrado um layout para esta operação 700 - ENTREGA VENDA FUTURA que esteja associado à "
                        "empresa.\r\nContate o suporte técnico."),
         QString(), QString()},
        {"an operation using its own CFOPs without the one of the client's case: said, nothing built past it",
         "update nf set nfparcod = 51 where nfcod = %1; update opnf set opnfcfopcodi = null where opnfcod = 704",
         nullptr, 0, 704, nullptr,
         QStringLiteral("A operação 704 usa C.F.O.P. próprios (\"Utilizar\" na aba \"Tributação\") e não tem o "
                        "\"C.F.O.P. InterEstadual\" que esta entrega pede: informe-o em Cadastros > Operações da Nota "
                        "Fiscal, atalho 12, aba \"Tributação\"."),
         QString(), QString()},
    };
    // Gives each case a sale of its own, so quantities delivered in one row do not reduce what
    // remains in the next. The value 1 also marks the first row for the money format check.
    int pedidoCodigo = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts back what earlier rows changed outside their own sale: the status of operation 500,
        // client 50's ICMS mark and the layout of operation 700. The interstate CFOP of operation
        // 704 is not restored; the row that clears it is the last, and a row needing that CFOP has
        // to stay above it.
        sql("update opnf set opnfsta = 'GC' where opnfcod = 500; update par set parcontricms = null where parcod = 50;"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 700, 3) on conflict do nothing");
        const int venda = notaVenda(++pedidoCodigo);
        const QString numeroVenda = valor(QStringLiteral("select nfnum from nf where nfcod = %1").arg(venda));
        // Runs before the earlier delivery and before the screen opens, so both see the changed
        // sale. replace fills in every %1 and leaves a statement that has none as it is.
        if (*c.preparar)
            db().exec(QString::fromUtf8(c.preparar).replace(QStringLiteral("%1"), QString::number(venda)).toUtf8().constData());
        if (c.antes)
            c.antes(*this, venda);
        // Both baselines are read after the earlier delivery, if there is one, so its number and
        // its row count as already there and not as a result of this save.
        const QString numero = numeroEntregas();
        const QString antes = entregas(venda);
        // Messages from the former case are dropped, otherwise an old refusal could satisfy this
        // row's check. Accepting notices is set again after the clearing.
        respostas.Limpar();
        respostas.AceitarAvisos();
        abrir();
        novo(venda, c.escolha);
        operacao(c.operacao);
        // Only the typing is guarded. The save is clicked even after a refused row, which shows
        // that the refusal cannot be passed by going straight to the save button.
        try {
            if (c.digitar)
                c.digitar(*this, venda);
        } catch (const EAbort&) {
            // a refused row stays in edit, as the user left it
        }
        if (pedidoCodigo == 1) // the sale and its delivery's money as "1.234,50", in its grids and status line
            EXPECT_EQ(DinheiroForaDaForma(f).join(u" / "), QString());
        f->tbGravar->click();
        // A subquery giving the newest delivery of this sale, put as text into the checks below.
        // It is evaluated anew in each of them, so it sees the row the click has just stored, and
        // is null when there is none.
        const QString ultima = QStringLiteral("(select max(nfcod) from nf where nfvendfutnfcod = %1 and nfcod > "
                                              "coalesce((select max(nfcod) from nf where nfcod = %1), 0))")
                                   .arg(venda);
        // Looks among all messages of the case, not just the last, because the refusal while
        // typing may be followed by another one from the save.
        if (!c.mensagem.isEmpty())
            EXPECT_TRUE(respostas.TextosMensagens().contains(c.mensagem))
                << respostas.TextosMensagens().join(u'|').toStdString();
        if (c.nota.isEmpty()) {
            EXPECT_EQ(entregas(venda), antes) << "nothing stored";
            // Equal to the number before the click, so a refusal coming after the number was drawn
            // must also have undone the draw.
            EXPECT_EQ(numeroEntregas(), numero) << "the number is given back";
            EXPECT_TRUE(f->QueryDev.IsEditing()) << "the delivery stays for correction";
        } else {
            EXPECT_FALSE(f->QueryDev.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
            EXPECT_EQ(linhas(QStringLiteral("select nfiseq, nfiprocod, nfiqtde, nfivl, nfivlicmsst, nfivloutrasdesp, "
                                            "nficfopcod from nfi where nfinfcod = %1 order by nfiseq")
                                 .arg(ultima)),
                      c.itens);
            // The number expected is the one read before the click plus one: the sequence runs on
            // from case to case, with refused cases leaving no gap. nota is copied because replace
            // changes the string in place and the table is const.
            EXPECT_EQ(linhas(QStringLiteral("select nfnum, nfserie, nfparcod, nfvl, nfvendfutnum, nfsta from nf where "
                                            "nfcod = %1")
                                 .arg(ultima)),
                      QString(c.nota)
                          .replace(QStringLiteral("%N"), QString::number(numero.toInt() + 1))
                          .replace(QStringLiteral("%V"), numeroVenda));
            // The items and lots carry the header's key, number and registration time.
            EXPECT_EQ(valor(QStringLiteral("select bool_and(nficadhorario = n.nfcadhorario and nfinfnum = n.nfnum and "
                                           "nfinfserie = n.nfserie and nficadusuparcod = 2) from nfi join nf n on n.nfcod "
                                           "= nfinfcod where nfinfcod = %1")
                                .arg(ultima)),
                      "t");
            // The header adds up its items, and the NF-e issuer finds its row.
            EXPECT_EQ(valor(QStringLiteral("select count(*) from nfe where nfenfcod = %1").arg(ultima)), "1");
            // nfvlpro adds the goods alone, while nfvl also carries ST and other expenses: in the
            // two ST rows it is 11.25 against 14.25.
            EXPECT_EQ(valor(QStringLiteral("select nfvlpro = (select sum(nfivl) from nfi where nfinfcod = nfcod) from "
                                           "nf where nfcod = %1")
                                .arg(ultima)),
                      "t");
            // The coupon row is recognised by the start of its name, so renaming it would skip
            // this check silently. The sale's series E012 appears in the note as PDV 012.
            if (QString::fromLatin1(c.nome).startsWith(QLatin1String("a coupon")))
                EXPECT_TRUE(valor(QStringLiteral("select nfobs from nf where nfcod = %1").arg(ultima))
                                .contains(QStringLiteral("Nota de venda futura referente ao Cupom Fiscal: ") + numeroVenda
                                          + QStringLiteral(" PDV:012 De:")));
        }
        // Ends the edit a refused case leaves open and deletes the form, since the next abrir
        // overwrites the pointer.
        f->QueryDev.CancelarEdicao();
        delete f.data();
    }
}

// Another workstation delivers the last 5 units of product 100 and holds its transaction: this save waits, reads
// what remains again under the sale's lock and is refused naming the product; its number goes back, so the next
// delivery takes the number after the other's.
TEST_F(FormVendFutTest, TwoWorkstationsDeliverTheLastUnits)
{
    const int venda = notaVenda(1);
    respostas.AceitarAvisos();
    abrir();
    novo(venda, 1);
    operacao(700);
    entregar(100, 5);
    lote(5);

    // A second connection is needed: a transaction does not wait for locks it holds itself, so the
    // same connection could not play another workstation.
    TDatabase outra;
    outra.Open(params());
    outra.StartTransaction();
    entregarServico(venda, {{100, 5}}, 5, &outra);
    // The commit has to come from another thread, because the click below blocks this one until
    // the lock is released. The latch makes sure that thread is running before the save starts,
    // and the 300 ms leave the save time to reach the lock. The connection is not touched here
    // again until join.
    std::latch largada(1);
    std::thread confirmar([&] {
        largada.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        outra.Commit();
    });
    largada.wait();
    f->tbGravar->click();
    confirmar.join();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Não se pode entregar mais do que a quantidade restante a ser vendida.\r\nProduto : "
                             "100\r\nQt.Disp.p/Entrega : 0"));
    // The one delivery stored is the other workstation's, 5 units for 50.00 with number 7001.
    EXPECT_EQ(linhas(QStringLiteral("select nfnum, nfvl from nf where nfvendfutnfcod = %1").arg(venda)),
              QStringLiteral("7001,50.0000"));
    EXPECT_EQ(numeroEntregas(), QStringLiteral("7001"));
    ASSERT_TRUE(f->QueryDev.IsEditing());

    // Product 100 and its lot both go back to 0, so that they agree and the item is dropped. The 3
    // units of product 101 are still free and make 22.50.
    entregar(100, 0);
    lote(0);
    entregar(101, 3);
    f->tbGravar->click();
    EXPECT_EQ(linhas(QStringLiteral("select nfnum, nfvl from nf where nfvendfutnfcod = %1 order by nfnum").arg(venda)),
              QStringLiteral("7001,50.0000;7002,22.5000"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), u"Entrega gravada."); // the save says so
    // Of the 5 units sold, 5 went out with the other workstation's delivery, so both the item and
    // its lot have 0 left.
    EXPECT_EQ(QuantidadeRestanteEntrega(TControleTransacao::ObterDatabase(), venda, 1, 100, 1000), 0.0);
    EXPECT_EQ(QuantidadeRestanteLoteEntrega(TControleTransacao::ObterDatabase(), venda, 100, 1000, 1), 0.0);
}

// A save failing at its last step (the lots' stock) after the number was drawn leaves no delivery, no NF-e row, no
// movement and the client's kept stock as it was; the number is given back and the next save takes it.
TEST_F(FormVendFutTest, AFailedSaveLeavesNoGapNoRowAndNoMovement)
{
    const int venda = notaVenda(1);
    // Client 50's kept stock of product 101 starts at 10: it must still be 10 after the failed
    // save and 7 after the good one, which delivers 3.
    sql("insert into estcli (estcliparcod, estcliprocod, estcliuvessegcod, estcliest) values (50, 101, 1, 10)");
    const QString estoque = linhas("select estprocod, estqtde from est order by 1");
    const QString movimentos = valor("select count(*) from estmv");
    // The trigger raises an error on the first lot movement, by which time the number has been
    // drawn, so the checks below prove that the earlier steps were rolled back with it.
    sql("create function f_falhar_lote() returns trigger language plpgsql as $$ begin raise exception 'disco cheio'; "
        "end $$; create trigger falhar_lote before insert on estlotemv for each row execute function f_falhar_lote()");
    respostas.AceitarAvisos();
    abrir();
    novo(venda, 0);
    operacao(700);
    f->Mobs->appendPlainText(QStringLiteral("ENTREGAR PELA MANHA"));
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("disco cheio")));
    EXPECT_EQ(entregas(venda), QString());
    // The sale has an NF-e row of its own, so the count is limited to numbers from 7000 on, where
    // the deliveries are numbered.
    EXPECT_EQ(valor("select count(*) from nfe where nfenfnum >= 7000"), QStringLiteral("0"));
    EXPECT_EQ(linhas("select estprocod, estqtde from est order by 1"), estoque);
    EXPECT_EQ(valor("select count(*) from estmv"), movimentos);
    EXPECT_EQ(valor("select estcliest from estcli"), QStringLiteral("10.0000"));
    EXPECT_EQ(numeroEntregas(), QStringLiteral("7000"));
    ASSERT_TRUE(f->QueryDev.IsEditing());

    // The second click retypes nothing: it passes only if the failed save left the header, items,
    // lots and note on the screen as they were.
    sql("drop trigger falhar_lote on estlotemv");
    f->tbGravar->click();
    EXPECT_EQ(entregas(venda), QStringLiteral("7001,3,50,72.5000,%1,FT")
                                   .arg(valor(QStringLiteral("select nfnum from nf where nfcod = %1").arg(venda))));
    EXPECT_EQ(valor("select estcliest from estcli"), QStringLiteral("7.0000"));
    EXPECT_EQ(linhas("select estprocod, estqtde from est where estprocod in (100, 101) order by 1"),
              QStringLiteral("100,90.0000;101,94.0000"));
    // Two movements, one for each item delivered; a trace left by the failed attempt would raise
    // the count.
    EXPECT_EQ(linhas("select estmvhistorico, count(*) from estmv where estmvhistorico = 'LANCAMENTO DE VENDA FUTURA' "
                     "group by 1"),
              QStringLiteral("LANCAMENTO DE VENDA FUTURA,2"));
    // The typed text comes last in the note, after whatever the save writes ahead of it.
    EXPECT_TRUE(valor(QStringLiteral("select nfobs from nf where nfvendfutnfcod = %1").arg(venda))
                    .endsWith(QStringLiteral("ENTREGAR PELA MANHA")));
}

// A delivery shown (Buscar) is sent to the invoice cancellation screen without the return-credit check a delivery
// cannot pass; once cancelled there, its quantities are the sale's again and Excluir only tells.
TEST_F(FormVendFutTest, ADeliveryCancelled)
{
    // Registers the invoicing screens, without which Excluir could not open the cancellation
    // screen by name.
    InstalarTelasFaturamento();
    const int venda = notaVenda(1);
    const int entrega = entregarServico(venda, {{100, 5}, {101, 3}}, 5, nullptr);
    respostas.AceitarAvisos();
    abrir();
    // In this list the total or partial choice is hidden, so TomarNota takes the delivery without
    // one.
    respostas.ResponderDialogo([entrega](QWidget& w) {
        auto& l = static_cast<TFormLNFVF&>(w);
        l.show();
        EXPECT_EQ(l.windowTitle(), QStringLiteral("Listando Notas de Venda Futura"));
        EXPECT_FALSE(l.RGDev->isVisible());
        EXPECT_TRUE(l.QueryNF.Locate(QStringLiteral("nfcod"), entrega));
        l.TomarNota();
        return l.ModalResult();
    });
    f->tbBuscar->click();
    EXPECT_EQ(f->QueryDev[u"nfcod"].AsInteger(), entrega);
    EXPECT_EQ(f->QueryNFV[u"nfcod"].AsInteger(), venda) << "the sale it draws from";
    EXPECT_FALSE(f->QueryDev.IsEditing());
    EXPECT_TRUE(f->tbImprimir->isEnabled());
    ASSERT_TRUE(f->tbExcluir->isEnabled());
    f->PageControl1->setCurrentIndex(1);
    FotografarTela(f, TRetrato{.Abas = "PageControl1", .Aba = 1,
                               .Textos = {{"DBGridNFIDev[0,2]", "ARROZ"}, {"DBGridNFIDev[0,6]", "5"}}});
    // Back to the first page after the picture, so that Excluir is used from the page the screen
    // opened on.
    f->PageControl1->setCurrentIndex(0);

    respostas.Responder(mrYes);
    f->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja realmente cancelar esta nota fiscal?"));
    ASSERT_NE(TelaAberta(QStringLiteral("TFormCancNF")), nullptr) << "the cancellation screen comes to the front";

    // Read after the delivery and before the cancellation, so the difference checked below is the
    // cancellation's alone.
    const QString estoque = linhas("select estprocod, estqtde from est where estprocod in (100, 101) order by 1");
    // Cancels straight in the database. The delivery screen is not told, and still shows the
    // invoice it loaded before.
    sql(QStringLiteral("select f_cancelar_nf(%1, 2, 'ENTREGA RECUSADA')").arg(entrega).toUtf8().constData());
    EXPECT_EQ(QuantidadeRestanteEntrega(TControleTransacao::ObterDatabase(), venda, 1, 100, 1000), 5.0);
    // The text has the form "100,a;101,b": the outer section picks the product's row and the inner
    // one its quantity. Adding 5 and 3 gives the stock expected, written with four decimals to
    // match the query's output.
    EXPECT_EQ(linhas("select estprocod, estqtde from est where estprocod in (100, 101) order by 1"),
              QStringLiteral("100,%1;101,%2")
                  .arg(QString::number(estoque.section(u';', 0, 0).section(u',', 1).toDouble() + 5, 'f', 4),
                       QString::number(estoque.section(u';', 1, 1).section(u',', 1).toDouble() + 3, 'f', 4)));
    // The test does not reload the delivery, so Excluir has to find out by itself that it has been
    // cancelled since.
    f->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Esta nota fical já está cancelada"));
}

// The routine of the new installation's menu opens the screen through the dispatcher.
TEST_F(FormVendFutTest, TheMenuRoutineOpensIt)
{
    InstalarTelasFaturamento();
    EXPECT_EQ(valor("select menudes from menu where menuform = 'formvendfut'"), QStringLiteral("Venda Futura"));
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formvendfut")));
    // The dispatcher created this form, so f stays null and TearDown closes it together with the
    // other open screens.
    auto* tela = qobject_cast<TFormVendFut*>(TelaAberta(QStringLiteral("TFormVendFut")));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->PanelTitulo->text(), QStringLiteral("ENTREGA DE VENDA FUTURA [v21.01.04.01]"));
    EXPECT_TRUE(tela->tbNovo->isEnabled());
}

} // namespace
