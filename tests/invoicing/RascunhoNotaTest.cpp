// Invoice drafts in layout 1 for a sales invoice: its seller, client and receivable installments; the goods receipt
// copy on the company's "AU" printer, without installments and prices; the page break after nine items.
#include "FaturamentoTeste.h"

#include "framework/routines/EventosExportacao.h"
#include "printing/manager/EventosLayoutsNativos.h"
#include "printing/manager/UnGerImpr.h"
#include "reports/EventosRascunho.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/PaginasEscP.h"
#include "tests/support/ScriptedAnswers.h"

#include "framework/widgets/FormAguarde.h"

#include <QFile>
#include <QLabel>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Adds to the invoicing fixture what the draft tests share: reading back the desktop file, the
// selection by order numbers and the key of an order's invoice.
class RascunhoNotaTest : public FaturamentoTeste {
protected:
    // A missing file and an empty one both give an empty string, so a test has to remove the file
    // before printing or it reads the previous print. Without the Text flag and decoded as
    // Latin-1, each byte becomes one character: CR LF and form feeds can be compared exactly.
    static QString desktop()
    {
        QFile f(ObterPastaDesktop() + QStringLiteral("/Rascunho.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    // The one parameter is a PostgreSQL array literal passed as text, such as "{1,2}". The drafts
    // come out by invoice number, whatever the order inside the braces; "{9}", an order not billed
    // here, gives an empty selection.
    const QString selecao = QStringLiteral("select * from nf where nfpvcod = any(cast(:0 as integer[])) order by nfnum");
    // The key of the invoice of an order.
    TChaveNota chave(int pedido)
    {
        // The four key columns are joined with commas into the single value the query returns,
        // then split again in the order of TChaveNota's members. value(i) falls back to an empty
        // string, so a short answer gives zeros and an empty series instead of an index error.
        const QStringList c = valor(QStringLiteral("select nfempparcod || ',' || nfparcod || ',' || nfnum || ',' || "
                                                   "nfserie from nf where nfpvcod = %1")
                                        .arg(pedido))
                                  .split(u',');
        return {c.value(0).toInt(), c.value(1).toInt(), c.value(2).toInt(), c.value(3)};
    }
};

TEST_F(RascunhoNotaTest, ASalesInvoiceAndItsGoodsReceiptCopy)
{
    TFilaImpressaoDuplo fila;
    // A file left by an earlier print would satisfy the checks on the copy below.
    QFile::remove(ObterPastaDesktop() + QStringLiteral("/Rascunho.txt"));
    pedido(1, 50, {{100, "5", "10.00"}, {101, "3", "7.50"}}, 2, 2);
    faturar(1);
    // The "AU" row sends the copy to the desktop file while the first pass goes to the queue, so
    // each pass can be checked apart from the other.
    sql("update pv set pvobsnf = 'ENTREGAR PELA MANHA' where pvcod = 1;"
        "insert into esi (esiempparcod, esiserv, esilay, esiimp) values (1, 'AU', 0, '<Arquivo>')");
    ScriptedAnswers respostas;
    respostas.Responder(mrOk);
    ImprimirRascunhoLay0001(selecao, QStringLiteral("{1}"), fila.Fila(), true, true);
    // One invoice in two passes: 1 + 1 = 2.
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Foram impressos 2 rascunhos.")) << "both passes count";

    const QString impresso = QString::fromLatin1(fila.Recebido());
    const QString numero = valor("select lpad(nfnum::text, 6, '0') from nf where nfpvcod = 1");
    // The margin of 8 blanks and the 15 characters of "PEDIDO: 0000001" make 23; padding to 38
    // puts CONTROLE at column 39.
    for (const QString& trecho :
         {QStringLiteral("        PEDIDO: 0000001").leftJustified(38) + QStringLiteral("CONTROLE: ") + numero,
          QStringLiteral("        OPERACAO : 1 VENDA\r\n"), QStringLiteral("        VENDEDOR: 7 - VENDEDOR UM\r\n"),
          QStringLiteral("        COND. PAGAMENTO : BOLETO\r\n"), QStringLiteral("PR.UNIT."),
          QStringLiteral("VALOR PRODUTOS: "), QStringLiteral("        ENTREGAR PELA MANHA\r\n")})
        EXPECT_TRUE(impresso.contains(trecho)) << trecho.toStdString() << "\n" << impresso.toStdString();
    // The installments, four to a line: code-number, due date, value.
    const QString parcela = valor("select cprpgcprcod || '-1' from cprpg join cpr on cprcod = cprpgcprcod where"
                                  " cprtipo = 'CRC' and cprpgcod = 1");
    // The margin directly before the number shows that installment 1 opens its line. The padding
    // to 11 characters also checks the width of the code-number column.
    EXPECT_TRUE(impresso.contains(QStringLiteral("        ") + parcela.leftJustified(11))) << impresso.toStdString();
    // The title belongs to the copy alone; finding it in the queue would mean the two passes were
    // mixed.
    EXPECT_FALSE(impresso.contains(QStringLiteral("AUTORIZACAO")));

    // The copy went to "<Arquivo>": no start codes, the title first, no installments, no prices.
    const QString copia = desktop();
    // startsWith, not contains: a start code written ahead of the title would fail here.
    EXPECT_TRUE(copia.startsWith(QStringLiteral("        AUTORIZACAO DE RECEBIMENTO DE MERCADORIA\r\n        PEDIDO: ")))
        << copia.toStdString();
    EXPECT_FALSE(copia.contains(QStringLiteral("COND. PAGAMENTO")));
    EXPECT_FALSE(copia.contains(QStringLiteral("PR.UNIT.")));
    EXPECT_FALSE(copia.endsWith(u'\x0c')) << "no closing form feed in the file";
    // The quantity is right-aligned with a decimal comma in 10 characters, as wide as the heading
    // QUANTIDADE: 6 blanks and "5,00".
    EXPECT_TRUE(copia.contains(QStringLiteral("      5,00  ARROZ"))) << copia.toStdString();
}

// A page breaks after nine items only if more than one is left over. Eleven items print as 9 + 2
// on two pages; ten stay together on one, so no page is opened for a single item.
TEST_F(RascunhoNotaTest, NineItemsAPageTenWhenThereAreTen)
{
    // generate_series(0, 8) includes both ends and gives nine products, 110 to 118, each with a
    // sale unit numbered ten times its code (1100 to 1180) and a stock of 100. With products 100
    // and 101 that makes the eleven the first order needs.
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
    // mid(1) drops product 100 and leaves ten lines.
    pedido(2, 50, onze.mid(1));
    faturar(2);
    TFilaImpressaoDuplo fila;
    struct Caso {
        const char* pedidos;
        int paginas;       // page headers
        // The count is that of the last page, not of the invoice: 0002 for eleven items, 0010 for
        // ten on a single page.
        const char* itens; // the last page's count
    };
    for (const Caso& c : {Caso{"{1}", 2, "QTDE DE ITENS: 0002"}, Caso{"{2}", 1, "QTDE DE ITENS: 0010"}}) {
        // The queue is shared by both cases and keeps growing, so each case reads only what was
        // added after this mark.
        const qsizetype antes = fila.Recebido().size();
        // With both flags off no copy is asked for, and no answers are scripted since no message
        // is expected.
        ImprimirRascunhoLay0001(selecao, QString::fromLatin1(c.pedidos), fila.Fila(), false, false);
        const QString impresso = QString::fromLatin1(fila.Recebido().mid(antes));
        EXPECT_EQ(impresso.count(QStringLiteral("QUANTIDADE  DESCRICAO")), c.paginas) << c.pedidos;
        // The rule of 129 dashes followed by a form feed marks a break between two pages, so it
        // occurs once less than there are pages: once for order 1, not at all for order 2.
        EXPECT_EQ(impresso.count(QStringLiteral("        ") + QString(129, u'-') + QStringLiteral("\r\n\x0c")),
                  c.paginas - 1)
            << c.pedidos;
        EXPECT_TRUE(impresso.contains(QString::fromLatin1(c.itens))) << impresso.toStdString();
        // As the printer lays it out: its set-up, a form feed ending each page, the page's first line.
        const TImpressoEscP paginas = LerEscP(fila.Recebido().mid(antes));
        // The order counts: in ESC/P the page length of ESC C is measured in lines of the current
        // spacing, so ESC 0 (eight lines to the inch) has to precede ESC C 44.
        EXPECT_EQ(paginas.Configuracao, (QStringList{QStringLiteral("ESC x 0"), QStringLiteral("ESC P"),
                                                     QStringLiteral("ESC SI"), QStringLiteral("ESC 0"),
                                                     QStringLiteral("ESC C 44")}));
        // Here the form feed after the last page counts too, unlike in the check of the breaks
        // above: 2 and 1.
        EXPECT_EQ(paginas.Avancos, c.paginas) << c.pedidos;
        EXPECT_EQ(TextoEm(paginas, c.paginas, 1, 9, 15), QStringLiteral("PEDIDO: 000000") + QLatin1Char(c.pedidos[1]))
            << c.pedidos;
    }
}

// The print manager's drafts: the filter's numbers bound on the selection's columns, the layout by its exact key;
// Cancel at the printer prints nothing and says nothing; through the manager the seeded "lay0001" row prints.
TEST_F(RascunhoNotaTest, TheManagersDraftsByTheirFilterAndKey)
{
    pedido(1, 50, {{100, "5", "10.00"}});
    faturar(1);
    pedido(2, 50, {{101, "3", "7.50"}});
    faturar(2);
    const QString nota1 = valor("select nfcod from nf where nfpvcod = 1");
    AbridorArquivos abridor;
    EscolherImpressoraArquivo();
    struct Caso {
        QString chave, parametros;
        bool cancelar;
        QString mensagem; // empty: none
        QStringList pedidos; // the drafts' orders, in order
    };
    const QString nada = QStringLiteral("Não existe nada a ser impresso.");
    // A zero in the filter sets no condition: P_PVCOD=0 beside a real P_NFCOD still finds the
    // draft. "2,1" prints order 1 first, as the selection decides the order and not the list.
    // Conditions add up, so P_CARCOD=999 leaves nothing of order 1. "LAY0001" fails because the
    // key is compared with its case.
    const QList<Caso> casos{
        {"lay0001", "P_PVCOD=1", false, "Foi impresso um rascunho.", {"0000001"}},
        {"lay0001", "P_NFCOD=" + nota1 + "&P_CARCOD=0&P_PVCOD=0&P_STA=0", false, "Foi impresso um rascunho.", {"0000001"}},
        {"lay0001", "P_PVCOD=2,1", false, "Foram impressos 2 rascunhos.", {"0000001", "0000002"}},
        {"lay0001", "P_PVCOD=1&P_CARCOD=999", false, nada, {}},
        {"lay0001", "P_PVCOD=1", true, {}, {}},
        {"LAY0001", "P_PVCOD=1", false, "Layout: LAY0001 não configurado no sistema.", {}},
        {"LAY_RASCUNHO_tembravi", "P_PVCOD=1", false, "Layout: LAY_RASCUNHO_tembravi não configurado no sistema.", {}},
    };
    for (const Caso& c : casos) {
        // The cases that print nothing expect no orders, and a file from the case before would
        // supply some.
        QFile::remove(ObterPastaDesktop() + QStringLiteral("/Rascunho.txt"));
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        respostas.ResponderDialogo(int(c.cancelar ? mrCancel : mrOk));
        ImprimirRascunhoNF(c.chave, MontarFiltroSQL(c.parametros));
        const QString rotulo = c.chave + u' ' + c.parametros;
        EXPECT_EQ(respostas.TextosMensagens(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem})
            << rotulo.toStdString();
        const QString impresso = desktop();
        QStringList pedidos;
        // Collects the order numbers in printed order: 8 skips "PEDIDO: " and 7 takes the
        // zero-padded number, so "PEDIDO: 0000001" gives "0000001". A draft printed twice or out
        // of order shows up as a different list.
        for (qsizetype i = impresso.indexOf(QStringLiteral("PEDIDO: ")); i >= 0;
             i = impresso.indexOf(QStringLiteral("PEDIDO: "), i + 1))
            pedidos << impresso.mid(i + 8, 7);
        EXPECT_EQ(pedidos, c.pedidos) << rotulo.toStdString();
    }
    // P_EMP is refused here with an exception, although the sales order of the same manager
    // accepts it.
    EXPECT_THROW(ImprimirRascunhoNF(QStringLiteral("lay0001"), MontarFiltroSQL(QStringLiteral("P_EMP=1"))),
                 EFiltroImpressao)
        << "a name the drafts do not take";

    InstalarGerenciadorImpressao();
    QFile::remove(ObterPastaDesktop() + QStringLiteral("/Rascunho.txt"));
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    // Answers the first dialog, the manager itself. The cast is unchecked, so this answer has to
    // be scripted before the printer's. The result returned is the one the form holds after the
    // click, not a fixed mrOk.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& f = static_cast<TFormGerImpr&>(w);
        EXPECT_EQ(f.QueryLay[u"gerimprarquivo"].AsString(), QStringLiteral("lay0001"));
        f.bbImpr->click();
        return f.ModalResult();
    });
    // Answers the printer dialog that the print button opens, while the manager's answer above is
    // still running.
    respostas.ResponderDialogo(int(mrOk));
    MostrarGerenciadorImpressao(QStringLiteral("RASCUNHO_NF"), QStringLiteral("P_NFCOD=") + nota1
                                                                   + QStringLiteral("&P_CARCOD=0&P_PVCOD=0&P_STA=0"));
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Foi impresso um rascunho.")});
    EXPECT_TRUE(desktop().contains(QStringLiteral("PEDIDO: 0000001")));
    // Both factories outlive the test, so they are cleared here for the tests that follow.
    DefinirFabricaGerenciadorImpressao(nullptr);
    DefinirFabricaEscolhaImpressora(nullptr);
}

// The draft frame through a layout of the test's own (one line per draft, "<INI>" as its start codes): the count of
// both passes, the second copy only with a printer of service "AU", the desktop file written by both passes and
// opened once, an empty selection giving the start codes alone and the count 0, the wait window counting drafts.
TEST_F(RascunhoNotaTest, TheDraftFrameThroughATestLayout)
{
    pedido(1, 50, {{100, "5", "10.00"}});
    faturar(1);
    pedido(2, 50, {{101, "3", "7.50"}});
    faturar(2);
    // Filled by the pass through its reference capture and cleared before each case.
    QStringList contagens;
    // The pass writes its drafts and returns how many there were; the message shows the sum over
    // the passes, so one invoice with its copy gives 1 + 1 = 2.
    const TPassagemRascunho teste = [&](TQuery& s, TImpressaoTexto& saida, bool copia,
                                        const std::function<void()>& aoRascunho) {
        // The start codes reach the queue but not the desktop file, which is why no expected file
        // content below holds "<INI>".
        saida.Preparar("<INI>");
        int n = 0;
        for (s.First(); !s.Eof(); s.Next(), ++n) {
            // Has to come before the label is read: this call moves the wait window on to the
            // current draft.
            aoRascunho();
            contagens << (FormAguarde() ? FormAguarde()->Label2->text() : QStringLiteral("sem aguarde"));
            saida.Linha(QStringLiteral("RASCUNHO %1%2").arg(s[u"nfpvcod"].AsInteger()).arg(copia ? " COPIA" : ""));
        }
        return n;
    };
    struct Caso {
        const char* nome;
        const char* pedidos;
        // nullptr inserts no row, while "" inserts a row with an empty printer name; the latter
        // has to give no copy either.
        const char* au; // the company's "AU" printer, nullptr: none
        bool segunda;
        // The queue's real name is known only once the case has created it, so "fila" stands in
        // the table and is replaced at the call.
        QString porta;   // "fila": the test's queue
        QString fila;    // what the queue received
        QString arquivo; // the desktop file
        int aberturas;
        QString mensagem;
        QStringList contagem;
    };
    const QString fila = QStringLiteral("fila");
    // The window's total covers both passes: one invoice with a copy counts "1 de 2" and "2 de 2".
    // With an empty "AU" printer the same texts come from two invoices in one pass. When both
    // passes go to the file, the second adds to the first's text and the file is still opened
    // once. Zero drafts take the plural message.
    const Caso casos[] = {
        {"one draft", "{1}", nullptr, false, fila, "<INI>RASCUNHO 1\r\n", "", 0, "Foi impresso um rascunho.",
         {"Rascunho 1 de 1"}},
        {"empty selection", "{9}", nullptr, false, fila, "<INI>", "", 0, "Foram impressos 0 rascunhos.", {}},
        {"copy asked, empty AU", "{1,2}", "", true, fila, "<INI>RASCUNHO 1\r\nRASCUNHO 2\r\n", "", 0,
         "Foram impressos 2 rascunhos.", {"Rascunho 1 de 2", "Rascunho 2 de 2"}},
        {"copy to the file", "{1}", "<Arquivo>", true, fila, "<INI>RASCUNHO 1\r\n", "RASCUNHO 1 COPIA\r\n", 1,
         "Foram impressos 2 rascunhos.", {"Rascunho 1 de 2", "Rascunho 2 de 2"}},
        {"both passes to the file", "{1}", "<Arquivo>", true, "<Arquivo>", "", "RASCUNHO 1\r\nRASCUNHO 1 COPIA\r\n",
         1, "Foram impressos 2 rascunhos.", {"Rascunho 1 de 2", "Rascunho 2 de 2"}},
        {"copy not asked", "{1}", "<Arquivo>", false, fila, "<INI>RASCUNHO 1\r\n", "", 0, "Foi impresso um rascunho.",
         {"Rascunho 1 de 1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Rows of the previous case would otherwise decide whether this one gets a copy.
        sql("delete from esi where esiserv = 'AU'");
        if (c.au)
            sql(QStringLiteral("insert into esi (esiempparcod, esiserv, esilay, esiimp) values (1, 'AU', 0, '%1')")
                    .arg(QString::fromLatin1(c.au))
                    .toUtf8()
                    .constData());
        QFile::remove(ObterPastaDesktop() + QStringLiteral("/Rascunho.txt"));
        TFilaImpressaoDuplo duplo;
        AbridorArquivos abridor;
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        contagens.clear();
        ImprimirRascunhos(teste, selecao, QString::fromLatin1(c.pedidos), c.porta == fila ? duplo.Fila() : c.porta, true,
                          c.segunda);
        EXPECT_EQ(QString::fromLatin1(duplo.Recebido()), c.fila);
        EXPECT_EQ(desktop(), c.arquivo);
        EXPECT_EQ(abridor.abertos.size(), c.aberturas);
        EXPECT_EQ(respostas.TextosMensagens(), QStringList{c.mensagem});
        EXPECT_EQ(contagens, c.contagem);
        // Passes when there is no wait window at all, or when the one there carries Tag 1.
        EXPECT_EQ(FormAguarde() ? FormAguarde()->Tag : 1, 1) << "the frame's wait window closed";
    }
}

// Both drafts' selections, the dispatcher's by its filter and the one of invoice keys, carry both names of each twin
// of nf and the payment term, so a layout reads its own names; the values are bound.
TEST_F(RascunhoNotaTest, TheSelectionsCarryBothNamesOfEachTwin)
{
    pedido(1, 50, {{100, "5", "10.00"}});
    faturar(1);
    QVariantList doFiltro, dasChaves;
    // The functions fill the value lists while this table is built. Holding pointers lets the loop
    // see the filled lists.
    const std::pair<QString, const QVariantList*> selecoes[] = {
        {MontarSQLRascunhoNF(MontarFiltroSQL(QStringLiteral("P_PVCOD=1")), doFiltro), &doFiltro},
        {SelecaoRascunhoNotas({chave(1)}, dasChaves), &dasChaves},
    };
    for (const auto& [sql, valores] : selecoes) {
        SCOPED_TRACE(sql.toStdString());
        // The filter's value has to travel in the list of bound values and not in the SQL text.
        EXPECT_FALSE(sql.contains(QStringLiteral("p_pvcod = 1")));
        TQuery q(sql);
        q.Open(*valores);
        ASSERT_EQ(q.RecordCount(), 1);
        // The pair "nfppcod=nfppcod" names one column twice on purpose of the loop: it only checks
        // that the payment term is there.
        for (const char* par : {"nfdemi=nfdtemi", "nfvc=nfvl", "nfpesob=nfpesobruto", "nfpvcarcod=nfcarcod",
                                "nfppcod=nfppcod", "nfpvcod=p_pvcod", "nfcod=p_nfcod"}) {
            const QStringList nomes = QString::fromLatin1(par).split(u'=');
            const TField* a = q.FindField(nomes[0]);
            const TField* b = q.FindField(nomes[1]);
            // Stops the test before a missing column is dereferenced below.
            ASSERT_TRUE(a && b) << par;
            // One of the two carries a time as well, so only their dates can be equal; comparing
            // them as text could fail.
            if (nomes[0] == u"nfdemi") {
                EXPECT_EQ(a->AsDate(), b->AsDate()) << "the issue date and its moment";
            } else {
                EXPECT_EQ(a->AsString(), b->AsString()) << par;
            }
        }
    }
}

// The draft print other subsystems call, handed invoice keys: the company's layout 1 prints them by party and
// number whatever order they came in, an excluded invoice and a key of no invoice left out; no keys print nothing
// and say nothing.
TEST_F(RascunhoNotaTest, TheDraftPrintByInvoiceKeys)
{
    pedido(1, 50, {{100, "5", "10.00"}});
    faturar(1);
    pedido(2, 50, {{101, "3", "7.50"}});
    faturar(2);
    pedido(3, 50, {{101, "1", "7.50"}});
    faturar(3);
    // Order 3's invoice exists and its key is valid; only the status "EX" keeps it out.
    sql("update conf set conflayrascunho = 1; update nf set nfsta = 'EX' where nfpvcod = 3");
    // Handed over as 2, 3, 1 and a number no invoice has, with a real series so that only the
    // number fails to match. Expected are orders 1 and 2, in that order.
    const QList<TChaveNota> notas{chave(2), chave(3), chave(1), {1, 50, 999999, chave(1).Serie}};
    const struct {
        const char* caso;
        QList<TChaveNota> notas;
        QStringList pedidos;
        QStringList mensagens;
    } casos[] = {
        {"three keys and one of no invoice", notas, {"0000001", "0000002"}, {"Foram impressos 2 rascunhos."}},
        {"no keys", {}, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFilaImpressaoDuplo fila;
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        // Without keys the queue has to stay empty as well; even the message of zero drafts, which
        // the frame gives for an empty selection, does not appear.
        ImprimirRascunhoNota(c.notas, fila.Fila(), true, false);
        EXPECT_EQ(respostas.TextosMensagens(), c.mensagens);
        const QString impresso = QString::fromLatin1(fila.Recebido());
        QStringList pedidos;
        for (qsizetype i = impresso.indexOf(QStringLiteral("PEDIDO: ")); i >= 0;
             i = impresso.indexOf(QStringLiteral("PEDIDO: "), i + 1))
            pedidos << impresso.mid(i + 8, 7);
        EXPECT_EQ(pedidos, c.pedidos);
    }
}

// The print manager's "PEDIDO_VENDA": the order of the filter with its header and items, P_USU no condition, another
// company's code selecting nothing; "lay0002" with the product's reference; Cancel at the printer prints nothing.
TEST_F(RascunhoNotaTest, TheManagersSalesOrder)
{
    // Neither order is billed: this print needs no invoice.
    pedido(1, 50, {{100, "5", "10.00"}, {101, "3", "7.50"}});
    pedido(2, 50, {{101, "1", "7.50"}});
    AbridorArquivos abridor;
    EscolherImpressoraArquivo();
    const QString arquivo = ObterPastaDesktop() + QStringLiteral("/Pedido.txt");
    struct Caso {
        QString chave, parametros;
        bool cancelar;
        QString mensagem;
        // Empty demands that the file does not exist, which is stricter than finding no text in
        // it.
        QStringList trechos; // empty: no file
    };
    // Of the list "2,1" only order 1 is printed; the check after the loop over the pieces forbids
    // order 2 in each case. P_USU=12 matches nothing in the data set up here and still lets the
    // order through, while P_EMP=2 excludes it.
    const QList<Caso> casos{
        {"tv_pedido_venda", "P_PVCOD=1&P_USU=12&P_EMP=1", false, {},
         {"Pedido de Venda", "Pedido:   1", "ARROZ", "Valor Total: "}},
        {"tv_pedido_venda", "P_PVCOD=2,1", false, {}, {"Pedido:   1 "}},
        {"tv_pedido_venda", "P_PVCOD=1&P_EMP=2", false, "Não existe nada a ser impresso.", {}},
        {"tv_pedido_venda", "P_PVCOD=1", true, {}, {}},
        // The reference column after the code, the description narrower.
        {"lay0002", "P_PVCOD=1", false, {},
         {"Código    Ref.      Descrição                                    Unid.", "\r\n100       REF-100   ARROZ"}},
    };
    // Set for both layouts, so a missing "REF-" in "tv_pedido_venda" is due to the layout and not
    // to empty data.
    sql("update pro set proref = 'REF-' || procod");
    for (const Caso& c : casos) {
        QFile::remove(arquivo);
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        respostas.ResponderDialogo(int(c.cancelar ? mrCancel : mrOk));
        ImprimirPedidoVenda(c.chave, MontarFiltroSQL(c.parametros));
        const std::string rotulo = (c.chave + u' ' + c.parametros).toStdString();
        EXPECT_EQ(respostas.TextosMensagens(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << rotulo;
        QFile f(arquivo);
        // Asked before the text is read, since a file that cannot be opened also reads as empty.
        EXPECT_EQ(f.exists(), !c.trechos.isEmpty()) << rotulo;
        const QString impresso = f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
        for (const QString& t : c.trechos)
            EXPECT_TRUE(impresso.contains(t)) << rotulo << ": " << t.toStdString() << "\n" << impresso.toStdString();
        EXPECT_FALSE(impresso.contains(QStringLiteral("Pedido:   2"))) << rotulo;
        // Compares two truths, so it checks both directions: the reference has to appear with
        // "lay0002" and must not with the other key.
        EXPECT_EQ(impresso.contains(QStringLiteral("REF-")), c.chave == QLatin1String("lay0002")) << rotulo;
    }
    DefinirFabricaEscolhaImpressora(nullptr);
}

} // namespace
