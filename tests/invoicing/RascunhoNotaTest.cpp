// Invoice drafts in layout 1 for a sales invoice: its seller, client and receivable installments; the goods receipt
// copy on the company's "AU" printer, without installments and prices; the page break after nine items.
#include "FaturamentoTeste.h"

#include "framework/routines/EventosExportacao.h"
#include "reports/EventosRascunho.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/ScriptedAnswers.h"

#include <QFile>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class RascunhoNotaTest : public FaturamentoTeste {
protected:
    static QString desktop()
    {
        QFile f(ObterPastaDesktop() + QStringLiteral("/Rascunho.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    const QString selecao = QStringLiteral("select * from nf where nfpvcod = any(cast(:0 as integer[])) order by nfnum");
};

TEST_F(RascunhoNotaTest, ASalesInvoiceAndItsGoodsReceiptCopy)
{
    TFilaImpressaoDuplo fila;
    QFile::remove(ObterPastaDesktop() + QStringLiteral("/Rascunho.txt"));
    pedido(1, 50, {{100, "5", "10.00"}, {101, "3", "7.50"}}, 2, 2);
    faturar(1);
    sql("update pv set pvobsnf = 'ENTREGAR PELA MANHA' where pvcod = 1;"
        "insert into esi (esiempparcod, esiserv, esilay, esiimp) values (1, 'AU', 0, '<Arquivo>')");
    ScriptedAnswers respostas;
    respostas.Responder(mrOk);
    ImprimirRascunhoLay0001(selecao, QStringLiteral("{1}"), fila.Fila(), true, true);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Foram impressos 2 rascunhos.")) << "both passes count";

    const QString impresso = QString::fromLatin1(fila.Recebido());
    const QString numero = valor("select lpad(nfnum::text, 6, '0') from nf where nfpvcod = 1");
    for (const QString& trecho :
         {QStringLiteral("        PEDIDO: 0000001").leftJustified(38) + QStringLiteral("CONTROLE: ") + numero,
          QStringLiteral("        OPERACAO : 1 VENDA\r\n"), QStringLiteral("        VENDEDOR: 7 - VENDEDOR UM\r\n"),
          QStringLiteral("        COND. PAGAMENTO : BOLETO\r\n"), QStringLiteral("PR.UNIT."),
          QStringLiteral("VALOR PRODUTOS: "), QStringLiteral("        ENTREGAR PELA MANHA\r\n")})
        EXPECT_TRUE(impresso.contains(trecho)) << trecho.toStdString() << "\n" << impresso.toStdString();
    // The installments, four to a line: code-number, due date, value.
    const QString parcela = valor("select cprpgcprcod || '-1' from cprpg join cpr on cprcod = cprpgcprcod where"
                                  " cprtipo = 'CRC' and cprpgcod = 1");
    EXPECT_TRUE(impresso.contains(QStringLiteral("        ") + parcela.leftJustified(11))) << impresso.toStdString();
    EXPECT_FALSE(impresso.contains(QStringLiteral("AUTORIZACAO")));

    // The copy went to "<Arquivo>": no start codes, the title first, no installments, no prices.
    const QString copia = desktop();
    EXPECT_TRUE(copia.startsWith(QStringLiteral("        AUTORIZACAO DE RECEBIMENTO DE MERCADORIA\r\n        PEDIDO: ")))
        << copia.toStdString();
    EXPECT_FALSE(copia.contains(QStringLiteral("COND. PAGAMENTO")));
    EXPECT_FALSE(copia.contains(QStringLiteral("PR.UNIT.")));
    EXPECT_FALSE(copia.endsWith(u'\x0c')) << "no closing form feed in the file";
    EXPECT_TRUE(copia.contains(QStringLiteral("      5,00  ARROZ"))) << copia.toStdString();
}

TEST_F(RascunhoNotaTest, NineItemsAPageTenWhenThereAreTen)
{
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select 110 + g, 'ITEM ' || g, 1, 1,"
        " '10063021' from generate_series(0, 8) g;"
        "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uveestprocod, uvessegcod,"
        " uveestempparcod, uvepesobruto, uvepesoliq, uvevolume) select (110 + g) * 10, 110 + g, 'V', 'FARDO', 'FD', 1,"
        " 110 + g, 1, 1, 1, 1, 1 from generate_series(0, 8) g;"
        "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,"
        " estqtdediverg, estgtcode, estgtcodi, estcustoreal) select 1, 110 + g, 100, 100, 0, 0, 0, 0, 10, 11, 1 from"
        " generate_series(0, 8) g");
    QList<TLinha> onze{{100, "1", "1.00"}, {101, "1", "1.00"}};
    for (int p = 110; p <= 118; ++p)
        onze.append({p, "1", "1.00"});
    pedido(1, 50, onze);
    faturar(1);
    pedido(2, 50, onze.mid(1));
    faturar(2);
    TFilaImpressaoDuplo fila;
    struct Caso {
        const char* pedidos;
        int paginas;       // page headers
        const char* itens; // the last page's count
    };
    for (const Caso& c : {Caso{"{1}", 2, "QTDE DE ITENS: 0002"}, Caso{"{2}", 1, "QTDE DE ITENS: 0010"}}) {
        const qsizetype antes = fila.Recebido().size();
        ImprimirRascunhoLay0001(selecao, QString::fromLatin1(c.pedidos), fila.Fila(), false, false);
        const QString impresso = QString::fromLatin1(fila.Recebido().mid(antes));
        EXPECT_EQ(impresso.count(QStringLiteral("QUANTIDADE  DESCRICAO")), c.paginas) << c.pedidos;
        EXPECT_EQ(impresso.count(QStringLiteral("        ") + QString(129, u'-') + QStringLiteral("\r\n\x0c")),
                  c.paginas - 1)
            << c.pedidos;
        EXPECT_TRUE(impresso.contains(QString::fromLatin1(c.itens))) << impresso.toStdString();
    }
}

} // namespace
