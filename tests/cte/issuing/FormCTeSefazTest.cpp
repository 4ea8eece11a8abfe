// The CT-e settings screen driven by its component names: a company without settings gets its row with the typed
// folder, certificate, environment and state; they show again when it is opened; a closing without "&Salvar" keeps
// the row as it was, and a save without environment is refused with nothing written.
#include "RegistrosTest.h"

#include "ControlesDados.h"
#include "UnFormCTeConfig.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace tavoren::test {
namespace {

class FormCTeConfigTest : public RegistrosTest {
protected:
    // The screen shown, as its opener does (not modal: the test drives it).
    TFormCTeConfig* abrirConfig()
    {
        auto* f = new TFormCTeConfig;
        m_config.emplace_back(f);
        f->show();
        return f;
    }
    static void pressionar(QWidget* f, const char* nome) { Achar<QPushButton>(f, nome)->click(); }
    QString linha()
    {
        return valor(QStringLiteral("select concat_ws('|', confcte_dir_arq_xml, confcte_cert_num_serie, confcte_nfe_uf, "
                                    "confcte_ambiente) from confcte where confcteempparcod = 1"));
    }

private:
    std::vector<std::unique_ptr<TFormCTeConfig>> m_config;
};

TEST_F(FormCTeConfigTest, TheCompanysSettingsAreTypedSavedAndShownAgain)
{
    ASSERT_EQ(linha(), u"");
    TFormCTeConfig* f = abrirConfig();
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(Achar<QLabel>(f, "LabelAjudaCertificado")->text().startsWith(u"Informe o número de série"));
    EXPECT_EQ(f->ComboBoxAmbiente->currentIndex(), -1); // nothing stored yet
    digitar(f, "DBEditDirXml", QStringLiteral("/srv/cte/xml"));
    digitar(f, "DBEditNumSerie", QStringLiteral("3a 5f 01"));
    f->ComboBoxAmbiente->setCurrentIndex(1);
    Achar<TDBComboBox>(f, "DBComboBoxUF")->Escolher(Achar<TDBComboBox>(f, "DBComboBoxUF")->findText(QStringLiteral("SP")));
    pressionar(f, "bbSalvar");
    EXPECT_TRUE(f->Salvo());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(linha(), u"/srv/cte/xml|3a 5f 01|SP|2");

    // Opened again: the stored environment chosen; changed and closed without saving, the row stays.
    TFormCTeConfig* g = abrirConfig();
    EXPECT_EQ(g->ComboBoxAmbiente->currentText(), u"Homologação");
    EXPECT_EQ(texto(g, "DBEditDirXml"), u"/srv/cte/xml");
    EXPECT_EQ(Achar<QComboBox>(g, "DBComboBoxUF")->currentText(), u"SP");
    g->ComboBoxAmbiente->setCurrentIndex(0);
    digitar(g, "DBEditDirXml", QStringLiteral("/outra"));
    pressionar(g, "bbFechar");
    EXPECT_FALSE(g->Salvo());
    EXPECT_EQ(linha(), u"/srv/cte/xml|3a 5f 01|SP|2");

    // Production chosen and saved: 1.
    TFormCTeConfig* h = abrirConfig();
    h->ComboBoxAmbiente->setCurrentIndex(0);
    EXPECT_EQ(h->ComboBoxAmbiente->currentText(), u"Producão");
    pressionar(h, "bbSalvar");
    EXPECT_EQ(linha(), u"/srv/cte/xml|3a 5f 01|SP|1");
}

TEST_F(FormCTeConfigTest, ASaveWithoutEnvironmentIsRefusedAndWritesNothing)
{
    TFormCTeConfig* f = abrirConfig();
    digitar(f, "DBEditDirXml", QStringLiteral("/srv/cte/xml"));
    respostas.Responder(mrOk);
    pressionar(f, "bbSalvar");
    EXPECT_EQ(respostas.Ultima().mensagem, u"Selecione o Ambiente de Destino.");
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_FALSE(f->Salvo());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(linha(), u"");
    // Chosen then, the same opening saves.
    f->ComboBoxAmbiente->setCurrentIndex(1);
    pressionar(f, "bbSalvar");
    EXPECT_EQ(linha(), u"/srv/cte/xml|2");
}

} // namespace
} // namespace tavoren::test
