// The NF-e component set up from the company's conf row and the program's INI file (the service-order path), and the
// counter NF-e module's reading of the same file.
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include "framework/data/ConversionError.h"
#include "framework/data/PastaPrograma.h"
#include "invoicing/nfe/IniNFe.h"
#include "invoicing/nfe/UnDMConfig.h"
#include "invoicing/nfe/UnDMNFe.h"
#include "invoicing/nfe/UnDMVuvuNFE.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::dfe;
using namespace tavoren::test;

namespace {

// Configures the service-order module and the counter module from the same kinds of input, the
// conf and par rows of company 1 and an INI file, and compares the component settings that come
// out. SetUp redirects TAVOREN_HOME to a temporary directory, so ArquivoIniPrograma and the schema
// folder resolve inside it. A case writes its text with Ini and only then configures a module:
// TDMVuvuNFE through Configurar, TDMNFe while it is constructed. TearDown puts the environment
// variable back for the tests that follow in the process.
class ConfiguracaoNFeTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Saved before the next line overwrites it; TearDown has no other source for the earlier
        // value.
        m_home = qgetenv("TAVOREN_HOME");
        qputenv("TAVOREN_HOME", QFile::encodeName(home.path()));
        // The stored values are deliberately not in their final form: the serial ' 0a 1b ' must
        // come out as 0A1B, and both directories must gain a closing slash.
        sql("update conf set conf_dir_arq_xml = '/dados/xml', conf_dir_arq_pdf = '/dados/pdf', "
            "conf_cert_num_serie = ' 0a 1b ', conf_nfe_uf = 'PR', conf_arq_logo = '/dados/logo.png' "
            "where confempparcod = 1");
        sql("update par set parwww = 'www.orvane.com.br', paremail = 'nfe@orvane.com.br' where parcod = 1");
    }
    void TearDown() override
    {
        qputenv("TAVOREN_HOME", m_home);
        CadastroTest::TearDown();
    }
    // Replaces the whole file, so no key survives from an earlier call. The text reaches the disk
    // when f is destroyed on return, before the caller builds a module. A failed open ends only
    // this helper, not the test that called it.
    void Ini(const QString& texto)
    {
        QFile f(ArquivoIniPrograma());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
    }

    QTemporaryDir home;
    ScriptedAnswers respostas;

private:
    QByteArray m_home;
};

} // namespace

TEST_F(ConfiguracaoNFeTest, ComponentFromConfRowAndIniTable)
{
    // One INI text with the state expected after Configurar. An empty erro means that it must
    // succeed; otherwise the other fields describe how far it got before the error.
    struct Caso {
        const char* ini; // nullptr: no file at all
        TdfeTipoEmissao forma;
        TdfeTipoAmbiente ambiente;
        TdfeTipoImpressao danfe;
        const char* erro;
    } casos[] = {
        {nullptr, teNormal, taProducao, tiRetrato, ""},
        {"[Outra]\r\nchave=1\r\n", teNormal, taProducao, tiRetrato, ""},
        {"[WebService]\r\nAmbiente=1\r\n", teNormal, taHomologacao, tiRetrato, ""},
        {"[DANFE]\r\nOrientacao=1\r\nFormaEmissao=3\r\n", teDPEC, taProducao, tiPaisagem, ""},
        {"[DANFE]\r\nOrientacao=-1\r\n", teNormal, taProducao, tiSemGeracao, ""},
        // Outside its table: the first value is stored and the steps after it are not done.
        {"[WebService]\r\nAmbiente=2\r\n[DANFE]\r\nOrientacao=1\r\n", teNormal, taProducao, tiRetrato,
         "Não foi possivel encontrar o tipo de Ambiente selecionado."},
        {"[DANFE]\r\nFormaEmissao=9\r\n", teNormal, taHomologacao, tiRetrato,
         "Não foi possivel encontrar a forma de emissão selecionada."},
        {"[DANFE]\r\nOrientacao=5\r\n", teNormal, taProducao, tiSemGeracao,
         "Não foi possivel encontrar o tipo de impressão selecionado."},
        // The component's own defaults stay for what was not reached.
        {"[WebService]\r\nAmbiente=sim\r\n", teNormal, taHomologacao, tiRetrato, "'sim' is not a valid integer value"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ini ? c.ini : "sem arquivo");
        // The nullptr case needs the file of the preceding case gone, since it writes none itself.
        QFile::remove(ArquivoIniPrograma());
        if (c.ini)
            Ini(QString::fromUtf8(c.ini));
        // Built anew for each case, so a setting that was not reached shows the component's
        // default and not a value left by the case before.
        TDMConfig config;
        TDMVuvuNFE dm(config);
        QString erro;
        try {
            // The expected states fix the order: emission form, environment, then print type.
            // FormaEmissao=9 fails first and leaves the default taHomologacao; Ambiente=2 fails
            // second, so Orientacao=1 is never applied and tiRetrato stays; Orientacao=5 fails
            // last, with taProducao already stored.
            dm.Configurar();
        } catch (const ConversionError& e) {
            erro = e.message();
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.erro));
        nfe::TConfiguracoesNFe& cfg = dm.VUVuNFe1.Configuracoes();
        EXPECT_EQ(cfg.Geral().FormaEmissao, c.forma);
        EXPECT_EQ(cfg.WebServices().Ambiente, c.ambiente);
        EXPECT_EQ(dm.VUVuNFeDANFeRL1.TipoDANFE(), c.danfe);
        // Checked for the failing cases too, so the certificate must be set before the first step
        // that can fail.
        EXPECT_EQ(cfg.Certificados().NumeroSerie(), QStringLiteral("0A1B"));
        // These settings are promised only for a run without error; a failed one may have stopped
        // before them.
        if (QString::fromUtf8(c.erro).isEmpty()) {
            EXPECT_TRUE(cfg.Geral().Salvar);
            EXPECT_EQ(cfg.Arquivos().PathSalvar(), QStringLiteral("/dados/xml/"));
            EXPECT_EQ(cfg.WebServices().UF(), QStringLiteral("PR"));
            // The schemas are the program's, whatever conf holds.
            EXPECT_EQ(QDir::cleanPath(cfg.Arquivos().PathSchemas()), QDir::cleanPath(home.filePath("Schemas")));
            EXPECT_EQ(dm.VUVuNFeDANFeRL1.Site, QStringLiteral("www.orvane.com.br"));
            EXPECT_EQ(dm.VUVuNFeDANFeRL1.Email, QStringLiteral("nfe@orvane.com.br"));
            EXPECT_EQ(dm.VUVuNFeDANFeRL1.Logo, QStringLiteral("/dados/logo.png"));
            EXPECT_EQ(dm.VUVuNFeDANFeRL1.PathPDF(), QStringLiteral("/dados/pdf/"));
            EXPECT_EQ(dm.VUVuNFe1.DANFE(), &dm.VUVuNFeDANFeRL1);
        }
        EXPECT_EQ(config.QConf[u"confempparcod"].AsInteger(), 1);
    }
}

TEST_F(ConfiguracaoNFeTest, CounterModuleReadsTheSameFile)
{
    Ini(QStringLiteral("[DANFE]\r\nOrientacao=1\r\nnum_copias=2\r\n[WebService]\r\nAmbiente=1\r\n"));
    TDMNFe dm;
    EXPECT_EQ(dm.VUVuNFeDANFeRL1.TipoDANFE(), tiPaisagem);
    EXPECT_EQ(dm.VUVuNFe1.Configuracoes().WebServices().Ambiente, taHomologacao);
    EXPECT_EQ(dm.IndiceAmbiente(), 1);
    EXPECT_EQ(dm.NumCopias(), QStringLiteral("2"));
    EXPECT_EQ(dm.VUVuNFe1.Configuracoes().WebServices().UF(), QStringLiteral("PR"));
    EXPECT_TRUE(respostas.Mensagens().isEmpty());

    // The counter module warns and goes on; a text that is no number fails its creation.
    Ini(QStringLiteral("[DANFE]\r\nOrientacao=7\r\n"));
    // Needed before the module is created, because the warning is raised inside its constructor.
    respostas.AceitarAvisos();
    TDMNFe aviso;
    ASSERT_EQ(respostas.TextosMensagens().size(), 1);
    EXPECT_TRUE(respostas.TextosMensagens()[0].contains(
        QStringLiteral("Não foi possivel encontrar o tipo de impressão selecionado.")));
    // A number outside the table, as 7 above, only warns, while text that cannot be converted lets
    // the exception leave the constructor, so no module exists afterwards.
    Ini(QStringLiteral("[WebService]\r\nAmbiente=x\r\n"));
    EXPECT_THROW(TDMNFe falha, ConversionError);
}
