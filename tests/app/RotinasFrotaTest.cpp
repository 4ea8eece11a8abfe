// The load assembly (by orders and by invoices), the expedition, the removals, the loads' prints, administration and listing, the fleet registers, the trip commission report, the gatehouse and the fleet services opened from the new installation's menu panel by their
// routines, as the support login sees them.
#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "logistics/TelasLogistica.h"
#include "reports/TelasFiltrosRelatorio.h"
#include "sales/datamodule/UnDMVen.h"

namespace tavoren::test {
namespace {

class RotinasFrotaTest : public JanelaTest {};

TEST_F(RotinasFrotaTest, EachFleetScreenOpensFromItsRoutine)
{
    InstalarTelasLogistica();
    InstalarTelasFiltrosRelatorio(); // the trip commission report is a member of the report filter family
    TDMVen vendas; // the expedition and the reprint show its load record
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    const struct {
        const char* descricao;
        const char* atalho;
        const char* classe;
    } rotinas[] = {{"Montagem de Carregamento", "155", "TFormCar"},
                   {"Separação por Pedido", "161", "TFormMapPed"},
                   {"Montagem de Carregamento por Notas Fiscais", "156", "TFormCarNf"},
                   {"Expedição de Carregamentos", "149", "TFormExped"},
                   {"Exclusão de Pedido de Carregamento", "148", "TFormRetPedCar"},
                   {"Exclusão de Nota Fiscal de Carregamento", "147", "TFormRetNFCar"},
                   {"Imprimir Romaneios de Entrega", "150", "TFormImprRom"},
                   {"Mapa de Separação por Notas Fiscais", "154", "TFormImprMapaNF"},
                   {"Reimprimir Mapa de Separação", "160", "TFormReImprMapa"},
                   {"Mapa de Coleta", "153", "TFormImprMapaColeta"},
                   {"Administração de Carregamentos", "139", "TFormAdmCarreg"},
                   {"Listagem de Carregamentos", "152", "TFormLCar"},
                   {"Relatório de Fechamento de Carga", "343", "TFormRelFechCarga"},
                   {"Motoristas", "157", "TFormMot"},
                   {"Veículos", "165", "TFormVeiculos"},
                   {"Categorias de Frota", "380", "TFormCategFrota"},
                   {"Região de Frota", "383", "TFormComissRegiao"},
                   {"Comissões de Frota", "381", "TFormComissViagem"},
                   {"Relatório Comissão por Viagem", "321", "TFormRelComissaoViag"},
                   {"Serviço de Portaria", "163", "TFormServicoDePortaria"},
                   {"Ocorrências de Portaria", "158", "TFormPortariaOcorr"},
                   {"Tipos de Serviços", "384", "TFormTipoServico"},
                   {"Lançamento de Serviços", "382", "TFormServico"},
                   {"Portaria", "159", "TFormPortaria"}};
    for (const auto& r : rotinas) {
        EXPECT_TRUE(AbrirRotinaMenu(QString::fromUtf8(r.descricao), QString::fromLatin1(r.atalho))) << r.descricao;
        QWidget* tela = TelaAberta(QString::fromLatin1(r.classe));
        ASSERT_NE(tela, nullptr) << r.classe;
        EXPECT_NE(tela->metaObject()->className(), QByteArray("tavoren::TFormBase")) << "the screen itself: " << r.classe;
    }
}

} // namespace
} // namespace tavoren::test
