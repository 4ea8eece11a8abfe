// Campaigns and service channels over the sales data module: a campaign saved twice keeps its creation time and
// user; a new channel is active; deleting a channel asks with its description and removes only it; campaigns are
// never deleted here.
#include "crm/clients/UnFormCamp.h"
#include "sales/datamodule/UnDMVen.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The tests put values straight into the data module's queries and press the screens' buttons to
// save or delete what those queries hold. The data module therefore has to exist before a screen
// is built, which SetUp ensures, and the screens are locals of each test, so they are destroyed
// before TearDown releases it.
class FormCampTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        dm = std::make_unique<TDMVen>();
    }
    void TearDown() override
    {
        RegistrosTest::TearDown();
        dm.reset();
    }
    std::unique_ptr<TDMVen> dm;
};

TEST_F(FormCampTest, ACampaignSavedTwiceKeepsItsCreation)
{
    TFormCadastroVen f(kTelaCamp, DeclaracaoFormCamp());
    MostrarAtiva(&f);
    f.tbNovoClick();
    dm->QueryCamp[u"campdes"].SetValue(QStringLiteral("VERAO"));
    dm->QueryCamp[u"campsigla"].SetValue(QStringLiteral("V"));
    f.tbGravarClick();
    const QString criado = valor("select campcod || ' ' || campfunparcod || ' ' || campdlanc from camp");
    ASSERT_FALSE(criado.isEmpty());
    // Moving the creation back a day makes an overwrite visible: two saves within one test could
    // otherwise carry nearly the same time. The expected value is read only after this update.
    sql("update camp set campdlanc = campdlanc - interval '1 day'");
    const QString antes = valor("select campfunparcod || ' ' || campdlanc from camp");
    f.tbAlterarClick();
    dm->QueryCamp[u"campdes"].SetValue(QStringLiteral("VERAO 2027"));
    f.tbGravarClick();
    EXPECT_EQ(valor("select campfunparcod || ' ' || campdlanc from camp"), antes);
    EXPECT_EQ(valor("select campdes from camp"), QStringLiteral("VERAO 2027"));
    respostas.Limpar();
    f.tbExcluirClick();
    EXPECT_EQ(valor("select count(*) from camp"), QStringLiteral("1")) << "campaigns are not deleted here";
}

TEST_F(FormCampTest, ANewChannelIsActiveAndADeletionNamesIt)
{
    sql("insert into canal_atendimento values (50, 'TELEFONE', '2027-01-01', null, 'S')");
    TFormCadastroVen f(kTelaCanal_Atendimento, DeclaracaoFormCanal_Atendimento());
    MostrarAtiva(&f);
    f.tbNovoClick();
    dm->QCanal_Atendimento[u"ca_des"].SetValue(QStringLiteral("WHATSAPP"));
    dm->QCanal_Atendimento[u"ca_dt_vinc_inicio"].SetAsDate(QDate(2027, 3, 1));
    f.tbGravarClick();
    // The test never sets ca_ativo on the new channel, so the S beside WHATSAPP was filled in
    // without it.
    EXPECT_EQ(linhas("select ca_des || ' ' || ca_ativo from canal_atendimento order by ca_des"),
              QStringLiteral("TELEFONE S;WHATSAPP S"));
    // The deletion works on the record the query holds, so channel 50 is opened first; otherwise
    // the channel just saved would still be the current one.
    dm->QCanal_Atendimento.Open(50);
    respostas.Limpar();
    respostas.Responder(mrYes);
    f.tbExcluirClick();
    EXPECT_EQ(respostas.TextosMensagens().value(0), QStringLiteral("tem certeza que deseja excluir o Canal\r\n\"TELEFONE\"?"));
    EXPECT_EQ(linhas("select ca_des from canal_atendimento"), QStringLiteral("WHATSAPP"));
}

} // namespace
