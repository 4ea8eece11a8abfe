// The client analysis window and the listing of invalid state registrations.

#include "framework/routines/EventosExportacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "registers/clients/UnFormExt.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// Checks the figures of the client analysis window, the page layout of the registrations listing,
// and the choice of registrations that go into it. The first test reads the queries after loading
// a client, and the second calls the listing function directly with made-up rows. The third runs
// the whole window, with a substitute printer dialog sending the output to a file.
class AnaliseClienteTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
    }
    void TearDown() override
    {
        // The factory is set outside the fixture object, so it would otherwise stay in place for
        // the tests that run next.
        DefinirFabricaEscolhaImpressora({});
        CadastroTest::TearDown();
    }
    // The printer dialog answering `porta`.
    static void impressora(const char* porta)
    {
        // Builds a bare widget holding controls under the object names PanelMensagem, LabelPorta
        // and SpinEdit1. The lambda keeps the pointer and not the text, so porta must outlive it,
        // as a string literal does.
        DefinirFabricaEscolhaImpressora([porta] {
            auto janela = std::make_unique<QWidget>();
            (new QLabel(janela.get()))->setObjectName(QStringLiteral("PanelMensagem"));
            (new QLabel(QString::fromLatin1(porta), janela.get()))->setObjectName(QStringLiteral("LabelPorta"));
            auto* copias = new QSpinBox(janela.get());
            copias->setObjectName(QStringLiteral("SpinEdit1"));
            // A new spin box stands at 0; the range moves it to 1, so one copy is asked for.
            copias->setRange(1, 9);
            return janela;
        });
    }
    ScriptedAnswers respostas;
};

TEST_F(AnaliseClienteTest, OpenTitlesWithInterestAndTheInvoiceHistory)
{
    sql("update conf set conf_tx_juros = 3, conf_mora = 2 where confempparcod = 1;"
        "insert into par (parcod, pardes) values (50, 'MERCADO BOM');"
        "insert into cli (cliparcod, clibloq) values (50, 'S');"
        "insert into tc (tccod, tcdes, tctdoc) values (1, 'BOLETO', 'BL');"
        "insert into carteiras values (1, 'SIMPLES') "
        "on conflict (cart_codigo) do update set cart_descricao = excluded.cart_descricao;"
        "insert into doc (docempparcod, doccod, doctipo, docsta, docdevparcod, docdvenc, docv, doctccod) values"
        " (1, 1, 'CRC', 'LA', 50, current_date - 30, 100, 1), (1, 2, 'CRC', 'BA', 50, current_date, 999, 1);"
        "insert into opnf (opnfcod, opnfdes, opnftopnfcod) values (5102, 'VENDA', 'VE') on conflict (opnfcod) do "
        " update set opnftopnfcod = 'VE';"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfopnfcod, nfvl, nfdtemi) values"
        " (9, 1, 50, 123, 5102, 250, now())");
    QPointer<TFormExt> f = new TFormExt;
    f->CarregarCliente(50);
    // One open title: 30 days late, 3% a month pro rata (the interest) and a 2% fee (in the amount).
    ASSERT_EQ(f->QueryExt.RecordCount(), 1);
    // Title 1 fell due 30 days ago: 3% of 100 over a full month is 3, the 2% fee is 2, and 100 + 3
    // + 2 gives 105. Title 2, with status "BA" and 999, would change the record count if it were
    // taken in.
    EXPECT_EQ(f->QueryExt[u"atraso"].AsInteger(), 30);
    EXPECT_DOUBLE_EQ(f->QueryExt[u"juros"].AsFloat(), 3);
    EXPECT_DOUBLE_EQ(f->QueryExt[u"montante"].AsFloat(), 105);
    EXPECT_EQ(f->QueryExt[u"cart_descricao"].AsString(), "SIMPLES");
    // The one invoice, of 250, is also the largest purchase; its operation is set to "VE" above
    // even where 5102 already existed.
    EXPECT_DOUBLE_EQ(f->QueryExt[u"maior_compra"].AsFloat(), 250);
    ASSERT_EQ(f->QueryNF.RecordCount(), 1);
    EXPECT_EQ(f->QueryNF[u"nfnum"].AsInteger(), 123);
    delete f.data();
}

TEST_F(AnaliseClienteTest, SeventyFiveRowsFillPageOneAndTheClosingGoesToPageTwo)
{
    QList<QStringList> linhas;
    for (int i = 1; i <= 75; ++i)
        linhas << QStringList{QStringLiteral("11222333000181"), QStringLiteral("CLIENTE %1").arg(i),
                              QStringLiteral("123"), QStringLiteral("RS"), QStringLiteral("Cliente")};
    QFile golden(CaminhoFonte(TAVOREN_GOLDEN "/inscricoes_75.txt"));
    // Opened without the text flag, so the line ends are compared exactly as they are stored.
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QString listagem = TFormVInscr::Listagem(linhas, false);
    EXPECT_EQ(listagem, QString::fromLatin1(golden.readAll()));
    // Page 2 holds the header and the closing line only.
    const QStringList l = listagem.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Blank lines are skipped in the count: 5 of header, 75 rows and 1 more on page one, then 5 of
    // header and the closing line, 87 in all. Page two therefore starts at index 81, and its
    // number stands on the second header line, index 82.
    ASSERT_EQ(l.size(), 5 + 75 + 1 + 5 + 1);
    EXPECT_TRUE(l.at(82).contains(QLatin1String("Pagina:2")));
    // The printer gets its control sequences and a form feed at each page's end.
    EXPECT_EQ(TFormVInscr::Listagem(linhas, true).count(QChar(12)), 2);
}

TEST_F(AnaliseClienteTest, RegistrationsAreCheckedAgainstTheirPartysOwnState)
{
    // Valid for São Paulo, its own state; its delivery is in Porto Alegre.
    sql("insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod) values"
        " (50, 'PAULISTA', '11222333000181', '110.042.490.114', 3550308),"
        " (51, 'ERRADO', '11444777000161', '123', 3550308);"
        "insert into cli (cliparcod, climuncodent) values (50, 4314902), (51, 4314902)");
    // Both parties have the same two cities, so only the number itself can separate them. This
    // port sends the listing to a file on the desktop, and the dialog's answer is queued before
    // the click that opens it.
    impressora("<Arquivo>");
    respostas.ResponderDialogo(mrOk);
    TFormVInscr f;
    Achar<QToolButton>(&f, "tbGerar")->click();
    QFile arquivo(ObterPastaDesktop() + QStringLiteral("/InscricoesInvalidas.txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(arquivo.readAll());
    // Finding the wrong registration first proves that the listing has content, so the missing
    // "PAULISTA" below is not just the result of an empty file.
    EXPECT_TRUE(texto.contains(QLatin1String("ERRADO")));
    EXPECT_FALSE(texto.contains(QLatin1String("PAULISTA")));
}

} // namespace
} // namespace tavoren::test
