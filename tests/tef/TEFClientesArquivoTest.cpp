// The file-exchange clients against the client stand-in answering in a temporary folder: their files under the
// configured clients' folder, the automation's identification and capabilities of Dial/Scope-Getcard and PayGo,
// PayGo's move to the TEF_DIAL folders, Auttar's mark of a card pending, and the copies Scope-Getcard printed.

#include "DuplosTEF.h"

#include "framework/data/ValoresRegistro.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tavoren;
using tavoren::test::ClienteTEFArquivos;
using tavoren::test::ImpressoraTEF;

namespace {

using Requisicao = ClienteTEFArquivos::Requisicao;

// The component built once the clients' folder is configured: its drivers take their files from there.
class TEFClientesArquivoTest : public ::testing::Test {
protected:
    // The setting is stored outside the fixture and outlives it. TearDown therefore empties it
    // again, or later code would look for its files in a folder that has been deleted.
    void SetUp() override { GravarValorRegistro(QLatin1String(kConfiguracaoPastaClientesTEF), pasta.path()); }
    void TearDown() override { GravarValorRegistro(QLatin1String(kConfiguracaoPastaClientesTEF), QString()); }

    // Component and printer are bundled here instead of being fixture members, because members are
    // constructed before SetUp has written the folder setting.
    struct Bancada {
        explicit Bancada(const QString& backup)
        {
            impressora.Ligar(tef);
            tef.SetPathBackup(backup);
            tef.EsperaSTS = 1;
        }
        TVUVuTEFD tef;
        ImpressoraTEF impressora;
    };
    // Each call gives a new component, but within a test they share one backup folder: a
    // transaction left pending by one would be found by the next.
    std::unique_ptr<Bancada> bancada()
    {
        return std::make_unique<Bancada>(pasta.filePath(QStringLiteral("backup")));
    }
    // A stand-in on the files the driver names.
    static std::unique_ptr<ClienteTEFArquivos> cliente(const TVUVuTEFDClass& d)
    {
        auto c = std::make_unique<ClienteTEFArquivos>(d.ArqReq(), d.ArqSTS(), d.ArqResp(), d.ArqTemp());
        c->Responder = [](const Requisicao& r) {
            return r.Header == QLatin1String("CRT") ? tavoren::test::RespostaAprovada(r) : QStringList();
        };
        return c;
    }
    QString naPasta(const QString& relativo) const { return QDir(pasta.path()).filePath(relativo); }

    QTemporaryDir pasta;
};

// Checks the names right after construction, before any client is started; PayGo can still change
// its folder when it is.
TEST_F(TEFClientesArquivoTest, EveryClientHasItsFilesAndProgramUnderTheConfiguredFolder)
{
    const auto b = bancada();
    struct Caso {
        TVUVuTEFDTipo tipo;
        // Paths relative to the configured folder. An empty exe means the driver names no program.
        const char *nome, *req, *sts, *exe;
    } casos[] = {
        {gpTefDial, "TEF_DIAL", "TEF_DIAL/req/intpos.001", "TEF_DIAL/resp/intpos.sts", "TEF_DIAL/tef_dial.exe"},
        {gpHiperTef, "HiperTEF", "HiperTEF/req/IntPos.001", "HiperTEF/resp/IntPos.sts", "HiperTEF/HiperTEF.exe"},
        {gpGoodCard, "GoodCard", "good/getreq.dat", "good/getstat.dat", "good/GETGoodMed.exe"},
        {gpConvCard, "ConvCard", "ger_convenio/tx/crtsol.001", "ger_convenio/rx/crtsol.ok",
         "ger_convcard/convcard.exe"},
        {gpTefDirecao, "TEF_Direcao", "TEF_DIAL/req/intpos.001", "TEF_DIAL/resp/intpos.sts",
         "DPOS8/Bin/GPDirecao.exe"},
        {gpTefAuttar, "TEFAuttar", "Auttar_TefIP/req/intpos.001", "Auttar_TefIP/resp/intpos.sts",
         "Auttar/IntegradorTEF-IP.exe"},
        {gpTefDialScopeGetcard, "Dial_ScopeGetcard", "TEF_DIAL/req/intpos.001", "TEF_DIAL/resp/intpos.sts",
         "TEF_DIAL/tef_dial.exe"},
        {gpPayGo, "PagGo", "PAYGO/REQ/intpos.001", "PAYGO/RESP/intpos.sts", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TVUVuTEFDClass* d = b->tef.Driver(c.tipo);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Name(), QLatin1String(c.nome));
        EXPECT_EQ(d->ArqReq(), naPasta(QLatin1String(c.req)));
        EXPECT_EQ(d->ArqSTS(), naPasta(QLatin1String(c.sts)));
        // The first character tells whether a program is expected; joining an empty name to the
        // folder would give the folder's path instead of an empty text.
        EXPECT_EQ(d->GPExeName(), *c.exe ? naPasta(QLatin1String(c.exe)) : QString());
    }
}

// Makes a real payment with each client and reads the declared data from the CRT request that
// arrived.
TEST_F(TEFClientesArquivoTest, DialScopeGetcardAndPayGoDeclareTheAutomationAndItsCapabilities)
{
    // Registering payments automatically changes the capabilities in field 706, from 15 to 0 for
    // Scope-Getcard and from 143 to 4 for PayGo, while identification and version stay the same.
    struct Caso {
        TVUVuTEFDTipo tipo;
        bool autoPagamento;
        const char *capacidades, *identificacao, *versao;
    } casos[] = {
        {gpTefDialScopeGetcard, false, "15", "210", ""},
        {gpPayGo, false, "143", "225", "VUVuTEFDPayGo 1.0.2"},
        {gpTefDialScopeGetcard, true, "0", "210", ""},
        {gpPayGo, true, "4", "225", "VUVuTEFDPayGo 1.0.2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.identificacao) + (c.autoPagamento ? " auto" : ""));
        // A component for each row: its identification and payment mode are set before the driver
        // starts, and nothing is carried over from the row before.
        const auto b = bancada();
        b->tef.Identificacao.NomeAplicacao = QStringLiteral("Tavoren");
        b->tef.Identificacao.SoftwareHouse = QStringLiteral("Casa");
        b->tef.AutoEfetuarPagamento = c.autoPagamento;
        TVUVuTEFDClass& d = *b->tef.Driver(c.tipo);
        // Keeps PayGo on its own files. The first row has already created the TEF_DIAL folders,
        // and with those alone PayGo would move there.
        QDir().mkpath(naPasta(QStringLiteral("PAYGO/REQ")));
        // Made before Inicializar, whose ATV needs somebody to answer it.
        const auto cli = cliente(d);
        b->tef.Inicializar(c.tipo);
        b->impressora.AbrirCupom(100);
        ASSERT_TRUE(d.CRT(40, QStringLiteral("01"), QStringLiteral("123")));
        // Two ATV requests come first, from the start and from ahead of the payment; the header
        // check catches any change in that order.
        const Requisicao crt = cli->Requisicoes()[2];
        ASSERT_EQ(crt.Header, QStringLiteral("CRT"));
        EXPECT_EQ(crt.Campo(706), QLatin1String(c.capacidades));
        EXPECT_EQ(crt.Campo(733), QLatin1String(c.identificacao));
        EXPECT_EQ(crt.Campo(735), QStringLiteral("Tavoren"));
        EXPECT_EQ(crt.Campo(716), QStringLiteral("Casa"));
        EXPECT_EQ(crt.Campo(725), QLatin1String(c.versao));
        EXPECT_EQ(crt.Campo(717), QString());  // no voucher date asked for
        // 40,00 of 100,00 leaves the card pending. Without this its backup would stay in the
        // shared folder and be settled by the next row's Inicializar.
        b->tef.CancelarTransacoesPendentes();
    }
}

// The move happens in Inicializar, when PAYGO/REQ is missing and the TEF_DIAL folders are there.
// It changes both the exchange files and the program's name.
TEST_F(TEFClientesArquivoTest, PayGoWithOnlyTheTefDialFoldersMovesThereAndPays)
{
    const auto b = bancada();
    // Built on the TEFDial driver's paths, because that is where PayGo will be writing after its
    // move.
    const auto cli = cliente(*b->tef.Driver(gpTefDial));  // makes TEF_DIAL/req and TEF_DIAL/resp
    b->tef.Inicializar(gpPayGo);
    EXPECT_EQ(b->tef.TEFPayGo.ArqReq(), naPasta(QStringLiteral("TEF_DIAL/req/intpos.001")));
    EXPECT_EQ(b->tef.TEFPayGo.GPExeName(), naPasta(QStringLiteral("TEF_DIAL/tef_dial.exe")));
    b->impressora.AbrirCupom(100);
    EXPECT_TRUE(b->tef.TEFPayGo.CRT(100, QStringLiteral("01"), QStringLiteral("123")));
    EXPECT_TRUE(cli->Headers().contains(QStringLiteral("CNF")));

    // With its own folder present it stays there.
    QDir().mkpath(naPasta(QStringLiteral("PAYGO/REQ")));
    const auto outra = bancada();
    // Nobody answers in PAYGO, so this start has to fail; with automatic starting off it does so
    // without launching a program. The unchanged path is what matters.
    outra->tef.AutoAtivarGP = false;
    EXPECT_THROW(outra->tef.Inicializar(gpPayGo), EVUVuTEFDGPNaoResponde);
    EXPECT_EQ(outra->tef.TEFPayGo.ArqReq(), naPasta(QStringLiteral("PAYGO/REQ/intpos.001")));
}

// Field 99 carries the mark. Two cards of 40,00 and 60,00 are used so that the second request goes
// out while the first is still part of an unfinished sale.
TEST_F(TEFClientesArquivoTest, AuttarMarksARequestMadeWhileAnotherCardIsPending)
{
    const auto b = bancada();
    b->tef.MultiplosCartoes = true;
    const auto cli = cliente(b->tef.TEFAuttar);
    b->tef.Inicializar(gpTefAuttar);
    b->impressora.AbrirCupom(100);
    ASSERT_TRUE(b->tef.TEFAuttar.CRT(40, QStringLiteral("01"), QStringLiteral("123")));
    ASSERT_TRUE(b->tef.TEFAuttar.CRT(60, QStringLiteral("02"), QStringLiteral("123")));
    // Each entry is the header and field 99, for example CNF:1; nothing after the colon means no
    // mark. ATV requests are left out.
    QStringList marcas;
    for (const Requisicao& r : cli->Requisicoes())
        if (r.Header == QLatin1String("CRT") || r.Header == QLatin1String("CNF"))
            marcas << r.Header + u':' + r.Campo(99);
    // The first card's CRT has nothing pending; its CNF and the second CRT do; the last CNF follows the sale's end.
    EXPECT_EQ(marcas.mid(0, 3), (QStringList{"CRT:", "CNF:1", "CRT:1"}));
}

// Feeds answer lines straight into the response object, with no client or component, and looks at
// the two copies it derives.
TEST_F(TEFClientesArquivoTest, ScopeGetcardTakesTheCopiesTheClientPrinted)
{
    // 737 chooses the copies: 1 the customer's, 2 the store's, both when absent. The customer's
    // lines come from 713 and the store's from 715; a store copy without lines of its own falls
    // back to the common ones in 029. The short copy in 711 is taken when asked for and present:
    // with 710-000 = 0 the full one, CHEIA, is used instead.
    struct Caso {
        const char* nome;
        QStringList linhas;
        bool reduzida;
        QStringList primeira, segunda;
    } casos[] = {
        {"customer only", {"737-000 = 1", "712-000 = 1", "713-001 = \"CLIENTE\""}, false, {"CLIENTE"}, {}},
        {"store only, no store lines", {"737-000 = 2"}, false, {}, {"BASE"}},
        {"both, own lines", {"714-000 = 1", "715-001 = \"LOJA\"", "712-000 = 1", "713-001 = \"CLIENTE\""}, false,
         {"CLIENTE"}, {"LOJA"}},
        {"short copy asked, only the full one", {"737-000 = 1", "710-000 = 0", "712-000 = 1", "713-001 = \"CHEIA\""},
         true, {"CHEIA"}, {}},
        {"short copy", {"737-000 = 1", "710-000 = 1", "711-001 = \"CURTA\"", "712-000 = 1", "713-001 = \"CHEIA\""},
         true, {"CURTA"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TVUVuTEFDRespScopeGetcard r;
        r.ViaClienteReduzida = c.reduzida;
        // Each row also gets the common line BASE, so a fallback shows in the result, as does a
        // copy that should have stayed empty.
        tavoren::test::GravarLinhasTEF(r.Conteudo, QStringList{"009-000 = 0", "028-000 = 1", "029-001 = \"BASE\""} + c.linhas);
        r.ConverterConteudo();
        EXPECT_EQ(r.ImagemComprovante1aVia, c.primeira);
        EXPECT_EQ(r.ImagemComprovante2aVia, c.segunda);
        // The longer copy counts: one customer line against no store line gives 1.
        EXPECT_EQ(r.QtdLinhasComprovante, std::max(c.primeira.size(), c.segunda.size()));
    }
}

} // namespace
