// The enciphered auxiliary file: what it holds and how it is sealed, read back, refused and kept.
#include "devices/devicelayer/VUVuUtil.h"
#include "devices/paf/ChavesPAF.h"
#include "devices/paf/VUVuAAC.h"
#include "platform/IniFile.h"
#include "tests/devices/ECFSimulado.h"
#include "tests/devices/paf/PAFTeste.h"

#include <QDir>

namespace tavoren::test {
namespace {

class AAC : public PastaDadosPAF {
protected:
    void SetUp() override
    {
        PastaDadosPAF::SetUp();
        GravarChavePAF(QStringLiteral("ChaveAAC"), QStringLiteral("Chave-de-teste"));
        aac.NomeArquivoAux = pasta.filePath(QStringLiteral("paf.aac"));
        TVUVuECFIdentificacaoPAF& id = aac.IdentPAF;
        id.Empresa.RazaoSocial = QStringLiteral("ORVANE SISTEMAS LTDA");
        id.Empresa.SetCNPJ(QStringLiteral("12.345.678/0001-95"));
        id.Empresa.SetIE(QStringLiteral("ISENTO"));
        id.Empresa.SetIM(QStringLiteral("98.765"));
        id.Paf.Nome = QStringLiteral("Tavoren");
        id.Paf.SetVersao(QStringLiteral("13.3.2"));
        id.Paf.PrincipalExe.SetNome(QStringLiteral("tavoren"));
        id.Paf.PrincipalExe.SetMD5(QStringLiteral("0123456789abcdef0123456789abcdef"));
        id.Paf.TipoFuncionamento = tpfEmRede;
        id.Paf.Flag("TrocoEmCartao") = true;
        id.DataLaudo = QDate(2026, 1, 15);
        TVUVuAACECF& ecf = id.NovoECF();
        ecf.NumSerie = QStringLiteral("BE0912345678901");
        ecf.CRO = 2;
        ecf.SetValorGT(1000);
        aac.Params = {QStringLiteral("primeira"), QStringLiteral("segunda")};
    }
    // The deciphered text of the file.
    QString texto() const
    {
        return QString::fromLatin1(TVUVuAAC::Cifrar(LerArquivo(aac.NomeArquivoAux), "Chave-de-teste"));
    }
    void gravarTexto(const QString& t) { GravarArquivo(aac.NomeArquivoAux, TVUVuAAC::Cifrar(t.toLatin1(), "Chave-de-teste")); }
    QString abrir(TVUVuAAC& outro)
    {
        try {
            outro.AbrirArquivo();
        } catch (const EVUVuAAC& e) {
            return e.Mensagem();
        }
        return {};
    }

    TVUVuAAC aac;
};

TEST_F(AAC, GravadoEReabertoCifradoComCRC)
{
    aac.GravarArqRegistro();
    const QString t = texto();
    ASSERT_TRUE(t.startsWith(QLatin1String("[SH]\r\nCNPJ=12345678000195\r\n"))) << t.toStdString();
    const qsizetype crc = t.lastIndexOf(QLatin1String("CRC:"));
    EXPECT_EQ(t.mid(crc), QStringLiteral("CRC:%1\r\n").arg(CRC16ARC(t.left(crc).toLatin1())));
    EXPECT_NE(LerArquivo(aac.NomeArquivoAux), t.toLatin1()) << "the file on disk is ciphered";
    const IniFile ini = IniFile::fromText(t);
    EXPECT_EQ(ini.readString(QStringLiteral("ECFs"), QStringLiteral("ECF_0000")), QStringLiteral("BE0912345678901|2|1000||0"));
    EXPECT_EQ(ini.readString(QStringLiteral("CHK"), QStringLiteral("CRC16")),
              QString::number(CRC16ARC("ORVANE SISTEMAS LTDA12345678000195ISENTO98765Tavoren13.3.2"
                                       "0123456789ABCDEF0123456789ABCDEF")));

    TVUVuAAC lido;
    lido.NomeArquivoAux = aac.NomeArquivoAux;
    lido.AbrirArquivo();
    EXPECT_EQ(lido.IdentPAF.Empresa.IE, QStringLiteral("ISENTO"));
    EXPECT_EQ(lido.IdentPAF.Empresa.IM, QStringLiteral("98765"));
    EXPECT_EQ(lido.IdentPAF.Paf.TipoFuncionamento, tpfEmRede);
    EXPECT_TRUE(lido.IdentPAF.Paf.Flag("TrocoEmCartao"));
    EXPECT_FALSE(lido.IdentPAF.Paf.Flag("RecompoeGT"));
    EXPECT_EQ(lido.IdentPAF.DataLaudo, QDate(2026, 1, 15));
    EXPECT_EQ(lido.Params, aac.Params);
    ASSERT_EQ(lido.IdentPAF.ECFs.size(), 1u);
    EXPECT_EQ(lido.IdentPAF.ECFs[0].AsString(), QStringLiteral("BE0912345678901|2|1000||0"));
    EXPECT_FALSE(lido.ArquivoInvalido());
}

TEST_F(AAC, CRCErradoRecusadoAusenteAceitoESHOpcional)
{
    aac.GravarArqRegistro();
    const QString original = texto();
    const QString semCRC = original.left(original.lastIndexOf(QLatin1String("CRC:")));
    QString semSH = semCRC;
    semSH.remove(0, semSH.indexOf(QLatin1String("[PAF]")));
    struct Caso {
        const char* nome;
        QString texto;
        bool gravarSH;
        bool valido;
    };
    const Caso casos[] = {
        {"CRC que não confere", semCRC + QStringLiteral("CRC:12345\r\n"), true, false},
        {"CRC que não é número", semCRC + QStringLiteral("CRC:abc\r\n"), true, false},
        {"sem linha CRC", semCRC, true, true},
        {"sem [SH] quando ela é exigida", semSH, true, false},
        {"sem [SH] com GravarDadosSH desligado", semSH, false, true},
    };
    for (const Caso& c : casos) {
        gravarTexto(c.texto);
        TVUVuAAC lido;
        lido.NomeArquivoAux = aac.NomeArquivoAux;
        lido.GravarDadosSH = c.gravarSH;
        const QString erro = abrir(lido);
        EXPECT_EQ(erro.isEmpty(), c.valido) << c.nome << ": " << erro.toStdString();
        EXPECT_EQ(lido.ArquivoInvalido(), !c.valido) << c.nome;
        if (!c.valido)
            EXPECT_EQ(erro, QStringLiteral("Arquivo: ") + aac.NomeArquivoAux + QStringLiteral(" inválido")) << c.nome;
    }
}

TEST_F(AAC, GrandeTotalComparadoEmCentavos)
{
    aac.GravarArqRegistro();
    struct Caso {
        double gt;
        int resultado;
        double devolvido;
    };
    for (const Caso& c : {Caso{1000.004, 0, 1000.004}, Caso{1000.01, -2, 1000.00}, Caso{999.995, 0, 999.995}}) {
        double gt = c.gt;
        EXPECT_EQ(aac.VerificarGTECF(QStringLiteral("BE0912345678901"), gt), c.resultado) << c.gt;
        EXPECT_DOUBLE_EQ(gt, c.devolvido) << c.gt;
    }
    double gt = 5;
    EXPECT_EQ(aac.VerificarGTECF(QStringLiteral("OUTRA"), gt), -1);
}

TEST_F(AAC, SerieComBrancosAchadaSoPelaBuscaQueApara)
{
    aac.IdentPAF.ECFs[0].NumSerie = QStringLiteral("BE0912345678901  ");
    aac.GravarArqRegistro();
    EXPECT_NE(aac.AchaECF(QStringLiteral("BE0912345678901")), nullptr);
    EXPECT_EQ(aac.AchaIndiceECF(QStringLiteral("BE0912345678901")), -1);
    EXPECT_EQ(aac.AchaIndiceECF(QStringLiteral("BE0912345678901  ")), 0);
}

TEST_F(AAC, AtualizacaoComGravarTodosDesligadoDeixaUmECFEGuardaOBak)
{
    aac.IdentPAF.NovoECF().NumSerie = QStringLiteral("SEGUNDA");
    aac.IdentPAF.NovoECF().NumSerie = QStringLiteral("TERCEIRA");
    aac.GravarArqRegistro();
    const QByteArray anterior = LerArquivo(aac.NomeArquivoAux);
    aac.GravarTodosECFs = false;
    aac.AtualizarGTECF(QStringLiteral("SEGUNDA"), 250.5);
    const IniFile ini = IniFile::fromText(texto());
    EXPECT_TRUE(ini.readString(QStringLiteral("ECFs"), QStringLiteral("ECF_0000")).startsWith(QLatin1String("SEGUNDA|0|250,5|")));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("ECFs"), QStringLiteral("ECF_0001")));
    EXPECT_EQ(LerArquivo(pasta.filePath(QStringLiteral("paf.bak"))), anterior) << "the file before the save";
    EXPECT_TRUE(QDir(pasta.path()).entryList({QStringLiteral("*.tmp*"), QStringLiteral(".*paf*")}, QDir::Files | QDir::Hidden).isEmpty())
        << "no temporary file left";
    // The component's own save causes no reload; another program's file does.
    aac.VerificarReCarregarArquivo();
    EXPECT_EQ(aac.IdentPAF.ECFs.size(), 1u);
    try {
        aac.AtualizarGTECF(QStringLiteral("TERCEIRA"), 1);
        ADD_FAILURE() << "a printer no longer listed";
    } catch (const EVUVuAAC_NumSerieNaoEncontrado& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Erro ao atualivar Valor do G.T.\r\n ECF: TERCEIRA não encontrado"));
    }
}

TEST_F(AAC, RecomposicaoDoGrandeTotalEDaSerieQuandoOPerfilPermite)
{
    struct Caso {
        const char* nome;
        bool recompoe;
        const char* serie;
        double gtOferecido;  // the handler's answer (GT) or CRO (serial)
        int resultado;
        size_t ecfs;
        double gtGravado;
    };
    const Caso casos[] = {
        {"GT divergente recomposto", true, "BE0912345678901", 1500, 0, 1, 1500},
        {"GT oferecido igual ao gravado", true, "BE0912345678901", 1000, -2, 1, 1000},
        {"GT sem o perfil", false, "BE0912345678901", 1500, -2, 1, 1000},
        {"série nova recomposta", true, "NOVA", 3, 0, 2, 1000},
        {"série nova sem CRO", true, "NOVA", 0, -1, 1, 1000},
    };
    for (const Caso& c : casos) {
        aac.IdentPAF.ECFs.resize(1);
        aac.IdentPAF.ECFs[0].SetValorGT(1000);
        aac.IdentPAF.Paf.Flag("RecompoeGT") = c.recompoe;
        aac.IdentPAF.Paf.Flag("RecompoeNumSerie") = c.recompoe;
        aac.GravarArqRegistro();
        aac.VerificarRecomporValorGT = [&](const QString&, double& gt) { gt = c.gtOferecido; };
        aac.VerificarRecomporNumSerie = [&](const QString&, double, int& cro, int& cni) {
            cro = int(c.gtOferecido);
            cni = 7;
        };
        double gt = 1200;
        EXPECT_EQ(aac.VerificarGTECF(QLatin1String(c.serie), gt), c.resultado) << c.nome;
        TVUVuAAC lido;
        lido.NomeArquivoAux = aac.NomeArquivoAux;
        lido.AbrirArquivo();
        ASSERT_EQ(lido.IdentPAF.ECFs.size(), c.ecfs) << c.nome;
        EXPECT_DOUBLE_EQ(lido.IdentPAF.ECFs[0].ValorGT, c.gtGravado) << c.nome;
        if (c.ecfs == 2) {
            EXPECT_EQ(lido.IdentPAF.ECFs[1].NumSerie, QStringLiteral("NOVA"));
            EXPECT_EQ(lido.IdentPAF.ECFs[1].CRO, 3);
            EXPECT_EQ(lido.IdentPAF.ECFs[1].CNI, 7);
            EXPECT_DOUBLE_EQ(lido.IdentPAF.ECFs[1].ValorGT, 1200) << "the GT the printer reported";
        }
    }
}

TEST_F(AAC, CifraDuasVezesDevolveOTextoESemChaveRecusa)
{
    const QByteArray t = "[SH]\r\nNome=Café & Cia\r\nCRC:1\r\n";
    const QByteArray chave = "Ch@ve";
    const QByteArray cifrado = TVUVuAAC::Cifrar(t, chave);
    EXPECT_NE(cifrado, t);
    EXPECT_EQ(TVUVuAAC::Cifrar(cifrado, chave), t);
    EXPECT_EQ(TVUVuAAC::Cifrar("aXb", "X")[1], 'X') << "a character equal to its key character stays";

    GravarChavePAF(QStringLiteral("ChaveAAC"), QString());
    try {
        aac.GravarArqRegistro();
        ADD_FAILURE() << "no key";
    } catch (const EVUVuAAC_SemChave& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Chave não informada ou Evento VUVuAAC.OnGetChave não programado"));
    }
    EXPECT_FALSE(QFile::exists(aac.NomeArquivoAux));
    aac.OnGetChave = [](QString& k) { k = QStringLiteral("do evento"); };
    aac.GravarArqRegistro();
    EXPECT_TRUE(QString::fromLatin1(TVUVuAAC::Cifrar(LerArquivo(aac.NomeArquivoAux), "do evento")).startsWith(QLatin1String("[SH]")));
}

} // namespace
} // namespace tavoren::test

namespace tavoren::test {
namespace {

// The component on the simulated printer checks its printer against the file before a coupon and keeps the file's
// grand total with the printer's.
class AACNoComponente : public ECFSimulado {
protected:
    void SetUp() override
    {
        ECFSimulado::SetUp();
        aac.NomeArquivoAux = pasta.filePath(QStringLiteral("paf.aac"));
        aac.OnGetChave = [](QString& k) { k = QStringLiteral("chave"); };
        aac.IdentPAF.Empresa.RazaoSocial = QStringLiteral("ORVANE");
        aac.IdentPAF.Empresa.SetCNPJ(QStringLiteral("12345678000195"));
        aac.IdentPAF.Paf.Nome = QStringLiteral("Tavoren");
        aac.IdentPAF.Paf.SetVersao(QStringLiteral("13"));
        TVUVuAACECF& e = aac.IdentPAF.NovoECF();
        e.NumSerie = QStringLiteral("SIM0012345");
        e.SetValorGT(0);
        aac.GravarArqRegistro();
        ecf.SetAAC(&aac);
    }
    QString mensagem(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const EVUVuECFErro& e) {
            return e.Mensagem();
        }
        return {};
    }
    TVUVuAAC aac;
};

TEST_F(AACNoComponente, ImpressoraConferidaAntesDoCupomEGrandeTotalAcompanhado)
{
    ecf.Ativar();
    ecf.AbreCupom();
    ecf.VendeItem(QStringLiteral("1"), QStringLiteral("ARROZ"), QStringLiteral("18"), 2, 5.5);
    ecf.SubtotalizaCupom();
    ecf.EfetuaPagamento(QStringLiteral("01"), 11);
    ecf.FechaCupom();
    ecf.CancelaCupom();  // a step that changes the grand total: the file follows the printer
    TVUVuAAC lido;
    lido.NomeArquivoAux = aac.NomeArquivoAux;
    lido.OnGetChave = aac.OnGetChave;
    lido.AbrirArquivo();
    ASSERT_EQ(lido.IdentPAF.ECFs.size(), 1u);
    EXPECT_DOUBLE_EQ(lido.IdentPAF.ECFs[0].ValorGT, 11);

    impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.GrandeTotal = 50; });
    EXPECT_EQ(mensagem([&] { ecf.AbreCupom(); }), QStringLiteral("Divergência no Valor do Grande Total."));
    impressora.Alterar([](TEstadoImpressoraSimulada& e) { e.NumSerie = QStringLiteral("OUTRA"); });
    EXPECT_EQ(mensagem([&] { ecf.AbreCupom(); }),
              QStringLiteral("ECF de Número de série OUTRA não encontrado no Arquivo Auxiliar Criptografado."));
    EXPECT_EQ(impressora.Estado().Estado, 'L') << "refused before the printer opened anything";
}

} // namespace
} // namespace tavoren::test
