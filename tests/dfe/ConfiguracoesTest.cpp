// Settings of a fiscal-document component: rules of the setters, folders, the INI file and what reaches the
// signing object.
#include "dfe/Configuracoes.h"
#include "dfe/DFeException.h"
#include "dfe/VUVuDFe.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::dfe;

TEST(Configuracoes, SetterRules)
{
    TConfiguracoes c;
    TGeralConf& g = c.Geral();
    g.setSSLLib(libWinCrypt);
    EXPECT_EQ(g.SSLCryptLib(), cryWinCrypt);
    EXPECT_EQ(g.SSLHttpLib(), httpWinHttp);
    EXPECT_EQ(g.SSLXmlSignLib(), xsLibXml2);
    EXPECT_EQ(g.SSLLib(), libWinCrypt);
    g.setSSLHttpLib(httpWinINet);
    EXPECT_EQ(g.SSLLib(), libCustom);
    g.setSSLHttpLib(httpWinHttp);
    EXPECT_EQ(g.SSLLib(), libWinCrypt);

    g.setFormatoAlerta(QStringLiteral("erro"));
    EXPECT_EQ(g.FormatoAlerta(), QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%."));
    g.setFormatoAlerta(QStringLiteral("%ID%: %MSG%"));
    EXPECT_EQ(g.FormatoAlerta(), QStringLiteral("%ID%: %MSG%"));

    TWebServicesConf& ws = c.WebServices();
    for (const char* uf : {"sp", "XX", "EX", ""}) {
        ws.setUF(QString::fromLatin1(uf));
        EXPECT_EQ(ws.UF(), QStringLiteral("SP"));
        EXPECT_EQ(ws.UFCodigo(), 35);
    }
    ws.setUF(QStringLiteral("MG"));
    EXPECT_EQ(ws.UFCodigo(), 31);
    ws.setTentativas(0);
    EXPECT_EQ(ws.Tentativas(), 5);
    ws.setIntervaloTentativas(200);
    EXPECT_EQ(ws.IntervaloTentativas(), 1000u);

    TArquivosConf& a = c.Arquivos();
    a.setSepararPorDia(true);
    EXPECT_TRUE(a.SepararPorMes());
    a.setSepararPorMes(false);
    EXPECT_FALSE(a.SepararPorDia());

    TCertificadosConf& cert = c.Certificados();
    cert.setNumeroSerie(QStringLiteral(" 0a 1b 2c "));
    EXPECT_EQ(cert.NumeroSerie(), QStringLiteral("0A1B2C"));
    cert.setSenha(QStringLiteral("minha senha"));
    EXPECT_EQ(cert.Senha(), QStringLiteral("minha senha"));

    QObject outro;
    try {
        TConfiguracoes errada(&outro);
        ADD_FAILURE() << "an owner that is no component was taken";
    } catch (const EVUVuDFeException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Owner de TConfiguracoes deve ser do tipo TVUVuDFe"));
    }
}

TEST(Configuracoes, StorageFolders)
{
    QTemporaryDir pasta;
    TConfiguracoes c;
    TArquivosConf& a = c.Arquivos();
    a.setPathSalvar(pasta.path());
    EXPECT_EQ(a.PathSalvar(), pasta.path() + u'/');
    a.SepararPorCNPJ = true;
    a.setSepararPorMes(true);
    a.AdicionarLiteral = true;
    const QDateTime marco(QDate(2024, 3, 15), QTime(10, 0));
    const QString esperado = pasta.path() + QStringLiteral("/11222333000181/202403/NFe");
    EXPECT_EQ(a.GetPath({}, QStringLiteral("NFe"), QStringLiteral("11.222.333/0001-81"), {}, marco), esperado);
    EXPECT_TRUE(QDir(esperado).exists());
    // The order is kept once made: a changed option counts only after the list is cleared.
    a.SepararPorCNPJ = false;
    EXPECT_EQ(a.GetPath({}, QStringLiteral("NFe"), QStringLiteral("11222333000181"), {}, marco), esperado);
    a.OrdenacaoPath.clear();
    EXPECT_EQ(a.GetPath({}, QStringLiteral("NFe"), QStringLiteral("11222333000181"), {}, marco),
              pasta.path() + QStringLiteral("/202403/NFe"));

    a.OrdenacaoPath.clear();
    a.SepararPorAno = true;
    a.setSepararPorDia(true);
    a.SepararPorIE = true;
    a.DownloadDFe.SepararPorNome = true;
    EXPECT_EQ(a.GetPathEvento(teCCe, QStringLiteral("Cliente & Cia."), {}, QStringLiteral("110.042.490.114"), marco),
              pasta.path() + QStringLiteral("/ClienteCia/110042490114/2024/03/15/Evento/CCe"));
}

TEST(Configuracoes, IniFileRoundTripAndPermissions)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("nfe.ini"));
    {
        TConfiguracoes c;
        c.SecaoIni = QStringLiteral("NFe");
        c.ChaveCryptINI = QStringLiteral("chave");
        c.Geral().setSSLLib(libOpenSSL);
        c.Geral().FormaEmissao = teSVCAN;
        c.Geral().IdentarXML = true;
        c.WebServices().setUF(QStringLiteral("RS"));
        c.WebServices().Ambiente = taProducao;
        c.WebServices().setProxyHost(QStringLiteral("proxy.local"));
        c.WebServices().setProxyPass(QStringLiteral("proxy-segredo"));
        c.WebServices().TimeZoneConf.ModoDeteccao = tzManual;
        c.WebServices().TimeZoneConf.setTimeZoneStr(QStringLiteral("-04:00"));
        c.Certificados().setSenha(QStringLiteral("cert-segredo"));
        c.Certificados().setDadosPFX(QByteArray("\x30\x82\x01\x02", 4));
        c.Arquivos().setPathSalvar(pasta.path());
        c.Arquivos().SepararPorAno = true;
        c.Arquivos().setSepararPorDia(true);
        c.RespTec().IdCSRT = 7;
        c.RespTec().CSRT = QStringLiteral("CSRT-SEGREDO");
        IniFile ini(arquivo);
        c.GravarIni(ini);
    }
    EXPECT_EQ(QFile::permissions(arquivo) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    EXPECT_FALSE(texto.contains("cert-segredo"));
    EXPECT_FALSE(texto.contains("proxy-segredo"));

    TConfiguracoes lida;
    lida.SecaoIni = QStringLiteral("NFe");
    lida.ChaveCryptINI = QStringLiteral("chave");
    lida.LerIni(IniFile(arquivo));
    EXPECT_EQ(lida.Geral().SSLLib(), libOpenSSL);
    EXPECT_EQ(lida.Geral().FormaEmissao, teSVCAN);
    EXPECT_TRUE(lida.Geral().IdentarXML);
    EXPECT_EQ(lida.WebServices().UFCodigo(), 43);
    EXPECT_EQ(lida.WebServices().Ambiente, taProducao);
    EXPECT_EQ(lida.WebServices().ProxyPass(), QStringLiteral("proxy-segredo"));
    EXPECT_EQ(lida.WebServices().TimeZoneConf.ModoDeteccao, tzManual);
    EXPECT_EQ(lida.WebServices().TimeZoneConf.TimeZoneStr(), QStringLiteral("-04:00"));
    EXPECT_EQ(lida.Certificados().Senha(), QStringLiteral("cert-segredo"));
    EXPECT_EQ(lida.Certificados().DadosPFX(), QByteArray("\x30\x82\x01\x02", 4));
    EXPECT_TRUE(lida.Arquivos().SepararPorAno);
    EXPECT_TRUE(lida.Arquivos().SepararPorDia());
    EXPECT_EQ(lida.RespTec().CSRT, QStringLiteral("CSRT-SEGREDO"));

    // Without a family section only the common keys are written.
    const QString comum = pasta.filePath(QStringLiteral("comum.ini"));
    {
        TConfiguracoes c;
        IniFile ini(comum);
        c.GravarIni(ini);
    }
    EXPECT_EQ(IniFile(comum).sections(), (QStringList{QStringLiteral("DFe"), QStringLiteral("Proxy")}));
}

TEST(Configuracoes, SettingsReachTheSigningObject)
{
    TVUVuDFe componente;
    TConfiguracoes& c = componente.Configuracoes();
    EXPECT_EQ(c.Owner(), &componente);
    c.Certificados().setArquivoPFX(QStringLiteral("/certificados/empresa.pfx"));
    c.Certificados().setURLPFX(QStringLiteral("https://exemplo/empresa.pfx"));
    c.Certificados().setNumeroSerie(QStringLiteral("ab 12"));
    c.WebServices().setTimeOut(15000);
    c.WebServices().setProxyHost(QStringLiteral("proxy"));
    c.WebServices().setSSLType(LT_TLSv1_3);
    c.Geral().setSSLLib(libOpenSSL);
    EXPECT_EQ(componente.SSL.ArquivoPFX(), QStringLiteral("/certificados/empresa.pfx"));
    EXPECT_EQ(componente.SSL.URLPFX(), QStringLiteral("https://exemplo/empresa.pfx"));
    EXPECT_EQ(componente.SSL.NumeroSerie(), QStringLiteral("AB12"));
    EXPECT_EQ(componente.SSL.TimeOut, 15000);
    EXPECT_EQ(componente.SSL.ProxyHost, QStringLiteral("proxy"));
    EXPECT_EQ(componente.SSL.SSLType, LT_TLSv1_3);
    EXPECT_EQ(componente.SSL.SSLCryptLib, cryOpenSSL);

    // A copy takes every group's settings.
    TConfiguracoes copia;
    copia.CopiarDe(c);
    EXPECT_EQ(copia.Certificados().ArquivoPFX(), QStringLiteral("/certificados/empresa.pfx"));
    EXPECT_EQ(copia.WebServices().TimeOut(), 15000);
    EXPECT_EQ(copia.Geral().SSLLib(), libOpenSSL);
}
