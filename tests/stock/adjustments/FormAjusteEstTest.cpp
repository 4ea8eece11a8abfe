// The stock adjustment screen: a product of two packagings taking the one chosen from its list, a line of a box of 12
// forecast and checked in base units (3 refused of 30 free, 2 taken), the same product and packaging typed again
// altering its line, products found by description, saved with its movement and then shown read-only.
#include "tests/stock/counts/ContagemTeste.h"

#include "framework/search/FormL.h"
#include "stock/adjustments/UnFormAjusteEst.h"
#include "tests/support/EscolhaLista.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormAjusteEstTest : public ContagemTeste {};


TEST_F(FormAjusteEstTest, ABoxOfTwelveIsForecastAndCheckedInBaseUnits)
{
    ScriptedAnswers respostas;
    sql("update est set estqtderes = 20 where estprocod = 100");
    QPointer<TFormAjusteEst> tela = new TFormAjusteEst;
    MostrarAtiva(tela);
    EXPECT_FALSE(tela->tbGravar->isEnabled());
    EXPECT_FALSE(tela->tbAlterar->isEnabled());
    tela->tbNovo->click();
    ASSERT_TRUE(tela->Inserindo());
    FocarEDigitar(tela->DBEditMotivo, QStringLiteral("quebra"));
    // Two sale-available packagings: the box is chosen from the product's list.
    FocarEDigitar(tela->EditProCod, QStringLiteral("100"));
    respostas.ResponderDialogo(EscolherNaLista("uvecod", {1001}));
    tela->EditUveCod->setFocus();
    EXPECT_EQ(respostas.Dialogos().size(), 1);
    EXPECT_EQ(tela->EditUveCod->text(), "1001");
    EXPECT_EQ(tela->EditProDes->text(), "ARROZ CAIXA");
    tela->cbNatureza->setFocus();
    EXPECT_EQ(tela->EditMult->text(), "12");
    tela->cbNatureza->setCurrentIndex(1);
    FocarEDigitar(tela->EditQtde, QStringLiteral("3"));
    EXPECT_EQ(tela->EditAtual->text(), "50");
    EXPECT_EQ(tela->EditUtilizado->text(), "20");
    EXPECT_EQ(tela->EditDisponivel->text(), "30");
    EXPECT_EQ(tela->EditPrevisto->text(), "-6");

    respostas.Responder(mrOk);
    QTest::keyClick(tela->EditQtde, Qt::Key_Return);
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith("A quantidade informada resulta em estoque menor"));
    EXPECT_EQ(tela->QAjusteItem.RecordCount(), 0);
    Redigitar(tela->EditQtde, QStringLiteral("2"));
    EXPECT_EQ(tela->EditPrevisto->text(), "6");
    QTest::keyClick(tela->EditQtde, Qt::Key_Return);
    ASSERT_EQ(tela->QAjusteItem.RecordCount(), 1);

    // The same product and packaging again: the line is altered in the panel, not added twice.
    FocarEDigitar(tela->EditProCod, QStringLiteral("100"));
    respostas.ResponderDialogo(EscolherNaLista("uvecod", {1001})).Responder(mrYes); // "&Alterar"
    tela->EditUveCod->setFocus();
    EXPECT_EQ(respostas.Ultima().mensagem, "Registro já existente. O que deseja fazer?");
    EXPECT_TRUE(tela->EditQtde->hasFocus());
    EXPECT_EQ(tela->EditQtde->text(), "2");
    EXPECT_EQ(tela->cbNatureza->currentText(), "S");
    QTest::keyClick(tela->EditQtde, Qt::Key_Return);
    EXPECT_EQ(tela->QAjusteItem.RecordCount(), 1);
    FotografarTela(tela, {.Textos = {{"EditProCod", QString()}}});

    // Found by description: from the "Pro." button, and for a code that is no product's.
    respostas.ResponderDialogo(EscolherNaLista("codigo;EmbCod", {101, 1010}));
    tela->bbPro->click();
    EXPECT_EQ(tela->EditProCod->text(), "101");
    EXPECT_EQ(tela->EditUveCod->text(), "1010");
    EXPECT_EQ(tela->EditProDes->text(), "FEIJAO");
    EXPECT_EQ(tela->EditAtual->text(), "20");
    FocarEDigitar(tela->EditProCod, QStringLiteral("arroz"));
    respostas.ResponderDialogo(EscolherNaLista("codigo;EmbCod", {100, 1000}));
    tela->EditUveCod->setFocus();
    EXPECT_EQ(tela->EditUveCod->text(), "1000");
    EXPECT_EQ(tela->EditMult->text(), "1");
    EXPECT_EQ(tela->EditAtual->text(), "50");
    EXPECT_FALSE(respostas.Pendentes());

    tela->tbGravar->click();
    EXPECT_FALSE(tela->Inserindo());
    EXPECT_EQ(estoques().section(QLatin1Char(' '), 0, 0), "100:26/50");
    const int codigo = tela->QAjuste[u"ajusteestcod"].AsInteger();
    EXPECT_GT(codigo, 0);
    EXPECT_EQ(movimentos(codigo), "100 G S 2");
    EXPECT_EQ(tela->QAjusteItem.RecordCount(), 1);
    EXPECT_FALSE(tela->tbGravar->isEnabled());
    EXPECT_TRUE(tela->tbImprimir->isEnabled());
    delete tela.data();
}

} // namespace
