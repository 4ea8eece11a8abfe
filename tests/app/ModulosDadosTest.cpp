// The long-lived data modules that start-up creates: the configuration module takes its place in the order.

#include "AppTest.h"
#include "app/UnInicio.h"
#include "app/UnPrincipal.h"
#include "config/UnDMConf.h"
#include "config/UnFormConf.h"

namespace tavoren::test {
namespace {

class ModulosDadosTest : public AppTest {
protected:
    void TearDown() override
    {
        EtapasInicio() = {};
        GanchosFormConf() = {};
        AppTest::TearDown();
    }
};

TEST_F(ModulosDadosTest, ConfigurationModuleLivesWithTheOthersInItsPlace)
{
    InstalarJanelaPrincipal();
    ASSERT_TRUE(EtapasInicio().CriarModulosDados);
    {
        QObject dono;
        EtapasInicio().CriarModulosDados(&dono);
        auto* dm = dono.findChild<TDMConf*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(dm);
        EXPECT_EQ(DMConf(), dm);
        QStringList nomes;
        for (QObject* o : dono.children())
            if (o->objectName().startsWith(QLatin1String("DM")))
                nomes << o->objectName();
        EXPECT_EQ(nomes.mid(0, 5), (QStringList{"DMFeriado", "DMVen", "DMFin", "DMConf", "DMBG"}));
    }
    EXPECT_EQ(DMConf(), nullptr); // gone with its owner
    EXPECT_TRUE(GanchosFormConf().MostrarLogoInicial); // the main window shows the logo a save names
}

} // namespace
} // namespace tavoren::test
