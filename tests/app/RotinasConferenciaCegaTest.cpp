// The blind check screens opened from the new installation's menu panel by their routines, as the support login
// sees them: the entry check, the picking check's counting and its analysis, each in its first state; and a picked
// load counted on the counting screen by scanning.
#include "JanelaTest.h"
#include "app/UnMenuArvore.h"
#include "goods/TelasEntrada.h"
#include "goods/checks/UnFormEntrCega.h"
#include "logistics/TelasLogistica.h"
#include "logistics/checks/UnFormConfCega.h"
#include "logistics/checks/UnFormLancConfCega.h"
#include "tests/support/Digitacao.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace tavoren::test {
namespace {

// Both tests follow the same path: they install the screens, build the menu tree, open a routine
// by its description and shortcut together, then fetch the resulting window by class name with
// TelaAberta. The order matters, as AbrirRotinaMenu is called only once the installers and
// MontarMenuArvore have run. The first test looks at the state of freshly opened screens, while
// the second seeds a load, drives the counting screen through keyboard focus and reads the stored
// count back with SQL. The fixture adds nothing of its own to JanelaTest.
class RotinasConferenciaCegaTest : public JanelaTest {};

TEST_F(RotinasConferenciaCegaTest, TheBlindCheckScreensOpenFromTheirRoutines)
{
    InstalarTelasEntrada();
    InstalarTelasLogistica();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    const struct {
        const char* rotina;
        const char* atalho;
        const char* classe;
        const char* titulo;
    } rotinas[] = {{"Entrada Cega", "75", "TFormEntrCega", "Entrada Cega"},
                   {"Lançamento de Conferência Cega", "151", "TFormLancConfCega", "Lançamento de Conferência Cega"},
                   {"Análise de Conferência Cega", "140", "TFormConfCega", "Análise de Conferência Cega"}};
    // No screen is closed inside the loop, which is why the checks after it can look up two of
    // them again by class name.
    for (const auto& r : rotinas) {
        SCOPED_TRACE(r.rotina);
        EXPECT_TRUE(AbrirRotinaMenu(QString::fromUtf8(r.rotina), QString::fromLatin1(r.atalho)));
        QWidget* tela = TelaAberta(QString::fromLatin1(r.classe));
        ASSERT_NE(tela, nullptr);
        // className() gives the namespace-qualified name of the most derived class that has its
        // own Q_OBJECT, so a screen declared without that macro would report its base's name here.
        EXPECT_NE(tela->metaObject()->className(), QByteArray("tavoren::TFormBase"))
            << "the screen itself, not the not-yet-built stand-in";
        // Only the title text before the first " - " is compared, so whatever follows that
        // separator may vary.
        EXPECT_EQ(tela->windowTitle().section(QStringLiteral(" - "), 0, 0), QString::fromUtf8(r.titulo));
    }
    auto* entrada = qobject_cast<TFormEntrCega*>(TelaAberta(QStringLiteral("TFormEntrCega")));
    ASSERT_NE(entrada, nullptr);
    EXPECT_TRUE(entrada->tbBuscar->isEnabled());
    EXPECT_FALSE(entrada->tbAprovar->isEnabled()) << "nothing found yet";
    auto* analise = qobject_cast<TFormConfCega*>(TelaAberta(QStringLiteral("TFormConfCega")));
    ASSERT_NE(analise, nullptr);
    EXPECT_FALSE(analise->tbLiberar->isEnabled());
    FotografarTela(analise, {.Abas = "PageControl", .Aba = 0, .Textos = {{"Label_EditData", "Data"}, {"GroupBoxConferencia", "Conferência"}}});
}

TEST_F(RotinasConferenciaCegaTest, APickedLoadIsCountedByScanning)
{
    // Order 920 on load 907 holds one item, 2 units of product 9100 at 2.5, which gives the order
    // total of 5. The unit's multiplier is 1, so one scan of its bar code stands for one piece.
    // Rows that others refer to by code go in first, and the conf settings are written before the
    // screen opens.
    sql("insert into par (parcod, pardes) values (50, 'MERCADO BOA VISTA LTDA') on conflict do nothing;"
        "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod) values (901, 'VENDA', 'G', 'VE');"
        "insert into marcas (marcascod, marcasdes) values (901, 'MARCA');"
        "insert into depp (deppcod, deppdes) values (901, 'MERCEARIA');"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (9100, 'ARROZ', 901, 901, "
        "'10063021');"
        "insert into uve (uvecod, uveprocod, uvedes, uvemult, uvecodbar, uvedispven) values (91000, 9100, 'UNIDADE', "
        "1, '7890000091000', 'S');"
        "insert into est (estempparcod, estprocod, estdispven) values (1, 9100, 'S') on conflict do nothing;"
        "insert into car (carcod, carempparcod, carsta, car_conf_cega_liberado, carcadhorario) values (907, 1, 'MP', "
        "'N', now());"
        "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvcarcod, pvvltotalate, pvcadhorario) "
        "values (920, 1, 'MP', 901, 50, 907, 5, now());"
        "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviprocod, pviuvecod, pviqtde, pviqtdeate, pvivlven) "
        "values (920, 1, 1, 9100, 91000, 2, 2, 2.5);"
        "update conf set conf_usa_conf_cega = 'S', conf_tipo_conf_cega = 1, conf_modo_produto = 1 where "
        "confempparcod = 1");
    InstalarTelasLogistica();
    MontarMenuArvore(QStringLiteral("tavoren"), nullptr, QString());
    ASSERT_TRUE(AbrirRotinaMenu(QStringLiteral("Lançamento de Conferência Cega"), QStringLiteral("151")));
    auto* tela = qobject_cast<TFormLancConfCega*>(TelaAberta(QStringLiteral("TFormLancConfCega")));
    ASSERT_NE(tela, nullptr);
    // isVisibleTo asks whether the widget would show if the screen did, so the answer does not
    // depend on the window being displayed yet.
    EXPECT_TRUE(tela->GroupBoxCarregamento->isVisibleTo(tela));
    EXPECT_FALSE(tela->EditQtde->isVisibleTo(tela)) << "one unit a scan";
    // Keyboard focus takes effect only in an active window, and the steps below work by moving
    // focus.
    MostrarAtiva(tela);
    tela->tbNovo->click();
    FocarEDigitar(tela->EditCarCod, QStringLiteral("907"));
    // Moving to the product box takes focus off the load box, so its leave handling has run before
    // the result is read.
    tela->EditProduto->setFocus();
    EXPECT_EQ(tela->EditCarPedidos->text(), "0") << respostas.Ultima().mensagem.toStdString();
    // Each pass types the code and then leaves the box without clicking tbGravar; the focus change
    // alone ends the scan.
    for (int i = 0; i < 2; ++i) {
        FocarEDigitar(tela->EditProduto, QStringLiteral("7890000091000"));
        tela->tbGravar->setFocus();
    }
    // Two scans of one unit add up in a single row, "9100,2", rather than giving two rows of 1.
    EXPECT_EQ(linhas("select cciprocod, cciqtde from cci"), "9100,2");
    EXPECT_FALSE(tela->EditCarCod->isEnabled()) << "the load is fixed by the first counted row";
    FotografarTela(tela, {.Textos = {{"DBGridProdutos[0,0]", "7890000091000"}, {"EditCarCod", "907"}, {"EditCarEntregas", "0"}, {"Label_EditCarCod", "Código"}}});
}

} // namespace
} // namespace tavoren::test
