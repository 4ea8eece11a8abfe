// "&Impr.&Pedido" of the basket order: 60 derived items to a pseudo-terminal port read back as a matrix printer
// reads them (three pages of 28, 28 and 4), the desktop file without set-up bytes or form feeds, an 80-character
// client name (the column's width) pushing the next column, a longer one (90) written whole as well, the items' unit from the packaging code they carry; the inkjet print's
// parameters; no order, nothing printed.
#include "serviceorders/baskets/UnImpressaoPedidoCesta.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/PaginasEscP.h"
#include "tests/support/RespostasImpressao.h"

#include "framework/routines/EventosExportacao.h"
#include "framework/routines/UnFormEscolheImpr.h"
#include "framework/routines/ImpressaoTexto.h"
#include "reports/ImpressaoPedidoTexto.h"
#include "reports/UnDMImpressao.h"

#include <QFile>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class ImpressaoPedidoCestaTest : public RegistrosTest, public ITipoImpressora {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        const QString nome = QStringLiteral("CLIENTE ") + QString(72, QLatin1Char('X')); // the column's 80 characters
        sql(QStringLiteral(
                "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
                "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
                "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select g, 'PRODUTO ' || g, 1, 1, "
                "  '1' from generate_series(1, 60) g;"
                "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) select 7000 + g, g, 'P', 'FARDO', "
                "  'UN', 1 from generate_series(1, 60) g;"
                "insert into par (parcod, pardes, parsit) values (50, '%1', 'A'), (60, 'VENDEDOR', 'A') on conflict "
                "  (parcod) do update set pardes = excluded.pardes;"
                "insert into cli (cliparcod) values (50) on conflict do nothing;"
                "insert into tc (tccod, tcdes, tctdoc) values (3, 'BOLETO', 'BO') on conflict do nothing;"
                "insert into plpg (plpgcod, plpgdes, plpgpzmedio) values (2, '30 DIAS', 30) on conflict do nothing;"
                "insert into opnf (opnfcod, opnfdes, opnftopnfcod) values (213, 'VENDA', 'VE') on conflict do nothing;"
                "insert into pv (pvcod, pvempparcod, pvcanal, pvsta, pvcliparcod, pvparcod, pvtccod, pvplpgcod, "
                "  pvopnfcod, pvdlanc, pvvt) values (900, 1, 'BR', 'AA', 50, 60, 3, 2, 213, now(), 120);"
                "insert into pvi (pvipvempparcod, pvipvcod, pviprocod, pviuvecod, pviuvemult, pviqtde, pvivvate, "
                "  pviseq, pvicbprocod) select 1, 900, g, 7000 + g, 1, 1, 2, g, 1 from generate_series(1, 60) g")
                .arg(nome)
                .toUtf8()
                .constData());
    }
    void DefinirTipoImpressora(const QString& Tipo) override { m_tipo = Tipo; }
    QString m_tipo;
};

TEST_F(ImpressaoPedidoCestaTest, SixtyItemsToAPortThePagesTheFileAndTheLongName)
{
    int mestre = -1, escravo = -1;
    char nome[128] = {};
    ASSERT_EQ(openpty(&mestre, &escravo, nome, nullptr, nullptr), 0);
    termios t{};
    tcgetattr(escravo, &t);
    cfmakeraw(&t);
    tcsetattr(escravo, TCSANOW, &t);
    sql(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('TERMINAL', '%1')")
            .arg(QString::fromLatin1(nome))
            .toUtf8()
            .constData());
    QByteArray lido;
    std::atomic<bool> fim = false;
    std::thread leitor([&] {
        char b[4096];
        fcntl(mestre, F_SETFL, O_NONBLOCK);
        for (int vazias = 0; vazias < 50 || !fim;) {
            const ssize_t n = read(mestre, b, sizeof b);
            if (n > 0)
                lido.append(b, n), vazias = 0;
            else if (++vazias, std::this_thread::sleep_for(std::chrono::milliseconds(20)); fim && vazias > 25)
                break;
        }
    });
    ImprimirPedidoCestaTexto(900, 1, QString::fromLatin1(nome));
    fim = true;
    leitor.join();
    close(escravo);
    close(mestre);
    const TImpressoEscP p = LerEscP(lido);
    EXPECT_EQ(p.Configuracao, QStringList({"ESC x 0", "ESC M", "ESC SI", "ESC 2", "ESC O", "ESC + 66"}));
    ASSERT_EQ(p.Paginas.size(), 3);
    const auto itens = [](const QStringList& pagina) {
        int n = 0;
        for (const QString& l : pagina)
            n += l.contains(QStringLiteral("PRODUTO ")) || l.contains(QStringLiteral("MARCA")) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(itens(p.Paginas[0]), 28);
    EXPECT_EQ(itens(p.Paginas[1]), 28);
    EXPECT_EQ(itens(p.Paginas[2]), 4);
    // The derived items print their packaging's unit; the long name is whole and pushes the document to the right.
    QString linhaItem, linhaCliente;
    for (const QString& l : p.Linhas()) {
        if (linhaItem.isEmpty() && l.startsWith(QStringLiteral("1 ")))
            linhaItem = l;
        if (linhaCliente.isEmpty() && l.contains(QString(72, QLatin1Char('X'))))
            linhaCliente = l;
    }
    EXPECT_TRUE(linhaItem.contains(QStringLiteral(" UN "))) << linhaItem.toStdString();
    EXPECT_TRUE(linhaCliente.contains(QStringLiteral("CLIENTE ") + QString(72, QLatin1Char('X'))))
        << linhaCliente.toStdString();
    EXPECT_GT(linhaCliente.indexOf(QStringLiteral("CNPJ")), 80 + 8) << linhaCliente.toStdString();

    // To the desktop file: the header every 28 items, no set-up byte nor form feed.
    AbridorArquivos abridor;
    ImprimirPedidoCestaTexto(900, 1, QStringLiteral("<Arquivo>"));
    QFile arquivo(ObterPastaDesktop() + QStringLiteral("/Pedido.txt"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray texto = arquivo.readAll();
    for (char controle : {'\x1b', '\x0c', '\x0f'})
        EXPECT_FALSE(texto.contains(controle)) << int(controle);
    EXPECT_EQ(texto.count("Pedido de Venda"), 3);
}

// Line 6 holds "Cliente:  <code> - <name>" in 80 columns: a name that fills them leaves "CNPJ/CPF:" where it stands,
// a longer one (no stored name is, the print does not rely on it) is written whole and pushes it; nothing is cut.
// The orders have no items: the header and the totals blocks only.
TEST_F(ImpressaoPedidoCestaTest, ALongClientNameIsWrittenWholePushingTheDocument)
{
    const struct {
        int tamanho;
        qsizetype documento; // where "CNPJ/CPF:" starts
    } casos[] = {{10, 80}, {65, 80}, {66, 81}, {90, 105}};
    AbridorArquivos abridor;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        TCabecalhoPedidoTexto cab;
        cab.Pedido = QStringLiteral("900");
        cab.Cliente = QStringLiteral("50 - ") + QString(c.tamanho - 1, QLatin1Char('N')) + QLatin1Char('Z');
        cab.Documento = QStringLiteral("11444777000161");
        QString linha;
        {
            TImpressaoTexto saida(QStringLiteral("<Arquivo>"), ObterPastaDesktop() + QStringLiteral("/Pedido.txt"));
            EscreverPedidoTexto(saida, QStringLiteral("BRASILIA, 30 de dezembro de 2026"), cab, {});
            for (const QByteArray& l : saida.Texto().split('\n'))
                if (l.startsWith("Cliente:"))
                    linha = QString::fromLatin1(l).chopped(1);
            // No items: the header's ten lines and the totals' three only.
            EXPECT_EQ(saida.Texto().count("\r\n"), 13);
        }
        EXPECT_TRUE(linha.contains(cab.Cliente)) << linha.toStdString();
        EXPECT_EQ(linha.indexOf(QStringLiteral("CNPJ/CPF:     11444777000161")), c.documento) << linha.toStdString();
    }
}

TEST_F(ImpressaoPedidoCestaTest, TheInkjetPrintsParametersAndNoOrder)
{
    respostas.AceitarAvisos();
    QStringList pdfs;
    DMImpressao().Visualizador = [&](const QString& pdf) { pdfs << pdf; };
    respostas.ResponderDialogo(tipoImpressora(1));
    EXPECT_TRUE(ImprimirPedidoCesta(*this, m_tipo, 900, 1));
    const auto& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("PV.RAV"));
    EXPECT_EQ(e.Parametro(QStringLiteral("FormaPag")), QStringLiteral("30 DIAS"));
    EXPECT_FALSE(e.Parametro(QStringLiteral("Data")).isEmpty());
    EXPECT_EQ(e.Linhas, 60);
    DMImpressao().Visualizador = {};
    respostas.Limpar();
    EXPECT_FALSE(ImprimirPedidoCesta(*this, m_tipo, 901, 1));
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Nestas condições não há o que ser impresso.")});
}

} // namespace
