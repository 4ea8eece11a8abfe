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
            {10}, QStringLiteral("<Arquivo>"), QString::fromLatin1(kTituloFaturamentoDiario));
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
