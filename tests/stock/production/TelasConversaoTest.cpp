// The conversion and disaggregation screens offscreen: a conversion typed in the grid and its summary, a give-up
// that puts the quantities back; the invoices to cut with their preview, nothing marked, "Não" and a marked
// invoice cut.
#include "ConversaoTeste.h"

#include "stock/production/UnDesagregacao.h"
#include "stock/production/UnFormProConvert.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTextEdit>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Product 310 is the final one; 312 and 313 are origins worth 6 and 4 of it. Answers to message
// boxes are queued before the action that opens them, because a box holds the code until it is
// answered.
class TelasConversaoTest : public ConversaoTeste {};

TEST_F(TelasConversaoTest, ConversionScreenConvertsAndSummarises)
{
    ScriptedAnswers respostas;
    // The pointer turns null if the screen is destroyed by itself, and the delete at the end then
    // does nothing.
    QPointer<TFormProConvert> tela = new TFormProConvert;
    MostrarAtiva(tela);
    EXPECT_TRUE(tela->tbNovo->isEnabled());
    EXPECT_FALSE(tela->tbGravar->isEnabled());
    EXPECT_FALSE(tela->EscolherProduto(311)) << "an origin is no final product";
    ASSERT_TRUE(tela->EscolherProduto(310));
    EXPECT_TRUE(tela->Entrada());
    EXPECT_FALSE(tela->tbSair->isEnabled());
    EXPECT_EQ(tela->EditProDes->text(), "CAIXA");
    EXPECT_EQ(tela->EditEstCusto->text(), "1,00");
    EXPECT_EQ(tela->QProConvert.RecordCount(), 3);

    // Esc gives up: the typed quantities go back to 0.
    tela->DigitarQuantidade(311, 5);
    respostas.Responder(mrYes);
    QTest::keyClick(tela->DBGrid1, Qt::Key_Escape);
    EXPECT_FALSE(tela->Entrada());
    // Choosing the product again opens a new entry, where the 5 typed for 311 must be gone from
    // the data and not only from the grid.
    ASSERT_TRUE(tela->EscolherProduto(310));
    ASSERT_TRUE(tela->QProConvert.Locate("procod", 311));
    EXPECT_EQ(tela->QProConvert[u"qtde"].AsFloat(), 0);

    // Nothing typed is refused; then 1 of the x6 and 1 of the x4 give 10.
    respostas.Responder(mrYes).Responder(mrOk);
    // The confirmation is asked before the quantities are checked, hence a Yes and then an OK for
    // the refusal. The entry stays open for correction.
    tela->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Informe a quantidade em pelo menos um dos itens");
    EXPECT_TRUE(tela->Entrada());
    tela->DigitarQuantidade(312, 1);
    tela->DigitarQuantidade(313, 1);
    ASSERT_TRUE(tela->QProConvert.Locate("procod", 313));
    // estCalculado is the typed quantity times what the origin is worth, 1 x 4.
    EXPECT_EQ(tela->QProConvert[u"estCalculado"].AsFloat(), 4);
    FotografarTela(tela, TRetrato{.Abas = "PageControl1", .Aba = 0,
                                  .Textos = {{"EditProDes", "CAIXA"}, {"DBGrid1[1,6]", "1,0000"},
                                             {"DBGrid1[1,7]", "6,0000"}, {"DBGrid1[2,7]", "4,0000"}}});
    respostas.Responder(mrYes).Responder(mrOk);
    tela->tbGravar->click();
    // The question is the last message but one, since the success notice follows it.
    EXPECT_EQ(respostas.Mensagens().at(respostas.Mensagens().size() - 2).mensagem,
              QString::fromUtf8("Tem certeza que deseja realizar a conversão de estoque dos produtos listados para o "
                                "produto :310 CAIXA UNIDADE?"));
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Conversão executada com sucesso."));
    EXPECT_FALSE(tela->Entrada());
    EXPECT_GT(tela->UltimaOrdem(), 0);
    // 310 receives 6 + 4 = 10 on top of 3, and 312 and 313 each go from 5 to 4.
    EXPECT_EQ(estoquesDe("310, 312, 313"), "310:13 312:4 313:4");
    const QString resumo = tela->RichEdit1->toPlainText();
    EXPECT_TRUE(resumo.startsWith("310 CAIXA UNIDADE Recebeu:10")) << resumo.toStdString();
    EXPECT_TRUE(resumo.contains("312 FARDO 6 UNIDADE Perdeu:1") && resumo.contains("313 FARDO 4 UNIDADE Perdeu:1"))
        << resumo.toStdString();
    EXPECT_EQ(tela->PageControl1->currentIndex(), 1) << "the summary is shown";
    delete tela;
}

TEST_F(TelasConversaoTest, DisaggregationScreenPreviewsAndCutsTheMarkedInvoices)
{
    ScriptedAnswers respostas;
    QPointer<TFormDesagregacao> tela = new TFormDesagregacao;
    MostrarAtiva(tela);
    ASSERT_EQ(tela->QueryFornNF.RecordCount(), 2);
    EXPECT_TRUE(tela->tbLiberar->isEnabled());
    ASSERT_TRUE(tela->QueryFornNF.Locate("nfcod", 1001));
    EXPECT_EQ(tela->QNFI.RecordCount(), 1);
    // The cuts follow the invoice located above. They split its 1.000,00 into 600,00 and 400,00,
    // in the proportion of the quantities 60 and 40.
    ASSERT_EQ(tela->QueryProCorte.RecordCount(), 2);
    EXPECT_EQ(tela->QueryProCorte[u"qtde"].DisplayText(), "60,00");
    EXPECT_EQ(tela->QueryProCorte[u"custocompra"].DisplayText(), "600,00");
    EXPECT_EQ(tela->QueryProCorte[u"custoreal"].DisplayText(), "480,00");
    tela->QueryProCorte.Next();
    EXPECT_EQ(tela->QueryProCorte[u"qtde"].DisplayText(), "40,00");
    EXPECT_EQ(tela->QueryFornNF[u"vl"].DisplayText(), "1.000,00");
    FotografarTela(tela, TRetrato{.Textos = {{"DBGridCortes[0,4]", "60,00"}, {"DBGridCortes[1,5]", "400,00"}}});

    respostas.Responder(mrOk);
    // Only an OK is queued: with nothing marked the screen stops at the notice and asks for no
    // confirmation.
    tela->tbLiberarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8("Marque as entradas que serão desagregadas."));
    tela->Marcar(1001, true);
    // Answering No still ends with a count, here 0, and both invoices stay in the list.
    respostas.Responder(mrNo).Responder(mrOk);
    tela->tbLiberarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, "Notas desagregadas: 0");
    EXPECT_EQ(tela->QueryFornNF.RecordCount(), 2);

    // Space on the mark column marks the current invoice.
    ASSERT_TRUE(tela->QueryFornNF.Locate("nfcod", 1001));
    // Space acts on the current row and column, so the invoice is located and column 0, the mark,
    // is selected before the key is sent.
    tela->DBGridNF->setFocus();
    tela->DBGridNF->SetSelectedIndex(0);
    QTest::keyClick(tela->DBGridNF, Qt::Key_Space);
    EXPECT_EQ(tela->QueryFornNF[u"check"].AsString(), "X");
    respostas.Responder(mrYes).Responder(mrOk);
    tela->tbLiberarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, "Notas desagregadas: 1");
    // The 60 and 40 shown in the preview are what 321 and 322 now have in stock.
    EXPECT_EQ(estoquesDe("320, 321, 322"), "320:400 321:60 322:40");
    // An invoice that was cut leaves the list, so it cannot be marked a second time; only 1007
    // remains.
    ASSERT_EQ(tela->QueryFornNF.RecordCount(), 1);
    EXPECT_EQ(tela->QueryFornNF[u"nfcod"].AsInteger(), 1007);
    EXPECT_TRUE(tela->tbSair->isEnabled());
    delete tela;
}

} // namespace
