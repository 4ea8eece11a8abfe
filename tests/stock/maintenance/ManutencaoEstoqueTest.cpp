// Pending, divergent and damaged stock set by hand or released, each change a movement of its quantity's table: the
// pending stock screen's release in one transaction (a refusal at the third product releases none, a quantity another
// user released meanwhile refused), its destinations and its supplier filter; the divergent quantities written row by
// row over the value read; the damaged goods' pending quantity set under the stock lock.
#include "ManutencaoEstoqueTeste.h"

#include "framework/dispatch/UnTelas.h"
#include "framework/widgets/DBGrid.h"
#include "stock/counts/UnServicoContagemEstoque.h"
#include "stock/maintenance/UnAvarias.h"
#include "stock/maintenance/UnManEstPend.h"
#include "stock/maintenance/UnMnQtdeDiverg.h"
#include "stock/services/UnQuantidadesEstoque.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

using namespace Qt::StringLiterals;

class ManutencaoEstoqueTest : public ManutencaoEstoqueTeste {
protected:
    void TearDown() override
    {
        for (QPointer<QWidget>& t : m_telas)
            delete t.data();
        ManutencaoEstoqueTeste::TearDown();
    }
    template <class T> T* tela()
    {
        auto* t = new T;
        m_telas << t;
        MostrarAtiva(t);
        return t;
    }
    // The pending list opened ("&Nova") with these quantities typed, product by product.
    TFormManEstPend* listar(const QList<std::pair<int, double>>& quantidades)
    {
        auto* f = tela<TFormManEstPend>();
        f->tbNovo->click();
        EXPECT_EQ(f->Modo(), 0) << respostas.TextosMensagens().join(u'|').toStdString();
        for (const auto& [produto, qtde] : quantidades) {
            EXPECT_TRUE(f->QueryEst.Locate(u"estprocod"_s, produto)) << produto;
            f->QueryEst.Edit();
            f->QueryEst[u"qtde"].SetAsFloat(qtde);
            f->QueryEst.Post();
        }
        return f;
    }
    static void gravar(TFormManEstPend* f, int destino)
    {
        f->cbEstFim->setCurrentIndex(destino);
        f->tbGravar->click();
    }
    QList<QPointer<QWidget>> m_telas;
};

TEST_F(ManutencaoEstoqueTest, TheTypedQuantitiesAreReleasedTogetherAndZeroRowsAreLeft)
{
    auto* f = listar({{100, 10}, {102, 2.5}});
    EXPECT_EQ(f->QueryEst.RecordCount(), 3) << "the products holding pending stock, by description";
    f->QueryEst.First();
    EXPECT_EQ(f->QueryEst[u"prodes"].AsString(), u"ARROZ"_s);
    FotografarTela(f, {.Textos = {{"DBGrid1[0,1]", u"ARROZ"_s}, {"DBGrid1[0,6]", u"10"_s}}});
    respostas.Responder(mrYes);
    gravar(f, 0);
    EXPECT_EQ(respostas.Ultima().mensagem, u"Produtos liberados com sucesso!"_s);
    EXPECT_EQ(pendentes(), u"101:4 102:3.5"_s) << "the full quantity empties it; the row left at 0 keeps it";
    EXPECT_EQ(movimentosDe("estpendmv"), u"100 S 10, 102 S 2.5"_s);
    EXPECT_EQ(f->Modo(), 1);
}

// Typed on the list, then another user releases part of the third product's pending stock: the release is refused
// there and rolls the first two back with it.
TEST_F(ManutencaoEstoqueTest, ARefusalAtTheThirdProductReleasesNone)
{
    auto* f = listar({{100, 5}, {101, 4}, {102, 6}});
    sql("select f_insert_estpendmv(1, 102, 0, '', '', 1, 'S', 'GC', 1, 'OUTRO', 'OUTRO', 0, 3)");
    respostas.Responder(mrYes);
    gravar(f, 0);
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(u"O produto 102 não tem mais essa quantidade pendente"_s))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(pendentes(), u"100:10 101:4 102:5"_s);
    EXPECT_EQ(movimentosDe("estpendmv"), u"102 S 1"_s) << "only the other user's";
    EXPECT_EQ(f->Modo(), 0) << "still typing, for another try";
}

// Two users list the same pending quantity; the first releases it, the second is refused under the lock.
TEST_F(ManutencaoEstoqueTest, TwoUsersReleasingOnePendingQuantityTheSecondIsRefused)
{
    auto* primeiro = listar({{100, 10}});
    auto* segundo = listar({{100, 10}});
    respostas.Responder(mrYes);
    gravar(primeiro, 0);
    respostas.Responder(mrYes);
    gravar(segundo, 0);
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(u"Pendente: 0\r\nLiberar: 10"_s))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(movimentosDe("estpendmv"), u"100 S 10"_s);
}

TEST_F(ManutencaoEstoqueTest, TheRowsAndDestinationsOfTheList)
{
    // A quantity above the pending is refused at its row, in base units of the main packaging.
    auto* f = listar({});
    f->QueryEst.Locate(u"estprocod"_s, 101);
    f->QueryEst.Edit();
    f->QueryEst[u"qtde"].SetAsFloat(5);
    EXPECT_THROW(f->QueryEst.Post(), EAbort);
    EXPECT_TRUE(respostas.Ultima().mensagem.endsWith(u"Pendente: 4\r\nContagem: 5"_s))
        << respostas.Ultima().mensagem.toStdString();
    f->QueryEst.Cancel();

    // The destinations: the other invoices' screen opened with no release; the conversion after the release (its
    // screen lives in the production library, which this test program does not link, so the opener says so).
    RegistrarClasseTela(u"TFormOutrasNFEs"_s, [] {
        auto* t = new TFormBase;
        t->setWindowTitle(u"Saída de Outras NFs"_s);
        return t;
    });
    const std::shared_ptr<void> desfazer(nullptr, [](void*) { RegistrarClasseTela(u"TFormOutrasNFEs"_s, {}); });
    for (int destino : {1, 3}) {
        auto* g = listar({{100, 1}});
        respostas.Responder(mrYes);
        gravar(g, destino);
        ASSERT_NE(TelaAberta(u"TFormOutrasNFEs"_s), nullptr) << destino;
        delete TelaAberta(u"TFormOutrasNFEs"_s);
        EXPECT_EQ(movimentosDe("estpendmv"), QString()) << destino;
    }
    auto* h = listar({{100, 1}});
    respostas.Responder(mrYes);
    gravar(h, 2);
    EXPECT_EQ(movimentosDe("estpendmv"), u"100 S 1"_s);
    EXPECT_EQ(respostas.Ultima().mensagem, MensagemTelaNaoConstruida(u"Conversão de Estoque"_s));
}

// The supplier filter, its code bound: the products whose main supplier it is in any company, by description whatever
// the order chosen.
TEST_F(ManutencaoEstoqueTest, TheSupplierFilterTakesItsProductsOfAnyCompany)
{
    sql("insert into par (parcod, pardes) values (902, 'FILIAL'), (61, 'FORNECEDOR DOIS');"
        "insert into emp (empparcod) values (902); insert into forn (forparcod) values (61);"
        "update fpe set fpeempparcod = 902 where fpeprocod = 102;"
        "update fpe set fpeforparcod = 61 where fpeprocod = 101;"
        "update est set estqtdepend = 1 where estprocod = 104");
    auto* f = tela<TFormManEstPend>();
    Achar<QLineEdit>(f, "EditFornCod")->setText(u"60"_s);
    f->cbOrdem->setCurrentIndex(0);
    f->tbNovo->click();
    QStringList produtos;
    for (f->QueryEst.First(); !f->QueryEst.Eof(); f->QueryEst.Next())
        produtos << f->QueryEst[u"prodes"].AsString();
    EXPECT_EQ(produtos, (QStringList{u"ACUCAR"_s, u"ARROZ"_s, u"OLEO"_s})) << "102's supplier row is another company's";
}

// ---- divergent quantities ------------------------------------------------------------------------------------------

TEST_F(ManutencaoEstoqueTest, DivergentQuantitiesAreWrittenRowByRowOverTheValueRead)
{
    sql("update est set estqtdediverg = 3 where estprocod = 101");
    auto* f = tela<TFormMnQtdeDiverg>();
    ASSERT_EQ(f->QQtdeDiverg.RecordCount(), 5);
    f->QQtdeDiverg.First();
    EXPECT_EQ(f->QQtdeDiverg[u"descricao"].AsString(), u"GRAOS MARCA FARDO"_s);
    FotografarTela(f, {.Textos = {{"DBGrid[1,0]", u"101"_s}, {"DBGrid[1,3]", u"3"_s}}});
    const auto digitar = [&](int produto, double v) {
        EXPECT_TRUE(f->QQtdeDiverg.Locate(u"estprocod"_s, produto));
        f->QQtdeDiverg.Edit();
        f->QQtdeDiverg[u"estqtdediverg"].SetAsFloat(v);
        f->QQtdeDiverg.Post();
    };
    EXPECT_THROW(AbrirContagemEstoque(dbkuo(), 1, 2, false, {}), TRecusaContagem) << "a divergent product blocks a count";
    digitar(101, 0);
    digitar(102, 2);
    EXPECT_EQ(movimentosDe("estdivergmv"), u"101 S 3, 102 E 2"_s);

    // A negative value is refused and nothing is written.
    f->QQtdeDiverg.Locate(u"estprocod"_s, 100);
    f->QQtdeDiverg.Edit();
    f->QQtdeDiverg[u"estqtdediverg"].SetAsFloat(-1);
    EXPECT_THROW(f->QQtdeDiverg.Post(), EAbort);
    EXPECT_EQ(respostas.Ultima().mensagem, u"A quantidade divergente não pode ser negativa."_s);
    f->QQtdeDiverg.Cancel();

    // Another user changes 102 to 7: the row typed over 2 writes nothing and shows 7.
    sql("select f_insert_estdivergmv(1, 102, 0, '', '', 1, 'E', 'GC', 5, 'OUTRO', 'OUTRO', 0, 3)");
    digitar(102, 1);
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(u"alterada por outro usuário para 7"_s))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(valor("select trim_scale(estqtdediverg) from est where estprocod = 102"), u"7"_s);
    EXPECT_EQ(f->QQtdeDiverg[u"estqtdediverg"].AsFloat(), 7);
    digitar(102, 0);
    EXPECT_EQ(valor("select trim_scale(estqtdediverg) from est where estprocod = 102"), u"0"_s);

    // Insert and delete change nothing; with nothing divergent the count opens.
    EXPECT_THROW(f->QQtdeDiverg.Append(), EAbort);
    EXPECT_THROW(f->QQtdeDiverg.Delete(), EAbort);
    EXPECT_EQ(valor("select count(*) from est where estempparcod = 1"), u"5"_s);
    EXPECT_GT(AbrirContagemEstoque(dbkuo(), 1, 2, false, {}), 0);
}

// ---- damaged goods -------------------------------------------------------------------------------------------------

TEST_F(ManutencaoEstoqueTest, TheDamagedGoodsPendingQuantityIsSetNotAdded)
{
    sql("update est set estqtdepend = 3, estqtderes = 20 where estprocod = 100");
    auto* f = tela<TFormAvarias>();
    f->EditProCod->setFocus();
    f->EditProCod->setText(u"100"_s);
    f->EditQtdePend->setFocus();
    EXPECT_EQ(f->EditProDes->text(), u"GRAOS MARCA FARDO"_s);
    EXPECT_EQ(f->EditQtde->text(), u"50"_s);
    EXPECT_EQ(f->EditQtdeRes->text(), u"20"_s);
    EXPECT_EQ(f->EditQtdeDisp->text(), u"27"_s);
    EXPECT_EQ(f->EditQtdePend->text(), u"3"_s);
    FotografarTela(f, {.Textos = {{"EditProDes", u"GRAOS MARCA FARDO"_s}, {"EditQtdeDisp", u"27"_s}}});
    const struct {
        const char* digitado;
        bool pergunta; // asked before anything is written
        const char* mensagem;
        const char* pendente;
    } casos[] = {
        {"5", true, "Quantidade alterada.", "5"},
        {"-1", false, "Informe corretamente a quantidade.", "5"},
        {"2,5", false, "Informe corretamente a quantidade.", "5"},
        {"", false, "Informe corretamente a quantidade.", "5"},
        {"33", true, "A quantidade disponível do produto (25) não comporta mais 28 pendentes.", "5"},
        {"0", true, "Quantidade alterada.", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        f->EditProCod->setFocus();
        f->EditProCod->setText(u"100"_s);
        f->EditQtdePend->setFocus();
        f->EditQtdePend->setText(QString::fromLatin1(c.digitado));
        if (c.pergunta)
            respostas.Responder(mrYes);
        QTest::keyClick(f->EditQtdePend, Qt::Key_Return);
        EXPECT_FALSE(respostas.Pendentes());
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(valor("select trim_scale(estqtdepend) from est where estprocod = 100"), QString::fromLatin1(c.pendente));
    }
    EXPECT_EQ(movimentosDe("estpendmv"), u"100 E 2, 100 S 5"_s) << "5 over 3 moves 2; 0 takes the 5 back";
}

} // namespace
