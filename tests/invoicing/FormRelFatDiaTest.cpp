// The daily invoicing report: which loads a period selects, as one table (the same day, a closed load with and
// without the gatehouse, an excluded load, another company's); the screen's refusal of a start after the end; a
// period without loads; and the two manifest layouts printed for an invoiced load, against golden files.
#include "CargaTeste.h"
#include "framework/routines/UnFormImpressoras.h"
#include "framework/widgets/EventosMensagem.h"
#include "invoicing/billing/UnFaturarCarga.h"
#include "invoicing/printing/UnRelFatDia.h"
#include "printing/manager/EventosLayoutsNativos.h"
#include "printing/manager/UnGerImpr.h"
#include "printing/manifests/UnRomaneioTexto.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/PaginasEscP.h"
#include "tests/support/RespostasImpressao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormRelFatDiaTest : public CargaTeste {
protected:
    void SetUp() override
    {
        CargaTeste::SetUp();
        RegistrarDialogoImpressoras();
        sql("update conf set confportaria = 'N' where confempparcod = 1");
    }
    void TearDown() override
    {
        delete f.data();
        DefinirFabricaEscolhaImpressora({});
        CargaTeste::TearDown();
    }
    void abrir()
    {
        f = new TFormRelFatDia;
        MostrarAtiva(f);
        f->FormShow();
    }
    static QByteArray normalizado(QByteArray b)
    {
        return QString::fromLatin1(b)
            .replace(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d\\d\\d\\d")), QStringLiteral("<DATA>"))
            .replace(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("<HORA>"))
            .toLatin1();
    }
    void conferir(const QByteArray& recebido, const char* arquivo)
    {
        ConferirGolden(normalizado(recebido), CaminhoFonte(TAVOREN_GOLDEN "/") + QString::fromLatin1(arquivo));
    }

    TFilaImpressaoDuplo fila;
    QPointer<TFormRelFatDia> f;
};

// Loads 11 to 16 with their history: which a period selects.
TEST_F(FormRelFatDiaTest, APeriodSelectsTheLoadsInvoicedInItAndStillOpen)
{
    sql("insert into par (parcod, pardes, parsit) values (3, 'OUTRA EMPRESA', 'A') on conflict do nothing;"
        "insert into emp (empparcod) values (3) on conflict do nothing;"
        "insert into car (carcod, carempparcod, carnum, carsta) values (11, 1, 11, 'FT'), (12, 1, 12, 'EF'),"
        " (13, 1, 13, 'AT'), (14, 1, 14, 'EX'), (15, 1, 15, 'FT'), (16, 3, 16, 'FT');"
        "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) values"
        " (1, 11, 'FT', '2026-03-10 23:59'), (1, 12, 'FT', '2026-03-10 08:00'), (1, 12, 'EF', '2026-03-10 18:00'),"
        " (1, 13, 'FT', '2026-03-10 08:00'), (1, 13, 'AT', '2026-03-10 12:00'), (1, 14, 'FT', '2026-03-10 09:00'),"
        " (1, 15, 'FT', '2026-03-09 09:00'), (3, 16, 'FT', '2026-03-10 09:00')");
    const struct {
        const char *inicio, *fim, *portaria;
        QList<int> esperadas;
    } casos[] = {
        {"2026-03-10", "2026-03-10", "N", {11, 13}},
        {"2026-03-10", "2026-03-10", "S", {11, 12}},
        {"2026-03-09", "2026-03-10", "N", {11, 13, 15}},
        {"2026-03-11", "2026-03-12", "N", {}},
    };
    for (const auto& c : casos) {
        db().exec(QStringLiteral("update conf set confportaria = '%1'").arg(QLatin1String(c.portaria)).toUtf8().constData());
        EXPECT_EQ(CargasFaturadasPeriodo(QDate::fromString(QLatin1String(c.inicio), Qt::ISODate),
                                         QDate::fromString(QLatin1String(c.fim), Qt::ISODate)),
                  c.esperadas)
            << c.inicio << " " << c.portaria;
    }
}

// A start after the end is refused before the printer is asked; a period without loads still runs the layout,
// which finds nothing.
TEST_F(FormRelFatDiaTest, AStartAfterTheEndAndAnEmptyPeriod)
{
    respostas.AceitarAvisos();
    abrir();
    EXPECT_EQ(f->Dinicio->date(), QDate::currentDate());
    FotografarTela(f, {.Textos = {{"tbImprimir", QStringLiteral("&Imprimir")}}});
    f->Dinicio->setDate(QDate::currentDate().addDays(1));
    f->tbImprimir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("A data inicial deve ser anterior a data final."));
    EXPECT_TRUE(respostas.Dialogos().isEmpty());
    f->Dinicio->setDate(QDate::currentDate());
    respostas.ResponderDialogo(impressora(fila.Fila()));
    f->tbImprimir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não existe nada a ser impresso."));
    EXPECT_TRUE(fila.Recebido().isEmpty());
    EXPECT_TRUE(f->tbImprimir->isEnabled());
}

// Load 10 invoiced today (its two orders, a fiscal operation) and a management-only invoice of order 22 on it: the
// company's layout printed to the queue, each against its golden file; printed to "<Arquivo>", the same text without
// the printer's codes.
TEST_F(FormRelFatDiaTest, TheLoadInvoicedTodayInEitherLayout)
{
    respostas.AceitarAvisos();
    sql("insert into loc (loccod, locdes, locrotacod, locseq) values (2, 'NORTE', 1, 2);"
        "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit, parmuncod) values (51, 'MERCADO NORTE LTDA', "
        " 'NORTE', '11444777000161', 'A', 4314902);"
        "insert into cli (cliparcod, clicontricms, climuncodent, cliloccod) values (51, 'S', 4314902, 2);"
        "insert into tc (tccod, tcdes, tctdoc) values (2, 'BOLETO', 'BO');");
    ASSERT_TRUE(FaturarCarga(10, 1, {}, dados(), QString(), false));
    // A management-only sale of client 51 on the same load, paid by bank slip.
    sql("insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfesp, opnfnat, opnfsit) values"
        " (2, 'VENDA GERENCIAL', 'G', 'VE', 'NF', 'S', 'A');"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfpvcarcod, nfvl, nftipoemissao)"
        " values (900, 1, 51, 5000, 'G', 2, 'FT', 10, 80.5, 'T');"
        "insert into cpr (cprcod, cprempparcod, cprtipo, cprdocnum, cprdocserie, cprparcod, cprnfcod) values"
        " (900, 1, 'CRC', 5000, 'G', 51, 900);"
        "insert into cprpg (cprpgcprcod, cprpgcprempparcod, cprpgcod, cprpgv, cprpgtccod, cprpgsta) values"
        " (900, 1, 1, 40.25, 2, 'A'), (900, 1, 2, 40.25, 2, 'A');"
        "update pv set pvobsmapa = 'ENTREGAR ATE AS 10H' where pvcod = 20");
    for (const auto& [layout, golden] : {std::pair{1, "romaneio_layout1.prn"}, std::pair{2, "romaneio_layout2.prn"}}) {
        db().exec(QStringLiteral("update conf set conflayoutrom = %1").arg(layout).toUtf8().constData());
        const qsizetype antes = fila.Recebido().size();
        abrir();
        respostas.ResponderDialogo(impressora(fila.Fila()));
        f->tbImprimir->click();
        conferir(fila.Recebido().mid(antes), golden);
        delete f.data();
        // The file has the same lines, without the printer's codes.
        const QByteArray arquivo = (layout == 1 ? TextoRomaneioLayout1 : TextoRomaneioLayout2)(
            {10}, QStringLiteral("<Arquivo>"), QString::fromLatin1(kTituloFaturamentoDiario), true);
        for (char c : {'\x1b', '\x0e', '\x14', '\x0c'})
            EXPECT_FALSE(arquivo.contains(c)) << layout << ": code " << int(c);
    }
}

// The print manager's "ROMANEIO": the delivery manifest of the filter's load with its blocks per locality and
// client; a load with no invoice, Cancel at the printer and a name the manifest does not take print nothing.
TEST_F(FormRelFatDiaTest, TheManagersManifestOfALoad)
{
    respostas.AceitarAvisos();
    ASSERT_TRUE(FaturarCarga(10, 1, {}, dados(), QString(), false));
    sql("update conf set conflayoutrom = 2");
    const QByteArray esperado = normalizado(TextoRomaneioEntrega({10}, fila.Fila()));
    ASSERT_TRUE(esperado.contains("Romaneio de entrega"));
    // The client's block: its data with room for the delivery, its invoices, its count and total, the signatures.
    for (const char* linha :
         {"RAZAO SOCIAL: 50-MERCADO BOA VISTA LTDA                     FANTASIA: BOA VISTA                KM:____",
          "\x0eLOCALIDADE: 1 - CENTRO\x14", "CNPJ: 11.222.333/0001-81   ",
          " 000100-1      28,40     1 - VENDA                              DINHEIRO               A VISTA   ",
          "\r\n (2 NOTAS)     101,90         \r\n",
          "Assinatura do resp. pelo recolhimento da mercadoria", "  | NUM. ENTREGAS :                              1 |"})
        EXPECT_TRUE(esperado.contains(linha)) << linha;
    struct Caso {
        const char* parametros;
        const char* porta; // "": Cancel
        bool impresso;
        const char* mensagem;
    };
    for (const Caso& c : {Caso{"P_CARCOD=10", "fila", true, nullptr}, Caso{"P_CARCOD=10", "", false, nullptr},
                          Caso{"P_CARCOD=77", "fila", false, "Não existe nada a ser impresso."}}) {
        respostas.Limpar();
        const qsizetype antes = fila.Recebido().size();
        respostas.ResponderDialogo(impressora(*c.porta ? fila.Fila() : QString()));
        ImprimirRomaneioCarregamento(MontarFiltroSQL(QString::fromLatin1(c.parametros)));
        const QByteArray recebido = fila.Recebido().mid(antes);
        if (c.impresso)
            EXPECT_EQ(normalizado(recebido), esperado) << c.parametros;
        else
            EXPECT_TRUE(recebido.isEmpty()) << c.parametros;
        EXPECT_EQ(respostas.TextosMensagens(),
                  c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList())
            << c.parametros << c.porta;
    }
    EXPECT_THROW(ImprimirRomaneioCarregamento(MontarFiltroSQL(QStringLiteral("P_NFCOD=1"))), EFiltroImpressao);


    // Through the manager, on its seeded layout.
    InstalarGerenciadorImpressao();
    const qsizetype antes = fila.Recebido().size();
    respostas.ResponderDialogo([](QWidget& w) {
        auto& g = static_cast<TFormGerImpr&>(w);
        EXPECT_EQ(g.QueryLay[u"gerimprarquivo"].AsString(), QStringLiteral("tv_romaneio"));
        g.bbImpr->click();
        return g.ModalResult();
    });
    respostas.ResponderDialogo(impressora(fila.Fila()));
    MostrarGerenciadorImpressao(QStringLiteral("ROMANEIO"), QStringLiteral("P_CARCOD=10"));
    EXPECT_EQ(normalizado(fila.Recebido().mid(antes)), esperado);
    DefinirFabricaGerenciadorImpressao(nullptr);

    // One invoice: "NOTA"; operations of status "G" only: the second section alone, under a rule of asterisks, each
    // invoice marked.
    sql("update nf set nfsta = 'EX' where nfnum = 101");
    const QByteArray uma = TextoRomaneioEntrega({10}, fila.Fila());
    EXPECT_TRUE(uma.contains("\r\n (1 NOTA)      28,40          \r\n")) << uma.constData();
    EXPECT_FALSE(uma.contains(QByteArray(137, '*')));
    sql("update opnf set opnfsta = 'G' where opnfcod = (select nfopnfcod from nf where nfnum = 100)");
    const QByteArray gerencial = TextoRomaneioEntrega({10}, fila.Fila());
    EXPECT_TRUE(gerencial.contains(" \r\n" + QByteArray(137, '*') + "\r\n\x0e")) << gerencial.constData();
    EXPECT_TRUE(gerencial.contains("\r\n*000100-1      28,40"));
}

// The manifests' key fields where their layouts put them, read as the printer lays load 10's pages out (its two
// invoices of client 50 in cash, 28,40 and 73,50): the load on the load header's first line; in the delivery
// manifest the client's name and document on its header's first two lines and the first invoice's number and value
// on its first invoice line; the load's total on the closing block's "TOTAL GERAL :" line, right-aligned in the 20
// columns after the label's 30. The daily billing report in summary mode prints only the headers and the closing
// block. Written from the layouts' tables, not from the goldens.
TEST_F(FormRelFatDiaTest, KeyFieldsWhereEachManifestHasThem)
{
    respostas.AceitarAvisos();
    ASSERT_TRUE(FaturarCarga(10, 1, {}, dados(), QString(), false));
    sql("update conf set conf_imprromcontato = 'N' where confempparcod = 1");
    struct TSonda {
        const char* campo;
        int linha, coluna, largura;
        bool direita;
        QString texto;
    };
    const QString titulo = QString::fromLatin1(kTituloFaturamentoDiario);
    const struct {
        const char* layout;
        QByteArray impresso;
        QList<TSonda> sondas;
    } manifestos[] = {
        // Lines 1-4 the page header, 5-6 the load, 7-9 the locality, 10-12 the client, 13 empty, 14 the headings.
        {"delivery manifest", TextoRomaneioEntrega({10}, fila.Fila()),
         {{"load", 5, 1, 22, false, QStringLiteral("CARREGAMENTO : 0000010")},
          {"client", 10, 1, 60, false, QStringLiteral("RAZAO SOCIAL: 50-MERCADO BOA VISTA LTDA")},
          {"document", 11, 1, 60, false, QStringLiteral("CNPJ: 11.222.333/0001-81")},
          {"invoice number", 15, 1, 15, false, QStringLiteral(" 000100-1")},
          {"invoice value", 15, 16, 10, false, QStringLiteral("28,40")}}},
        // Lines 1-4 the page header, 5-7 the load header, 8 the rule, 9 the total.
        {"daily billing, layout 1", TextoRomaneioLayout1({10}, fila.Fila(), titulo, true),
         {{"load", 5, 1, 22, false, QStringLiteral("CARREGAMENTO : 0000010")},
          {"total", 9, 1, 50, true, QStringLiteral("TOTAL GERAL :").leftJustified(30) + QStringLiteral("101,90")}}},
        {"daily billing, layout 2", TextoRomaneioLayout2({10}, fila.Fila(), titulo, true),
         {{"load", 5, 1, 22, false, QStringLiteral("CARREGAMENTO : 0000010")},
          {"total", 9, 1, 50, true, QStringLiteral("TOTAL GERAL :").leftJustified(30) + QStringLiteral("101,90")}}},
    };
    for (const auto& m : manifestos) {
        const TImpressoEscP p = LerEscP(m.impresso);
        for (const TSonda& s : m.sondas) {
            QString lido = TextoEm(p, 1, s.linha, s.coluna, s.largura);
            while (lido.endsWith(u' '))
                lido.chop(1);
            // A right-aligned value ends the field: the label's 30 columns, then the value's 20 ending at column 50.
            const QString esperado = s.direita ? s.texto.left(30) + s.texto.mid(30).rightJustified(s.largura - 30)
                                               : s.texto;
            EXPECT_EQ(lido, esperado) << m.layout << ", " << s.campo << " at line " << s.linha << " column " << s.coluna;
        }
        if (QLatin1String(m.layout) == QLatin1String("delivery manifest")) {
            QString total;
            for (const QString& l : p.Linhas())
                if (l.startsWith(QLatin1String("TOTAL GERAL :")))
                    total = l.left(50);
            EXPECT_EQ(total, QStringLiteral("TOTAL GERAL :").leftJustified(30) + QStringLiteral("101,90").rightJustified(20))
                << m.layout;
        }
    }
}

} // namespace

namespace {

// The manifest of load 10 with a fiscal section ("GC": the load's two invoices in cash) and a management one ("G":
// client 51's invoice by bank slip), against its golden file: each section's closing block totals its own invoices
// and their collection types; a cancelled invoice and another company's invoice on the same load code are in no
// list and no total.
TEST_F(FormRelFatDiaTest, TheManifestsSectionsEachWithItsOwnTotals)
{
    respostas.AceitarAvisos();
    sql("insert into loc (loccod, locdes, locrotacod, locseq) values (2, 'NORTE', 1, 2);"
        "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit, parmuncod) values (51, 'MERCADO NORTE LTDA', "
        " 'NORTE', '11444777000161', 'A', 4314902), (3, 'OUTRA EMPRESA', 'OUTRA', '', 'A', 4314902)"
        " on conflict do nothing;"
        "insert into emp (empparcod) values (3) on conflict do nothing;"
        "insert into cli (cliparcod, clicontricms, climuncodent, cliloccod) values (51, 'S', 4314902, 2);"
        "insert into tc (tccod, tcdes, tctdoc) values (2, 'BOLETO', 'BO');");
    ASSERT_TRUE(FaturarCarga(10, 1, {}, dados(), QString(), false));
    sql("insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfesp, opnfnat, opnfsit) values"
        " (2, 'VENDA GERENCIAL', 'G', 'VE', 'NF', 'S', 'A');"
        // 900: the management sale; 901: a cancelled fiscal sale; 902: company 3's invoice on its own load 10.
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfpvcarcod, nfvl, nftipoemissao)"
        " values (900, 1, 51, 5000, 'G', 2, 'FT', 10, 80.5, 'T'), (901, 1, 51, 5001, '1', 1, 'EX', 10, 500, 'T'),"
        " (902, 3, 50, 100, '1', 1, 'FT', 10, 700, 'T');"
        "insert into cpr (cprcod, cprempparcod, cprtipo, cprdocnum, cprdocserie, cprparcod, cprnfcod) values"
        " (900, 1, 'CRC', 5000, 'G', 51, 900), (901, 1, 'CRC', 5001, '1', 51, 901), (902, 3, 'CRC', 100, '1', 50, 902);"
        "insert into cprpg (cprpgcprcod, cprpgcprempparcod, cprpgcod, cprpgv, cprpgtccod, cprpgsta) values"
        " (900, 1, 1, 40.25, 2, 'A'), (900, 1, 2, 40.25, 2, 'A'), (901, 1, 1, 500, 2, 'A'), (902, 3, 1, 700, 1, 'A')");
    const QByteArray texto = TextoRomaneioEntrega({10}, fila.Fila());
    conferir(texto, "romaneio_entrega_secoes.prn");
    const QString t = QString::fromLatin1(texto);
    const qsizetype segunda = t.indexOf(QString(137, u'*'));
    ASSERT_GT(segunda, 0);
    const struct {
        const char* secao;
        QString trecho;
    } linhas[] = {
        {"GC", QStringLiteral("TOTAL GERAL :").leftJustified(30) + QStringLiteral("101,90").rightJustified(20)},
        {"GC", QStringLiteral("  | DINHEIRO:").leftJustified(30) + QStringLiteral("101,90 |").rightJustified(22)},
        {"G", QStringLiteral("TOTAL GERAL :").leftJustified(30) + QStringLiteral("80,50").rightJustified(20)},
        {"G", QStringLiteral("  | BOLETO:").leftJustified(30) + QStringLiteral("80,50 |").rightJustified(22)},
    };
    for (const auto& l : linhas) {
        const qsizetype i = t.indexOf(l.trecho);
        EXPECT_GE(i, 0) << l.trecho.toStdString();
        EXPECT_EQ(i > segunda, QLatin1String(l.secao) == u"G") << l.trecho.toStdString();
        EXPECT_EQ(t.count(l.trecho), 1) << l.trecho.toStdString();
    }
    for (const char* fora : {"005001", "700,00", "500,00", "OUTRA EMPRESA"})
        EXPECT_FALSE(texto.contains(fora)) << fora;
    EXPECT_EQ(t.count(QStringLiteral("  | NUM. ENTREGAS :                              1 |")), 2);
}

} // namespace

namespace {

// Load 10 invoiced (client 50, locality 1: invoices 100 and 101 in cash), then on locality 2 client 51 (with
// contacts) and ten invoices: 5000 of orders 30 and 31 (different plans, sellers and map observations) in five bank
// slips, 5001 to 5009 of order 30; load 11 with client 50's invoice 6000 of order 32 and its own map observation.
class RomaneioDetalheTest : public FormRelFatDiaTest {
protected:
    void SetUp() override
    {
        FormRelFatDiaTest::SetUp();
        respostas.AceitarAvisos();
        sql("insert into loc (loccod, locdes, locrotacod, locseq) values (2, 'NORTE', 1, 2);"
            "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit, parmuncod, parfone, parcel) values"
            " (51, 'MERCADO NORTE LTDA', 'NORTE', '11444777000161', 'A', 4314902, null, null),"
            " (80, 'VENDEDOR UM', '', '', 'A', 4314902, '5133334444', '51999998888'),"
            " (81, 'VENDEDOR DOIS', '', '', 'A', 4314902, null, null);"
            "insert into cli (cliparcod, clicontricms, climuncodent, cliloccod, clicontato, clicontent, clicontcob)"
            " values (51, 'S', 4314902, 2, 'ANA COMPRAS', 'JOAO DOCA', 'MARIA FINANCEIRO');"
            "insert into tc (tccod, tcdes, tctdoc) values (2, 'BOLETO', 'BO');"
            "insert into pp (ppcod, ppdes) values (1, 'A VISTA'), (2, '30/60 DIAS');"
            "update conf set Conf_ImprRomContato = 'S' where confempparcod = 1;");
        ASSERT_TRUE(FaturarCarga(10, 1, {}, dados(), QString(), false));
        sql("insert into car (carcod, carempparcod, carnum, carsta, carveicod, carmotparcod, carcadhorario) values"
            " (11, 1, 2, 'FT', 1, 60, now());"
            "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi) values (1, 11, 'FT', now());"
            "insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvbloq, pvopnfcod, pvcliparcod, pvcarcod, pvtccod,"
            " pvppcod, pvrcaparcod, pvcodrem, pvobs, pvobsmapa) values"
            " (30, 1, 'FT', 'FATURADO', 'N', 1, 51, 10, 2, 1, 80, 'R-30',"
            "  'ENTREGAR PELA PORTA DOS FUNDOS DEPOIS DAS DEZ HORAS DA MANHA', 'DOCA 2'),"
            " (31, 1, 'FT', 'FATURADO', 'N', 1, 51, 10, 2, 2, 81, null, null, 'LIGAR ANTES'),"
            " (32, 1, 'FT', 'FATURADO', 'N', 1, 50, 11, 1, 1, 80, null, null, 'SO NA CARGA 11');"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfpvcarcod, nfvl,"
            " nftipoemissao) select 900 + n, 1, 51, 5000 + n, '1', 1, 'FT', 10, 10 + n, 'T'"
            " from generate_series(0, 9) n;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfpvcarcod, nfvl,"
            " nftipoemissao) values (950, 1, 50, 6000, '1', 1, 'FT', 11, 77, 'T');"
            "insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfiprocod, nfiqtde, nfippcod)"
            " select 5000 + n, '1', 51, 1, 1, 100, 1, 30 from generate_series(0, 9) n;"
            "insert into nfi (nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod, nfiseq, nfiprocod, nfiqtde, nfippcod)"
            " values (5000, '1', 51, 1, 2, 101, 1, 31), (6000, '1', 50, 1, 1, 100, 2, 32);"
            "insert into cpr (cprcod, cprempparcod, cprtipo, cprdocnum, cprdocserie, cprparcod, cprnfcod) values"
            " (900, 1, 'CRC', 5000, '1', 51, 900);"
            "insert into cprpg (cprpgcprcod, cprpgcprempparcod, cprpgcod, cprpgv, cprpgtccod, cprpgsta, cprpgdvenc)"
            " select 900, 1, n, 2, 2, 'A', date '2027-01-10' + 30 * n from generate_series(1, 5) n;");
    }
    QByteArray romaneio(int layout, const QList<int>& cargas)
    {
        return (layout == 1 ? TextoRomaneioLayout1 : TextoRomaneioLayout2)(
            cargas, fila.Fila(), QString::fromLatin1(kTituloFaturamentoDiario), false);
    }
};

// Layout 1 in detail: the invoice of five installments on three lines, the client of ten invoices whose count is
// cut to 9 characters, the client header of four lines with its contacts, the orders block of the invoice of two
// orders with the first order's observation wrapped; each line a page counts against its 55.
TEST_F(RomaneioDetalheTest, Layout1InDetail)
{
    const QByteArray texto = romaneio(1, {10});
    conferir(texto, "romaneio_layout1_detalhe.prn");
    const QStringList l = LerEscP(texto).Linhas();
    const qsizetype faturas = l.indexOf(QRegularExpression(QStringLiteral("^Faturas: \\[900-1.*")));
    ASSERT_GT(faturas, 0) << texto.constData();
    EXPECT_TRUE(l[faturas].contains(QStringLiteral("[900-2   BO 11/03/2027        2,00]")));
    EXPECT_TRUE(l[faturas + 1].startsWith(QString(9, u' ') + QStringLiteral("[900-3"))) << l[faturas + 1].toStdString();
    EXPECT_TRUE(l[faturas + 2].startsWith(QString(9, u' ') + QStringLiteral("[900-5"))) << l[faturas + 2].toStdString();
    EXPECT_EQ(l[faturas + 2].size(), 9 + 35);
    EXPECT_TRUE(l.contains(QStringLiteral("TOTAL : ").leftJustified(110) + QStringLiteral("(10 NOTAS")
                           + QStringLiteral("145,00").rightJustified(18)));
    EXPECT_TRUE(l.contains(QStringLiteral("TOTAL : ").leftJustified(110) + QStringLiteral("(2 NOTAS)")
                           + QStringLiteral("101,90").rightJustified(18)));
    EXPECT_TRUE(l.contains(QStringLiteral("COBRANÇA:    ") + QStringLiteral("MARIA FINANCEIRO").leftJustified(67)));
    // The first page holds its 55 counted lines and, beyond them, each client's three contact lines and the rule
    // under client 50's footer.
    EXPECT_EQ(LerEscP(texto).Paginas[0].size(), 55 + 2 * 3 + 1);
    EXPECT_TRUE(l.contains(QStringLiteral("NUM. BOLETAS BANCARIAS :").leftJustified(30) + QStringLiteral("5").rightJustified(20)));
    // Both orders of invoice 5000, the first with its observation wrapped under its column.
    const qsizetype pedido = l.indexOf(QRegularExpression(
        QStringLiteral("^00000030 R-30        00000080-VENDEDOR UM +5133334444   51999998888  ENTREGAR PELA PORTA DOS FUNDOS.*")));
    ASSERT_GT(pedido, faturas);
    EXPECT_EQ(l[pedido - 1].left(9), QStringLiteral("Pedido   "));
    EXPECT_EQ(l[pedido + 1], QString(99, u' ') + QStringLiteral("DEPOIS DAS DEZ HORAS DA MANHA").leftJustified(35));
    EXPECT_TRUE(l[pedido + 2].startsWith(QStringLiteral("00000031             00000081-VENDEDOR DOIS")));
}

// Layout 2 in detail for loads 10 and 11: each load's closing block lists the map observations of its own orders;
// invoice 5000 of two orders with different plans is one line, one count and one total (of the first order).
TEST_F(RomaneioDetalheTest, Layout2InDetailEachLoadWithItsOwnObservations)
{
    const QByteArray texto = romaneio(2, {10, 11});
    conferir(texto, "romaneio_layout2_detalhe.prn");
    const QString t = QString::fromLatin1(texto);
    const qsizetype carga11 = t.indexOf(QStringLiteral("CARREGAMENTO : 0000011"));
    ASSERT_GT(carga11, 0);
    const QString primeira = t.left(carga11), segunda = t.mid(carga11);
    EXPECT_TRUE(primeira.contains(QStringLiteral("Ped:30-DOCA 2").leftJustified(51) + QStringLiteral("\r\n") + QStringLiteral("Ped:31-LIGAR ANTES").leftJustified(51)));
    EXPECT_FALSE(primeira.contains(QStringLiteral("Ped:32")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("OBS:\r\n") + QStringLiteral("Ped:32-SO NA CARGA 11").leftJustified(51) + QStringLiteral("\r\n=")));
    EXPECT_FALSE(segunda.contains(QStringLiteral("Ped:30"))) << segunda.toStdString();
    EXPECT_EQ(t.count(QStringLiteral(" 005000-1")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral(" 005000-1      10,00     1 - VENDA                              BOLETO                 A VISTA                  VENDEDOR UM")));
    EXPECT_TRUE(t.contains(QStringLiteral(" (10 NOTAS)    145,00")));
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAL GERAL :").leftJustified(30) + QStringLiteral("246,90").rightJustified(20)));
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAL GERAL :").leftJustified(30) + QStringLiteral("77,00").rightJustified(20)));

    // The summary form, as the daily report's screen prints it, closes each load with its own observations too.
    const QString resumo = QString::fromLatin1(
        TextoRomaneioLayout2({10, 11}, fila.Fila(), QString::fromLatin1(kTituloFaturamentoDiario), true));
    const qsizetype resumo11 = resumo.indexOf(QStringLiteral("CARREGAMENTO : 0000011"));
    ASSERT_GT(resumo11, 0);
    EXPECT_TRUE(resumo.left(resumo11).contains(QStringLiteral("Ped:31-LIGAR ANTES")));
    EXPECT_FALSE(resumo.left(resumo11).contains(QStringLiteral("Ped:32")));
    EXPECT_TRUE(resumo.mid(resumo11).contains(QStringLiteral("Ped:32-SO NA CARGA 11")));
    EXPECT_FALSE(resumo.mid(resumo11).contains(QStringLiteral("Ped:30-")));
    EXPECT_FALSE(resumo.contains(QStringLiteral("005000-1"))) << "no invoice lines in summary";

    // Thirty-one more invoices of client 51 pass load 10's first page: it holds its 61 counted lines and, beyond them,
    // the rule over each locality header, the contact lines of both clients and the rule of client 50's footer; the
    // invoices go on under the page and load headers.
    sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfpvcarcod, nfvl,"
        " nftipoemissao) select 900 + n, 1, 51, 5000 + n, '1', 1, 'FT', 10, 1, 'T' from generate_series(10, 40) n");
    const TImpressoEscP longo = LerEscP(romaneio(2, {10}));
    ASSERT_GE(longo.Paginas.size(), 2);
    EXPECT_EQ(longo.Paginas[0].size(), 61 + 2 + 2 * 3 + 1);
    EXPECT_TRUE(longo.Paginas[1][0].contains(QStringLiteral("Pagina: 0002")));
    EXPECT_TRUE(longo.Paginas[1][4].startsWith(QStringLiteral("<SO>CARREGAMENTO : 0000010")));
    EXPECT_TRUE(longo.Paginas[1][7].startsWith(QStringLiteral(" 005040-1"))) << longo.Paginas[1][7].toStdString();
}

} // namespace
