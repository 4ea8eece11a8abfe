// The real-cost and channel-price updates offscreen: the real cost typed for the logged-in company's stock row only
// (the same product's row in another company untouched), a failed save kept pending, the title search; the channel
// prices all set to the base price in one statement, or none of them when it fails.
#include "products/pricebooks/UnFormAtuCReal.h"
#include "products/pricebooks/UnFormAtuPre.h"

#include "PrecoTeste.h"
#include "TelaTeste.h"
#include "framework/widgets/DBGrid.h"

#include <QLabel>

namespace tavoren::test {
namespace {

class FormAtuCRealTest : public PrecoTeste, public TelaTeste {
protected:
    void SetUp() override
    {
        PrecoTeste::SetUp();
        Sessao().Login = QStringLiteral("maria");
        sql("insert into seg (segcod, segdes) values (1, 'GRAOS'); insert into sseg (ssegcod, ssegdes) values (10, 'UN');"
            "update pro set prosegcod = 1, prossegcod = 10 where procod in (100, 101);"
            "update est set estcre = 4 where estempparcod = 1;"
            "insert into est (estempparcod, estprocod, estappcod, estcecod, estcstpiscofinscod, estcre) "
            "  values (10, 100, 1, 1, '01', 7)");
    }
    void TearDown() override
    {
        Fechar();
        Sessao().Login.clear();
        PrecoTeste::TearDown();
    }
    bool habilitado(const char* nome) { return achar<QWidget>(nome)->isEnabled(); }
    void custo(TFormAtuCReal* f, int produto, double valor)
    {
        ASSERT_TRUE(f->QueryPrec.Locate("estprocod", produto));
        f->QueryPrec.Edit();
        f->QueryPrec["estcre"].SetAsFloat(valor);
        f->QueryPrec.Post();
    }
};

TEST_F(FormAtuCRealTest, TheRealCostReachesTheCompanysRowOnly)
{
    auto* f = new TFormAtuCReal;
    Mostrar(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Atualizar Custo Real - [MARIA]"));
    EXPECT_FALSE(habilitado("tbAlterar"));
    EXPECT_FALSE(habilitado("tbGravar"));
    clicar("tbSelecionar");
    EXPECT_EQ(f->QueryPrec.RecordCount(), 2) << "the company's stock rows";
    EXPECT_TRUE(habilitado("tbAlterar"));
    EXPECT_FALSE(habilitado("tbSelecionar"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(1), QStringLiteral("Consultando"));
    EXPECT_TRUE(f->DBGrid1->ReadOnly());

    clicar("tbAlterar");
    EXPECT_TRUE(f->Alterando());
    EXPECT_TRUE(habilitado("tbGravar"));
    EXPECT_FALSE(habilitado("tbSair"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(1), QStringLiteral("Alterando"));
    EXPECT_FALSE(f->DBGrid1->ColumnByFieldName(QStringLiteral("estcre"))->ReadOnly());
    EXPECT_TRUE(f->DBGrid1->ColumnByFieldName(QStringLiteral("proref"))->ReadOnly());
    // Rows are neither added nor removed (the silent refusal the grid swallows).
    EXPECT_THROW(f->QueryPrec.Append(), EAbort);
    EXPECT_FALSE(f->QueryPrec.IsEditing());
    EXPECT_THROW(f->QueryPrec.Delete(), EAbort);
    EXPECT_EQ(f->QueryPrec.RecordCount(), 2);

    // A save the database refuses stays pending, in alteration.
    custo(f, 100, 12.5);
    RecusarGravacao("est", "estprocod", 100);
    respostas.Responder(mrOk);
    clicar("tbGravar");
    EXPECT_TRUE(f->Alterando());
    EXPECT_EQ(valor("select estcre from est where estempparcod = 1 and estprocod = 100"), QStringLiteral("4.0000"));
    LiberarPreco();
    clicar("tbGravar");
    EXPECT_FALSE(f->Alterando());
    EXPECT_EQ(linhas("select estempparcod, estprocod, estcre from est where estprocod = 100 order by 1"),
              QStringLiteral("1,100,12.5000;10,100,7.0000"));

    // A title searches its column from the start of the text.
    f->QueryPrec.First();
    respostas.ResponderTexto(QStringLiteral("12"));
    f->DBGrid1->ClicarTitulo(3);
    EXPECT_EQ(f->QueryPrec["estprocod"].AsInteger(), 100);
    EXPECT_EQ(respostas.Entradas().last().titulo, QStringLiteral("Busca de Produtos"));
    EXPECT_EQ(respostas.Entradas().last().nome, QStringLiteral("Informe (o/a) Custo Real."));
    respostas.ResponderTexto(QStringLiteral("99")).Responder(mrOk);
    f->DBGrid1->ClicarTitulo(3);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Produto não encontrado."));

    // Esc gives an alteration up after the question, the list read again.
    clicar("tbAlterar");
    custo(f, 101, 3);
    respostas.Responder(mrYes);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_FALSE(f->Alterando());
    ASSERT_TRUE(f->QueryPrec.Locate("estprocod", 101));
    EXPECT_DOUBLE_EQ(f->QueryPrec["estcre"].AsFloat(), 4);
}

TEST_F(FormAtuCRealTest, ChannelPricesAllTakeTheBasePriceInOneStatement)
{
    // Only the counter price of (1, 100) differs; (1, 101) differs in telemarketing.
    sql("insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_preco_venda, tp_preco_venda_balcao, "
        "tp_preco_venda_forca, tp_preco_venda_telem) values (1, 100, 20, 18, 20, 20), (2, 100, 9, 9, 9, 9), "
        "(1, 101, 5, 5, 5, 4)");
    const QString antes = linhas("select * from tabelas_preco order by 1, 2");
    auto* f = new TFormAtuPre;
    Mostrar(f);
    EXPECT_TRUE(habilitado("tbAtualizar"));
    EXPECT_EQ(f->EditEmpDes->text(), valor("select pardes from par where parcod = 1"));

    // A failing update changes no row.
    RecusarGravacao("tabelas_preco", "tp_pro_codigo", 101);
    respostas.Responder(mrYes).Responder(mrOk);
    clicar("tbAtualizar");
    EXPECT_EQ(linhas("select * from tabelas_preco order by 1, 2"), antes);
    EXPECT_FALSE(habilitado("tbAtualizar"));
    EXPECT_FALSE(habilitado("tbSair"));
    Fechar();

    LiberarPreco();
    f = new TFormAtuPre;
    Mostrar(f);
    respostas.Responder(mrNo);
    clicar("tbAtualizar");
    EXPECT_EQ(linhas("select * from tabelas_preco order by 1, 2"), antes) << "not confirmed";
    respostas.Responder(mrYes).Responder(mrOk);
    clicar("tbAtualizar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Preços atualizados!"));
    EXPECT_EQ(linhas("select tp_lp_codigo, tp_pro_codigo, tp_preco_venda_balcao, tp_preco_venda_forca, "
                     "tp_preco_venda_telem from tabelas_preco order by 1, 2"),
              QStringLiteral("1,100,20.0000,20.0000,20.0000;1,101,5.0000,5.0000,5.0000;2,100,9.0000,9.0000,9.0000"));
    EXPECT_FALSE(habilitado("tbAtualizar"));
    EXPECT_TRUE(habilitado("tbSair"));
    EXPECT_TRUE(f->EditEmpDes->text().isEmpty());
    EXPECT_EQ(f->PanelCodigo->text(), QStringLiteral(" Código => 00000000 "));
    Fechar();

    // Nothing left to update: the screen opens with "&Atualizar" disabled; the empty name is refused.
    f = new TFormAtuPre;
    Mostrar(f);
    EXPECT_FALSE(habilitado("tbAtualizar"));
    respostas.Responder(mrOk);
    f->tbAtualizarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe a empresa."));
}

} // namespace
} // namespace tavoren::test
