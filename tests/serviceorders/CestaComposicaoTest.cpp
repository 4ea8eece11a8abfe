// The basket composition register: a new basket's rows from the company's basket defaults, the component and save
// cases as one table driven offscreen, an existing component altered in place, and deletion (refused for a basket
// in use or holding stock, with nothing removed; otherwise every row of it gone).
#include "serviceorders/baskets/UnCesta.h"
#include "serviceorders/baskets/UnServicoCesta.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/data/Sessao.h"

#include <QLineEdit>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Shared ground for the basket form's tests. A basket comes into being in two ways here:
// abrirCesta and componente type it on the form, while cesta saves it straight through the
// service, for tests that need one to exist beforehand. Results are mostly read back from the
// tables with linhas.
class CestaComposicaoTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the statements below look up the 'RE' row of app and
        // update company 1's confcb row, and neither is inserted here. Without that confcb row the
        // update would change nothing and the baskets would lack their defaults.
        RegistrosTest::SetUp();
        // Components ARROZ (200) and FEIJAO (201), resale ('RE') with a brand and main packaging of 12, 60 and 30
        // units in stock; OLEO (202) has no 'RE' stock row. Supplier 70 is the basket defaults' main supplier.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (200, 'ARROZ', 1, 1, '1'), "
            "  (201, 'FEIJAO', 1, 1, '1'), (202, 'OLEO', 1, 1, '1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult) values (6000, 200, 'P', 'FD', 12), "
            "  (6001, 201, 'P', 'FD', 12), (6002, 202, 'P', 'UN', 1);"
            "insert into est (estempparcod, estprocod, estqtde, estappcod) values "
            "  (1, 200, 60, (select appcod from app where appsigla = 'RE')), "
            "  (1, 201, 30, (select appcod from app where appsigla = 'RE')), (1, 202, 9, null);"
            "insert into par (parcod, pardes, parsit) values (70, 'FORNECEDOR', 'A');"
            "insert into forn (forparcod) values (70);"
            "update confcb set contcbfpeforparcod = 70, confcbpromarcascod = 1, confcbprodepcod = 1, "
            "  confcbproncm = '19059090' where confcbempparcod = 1");
        respostas.AceitarAvisos();
    }
    TFormCesta* abrirCesta() { return abrir<TFormCesta>("formcesta"); }
    // Follows the order of a user's typing. The exit handler is called before the quantity is
    // typed because, for a component already in the basket, it puts the stored quantity in EditQt
    // and would overwrite what was typed. A refusal is not returned; callers look at the messages
    // or at the basket.
    static void componente(TFormCesta* f, const QString& codigo, const QString& qtde)
    {
        Redigitar(f->EditProCod, codigo);
        f->EditProCodExit();
        Redigitar(f->EditQt, qtde);
        f->GravarItemComposicao();
    }
    // A basket saved through the service, with the components given (code, quantity).
    int cesta(const QString& descricao, QList<std::pair<int, double>> itens)
    {
        // Only the description and the components are given; the call returns the code of the new
        // product. The save also writes one est, one uve and one fpe row, which the deletion test
        // counts.
        TCestaComposicao c;
        c.Descricao = descricao;
        for (auto [p, q] : itens) {
            TComponenteCesta i;
            i.Produto = p;
            i.Quantidade = q;
            c.Itens << i;
        }
        return GravarCesta(dbkuo(), c);
    }
};

// Follows one basket from typing to saving, then reads back each table the save is expected to
// fill. The expected values come partly from the typed data and partly from the confcb defaults of
// SetUp.
TEST_F(CestaComposicaoTest, ANewBasketGetsItsProductStockPackagingSupplierAndComponents)
{
    auto* f = abrirCesta();
    f->tbNovoClick();
    Redigitar(f->EditDescricao, QStringLiteral("CESTA NATAL"));
    componente(f, "200", "2");
    componente(f, "201", "1");
    EXPECT_EQ(f->LabelNumItens->text(), QStringLiteral("Núm.Itens: 2"));
    f->tbGravarClick();
    // The return to Consulta is the sign that the save went through. It is an ASSERT because the
    // queries below need the new code; on failure the collected messages are printed to show what
    // was refused.
    ASSERT_EQ(f->Estado(), TFormCesta::Consulta) << respostas.TextosMensagens().join('|').toStdString();
    const QString p = QString::number(f->Cesta().Codigo);
    ASSERT_GT(f->Cesta().Codigo, 0);
    // The short description is the same text as the full one. For the two user columns only their
    // being filled is checked, so the test does not depend on which user is logged in.
    EXPECT_EQ(linhas("select prodes, prodesreduzida, proemb, proun, propesoliq::int, procadusuparcod is not null, "
                     "proaltusuparcod is not null from pro where procod = " + p),
              "CESTA NATAL,CESTA NATAL,CX,UN,0,t,t");
    // The kind is compared by its letters, since appcod itself is looked up rather than fixed: the
    // basket gets 'CB', where its components carry 'RE'.
    EXPECT_EQ(linhas("select estempparcod, (select appsigla from app where appcod = estappcod), estcecod, estdispven, "
                     "estdispfv from est where estprocod = " + p),
              "1,CB,10,S,S");
    EXPECT_EQ(linhas("select uvetipo, uvedes, uveun, uvemult::int, uvedivunit::int, uvedispven, uvedispfv from uve where "
                     "uveprocod = " + p),
              "P,CESTA,UN,1,1,S,S");
    // Supplier 70 comes from contcbfpeforparcod in SetUp. The last column is a comparison, so 't'
    // means that the basket's own product code was stored as its code at the supplier.
    EXPECT_EQ(linhas("select fpeempparcod, fpeforparcod, fpetipo, fpemult::int, fpecodproforn = '" + p + "' from fpe where "
                     "fpeprocod = " + p),
              "1,70,P,1,t");
    // linhas puts commas between columns and semicolons between rows, so two components read
    // "200,2;201,1". The order by keeps that text the same from run to run.
    EXPECT_EQ(linhas("select cbiitemprocod, cbiqtde::int from cbi where cbicbprocod = " + p + " order by 1"), "200,2;201,1");
    // Saving a basket gives it no price row.
    EXPECT_EQ(linhas("select count(*) from preco where precoprocod = " + p), "0");
    FotografarTela(f, TRetrato{nullptr, -1,
                            {{"DBEditProdes", QStringLiteral("CESTA NATAL")},
                             {"LabelNumItens", QStringLiteral("Núm.Itens: 2")}}});
}

// Each case starts from a new basket with a valid description and spoils one thing, so the last
// message can be tied to that one fault.
TEST_F(CestaComposicaoTest, ComponentAndSaveCases)
{
    struct Caso {
        const char* nome;
        std::function<void(CestaComposicaoTest&, TFormCesta*)> passos;
        const char* mensagem; // the last message, "" when none
        const char* cbi;      // the basket's components afterwards (0: the one being typed)
    };
    // "1,5" and "0" get the same message: a component's quantity must be a whole number above
    // zero. The case without a code gives a good quantity, 3, so that only the product is left to
    // complain about.
    const Caso casos[] = {
        {"fractional quantity", [](auto&, TFormCesta* f) { componente(f, "200", "1,5"); },
         "Informe a Qtde que compoe o produto", ""},
        {"zero quantity", [](auto&, TFormCesta* f) { componente(f, "200", "0"); },
         "Informe a Qtde que compoe o produto", ""},
        {"no code", [](auto&, TFormCesta* f) { componente(f, "", "3"); }, "Informe o produto", ""},
        {"not a resale component", [](auto&, TFormCesta* f) {
             // The exit handler is not called here, so it is GravarItemComposicao itself that has
             // to turn the product down. Product 202 exists and has 9 in stock, but its est row
             // has a null estappcod instead of the 'RE' one; the quantity 3 is valid.
             f->EditProCod->setText("202");
             f->EditQt->setText("3");
             f->GravarItemComposicao();
         }, "Informe o produto", ""},
        {"no components, new", [](auto&, TFormCesta* f) { f->tbGravarClick(); }, "Cesta não possui itens!", ""},
        {"no description", [](auto&, TFormCesta* f) {
             // Clears the description typed by the loop. A valid component is still added, so that
             // the empty basket message cannot appear in place of the one about the description.
             Redigitar(f->EditDescricao, "");
             componente(f, "200", "1");
             f->tbGravarClick();
         }, "Informe a descrição da cesta básica!", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The replies object outlives each turn; without this, a case that gave no message would
        // be judged by the previous one's.
        respostas.Limpar();
        auto* f = abrirCesta();
        f->tbNovoClick();
        Redigitar(f->EditDescricao, QStringLiteral("CESTA X"));
        c.passos(*this, f);
        // value() gives an empty string for the index -1 of an empty list, so a case without
        // messages fails the comparison instead of reading outside the list.
        EXPECT_EQ(respostas.TextosMensagens().value(respostas.TextosMensagens().size() - 1), QString::fromUtf8(c.mensagem))
            << respostas.TextosMensagens().join('|').toStdString() << " dialogs " << respostas.Dialogos().size();
        EXPECT_NE(f->Estado(), TFormCesta::Consulta);
        // The three products of SetUp are left out, so any other row is a basket written despite
        // the refusal. The cases share one database, and a row left by one would show in the later
        // ones too.
        EXPECT_EQ(linhas("select count(*) from pro where procod not in (200, 201, 202)"), "0");
        f->close();
    }
}

// The basket is a product of the product register, saved by it: defaults that leave out what every product needs
// (a new installation's name no brand, department, supplier nor NCM), and its rules (a description another product
// has) are refused with a message, nothing written.
TEST_F(CestaComposicaoTest, DefaultsMissingWhatAProductNeedsAreRefused)
{
    struct Caso {
        const char* nome;
        // The assignments of an update on confcb, run before the form is opened so that the form
        // finds the changed defaults whenever it reads them.
        const char* padrao;
        // Compared with startsWith, so a case may give just the part of a long message that tells
        // it from the others.
        const char* mensagem; // the start of the message
        const char* descricao = "CESTA";
    };
    // The last case assigns confcbproncm to itself: the update stays valid SQL but changes
    // nothing, and the refusal comes from the description 'ARROZ', already held by product 200.
    const Caso casos[] = {
        {"no brand nor department: the configuration's page that takes them is named",
         "confcbpromarcascod = null, confcbprodepcod = null",
         "Informe a marca e o departamento da cesta básica em Cadastros > Configurações do Sistema, atalho 2, "
         "aba \"Cesta Básica\" antes de cadastrar a cesta."},
        {"no supplier", "contcbfpeforparcod = null",
         "Informe o fornecedor principal da cesta básica em Cadastros > Configurações do Sistema, atalho 2, "
         "aba \"Cesta Básica\""},
        {"no NCM (the register's own rule)", "confcbproncm = ''", "É obrigatório o preenchimento do campo \"NCM\""},
        {"a description another product has (the register's own rule)", "confcbproncm = confcbproncm",
         "A Descrição: 'ARROZ' já está sendo utilizada no produto: 200", "ARROZ"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql(("update confcb set " + std::string(c.padrao)).c_str());
        respostas.Limpar();
        auto* f = abrirCesta();
        f->tbNovoClick();
        Redigitar(f->EditDescricao, QString::fromUtf8(c.descricao));
        componente(f, "200", "1");
        f->tbGravarClick();
        EXPECT_TRUE(respostas.TextosMensagens().value(respostas.TextosMensagens().size() - 1)
                        .startsWith(QString::fromUtf8(c.mensagem)))
            << respostas.TextosMensagens().join('|').toStdString();
        // The form stays in insertion, so the user keeps what was typed.
        EXPECT_EQ(f->Estado(), TFormCesta::Insercao);
        // Counts cannot be negative, so a sum of 0 means that each of the three is 0. cbi is
        // counted whole because SetUp puts no basket in it.
        EXPECT_EQ(linhas("select (select count(*) from pro where procod not in (200, 201, 202)) + (select count(*) "
                         "from cbi) + (select count(*) from uve where uveprocod not in (200, 201, 202))"),
                  "0");
        f->close();
        // Puts the defaults back for the next case. Otherwise the missing brand of the first case
        // would still be there when the missing supplier is tested, and two faults would compete
        // for the message.
        sql("update confcb set contcbfpeforparcod = 70, confcbpromarcascod = 1, confcbprodepcod = 1, "
            "confcbproncm = '19059090'");
    }
}

TEST_F(CestaComposicaoTest, AlteringChangesTheDescriptionAndTheComponentInPlaceOnly)
{
    const int c = cesta(QStringLiteral("CESTA A"), {{200, 2}});
    const QString p = QString::number(c);
    auto* f = abrirCesta();
    f->CarregarCesta(c);
    ASSERT_EQ(f->Cesta().Itens.size(), 1);
    f->tbAlterarClick();
    Redigitar(f->EditDescricao, QStringLiteral("CESTA B"));
    // The answer is queued before the code is typed because the exit handler is what asks the
    // question. Yes means alter; further down, No followed by Yes means delete.
    respostas.Responder(mrYes); // "Registro já existente": Alterar
    Redigitar(f->EditProCod, "200");
    f->EditProCodExit();
    // Choosing to alter brings the stored quantity into the field, ready to be replaced.
    EXPECT_EQ(f->EditQt->text(), "2");
    Redigitar(f->EditQt, "5");
    f->GravarItemComposicao();
    f->tbGravarClick();
    ASSERT_EQ(f->Estado(), TFormCesta::Consulta) << respostas.TextosMensagens().join('|').toStdString();
    // Each count of 1 shows that the save reused the rows made with the basket instead of adding a
    // second set.
    EXPECT_EQ(linhas("select prodes, (select count(*)::text from est where estprocod = procod), (select count(*)::text from uve "
                     "where uveprocod = procod), (select count(*)::text from fpe where fpeprocod = procod) from pro where "
                     "procod = " + p),
              "CESTA B,1,1,1");
    EXPECT_EQ(linhas("select cbiitemprocod, cbiqtde::int from cbi where cbicbprocod = " + p), "200,5");

    // Taking the last component away: the altered basket can no longer be saved.
    f->tbAlterarClick();
    // Drops the messages of the first alteration, so that the last one read below belongs to this
    // attempt.
    respostas.Limpar();
    respostas.Responder(mrNo).Responder(mrYes); // "Excluir", confirmed
    Redigitar(f->EditProCod, "200");
    f->EditProCodExit();
    f->tbGravarClick();
    EXPECT_EQ(respostas.TextosMensagens().last(), QStringLiteral("Cesta não possui itens!"));
    // The component was taken out on the form, but the refused save left its row in the table.
    EXPECT_EQ(linhas("select count(*) from cbi where cbicbprocod = " + p), "1");
}

// Each refusal has its own basket and a single reason, and is followed by a count of the rows. A
// basket free of all these uses is deleted at the end to show the opposite result.
TEST_F(CestaComposicaoTest, DeletionRefusedForABasketInUseOrWithStockOtherwiseEverythingGoes)
{
    struct Caso {
        const char* nome;
        // The marker is replaced as text by the basket's code before the statement runs. The
        // production order case holds two statements, as its item needs an order to belong to.
        const char* uso; // statement making the basket (:c) used
        const char* mensagem;
    };
    const Caso casos[] = {
        {"order item", "insert into pvi (pvipvcod, pviprocod) values (1, :c)",
         "Exclusão Rejeitada. Cesta está sendo utilizada em Pedido de Venda!"},
        {"production order", "insert into op (opcod, opempparcod, opsta) values (1, 1, 'AA'); insert into opi (opiopcod, opiprocod) values (1, :c)",
         "Exclusão Rejeitada. Cesta está sendo utilizada em Ordem de Produção!"},
        {"proposal", "insert into cbprop (cbpropcod, cbpropdes, cbpropcbprocod) values (1, 'P', :c)",
         "Exclusão Rejeitada. Cesta está sendo utilizada em Proposta de Cesta Básica!"},
        {"invoice item", "insert into nfi (nfinfcod, nfiprocod) values (1, :c)",
         "Exclusão Rejeitada. Cesta está sendo utilizada em Notas Fiscais!"},
        {"stock", "update est set estqtde = 1 where estprocod = :c",
         "Exclusão Rejeitada. Produto possui estoque!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Refused baskets stay in the database, so each case builds its own: an earlier use cannot
        // cause a later refusal, and the case name keeps the descriptions different, as the
        // product register demands.
        const int b = cesta(QStringLiteral("CESTA ") + QString::fromUtf8(c.nome), {{200, 1}, {201, 2}});
        const QString p = QString::number(b);
        // One digit per table, joined as text in the order pro, est, uve, fpe, cbi. With two
        // components an untouched basket reads "11112". The casts are needed because || does not
        // join two bare counts.
        const QString contagem = "select (select count(*)::text from pro where procod = " + p +
                                 ") || (select count(*)::text from est where estprocod = " + p +
                                 ") || (select count(*)::text from uve where uveprocod = " + p +
                                 ") || (select count(*)::text from fpe where fpeprocod = " + p +
                                 ") || (select count(*)::text from cbi where cbicbprocod = " + p + ")";
        db().exec(QString::fromUtf8(c.uso).replace(":c", p).toUtf8().constData());
        respostas.Limpar();
        // Deletion is confirmed in advance, so a basket that stays was kept by the rule and not by
        // a "no".
        respostas.Responder(mrYes);
        auto* f = abrirCesta();
        f->CarregarCesta(b);
        f->tbExcluirClick();
        EXPECT_EQ(respostas.TextosMensagens().last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(linhas(contagem), "11112");
        f->close();
    }

    const int livre = cesta(QStringLiteral("CESTA LIVRE"), {{200, 1}});
    const QString p = QString::number(livre);
    respostas.Limpar();
    respostas.Responder(mrYes);
    auto* f = abrirCesta();
    f->CarregarCesta(livre);
    f->tbExcluirClick();
    EXPECT_EQ(linhas("select (select count(*)::text from pro where procod = " + p + ") || (select count(*)::text from est where "
                     "estprocod = " + p + ") || (select count(*)::text from uve where uveprocod = " + p + ") || (select "
                     "count(*) from fpe where fpeprocod = " + p + ") || (select count(*)::text from cbi where cbicbprocod = " +
                     p + ")"),
              "00000");
    // After the deletion the form no longer holds the basket: its code is back to 0.
    EXPECT_EQ(f->Cesta().Codigo, 0);
}

} // namespace
