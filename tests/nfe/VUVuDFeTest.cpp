// The component base: services file look-ups (redirections, versions), the program's own services file, schema
// files, saving, mail and the error routine.
#include "NFeTeste.h"

#include "dfe/DFeException.h"
#include "dfe/VUVuDFe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::dfe;
using tavoren::nfe::teste::MensagemDeErro;

namespace {

// The services file the look-up cases read (a fixture: the program's own file holds the authorities' data).
const char* const kServicos = R"(; fixture
[NFe_SP_H]
WSDL=WSDL_T
SoapAction=SOAP_T
NfeAutorizacao_3.10=https://sp/aut310
NfeAutorizacao_4.00=https://sp/aut400
NfeStatusServico_3.10=https://sp/status310
NfeConsulta_2.00=https://sp/cons200
NfeConsulta_3.10=https://sp/cons310
URL-QRCode=https://sp/qrcode
[WSDL_T]
NFeAutorizacao_4.00=http://ns/NFeAutorizacao4
[SOAP_T]
NfeAutorizacao_4.00=http://ns/NFeAutorizacao4/nfeAutorizacaoLote
[NFe_MA_H]
Usar=NFe_SVAN_H
[NFe_SVAN_H]
NfeAutorizacao_4.00=https://svan/aut400
[NFe_AC_H]
Usar=NFe_AC_H
[NFe_AL_H]
Usar=NFe_AP_H
[NFe_AP_H]
Usar=NFe_AL_H
[NFe_PI_H]
Usar=NFe_XX_H
[NFe_RR_H]
NfeStatusServico_4.00=https://rr/status
)";

// Each instance works in the temporary folder given to it: the fixture is written there, and the
// document and schema paths point to subfolders that the constructor does not create, so a case
// can start with them missing.
class Componente : public TVUVuDFe {
public:
    explicit Componente(const QString& pasta)
    {
        const QString arquivo = pasta + QStringLiteral("/servicos.ini");
        QFile f(arquivo);
        if (f.open(QIODevice::WriteOnly))
            f.write(kServicos);
        Configuracoes().Arquivos().setIniServicos(arquivo);
        Configuracoes().Arquivos().setPathSalvar(pasta + QStringLiteral("/docs"));
        Configuracoes().Arquivos().setPathSchemas(pasta + QStringLiteral("/schemas"));
    }
};

// Records instead of delivering: Send copies the message as it is at that moment, so a test can
// inspect it after EnviarEmail has returned.
class MailGravado : public TVUVuMail {
public:
    using TVUVuMail::TVUVuMail;
    void Send() override { enviadas << Mensagem(); }
    QList<TMensagemEmail> enviadas;
};

} // namespace

TEST(VUVuDFe, ServiceLookupsFollowRedirectionsAndVersions)
{
    QTemporaryDir pasta;
    Componente c(pasta.path());
    // LerURLServico takes the version by reference and overwrites it with the one it found. versao
    // is the lambda's own copy, which lets callers pass literals and get the found version back
    // through achada when they want it.
    const auto url = [&c](const QString& uf, const QString& servico, double versao, double* achada = nullptr) {
        QString u;
        c.LerURLServico(QStringLiteral("NFe"), uf, taHomologacao, servico, versao, u);
        if (achada)
            *achada = versao;
        return u;
    };
    double v = 0;
    EXPECT_EQ(url(QStringLiteral("SP"), QStringLiteral("NfeAutorizacao"), 4.0, &v), QStringLiteral("https://sp/aut400"));
    EXPECT_DOUBLE_EQ(v, 4.0);
    // 3.5 has no entry, so the highest version not above it answers: 3.10 qualifies, 4.00 does
    // not. The service name is matched whatever its case.
    EXPECT_EQ(url(QStringLiteral("SP"), QStringLiteral("NFEAUTORIZACAO"), 3.5, &v), QStringLiteral("https://sp/aut310"));
    EXPECT_DOUBLE_EQ(v, 3.1);
    EXPECT_EQ(url(QStringLiteral("SP"), QStringLiteral("NfeStatusServico"), 4.0, &v), QStringLiteral("https://sp/status310"));
    EXPECT_DOUBLE_EQ(v, 3.1);
    // The fallback goes downwards only: for 3.0 the entry at 3.10 is too new, although nearer, and
    // 2.00 is taken.
    EXPECT_EQ(url(QStringLiteral("SP"), QStringLiteral("NfeConsulta"), 3.0, &v), QStringLiteral("https://sp/cons200"));
    EXPECT_DOUBLE_EQ(v, 2.0);
    EXPECT_EQ(url(QStringLiteral("SP"), QStringLiteral("URL-QRCode"), 0, &v), QStringLiteral("https://sp/qrcode"));
    EXPECT_EQ(url(QStringLiteral("MA"), QStringLiteral("NfeAutorizacao"), 4.0), QStringLiteral("https://svan/aut400"));

    double versao = 4.0;
    QString u, servico, acao;
    // WSDL and SoapAction in the state's section name two further sections, where the same service
    // and version are looked up for namespace and action. The fixture writes NFeAutorizacao in one
    // and NfeAutorizacao in the other, so both spellings have to match the name asked for.
    c.LerDadosServico(QStringLiteral("NFe"), QStringLiteral("SP"), taHomologacao, QStringLiteral("NfeAutorizacao"),
                      versao, u, servico, acao);
    EXPECT_EQ(servico, QStringLiteral("http://ns/NFeAutorizacao4"));
    EXPECT_EQ(acao, QStringLiteral("http://ns/NFeAutorizacao4/nfeAutorizacaoLote"));

    EXPECT_EQ(MensagemDeErro([&] { url(QStringLiteral("AC"), QStringLiteral("NfeAutorizacao"), 4.0); }),
              QStringLiteral("Redirecionamento circular detectado: Sessão \"NFe_AC_H\" no arquivo \"VUVuServicos\""));
    // A loop of two, AL to AP and back to AL: the error names the section that comes round again,
    // here the one the look-up started from.
    EXPECT_EQ(MensagemDeErro([&] { url(QStringLiteral("AL"), QStringLiteral("NfeAutorizacao"), 4.0); }),
              QStringLiteral("Redirecionamento circular detectado: Sessão \"NFe_AL_H\" no arquivo \"VUVuServicos\""));
    // The error names the missing target, not the PI section that points to it.
    EXPECT_EQ(MensagemDeErro([&] { url(QStringLiteral("PI"), QStringLiteral("NfeAutorizacao"), 4.0); }),
              QStringLiteral("Sessão \"NFe_XX_H\", não encontrada no arquivo \"VUVuServicos\""));
    EXPECT_EQ(MensagemDeErro([&] { url(QStringLiteral("RR"), QStringLiteral("NfeAutorizacao"), 4.0); }),
              QStringLiteral("URL para o serviço \"NfeAutorizacao\" não encontrada na sessão \"NFe_RR_H\" no arquivo "
                             "\"VUVuServicos\""));
    EXPECT_EQ(MensagemDeErro([&] { url(QString(), QStringLiteral("NfeAutorizacao"), 4.0); }), QStringLiteral("UF não pode ser vazia"));
}

TEST(VUVuDFe, ProgramServicesFileServesEveryState)
{
    TVUVuDFe c;
    c.Configuracoes().WebServices().NomeRecurso = QStringLiteral("VUVuNFeServicos");
    // No file is expected at this path, so the answers below have to come from the resource named
    // above.
    c.Configuracoes().Arquivos().setIniServicos(QStringLiteral("/nao/existe.ini"));
    const QStringList ufs = QStringLiteral("AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ RN RS RO RR SC SP SE TO")
                                .split(u' ');
    for (const QString& modelo : {QStringLiteral("NFe"), QStringLiteral("NFCe")}) {
        for (const QString& uf : ufs) {
            for (const TdfeTipoAmbiente amb : {taProducao, taHomologacao}) {
                // Names the combination in a failure's output, as the same checks run for 2
                // models, 27 states and 2 environments, 108 in all.
                SCOPED_TRACE((modelo + u' ' + uf + u' ' + QString::number(amb)).toStdString());
                // Set anew for each combination because the call can rewrite it; still 4.0
                // afterwards means an entry at exactly that version, with no fallback to an older
                // one.
                double versao = 4.0;
                QString url, servico, acao;
                c.LerDadosServico(modelo, uf, amb, QStringLiteral("NfeAutorizacao"), versao, url, servico, acao);
                EXPECT_TRUE(url.startsWith(QStringLiteral("https://"))) << qPrintable(url);
                EXPECT_EQ(servico, QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4"));
                EXPECT_TRUE(acao.endsWith(QStringLiteral("/nfeAutorizacaoLote")));
                EXPECT_DOUBLE_EQ(versao, 4.0);
            }
        }
    }
    double versao = 1.0;
    QString url;
    c.LerURLServico(QStringLiteral("NFe"), QStringLiteral("AN"), taProducao, QStringLiteral("NFeDistribuicaoDFe"), versao, url);
    EXPECT_TRUE(url.contains(QStringLiteral("NFeDistribuicaoDFe"))) << qPrintable(url);
}

TEST(VUVuDFe, SchemaFiles)
{
    QTemporaryDir pasta;
    Componente c(pasta.path());
    QString arquivo;
    double versao = 4.0;
    // The schemas folder does not exist yet, which is an error, unlike a folder with no fitting
    // version further down. The message shows the path with a closing slash that the constructor
    // did not give it.
    EXPECT_EQ(MensagemDeErro([&] { c.LocalizarSchema(QStringLiteral("nfe"), versao, arquivo); }),
              QStringLiteral("Nenhum arquivo de Schema encontrado na pasta: \n") + pasta.path() + QStringLiteral("/schemas/"));
    QDir().mkpath(pasta.path() + QStringLiteral("/schemas"));
    // Empty files are enough, since the look-up chooses by name and version. Opening each for
    // writing creates it, and the temporary QFile closes it at once.
    for (const char* nome : {"nfe_v3.10.xsd", "nfe_v4.00.xsd", "consStatServ_v4.00.xsd"})
        QFile(pasta.path() + QStringLiteral("/schemas/") + QLatin1String(nome)).open(QIODevice::WriteOnly);
    c.Configuracoes().Arquivos().setPathSchemas(pasta.path() + QStringLiteral("/schemas/"));
    versao = 4.0;
    c.LocalizarSchema(QStringLiteral("nfe"), versao, arquivo);
    EXPECT_EQ(arquivo, pasta.path() + QStringLiteral("/schemas/nfe_v4.00.xsd"));
    // As with services, 3.5 falls back to 3.10 and versao is overwritten with 3.1, which is why it
    // is assigned again before each call.
    versao = 3.5;
    c.LocalizarSchema(QStringLiteral("nfe"), versao, arquivo);
    EXPECT_EQ(arquivo, pasta.path() + QStringLiteral("/schemas/nfe_v3.10.xsd"));
    EXPECT_DOUBLE_EQ(versao, 3.1);
    // 2.0 is below the lowest nfe schema present: no exception, but an empty name and version 0,
    // which a caller has to test for.
    versao = 2.0;
    c.LocalizarSchema(QStringLiteral("nfe"), versao, arquivo);
    EXPECT_TRUE(arquivo.isEmpty());
    EXPECT_DOUBLE_EQ(versao, 0);
    EXPECT_EQ(c.ExtrairVersaoSchema(QStringLiteral("nfe_v4.00.xsd")), QStringLiteral("4.00"));
    EXPECT_EQ(c.ExtrairVersaoSchema(QStringLiteral("nfe.xsd")), QString());
    // Two decimals are kept, so 3.1 becomes the 3.10 used in file names and keys; zero stands for
    // no version and gives an empty text.
    EXPECT_EQ(c.FormatarVersao(3.1), QStringLiteral("3.10"));
    EXPECT_EQ(c.FormatarVersao(0), QString());
}

TEST(VUVuDFe, SavingFiles)
{
    QTemporaryDir pasta;
    Componente c(pasta.path());
    const QString docs = pasta.path() + QStringLiteral("/docs/");
    // Gravar creates the missing docs folder, puts the UTF-8 declaration before content that has
    // none and encodes the text, so é becomes the bytes C3 A9.
    EXPECT_TRUE(c.Gravar(QStringLiteral("1-nfe.xml"), QStringLiteral("<NFe><x>é</x></NFe>")));
    QFile f(docs + QStringLiteral("1-nfe.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe><x>\xc3\xa9</x></NFe>"));
    f.close();

    // Empty content leaves the file alone; a declaration of another encoding gives way to UTF-8's.
    EXPECT_TRUE(c.Gravar(QStringLiteral("1-nfe.xml"), QString()));
    EXPECT_TRUE(QFile(docs + QStringLiteral("1-nfe.xml")).size() > 0);
    EXPECT_TRUE(c.Gravar(QStringLiteral("2.xml"), QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>"),
                         pasta.path() + QStringLiteral("/outra")));
    QFile g(pasta.path() + QStringLiteral("/outra/2.xml"));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>"));

    EXPECT_EQ(MensagemDeErro([&] { c.Gravar(QString(), QStringLiteral("<a/>")); }),
              QStringLiteral("Erro ao salvar.\nNome de arquivo não informado"));
    // A log handler that treats the error turns it into a false result.
    QStringList log;
    // tratado is passed by reference: set to true, it stops the exception raised in the call
    // above. The handler gets the same message with ERRO: in front.
    c.OnGerarLog = [&log](const QString& linha, bool& tratado) {
        log << linha;
        tratado = true;
    };
    EXPECT_FALSE(c.Gravar(QString(), QStringLiteral("<a/>")));
    EXPECT_EQ(log, QStringList{QStringLiteral("ERRO: Erro ao salvar.\nNome de arquivo não informado")});
}

TEST(VUVuDFe, MailLinkAndSending)
{
    QTemporaryDir pasta;
    Componente c(pasta.path());
    EXPECT_EQ(MensagemDeErro([&] { c.EnviarEmail(QStringLiteral("a@b.com"), QStringLiteral("NF-e"), {}); }),
              QStringLiteral("Componente VUVuMail não associado"));
    // setMAIL only links the object: ownership stays with the test, which deletes it below.
    auto* mail = new MailGravado;
    c.setMAIL(mail);
    const QByteArray xml = "<NFe/>";
    c.EnviarEmail(QStringLiteral("cliente@exemplo.com"), QStringLiteral("Sua NF-e"),
                  {QStringLiteral("<p>Segue a <b>NF-e</b>.</p>")}, {QStringLiteral("copia@exemplo.com")}, {}, &xml,
                  QStringLiteral("nfe.xml"), {}, {QStringLiteral("oculta@exemplo.com")});
    ASSERT_EQ(mail->enviadas.size(), 1);
    const TMensagemEmail& m = mail->enviadas.front();
    EXPECT_EQ(m.Para, QStringList{QStringLiteral("cliente@exemplo.com")});
    EXPECT_EQ(m.CorpoHtml, QStringLiteral("<p>Segue a <b>NF-e</b>.</p>"));
    EXPECT_EQ(m.Corpo, QStringLiteral("Segue a NF-e."));
    EXPECT_EQ(m.Copia, QStringList{QStringLiteral("copia@exemplo.com")});
    EXPECT_EQ(m.CopiaOculta, QStringList{QStringLiteral("oculta@exemplo.com")});
    ASSERT_EQ(m.Anexos.size(), 1);
    EXPECT_EQ(m.Anexos.front().Dados, xml);

    // Deleting the mail component has to clear the link in c; a pointer left behind would make the
    // next EnviarEmail reach a destroyed object instead of reporting that none is linked.
    delete mail;
    EXPECT_EQ(c.MAIL(), nullptr);
    EXPECT_EQ(MensagemDeErro([&] { c.EnviarEmail(QStringLiteral("a@b.com"), QStringLiteral("NF-e"), {}); }),
              QStringLiteral("Componente VUVuMail não associado"));
}
