// The promotions screen driven offscreen: a promotion by product priced against the book's sale price, a used
// promotion replaced by a copy (the source made inactive, the representatives told), and the price function
// applying today's promotions.
#include "PrecoTeste.h"
#include "TelaTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosFiscais.h"
#include "products/promotions/UnFormPromocao.h"

#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Tests drive the form through f and then read the tables and f_preco back with SQL, so a check on
// saved data does not depend on what the screen shows. PrecoTeste gives the rows and the open
// database, and this fixture chains its SetUp and TearDown explicitly.
class PromocaoTest : public PrecoTeste, public TelaTeste {
protected:
    // The form is created last, after the session, the menu name and the rows are in place. Book 1
    // sells product 100 at 20 and book 2 at 30, so a price in a result tells which book it came
    // from.
    void SetUp() override
    {
        PrecoTeste::SetUp();
        Sessao().Login = QStringLiteral("tavoren");
        DefinirMenuAtual(QStringLiteral("formpromocao"));
        // Company 1's default book is book 2, where product 100 costs 30; two representatives use the sales
        // force (41 of company 1, 42 of another), one does not (43).
        sql("update conf set conflpcod = 2 where confempparcod = 1;"
            "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (2, 100, 30);"
            "insert into par (parcod, pardes, parsit) values (41, 'REP A', 'A'), (42, 'REP B', 'A'), (43, 'REP C', 'A');"
            "insert into rca (rcaparcod, rcaav, rca_fv_empparcod) values (41, 'S', 1), (42, 'S', 10), (43, 'N', null)");
        f = new TFormPromocao;
        Mostrar(f);
    }
    // Reverse of SetUp: the screen is closed while dbkuo is still open, because the base TearDown
    // rolls back and closes that connection. The login is cleared here since the base classes
    // reset only the company and the user.
    void TearDown() override
    {
        Fechar();
        Sessao().Login.clear();
        PrecoTeste::TearDown();
    }
    // Gives "price,promotion code" for the unit packaging 1000 of product 100, with code 0 when no
    // promotion applied. The filter matters because the product has other packagings and valor
    // reads only the first row.
    QString precoVenda(int livro = 1)
    {
        return valor(QStringLiteral("select fprvlven || ',' || fprpromcod from f_preco(%1, null, null, null, null, "
                                    "'100', null) where fprembcod = 1000").arg(livro));
    }

    // Does not own the form; it reads null once the form is destroyed instead of dangling.
    QPointer<TFormPromocao> f;
};

// One promotion is followed through its whole life, each step building on the rows the previous
// one left: created, saved, used by an order, replaced by a copy, then deletion tried on both.
TEST_F(PromocaoTest, AProductIsPricedInTheCompanysBookAndAUsedPromotionIsReplaced)
{
    respostas.AceitarAvisos();
    clicar("tbNovo");
    digitar("DBEdit1", QStringLiteral("SEMANA DO ARROZ"));
    digitarCodigo("DBEditEmp", QStringLiteral("1"), "DBEdit1");
    digitarCodigo("EditProCod", QStringLiteral("100"), "EditUveCod");
    digitarCodigo("EditUveCod", QStringLiteral("1000"), "EditValor");
    EXPECT_EQ(f->EditValorTabela->text(), QStringLiteral("30,00")) << "no client: the company's default book";
    Digitar(f->EditValor, QStringLiteral("10"));
    EXPECT_EQ(f->EditValorFinal->text(), QStringLiteral("27,00"));
    QTest::keyClick(f->EditValor, Qt::Key_Return);
    // the same product again: its row is loaded to be changed, not added twice
    digitarCodigo("EditProCod", QStringLiteral("100"), "EditUveCod");
    // The answer is set before the packaging code is typed, because completing that code is what
    // raises the question about the existing row.
    respostas.Responder(mrYes);
    digitarCodigo("EditUveCod", QStringLiteral("1000"), "DBEdit1");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Registro já existente. O que deseja fazer?"));
    EXPECT_EQ(f->EditValor->text(), QStringLiteral("10"));
    f->EditValor->setFocus();
    QTest::keyClick(f->EditValor, Qt::Key_Return);
    EXPECT_EQ(f->DM->QIPromocao.RecordCount(), 1);
    clicar("tbGravar");
    EXPECT_EQ(respostas.TextosMensagens().size(), 1) << respostas.TextosMensagens().join('|').toStdString();
    // The header value stays 0 for this promotion by product: the 10 is kept in the product row,
    // checked next.
    EXPECT_EQ(linhas("select promcod, promtipo, promvalor, promsta from promocao"), QStringLiteral("1,P,0,A"));
    EXPECT_EQ(linhas("select promiprocod, promiuvecod, promivalor, promivalortab, promivalorfinal from promocaoi"),
              QStringLiteral("100,1000,10,30,27"));
    EXPECT_EQ(linhas("select mens_assunto from mensagem"), QStringLiteral("SEMANA DO ARROZ"));
    EXPECT_EQ(linhas("select menspara_para from mens_para order by 1"), QStringLiteral("41"))
        << "the sales force of the company or of none";
    // today's price: 10 % off in every book the promotion does not narrow
    EXPECT_EQ(precoVenda(), QStringLiteral("18.0000,1"));

    // an order uses it: altering offers a copy that replaces it
    sql("insert into pv (pvcod, pvempparcod, pvsta) values (1, 1, 'AP');"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pvipromcod) values (1, 1, 100, 1000, 1)");
    respostas.Responder(mrYes);
    clicar("tbAlterar");
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
        QStringLiteral("Essa promoção já foi utilizada em pedidos de venda e não pode ser alterada.")));
    EXPECT_EQ(f->DBEdit1->text(), QStringLiteral("SEMANA DO ARROZ"));
    clicar("tbGravar");
    // Saving the copy is what turns promotion 1 to I; both rows remain, so the order's reference
    // to promotion 1 still holds.
    EXPECT_EQ(linhas("select promcod, promdes, promsta from promocao order by promcod"),
              QStringLiteral("1,SEMANA DO ARROZ,I;2,SEMANA DO ARROZ,A"));
    EXPECT_EQ(linhas("select promiprocod, promivalor, coalesce(promivalortab, -1) from promocaoi where promipromcod = 2"),
              QStringLiteral("100,10,-1")) << "a copy's products have no table or final value";
    EXPECT_EQ(contar(QStringLiteral("mensagem")), 2);
    // Still 18, now from promotion 2, so the price is worked out from the percentage without the
    // table and final values the copy lacks.
    EXPECT_EQ(precoVenda(), QStringLiteral("18.0000,2"));

    // the used one cannot be deleted; the new one goes with its products
    f->DM->QPro.Open(1);
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Exclusão Rejeitada. Promoção já foi utilizada em pedido de venda!"));
    // No order line refers to promotion 2, so its deletion goes through and must take its product
    // rows along.
    f->DM->QPro.Open(2);
    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(contar(QStringLiteral("promocao")), 1);
    EXPECT_EQ(contar(QStringLiteral("promocaoi where promipromcod = 2")), 0);
    EXPECT_EQ(precoVenda(), QStringLiteral("20.0000,0")) << "an inactive promotion prices nothing";
}

// Guards against the source of an abandoned copy being remembered: promotion 7 must stay active
// when an unrelated promotion is saved afterwards on the same form.
TEST_F(PromocaoTest, ACancelledCopyDeactivatesNothing)
{
    respostas.AceitarAvisos();
    sql("insert into promocao (promcod, promdes, promtipo, promtipovalor, promvalor, promdtini, promdtfim, promlivrocod) "
        "values (7, 'GERAL', 'G', 'F', 15, current_date, current_date, 2)");
    EXPECT_EQ(precoVenda(), QStringLiteral("20.0000,0")) << "narrowed to book 2";
    EXPECT_EQ(precoVenda(2), QStringLiteral("15.0000,7")) << "a fixed price";
    // the order screens' join: the promotion of the company's default book (2), without a client
    EXPECT_EQ(linhas(QStringLiteral("select procod, popcod, popprioridade, valor_promo, popdescricao, pop_tipo from pro")
                     + MontarJoinPromocao(QStringLiteral("TL"), 0, 0, 0)
                     + QStringLiteral("where procod in (100, 101) order by procod")),
              QStringLiteral("100,7,0,15,GERAL,1;101,,,,,")) << "101 has no price in the book";
    f->DM->QPro.Open(7);
    clicar("tbCopiar");
    EXPECT_EQ(f->DBEdit1->text(), QStringLiteral("GERAL - CÓPIA"));
    f->Controle()->Cancelar();
    clicar("tbNovo");
    digitar("DBEdit1", QStringLiteral("OUTRA"));
    // The type is set straight on the dataset. With G the value is typed in the header field and
    // no product row is entered before saving.
    f->DM->QPro[u"promtipo"].SetAsString(QStringLiteral("G"));
    digitar("DBEditValor", QStringLiteral("5"));
    clicar("tbGravar");
    EXPECT_EQ(linhas("select promcod, promsta from promocao order by promcod"), QStringLiteral("1,A;7,A"));
}

TEST_F(PromocaoTest, ScreenRenders)
{
    respostas.AceitarAvisos();
    // The product rows are inserted by position, so they depend on the column order of promocaoi:
    // promotion, product, packaging, value, table price, final price. For 101, 8.5 less 5 % is
    // 8.075, stored as 8.08.
    sql("insert into promocao (promcod, promdes, promtipo, promtipovalor, promdtini, promdtfim, promempparcod) values "
        "(3, 'SEMANA DO ARROZ', 'P', 'P', current_date, current_date + 7, 1);"
        "insert into promocaoi values (3, 100, 1000, 10, 30, 27), (3, 101, 1010, 5, 8.5, 8.08)");
    f->DM->QPro.Open(3);
    achar<QTabWidget>("PageControl1")->setCurrentIndex(1);
    FotografarTela(f, {"PageControl1", 1, {{"DBGridProdutos[0,0]", QStringLiteral("100")},
                                           {"DBGridProdutos[1,0]", QStringLiteral("101")},
                                           {"DBGridProdutos[0,3]", QStringLiteral("UNIDADE")}}});
}

} // namespace
