// The price table print: the filters as one parameter text (several books as their codes, a code that is not a
// number sent as 0) under "LIVRO_PRECO", and nothing printed without a book.
#include "products/pricing/UnFormRelLivroPreco.h"

#include "PrecoTeste.h"
#include "framework/widgets/EventosMensagem.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QPushButton>

namespace tavoren::test {
namespace {

class FormRelLivroPrecoTest : public PrecoTeste {
protected:
    ScriptedAnswers respostas;
};

TEST_F(FormRelLivroPrecoTest, FiltersHandedToThePrintManager)
{
    QString operacao, parametros;
    DefinirFabricaGerenciadorImpressao([&](const QString& o, const QString& p) {
        operacao = o;
        parametros = p;
        return std::make_unique<QWidget>();
    });
    auto* f = new TFormRelLivroPreco;
    respostas.AceitarAvisos();
    f->findChild<QPushButton*>("bbImprimir")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Selecione um livro");
    EXPECT_TRUE(operacao.isEmpty());

    f->EditLivro->setText(QString::fromUtf8("VÁRIOS"));
    f->EditLivroDes->setText("1,2");
    f->findChild<QLineEdit*>("EditFam")->setText("X1");
    f->findChild<QCheckBox*>("checkEstDisp")->setChecked(true);
    respostas.ResponderDialogo(mrCancel);
    f->findChild<QPushButton*>("bbImprimir")->click();
    DefinirFabricaGerenciadorImpressao(nullptr);
    EXPECT_EQ(operacao, "LIVRO_PRECO");
    EXPECT_EQ(parametros, "P_LP=1,2 P_FORN=0 P_DEPP=0 P_SECP=0 P_CAT=0 P_SCAT=0 P_FAM=0 P_MARCA=0 P_APP=0 "
                          "P_ESTDISP=S P_GRUPO=0 P_CODREF=0 P_PROPROM=0");
    delete f;
}

} // namespace
} // namespace tavoren::test
