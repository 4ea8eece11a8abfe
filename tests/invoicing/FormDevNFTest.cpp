// The customer return screen driven by its components: the saving rules as one table of cases (credit, values in
// proportion with freight and discount, the Federal District's ST, damaged stock, rows left out, numbering, the
// customer's key), a save that fails midway and gives its number back, two workstations returning the last units of
// one item, and two cancelling one return.
#include "DevolucaoTeste.h"
#include "invoicing/returns/UnDevNF.h"
#include "invoicing/returns/UnDevolucaoCliente.h"
#include "invoicing/returns/UnLNF.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <latch>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The fixture owns the screen under test and the scripted answers. Its members are public because
// the case tables hold lambdas that act through a FormDevNFTest&, and C++ forbids a derived test
// class to reach protected members through a reference to its base.
class FormDevNFTest : public DevolucaoTeste {
public: // the cases' steps reach them
    void SetUp() override
    {
        DevolucaoTeste::SetUp();
        DefinirMenuAtual(QStringLiteral("formdevnf"));
    }
    // The order matters: an open edit is cancelled while the form still exists, the form is
    // deleted next, and the base fixture is torn down last, so the screen does not outlive what
    // the base set up for it.
    void TearDown() override
    {
        // The pointer is null when a test never opened the screen or already deleted it, as
        // SavingRules does at the end of each case. Deleting null below does nothing, so only the
        // cancel needs this guard.
        if (f)
            f->QueryDev.CancelarEdicao();
        delete f.data();
        DevolucaoTeste::TearDown();
    }
    // The fixture keeps one form at a time. A second call must come after the previous form was
    // deleted, because the assignment only replaces the pointer and would leave the older form
    // with no owner.
    void abrir()
    {
        f = new TFormDevNF;
        MostrarAtiva(f);
    }
    // Novo: the sale invoice taken in the picker with "Total" (0) or "Parcial" (1).
    void novo(int venda, int escolha)
    {
        // The answer is queued before the click, since click() runs the button's handler at once
        // and the picker opens inside it. The lambda plays the user in that dialog: it marks the
        // radio button, stands on the sale invoice, takes it and hands back the dialog's own modal
        // result.
        respostas.ResponderDialogo([venda, escolha](QWidget& w) {
            auto& l = static_cast<TFormLNF&>(w);
            l.show();
            l.RGDev->findChild<QRadioButton*>(QStringLiteral("RGDev_%1").arg(escolha))->setChecked(true);
            EXPECT_TRUE(l.QueryNF.Locate(QStringLiteral("nfcod"), venda));
            l.TomarNota();
            return l.ModalResult();
        });
        f->tbNovo->click();
    }
    void digitarCodigo(QLineEdit* e, int codigo)
    {
        Redigitar(e, QString::number(codigo));
        f->Mobs2->setFocus(); // leaving the code validates it
    }
    // Types one item row as the grid would, so the checks tied to Post run here. A refused Post
    // can throw EAbort to the caller. Leaving out pendente writes a damaged quantity of 0, not
    // null. The ASSERT only leaves this helper, so the calling test goes on after a missing
    // product.
    void devolver(int produto, double qtde, double pendente = 0)
    {
        ASSERT_TRUE(f->QueryNFIDev.Locate(QStringLiteral("nfiprocod"), produto));
        f->QueryNFIDev.Edit();
        f->QueryNFIDev[u"nfiqtde"].SetAsFloat(qtde);
        f->QueryNFIDev[u"nfiqtdedevolpend"].SetAsFloat(pendente);
        f->QueryNFIDev.Post();
    }
    // Stands on product 100 first because the batch rows follow the current item, then writes the
    // quantity on the batch row that is current. The item's own quantity is not touched: a caller
    // that wants a valid return also calls devolver(100, ...) with the same total.
    void lote(double qtde)
    {
        ASSERT_TRUE(f->QueryNFIDev.Locate(QStringLiteral("nfiprocod"), 100));
        ASSERT_FALSE(f->QueryNfiLoteDev.IsEmpty());
        f->QueryNfiLoteDev.Edit();
        f->QueryNfiLoteDev[u"nfiloteqtde"].SetAsFloat(qtde);
        f->QueryNfiLoteDev.Post();
    }
    // A return proposed from `venda`, operation 600 and reason 40 chosen.
    void proposta(int venda, int escolha, int motivo = 40)
    {
        // The sale comes before the operation because the operation's lookup offers only those
        // matching the sale's status. Item quantities are typed later by the caller, once an
        // operation is set.
        abrir();
        novo(venda, escolha);
        digitarCodigo(f->DBEditOPNFCod, 600);
        digitarCodigo(f->DBEditTDVNFCod, motivo);
    }
    QString devolucoes()
    {
        return linhas("select nfnum, nfserie, nftipoemissao, nfvl, nfsta from nf where nfdevolnfcod is not null and "
                      "nfdevolnfcod > 0 order by nfcod");
    }

    ScriptedAnswers respostas;
    // A QPointer turns null by itself when the form is deleted, which lets TearDown tell a form
    // still open from one a test already removed.
    QPointer<TFormDevNF> f;
};

// The save's rules, one case a row: what is typed, then the stored return, its items and the sale invoice's credit,
// or the refusal with nothing stored and the number not taken.
TEST_F(FormDevNFTest, SavingRules)
{
    // Returns issued by the customer: the customer's access key, number and series are typed.
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf,"
        " opnfcfop, opnfestpend) values (610, 'DEVOLUCAO COM NOTA DO CLIENTE', 'E', 'A', 'DC', 'GC', 'NF', 'T', 'N',"
        " 'N')");
    // These are the first 43 digits of an access key; the modulo 11 digit computed below completes
    // the 44. Within them stand series 001 and number 000001234, which the cases compare with the
    // typed series and number.
    const QString semDigito = QStringLiteral("5326121234567800019555001000001234112345678");
    const QString chave = semDigito + CalcularDigitoModulo11(semDigito);
    // Builds the typing steps for a return under the customer's own invoice, varying only the
    // series. Operation 610 replaces the 600 that proposta chose. The key is captured by value, as
    // the returned lambda runs long after this call. Typing "1" agrees with the key's 001, while
    // typing "001" is refused, so the typed series is compared as text with the key's series
    // stripped of zeros.
    const auto terceiros = [chave](const char* serie) {
        return [chave, serie](FormDevNFTest& t) {
            t.digitarCodigo(t.f->DBEditOPNFCod, 610);
            Redigitar(t.f->EditChave, chave);
            Redigitar(t.f->DBEdit7, QStringLiteral("1234"));
            Redigitar(t.f->DBEdit8, QString::fromLatin1(serie));
            t.f->Mobs2->setFocus();
            t.devolver(101, 2);
        };
    };
    // One row of the table, filled by position, so a new field must be added to each row in the
    // same place. A refused case leaves itens and nota empty, which matches the empty result of
    // the queries when nothing was stored.
    struct Caso {
        const char* nome;
        const char* preparar; // SQL before the screen opens; %1 the sale invoice
        int escolha;          // 0 Total, 1 Parcial
        int motivo;
        // May be nullptr, which makes an empty std::function; the loop tests it before calling,
        // since calling an empty one throws.
        std::function<void(FormDevNFTest&)> digitar;
        QString mensagem; // the refusal ('' saves)
        QString itens;    // nfiseq, product, qty, value, freight, discount, ICMS-ST, other expenses, damaged, CFOP, CST
        QString nota;     // number, series, emission, value, credit of the sale invoice
    };
    // The sale has 5 of product 100 for 50.00 and 3 of product 101 for 22.50, together 72.50.
    // Returning 2 of 5 takes 4 * 2/5 = 1.60 of freight and 2 * 2/5 = 0.80 of discount: 20.00 +
    // 1.60 - 0.80 = 20.80. Returning 1.5 of 3 takes half of the ST of 6, so 11.25 + 3.00 = 14.25,
    // whichever column holds the 3.00; partner 51 on the row is what moves it. Stored items are
    // numbered from 2, even when an earlier sale row was left out.
    const Caso casos[] = {
        {"a whole return credits its value", "", 0, 40, nullptr, QString(),
         "2,100,5.0000,50.0000,0.0000,0.0000,0.0000,0.0000,0.0000,1202,50;3,101,3.0000,22.5000,0.0000,0.0000,0.0000,0.0000,"
         "0.0000,1202,50",
         "%N,2,P,72.5000,72.5000"},
        {"freight and discount scale with the quantity; rows without a quantity are left out",
         "update nfi set nfivlfrete = 4, nfivldesc = 2 where nfinfcod = %1 and nfiprocod = 100", 1, 40,
         [](FormDevNFTest& t) {
             // Product 100 is controlled by batch, so the item and its batch must both say 2. With
             // the item alone the save is refused, as a later case shows with 0 in the batches
             // against 2 in the item.
             t.devolver(100, 2);
             t.lote(2);
         },
         QString(), "2,100,2.0000,20.0000,1.6000,0.8000,0.0000,0.0000,0.0000,1202,50", "%N,2,P,20.8000,20.8000"},
        {"the Federal District takes the sale's ST as other expenses",
         "update nfi set nfialiqicmsst = 10, nfibcicmsst = 60, nfivlicmsst = 6 where nfinfcod = %1 and nfiprocod = 101",
         1, 40, [](FormDevNFTest& t) { t.devolver(101, 1.5); }, QString(),
         "2,101,1.5000,11.2500,0.0000,0.0000,0.0000,3.0000,0.0000,1202,50", "%N,2,P,14.2500,14.2500"},
        {"elsewhere the ST goes back in proportion",
         "update nfi set nfialiqicmsst = 10, nfibcicmsst = 60, nfivlicmsst = 6, nfinfparcod = 51 where nfinfcod = %1 "
         "and nfiprocod = 101",
         1, 40, [](FormDevNFTest& t) { t.devolver(101, 1.5); }, QString(),
         "2,101,1.5000,11.2500,0.0000,0.0000,3.0000,0.0000,0.0000,1202,50", "%N,2,P,14.2500,14.2500"},
        {"an operation and a reason that treat damage send everything to pending stock",
         "update opnf set opnfestpend = 'S' where opnfcod = 600", 1, 41,
         [](FormDevNFTest& t) { t.devolver(101, 2); }, QString(),
         "2,101,2.0000,15.0000,0.0000,0.0000,0.0000,0.0000,2.0000,1202,50", "%N,2,P,15.0000,15.0000"},
        {"with only the reason treating damage the typed damaged quantity stays", "", 1, 41,
         [](FormDevNFTest& t) { t.devolver(101, 2, 1); }, QString(),
         "2,101,2.0000,15.0000,0.0000,0.0000,0.0000,0.0000,1.0000,1202,50", "%N,2,P,15.0000,15.0000"},
        {"the customer's key holds number 000001234 and series 001", "", 1, 40, terceiros("1"), QString(),
         "2,101,2.0000,15.0000,0.0000,0.0000,0.0000,0.0000,0.0000,1202,50", "1234,1,T,15.0000,15.0000"},
        {"a series typed 001 differs from the key's 1", "", 1, 40, terceiros("001"),
         QStringLiteral("Série da Nota na chave diferente da série informada.\r\nSérie na chave  :1\r\nSérie "
                        "informada :001"),
         QString(), QString()},
        {"an own-issue operation without a numbering for the company", "delete from eol where eolopnfcod = 600", 0, 40,
         nullptr,
         QStringLiteral("Não foi encontrado um layout para esta operação 600 - DEVOLUCAO DE VENDA que esteja associado à "
                        "empresa.\r\nContate o suporte técnico."),
         QString(), QString()},
        {"no quantity typed", "", 1, 40, nullptr, QStringLiteral("Informe a qtde devolvida do(s) produto(s)."),
         QString(), QString()},
        {"the batches must add up to their item", "", 1, 40, [](FormDevNFTest& t) { t.devolver(100, 2); },
         QStringLiteral(" A quantitdade devolvida do produto está inferior às somas das quantidades devolvidas nos "
                        "lotes. \r\n Produto : 100\r\n Quantidade devolvida calculada nos lotes  : 0\r\n Quantidade "
                        "devolvida no item : 2"),
         QString(), QString()},
        {"a PIS/COFINS CST the company's regime cannot return", "delete from cstpiscofins", 1, 40,
         [](FormDevNFTest& t) { t.devolver(101, 1); },
         QStringLiteral("Não foi possivel encontrar uma CST de devolução revefente à CST:01"), QString(), QString()},
    };
    // Each case gets a sale of its own, so the credit and the remaining quantities it checks are
    // not affected by returns saved in earlier cases.
    int pedidoCodigo = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database and some change its setup: one turns on pending stock for
        // operation 600, one deletes its numbering and one empties the PIS/COFINS table. This
        // restores all three before each case, so a case does not depend on what ran before it.
        // The conflict clauses cover the usual situation in which the rows are still there.
        sql("update opnf set opnfestpend = 'N' where opnfcod = 600;"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 600, 2) on conflict do nothing;"
            "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_cstdevol) values"
            " ('01', 1, '50') on conflict (cstpiscofins_cod, cstpiscofins_regtribcod) do update set "
            "cstpiscofins_cstdevol = excluded.cstpiscofins_cstdevol");
        const int venda = notaVenda(++pedidoCodigo);
        // The table holds the last number used, so a saved own-issue return is expected with this
        // value plus one: 5000 stored gives 5001. It is read in each round because earlier
        // successful cases moved it on.
        const QString numero = valor("select elnfnum from el where ellaycod = 2");
        // Runs after the sale exists, since %1 is its code, and before the screen opens, since the
        // proposal copies its values from the sale. replace() also accepts statements that have no
        // %1.
        if (*c.preparar)
            db().exec(QString::fromUtf8(c.preparar).replace(QStringLiteral("%1"), QString::number(venda)).toUtf8().constData());
        // The clearing has to come before proposta, which queues the picker's answer, and it
        // removes messages of earlier cases that the contains() check below could otherwise match.
        // Accepting notices is then turned on again for this case.
        respostas.Limpar();
        respostas.AceitarAvisos();
        proposta(venda, c.escolha, c.motivo);
        if (c.digitar)
            c.digitar(*this);
        f->tbGravar->click();
        const QString daVenda = QStringLiteral(" where d.nfdevolnfcod = %1").arg(venda);
        // The join reaches only returns that point to this case's sale. Rows are joined by ";" and
        // columns by ",", and the order by keeps the comparison stable when a return has two
        // items. The recorded messages are printed on a mismatch because an unexpected refusal
        // shows up here first, as an empty result.
        EXPECT_EQ(linhas(QStringLiteral("select nfiseq, nfiprocod, nfiqtde, nfivl, nfivlfrete, nfivldesc, nfivlicmsst, "
                                        "nfivloutrasdesp, coalesce(nfiqtdedevolpend, 0), nficfopcod, nficstpiscofinscod "
                                        "from nfi join nf d on d.nfcod = nfinfcod")
                         + daVenda + QStringLiteral(" order by nfiseq")),
                  c.itens)
            << respostas.TextosMensagens().join(u'|').toStdString();
        // %N stands for the number the counter should give next. A return under the customer's own
        // invoice has no %N and must keep the typed 1234. The last column comes from the sale, so
        // the same row proves that the credit equals the value of the return.
        EXPECT_EQ(linhas(QStringLiteral("select d.nfnum, d.nfserie, d.nftipoemissao, d.nfvl, v.nfvlcreddevol from nf d "
                                        "join nf v on v.nfcod = d.nfdevolnfcod")
                         + daVenda),
                  QString(c.nota).replace(QStringLiteral("%N"), QString::number(numero.toInt() + 1)));
        // The edit state tells the two outcomes apart: a stored return is only displayed, while a
        // refused one remains open so that the user can correct it and save again.
        if (c.mensagem.isEmpty()) {
            EXPECT_FALSE(f->QueryDev.IsEditing()) << "the stored return is shown";
        } else {
            EXPECT_TRUE(respostas.TextosMensagens().contains(c.mensagem))
                << respostas.TextosMensagens().join(u'|').toStdString();
            EXPECT_EQ(valor("select elnfnum from el where ellaycod = 2"), numero) << "the number is given back";
            EXPECT_TRUE(f->QueryDev.IsEditing()) << "the proposal stays for correction";
        }
        // A refused case still has its proposal in edit. It is dropped before the form is deleted,
        // and the next round opens a new form that carries nothing over.
        f->QueryDev.CancelarEdicao();
        delete f.data();
    }
}

// A save failing after the header, items and stock were written leaves nothing and gives the number back: the next
// save takes the same number.
TEST_F(FormDevNFTest, AFailedSaveLeavesNoRowAndKeepsTheNumber)
{
    const int venda = notaVenda(1);
    const QString estoque = linhas("select estprocod, estqtde from est order by 1");
    // The trigger makes PostgreSQL fail on the first batch row. The sale is returned whole, so
    // product 100 brings a batch and the insert is certain to happen. The raised text is what the
    // screen's last message must contain.
    sql("create function f_falhar_lote() returns trigger language plpgsql as $$ begin raise exception 'disco cheio'; "
        "end $$; create trigger falhar_lote before insert on nfilote for each row execute function f_falhar_lote()");
    respostas.AceitarAvisos();
    proposta(venda, 0);
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("disco cheio")));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from nf where nfdevolnfcod = %1").arg(venda)), QStringLiteral("0"));
    EXPECT_EQ(valor("select count(*) from nfe where nfenfnum >= 5000"), QStringLiteral("0"));
    EXPECT_EQ(linhas("select estprocod, estqtde from est order by 1"), estoque);
    // The credit lives on the sale invoice, not on the return, so counting returns would not
    // reveal a credit left behind by the failed save.
    EXPECT_EQ(valor(QStringLiteral("select coalesce(nfvlcreddevol, 0) from nf where nfcod = %1").arg(venda)),
              QStringLiteral("0.0000"));
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 2"), QStringLiteral("5000"));

    sql("drop trigger falhar_lote on nfilote");
    // Nothing is typed again: the proposal survived the failure and is simply saved a second time.
    // Number 5001 shows that the failed attempt left no gap after 5000.
    f->tbGravar->click();
    EXPECT_EQ(linhas(QStringLiteral("select nfnum, nfvl, nfsta from nf where nfdevolnfcod = %1").arg(venda)),
              QStringLiteral("5001,72.5000,FT"));
    EXPECT_EQ(linhas("select estprocod, estqtde from est order by 1"),
              QStringLiteral("100,100.0000;101,100.0000;102,100.0000"));
}

// Another workstation returns one unit of the item this one returns whole, and holds its transaction: this save
// waits, reads what is left again and is refused; its number goes back.
TEST_F(FormDevNFTest, TwoWorkstationsReturnTheLastUnits)
{
    const int venda = notaVenda(1);
    respostas.AceitarAvisos();
    proposta(venda, 1);
    // All 3 units are still free at this moment, so the entry check accepts them. Only a new
    // reading during the save can notice the unit that the other workstation returns afterwards.
    devolver(101, 3);

    // A connection of its own plays the other workstation. Its transaction is separate from the
    // screen's, so its locks can make the screen wait and its rows become visible to the screen
    // only after Commit.
    TDatabase outra;
    outra.Open(params());
    outra.StartTransaction();
    TDevolucaoCliente d;
    d.Cabecalho = {{"nfempparcod", 1}, {"nfparcod", 50}, {"nfopnfcod", 600}, {"nfmotivdevolnfcod", 40},
                   {"nfdevolnfcod", venda}, {"nfsta", "FT"}, {"nfcadhorario", QDateTime::currentDateTime()},
                   {"nfdtemi", QDate::currentDate()}};
    d.Itens = {{{"nfiprocod", 101}, {"nfiuvecod", 1010}, {"nficfopcod", 1202}, {"nficstcod", "000"}, {"nfiqtde", 1}, {"nfiuvemult", 1}, {"nfiuvedes", "FARDO"},
                {"nfiuveun", "FD"}}};
    d.Usuario = 2;
    // Writes the other return inside the transaction opened above and leaves it uncommitted. It
    // takes number 5001 and one unit of product 101, worth 22.50 / 3 = 7.50.
    GravarDevolucaoCliente(d, &outra);
    // The latch ensures that the thread is running before the screen saves, and the 300 ms keep
    // the transaction open while the click waits in the database. The commit must come from
    // another thread because the click blocks this one. From here until join() only that thread
    // may use the other connection.
    std::latch largada(1);
    std::thread confirmar([&] {
        largada.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        outra.Commit();
    });
    largada.wait();
    f->tbGravar->click();
    confirmar.join();
    // Of 3 units sold, 1 was committed by the other workstation, so 2 are left and the 3 typed
    // here are refused. The message quotes the quantity as it stands after the wait.
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Não se pode devolver mais do que a quantidade restante a ser devolvida.\r\nProduto : "
                             "101\r\nQt.Disp.p/Devol : 2"));
    EXPECT_EQ(linhas(QStringLiteral("select nfnum, nfvl from nf where nfdevolnfcod = %1").arg(venda)),
              QStringLiteral("5001,7.5000"));
    // The counter stays on 5001, the number held by the other workstation's return; the refused
    // save has not moved it to 5002.
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 2"), QStringLiteral("5001"));
    EXPECT_TRUE(f->QueryDev.IsEditing());
}

// A return saved through the service without what its NF-e needs is refused naming the field, before anything is
// numbered or written; with it, it is saved.
TEST_F(FormDevNFTest, TheServiceRefusesAReturnItsNFeCannotIssue)
{
    const int venda = notaVenda(1);
    // A complete header and item that the service accepts. Each case removes one field from its
    // own copy, so a refusal can only come from that field.
    const QVariantMap cabecalho{{"nfempparcod", 1}, {"nfparcod", 50}, {"nfopnfcod", 600}, {"nfmotivdevolnfcod", 40},
                                {"nfdevolnfcod", venda}, {"nfsta", "FT"}, {"nfcadhorario", QDateTime::currentDateTime()},
                                {"nfdtemi", QDate::currentDate()}};
    const QVariantMap item{{"nfiprocod", 101}, {"nfiuvecod", 1010}, {"nficfopcod", 1202}, {"nficstcod", "000"},
                           {"nfiqtde", 1}, {"nfiuvemult", 1}, {"nfiuvedes", "FARDO"}, {"nfiuveun", "FD"}};
    const QString fim = QStringLiteral(": sem ele a NF-e da devolução não pode ser emitida.");
    // falta is the key to remove, and noItem tells whether it is taken from the item or from the
    // header. Messages about an item also name its product, here 101.
    const struct {
        const char* falta;
        bool noItem;
        QString mensagem;
    } casos[] = {
        {"nfdtemi", false, QStringLiteral("É obrigatório o preenchimento do campo \"Dt.Emissão\"") + fim},
        {"nficfopcod", true, QStringLiteral("É obrigatório o preenchimento do campo \"CFOP\" do produto 101") + fim},
        {"nficstcod", true, QStringLiteral("É obrigatório o preenchimento do campo \"CST\" do produto 101") + fim},
    };
    for (const auto& c : casos) {
        TDevolucaoCliente d;
        d.Cabecalho = cabecalho;
        d.Itens = {item};
        (c.noItem ? d.Itens.first() : d.Cabecalho).remove(QString::fromLatin1(c.falta));
        d.Usuario = 2;
        // The service reports a refusal by throwing. Reaching the line after the call means that
        // the incomplete return was stored, which is recorded as a failure without stopping the
        // remaining cases.
        try {
            GravarDevolucaoCliente(d);
            ADD_FAILURE() << c.falta << " missing, saved";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.mensagem);
        }
        EXPECT_EQ(valor(QStringLiteral("select count(*) from nf where nfdevolnfcod = %1").arg(venda)), "0") << c.falta;
        EXPECT_EQ(valor("select elnfnum from el where ellaycod = 2"), QStringLiteral("5000")) << c.falta;
    }
    // The same data with nothing removed is saved, which shows that the refusals above were due to
    // the missing fields. It gets 5001, so three refusals used up no number.
    TDevolucaoCliente d;
    d.Cabecalho = cabecalho;
    d.Itens = {item};
    d.Usuario = 2;
    EXPECT_GT(GravarDevolucaoCliente(d), 0);
    EXPECT_EQ(linhas(QStringLiteral("select nfnum, nfdtemi = current_date from nf where nfdevolnfcod = %1").arg(venda)),
              QStringLiteral("5001,t"));
}

// Two workstations cancel one return: the second waits for the first, then finds it cancelled; the stock leaves once
// and the credit is taken back once.
TEST_F(FormDevNFTest, TwoCancelOneReturnAndTheStockLeavesOnce)
{
    const int venda = notaVenda(1);
    // Taken after the sale and before the return, for both the product stock and the batch stock.
    // Cancelling must bring both back to exactly this state, and a second exit of stock would
    // leave them lower.
    const QString antes = linhas("select estprocod, estqtde from est order by 1") + u'|'
                          + linhas("select estlotelotecod, estloteqtde from estlote");
    respostas.AceitarAvisos();
    proposta(venda, 0);
    f->Mobs2->setPlainText(QStringLiteral("MERCADORIA RECUSADA NA ENTREGA"));
    f->tbGravar->click();
    // toInt() gives 0 when no return was stored. The assertion then ends the test here, before a
    // cancellation is tried on an invoice that does not exist.
    const int n = valor(QStringLiteral("select nfcod from nf where nfdevolnfcod = %1").arg(venda)).toInt();
    ASSERT_GT(n, 0);
    // The typed note is added after the text generated by the proposal, separated by a space, so
    // only the end of the stored text is compared.
    EXPECT_TRUE(valor(QStringLiteral("select nfobs from nf where nfcod = %1").arg(n))
                    .endsWith(QStringLiteral(" MERCADORIA RECUSADA NA ENTREGA")));
    EXPECT_TRUE(f->tbExcluir->isEnabled());
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBEdit7", "5001"}, {"DBEdit8", "2"}, {"Label_DBEdit7", "Número"}}});

    TDatabase outra;
    outra.Open(params());
    outra.StartTransaction();
    // The first cancellation is done but not committed. The screen still shows a valid return, so
    // its button can be used and the second cancellation really starts.
    CancelarDevolucaoCliente(n, 1, 2, &outra);
    std::latch largada(1);
    std::thread confirmar([&] {
        largada.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        outra.Commit();
    });
    largada.wait();
    // The confirmation is answered before the click, because the question appears inside it. After
    // the yes, the screen waits for the other transaction and then finds the return already
    // cancelled.
    respostas.Responder(mrYes);
    f->tbExcluir->click();
    confirmar.join();
    EXPECT_TRUE(respostas.TextosMensagens().contains(QStringLiteral("Esta nota fical já está cancelada")))
        << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(linhas("select estprocod, estqtde from est order by 1") + u'|'
                  + linhas("select estlotelotecod, estloteqtde from estlote"),
              antes);
    // One exit for each of the two returned products, 100 and 101. Four would mean that both
    // cancellations had moved the stock.
    EXPECT_EQ(valor("select count(*) from estmv where estmvnatcod = 'S' and estmvhistorico like 'CANCELAMENTO%'"),
              QStringLiteral("2"));
    // Joins the status of the return and the credit of the sale in one result. The credit is cast
    // to text because both halves of a union need compatible types.
    EXPECT_EQ(linhas(QStringLiteral("select nfsta from nf where nfcod = %1 union all select "
                                    "cast(nfvlcreddevol as text) from nf where nfcod = %2")
                         .arg(n)
                         .arg(venda)),
              QStringLiteral("EX;0.0000"));

    // A cancelled return gives its quantities back to the sale invoice; cancelling again only tells.
    EXPECT_EQ(QuantidadeRestanteItem(TControleTransacao::ObterDatabase(), venda, 1, 101, 1010), 3.0);
    EXPECT_FALSE(f->tbExcluir->isEnabled());
}

// A return whose credit a load's finalisation already used cannot be cancelled.
TEST_F(FormDevNFTest, ACreditAlreadyUsedKeepsTheReturn)
{
    const int venda = notaVenda(1);
    respostas.AceitarAvisos();
    proposta(venda, 1);
    devolver(101, 2);
    f->tbGravar->click();
    // Returning 2 units created a credit of 15.00. Lowering it to 10.00 directly in the database
    // imitates 5.00 already spent, so the credit left no longer covers the value of the return.
    db().exec(QStringLiteral("update nf set nfvlcreddevol = 10 where nfcod = %1").arg(venda).toUtf8().constData());
    f->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Não é possível cancelar essa nota pois o valor da mesma já foi utilizado no abatimento na "
                             "efetivação de carregamento.\r\nVl Cred. Devolução: 10,00\r\nVl Nota Fiscal    : 15,00"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from nf where nfdevolnfcod = %1 and nfsta <> 'EX'").arg(venda)),
              QStringLiteral("1"));
}

// Item entry: what each typed quantity is refused with (the row is not posted and nothing is saved), and rows never
// added or removed by the user.
TEST_F(FormDevNFTest, ItemEntryRefusals)
{
    const int venda = notaVenda(1);
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf,"
        " opnfcfop) values (620, 'DEVOLUCAO CFOP PROPRIO', 'E', 'A', 'DC', 'GC', 'NF', 'P', 'S')");
    respostas.AceitarAvisos();
    // One proposal serves all the cases below, so each has to leave it as it was found. The case
    // that switches to operation 620 is the last one because nothing sets 600 again.
    proposta(venda, 1);
    struct Caso {
        const char* nome;
        std::function<void(FormDevNFTest&)> digitar;
        QString mensagem;
    };
    // Each quantity goes just past its limit: 4 units where 3 were sold, 2 damaged of 1 returned,
    // 1.5 for reprocessing of 1 returned, and 6 from the batch of an item sold with 5.
    const Caso casos[] = {
        {"more than is left", [](FormDevNFTest& t) { t.devolver(101, 4); },
         QStringLiteral("Não se pode devolver mais do que a quantidade restante a ser devolvida.")},
        {"damaged above returned", [](FormDevNFTest& t) { t.devolver(101, 1, 2); },
         QStringLiteral("A Quantidade devolvida pendente não pode ser maior que a quantidade devolvida.")},
        {"reprocessing above returned",
         [](FormDevNFTest& t) {
             // Written out field by field because devolver does not set the reprocessing quantity,
             // and that quantity has to be in the row before Post checks it.
             ASSERT_TRUE(t.f->QueryNFIDev.Locate(QStringLiteral("nfiprocod"), 101));
             t.f->QueryNFIDev.Edit();
             t.f->QueryNFIDev[u"nfiqtde"].SetAsFloat(1);
             t.f->QueryNFIDev[u"nfiqtdedevolreprocesso"].SetAsFloat(1.5);
             t.f->QueryNFIDev.Post();
         },
         QStringLiteral("A Quantidade devolvida para Reprocesso não pode ser maior que a quantidade devolvida.")},
        {"a batch above what is left of it", [](FormDevNFTest& t) { t.lote(6); },
         QStringLiteral("Não se pode devolver mais do que a quantidade restante.")},
        {"an operation using its own CFOP without one for the case",
         [](FormDevNFTest& t) {
             t.digitarCodigo(t.f->DBEditOPNFCod, 620);
             t.devolver(101, 1);
         },
         QStringLiteral("CFOP de devolução não configurado. Verificar:")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        respostas.Limpar();
        respostas.AceitarAvisos();
        // A refused Post shows its message and then aborts with EAbort, which is expected here.
        // Other exceptions are not caught and fail the test.
        try {
            c.digitar(*this);
        } catch (const EAbort&) {
        }
        // This has to be an ASSERT, since first() on an empty list is not valid. Only the start of
        // the message is compared because details of the item may follow it.
        ASSERT_FALSE(respostas.TextosMensagens().isEmpty());
        EXPECT_TRUE(respostas.TextosMensagens().first().startsWith(c.mensagem))
            << respostas.TextosMensagens().join(u'|').toStdString();
        // A refused Post leaves the row in edit with the bad quantity. Cancelling restores the
        // proposed values, so the next case meets only its own mistake.
        if (f->QueryNFIDev.IsEditing())
            f->QueryNFIDev.Cancel();
        if (f->QueryNfiLoteDev.IsEditing())
            f->QueryNfiLoteDev.Cancel();
    }
    EXPECT_EQ(valor("select count(*) from nf where nfdevolnfcod > 0"), QStringLiteral("0"));

    // The rows are the sale invoice's: adding or removing one is refused silently.
    EXPECT_THROW(f->QueryNFIDev.Append(), EAbort);
    EXPECT_THROW(f->QueryNFIDev.Delete(), EAbort);
    ASSERT_TRUE(f->QueryNFIDev.Locate(QStringLiteral("nfiprocod"), 100)); // the item with a batch
    EXPECT_THROW(f->QueryNfiLoteDev.Delete(), EAbort);
    // Two rows, the items of the sale, prove that the refused Append and Delete changed nothing.
    EXPECT_EQ(f->QueryNFIDev.RecordCount(), 2);
}

// What the proposal takes from the sale invoice, and the refusals before the save.
TEST_F(FormDevNFTest, TheProposalAndTheChecksBeforeSaving)
{
    const int venda = notaVenda(1);
    // A fiscal coupon whose first item has no CST.
    sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
        " (510, 'CUPOM FISCAL', 'S', 'A', 'VE', 'GC', 'CF')");
    // The sale is turned into a coupon before the screen opens, because the proposal reads it when
    // the invoice is taken. Both CST fields of product 100 are emptied so that the proposal has to
    // supply one.
    db().exec(QStringLiteral("update nf set nfopnfcod = 510, nfserie = 'E012' where nfcod = %1;"
                             "update nfi set nfigtcst = null, nficstcod = null where nfinfcod = %1 and nfiprocod = 100")
                  .arg(venda)
                  .toUtf8()
                  .constData());
    respostas.AceitarAvisos();
    abrir();
    // Uses novo and not proposta, so that no operation is chosen yet: the tab check and the first
    // case below depend on that.
    novo(venda, 1);
    // The proposal puts partner 1, the company, in the place of the customer of the sale. The note
    // below also shows that series E012 loses its letter and becomes PDV 012.
    EXPECT_EQ(f->QueryDev[u"nfparcod"].AsInteger(), 1) << "a coupon's return is the company's";
    EXPECT_TRUE(f->Mobs->toPlainText().startsWith(QStringLiteral(" Nota de Devolução referente ao Cupom Fiscal: ")
                                                  + valor(QStringLiteral("select nfnum from nf where nfcod = %1").arg(venda))
                                                  + QStringLiteral(" PDV:012 De:")));
    ASSERT_TRUE(f->QueryNFIDev.Locate(QStringLiteral("nfiprocod"), 100));
    EXPECT_EQ(f->QueryNFIDev[u"nficstcod"].AsString(), QStringLiteral("102"));
    // Null differs from 0 here: no quantity is suggested, and the user has to type each one that
    // is returned.
    EXPECT_TRUE(f->QueryNFIDev[u"nfiqtde"].IsNull()) << "Parcial leaves the quantities to the user";

    // The items tab needs an operation first.
    f->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe a Operação para prosseguir."));

    struct Caso {
        const char* nome;
        const char* preparar;
        int resposta; // to the question; 0 none asked
        QString mensagem;
    };
    // The case without an operation must stay first. The other two set operation 600 in the same
    // proposal and nothing clears it afterwards.
    const Caso casos[] = {
        {"no operation", "", 0, QStringLiteral("Informe a operação da nota fiscal de devolução.")},
        {"a management-only sale returned by a fiscal operation", "update opnf set opnfsta = 'G' where opnfcod = 510",
         0, QStringLiteral("Esta operação não é compatível com a devolução parcial.")},
        {"statuses that differ and the user stops", "update opnf set opnfsta = 'C' where opnfcod = 510", mrNo,
         QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts the status of the sale's operation back before each case, so that the change made
        // by one case does not reach the next.
        sql("update opnf set opnfsta = 'GC' where opnfcod = 510");
        if (*c.preparar)
            sql(c.preparar);
        respostas.Limpar();
        respostas.AceitarAvisos();
        if (c.resposta)
            respostas.Responder(c.resposta);
        // The status was changed after the sale had been taken, so the form's copy is refreshed by
        // hand; otherwise the save would compare the status from the time of the proposal.
        f->StatusOperacaoVenda =
            valor("select trim(opnfsta) from opnf where opnfcod = 510");
        if (*c.preparar) {
            // Set as stored: the operation's lookup offers only operations of the sale's status.
            f->QueryDev[u"nfopnfcod"].SetAsInteger(600);
            f->QueryDev[u"nfmotivdevolnfcod"].SetAsInteger(40);
            devolver(101, 1);
        }
        f->tbGravar->click();
        if (c.mensagem.isEmpty()) {
            // Answering no ends the save quietly: the question is the only message, with no
            // refusal or error after it.
            EXPECT_EQ(respostas.TextosMensagens().size(), 1) << "only the question";
        } else {
            EXPECT_TRUE(respostas.TextosMensagens().contains(c.mensagem))
                << respostas.TextosMensagens().join(u'|').toStdString();
        }
        EXPECT_EQ(valor("select count(*) from nf where nfdevolnfcod > 0"), QStringLiteral("0"));
    }
}

} // namespace
