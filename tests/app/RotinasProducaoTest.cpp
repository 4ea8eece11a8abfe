// The production screens opened from the new installation's menu panel by their routines, as the support login
// sees them: the cost items, the compositions, the production orders, the production entry, the consultation, the
// stock conversion, the disaggregation of entry invoices and the collector count.
#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "stock/counts/UnCtrlContagemEst.h"
#include "stock/production/UnCompPro.h"
#include "stock/production/UnNFEP.h"
#include "stock/production/UnOP.h"

namespace tavoren::test {
namespace {

class RotinasProducaoTest : public JanelaTest {};

TEST_F(RotinasProducaoTest, TheProductionScreensOpenFromTheirRoutines)
{
    InstalarTelasProducao();
    InstalarTelasContagemEstoque();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    const struct {
        const char* rotina;
        const char* atalho;
        const char* classe;
        const char* titulo;
    } rotinas[] = {{"Itens de Custo de Produção", "377", "TFormICustoPro", "Manutenção de Ítens de Custo"},
                   {"Composição de Produto", "373", "TFormCompPro", "Composição de Produto"},
                   {"Ordens de Produção", "378", "TFormOP", "Manutenção de Ordens de Produção"},
                   {"Entrada de Produção", "375", "TFormNFEP", "Entrada de Produção"},
                   {"Consulta Ordem de Produção", "374", "TFormConsultaOP", "Consulta Ordem de Produção"},
                   {"Conversão de Estoque", "93", "TFormProConvert", "Conversão de Estoque"},
                   {"Desagregação", "94", "TFormDesagregacao", "Desagregação"},
                   {"Contagem HoneyWell", "90", "TFormHoneyWell", "HoneyWell"}};
    for (const auto& r : rotinas) {
        SCOPED_TRACE(r.rotina);
        EXPECT_TRUE(AbrirRotinaMenu(QString::fromUtf8(r.rotina), QString::fromLatin1(r.atalho)));
        QWidget* tela = TelaAberta(QString::fromLatin1(r.classe));
        ASSERT_NE(tela, nullptr);
        EXPECT_NE(qobject_cast<TFormBase*>(tela)->metaObject()->className(), QByteArray("tavoren::TFormBase"))
            << "the screen itself, not the not-yet-built stand-in";
        EXPECT_EQ(tela->windowTitle().section(QStringLiteral(" - "), 0, 0), QString::fromUtf8(r.titulo));
    }
    auto* op = qobject_cast<TFormOP*>(TelaAberta(QStringLiteral("TFormOP")));
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(op->tbNovo->isEnabled());
    EXPECT_FALSE(op->tbGravar->isEnabled()) << "nothing to save before an order is begun";
}

} // namespace
} // namespace tavoren::test
