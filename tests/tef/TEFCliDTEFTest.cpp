// The D-TEF client against the library's double (receipt files in a temporary folder, every call recorded), loaded
// by the program's own loader from a full path, with a recording fiscal printer.

#include "DuplosTEF.h"

#include "framework/routines/ImpressaoTexto.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/Digitacao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ImpressoraTEF;

namespace {

// A log line with texts at their 1-based character positions.
QString linhaLog(const QList<QPair<int, QString>>& trechos)
{
    QString l(240, QLatin1Char(' '));
    for (const auto& [posicao, texto] : trechos)
        l.replace(posicao - 1, texto.size(), texto);
    return l;
}

class TEFCliDTEFTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QByteArray caminho = QFile::encodeName(tavoren::test::CaminhoCompilacao(TAVOREN_DPOSDRV_DUPLO));
        controle = dlopen(caminho.constData(), RTLD_NOW);
        ASSERT_TRUE(controle) << dlerror();
        roteiro = reinterpret_cast<void (*)(const char*)>(dlsym(controle, "Duplo_Roteiro"));
        registro = reinterpret_cast<const char* (*)()>(dlsym(controle, "Duplo_Registro"));
        ASSERT_TRUE(roteiro && registro);
        impressora.Ligar(tef);
        tef.SetPathBackup(pasta.filePath(QStringLiteral("backup")));
        tef.SetArqLOG(pasta.filePath(QStringLiteral("logtef.txt")));
        tef.AutoFinalizarCupom = false;
        TVUVuTEFDCliDTEF& d = tef.TEFCliDTEF;
        d.PathDLL = QString::fromLocal8Bit(caminho);
        d.SetPastaComprovantes(pasta.path() + u'/');
        d.NumeroTerminal = QStringLiteral("001");
        d.OnExibeMenu = [this](const QString& titulo, const QStringList& opcoes, int& item, bool&) {
            menus << titulo + u'|' + opcoes.join(u';');
            item = escolhas.isEmpty() ? -1 : escolhas.takeFirst();
        };
        d.OnObtemInformacao = [this](int& item) { item = cartao; };
        Roteiro({});
    }
    void TearDown() override
    {
        tef.TEFCliDTEF.DesInicializar();
        if (controle)
            dlclose(controle);
    }
    // The double's settings plus the folder, extension and control number every test shares.
    void Roteiro(const QString& texto)
    {
        roteiro(TextoWindows1252(QStringLiteral("pasta|%1/\nterminal|001\ncontrole|654321\n"
                                                "comprovante|VIA CLIENTE\\nNSU D-TEF 654321\\nVIA LOJA\n")
                                     .arg(pasta.path())
                                 + texto)
                    .constData());
    }
    QStringList Registro(const QString& prefixo = {}) const
    {
        QStringList r;
        for (const QString& l : QString::fromLatin1(registro()).split(u'\n', Qt::SkipEmptyParts))
            if (l.startsWith(prefixo))
                r << l;
        return r;
    }
    QStringList backups() const { return QDir(tef.PathBackup()).entryList(QDir::Files); }

    void* controle = nullptr;
    void (*roteiro)(const char*) = nullptr;
    const char* (*registro)() = nullptr;
    QTemporaryDir pasta;
    TVUVuTEFD tef;
    ImpressoraTEF impressora;
    QStringList menus;
    QList<int> escolhas;
    int cartao = 1;
};

TEST_F(TEFCliDTEFTest, ActivationNeedsBothEventsAndIdentifiesTheApplication)
{
    tef.TEFCliDTEF.OnObtemInformacao = nullptr;
    try {
        tef.Inicializar(gpCliDTEF);
        FAIL();
    } catch (const EVUVuTEFDErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Evento \"OnObtemInformacao\" não programado"));
    }
    tef.TEFCliDTEF.OnObtemInformacao = [](int& i) { i = 1; };
    tef.Identificacao.NomeAplicacao = QStringLiteral("Tavoren");
    tef.Identificacao.VersaoAplicacao = QStringLiteral("1.0");
    tef.Inicializar(gpCliDTEF);
    EXPECT_EQ(Registro(), (QStringList{"InicializaDPOS", "IdentificacaoAutomacaoComercial|Tavoren|1.0|11"}));
}

TEST_F(TEFCliDTEFTest, CardKindZeroIsRefusedBeforeTheLibraryIsCalled)
{
    tef.Inicializar(gpCliDTEF);
    impressora.AbrirCupom(50);
    cartao = 0;
    try {
        tef.TEFCliDTEF.CRT(50, QStringLiteral("01"), QStringLiteral("123"));
        FAIL();
    } catch (const EVUVuTEFDErro& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Tipo de cartão não informado"));
    }
    EXPECT_TRUE(Registro(QStringLiteral("Transacao")).isEmpty());
    EXPECT_EQ(tef.RespostasPendentes().Count(), 0);
}

TEST_F(TEFCliDTEFTest, LogLineKindAndFormBecomeTheAnswersModality)
{
    tef.Inicializar(gpCliDTEF);
    struct Caso {
        const char *tipo, *forma, *modalidade, *extenso;
    };
    const Caso casos[] = {{"CCR", "PS", "0202", "Cartão de Crédito"}, {"CDB", "AV", "0100", "Cartão de Débito"},
                          {"CCV", "PC", "0303", "Cartão tipo Voucher"}, {"QRC", "PD", "0501", "QR Code"},
                          {"XYZ", "ZZ", "99", "Outros Cartões"}};
    for (const Caso& c : casos) {
        Roteiro(QStringLiteral("log|") + linhaLog({{11, QLatin1String(c.tipo)}, {112, QLatin1String(c.forma)},
                                                   {215, QStringLiteral("000000001000")}}) + u'\n');
        TVUVuTEFDRespCliDTEF r;
        r.Conteudo.SetLinhas(tef.TEFCliDTEF.MontarResposta(QStringLiteral("111111"), {QStringLiteral("X")}));
        r.ConverterConteudo();
        EXPECT_EQ(r.ModalidadePagto, QLatin1String(c.modalidade)) << c.tipo;
        EXPECT_EQ(r.ModalidadePagtoExtenso, QString::fromUtf8(c.extenso)) << c.tipo;
    }
}

TEST_F(TEFCliDTEFTest, APaymentBuildsItsAnswerFromTheReceiptAndTheLog)
{
    Roteiro(QStringLiteral("log|")
            + linhaLog({{11, QStringLiteral("CCR")}, {14, QStringLiteral("28122026184500")},
                        {60, QStringLiteral("07")}, {112, QStringLiteral("PS")}, {167, QStringLiteral("AUT123")}})
            + u'\n');
    tef.Inicializar(gpCliDTEF);
    impressora.AbrirCupom(50);
    ASSERT_TRUE(tef.TEFCliDTEF.CRT(50, QStringLiteral("01"), QStringLiteral("123")));

    const QStringList t = Registro(QStringLiteral("TransacaoCartaoCredito|"));
    ASSERT_EQ(t.size(), 1);
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("TransacaoCartaoCredito|000000005000|000123|"))) << t[0].toStdString();
    ASSERT_EQ(tef.RespostasPendentes().Count(), 1);
    const TVUVuTEFDResp& r = *tef.RespostasPendentes()[0];
    EXPECT_EQ(r.LeInformacao(100), QStringLiteral("0202"));
    EXPECT_EQ(r.ModalidadePagtoExtenso, QStringLiteral("Cartão de Crédito"));
    EXPECT_EQ(r.NSU, QStringLiteral("654321"));
    EXPECT_EQ(r.CodigoAutorizacaoTransacao, QStringLiteral("AUT123"));
    EXPECT_EQ(r.Instituicao, QStringLiteral("07"));
    EXPECT_EQ(r.DataHoraTransacaoComprovante, QDateTime(QDate(2026, 12, 28), QTime(18, 45)));
    EXPECT_EQ(r.ImagemComprovante1aVia, (QStringList{"VIA CLIENTE", "NSU D-TEF 654321"}));
    EXPECT_EQ(r.ImagemComprovante2aVia, QStringList{QStringLiteral("VIA LOJA")});
    EXPECT_EQ(r.Rede, QStringLiteral("1"));  // the modality, for its confirmation
    EXPECT_EQ(r.ValorTotal, 50);
    EXPECT_EQ(backups().size(), 1);
}

TEST_F(TEFCliDTEFTest, TwoPendingCardsAreConfirmedEachAndTheTransactionFinalisedOnce)
{
    tef.MultiplosCartoes = true;
    tef.Inicializar(gpCliDTEF);
    impressora.AbrirCupom(50);
    ASSERT_TRUE(tef.TEFCliDTEF.CRT(20, QStringLiteral("01"), QStringLiteral("123")));
    ASSERT_TRUE(tef.TEFCliDTEF.CRT(30, QStringLiteral("01"), QStringLiteral("123")));
    ASSERT_EQ(tef.RespostasPendentes().Count(), 2);
    const int antes = int(Registro().size());
    tef.ConfirmarTransacoesPendentes();
    EXPECT_EQ(Registro().mid(antes),
              (QStringList{"ConfirmaCartaoCredito|654321", "ConfirmaCartaoCredito|654321", "FinalizaTransacao"}));
    EXPECT_TRUE(backups().isEmpty());
}

TEST_F(TEFCliDTEFTest, ReprintFromTheMenuPrintsTheLastReceiptAndClosesItself)
{
    tef.Inicializar(gpCliDTEF);
    escolhas = {2};  // "Reimpressão"
    ASSERT_TRUE(tef.TEFCliDTEF.ADM());
    EXPECT_EQ(menus, QStringList{QStringLiteral("Selecione a operação desejada|Cancelamento;Consulta de Parcelas;"
                                                "Reimpressão;Resumo das Vendas;Resgate de Prêmios;Recarga de "
                                                "Celular;Cancelamento via Qr Code")});
    // Closed with its own control number, the time of the request.
    const QStringList r = Registro().mid(2);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0], QStringLiteral("TransacaoReimpressaoCupom"));
    EXPECT_TRUE(r[1].startsWith(QStringLiteral("ConfirmaCartaoCredito|")));
    EXPECT_EQ(r[2], QStringLiteral("FinalizaTransacao"));
    EXPECT_EQ(impressora.eventos, (QStringList{"opeAbreGerencial", "Via:trGerencial:1:VIA CLIENTE/NSU D-TEF 654321/VIA LOJA",
                                               "opeFechaGerencial"}));
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("ULTIMO.PRN"))));
}

TEST_F(TEFCliDTEFTest, ACancellationTheLibraryRefusesReturnsFalseAndKeepsTheBackup)
{
    tef.Inicializar(gpCliDTEF);
    // A confirmed card left by an earlier run.
    TVUVuTEFArquivo a;
    a.GravaInformacao(899, 100, QStringLiteral("CRT"));
    a.GravaInformacao(899, 1, InformacaoTEF::DeBoolean(true));
    a.GravaInformacao(899, 103, QStringLiteral("5000"));
    a.GravaInformacao(12, 0, QStringLiteral("654321"));
    const QString backup = QDir(tef.PathBackup()).filePath(QStringLiteral("VUVu_CliDTEF_001.tef"));
    a.GravarArquivo(backup);

    Roteiro(QStringLiteral("codigo|5\ncodigo|5\n"));
    tef.TEFCliDTEF.Resp().LeArquivo(backup);
    EXPECT_FALSE(tef.TEFCliDTEF.CNC());
    tef.CancelarTransacoesPendentes();
    EXPECT_EQ(Registro(QStringLiteral("TransacaoCancelamentoPagamento")).size(), 2);
    EXPECT_TRUE(impressora.Mensagens(QStringLiteral("opmYesNo"))
                    .contains(QStringLiteral("Não foi possível Cancelar a Transação TEF.\r\nDeseja tentar novamente ?")));
    EXPECT_TRUE(QFile::exists(backup));

    // Accepted, the cancellation prints the library's receipt and settles the backup.
    Roteiro({});
    tef.CancelarTransacoesPendentes();
    EXPECT_EQ(Registro(), (QStringList{"TransacaoCancelamentoPagamento", "ConfirmaCartaoCredito|654321",
                                       "FinalizaTransacao"}));
    EXPECT_TRUE(impressora.eventos.contains(QStringLiteral("opeAbreGerencial")));
    EXPECT_FALSE(QFile::exists(backup));
}

} // namespace
