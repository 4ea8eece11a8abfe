// Invoice drafts in layouts 2 and 3 as a matrix printer lays them out (set-up, pages at each form feed, the codes
// inside lines), against golden files: through the print manager's dispatcher and, for layout 3, through the draft
// print other subsystems call by the company's conflayrascunho; to a printer and to the desktop file.
#include "FaturamentoTeste.h"

#include "framework/routines/EventosExportacao.h"
#include "printing/manager/EventosLayoutsNativos.h"
#include "printing/manager/FiltroImpressao.h"
#include "reports/EventosRascunho.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/PaginasEscP.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>

#include <algorithm>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class RascunhoLayoutsTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        // Products 200 to 239, the first with a description longer than the narrow column.
        sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, proref) select 200 + g, case g when 0 "
            "then 'ARROZ PARBOILIZADO TIPO 1 PACOTE 5 KG' else 'PRODUTO ' || (200 + g) end, 1, 1, '10063021', 'R' || g"
            " from generate_series(0, 39) g;"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uveestprocod, uvessegcod,"
            " uveestempparcod, uvepesobruto, uvepesoliq, uvevolume) select (200 + g) * 10, 200 + g, 'V', 'FARDO 10',"
            " 'FD', 1, 200 + g, 1, 1, 2, 1.5, 1 from generate_series(0, 39) g;"
            "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,"
            " estqtdediverg, estgtcode, estgtcodi, estcustoreal) select 1, 200 + g, 500, 500, 0, 0, 0, 0, 10, 11, 1"
            " from generate_series(0, 39) g;"
            "insert into plpg (plpgcod, plpgdes, plpgnumparc, plpgdisp, plpgcondicao) values (3, '30 A 150', 5, 'S',"
            " '30;60;90;120;150');"
            "update cli set cliruaent = 'RUA DAS FLORES', clibaient = 'CENTRO', clinroent = '123', clicepent ="
            " '70000000', clifoneent = '6133330000' where cliparcod = 50;"
            "update par set parfan = 'CENTRAL', parcnpjcpf = '11222333000181', parierg = '0712345600155' where"
            " parcod = 50");
        EscolherPorta();
    }
    void TearDown() override
    {
        DefinirFabricaEscolhaImpressora(nullptr);
        FaturamentoTeste::TearDown();
    }
    // An invoiced order of client 50 with `itens` lines of products 200 on (2 of each at 3,50).
    void notaComItens(int pedido, int itens, int plano = 1, int cobranca = 1)
    {
        QList<TLinha> linhas;
        for (int i = 0; i < itens; ++i)
            linhas.append({200 + i, "2", "3.50"});
        FaturamentoTeste::pedido(pedido, 50, linhas, plano, cobranca);
        faturar(pedido);
    }
    // The printer dialog the dispatcher asks answered with `porta` (the test's queue by default).
    void EscolherPorta(const QString& porta = {})
    {
        m_porta = porta;
        DefinirFabricaEscolhaImpressora([this] {
            auto w = std::make_unique<QWidget>();
            (new QLabel(w.get()))->setObjectName(QStringLiteral("PanelMensagem"));
            (new QLabel(m_porta.isEmpty() ? fila.Fila() : m_porta, w.get()))
                ->setObjectName(QStringLiteral("LabelPorta"));
            auto* copias = new QSpinBox(w.get());
            copias->setObjectName(QStringLiteral("SpinEdit1"));
            copias->setValue(1);
            return w;
        });
    }
    static QByteArray desktop()
    {
        QFile f(ObterPastaDesktop() + QStringLiteral("/Rascunho.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The bytes as the printer lays them out, one line a line: its set-up, its form feeds, each page's lines (the
    // codes inside a line shown by name); the day's date and time as <DATA> and <HORA>.
    static QByteArray legivel(const QByteArray& bytes)
    {
        const TImpressoEscP p = LerEscP(bytes);
        QString t = QStringLiteral("CONFIGURACAO: ") + p.Configuracao.join(QStringLiteral(" | ")) + u'\n'
                    + QStringLiteral("AVANCOS: %1, COM LINHA: %2\n").arg(p.Avancos).arg(p.AvancosComLinha);
        for (int i = 0; i < p.Paginas.size(); ++i) {
            t += QStringLiteral("==== PAGINA %1 ====\n").arg(i + 1);
            for (QString l : p.Paginas[i])
                t += l.replace(QStringLiteral("\x1b"), QStringLiteral("<ESC>")) + u'\n';
        }
        t.replace(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d\\d\\d\\d")), QStringLiteral("<DATA>"))
            .replace(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("<HORA>"));
        return t.toLatin1();
    }
    static void conferir(const QByteArray& bytes, const char* golden)
    {
        ConferirGolden(legivel(bytes), CaminhoFonte(TAVOREN_GOLDEN "/") + QString::fromLatin1(golden));
    }
    // Drafts through the print manager's dispatcher; what the queue received.
    QByteArray pelaGerencia(const char* chave, const char* parametros, const QString& mensagem)
    {
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        respostas.ResponderDialogo(int(mrOk));
        const qsizetype antes = fila.Recebido().size();
        ImprimirRascunhoNF(QString::fromLatin1(chave), MontarFiltroSQL(QString::fromLatin1(parametros)));
        EXPECT_EQ(respostas.TextosMensagens(), QStringList{mensagem}) << chave << ' ' << parametros;
        return fila.Recebido().mid(antes);
    }
    TChaveNota chave(int pedido)
    {
        const QStringList c = valor(QStringLiteral("select nfempparcod || ',' || nfparcod || ',' || nfnum || ',' || "
                                                   "nfserie from nf where nfpvcod = %1")
                                        .arg(pedido))
                                  .split(u',');
        return {c.value(0).toInt(), c.value(1).toInt(), c.value(2).toInt(), c.value(3)};
    }
    TFilaImpressaoDuplo fila;
    AbridorArquivos abridor;
    QString m_porta;
};

// Layout 2 through the dispatcher: 10 items on one page, 11 as 9 and 2 (the totals counting 0002), a discount
// column and a description cut at 30, the address without its number; a consumer named on the order (with and
// without a document) in place of the client's code, trade name and document. To the desktop file the codes inside
// the lines stay (ESC 2 opening "CLIENTE: ", ESC 0 closing "LOCALIDADE: ") and the start codes and the last form
// feed do not.
TEST_F(RascunhoLayoutsTest, Lay0002ThroughTheDispatcher)
{
    notaComItens(1, 10, 2, 2);
    notaComItens(2, 11);
    notaComItens(3, 3);
    notaComItens(4, 1);
    sql("update nfi set nfivldesc = 1.25 where nfiprocod = 200;"
        "update pv set pvnomecliente = 'JOAO DA SILVA', pvecfcpf = '12345678901' where pvcod = 3;"
        "update pv set pvnomecliente = 'MARIA SOUZA', pvecfcpf = '' where pvcod = 4;"
        "update pv set pvobsnf = 'ENTREGAR PELA MANHA' where pvcod = 1");
    const QByteArray porta = pelaGerencia("lay0002", "P_PVCOD=1,2,3,4", QStringLiteral("Foram impressos 4 rascunhos."));
    conferir(porta, "rascunho-lay0002-porta.txt");
    const TImpressoEscP paginas = LerEscP(porta);
    EXPECT_EQ(paginas.Configuracao, (QStringList{QStringLiteral("ESC x 0"), QStringLiteral("ESC P"),
                                                 QStringLiteral("ESC SI"), QStringLiteral("ESC 0"),
                                                 QStringLiteral("ESC C 44")}));
    const QString texto = QString::fromLatin1(porta);
    EXPECT_TRUE(texto.contains(QStringLiteral("        ENDERECO: RUA DAS FLORES CENTRO\r\n"))) << "no number";
    EXPECT_EQ(texto.count(QStringLiteral("QTDE DE ITENS: 0010")), 1);
    EXPECT_EQ(texto.count(QStringLiteral("QTDE DE ITENS: 0002")), 1) << "the 11 items' last page";
    EXPECT_TRUE(texto.contains(QStringLiteral("\x1b\x32" "CLIENTE: JOAO DA SILVA\r\n        C.N.P.J./C.P.F.: "
                                              "123.456.789-01\r\n        ENDERECO: ")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CLIENTE: MARIA SOUZA\r\n        C.N.P.J./C.P.F.: ../-\r\n")))
        << "an empty document: the mask's separators";

    EscolherPorta(QStringLiteral("<Arquivo>"));
    QFile::remove(ObterPastaDesktop() + QStringLiteral("/Rascunho.txt"));
    pelaGerencia("lay0002", "P_PVCOD=1,2,3,4", QStringLiteral("Foram impressos 4 rascunhos."));
    const QByteArray arquivo = desktop();
    conferir(arquivo, "rascunho-lay0002-arquivo.txt");
    EXPECT_FALSE(arquivo.startsWith('\x1b')) << "no start codes";
    EXPECT_FALSE(arquivo.endsWith('\x0c')) << "no last form feed";
    EXPECT_TRUE(arquivo.contains("        \x1b\x32" "CLIENTE: 000000050 - MERCADO CENTRAL LTDA\r\n"));
    EXPECT_TRUE(arquivo.contains("LOCALIDADE: 0 - \x1b\x30\r\n"));
    EXPECT_EQ(arquivo.count('\x0c'), 3) << "between the drafts only: the 11 items' page break is the printer's";
    EXPECT_EQ(abridor.abertos.size(), 1);
}

// Layout 3 by both roads: 37 items on one page, 38 as 36 and 2 (the totals counting 0002) under a dashed line and
// the whole head again; five installments four to a line; a consumer named on the order right after ESC 2 and no
// trade-name line. The company's draft print (conflayrascunho 5) prints the same drafts and, with the "AU" printer
// set to the desktop file, the goods receipt copy there (the title with its SO, the receipt's title on line 2, no
// installments nor prices; the form feeds between drafts but not the start codes nor the last one); with an empty
// "AU" printer only the first pass and its count.
TEST_F(RascunhoLayoutsTest, Lay0003ByBothRoads)
{
    notaComItens(1, 37, 3, 2);
    notaComItens(2, 38);
    notaComItens(3, 2);
    sql("update pv set pvnomecliente = 'JOAO DA SILVA' where pvcod = 3;"
        "update pv set pvobsnf = 'ENTREGAR PELA MANHA NO DEPOSITO DOS FUNDOS, PROCURAR O SENHOR ANTONIO DO "
        "RECEBIMENTO, QUE CONFERE AS CAIXAS' where pvcod = 1");
    const QByteArray gerencia = pelaGerencia("lay0003", "P_PVCOD=1,2,3", QStringLiteral("Foram impressos 3 rascunhos."));
    conferir(gerencia, "rascunho-lay0003-porta.txt");
    const TImpressoEscP paginas = LerEscP(gerencia);
    EXPECT_EQ(paginas.Configuracao, (QStringList{QStringLiteral("ESC x 0"), QStringLiteral("ESC P"),
                                                 QStringLiteral("ESC 2"), QStringLiteral("ESC DC2"),
                                                 QStringLiteral("ESC C 66")}));
    // Drafts of 37, 38 (two pages) and 2 items: a form feed after each page, the last one too.
    EXPECT_EQ(paginas.Avancos, 4);
    ASSERT_EQ(paginas.Paginas.size(), 4);
    const auto linhaInicia = [&paginas](int pagina, const QString& inicio) {
        for (const QString& l : paginas.Paginas[pagina])
            if (l.startsWith(inicio))
                return true;
        return false;
    };
    EXPECT_TRUE(linhaInicia(0, QStringLiteral("QTDE DE ITENS: 0037     ")));
    EXPECT_EQ(paginas.Paginas[1].last(), QString(80, u'-'));
    EXPECT_TRUE(linhaInicia(2, QStringLiteral("QTDE DE ITENS: 0002     ")));
    EXPECT_TRUE(linhaInicia(3, QStringLiteral("\x1b\x32" "CLIENTE: JOAO DA SILVA")));

    sql("update conf set conflayrascunho = 5;"
        "insert into esi (esiempparcod, esiserv, esilay, esiimp) values (1, 'AU', 0, '<Arquivo>')");
    const QList<TChaveNota> notas{chave(3), chave(1), chave(2)};
    struct Caso {
        const char* nome;
        const char* au;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{"copy to the desktop file", "<Arquivo>", "Foram impressos 6 rascunhos."},
                          Caso{"an empty AU printer", "", "Foram impressos 3 rascunhos."}}) {
        SCOPED_TRACE(c.nome);
        sql(QStringLiteral("update esi set esiimp = '%1' where esiserv = 'AU'").arg(QString::fromLatin1(c.au))
                .toUtf8()
                .constData());
        QFile::remove(ObterPastaDesktop() + QStringLiteral("/Rascunho.txt"));
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        const qsizetype antes = fila.Recebido().size();
        ImprimirRascunhoNota(notas, fila.Fila(), true, true);
        EXPECT_EQ(respostas.TextosMensagens(), QStringList{QString::fromLatin1(c.mensagem)});
        EXPECT_EQ(legivel(fila.Recebido().mid(antes)), legivel(gerencia)) << "the same drafts by both roads";
        const QByteArray copia = desktop();
        if (!*c.au) {
            EXPECT_TRUE(copia.isEmpty());
            continue;
        }
        conferir(copia, "rascunho-lay0003-copia.txt");
        EXPECT_TRUE(copia.startsWith("\x0e" + QByteArray(16, ' ') + "RASCUNHO" + QByteArray(16, ' ')
                                     + "\r\nAUTORIZACAO DE RECEBIMENTO DE MERCADORIA\r\nPEDIDO: "));
        EXPECT_FALSE(copia.contains("COND. PAGAMENTO"));
        EXPECT_FALSE(copia.contains("PR.UNIT"));
        EXPECT_FALSE(copia.endsWith('\x0c'));
        EXPECT_EQ(copia.count('\x0c'), 2) << "between the three drafts only: a page break is the printer's";
    }
}

// The drafts on the 80-column course (QUENTARO, MURKO): their items by the product view of the packaging's
// sub-segment, so products 200 to 241 get sub-segment 1; invoices numbered from `primeira` + 1, the installments'
// due dates fixed at 02/03/2026 plus their terms.
class RascunhosOitentaTest : public RascunhoLayoutsTest {
protected:
    void preparar(int primeira)
    {
        sql(QStringLiteral(
                "insert into sseg (ssegcod, ssegdes) values (1, 'FARDO 10') on conflict do nothing;"
                "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, proref) select 200 + g, 'PRODUTO '"
                " || (200 + g), 1, 1, '10063021', 'R' || g from generate_series(40, 41) g;"
                "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uveestprocod, uvessegcod,"
                " uveestempparcod, uvepesobruto, uvepesoliq, uvevolume) select (200 + g) * 10, 200 + g, 'V',"
                " 'FARDO 10', 'FD', 1, 200 + g, 1, 1, 2, 1.5, 1 from generate_series(40, 41) g;"
                "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,"
                " estqtdediverg, estgtcode, estgtcodi, estcustoreal) select 1, 200 + g, 500, 500, 0, 0, 0, 0, 10, 11,"
                " 1 from generate_series(40, 41) g;"
                "update pro set prossegcod = 1;"
                "insert into pp (ppcod, ppdes) values (3, 'PRAZO 30') on conflict do nothing;"
                "insert into plpg (plpgcod, plpgdes, plpgnumparc, plpgdisp, plpgcondicao) values (4, '4X', 4, 'S',"
                " '30;60;90;120');"
                "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr) values"
                " (501, 'REMESSA', 'S', 'A', 'VE', 'G', 'NF', 'S');"
                "update el set elnfnum = %1 where ellaycod = 1")
                .arg(primeira)
                .toUtf8()
                .constData());
    }
    // An invoice as notaComItens makes it, its dates, payment term and sold values fixed.
    void nota(int pedido, int itens, int plano = 1)
    {
        notaComItens(pedido, itens, plano, 2);
        sql(QStringLiteral("update cprpg set cprpgdvenc = date '2026-03-02' + (cprpgdvenc - nfdemi::date) from cpr "
                           "join nf on nfcod = cprnfcod where cprpgcprcod = cprcod and nfpvcod = %1;"
                           "update nf set nfdemi = '2026-03-02', nfdtemi = '2026-03-02', nfppcod = 3 where nfpvcod = %1;"
                           "update nfi set nfi_val_vendido = 3.50 from nf where nfpvcod = %1 and nfinfnum = nfnum and"
                           " nfinfserie = nfserie and nfinfparcod = nfparcod")
                .arg(pedido)
                .toUtf8()
                .constData());
    }
    // The draft print other subsystems call, the company's layout `layout` with the "AU" printer `au`; what the
    // queue received.
    QByteArray pelaConfiguracao(int layout, const QList<int>& pedidos, const QString& au, const QString& mensagem)
    {
        sql(QStringLiteral("update conf set conflayrascunho = %1; delete from esi where esiserv = 'AU';"
                           "insert into esi (esiempparcod, esiserv, esilay, esiimp) values (1, 'AU', 0, '%2')")
                .arg(layout)
                .arg(au)
                .toUtf8()
                .constData());
        QList<TChaveNota> notas;
        for (int p : pedidos)
            notas << chave(p);
        QFile::remove(ObterPastaDesktop() + QStringLiteral("/Rascunho.txt"));
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        const qsizetype antes = fila.Recebido().size();
        ImprimirRascunhoNota(notas, fila.Fila(), true, true);
        EXPECT_EQ(respostas.TextosMensagens(), QStringList{mensagem});
        return fila.Recebido().mid(antes);
    }
    static int linhaQueInicia(const QStringList& pagina, const QString& inicio)
    {
        for (int i = 0; i < pagina.size(); ++i)
            if (pagina[i].startsWith(inicio))
                return i + 1;
        return 0;
    }
};

// QUENTARO by both roads: 40 items on one page, 41 as 39 and 2 (the totals counting 0002) after the dashed line; four
// installments a full line then an empty one, a 1.234,56 installment without its bar; an operation of status "G"
// as "OPERACAO : 3 "; a quantity 0 at a unit price of 0,00. No printer codes in the first pass; the goods receipt
// copy on the "AU" printer after the 10-pitch 66-line codes, without installments and prices.
TEST_F(RascunhosOitentaTest, QuentaroByBothRoads)
{
    preparar(22900);
    nota(2291, 40);
    nota(2292, 41, 4);
    nota(2293, 2, 2);
    sql("update cprpg set cprpgv = 1234.56 from cpr join nf on nfcod = cprnfcod where cprpgcprcod = cprcod and"
        " nfpvcod = 2293 and cprpgcod = 1;"
        "update nf set nfopnfcod = 501 where nfpvcod = 2293;"
        "update nfi set nfiqtde = 0 from nf where nfpvcod = 2293 and nfinfnum = nfnum and nfinfserie = nfserie and"
        " nfiprocod = 201;"
        "update pv set pvobs = 'ENTREGAR PELA MANHA' where pvcod = 2291");
    const QByteArray porta =
        pelaGerencia("LAY_RASCUNHO_QUENTARO", "P_PVCOD=2291,2292,2293", QStringLiteral("Foram impressos 3 rascunhos."));
    conferir(porta, "rascunho-quentaro-porta.txt");
    const TImpressoEscP p = LerEscP(porta);
    EXPECT_TRUE(p.Configuracao.isEmpty()) << "the printer's own setting";
    ASSERT_EQ(p.Paginas.size(), 4) << "40 on one page, 39 and 2, then 2; a form feed after each";
    EXPECT_GT(linhaQueInicia(p.Paginas[0], QStringLiteral("QTDE DE ITENS: 0040")), 0);
    EXPECT_EQ(p.Paginas[1].last(), QString(80, u'-'));
    EXPECT_GT(linhaQueInicia(p.Paginas[2], QStringLiteral("QTDE DE ITENS: 0002")), 0);
    EXPECT_GT(linhaQueInicia(p.Paginas[3], QStringLiteral("OPERACAO : 3 REMESSA")), 0);
    EXPECT_TRUE(p.Paginas[3].join(u'\n').contains(QStringLiteral("1.234,56")));
    EXPECT_FALSE(p.Paginas[3].join(u'\n').contains(QStringLiteral("1.234,56 |")));
    EXPECT_TRUE(p.Paginas[3].contains(QStringLiteral("0    FD  ") + QStringLiteral("PRODUTO 201").leftJustified(44)
                                      + QStringLiteral("R1").rightJustified(12) + QStringLiteral("0,00").rightJustified(10)
                                      + QStringLiteral("0,00").rightJustified(10)))
        << "a quantity 0 at 0,00";

    // The company's draft print: the same drafts, then the copy on the "AU" printer (the same queue).
    const QByteArray ambas = pelaConfiguracao(4, {2291, 2292, 2293}, fila.Fila(), QStringLiteral("Foram impressos 6 rascunhos."));
    ASSERT_TRUE(ambas.startsWith(porta)) << "the first pass as the dispatcher's";
    const QByteArray copia = ambas.mid(porta.size());
    conferir(copia, "rascunho-quentaro-copia.txt");
    const TImpressoEscP c = LerEscP(copia);
    EXPECT_EQ(c.Configuracao, (QStringList{QStringLiteral("ESC x 0"), QStringLiteral("ESC P"), QStringLiteral("ESC 2"),
                                           QStringLiteral("ESC DC2"), QStringLiteral("ESC C 66")}));
    EXPECT_EQ(c.Paginas[0].first(), QStringLiteral("AUTORIZACAO DE RECEBIMENTO DE MERCADORIA"));
    EXPECT_FALSE(copia.contains("COND. PAGAMENTO"));
    EXPECT_FALSE(copia.contains("PR.UNIT"));
    EXPECT_TRUE(copia.contains("VALOR TOTAL: "));
}

// MURKO by both roads: 37 items on one page, 38 as 36 and 2 whose second page repeats the whole header with the
// installments and counts 0002; four installments, a 1.000,00 installment cut without its bar; the supply line
// naming an employee. The receipt, signatures and stamp never run past the 66-line form: after 37 items, and an
// observation too long for the rest of the form, they begin a new page with the header. To the desktop file the
// page breaks show no form feed, the drafts are separated by one; the copy with its title and REFERENCIA column.
TEST_F(RascunhosOitentaTest, MurkoByBothRoads)
{
    preparar(22920);
    nota(2294, 37);
    nota(2295, 38, 4);
    nota(2296, 3, 2);
    sql("insert into par (parcod, pardes, parmuncod, parsit) values (62, 'REPOSITOR JOSE', 5300108, 'A');"
        "update cli set clirespabas = 2, clirespabasfunparcod = 62 where cliparcod = 50;"
        "update conf set conf_usa_abastecimento = 'S';"
        "update cprpg set cprpgv = 1000 from cpr join nf on nfcod = cprnfcod where cprpgcprcod = cprcod and"
        " nfpvcod = 2296 and cprpgcod = 1;"
        "update pv set pvobs = 'PRIMEIRA PARTE DA OBSERVACAO DO PEDIDO, ENTREGAR NO DEPOSITO DOS FUNDOS' || chr(13) ||"
        " chr(10) || repeat('CONFERIR AS CAIXAS NA CHEGADA ', 6) || 'E AVISAR O COMPRADOR ANTES DA ULTIMA LINHA'"
        " where pvcod = 2296");
    const QByteArray porta =
        pelaGerencia("LAY_RASCUNHO_MURKO", "P_PVCOD=2294,2295,2296", QStringLiteral("Foram impressos 3 rascunhos."));
    conferir(porta, "rascunho-murko-porta.txt");
    const TImpressoEscP p = LerEscP(porta);
    EXPECT_EQ(p.Configuracao, (QStringList{QStringLiteral("ESC x 0"), QStringLiteral("ESC P"), QStringLiteral("ESC 2"),
                                           QStringLiteral("ESC DC2"), QStringLiteral("ESC C 66")}));
    for (const QStringList& pagina : p.Paginas)
        EXPECT_LE(pagina.size(), 66) << pagina.join(u'\n').toStdString();
    // 37 items, then the footer on a page of its own; 36, 2 and the footer; 3 items, the footer, and the rest of the
    // observation on a page of its own.
    ASSERT_EQ(p.Paginas.size(), 6);
    EXPECT_EQ(linhaQueInicia(p.Paginas[0], QStringLiteral("QTDE DE ITENS: ")), 0);
    EXPECT_GT(linhaQueInicia(p.Paginas[0], QStringLiteral("2    FD  PRODUTO 236")), 0);
    EXPECT_EQ(linhaQueInicia(p.Paginas[1], QStringLiteral("QTDE DE ITENS: 0000")), 41) << "counted since its header";
    EXPECT_EQ(p.Paginas[2].last(), QString(80, u'-'));
    EXPECT_GT(linhaQueInicia(p.Paginas[3], QStringLiteral("COND. PAGAMENTO : BOLETO - PRAZO 30")), 0);
    EXPECT_GT(linhaQueInicia(p.Paginas[3], QStringLiteral("QTDE DE ITENS: 0002")), 0);
    EXPECT_EQ(linhaQueInicia(p.Paginas[4], QStringLiteral("==========")), 16) << "3 items: the footer in place";
    EXPECT_EQ(linhaQueInicia(p.Paginas[4], QString(80, u'=')), 16);
    EXPECT_EQ(p.Paginas[4][39], QString(80, u'='));
    EXPECT_GT(linhaQueInicia(p.Paginas[4], QStringLiteral("RESP. ABAST.: 62 - REPOSITOR JOSE")), 0);
    EXPECT_EQ(p.Paginas[4].size(), 66);
    EXPECT_GT(linhaQueInicia(p.Paginas[5], QStringLiteral("COND. PAGAMENTO : ")), 0);
    EXPECT_TRUE(p.Paginas[5].last().endsWith(QStringLiteral("ULTIMA LINHA"))) << "the observation's rest after the header";

    EscolherPorta(QStringLiteral("<Arquivo>"));
    QFile::remove(ObterPastaDesktop() + QStringLiteral("/Rascunho.txt"));
    pelaGerencia("LAY_RASCUNHO_MURKO", "P_PVCOD=2294,2295,2296", QStringLiteral("Foram impressos 3 rascunhos."));
    const QByteArray arquivo = desktop();
    EXPECT_EQ(arquivo.count('\x0c'), 2) << "between the drafts only";
    EXPECT_FALSE(arquivo.startsWith('\x1b'));

    const QByteArray ambas = pelaConfiguracao(3, {2294, 2295, 2296}, QStringLiteral("<Arquivo>"),
                                              QStringLiteral("Foram impressos 6 rascunhos."));
    EXPECT_EQ(legivel(ambas), legivel(porta)) << "the same first pass by both roads";
    const QByteArray copia = desktop();
    conferir(copia, "rascunho-murko-copia.txt");
    EXPECT_TRUE(copia.startsWith("AUTORIZACAO DE RECEBIMENTO DE MERCADORIA\r\n"));
    EXPECT_TRUE(copia.contains("REFERENCIA"));
    EXPECT_FALSE(copia.contains("COND. PAGAMENTO"));
}

// TEMBRAVI by both roads: 36 and 37 items on one page, 38 as 36 and 2 counting 0002; the header of 80 columns, no
// title; a price of 1.000.000,00 printed whole, widening its line; the goods receipt copy without prices.
TEST_F(RascunhosOitentaTest, TembraviByBothRoads)
{
    preparar(23000);
    nota(2301, 36);
    nota(2302, 37);
    nota(2303, 38);
    nota(2304, 2, 2);
    sql("update nfi set nfivlunit = 1000000, nfivl = 2000000 from nf where nfpvcod = 2304 and nfinfnum = nfnum and"
        " nfinfserie = nfserie and nfiprocod = 200");
    const QByteArray porta = pelaGerencia("LAY_RASCUNHO_TEMBRAVI", "P_PVCOD=2301,2302,2303,2304",
                                          QStringLiteral("Foram impressos 4 rascunhos."));
    conferir(porta, "rascunho-tembravi-porta.txt");
    const TImpressoEscP p = LerEscP(porta);
    EXPECT_EQ(p.Configuracao, (QStringList{QStringLiteral("ESC x 0"), QStringLiteral("ESC P"), QStringLiteral("ESC 2"),
                                           QStringLiteral("ESC DC2"), QStringLiteral("ESC C 66")}));
    ASSERT_EQ(p.Paginas.size(), 5);
    const QString cabecalho = QStringLiteral("QTDE UN  ") + QStringLiteral("DESCRICAO").leftJustified(44)
                              + QStringLiteral(" CODIGO") + QStringLiteral("PR.UNIT").rightJustified(10)
                              + QStringLiteral("PR.TOTAL").rightJustified(10);
    const struct {
        const char* caso;
        int pagina;
        QString linha;  // a line that starts so
        int numero;     // its line number on the page (0: anywhere)
    } casos[] = {
        {"36 items: one page", 0, QStringLiteral("QTDE DE ITENS: 0036"), 0},
        {"no title: the numbers first", 0, QStringLiteral("PEDIDO: 0002301          CONTROLE: 023001"), 1},
        {"the headings, 80 columns", 0, cabecalho, 20},
        {"37 items: one page", 1, QStringLiteral("QTDE DE ITENS: 0037"), 0},
        {"38 items: 36, the dashes", 2, QString(80, u'-'), 58},
        {"then 2, counting 0002", 3, QStringLiteral("QTDE DE ITENS: 0002"), 0},
        {"a price of a million whole", 4,
         QStringLiteral("2    FD  ") + QStringLiteral("ARROZ PARBOILIZADO TIPO 1 PACOTE 5 KG").leftJustified(44)
             + QStringLiteral("    200") + QStringLiteral(" 1.000.000,00") + QStringLiteral(" 2.000.000,00"),
         22},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const int n = linhaQueInicia(p.Paginas[c.pagina], c.linha);
        EXPECT_GT(n, 0) << p.Paginas[c.pagina].join(u'\n').toStdString();
        if (c.numero)
            EXPECT_EQ(n, c.numero);
    }
    EXPECT_EQ(p.Paginas[4].value(49), QString(80, u'=')) << "the totals' rule at line 50";
    EXPECT_FALSE(porta.contains("ROMANEIO"));
    EXPECT_FALSE(porta.contains("Recebemos"));

    const QByteArray ambas = pelaConfiguracao(2, {2301, 2302, 2303, 2304}, QStringLiteral("<Arquivo>"),
                                              QStringLiteral("Foram impressos 8 rascunhos."));
    EXPECT_EQ(legivel(ambas), legivel(porta)) << "the same first pass by both roads";
    const QByteArray copia = desktop();
    conferir(copia, "rascunho-tembravi-copia.txt");
    EXPECT_TRUE(copia.startsWith("AUTORIZACAO DE RECEBIMENTO DE MERCADORIA\r\nPEDIDO: 0002301"));
    EXPECT_FALSE(copia.contains("PR.UNIT"));
    EXPECT_FALSE(copia.contains("COND. PAGAMENTO"));
}

// DARNUPEL through the dispatcher: 27 items on one page, 28 as 26 and 2 under the whole head; nine installments as
// four, four and one, eight as two full lines and an empty one; the client by the order's nickname, else by its name;
// a party that is no client with its own address, locality 0 and, restocking on, "RESP. ABAST.: CLIENTE " moving the
// payment line to line 8. To the desktop file the form feeds between drafts, no start codes, no last form feed.
TEST_F(RascunhosOitentaTest, DarnupelThroughTheDispatcher)
{
    preparar(23010);
    sql("insert into plpg (plpgcod, plpgdes, plpgnumparc, plpgdisp, plpgcondicao) select n, n || 'X', n, 'S',"
        " (select string_agg((30 * d)::text, ';') from generate_series(1, n) d) from generate_series(8, 9) n");
    nota(2305, 27, 9);
    nota(2306, 28, 8);
    FaturamentoTeste::pedido(2307, 51, {{200, "1", "3.50"}});
    faturar(2307);
    sql("update pv set pv_apelido = 'MERCADINHO DO ZE' where pvcod = 2305;"
        "update par set parrua = 'AVENIDA GOIAS', parbai = 'SETOR SUL', parcep = '74000000' where parcod = 51;"
        "delete from cli where cliparcod = 51;"
        "update conf set conf_usa_abastecimento = 'S'");
    const QByteArray porta = pelaGerencia("LAY_RASCUNHO_DARNUPEL", "P_PVCOD=2305,2306,2307",
                                          QStringLiteral("Foram impressos 3 rascunhos."));
    conferir(porta, "rascunho-darnupel-porta.txt");
    const TImpressoEscP p = LerEscP(porta);
    EXPECT_EQ(p.Configuracao, (QStringList{QStringLiteral("ESC x 0"), QStringLiteral("ESC P"), QStringLiteral("ESC SI"),
                                           QStringLiteral("ESC 0"), QStringLiteral("ESC C 44")}));
    ASSERT_EQ(p.Paginas.size(), 4);
    const struct {
        const char* caso;
        int pagina;
        QString linha;
        int numero;
    } casos[] = {
        {"the nickname", 0, QStringLiteral(" CLIENTE:    MERCADINHO DO ZE - 50"), 3},
        {"restocking moves the payment line", 0, QStringLiteral(" COND. PAGAMENTO : BOLETO"), 8},
        {"nine installments: four", 0, QStringLiteral(" 1-1"), 10},
        {"then four more", 0, QStringLiteral(" 1-5"), 11},
        {"then one", 0, QStringLiteral(" 1-9        "), 12},
        {"27 items on one page", 0, QStringLiteral(" QTDE DE ITENS: 0027"), 0},
        {"no nickname: the name", 1, QStringLiteral(" CLIENTE:    MERCADO CENTRAL LTDA - 50"), 3},
        {"eight installments: two full lines", 1, QStringLiteral(" 2-5"), 11},
        {"28 items: 26 and the dashes", 1, QStringLiteral(" ") + QString(129, u'-'), 42},
        {"then 2 under the head", 2, QStringLiteral(" QTDE DE ITENS: 0028"), 0},
        {"a party that is no client: its own address", 3, QStringLiteral(" ENDERECO:   AVENIDA GOIAS SETOR SUL"), 5},
        {"locality 0", 3, QStringLiteral(" CIDADE:     Goi"), 6},
        {"its restocking", 3, QStringLiteral(" RESP. ABAST.: CLIENTE "), 7},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const int n = linhaQueInicia(p.Paginas[c.pagina], c.linha);
        EXPECT_GT(n, 0) << p.Paginas[c.pagina].join(u'\n').toStdString();
        if (c.numero)
            EXPECT_EQ(n, c.numero);
    }
    EXPECT_EQ(p.Paginas[1].value(11), QStringLiteral(" ")) << "the empty line after two full ones";
    EXPECT_EQ(p.Paginas[1].value(12), QStringLiteral(" ") + QString(129, u'=')) << "then the closing rule";
    EXPECT_TRUE(p.Paginas[3].join(u'\n').contains(QStringLiteral("LOCALIDADE: 0 - ")));

    EscolherPorta(QStringLiteral("<Arquivo>"));
    QFile::remove(ObterPastaDesktop() + QStringLiteral("/Rascunho.txt"));
    pelaGerencia("LAY_RASCUNHO_DARNUPEL", "P_PVCOD=2305,2306,2307", QStringLiteral("Foram impressos 3 rascunhos."));
    const QByteArray arquivo = desktop();
    EXPECT_FALSE(arquivo.startsWith('\x1b'));
    EXPECT_FALSE(arquivo.endsWith('\x0c'));
    EXPECT_EQ(arquivo.count('\x0c'), 2) << "between the drafts: the page break's form feed is the printer's";
}

// SOLMIRET by both roads: every draft ended by a form feed and a line end, the file too; the client block between
// ESC 2 and ESC 0 behind the 8-column margin; no guarantor line, then one; a complement invoice (a quantity 0) at 0,00;
// 42 items and an observation of several paragraphs, past 255 characters, printed whole as one paragraph, its lines
// past 83 after a form feed and a line end. The copy is the goods receipt, its title on line 1, without installments
// and prices.
TEST_F(RascunhosOitentaTest, SolmiretByBothRoads)
{
    preparar(23020);
    nota(2308, 3, 2);
    nota(2309, 42);
    sql("update nfi set nfiqtde = 0 from nf where nfpvcod = 2308 and nfinfnum = nfnum and nfinfserie = nfserie and"
        " nfiprocod = 201;"
        "update pv set pvavalparcod = 51 where pvcod = 2309;"
        "update par set parcnpjcpf = '12345678901' where parcod = 51;"
        "update pv set pvobs = repeat('PRIMEIRO PARAGRAFO DA OBSERVACAO DO PEDIDO, ENTREGA NO DEPOSITO. ', 16) || chr(13)"
        " || chr(10) || repeat('SEGUNDO PARAGRAFO: CONFERIR AS CAIXAS NA CHEGADA. ', 16) || 'FIM' where pvcod = 2309");
    const QByteArray porta = pelaGerencia("LAY_RASCUNHO_SOLMIRET", "P_PVCOD=2308,2309",
                                          QStringLiteral("Foram impressos 2 rascunhos."));
    conferir(porta, "rascunho-solmiret-porta.txt");
    const TImpressoEscP p = LerEscP(porta);
    EXPECT_EQ(p.Configuracao, (QStringList{QStringLiteral("ESC x 0"), QStringLiteral("ESC P"), QStringLiteral("ESC SI"),
                                           QStringLiteral("ESC 0"), QStringLiteral("ESC C 44")}));
    EXPECT_EQ(p.Avancos, p.AvancosComLinha) << "every form feed with its line end";
    ASSERT_EQ(p.Paginas.size(), 3) << "one draft, then one that passes line 83";
    const QString margem(8, u' ');
    const struct {
        const char* caso;
        int pagina;
        QString linha;
        int numero;
    } casos[] = {
        {"the run's time beside the date", 0, margem + QStringLiteral("PEDIDO: 0002308"), 1},
        {"the client block opens with ESC 2", 0, margem + QStringLiteral("\x1b\x32" "CLIENTE: 000000050 - MERCADO"), 8},
        {"no guarantor: the address after the document", 0, margem + QStringLiteral("ENDERECO: RUA DAS FLORES"), 11},
        {"closed by ESC 0", 0, margem + QStringLiteral("LOCALIDADE: 0 - \x1b\x30"), 13},
        {"a quantity 0 at 0,00", 0,
         margem + QStringLiteral("0,00").leftJustified(12) + QStringLiteral("PRODUTO 201").leftJustified(52)
             + QStringLiteral("FD").leftJustified(9) + QStringLiteral("0000201").leftJustified(11)
             + QStringLiteral("R1").leftJustified(11) + QStringLiteral("0,00").rightJustified(15)
             + QStringLiteral("0,00").rightJustified(15),
         0},
        {"a guarantor between the document and the address", 1,
         margem + QStringLiteral("Avalista: ATACADO GOIANO LTDA - 12345678901  codigo: 51"), 11},
        {"the counter past 83: a new page", 2, margem, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const int n = linhaQueInicia(p.Paginas[c.pagina], c.linha);
        EXPECT_GT(n, 0) << p.Paginas[c.pagina].join(u'\n').toStdString();
        if (c.numero)
            EXPECT_EQ(n, c.numero);
    }
    EXPECT_EQ(p.Paginas[0].value(26), margem + QString(127, u'=')) << "the totals' rule at line 27";
    EXPECT_EQ(p.Paginas[1].size(), 83);
    EXPECT_TRUE(p.Paginas[2].join(QString()).contains(QStringLiteral("FIM"))) << "to its last word";

    const QByteArray ambas =
        pelaConfiguracao(6, {2308, 2309}, QStringLiteral("<Arquivo>"), QStringLiteral("Foram impressos 4 rascunhos."));
    EXPECT_EQ(legivel(ambas), legivel(porta)) << "the same first pass by both roads";
    const QByteArray copia = desktop();
    conferir(copia, "rascunho-solmiret-copia.txt");
    EXPECT_TRUE(copia.startsWith("        AUTORIZACAO DE RECEBIMENTO DE MERCADORIA\r\n        PEDIDO: 0002308"));
    EXPECT_TRUE(copia.contains("\x1b\x32" "CLIENTE: ")) << "the codes inside the lines reach the file";
    EXPECT_TRUE(copia.endsWith("\x0c\r\n"));
    EXPECT_FALSE(copia.contains("PR.UNIT"));
    EXPECT_FALSE(copia.contains("COND. PAGAMENTO"));
}

// All eight draft layouts at once on one invoice: each print manager key by ImprimirRascunhoNF and each
// conflayrascunho 1 to 7 by ImprimirRascunhoNota name the same invoice, client and total, each reading its own
// column names of the two selections; 0 and 8 print nothing and say nothing.
TEST_F(RascunhosOitentaTest, AllEightDraftLayouts)
{
    preparar(23030);
    nota(2310, 3, 2);
    const QString numero = valor("select lpad(nfnum::text, 6, '0') from nf where nfpvcod = 2310");
    ASSERT_EQ(numero, QStringLiteral("023031"));
    const QByteArray total = "21,00";
    const auto nomeia = [&](const QByteArray& impresso, const std::string& rotulo) {
        EXPECT_TRUE(impresso.contains(numero.toLatin1())) << rotulo;
        EXPECT_TRUE(impresso.contains("MERCADO CENTRAL LTDA")) << rotulo;
        EXPECT_TRUE(impresso.contains(total)) << rotulo;
        EXPECT_TRUE(impresso.contains("0002310")) << rotulo << ": the order";
    };
    for (const char* chave : {"lay0001", "lay0002", "LAY_RASCUNHO_TEMBRAVI", "LAY_RASCUNHO_MURKO",
                              "LAY_RASCUNHO_QUENTARO", "lay0003", "LAY_RASCUNHO_SOLMIRET", "LAY_RASCUNHO_DARNUPEL"})
        nomeia(pelaGerencia(chave, "P_PVCOD=2310", QStringLiteral("Foi impresso um rascunho.")), chave);
    for (int layout = 0; layout <= 8; ++layout) {
        sql(QStringLiteral("update conf set conflayrascunho = %1").arg(layout).toUtf8().constData());
        ScriptedAnswers respostas;
        respostas.AceitarAvisos();
        const qsizetype antes = fila.Recebido().size();
        ImprimirRascunhoNota({chave(2310)}, fila.Fila(), true, false);
        const QByteArray impresso = fila.Recebido().mid(antes);
        const std::string rotulo = "conflayrascunho " + std::to_string(layout);
        if (layout == 0 || layout == 8) {
            EXPECT_TRUE(impresso.isEmpty()) << rotulo;
            EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << rotulo;
            continue;
        }
        EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("Foi impresso um rascunho.")}) << rotulo;
        nomeia(impresso, rotulo);
    }
}

// Every draft layout's key fields where its form has them, read as the printer lays the page out: the invoice
// number, the client's name and document (where the layout prints one), the first item's code, quantity, unit and
// line value, and the invoice total, each at the line and column of the layout's table (the margin included), through
// the dispatcher. Written from the layouts' tables, not from the goldens. An invoice of three items of 2 x 3,50,
// ARROZ PARBOILIZADO (200, "R0") first in description order, two installments, 21,00 in all.
TEST_F(RascunhosOitentaTest, KeyFieldsWhereEachDraftHasThem)
{
    preparar(23040);
    nota(2320, 3, 2);
    const QString num = valor("select lpad(nfnum::text, 6, '0') from nf where nfpvcod = 2320");
    ASSERT_EQ(num, QStringLiteral("023041"));
    const QString doc = QStringLiteral("11.222.333/0001-81");
    struct TSonda {
        const char* campo;
        int linha, coluna, largura;
        char alinhamento; // 'e' left, 'd' right, 'c' centred, as the layouts pad
        QString texto;
    };
    const struct {
        const char* chave;
        QList<TSonda> sondas;
    } layouts[] = {
        {"lay0001", {{"number", 1, 39, 25, 'e', QStringLiteral("CONTROLE: ") + num},
                     {"name", 8, 9, 41, 'e', QStringLiteral("CLIENTE: 000000050 - MERCADO CENTRAL LTDA")},
                     {"document", 10, 9, 35, 'e', QStringLiteral("C.N.P.J./C.P.F.: ") + doc},
                     {"item code", 22, 82, 11, 'e', QStringLiteral("0000200")},
                     {"quantity", 22, 9, 12, 'e', QStringLiteral("2,00")},
                     {"unit value", 22, 104, 15, 'd', QStringLiteral("3,50")},
                     {"item total", 22, 119, 15, 'd', QStringLiteral("7,00")},
                     {"total", 35, 109, 29, 'd', QStringLiteral("VALOR TOTAL   :         21,00")}}},
        {"lay0002", {{"number", 1, 39, 25, 'e', QStringLiteral("CONTROLE: ") + num},
                     {"name", 8, 9, 41, 'e', QStringLiteral("CLIENTE: 000000050 - MERCADO CENTRAL LTDA")},
                     {"document", 10, 9, 35, 'e', QStringLiteral("C.N.P.J./C.P.F.: ") + doc},
                     {"item code", 22, 77, 11, 'e', QStringLiteral("0000200")},
                     {"quantity", 22, 9, 12, 'e', QStringLiteral("2,00")},
                     {"unit value", 22, 99, 15, 'd', QStringLiteral("3,50")},
                     {"item total", 22, 124, 15, 'd', QStringLiteral("7,00")},
                     {"total", 35, 109, 29, 'd', QStringLiteral("VALOR TOTAL   :         21,00")}}},
        // The title on line 1; no document.
        {"lay0003", {{"number", 2, 26, 25, 'e', QStringLiteral("CONTROLE: ") + num},
                     {"name", 8, 1, 80, 'e', QStringLiteral("CLIENTE: 0050 - MERCADO CENTRAL LTDA")},
                     {"item code", 22, 64, 7, 'd', QStringLiteral("R0")},
                     {"quantity", 22, 1, 5, 'e', QStringLiteral("2")},
                     {"unit value", 22, 71, 10, 'd', QStringLiteral("3,50")},
                     {"item total", 22, 81, 10, 'd', QStringLiteral("7,00")},
                     {"total", 51, 46, 34, 'd', QStringLiteral("VALOR TOTAL: 21,00")}}},
        {"LAY_RASCUNHO_QUENTARO", {{"number", 1, 26, 25, 'e', QStringLiteral("CONTROLE: ") + num},
                                   {"name", 8, 1, 80, 'e', QStringLiteral("CLIENTE: 0050 - MERCADO CENTRAL LTDA")},
                                   {"item code", 22, 54, 12, 'd', QStringLiteral("R0")},
                                   {"quantity", 22, 1, 5, 'e', QStringLiteral("2")},
                                   {"unit value", 22, 66, 10, 'd', QStringLiteral("3,50")},
                                   {"item total", 22, 76, 10, 'd', QStringLiteral("7,00")},
                                   {"total", 51, 46, 34, 'd', QStringLiteral("VALOR TOTAL: 21,00")}}},
        // The title and the spacer first; no prices.
        {"LAY_RASCUNHO_MURKO", {{"number", 3, 26, 25, 'e', QStringLiteral("Nº DA NOTA: ") + num},
                                {"name", 8, 1, 80, 'e', QStringLiteral("CLIENTE: 0050 - MERCADO CENTRAL LTDA")},
                                {"item code", 22, 54, 7, 'd', QStringLiteral("200")},
                                {"quantity", 22, 1, 5, 'e', QStringLiteral("2")},
                                {"total", 41, 60, 34, 'e', QStringLiteral("VALOR TOTAL: 21,00")}}},
        {"LAY_RASCUNHO_TEMBRAVI", {{"number", 1, 26, 25, 'e', QStringLiteral("CONTROLE: ") + num},
                                   {"name", 8, 1, 80, 'e', QStringLiteral("CLIENTE: 0050 - MERCADO CENTRAL LTDA")},
                                   {"item code", 22, 54, 7, 'd', QStringLiteral("200")},
                                   {"quantity", 22, 1, 5, 'e', QStringLiteral("2")},
                                   {"unit value", 22, 61, 10, 'd', QStringLiteral("3,50")},
                                   {"item total", 22, 71, 10, 'd', QStringLiteral("7,00")},
                                   {"total", 51, 46, 34, 'd', QStringLiteral("VALOR TOTAL: 21,00")}}},
        // One column of margin; the installments from line 7.
        {"LAY_RASCUNHO_DARNUPEL", {{"number", 1, 61, 20, 'e', QStringLiteral("CONTROLE: ") + num},
                                   {"name", 3, 14, 60, 'e', QStringLiteral("MERCADO CENTRAL LTDA - 50")},
                                   {"document", 4, 14, 60, 'e', doc},
                                   {"item code", 13, 96, 11, 'e', QStringLiteral("0000200")},
                                   {"quantity", 13, 2, 5, 'd', QStringLiteral("2")},
                                   {"unit value", 13, 107, 12, 'd', QStringLiteral("3,50")},
                                   {"item total", 13, 119, 12, 'd', QStringLiteral("7,00")},
                                   {"total", 37, 102, 29, 'd', QStringLiteral("VALOR TOTAL: 21,00")}}},
        {"LAY_RASCUNHO_SOLMIRET", {{"number", 1, 39, 25, 'e', QStringLiteral("CONTROLE: ") + num},
                                   {"name", 8, 9, 41, 'e', QStringLiteral("CLIENTE: 000000050 - MERCADO CENTRAL LTDA")},
                                   {"document", 10, 9, 35, 'e', QStringLiteral("C.N.P.J./C.P.F.: ") + doc},
                                   {"item code", 22, 82, 11, 'e', QStringLiteral("0000200")},
                                   {"quantity", 22, 9, 12, 'e', QStringLiteral("2,00")},
                                   {"unit value", 22, 104, 15, 'd', QStringLiteral("3,50")},
                                   {"item total", 22, 119, 15, 'd', QStringLiteral("7,00")},
                                   {"total", 28, 86, 49, 'd', QStringLiteral("VALOR TOTAL: 21,00")}}},
    };
    // The field as the layout pads it, compared without the blanks that end it (a line need not run on in blanks).
    const auto semFinal = [](QString t) {
        while (t.endsWith(u' '))
            t.chop(1);
        return t;
    };
    const auto campo = [&](const QString& t, int largura, char alinhamento) {
        const int folga = std::max<int>(0, largura - int(t.size()));
        return semFinal(alinhamento == 'd'   ? QString(folga, u' ') + t
                        : alinhamento == 'c' ? QString(folga / 2, u' ') + t + QString(folga - folga / 2, u' ')
                                             : t + QString(folga, u' '));
    };
    for (const auto& l : layouts) {
        const TImpressoEscP p = LerEscP(pelaGerencia(l.chave, "P_PVCOD=2320", QStringLiteral("Foi impresso um rascunho.")));
        for (const TSonda& s : l.sondas)
            EXPECT_EQ(semFinal(TextoEm(p, 1, s.linha, s.coluna, s.largura)), campo(s.texto, s.largura, s.alinhamento))
                << l.chave << ", " << s.campo << " at line " << s.linha << " column " << s.coluna;
    }
}

} // namespace
