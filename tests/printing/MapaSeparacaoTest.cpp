// The separation map of a load: the text map (layout 0) byte for byte, the report map (layout 5), the "MP" mark
// and its one history row under two workstations, and a failure of the run that leaves the load as it was.
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/routines/UnFormImpressoras.h"
#include "printing/manager/UnGerImpr.h"
#include "printing/manager/UnImpressaoMatricial.h"
#include "printing/maps/EventosMapeamento.h"
#include "printing/maps/MapaPedidoTexto.h"
#include "printing/maps/UnDMMapa.h"
#include "printing/maps/UnMapaSeparacao.h"
#include "printing/maps/UnMapaSeparacaoTexto.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CapturaPdf.h"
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
#include <chrono>
#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class MapaSeparacaoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        Sessao().Empresa = 1;
        // Company 1 "DISTRIBUIDORA MODELO"; load 10 of vehicle 1, assembled at a fixed time, with orders 20 (client
        // 50, route CENTRO) and 21 (client 51, route NORTE); products in two stock addresses, one sold by a box of
        // 12 that is not the product's own quantity (fractioned).
        sql("update par set pardes = 'DISTRIBUIDORA MODELO', parfan = 'MODELO' where parcod = 1;"
            "insert into par (parcod, pardes, parfan, parsit) values (50, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', 'A'),"
            "  (51, 'ARMAZEM NORTE LTDA', 'NORTE', 'A'), (60, 'JOSE MOTORISTA', 'JOSE', 'A');"
            "insert into rota (rotacod, rotades) values (1, 'CENTRO'), (2, 'NORTE');"
            "insert into mun (muncod, mundes, munufsigla) values (4314902, 'Porto Alegre', 'RS') on conflict do nothing;"
            "insert into loc (loccod, locdes, locrotacod, locseq, locmuncod) values (1, 'CENTRO', 1, 1, 4314902),"
            "  (2, 'ZONA NORTE', 2, 2, 4314902);"
            "insert into cli (cliparcod, cliloccod) values (50, 1), (51, 2);"
            "insert into mot (motparcod) values (60);"
            "insert into vei (veicod, veides, veiplaca) values (1, 'CAMINHAO BAU', 'ABC1234');"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfnat) values (1, 'VENDA', 'GC', 'VE', 'S');"
            "insert into unidade (uncod, undes) values ('PC', 'PACOTE'), ('FD', 'FARDO') on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'TIO JOAO'), (2, 'CAMIL');"
            "insert into seg (segcod, segdes) values (1, 'ARROZ'), (2, 'FEIJAO');"
            "insert into sseg (ssegcod, ssegdes) values (1, 'PACOTE 5KG'), (2, 'FARDO 12X1KG');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod, proref, proqem) values"
            "  (100, 'ARROZ TIO JOAO 5KG', 1, 1, '10063021', 1, 'ARZ-5', 1),"
            "  (101, 'FEIJAO CAMIL FARDO', 2, 1, '07133399', 2, 'FEJ-12', 1);"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uveestprocod,"
            "  uveestempparcod, uvepesobruto, uvevolume) values (5002, 100, 'P', 'PACOTE', 'PC', 1, 1, 100, 1, 5, 0.5),"
            "  (5003, 101, 'P', 'FARDO', 'FD', 12, 2, 101, 1, 12.5, 1);"
            "insert into est (estempparcod, estprocod, estqtde, estend, estendresumido) values (1, 100, 500, 'A-01-02',"
            "  'A1'), (1, 101, 500, 'B-03-01', 'B3');"
            "insert into car (carcod, carempparcod, carnum, carsta, carveicod, carmotparcod, carcadhorario) values"
            "  (10, 1, 1, 'MT', 1, 60, '2026-12-18 09:30:00');"
            "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi, carsobs) values"
            "  (1, 10, 'MT', '2026-12-18 09:30:00', 'Carregamento Montado.');"
            "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvbloq, pvcarcod, pvvtatecar, pvobs) values"
            "  (20, 1, 'MT', 1, 50, 'N', 10, 135, 'ENTREGAR PELA MANHA'), (21, 1, 'MT', 1, 51, 'N', 10, 60, null);"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult,"
            "  pviqtde, pviqtdeate, pviqtdeatecar, pvivvate) values (20, 1, 100, 1, 5002, 1, 'PC', 1, 10, 10, 10, 13.5),"
            "  (21, 1, 100, 1, 5002, 1, 'PC', 1, 2, 2, 2, 13.5), (21, 1, 101, 2, 5003, 2, 'FD', 12, 1, 1, 1, 33)");
    }
    static QString mapaNormalizado(QByteArray texto)
    {
        // The emission date and time are the server's clock of the run.
        QString t = QString::fromLatin1(texto);
        t.replace(QRegularExpression(QStringLiteral("Emissao:\\d\\d/\\d\\d/\\d{4}")), QStringLiteral("Emissao:DD/MM/AAAA"));
        t.replace(QRegularExpression(QStringLiteral("(Hora\\.\\.\\.:\\s*)\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("\\1HH:MM:SS"));
        return t;
    }
    static QByteArray golden(const char* nome)
    {
        QFile f(CaminhoFonte(TAVOREN_GOLDEN "/") + QString::fromLatin1(nome));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // The printer dialog answered with `porta`.
    static std::function<int(QWidget&)> escolherPorta(const QString& porta)
    {
        return [porta](QWidget& w) {
            if (auto* l = w.findChild<QLabel*>(QStringLiteral("LabelPorta")))
                l->setText(porta);
            return int(mrOk);
        };
    }
    ScriptedAnswers respostas;
};

// The map file of load 10 on the desktop, opened afterwards: every byte as the layout writes it (the load's lines in
// double width on a printer only; item lines keep their double-width codes), with totals, observations and one page
// per stock address.
TEST_F(MapaSeparacaoTest, TheTextMapOfALoadIsWrittenToTheDesktopFileByteForByte)
{
    sql("update conf set confimpsummapsep = 'S', confimpobsmapsep = 'S', confquebraend = 'S', conf_ordem_map = 1 "
        "where confempparcod = 1");
    AbridorArquivos abridor;
    ImprimirMapaSeparacaoPadrao(1, 10, QStringLiteral("()"), QStringLiteral("<Arquivo>"), true);
    const QString caminho = ObterPastaDesktop() + QStringLiteral("/Mapa.txt");
    EXPECT_EQ(abridor.abertos, QStringList{caminho});
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    EXPECT_EQ(mapaNormalizado(texto), QString::fromLatin1(golden("mapa-padrao-carga.txt")));
    // On a printer port the opening sequence, the form feeds and the double-width header.
    const QByteArray porta = TextoMapaSeparacaoPadrao(1, 10, QStringLiteral("()"), QStringLiteral("fila_mapa"));
    EXPECT_TRUE(porta.startsWith(QByteArray("\x1bx\x00\x1bM\x1b\x0f\x1b" "2\x1bO\x1b+B\x0e", 15)));
    EXPECT_EQ(porta.count('\x0c'), 3) << "the second address's page, the totals' page and the end";
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty());
}

// A load that was deleted meanwhile gives the warning and no file.
TEST_F(MapaSeparacaoTest, ALoadNoLongerMappableIsRefused)
{
    sql("update car set carsta = 'EX'");
    QFile::remove(ObterPastaDesktop() + QStringLiteral("/Mapa.txt"));
    respostas.AceitarAvisos();
    ImprimirMapaSeparacaoPadrao(1, 10, QStringLiteral("()"), QStringLiteral("<Arquivo>"), true);
    EXPECT_EQ(respostas.TextosMensagens(),
              QStringList{QStringLiteral("Este carregamento não mais está disponível para mapeamento.")});
    EXPECT_FALSE(QFile::exists(ObterPastaDesktop() + QStringLiteral("/Mapa.txt")));
}

// The dispatcher over the company's layout, one case a row: what each run leaves on the loads (status and "MP"
// history rows) and on the orders, and what it says. A map is marked only once it was produced, each load on its
// own: a cancelled dialog, a layout not there or not existing, a refused text map mark nothing; a reprint writes no
// second history row; orders in "AP", "FT" or "EX" keep their status.
TEST_F(MapaSeparacaoTest, TheDispatchersCases)
{
    AbridorArquivos abridor;
    EscolherImpressoraArquivo();
    respostas.AceitarAvisos();
    QStringList previas;
    DMImpressao().Visualizador = [&](const QString& arquivo) { previas << arquivo; };
    const auto estado = [this] {
        return linhas("select string_agg(carcod || '=' || carsta || '/' || (select count(*) from cars where carscarcod = "
                      "carcod and carscarsta = 'MP'), ' ' order by carcod) || ' ' || (select string_agg(pvsta, ',' order "
                      "by pvcod) from pv) from car");
    };
    const QString falha = QStringLiteral("Problema no mapeamento! Contate o suporte técnico.\r\n");
    struct Caso {
        const char* nome;
        int layout;
        const char* preparo;
        const char* cargas;
        const char* pedidos;
        int dialogo; // the printer dialog's answer, 0: no dialog expected
        QString depois;
        QString mensagens;
        int previas;
    };
    const Caso casos[] = {
        {"text map printed", 0, "", "10", "", mrOk, "10=MP/1 MP,MP", "", 0},
        {"dialog cancelled", 0, "", "10", "", mrCancel, "10=MT/0 MT,MT", "", 0},
        {"layout 3", 3, "", "10", "", mrOk, "10=MP/1 MP,MP", "", 0},
        {"layout 4 printed", 4, "", "10", "", mrOk, "10=MP/1 MP,MP", "", 0},
        {"layout 4 refused", 4, "update car set carsta = 'EF'", "10", "", mrOk, "10=EF/0 MT,MT",
         QStringLiteral("Este carregamento não mais está disponível para mapeamento."), 0},
        {"layout 12", 12, "", "10", "", 0, "10=MT/0 MT,MT",
         QStringLiteral("O layout 12 do mapa de separação não existe; nada foi impresso nem marcado."), 0},
        {"negative layout", -1, "", "10", "", 0, "10=MT/0 MT,MT",
         QStringLiteral("O layout -1 do mapa de separação não existe; nada foi impresso nem marcado."), 0},
        {"text map refused", 0, "update car set carsta = 'EX'", "10", "", mrOk, "10=EX/0 MT,MT",
         QStringLiteral("Este carregamento não mais está disponível para mapeamento."), 0},
        {"list naming no load of the company", 0, "", "11,12", "", mrOk, "10=MT/0 MT,MT",
         falha + QStringLiteral("'11,12' is not a valid integer value"), 0},
        {"orders by status", 0, "update pv set pvsta = 'AP' where pvcod = 20; update pv set pvsta = 'FN' where pvcod = 21",
         "10", "", mrOk, "10=MP/1 AP,MP", "", 0},
        {"invoiced and deleted orders", 5, "update pv set pvsta = 'FT' where pvcod = 20; update pv set pvsta = 'EX' where "
         "pvcod = 21", "10", "", 0, "10=MP/1 FT,EX", "", 1},
        {"reprint of a load moved on", 5,
         "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi, carsobs) values (1, 10, 'MP', now(), "
         "'Carregamento Mapeado.'); update car set carsta = 'FT'", "10", "20,21", 0, "10=FT/1 MP,MP", "", 1},
        {"a list with one mapped load", 5,
         "insert into car (carcod, carempparcod, carnum, carsta, carveicod) values (11, 1, 2, 'FT', 1);"
         "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi, carsobs) values (1, 11, 'MP', now(), "
         "'Carregamento Mapeado.');"
         "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvbloq, pvcarcod) values "
         "(22, 1, 'MT', 1, 50, 'N', 11)", "10,11", "", 0, "10=MP/1 11=FT/1 MP,MP,MP", "", 1},
        {"layout 6", 6, "", "10", "", 0, "10=MP/1 MP,MP", "", 1},
        {"layout 9: the address map, then the map by order", 9, "", "10", "", 0, "10=MP/1 MP,MP", "", 2},
        {"report without a load", 5, "", "", "20", 0, "10=MT/0 MT,MT",
         falha + QStringLiteral("Nenhum carregamento informado para o mapa."), 0},
        {"report with a wrong load text", 6, "", "10;drop table car", "", 0, "10=MT/0 MT,MT",
         falha + QStringLiteral("'10;drop table car' não é uma lista de códigos."), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("delete from pv where pvcod = 22; delete from cars where carscarcod = 11 or carscarsta = 'MP';"
            "delete from car where carcod = 11; update car set carsta = 'MT'; update pv set pvsta = 'MT'");
        sql(QStringLiteral("update conf set confmapcarlay = %1 where confempparcod = 1").arg(c.layout).toUtf8().constData());
        if (*c.preparo)
            sql(c.preparo);
        respostas.Limpar();
        previas.clear();
        if (c.dialogo)
            respostas.ResponderDialogo(c.dialogo);
        ImprimirMapaSeparacao(QString::fromLatin1(c.cargas), QString::fromLatin1(c.pedidos));
        EXPECT_EQ(estado(), c.depois);
        EXPECT_EQ(respostas.TextosMensagens().join(u'|'), c.mensagens);
        EXPECT_EQ(previas.size(), c.previas);
        EXPECT_FALSE(respostas.Pendentes());
    }
    EXPECT_EQ(linhas("select count(*) from cars where carsdhf is not null and carscarsta = 'MT'"), QStringLiteral("1"))
        << "the mark closed the assembly's open period";
    DMImpressao().Visualizador = nullptr;
    DefinirFabricaEscolhaImpressora(nullptr);
}

// Layout 4 is layout 0 with the orders' map observations, always printed: the same bytes when each order's map
// observation is its observation and the company prints them; with the option off layout 0 has none and layout 4
// still has every order's line, a line break in the text printed as a blank.
TEST_F(MapaSeparacaoTest, Layout4IsLayout0WithTheMapObservationsAlways)
{
    const QString porta = QStringLiteral("LPT1");
    sql("update conf set confimpobsmapsep = 'S' where confempparcod = 1; update pv set pvobsmap = pvobs");
    EXPECT_EQ(mapaNormalizado(TextoMapaSeparacaoLayout4(1, 10, porta)),
              mapaNormalizado(TextoMapaSeparacaoPadrao(1, 10, QString(), porta)));
    sql("update conf set confimpobsmapsep = 'N' where confempparcod = 1;"
        "update pv set pvobsmap = null where pvcod = 20; update pv set pvobsmap = E'CONFERIR\r\nA SEPARACAO' where pvcod = 21");
    const QString zero = mapaNormalizado(TextoMapaSeparacaoPadrao(1, 10, QString(), porta));
    const QString quatro = mapaNormalizado(TextoMapaSeparacaoLayout4(1, 10, porta));
    EXPECT_FALSE(zero.contains(QStringLiteral("OBS: Pedido")));
    EXPECT_TRUE(quatro.contains(QStringLiteral("OBS: Pedido - 20\r\n"))) << quatro.toStdString();
    EXPECT_TRUE(quatro.contains(QStringLiteral("OBS: Pedido - 21  CONFERIR A SEPARACAO\r\n"))) << quatro.toStdString();
}

// No transaction waits with the user: while the printer dialog (text map) or the preview (report map) is open,
// another workstation changes the load and its orders at once; the mark comes after and keeps its change.
TEST_F(MapaSeparacaoTest, TheLoadStaysFreeWhileTheDialogOrPreviewIsOpen)
{
    AbridorArquivos abridor;
    EscolherImpressoraArquivo();
    respostas.AceitarAvisos();
    TDatabase outra;
    outra.Open(params());
    ExecutarComando(outra, QStringLiteral("set lock_timeout = '2s'"));
    int alteracoes = 0;
    const auto alterar = [&] {
        ExecutarComando(outra, QStringLiteral("update car set carobs = 'ALTERADO' where carcod = 10; update pv set pvobs "
                                              "= 'ALTERADO' where pvcod = 20"));
        ++alteracoes;
    };
    DMImpressao().Visualizador = [&](const QString&) { alterar(); };
    for (int layout : {0, 6}) {
        SCOPED_TRACE(layout);
        sql(QStringLiteral("delete from cars where carscarsta = 'MP'; update car set carsta = 'MT', carobs = null; "
                           "update conf set confmapcarlay = %1 where confempparcod = 1")
                .arg(layout)
                .toUtf8()
                .constData());
        if (layout == 0)
            respostas.ResponderDialogo([&](QWidget&) {
                alterar();
                return int(mrOk);
            });
        ImprimirMapaSeparacao(QStringLiteral("10"), QString());
        EXPECT_EQ(linhas("select carsta || ' ' || carobs from car where carcod = 10"), QStringLiteral("MP ALTERADO"));
        EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();
    }
    EXPECT_EQ(alteracoes, 2);
    DMImpressao().Visualizador = nullptr;
    DefinirFabricaEscolhaImpressora(nullptr);
}

// A map marking while one of its orders is invoiced: invoicing holds the orders and then takes the load; the mark
// waits on the orders instead of holding the load, so both finish (no deadlock) and the invoiced order stays "FT".
TEST_F(MapaSeparacaoTest, AMapRacingTheInvoicingOfItsOrderDoesNotDeadlock)
{
    sql("update conf set confmapcarlay = 5 where confempparcod = 1");
    respostas.AceitarAvisos();
    DMImpressao().Visualizador = [](const QString&) {};
    TDatabase faturamento;
    faturamento.Open(params());
    faturamento.StartTransaction();
    ExecutarComando(faturamento, QStringLiteral("select pvcod from pv where pvcarcod = 10 order by pvcod for update"));
    std::thread fatura([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        ExecutarComando(faturamento, QStringLiteral("select carcod from car where carcod = 10 for update"));
        ExecutarComando(faturamento, QStringLiteral("update pv set pvsta = 'FT' where pvcod = 21"));
        faturamento.Commit();
    });
    ImprimirMapaSeparacao(QStringLiteral("10"), QString());
    fatura.join();
    DMImpressao().Visualizador = nullptr;
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(linhas("select carsta || ' ' || (select string_agg(pvsta, ',' order by pvcod) from pv) from car"),
              QStringLiteral("MP MP,FT"));
}

// The pages of a map as a printer takes them: every footer's page within the page count, and the count the number of
// pages.
qsizetype primeira(const QStringList& linhas, const QString& inicio)
{
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].startsWith(inicio))
            return i;
    return -1;
}

void conferirPaginas(const QByteArray& porta)
{
    const TImpressoEscP e = LerEscP(porta);
    EXPECT_EQ(e.Configuracao, QStringList({"ESC x 0", "ESC M", "ESC SI", "ESC 2", "ESC O", "ESC + 66"}));
    static const QRegularExpression kRodape(QStringLiteral("Pagina : (\\d+) de (\\d+)"));
    int rodapes = 0;
    for (int p = 0; p < e.Paginas.size(); ++p)
        for (const QString& l : e.Paginas[p]) {
            const QRegularExpressionMatch m = kRodape.match(l);
            if (!m.hasMatch())
                continue;
            ++rodapes;
            EXPECT_EQ(m.captured(1).toInt(), p + 1) << l.toStdString();
            EXPECT_EQ(m.captured(2).toInt(), e.Avancos) << l.toStdString();
        }
    EXPECT_GT(rodapes, 0);
    // A page that goes on with items shows its address header above them.
    int paginasComItens = 0;
    for (const QStringList& pagina : e.Paginas) {
        const qsizetype item = primeira(pagina, QStringLiteral(" <SO>"));
        if (item >= 0) {
            ++paginasComItens;
            const qsizetype endereco = primeira(pagina, QStringLiteral(" Endereco : "));
            EXPECT_GE(endereco, 0);
            EXPECT_LT(endereco, item);
        }
    }
    EXPECT_GT(paginasComItens, 0);
    EXPECT_TRUE(porta.endsWith('\x0c')) << "the last form feed ends the map";
}

TEST_F(MapaSeparacaoTest, TheWritersRoomOnThePageAndDoubleWidth)
{
    struct Caso {
        int linha, n;
        bool cabe;
    };
    for (const Caso c : {Caso{57, 5, true}, Caso{58, 5, false}, Caso{1, 61, true}, Caso{62, 0, true}, Caso{62, 1, false}}) {
        SCOPED_TRACE(c.linha);
        for (const char* porta : {"fila_teste", "<Arquivo>"}) {
            TFilaImpressaoDuplo fila;
            QFile::remove(ObterPastaDesktop() + QStringLiteral("/Teste.txt"));
            AbridorArquivos abridor;
            TImpressaoMatricial m(QString::fromLatin1(porta), QStringLiteral("Teste.txt"));
            m.Iniciar();
            m.Linha = c.linha;
            EXPECT_EQ(m.VerificarEspaco(c.n), c.cabe);
            EXPECT_EQ(m.Pagina, c.cabe ? 1 : 2);
            EXPECT_EQ(m.Linha, c.cabe ? c.linha : 1);
            m.ImprimirLinha(m.Expandir(QStringLiteral("ÇÃO")));
            m.Finalizar();
            if (m.EmArquivo()) {
                QFile f(ObterPastaDesktop() + QStringLiteral("/Teste.txt"));
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(f.readAll(), QByteArray("\xc7\xc3O\r\n"));
                EXPECT_EQ(abridor.abertos.size(), 1);
            } else {
                EXPECT_EQ(fila.Recebido(), TImpressaoMatricial::SequenciaInicial() + (c.cabe ? "" : "\x0c")
                                               + QByteArray("\x0e\xc7\xc3O\x14\r\n"));
            }
        }
    }
}

// The print manager's map of a load (operation "MAPA_SEP_CAR"): the file on the desktop and the printer's bytes as
// golden files, the short addresses one after another without a page of their own, the product's description with
// its packaging's, the order's map observation, and the totals of the load's own lines.
TEST_F(MapaSeparacaoTest, TheManagersMapOfALoadAsGoldenFiles)
{
    sql("update conf set confimpsummapsep = 'S', confimpobsmapsep = 'S', confquebraend = 'S', conf_ordem_map = 1 "
        "where confempparcod = 1;"
        "update pvi set pvivlven = pvivvate; update pro set proembmaster = 1;"
        "update pv set pvobsped = 'SEPARAR O ARROZ PRIMEIRO' where pvcod = 20;"
        "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi, carsobs) values"
        "  (1, 10, 'MT', '2026-12-18 11:45:00', 'Carregamento Montado.')");
    InstalarGerenciadorImpressao();
    AbridorArquivos abridor;
    EscolherImpressoraArquivo();
    respostas.ResponderDialogo([](QWidget& w) {
        auto& f = static_cast<TFormGerImpr&>(w);
        EXPECT_EQ(f.QueryLay[u"gerimprarquivo"].AsString(), QStringLiteral("tv_mapa_sep_car"));
        f.bbImpr->click();
        return f.ModalResult();
    });
    respostas.ResponderDialogo(int(mrOk)); // the printer: the desktop file
    MostrarGerenciadorImpressao(QStringLiteral("MAPA_SEP_CAR"), QStringLiteral("P_CARCOD=10&P_EMP=1"));
    DefinirFabricaEscolhaImpressora(nullptr);
    QFile f(ObterPastaDesktop() + QStringLiteral("/Mapa.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(abridor.abertos.size(), 1);
    ConferirGolden(mapaNormalizado(f.readAll()).toLatin1(), CaminhoFonte(TAVOREN_GOLDEN "/mapa-gerenciador-carga.txt"));
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();

    const QByteArray porta = TextoMapaSeparacaoCarregamento(MontarFiltroSQL(QStringLiteral("P_CARCOD=10&P_EMP=1")), {},
                                                            QStringLiteral("fila_mapa"));
    ConferirGolden(mapaNormalizado(porta).toLatin1(), CaminhoFonte(TAVOREN_GOLDEN "/mapa-gerenciador-carga-porta.txt"));
    conferirPaginas(porta);
    EXPECT_EQ(LerEscP(porta).Avancos, 2) << "the totals' page and the end: an address starts no page of its own";
}

// The order maps: the listed orders' own vehicle and totals (never another load's), "Pedido : " with the first
// order; the file's header with the item count and the payment plan; a load in "EX" refused; Cancel prints
// nothing; a printer that cannot be reached shows the printing error.
TEST_F(MapaSeparacaoTest, OrderMapsAndTheRunsThatPrintNothing)
{
    sql("update conf set confimpsummapsep = 'S' where confempparcod = 1;"
        "update pvi set pvivlven = pvivvate; update pv set pvcarcod = null, pvplpgcod = 3 where pvcod = 21;"
        "insert into vei (veicod, veides, veiplaca) values (2, 'OUTRO', 'ZZZ9999');"
        "insert into car (carcod, carempparcod, carnum, carsta, carveicod) values (9, 1, 2, 'MT', 2)");
    const TFiltroImpressao pedido = MontarFiltroSQL(QStringLiteral("P_PVCOD=0,21"));
    for (const char* p : {"<Arquivo>", "fila_mapa"}) {
        SCOPED_TRACE(p);
        const QStringList linhas = LerEscP(TextoMapaSeparacaoCarregamento({}, pedido, QString::fromLatin1(p))).Linhas();
        EXPECT_TRUE(linhas.value(4).startsWith(QStringLiteral("Pedido : 00021      Data : "))) << linhas.value(4).toStdString();
        EXPECT_EQ(linhas.value(4).contains(QStringLiteral("         Qtde Itens:         2         Pagamento:     3")),
                  QLatin1String(p) == QLatin1String("<Arquivo>"));
        EXPECT_TRUE(linhas.contains(QStringLiteral("Veiculo:  - Placa: "))) << "order 21 is on no load";
        EXPECT_TRUE(linhas.contains(QStringLiteral("Valor total:                                      60,00")));
        EXPECT_TRUE(linhas.contains(QStringLiteral("Peso total:                                       22,50")));
    }
    // The map observation under both of its names.
    sql("update pv set pvobsmap = 'CONFERIR' where pvcod = 21; update pv set pvobsmapa = 'FRAGIL' where pvcod = 20");
    EXPECT_EQ(linhas("select string_agg(pvobsmap || '=' || pvobsmapa, ',' order by pvcod) from pv"),
              QStringLiteral("FRAGIL=FRAGIL,CONFERIR=CONFERIR"));
    // Layout 0's order map takes the orders' totals as well.
    EXPECT_TRUE(LerEscP(TextoMapaSeparacaoPadrao(1, 0, QStringLiteral("(21)"), QStringLiteral("<Arquivo>")))
                    .Linhas()
                    .contains(QStringLiteral("Valor total:                                      60,00")));

    TFilaImpressaoDuplo fila;
    RegistrarDialogoImpressoras();
    respostas.AceitarAvisos();
    const TFiltroImpressao carga = MontarFiltroSQL(QStringLiteral("P_CARCOD=10&P_EMP=1"));
    respostas.ResponderDialogo(impressora(QString()));
    ImprimirMapaSeparacaoCarregamento(carga, {});
    respostas.ResponderDialogo(impressora(QStringLiteral("fila_teste")));
    sql("update car set carsta = 'EX' where carcod = 10");
    ImprimirMapaSeparacaoCarregamento(carga, {});
    EXPECT_TRUE(fila.Recebido().isEmpty());
    sql("update car set carsta = 'MT' where carcod = 10");
    respostas.ResponderDialogo(impressora(QStringLiteral("fila_teste")));
    qputenv("PATH", "/nao/existe");
    ImprimirMapaSeparacaoCarregamento(carga, {});
    EXPECT_TRUE(fila.Recebido().isEmpty());
    EXPECT_EQ(respostas.TextosMensagens(),
              QStringList({QStringLiteral("Este carregamento não mais está disponível para mapeamento."),
                           QStringLiteral("Erro na Impressão!\r\n1 - Verifique se a impressora está on-line.\r\n2 - "
                                          "Utilize o ambiente de ReImpressão do Mapa de separação.")}));
}

// A client without a locality: its order's lines count in the map's totals, the summary lists no locality for it;
// on both layouts, whose summary is one statement.
TEST_F(MapaSeparacaoTest, AClientWithoutLocalityCountsInTheTotalsOnly)
{
    sql("update conf set confimpsummapsep = 'S' where confempparcod = 1; update pvi set pvivlven = pvivvate;"
        "update cli set cliloccod = null where cliparcod = 51");
    for (const QByteArray& m : {TextoMapaSeparacaoPadrao(1, 10, QStringLiteral("()"), QStringLiteral("<Arquivo>")),
                                TextoMapaSeparacaoCarregamento(MontarFiltroSQL(QStringLiteral("P_CARCOD=10&P_EMP=1")), {},
                                                               QStringLiteral("<Arquivo>"))}) {
        const QStringList l = LerEscP(m).Linhas();
        EXPECT_TRUE(l.contains(QStringLiteral("Valor total:                                     195,00")));
        EXPECT_TRUE(l.contains(QStringLiteral("Peso total:                                       72,50")));
        EXPECT_TRUE(l.contains(QStringLiteral("1            CENTRO") + QString(44, u' ') + QStringLiteral("RS     1           1")
                               + QString(23, u' ') + QStringLiteral("135,00               50,00")))
            << l.join(u'\n').toStdString();
        EXPECT_EQ(primeira(l, QStringLiteral("2            ")), -1);
    }
}

// A load of many products: the counting pass and the printing pass break at the same places, so no footer shows
// a page above the page count, on both layouts; with observations every line is counted too.
TEST_F(MapaSeparacaoTest, NoFooterShowsAPageAboveThePageCount)
{
    sql("update conf set confimpsummapsep = 'S', confimpobsmapsep = 'S', confquebraend = 'N' where confempparcod = 1;"
        "update pv set pvca = 'BL', pvobs = repeat('OBSERVACAO LONGA ', 30), pvobsped = pvobs where pvcod = 20;"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod, proref, proqem)"
        "  select 1000 + g, 'PRODUTO ' || g, 1, 1, '10063021', 1, 'R' || g, 1 from generate_series(1, 45) g;"
        "insert into est (estempparcod, estprocod, estqtde, estend, estendresumido)"
        "  select 1, 1000 + g, 10, 'C-' || (g / 10), 'C' || (g / 10) from generate_series(1, 45) g;"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult,"
        "  pviqtde, pviqtdeate, pviqtdeatecar, pvivvate) select 20, 1, 1000 + g, 10 + g, 5002, 1, 'PC', 1, 1, 1, 1, 2"
        "  from generate_series(1, 45) g");
    conferirPaginas(TextoMapaSeparacaoPadrao(1, 10, QStringLiteral("()"), QStringLiteral("fila_mapa")));
    conferirPaginas(TextoMapaSeparacaoCarregamento(MontarFiltroSQL(QStringLiteral("P_CARCOD=10&P_EMP=1")), {},
                                                   QStringLiteral("fila_mapa")));
}

// The edges of a line and of a map, on both layouts: a quantity from 10,000 on keeps its last 8 characters, a long
// description its first 65, routes past 95 characters go on indented (each line counted), and a map without lines
// prints its header, an empty address and a footer of 0 items.
TEST_F(MapaSeparacaoTest, TheEdgesOfALineAndOfAnEmptyMap)
{
    sql("update pvi set pviqtdeatecar = 12345 where pvipvcod = 20;"
        "update seg set segdes = repeat('S', 50) where segcod = 1; update pro set prodes = repeat('P', 60) where procod = 100;"
        "insert into rota (rotacod, rotades) values (3, repeat('R', 55)), (4, repeat('T', 55));"
        "update loc set locrotacod = 3 where loccod = 1; update loc set locrotacod = 4 where loccod = 2");
    const QList<QByteArray> mapas{
        TextoMapaSeparacaoPadrao(1, 10, QStringLiteral("()"), QStringLiteral("<Arquivo>")),
        TextoMapaSeparacaoCarregamento(MontarFiltroSQL(QStringLiteral("P_CARCOD=10&P_EMP=1")), {},
                                       QStringLiteral("<Arquivo>"))};
    const QStringList descricoes{QString(50, u'S') + QStringLiteral(" TIO JOAO PACOTE 5KG"),
                                 QString(60, u'P') + QStringLiteral("PACOTE")};
    for (int i = 0; i < mapas.size(); ++i) {
        SCOPED_TRACE(i);
        const QStringList l = LerEscP(mapas[i]).Linhas();
        const qsizetype item = primeira(l, QStringLiteral(" <SO>2.347,00<DC4>"));
        ASSERT_GE(item, 0) << "12,345 + 2 of order 21";
        EXPECT_TRUE(l[item].endsWith(QStringLiteral("|") + descricoes[i].left(65) + QString(13, u' ') + QStringLiteral("100       ")))
            << l[item].toStdString();
        EXPECT_TRUE(l.contains(QStringLiteral("Rota(s)      : ") + QString(55, u'R') + QStringLiteral(" /")));
        EXPECT_TRUE(l.contains(QString(15, u' ') + QString(55, u'T')));
    }
    sql("update pvi set pviqtdeatecar = 0");
    for (const QByteArray& m : {TextoMapaSeparacaoPadrao(1, 10, QStringLiteral("()"), QStringLiteral("<Arquivo>")),
                                TextoMapaSeparacaoCarregamento(MontarFiltroSQL(QStringLiteral("P_CARCOD=10&P_EMP=1")), {},
                                                               QStringLiteral("<Arquivo>"))}) {
        const QStringList l = LerEscP(m).Linhas();
        EXPECT_TRUE(l.contains(QStringLiteral(" Endereco : ")));
        EXPECT_TRUE(l.last().startsWith(QStringLiteral(" 0 Itens no endereco ")));
        EXPECT_TRUE(l.last().endsWith(QStringLiteral("Pagina : 1 de 1")));
        EXPECT_TRUE(l.first().contains(QStringLiteral("Pagina: 0001")));
    }
}

// Two workstations mapping one load at once: the second waits for the first's lock on the load and then finds its
// "MP" row; one history row is written.
TEST_F(MapaSeparacaoTest, TwoConnectionsMappingOneLoadWriteOneRow)
{
    TDatabase a, b;
    a.Open(params());
    b.Open(params());
    a.StartTransaction();
    MarcarCarregamentoMapeado(QStringLiteral("10"), QString(), a);
    std::thread outra([&] {
        b.StartTransaction();
        MarcarCarregamentoMapeado(QStringLiteral("10"), QString(), b);
        b.Commit();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    a.Commit();
    outra.join();
    EXPECT_EQ(linhas("select count(*) from cars where carscarsta = 'MP'"), QStringLiteral("1"));
    EXPECT_EQ(linhas("select carsta from car"), QStringLiteral("MP"));
}

} // namespace


namespace {

// The report maps by the texts they draw (text, position, size, weight), not by their pixels.
class MapaRelatorioTest : public MapaSeparacaoTest {
protected:
    void SetUp() override
    {
        MapaSeparacaoTest::SetUp();
        DMImpressao().Visualizador = [](const QString&) {};
    }
    void TearDown() override
    {
        DMImpressao().Visualizador = nullptr;
        MapaSeparacaoTest::TearDown();
    }
    // Runs a layout step on load 10 with `pedidos` given.
    static const QList<TTextoMapa>& mapa(int layout, const QString& pedidos = QString())
    {
        DMMapa().CargasMapa = QStringLiteral("10");
        DMMapa().PedidosMapa = pedidos;
        DMMapa().ItensNotas = false;
        return mapaDe(layout, QStringLiteral("10"), pedidos);
    }
    static const QList<TTextoMapa>& mapaDe(int layout, const QString& cargas, const QString& pedidos = QString())
    {
        DMMapa().CargasMapa = cargas;
        DMMapa().PedidosMapa = pedidos;
        DMMapa().ItensNotas = false;
        switch (layout) {
        case 5: DMMapa().ImprimirMapaSeparacaoLayout5(); break;
        case 6: DMMapa().ImprimirMapaSeparacaoLayout6(); break;
        case 7: DMMapa().ImprimirMapaSeparacaoLayout7(); break;
        case 8: DMMapa().ImprimirMapaSeparacaoLayout8(); break;
        case 10: DMMapa().ImprimirMapaSeparacaoLayout10(); break;
        default: DMMapa().ImprimirMapaSeparacaoLayout9();
        }
        return DMMapa().TextosImpressos();
    }
    static const TTextoMapa* achar(const QList<TTextoMapa>& t, const QString& texto, int pagina = 0)
    {
        for (const TTextoMapa& c : t)
            if (c.Texto == texto && (pagina == 0 || c.Pagina == pagina))
                return &c;
        return nullptr;
    }
    static QStringList textos(const QList<TTextoMapa>& t)
    {
        QStringList r;
        for (const TTextoMapa& c : t)
            r << c.Texto;
        return r;
    }
};

// Layout 6 of load 10: each text as drawn - the header, the route beside its caption, the vehicle, each address's
// header with its captions, the item line, the footers with their counts, the summary's labels in bold with their
// values, the orders with their map observations, the boxes and signatures.
TEST_F(MapaRelatorioTest, Layout6ByTheTextsItDraws)
{
    sql("update pv set pvobsmap = 'CONFERIR' where pvcod = 21; update conf set conf_usa_qtde_frac = 'N'");
    const QList<TTextoMapa>& t = mapa(6);
    CapturarPaginaPdf(DMImpressao().UltimaExecucao().Pdf, QStringLiteral("mapa-layout6.png"));
    struct Esperado {
        QString texto;
        double x;
        int tamanho;
        bool negrito;
    };
    const Esperado esperados[] = {
        {QStringLiteral("MODELO"), 0.9, 10, false},
        {QStringLiteral("Pagina: 0001"), 17.8, 10, false},
        {QStringLiteral("MAPA DE SEPARAÇÃO - CARREGAMENTO: 10"), 0.9, 10, true},
        {QStringLiteral("Rota(s)/Localidade(s): "), 0.9, 10, false},
        {QStringLiteral("1 - CENTRO/1 - CENTRO"), 5.5, 10, false},
        {QStringLiteral("2 - NORTE/2 - ZONA NORTE"), 5.5, 10, false},
        {QStringLiteral("Veiculo: 1 - CAMINHAO BAU"), 0.9, 10, false},
        {QStringLiteral("placa: ABC1234"), 10.0, 10, false},
        {QStringLiteral("Endereçamento:"), 0.9, 8, true},
        {QStringLiteral("A-01-02"), 4.0, 8, false},
        {QStringLiteral("Qtde. Sep."), 6.0, 8, true},
        {QStringLiteral("0100"), 0.9, 8, false},
        {QStringLiteral("ARZ-5"), 3.0, 8, false},
        {QStringLiteral("12"), 5.0, 8, false},
        {QStringLiteral("_______"), 6.0, 8, true},
        {QStringLiteral("ARROZ TIO JOAO PACOTE 5KG"), 9.0, 8, false},
        {QStringLiteral("1 iten(s) do endereço - 12 volume(s) "), 0.9, 8, false},
        {QStringLiteral("FEIJAO CAMIL FARDO 12X1KG"), 9.0, 8, false},
        {QStringLiteral("Itens na carga:  "), 0.9, 10, true},
        {QStringLiteral("2,00"), 7.0, 10, false},
        {QStringLiteral("13,00"), 7.0, 10, false},
        {QStringLiteral("72,50 Kg."), 7.0, 10, false},
        {QStringLiteral("Qtde Entregas:  "), 0.9, 10, true},
        {QStringLiteral("Pedidos constantes nessa carga:  20, 21"), 0.9, 10, false},
        {QStringLiteral("Obs pedido 21 :CONFERIR"), 0.9, 10, false},
        {QStringLiteral("Qtde. de caixas devolvidas:______________"), 0.9, 10, false},
        {QStringLiteral("Ass. Estoquista"), 6.0, 10, false},
        {QStringLiteral("Ass. Motorista"), 14.0, 10, false},
    };
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.texto.toStdString());
        const TTextoMapa* c = achar(t, e.texto);
        ASSERT_NE(c, nullptr) << textos(t).join(u'|').toStdString();
        EXPECT_DOUBLE_EQ(c->X, e.x);
        EXPECT_EQ(c->Tamanho, e.tamanho);
        EXPECT_EQ(c->Negrito, e.negrito);
        EXPECT_EQ(c->Pagina, 1);
    }
    // Side by side on one line: the first route with its caption, an address with its label, a value with its label.
    EXPECT_DOUBLE_EQ(achar(t, QStringLiteral("1 - CENTRO/1 - CENTRO"))->Y, achar(t, QStringLiteral("Rota(s)/Localidade(s): "))->Y);
    EXPECT_DOUBLE_EQ(achar(t, QStringLiteral("B-03-01"))->Y, (achar(t, QStringLiteral("B-03-01")) - 1)->Y);
    EXPECT_DOUBLE_EQ(achar(t, QStringLiteral("72,50 Kg."))->Y, achar(t, QStringLiteral("Peso Bruto na carga:  "))->Y);
    EXPECT_DOUBLE_EQ(achar(t, QStringLiteral("Ass. Estoquista"))->Y, achar(t, QStringLiteral("Ass. Motorista"))->Y);
    EXPECT_EQ(textos(t).count(QStringLiteral("Codigo")), 2) << "one caption row per address";
    EXPECT_EQ(DMMapa().ItensImpressos(), 2);
    EXPECT_FALSE(DMMapa().SQLMapa.contains(QStringLiteral("10"))) << "the loads are bound, not written in";

    // Fractional quantities; the given orders instead of the load's list; layout 9 orders by address and description
    // where layout 6 takes the reference first.
    sql("update conf set conf_usa_qtde_frac = 'S';"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod, proref, proqem) values"
        "  (102, 'FEIJAO TIO JOAO', 1, 1, '07133399', 2, 'AAA', 1);"
        "insert into est (estempparcod, estprocod, estqtde, estend) values (1, 102, 10, 'A-01-02');"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult,"
        "  pviqtde, pviqtdeate, pviqtdeatecar, pvivvate) values (20, 1, 102, 3, 5002, 1, 'PC', 1, 1.5, 1.5, 1.5, 9)");
    const QStringList seis = textos(mapa(6, QStringLiteral("(20,21)")));
    EXPECT_TRUE(seis.contains(QStringLiteral("12,00")));
    EXPECT_TRUE(seis.contains(QStringLiteral("Pedidos: (20,21)")));
    EXPECT_FALSE(seis.contains(QStringLiteral("Pedidos constantes nessa carga:  20, 21")));
    EXPECT_LT(seis.indexOf(QStringLiteral("0102")), seis.indexOf(QStringLiteral("0100")));
    const QStringList nove = textos(mapa(9));
    EXPECT_GT(nove.indexOf(QStringLiteral("0102")), nove.indexOf(QStringLiteral("0100")));
    EXPECT_TRUE(nove.contains(QStringLiteral("2 iten(s) do endereço - 13,5 volume(s) ")));

    // A load built from invoices: layouts 6 and 9 list what its invoices carry (an excluded one left out), not its
    // orders' items.
    sql("insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfsta, nfopnfcod, nfpvcarcod) values"
        "  (900, 1, 900, '1', 50, 'FT', 1, 10), (901, 1, 901, '1', 51, 'EX', 1, 10);"
        "insert into nfi (nfinfcod, nfinfnum, nfinfserie, nfinfempparcod, nfinfparcod, nfipprocod, nfiqtde, nfipuveun,"
        "  nfipuvessegcod, nfipuvemult) values (900, 900, '1', 1, 50, 101, 4, 'FD', 2, 12),"
        "  (901, 901, '1', 1, 51, 100, 7, 'PC', 1, 1)");
    for (int layout : {6, 9}) {
        SCOPED_TRACE(layout);
        DMMapa().CargasMapa = QStringLiteral("10");
        DMMapa().PedidosMapa.clear();
        DMMapa().ItensNotas = true;
        if (layout == 6)
            DMMapa().ImprimirMapaSeparacaoLayout6();
        else
            DMMapa().ImprimirMapaSeparacaoLayout9();
        const QStringList notas = textos(DMMapa().TextosImpressos());
        EXPECT_EQ(DMMapa().ItensImpressos(), layout == 6 ? 1 : 2) << "layout 9 draws the map by order after it";
        EXPECT_TRUE(notas.contains(QStringLiteral("4,00"))) << notas.join(u'|').toStdString();
        EXPECT_TRUE(notas.contains(QStringLiteral("FEIJAO CAMIL FARDO 12X1KG")));
        EXPECT_FALSE(notas.contains(QStringLiteral("ARROZ TIO JOAO PACOTE 5KG")));
    }
    DMMapa().ItensNotas = false;
}

// Layouts 7, 8 and 10 by the texts they draw: layout 8's order sections alternating as the items do by address,
// each with its order line and its own footer; the quantity 2.25 whole in 7 and with two decimals in 8 and 10 under
// the fraction option; layout 7's order list on one line; another company's load of the same code, with its own
// vehicle and order, left out.
TEST_F(MapaRelatorioTest, Layouts7And8And10ByTheTextsTheyDraw)
{
    sql("update conf set conf_usa_qtde_frac = 'S'; update pv set pvparcod = 60;"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod, proref, proqem) values"
        "  (102, 'FEIJAO TIO JOAO', 1, 1, '07133399', 2, 'AAA', 1);"
        "insert into est (estempparcod, estprocod, estqtde, estend) values (1, 102, 10, 'A-00-01');"
        "delete from pvi where pvipvcod = 21 and pviprocod = 100;"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult,"
        "  pviqtde, pviqtdeate, pviqtdeatecar, pvivvate) values (21, 1, 102, 3, 5002, 1, 'PC', 1, 2.25, 2.25, 2.25, 9);"
        "insert into emp (empparcod) select 2 where not exists (select 1 from emp where empparcod = 2);"
        "insert into vei (veicod, veides, veiplaca) values (2, 'CARRETA DA OUTRA', 'XYZ9999');"
        "insert into car (carcod, carempparcod, carnum, carsta, carveicod) values (10, 2, 1, 'MT', 2);"
        "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvparcod, pvbloq, pvcarcod) values"
        "  (30, 2, 'MT', 1, 51, 60, 'N', 10);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult,"
        "  pviqtde, pviqtdeate, pviqtdeatecar, pvivvate) values (30, 2, 101, 1, 5003, 2, 'FD', 12, 4, 4, 4, 9)");
    struct Esperado {
        int layout;
        QString texto;
        double x;
        int tamanho;
        bool negrito;
    };
    const Esperado esperados[] = {
        {7, QStringLiteral("Mapa de separacao - Carregamento: 10"), 0.7, 10, true},
        {7, QStringLiteral("Endereçamento:"), 0.7, 8, true},
        {7, QStringLiteral("2"), 0.7, 8, false},
        {7, QStringLiteral("1 iten(s) do endereço - 2,25 volume(s) "), 0.7, 8, false},
        {7, QStringLiteral("Itens na carga:  "), 0.3, 10, true},
        {7, QStringLiteral("Pedidos constantes nessa carga"), 0.3, 10, true},
        {7, QStringLiteral(" 20, 21"), 7.0, 10, false},
        {8, QStringLiteral("Cliente: "), 0.7, 8, true},
        {8, QStringLiteral("ARMAZEM NORTE LTDA - 51"), 2.0, 8, false},
        {8, QStringLiteral("R.C.A.: "), 10.0, 8, true},
        {8, QStringLiteral("JOSE - 60"), 11.5, 8, false},
        {8, QStringLiteral("Pedido: "), 17.0, 8, true},
        {8, QStringLiteral("21"), 19.0, 8, false},
        {8, QStringLiteral("2,25"), 0.7, 8, false},
        {8, QStringLiteral("Qtde Entregas:  "), 0.3, 10, true},
        {8, QStringLiteral("Pedidos constantes nessa carga:  20, 21"), 0.3, 10, false},
        {10, QStringLiteral("Endereçamento:"), 0.7, 10, true},
        {10, QStringLiteral("Referencia"), 15.0, 10, true},
        {10, QStringLiteral("AAA"), 15.0, 10, false},
        {10, QStringLiteral("2,25"), 0.7, 10, false},
        {10, QStringLiteral("Data/hora Montagem:   18/12/2026 09:30:00"), 0.7, 12, false},
        {10, QStringLiteral("Qtde Pedidos:  "), 0.7, 12, true},
        {10, QStringLiteral("2"), 6.4, 12, false},
    };
    for (int layout : {7, 8, 10}) {
        const QList<TTextoMapa>& t = mapa(layout);
        if (layout != 7)
            CapturarPaginaPdf(DMImpressao().UltimaExecucao().Pdf, QStringLiteral("mapa-layout%1.png").arg(layout));
        const QStringList todos = textos(t);
        SCOPED_TRACE(layout);
        for (const Esperado& e : esperados) {
            if (e.layout != layout)
                continue;
            SCOPED_TRACE(e.texto.toStdString());
            const TTextoMapa* c = nullptr;
            for (const TTextoMapa& x : t)
                if (x.Texto == e.texto && x.X == e.x)
                    c = &x;
            ASSERT_NE(c, nullptr) << todos.join(u'|').toStdString();
            EXPECT_EQ(c->Tamanho, e.tamanho);
            EXPECT_EQ(c->Negrito, e.negrito);
        }
        EXPECT_FALSE(todos.join(u'|').contains(QStringLiteral("CARRETA"))) << "another company's vehicle";
        EXPECT_FALSE(todos.contains(QStringLiteral("30"))) << "another company's order";
        EXPECT_TRUE(todos.contains(QStringLiteral("Veiculo: 1 - CAMINHAO BAU")));
        EXPECT_EQ(DMMapa().ItensImpressos(), 3);
        EXPECT_FALSE(DMMapa().SQLMapa.contains(QStringLiteral("10"))) << "the loads are bound, not written in";
    }
    // Layout 8: by address, order 21's feijao (A-00-01), order 20's arroz (A-01-02), order 21's fardo (B-03-01):
    // three sections, two of them order 21's.
    const QStringList oito = textos(mapa(8));
    EXPECT_EQ(oito.count(QStringLiteral("Pedido: ")), 3);
    EXPECT_EQ(oito.count(QStringLiteral("Codigo")), 3);
    QStringList rodapes = oito.filter(QStringLiteral(" iten(s) do pedido - "));
    EXPECT_EQ(rodapes, (QStringList{QStringLiteral("1 iten(s) do pedido - 2,25 volume(s) "),
                                    QStringLiteral("1 iten(s) do pedido - 10 volume(s) "),
                                    QStringLiteral("1 iten(s) do pedido - 1 volume(s) ")}));
    QStringList ordem;
    for (qsizetype i = 0; i < oito.size(); ++i)
        if (oito[i] == QStringLiteral("Pedido: "))
            ordem << oito.value(i + 1);
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("21"), QStringLiteral("20"), QStringLiteral("21")}));
    // Without the option layouts 8 and 10 write it whole too.
    sql("update conf set conf_usa_qtde_frac = 'N'");
    for (int layout : {8, 10})
        EXPECT_TRUE(textos(mapa(layout)).contains(QStringLiteral("2"))) << layout;
}

// Layout 10's moments: on the first map the mapping time is the emission's; a reprint shows the first mapping's;
// without an assembly row the emission stands for it too. Its observation; a list of two loads maps each in turn.
TEST_F(MapaRelatorioTest, Layout10sAssemblyAndMappingTimes)
{
    const auto momentos = [this](const QString& cargas) {
        const QStringList t = textos(mapaDe(10, cargas));
        const QString emissao = t.filter(QStringLiteral("Emissao: ")).value(0).mid(9, 19);
        return QStringList{emissao, t.filter(QStringLiteral("Data/hora Montagem:   ")).value(0).mid(22),
                           t.filter(QStringLiteral("Data/hora Mapeamento: ")).value(0).mid(22)};
    };
    QStringList m = momentos(QStringLiteral("10"));
    EXPECT_EQ(m[1], QStringLiteral("18/12/2026 09:30:00"));
    EXPECT_EQ(m[2], m[0]) << "first map: the emission";
    EXPECT_TRUE(m[0].contains(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"))));
    sql("insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi, carsobs) values"
        "  (1, 10, 'MP', '2026-12-18 11:00:00', 'Carregamento Mapeado.');"
        "update car set carobs = 'LEVAR NOTA DE DEVOLUCAO' where carcod = 10");
    m = momentos(QStringLiteral("10"));
    EXPECT_EQ(m[2], QStringLiteral("18/12/2026 11:00:00")) << "a reprint: the first mapping";
    const QList<TTextoMapa>& t = mapaDe(10, QStringLiteral("10"));
    const TTextoMapa* obs = achar(t, QStringLiteral("Observação: "));
    ASSERT_NE(obs, nullptr);
    EXPECT_TRUE(obs->Negrito);
    EXPECT_DOUBLE_EQ(achar(t, QStringLiteral("LEVAR NOTA DE DEVOLUCAO"))->X, 6.4);
    sql("delete from cars where carscarsta = 'MT'");
    m = momentos(QStringLiteral("10"));
    EXPECT_EQ(m[1], m[0]) << "no assembly row: the emission";

    // Two loads: one report each, each with its own load, items and moments.
    sql("insert into car (carcod, carempparcod, carnum, carsta, carveicod) values (11, 1, 2, 'MT', 1);"
        "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi, carsobs) values"
        "  (1, 11, 'MT', '2026-12-20 08:00:00', 'Carregamento Montado.');"
        "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvbloq, pvcarcod) values (22, 1, 'MT', 1, 50, 'N', 11);"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult,"
        "  pviqtde, pviqtdeate, pviqtdeatecar, pvivvate) values (22, 1, 101, 1, 5003, 2, 'FD', 12, 3, 3, 3, 99)");
    const QStringList dois = textos(mapaDe(10, QStringLiteral("10,11")));
    EXPECT_EQ(dois.filter(QStringLiteral("Mapa de separacao - Carregamento: ")),
              (QStringList{QStringLiteral("Mapa de separacao - Carregamento: 10"),
                           QStringLiteral("Mapa de separacao - Carregamento: 11")}));
    EXPECT_TRUE(dois.contains(QStringLiteral("Data/hora Montagem:   20/12/2026 08:00:00")));
    EXPECT_TRUE(dois.contains(QStringLiteral("Pedidos constantes nessa carga:  22")));
    EXPECT_EQ(DMMapa().ItensImpressos(), 3);
    EXPECT_EQ(DMMapa().CargasMapa, QStringLiteral("10,11"));
}

// Load 10 mapped through the dispatcher in each of the twelve values: every map lists the same products with the
// same quantities (product 100's pack 12, product 101's bale 1), summed over its order sections where it has them.
TEST_F(MapaRelatorioTest, EveryLayoutMapsTheSameProductsAndQuantities)
{
    AbridorArquivos abridor;
    EscolherImpressoraArquivo();
    respostas.AceitarAvisos();
    const QString arquivo = ObterPastaDesktop() + QStringLiteral("/Mapa.txt");
    const auto numero = [](QString t) {
        t.remove(u'.').replace(u',', u'.');
        return t.trimmed().toDouble();
    };
    for (int layout = 0; layout <= 11; ++layout) {
        SCOPED_TRACE(layout);
        sql("delete from cars where carscarsta = 'MP'; update car set carsta = 'MT'; update pv set pvsta = 'MT'");
        sql(QStringLiteral("update conf set confmapcarlay = %1 where confempparcod = 1").arg(layout).toUtf8().constData());
        QFile::remove(arquivo);
        respostas.Limpar();
        const bool texto = layout <= 4 || layout == 11;
        if (texto)
            respostas.ResponderDialogo(int(mrOk));
        ImprimirMapaSeparacao(QStringLiteral("10"), QString());
        EXPECT_EQ(respostas.TextosMensagens().join(u'|'), QString());
        QMap<QString, double> qtde;
        if (texto) {
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            for (QString l : LerEscP(f.readAll()).Linhas()) {
                l.remove(QStringLiteral("<SO>")).remove(QStringLiteral("<DC4>"));
                const QString produto = l.contains(QStringLiteral("ARROZ TIO JOAO PACOTE 5KG"))    ? QStringLiteral("100")
                                        : l.contains(QStringLiteral("FEIJAO CAMIL FARDO 12X1KG")) ? QStringLiteral("101")
                                                                                                  : QString();
                if (!produto.isEmpty() && l.contains(u'|'))
                    qtde[produto] += numero(l.section(u'|', 0, 0));
            }
        } else {
            QList<TTextoMapa> t = DMMapa().TextosImpressos();
            if (layout == 9) // its map by address only: the map by order follows it
                for (qsizetype i = 0; i < t.size(); ++i)
                    if (t[i].Texto.startsWith(QStringLiteral("Mapa de separacao"))) {
                        t = t.mid(0, i);
                        break;
                    }
            const double xCodigo = layout == 6 || layout == 9 ? 0.9 : 19.0;
            const double xQtde = layout == 6 || layout == 9 ? 5.0 : 0.7;
            for (const TTextoMapa& c : t)
                if (c.X == xCodigo && (c.Texto == u"0100" || c.Texto == u"0101"))
                    for (const TTextoMapa& q : t)
                        if (q.Pagina == c.Pagina && q.Y == c.Y && q.X == xQtde)
                            qtde[QString::number(c.Texto.toInt())] += numero(q.Texto);
        }
        EXPECT_EQ(qtde, (QMap<QString, double>{{QStringLiteral("100"), 12}, {QStringLiteral("101"), 1}}));
        EXPECT_EQ(linhas("select carsta || '/' || (select count(*) from cars where carscarsta = 'MP') from car"),
                  QStringLiteral("MP/1"));
    }
    DefinirFabricaEscolhaImpressora(nullptr);
}

// Layout 5's count of ten thousand item lines is printed whole, not cut to four digits.
TEST_F(MapaRelatorioTest, ACountOfFiveDigitsIsPrintedWhole)
{
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod, proref, proqem)"
        "  select 10000 + g, 'P' || g, 1, 1, '10063021', 1, 'R' || g, 1 from generate_series(1, 9998) g;"
        "insert into est (estempparcod, estprocod, estqtde, estend) select 1, 10000 + g, 10, 'D' from"
        "  generate_series(1, 9998) g;"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult,"
        "  pviqtde, pviqtdeate, pviqtdeatecar, pvivvate) select 20, 1, 10000 + g, 10 + g, 5002, 1, 'PC', 1, 1, 1, 1, 2"
        "  from generate_series(1, 9998) g");
    const QList<TTextoMapa>& t = mapa(5);
    EXPECT_EQ(DMMapa().ItensImpressos(), 10000);
    EXPECT_EQ(t.last().Texto, QStringLiteral("Qtde de Itens:  10000"));
}

// The frame's edges: a load with nothing to pick (layout 5: header and the count 0000; layout 6: its blocks, an
// empty address and a footer of 0); a long map breaks its pages with the header first, no text at or below the
// bottom limit, and a page that begins inside an address has no captions until the next address.
TEST_F(MapaRelatorioTest, TheFramesEdges)
{
    sql("update pvi set pviqtdeatecar = 0");
    QStringList cinco = textos(mapa(5));
    EXPECT_TRUE(cinco.contains(QStringLiteral("Mapa de separacao - Carregamento: 10")));
    EXPECT_EQ(cinco.last(), QStringLiteral("Qtde de Itens:  0000"));
    QStringList seis = textos(mapa(6));
    const qsizetype rotulo = seis.indexOf(QStringLiteral("Endereçamento:"));
    ASSERT_GE(rotulo, 0);
    EXPECT_EQ(seis.value(rotulo + 1), QString());
    EXPECT_TRUE(seis.contains(QStringLiteral("0 iten(s) do endereço - 0 volume(s) ")));
    EXPECT_TRUE(seis.contains(QStringLiteral("Itens na carga:  ")));

    sql("update pvi set pviqtdeatecar = pviqtde;"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod, proref, proqem)"
        "  select 1000 + g, 'PRODUTO ' || g, 1, 1, '10063021', 1, 'R' || g, 1 from generate_series(1, 80) g;"
        "insert into est (estempparcod, estprocod, estqtde, estend) select 1, 1000 + g, 10, 'C-' || (g / 70)"
        "  from generate_series(1, 80) g;"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult,"
        "  pviqtde, pviqtdeate, pviqtdeatecar, pvivvate) select 20, 1, 1000 + g, 10 + g, 5002, 1, 'PC', 1, 1, 1, 1, 2"
        "  from generate_series(1, 80) g");
    for (int layout : {5, 6}) {
        SCOPED_TRACE(layout);
        const QList<TTextoMapa> t = mapa(layout);
        ASSERT_GT(t.last().Pagina, 1);
        for (const TTextoMapa& c : t)
            ASSERT_LT(c.Y, 27.0) << c.Texto.toStdString();
        for (int p = 2; p <= t.last().Pagina; ++p) {
            const TTextoMapa* primeiro = nullptr;
            for (const TTextoMapa& c : t)
                if (c.Pagina == p) {
                    primeiro = &c;
                    break;
                }
            ASSERT_NE(primeiro, nullptr);
            EXPECT_EQ(primeiro->Texto, QStringLiteral("MODELO")) << "the page header first";
            ASSERT_NE(achar(t, QStringLiteral("Pagina: ") + FormatFloat(QStringLiteral("0000"), p), p), nullptr);
        }
        if (layout == 6) {
            // Page 2 goes on inside "C-0": items before any caption, the captions with "C-1".
            QStringList pagina2;
            for (const TTextoMapa& c : t)
                if (c.Pagina == 2)
                    pagina2 << c.Texto;
            const qsizetype item = pagina2.indexOf(QRegularExpression(QStringLiteral("^10\\d\\d$")));
            const qsizetype legenda = pagina2.indexOf(QStringLiteral("Codigo"));
            ASSERT_GE(item, 0);
            EXPECT_TRUE(legenda < 0 || legenda > item);
            if (legenda >= 0) {
                EXPECT_EQ(pagina2.value(legenda - 1), QStringLiteral("C-1"));
            }
        } else {
            // Layout 5's captions belong to every page's header.
            EXPECT_NE(achar(t, QStringLiteral("Codigo"), 2), nullptr);
        }
    }
}

// ---- the maps per order ----------------------------------------------------------------------------------------

class MapaPedidoTest : public MapaSeparacaoTest {
protected:
    void SetUp() override
    {
        MapaSeparacaoTest::SetUp();
        sql("update conf set confquebraend = 'N' where confempparcod = 1;"
            "insert into plpg (plpgcod, plpgdes) values (40, 'A VISTA') on conflict (plpgcod) do update set plpgdes = "
            "'A VISTA';"
            "update pv set pvcadhorario = '2026-12-18 08:00:00', pvplpgcod = 40, pvvltotal = 150, pvvltotalate = 135, "
            "pvobsped = 'PORTAO AZUL' where pvcod = 20;"
            "update pv set pvcadhorario = '2026-12-18 08:10:00', pvplpgcod = 40, pvvltotal = 60, pvvltotalate = 60 "
            "where pvcod = 21;"
            "update pvi set pvivlven = pvivvate, pviuvedes = 'PACOTE'");
    }
    // Order 22 of client 51 with `n` products of their own, all in stock address "C1".
    void pedidoLongo(int n)
    {
        sql(QStringLiteral(
                "insert into pro (procod, prodes, prodeppcod, promarcascod, proncm, prosegcod, proqem, proref) select 1000 + g, "
                "'PRODUTO ' || (1000 + g), 1, 1, '10063021', 1, 1, "
                "'R' || g from generate_series(1, %1) g;"
                "insert into est (estempparcod, estprocod, estqtde, estend, estendresumido) select 1, 1000 + g, 10, "
                "'C-01', 'C1' from generate_series(1, %1) g;"
                "insert into pv (pvcod, pvempparcod, pvsta, pvopnfcod, pvcliparcod, pvbloq, pvcadhorario, pvvltotal, "
                "pvvltotalate) values (22, 1, 'MT', 1, 51, 'N', '2026-12-18 08:20:00', 100, 90);"
                "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, "
                "pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, pvivvate, pvivlven) select 22, 1, 1000 + g, g, 5002, 1, "
                "'PC', 1, 2, 1, 1, 3, 3 from generate_series(1, %1) g")
                .arg(n)
                .toUtf8()
                .constData());
    }
    // The run of a key to `porta`: what the desktop file (`nome`) or the queue received.
    QByteArray imprimir(const char* chave, const QString& filtro, const QString& porta, const char* nome = "MapPedido.txt")
    {
        TFilaImpressaoDuplo fila;
        RegistrarDialogoImpressoras();
        AbridorArquivos abridor;
        const QString arquivo = ObterPastaDesktop() + QLatin1Char('/') + QLatin1String(nome);
        QFile::remove(arquivo);
        respostas.ResponderDialogo(impressora(porta));
        ImprimirMapaSeparacaoPedido(QLatin1String(chave), {}, MontarFiltroSQL(filtro));
        if (porta != QLatin1String("<Arquivo>"))
            return fila.Recebido();
        EXPECT_EQ(abridor.abertos, QStringList{arquivo});
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Every key through the dispatcher, to a printer: its set-up codes, order 21's item, whether a form feed ends the
// run (after each order in lay02 and lay03; never at the end in lay04); Cancel sends nothing; a name the maps do not
// take is refused before the dialog.
TEST_F(MapaPedidoTest, TheKeysOfTheMapsPerOrder)
{
    const QStringList lay0203 = {"ESC x 0", "ESC P", "ESC SI", "ESC 0", "ESC O", "ESC C 88"};
    struct Caso {
        const char* chave;
        QStringList configuracao;
        const char* item;
        bool avancoFinal;
    } casos[] = {
        {"tv_mapa_sep_ped_lay02", lay0203,
         "101       1                FD  FEIJAO CAMIL FARDO PACOTE                        (FRACIONADO)   FEJ-12    ", true},
        {"tv_mapa_sep_ped_lay03", lay0203, "1         FD    FEIJAO CAMIL FARDO PACOTE", true},
        {"tv_mapa_sep_ped_lay04", {"ESC x 0", "ESC M", "ESC SI", "ESC 2", "ESC O", "ESC + 66"},
         "101       FEIJAO CAMIL FARDO PACOTE                         (FRACIONADO)   FEJ-12               FD          1        0"
         "        1 ________",
         false},
    };
    sql("update pro set proembmaster = 1");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        const QByteArray bytes = imprimir(c.chave, QStringLiteral("P_PVCOD=0,21"), QStringLiteral("fila_teste"));
        const TImpressoEscP e = LerEscP(bytes);
        EXPECT_EQ(e.Configuracao, c.configuracao);
        const QStringList linhas = e.Linhas();
        EXPECT_TRUE(std::any_of(linhas.cbegin(), linhas.cend(),
                                [&c](const QString& l) { return l.startsWith(QLatin1String(c.item)); }))
            << linhas.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(bytes.endsWith('\x0c'), c.avancoFinal);
        EXPECT_TRUE(imprimir(c.chave, QStringLiteral("P_PVCOD=0,21"), QString()).isEmpty()) << "Cancel";
        EXPECT_THROW(ImprimirMapaSeparacaoPedido(QLatin1String(c.chave), {}, MontarFiltroSQL(QStringLiteral("P_NFCOD=1"))),
                     EFiltroImpressao);
    }
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty());
}

// Every order map's key through the dispatcher, to the desktop file and to a printer, as golden files: orders 20 and
// 21 with the break by address, the observations and the summary on.
TEST_F(MapaPedidoTest, TheOrderMapsAsGoldenFiles)
{
    sql("update conf set confquebraend = 'S', confimpsummapsep = 'S', confimpobsmapsep = 'S' where confempparcod = 1;"
        "update pro set proembmaster = 1; update pv set pvobsmapa = 'FRAGIL' where pvcod = 21");
    const struct {
        const char* chave;
        const char* arquivo; // the desktop file the key writes
        const char* golden;  // its golden files' name, "-porta" for the printer's bytes
    } casos[] = {
        {"tv_mapa_sep_ped_lay01", "Mapa.txt", "mapa-pedido-lay01"},
        {"tv_mapa_sep_ped_lay02", "MapPedido.txt", "mapa-pedido-lay02"},
        {"tv_mapa_sep_ped_lay03", "MapPedido.txt", "mapa-pedido-lay03"},
        {"tv_mapa_sep_ped_lay04", "MapPedido.txt", "mapa-pedido-lay04"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        for (const char* porta : {"<Arquivo>", "fila_teste"}) {
            const QByteArray bytes = imprimir(c.chave, QStringLiteral("P_PVCOD=0,20,21"), QLatin1String(porta), c.arquivo);
            ASSERT_FALSE(bytes.isEmpty()) << porta;
            const QString nome = QLatin1String(c.golden)
                                 + (QLatin1String(porta) == QLatin1String(kPortaArquivo) ? QString() : QStringLiteral("-porta"));
            ConferirGolden(mapaNormalizado(bytes).toLatin1(), CaminhoFonte(TAVOREN_GOLDEN "/") + nome + QStringLiteral(".txt"));
        }
    }
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join(u'|').toStdString();
}

// lay04's order block of seven lines: after 50 items and the rule it would begin at line 57 and pass the page, so
// it goes whole to a new page under its header; after 51 items (beginning at 58) the same.
TEST_F(MapaPedidoTest, Lay04sOrderBlockAtLine57Or58AsGoldenFiles)
{
    pedidoLongo(50);
    const QByteArray linha57 = imprimir("tv_mapa_sep_ped_lay04", QStringLiteral("P_PVCOD=0,22"), QStringLiteral("fila_teste"));
    const QList<QStringList> p57 = LerEscP(linha57).Paginas;
    ASSERT_GE(p57.size(), 2);
    EXPECT_EQ(p57[0].size(), 56) << "nothing of the block on the first page";
    EXPECT_TRUE(p57[0][55].startsWith(QString(137, QLatin1Char('='))));
    EXPECT_TRUE(p57[1][0].contains(QStringLiteral("Pagina: 0002"))) << p57[1][0].toStdString();
    EXPECT_TRUE(p57[1][6].startsWith(QStringLiteral("22      18/12/2026  51-ARMAZEM NORTE LTDA")));
    EXPECT_EQ(p57[1][10], QString(137, QLatin1Char('-'))) << "the block's own rule with it";
    EXPECT_TRUE(p57[1][11].startsWith(QString(137, QLatin1Char('='))));
    ConferirGolden(mapaNormalizado(linha57).toLatin1(), CaminhoFonte(TAVOREN_GOLDEN "/mapa-pedido-lay04-linha57-porta.txt"));

    sql("insert into pro (procod, prodes, prodeppcod, promarcascod, proncm, prosegcod, proqem, proref) values (1051, "
        "'PRODUTO 1051', 1, 1, '10063021', 1, 1, 'R51');"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult, "
        "pviqtde, pviqtdeate, pviqtdeatecar, pvivvate, pvivlven) values (22, 1, 1051, 51, 5002, 1, 'PC', 1, 2, 1, 1, 3, 3)");
    const QByteArray linha58 = imprimir("tv_mapa_sep_ped_lay04", QStringLiteral("P_PVCOD=0,22"), QStringLiteral("fila_teste"));
    const QList<QStringList> p58 = LerEscP(linha58).Paginas;
    ASSERT_GE(p58.size(), 2);
    EXPECT_EQ(p58[0].size(), 57) << "the rule after the items is line 57";
    EXPECT_TRUE(p58[1][0].contains(QStringLiteral("Pagina: 0002"))) << p58[1][0].toStdString();
    EXPECT_TRUE(p58[1][6].startsWith(QStringLiteral("22      18/12/2026  51-ARMAZEM NORTE LTDA")));
    ConferirGolden(mapaNormalizado(linha58).toLatin1(), CaminhoFonte(TAVOREN_GOLDEN "/mapa-pedido-lay04-linha58-porta.txt"));
}

// lay02 to the file: a page per order (form feeds in the file too), numbered 1 and 2; the items after the block's
// column line, empty lines down to line 57 and the five footer lines at the foot of the page, on a page of their own
// when the items pass it.
TEST_F(MapaPedidoTest, Lay02PutsEachOrderOnAPageWithItsFooterAtTheFoot)
{
    const TImpressoEscP e = LerEscP(imprimir("tv_mapa_sep_ped_lay02", QStringLiteral("P_PVCOD=0,20,21"),
                                             QStringLiteral("<Arquivo>")));
    ASSERT_EQ(e.Paginas.size(), 2);
    EXPECT_EQ(e.Avancos, 2);
    EXPECT_TRUE(e.Configuracao.isEmpty());
    const struct {
        const char* pagina;
        const char* pedido;
        int itens;
        const char* atendido;
    } esperado[] = {{"Pagina: 0001", "Pedido: 20", 1, "Valor Atendido: 135,00"},
                    {"Pagina: 0002", "Pedido: 21", 2, "Valor Atendido: 60,00"}};
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const QStringList& l = e.Paginas[p];
        ASSERT_EQ(l.size(), 62);
        EXPECT_TRUE(l[0].contains(QLatin1String(esperado[p].pagina))) << l[0].toStdString();
        EXPECT_TRUE(l[4].startsWith(QLatin1String(esperado[p].pedido)));
        EXPECT_TRUE(l[4].contains(QStringLiteral("Data Lanc.: 18/12/2026 08:")));
        EXPECT_TRUE(l[4].endsWith(QStringLiteral("Pagamento: A VISTA")));
        EXPECT_TRUE(l[13].startsWith(QStringLiteral("Produto   Separar        Unid.")));
        for (int i = 14 + esperado[p].itens; i < 57; ++i)
            EXPECT_TRUE(l[i].isEmpty()) << i;
        EXPECT_EQ(l[57], QString(137, QLatin1Char('=')));
        EXPECT_EQ(l[58].trimmed(), QLatin1String(esperado[p].atendido));
        EXPECT_TRUE(l[60].startsWith(QStringLiteral("Observacao: ")));
    }
    EXPECT_TRUE(e.Paginas[0][60].startsWith(QStringLiteral("Observacao: PORTAO AZUL")));

    // 45 items end at line 59, past the foot: the footer goes to the foot of a page of its own, under its header.
    pedidoLongo(45);
    const TImpressoEscP longo = LerEscP(imprimir("tv_mapa_sep_ped_lay02", QStringLiteral("P_PVCOD=0,22"),
                                                 QStringLiteral("<Arquivo>")));
    ASSERT_EQ(longo.Paginas.size(), 2);
    EXPECT_EQ(longo.Paginas[0].size(), 59);
    const QStringList& rodape = longo.Paginas[1];
    ASSERT_EQ(rodape.size(), 62);
    EXPECT_TRUE(rodape[0].contains(QStringLiteral("Pagina: 0002")));
    for (int i = 4; i < 57; ++i)
        EXPECT_TRUE(rodape[i].isEmpty()) << i;
    EXPECT_EQ(rodape[58].trimmed(), QStringLiteral("Valor Atendido: 90,00"));
}

// lay03 with the break by address: an order of 50 items fills its first page at 58 counted lines, so the 45th item
// begins a new page with the title and the order's block again (to a printer a form feed, into the file none); the
// receipt block and the values follow where the items end.
TEST_F(MapaPedidoTest, Lay03BreaksAnOrderOverPagesWithItsBlockAgain)
{
    sql("update conf set confquebraend = 'S' where confempparcod = 1");
    pedidoLongo(50);
    const TImpressoEscP porta = LerEscP(imprimir("tv_mapa_sep_ped_lay03", QStringLiteral("P_PVCOD=0,22"),
                                                 QStringLiteral("fila_teste")));
    ASSERT_EQ(porta.Paginas.size(), 2);
    const QString titulo = QStringLiteral("<SO>") + QString(24, QLatin1Char(' ')) + QStringLiteral("ROMANEIO DE ENTREGA E SEPARAÇÃO");
    for (const QStringList& p : porta.Paginas) {
        EXPECT_TRUE(p[0].startsWith(titulo)) << p[0].toStdString();
        EXPECT_TRUE(p[2].startsWith(QStringLiteral("PEDIDO: 22")));
    }
    // One address: its two lines once, before the first item.
    EXPECT_EQ(porta.Linhas().count(QStringLiteral("ENDERECO: C1")), 1);
    const auto itens = [](const QStringList& p) {
        return std::count_if(p.cbegin(), p.cend(), [](const QString& l) { return l.startsWith(QStringLiteral("1         PC")); });
    };
    EXPECT_EQ(itens(porta.Paginas[0]), 44);
    EXPECT_EQ(itens(porta.Paginas[1]), 6);
    const QStringList& fim = porta.Paginas[1];
    EXPECT_TRUE(fim.contains(QStringLiteral("Valor Pedido: 100,00                      Valor Cortes: 10,00                       "
                                            "Valor Atendido: 90,00                     ")));
    EXPECT_TRUE(fim.contains(AlinharTexto(QStringLiteral("|             Carimbo              |"), 100, QLatin1Char('e'), false)));
    EXPECT_TRUE(fim.contains(QStringLiteral("---------------     ------------------------------   --------------------------")));
    const TImpressoEscP arquivo = LerEscP(imprimir("tv_mapa_sep_ped_lay03", QStringLiteral("P_PVCOD=0,22"),
                                                   QStringLiteral("<Arquivo>")));
    EXPECT_EQ(arquivo.Avancos, 1) << "into the file only the form feed after the order";
    const QStringList linhas = arquivo.Linhas();
    EXPECT_EQ(std::count_if(linhas.cbegin(), linhas.cend(),
                            [](const QString& l) { return l.trimmed() == QStringLiteral("ROMANEIO DE ENTREGA E SEPARAÇÃO"); }),
              2);
}

// lay04: every item line of the orders due (product 100 twice, not summed), an order programmed for tomorrow left out
// of both lists; no order at all gives the header, the column line and the two rules; to a printer the header in
// double width.
TEST_F(MapaPedidoTest, Lay04ListsTheDueOrdersItemLinesThenABlockPerOrder)
{
    sql("update pv set pvdtprog = current_date + 1 where pvcod = 20; update pv set pvobsmapa = 'FRAGIL' where pvcod = 21");
    pedidoLongo(1);
    sql("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult, "
        "pviqtde, pviqtdeate, pviqtdeatecar, pvivvate, pvivlven, pviuvedes) values (22, 1, 100, 9, 5002, 1, 'PC', 1, 4, 3, 3, "
        "13.5, 13.5, 'PACOTE')");
    const QStringList l = LerEscP(imprimir("tv_mapa_sep_ped_lay04", QStringLiteral("P_PVCOD=0,20,21,22"),
                                           QStringLiteral("<Arquivo>")))
                              .Linhas();
    const auto comeca = [&l](const QString& inicio) {
        return std::count_if(l.cbegin(), l.cend(), [&inicio](const QString& x) { return x.startsWith(inicio); });
    };
    EXPECT_EQ(comeca(QStringLiteral("100       ARROZ TIO JOAO 5KG PACOTE")), 2) << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(comeca(QStringLiteral("100       ARROZ TIO JOAO 5KG PACOTE                                        ARZ-5   "
                                    "             PC          4        1        3 ________")),
              1);
    EXPECT_EQ(comeca(QStringLiteral("20      ")), 0) << "order 20 is due tomorrow";
    EXPECT_EQ(comeca(QStringLiteral("21      18/12/2026  51-ARMAZEM NORTE LTDA")), 1);
    EXPECT_EQ(comeca(QStringLiteral("22      18/12/2026  51-ARMAZEM NORTE LTDA")), 1);
    EXPECT_EQ(comeca(QStringLiteral("Obs:. FRAGIL")), 1);
    EXPECT_EQ(comeca(QString(137, QLatin1Char('-'))), 2);

    const TImpressoEscP vazio = LerEscP(imprimir("tv_mapa_sep_ped_lay04", QStringLiteral("P_PVCOD=0,999"),
                                                 QStringLiteral("fila_teste")));
    ASSERT_EQ(vazio.Paginas.size(), 1);
    const QStringList& v = vazio.Paginas[0];
    ASSERT_EQ(v.size(), 7);
    EXPECT_TRUE(v[0].startsWith(QStringLiteral("<SO>DISTRIBUIDORA MODELO"))) << v[0].toStdString();
    EXPECT_TRUE(v[0].endsWith(QStringLiteral("<DC4>")));
    EXPECT_TRUE(v[0].contains(QStringLiteral("Pagina: 0001")));
    EXPECT_TRUE(v[4].startsWith(QStringLiteral("Produto   Descricao")));
    EXPECT_EQ(v[5], QString(137, QLatin1Char('=')));
    EXPECT_EQ(v[6], QString(137, QLatin1Char('=')));
}

// The maps on 66-line forms (layouts 1, 2, 3 and 11) of load 10, priced from the company's book: product 100 sold
// in two packagings (the pack at 12,00 and a bale of six at 72,00), order 20's arroz also in the bale.
class MapaFolhaTest : public MapaSeparacaoTest {
protected:
    void SetUp() override
    {
        MapaSeparacaoTest::SetUp();
        sql("insert into lp (lpcod, lpdes, lpempparcod) values (1, 'LIVRO', 1);"
            "update conf set confimpsummapsep = 'S', confimpobsmapsep = 'S', confquebraend = 'S', conf_ordem_map = 1,"
            "  conf_usa_qtde_frac = 'N', conflpcod = 1 where confempparcod = 1;"
            "insert into preco (precolpcod, precoprocod, precovlvendaatual) values (1, 100, 12), (1, 101, 3);"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uveestprocod,"
            "  uveestempparcod, uvepesobruto, uvevolume) values (5004, 100, 'P', 'FARDO 6', 'FD', 6, 2, 100, 1, 30, 3);"
            "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult,"
            "  pviqtde, pviqtdeate, pviqtdeatecar, pvivvate) values (20, 1, 100, 2, 5004, 2, 'FD', 6, 1, 1, 1, 70)");
    }
    // What a printer makes of the bytes, as a text: the set-up codes, then each page under its number.
    static QString paginas(const QByteArray& bytes)
    {
        const TImpressoEscP e = LerEscP(bytes);
        QString t = e.Configuracao.join(QStringLiteral(", ")) + u'\n';
        for (qsizetype i = 0; i < e.Paginas.size(); ++i)
            t += QStringLiteral("--- página %1 ---\n").arg(i + 1) + e.Paginas[i].join(u'\n') + u'\n';
        return t;
    }
    static QString normalizado(const QByteArray& bytes)
    {
        QString t = paginas(bytes);
        t.replace(QRegularExpression(QStringLiteral("Emissao: \\d\\d/\\d\\d/\\d{4}")), QStringLiteral("Emissao: DD/MM/AAAA"));
        t.replace(QRegularExpression(QStringLiteral("Hora\\.\\.\\.: \\d\\d:\\d\\d:\\d\\d")), QStringLiteral("Hora...: HH:MM:SS"));
        return t;
    }
    static QStringList linhasArquivo(int layout)
    {
        return LerEscP(TextoMapaSeparacaoFolha(layout, 1, 10, QStringLiteral("<Arquivo>"))).Linhas();
    }
    // The quantity of the item line of `produto` (its description), as printed.
    static QString qtde(const QStringList& l, const QString& produto)
    {
        for (const QString& x : l)
            if (x.contains(u'|') && x.contains(produto))
                return x.section(u'|', 0, 0).trimmed();
        return QString();
    }
    // A totals line's value.
    static QString total(const QStringList& l, const QString& rotulo)
    {
        for (const QString& x : l)
            if (x.startsWith(rotulo))
                return x.mid(20).trimmed();
        return QString();
    }
    static QString achar(const QStringList& l, const QString& inicio)
    {
        for (const QString& x : l)
            if (x.contains(inicio))
                return x;
        return QString();
    }
};

// Each layout to the desktop file and to a printer, as a printer reads them: the opening codes, the pages at each
// form feed, the double-width codes.
TEST_F(MapaFolhaTest, TheFormLayoutsAsGoldenFiles)
{
    sql("update pv set pvobs = 'FRAGIL' where pvcod = 21");
    for (int layout : {1, 2, 3, 11})
        for (const char* porta : {"<Arquivo>", "fila_mapa"}) {
            SCOPED_TRACE(layout);
            const QByteArray bytes = TextoMapaSeparacaoFolha(layout, 1, 10, QLatin1String(porta));
            const QString nome = QStringLiteral("mapa-layout%1%2.txt")
                                     .arg(layout)
                                     .arg(QLatin1String(porta) == QLatin1String(kPortaArquivo) ? "" : "-porta");
            ConferirGolden(normalizado(bytes).toUtf8(), CaminhoFonte(TAVOREN_GOLDEN "/") + nome);
        }
}

// Layout 1: the file begins at the gross weight; the book's price of each packaging and the lines' mean value; the
// fraction option; the totals on the last page without a test, the last page ejected only with them.
TEST_F(MapaFolhaTest, Layout1)
{
    sql("update pvi set pviqtdeatecar = 1.5 where pvipvcod = 21 and pviprocod = 101");
    const QStringList l = linhasArquivo(1);
    ASSERT_FALSE(l.isEmpty());
    EXPECT_TRUE(l.first().startsWith(QStringLiteral("<SO>Peso Bruto : "))) << l.first().toStdString();
    EXPECT_TRUE(achar(l, QStringLiteral("|ARROZ TIO JOAO PACOTE 5KG")).endsWith(QStringLiteral("|      12,00 |      13,50 |")))
        << "the pack's price, the mean of its two lines";
    EXPECT_TRUE(achar(l, QStringLiteral("|ARROZ TIO JOAO FARDO")).endsWith(QStringLiteral("|      72,00 |      70,00 |")))
        << "the bale of six from the same book";
    const struct {
        const char* frac;
        const char* feijao;
        const char* volumes;
        const char* itens;
    } casos[] = {
        {"N", "2", "15", "3"},
        {"S", "1,50", "14,50", "3,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.frac);
        sql(QStringLiteral("update conf set conf_usa_qtde_frac = '%1'").arg(QLatin1String(c.frac)).toUtf8().constData());
        const QStringList m = linhasArquivo(1);
        EXPECT_EQ(qtde(m, QStringLiteral("FEIJAO")), QLatin1String(c.feijao));
        EXPECT_EQ(total(m, QStringLiteral("Qtde Volumes:")), QLatin1String(c.volumes));
        EXPECT_EQ(total(m, QStringLiteral("Qtde Itens:")), QLatin1String(c.itens));
    }
    // Only the first page has the header: a port's pages after a form feed begin with the next block.
    sql("update conf set confquebraend = 'S'");
    const TImpressoEscP porta = LerEscP(TextoMapaSeparacaoFolha(1, 1, 10, QStringLiteral("fila")));
    EXPECT_EQ(porta.Configuracao, (QStringList{QStringLiteral("ESC x 0"), QStringLiteral("ESC P"), QStringLiteral("ESC SI"),
                                               QStringLiteral("ESC 2"), QStringLiteral("ESC O"), QStringLiteral("ESC C 66")}));
    ASSERT_EQ(porta.Paginas.size(), 2);
    EXPECT_TRUE(porta.Paginas[0].first().contains(QStringLiteral("Pagina: 0001")));
    EXPECT_TRUE(porta.Paginas[1].first().startsWith(QStringLiteral(" Endereco : B-03-01"))) << porta.Paginas[1].first().toStdString();
    EXPECT_EQ(porta.Linhas().filter(QStringLiteral("Pagina: 0")).size(), 1);
    EXPECT_EQ(porta.Avancos, 2) << "the address's page and the totals' end";
    sql("update conf set confimpsummapsep = 'N'");
    const TImpressoEscP sem = LerEscP(TextoMapaSeparacaoFolha(1, 1, 10, QStringLiteral("fila")));
    EXPECT_EQ(sem.Avancos, 1) << "without totals no form feed ends the map";
}

// Weight 0: "Valor/Peso :" shows 0,00 in every form.
TEST_F(MapaFolhaTest, ALoadOfWeightZero)
{
    sql("update uve set uvepesobruto = 0");
    for (int layout : {1, 2, 3, 11}) {
        SCOPED_TRACE(layout);
        const QStringList l = linhasArquivo(layout);
        EXPECT_EQ(total(l, QStringLiteral("Valor/Peso :")), QStringLiteral("0,00"));
    }
}

// Layouts 2 and 3: whole quantities whatever the option, the rule 26 past the captions, no title in the file;
// layout 3's reference cut to 9 or centred, its latest assembly, the boxes and signatures under each address.
TEST_F(MapaFolhaTest, Layouts2And3)
{
    sql("update conf set conf_usa_qtde_frac = 'S'; update pvi set pviqtdeatecar = 1.5 where pviprocod = 101;"
        "update pro set proref = 'REFERENCIA-LONGA' where procod = 101;"
        "insert into cars (carscarempparcod, carscarcod, carscarsta, carsdhi, carsobs) values"
        "  (1, 10, 'MT', '2026-12-19 07:15:00', 'Montado de novo.')");
    for (int layout : {2, 3}) {
        SCOPED_TRACE(layout);
        const QStringList l = linhasArquivo(layout);
        EXPECT_TRUE(l.first().startsWith(QStringLiteral("<SO>Peso Bruto : ")));
        const QString colunas = achar(l, QStringLiteral("Qtde Ped."));
        const QString regra = l.value(l.indexOf(colunas) + 1);
        EXPECT_EQ(regra.size(), colunas.size() + 26);
        EXPECT_EQ(qtde(l, QStringLiteral("FEIJAO")), QStringLiteral("2"));
        EXPECT_EQ(total(l, QStringLiteral("Qtde Volumes:")), QStringLiteral("15"));
        EXPECT_TRUE(achar(l, QStringLiteral("Preco")).isEmpty());
        EXPECT_EQ(l.filter(QStringLiteral("Assinatura do estoquista")).size(), layout == 3 ? 2 : 0);
        EXPECT_EQ(achar(l, QStringLiteral("|REFERENCI|")).isEmpty(), layout == 2);
        EXPECT_EQ(achar(l, QStringLiteral("|  ARZ-5  |")).isEmpty(), layout == 2);
        EXPECT_EQ(achar(l, QStringLiteral("|   101   |")).isEmpty(), layout == 3);
    }
    const TImpressoEscP porta = LerEscP(TextoMapaSeparacaoFolha(3, 1, 10, QStringLiteral("fila")));
    EXPECT_TRUE(achar(porta.Linhas(), QStringLiteral("Carregamento : 00010")).contains(QStringLiteral("Data : 19/12/2026 07:15:00")));
    // Address breaks off: one footer, the boxes and signatures once, after the last item.
    sql("update conf set confquebraend = 'N'");
    const QStringList uma = linhasArquivo(3);
    EXPECT_EQ(uma.filter(QStringLiteral("Assinatura do estoquista")).size(), 1);
    EXPECT_EQ(uma.filter(QStringLiteral("Itens no endereco")).size(), 1);
}

// Layout 3's footer at the page's edge: after 24 items it is written at line 60 (8 of the header, 4 of the address,
// 2 an item) and its box and signature lines follow on the same page, uncounted; after 25 it goes to a new page.
TEST_F(MapaFolhaTest, Layout3sFooterAtLine60)
{
    sql("update conf set confquebraend = 'N', confimpobsmapsep = 'N', confimpsummapsep = 'N';"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod, proref, proqem)"
        "  select 1000 + g, 'P' || g, 1, 1, '10063021', 1, 'R' || g, 1 from generate_series(1, 22) g;"
        "insert into est (estempparcod, estprocod, estqtde, estend) select 1, 1000 + g, 10, 'C' from"
        "  generate_series(1, 22) g;"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult,"
        "  pviqtde, pviqtdeate, pviqtdeatecar, pvivvate) select 20, 1, 1000 + g, 10 + g, 5002, 1, 'PC', 1, 1, 1, 1, 2"
        "  from generate_series(1, 21) g");
    for (int itens : {24, 25}) {
        SCOPED_TRACE(itens);
        if (itens == 25)
            sql("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun,"
                "  pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, pvivvate) values (20, 1, 1022, 40, 5002, 1, 'PC', 1,"
                "  1, 1, 1, 2)");
        const TImpressoEscP p = LerEscP(TextoMapaSeparacaoFolha(3, 1, 10, QStringLiteral("fila")));
        EXPECT_EQ(p.Avancos, itens == 24 ? 0 : 1);
        const QStringList& ultima = p.Paginas.last();
        EXPECT_EQ(ultima.filter(QStringLiteral("Assinatura do estoquista")).size(), 1);
        if (itens == 24) {
            const qsizetype rodape = ultima.indexOf(ultima.filter(QStringLiteral("Itens no endereco")).value(0));
            EXPECT_EQ(ultima.size() - rodape - 1, 11) << "the eleven lines after the footer";
        } else
            EXPECT_EQ(ultima.value(0), QStringLiteral(" ") + QString(131, QLatin1Char('=')));
    }
    // With the footer at 60 and no boxes (layout 2) the first observation finds the page full: a form feed with its
    // line end, and the next page begins with the observation, no header; the totals follow without a test.
    sql("delete from pvi where pviseq = 40; update pv set pvobs = 'FRAGIL' where pvcod = 21;"
        "update conf set confimpobsmapsep = 'S', confimpsummapsep = 'S'");
    const TImpressoEscP p = LerEscP(TextoMapaSeparacaoFolha(2, 1, 10, QStringLiteral("fila")));
    EXPECT_EQ(p.Avancos, 2) << "the observation's page and the end";
    EXPECT_EQ(p.AvancosComLinha, 1);
    ASSERT_EQ(p.Paginas.size(), 2);
    EXPECT_EQ(p.Paginas[1].value(0), QStringLiteral("OBS: Pedido - 20  ENTREGAR PELA MANHA"));
    EXPECT_TRUE(p.Paginas[1].contains(QStringLiteral("Paginas:                                          1 a 2")));
    // Without observations the totals and the summary's header follow the footer on the full page, past its 62
    // lines; the locality rows are tested again and go to the next page under the header again.
    sql("update conf set confimpobsmapsep = 'N'");
    const TImpressoEscP t = LerEscP(TextoMapaSeparacaoFolha(2, 1, 10, QStringLiteral("fila")));
    ASSERT_EQ(t.Paginas.size(), 2);
    EXPECT_TRUE(t.Paginas[0].contains(QStringLiteral("<SO>Resumo :<DC4>")));
    EXPECT_TRUE(t.Paginas[0].value(t.Paginas[0].size() - 3).startsWith(QStringLiteral("Volume total:")));
    EXPECT_TRUE(t.Paginas[0].last().startsWith(QStringLiteral("Localidade"))) << "the header, then the row's test";
    EXPECT_EQ(t.Paginas[1].value(0), QString(131, QLatin1Char('=')));
    EXPECT_TRUE(t.Paginas[1].value(1).startsWith(QStringLiteral("Localidade")));
    EXPECT_TRUE(t.Paginas[1].value(2).startsWith(QStringLiteral("1            CENTRO")));
}

// Layout 11: an order header per order (the same product under each order), the boxes and signatures once, the
// header's double width in the file too.
TEST_F(MapaFolhaTest, Layout11)
{
    sql("update pv set pvparcod = 60");
    const QStringList l = linhasArquivo(11);
    EXPECT_TRUE(l.first().startsWith(QStringLiteral("<SO>Pagina: 0001")));
    const QStringList pedidos = l.filter(QStringLiteral("Pedido : "));
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_TRUE(pedidos[0].startsWith(QStringLiteral("<SO>Carregamento : 00010")));
    EXPECT_TRUE(pedidos[0].contains(QStringLiteral("Pedido : 20 ")));
    EXPECT_TRUE(pedidos[0].endsWith(QStringLiteral("<DC4>")));
    EXPECT_TRUE(pedidos[1].contains(QStringLiteral("Pedido : 21 ")));
    EXPECT_FALSE(achar(l, QStringLiteral("Cliente:   50 - MERCADO BOA VISTA LTDA")).isEmpty());
    EXPECT_FALSE(achar(l, QStringLiteral("RCA:    60 - JOSE MOTORISTA")).isEmpty());
    EXPECT_EQ(l.filter(QStringLiteral("ARROZ TIO JOAO PACOTE 5KG")).size(), 2) << "product 100's pack in both orders";
    EXPECT_EQ(l.filter(QStringLiteral("Assinatura do estoquista")).size(), 1);
    EXPECT_TRUE(l.filter(QStringLiteral("Itens no endereco")).isEmpty());
    EXPECT_GT(l.indexOf(achar(l, QStringLiteral("Assinatura do motorista"))), l.lastIndexOf(achar(l, QStringLiteral("FEIJAO"))));

    // A page break inside an order repeats its header on the new page.
    sql("insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, prosegcod, proref, proqem)"
        "  select 1000 + g, 'P' || g, 1, 1, '10063021', 1, 'R' || g, 1 from generate_series(1, 40) g;"
        "insert into est (estempparcod, estprocod, estqtde, estend) select 1, 1000 + g, 10, 'C' from"
        "  generate_series(1, 40) g;"
        "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, pviuvessegcod, pviuveun, pviuvemult,"
        "  pviqtde, pviqtdeate, pviqtdeatecar, pvivvate) select 20, 1, 1000 + g, 10 + g, 5002, 1, 'PC', 1, 1, 1, 1, 2"
        "  from generate_series(1, 40) g");
    const TImpressoEscP porta = LerEscP(TextoMapaSeparacaoFolha(11, 1, 10, QStringLiteral("fila")));
    ASSERT_GE(porta.Paginas.size(), 2);
    EXPECT_EQ(porta.Paginas[1].value(0), QString(131, QLatin1Char('=')));
    EXPECT_TRUE(porta.Paginas[1].value(1).contains(QStringLiteral("Pedido : 20 ")));
    EXPECT_EQ(porta.Linhas().filter(QStringLiteral("Pagina: 0")).size(), 1);

}

// Every text map's key fields where its layout puts them, read as the printer lays load 10's map out on a port: the
// load, the first item's quantity, unit, code (or reference) and description at the line and columns of the
// layout's header and item blocks, layout 11's client, and the totals block's "Valor total:" (265,00, the bale's
// 70,00 among it) with its value right-aligned to column 55. Written from the layouts' tables, not from the goldens. The first
// item is the bale of six of product 100 ("ARROZ TIO JOAO FARDO 12X1KG", ref "ARZ-5"), first by description in
// address A-01-02; the page header then takes lines 1 to 9 (title lines, load, weight, one route line, vehicle,
// rule), the address header 10 to 13.
TEST_F(MapaFolhaTest, KeyFieldsWhereEachMapLayoutHasThem)
{
    sql("update pv set pvparcod = 60");
    struct TSonda {
        const char* campo;
        int linha, coluna, largura;
        char alinhamento; // 'e' left, 'd' right, 'c' centred, as the layouts pad
        QString texto;
    };
    const QString descricao = QStringLiteral("ARROZ TIO JOAO FARDO 12X1KG");
    // Layout 0 and 4 (widths 19, 9, 15, 25, 88): the quantity and the reference in double width (the codes take no
    // column on paper), then the description, the fraction mark and the code.
    const QList<TSonda> largo = {{"load", 5, 1, 20, 'e', QStringLiteral("Carregamento : 00010")},
                                 {"quantity", 14, 2, 8, 'd', QStringLiteral("1,00")},
                                 {"unit", 14, 13, 8, 'c', QStringLiteral("FD")},
                                 {"reference", 14, 37, 12, 'e', QStringLiteral("ARZ-5")},
                                 {"description", 14, 50, 65, 'e', descricao},
                                 {"fraction", 14, 115, 13, 'e', QStringLiteral("(FRACIONADO)")},
                                 {"code", 14, 128, 10, 'e', QStringLiteral("100")}};
    // Layouts 1 to 3 (widths 12, 7, 12, 10, 60).
    const QList<TSonda> estreito = {{"load", 5, 1, 30, 'e', QStringLiteral("Carregamento : 00010")},
                                    {"quantity", 14, 2, 10, 'c', QStringLiteral("1")},
                                    {"unit", 14, 14, 6, 'c', QStringLiteral("FD")},
                                    {"description", 14, 43, 60, 'e', descricao}};
    const struct {
        const char* layout;
        std::function<QByteArray()> mapa;
        QList<TSonda> sondas;
        QString valor;
    } mapas[] = {
        {"0", [] { return TextoMapaSeparacaoPadrao(1, 10, QStringLiteral("()"), QStringLiteral("fila")); }, largo, "265,00"},
        {"4", [] { return TextoMapaSeparacaoLayout4(1, 10, QStringLiteral("fila")); }, largo, "265,00"},
        {"1", [] { return TextoMapaSeparacaoFolha(1, 1, 10, QStringLiteral("fila")); },
         estreito + QList<TSonda>{{"code", 14, 33, 9, 'c', QStringLiteral("100")},
                                  {"price", 14, 104, 11, 'd', QStringLiteral("72,00")},
                                  {"mean price", 14, 117, 11, 'd', QStringLiteral("70,00")}},
         "265,00"},
        {"2", [] { return TextoMapaSeparacaoFolha(2, 1, 10, QStringLiteral("fila")); },
         estreito + QList<TSonda>{{"code", 14, 33, 9, 'c', QStringLiteral("100")}}, "265,00"},
        {"3", [] { return TextoMapaSeparacaoFolha(3, 1, 10, QStringLiteral("fila")); },
         estreito + QList<TSonda>{{"reference", 14, 33, 9, 'c', QStringLiteral("ARZ-5")}}, "265,00"},
        // No load line in the page header (lines 1 to 7): order 20's header from line 8, its first item on line 16.
        {"11", [] { return TextoMapaSeparacaoFolha(11, 1, 10, QStringLiteral("fila")); },
         {{"load", 9, 1, 30, 'e', QStringLiteral("Carregamento : 00010")},
          {"order", 9, 31, 50, 'e', QStringLiteral("Pedido : 20")},
          {"client", 11, 1, 60, 'e', QStringLiteral("Cliente:   50 - MERCADO BOA VISTA LTDA")},
          {"quantity", 16, 2, 10, 'c', QStringLiteral("1")},
          {"unit", 16, 14, 6, 'c', QStringLiteral("FD")},
          {"reference", 16, 33, 9, 'c', QStringLiteral("ARZ-5")},
          {"description", 16, 43, 60, 'e', descricao}},
         "265,00"},
    };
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
    for (const auto& m : mapas) {
        SCOPED_TRACE(m.layout);
        const TImpressoEscP p = LerEscP(m.mapa());
        for (const TSonda& s : m.sondas)
            EXPECT_EQ(semFinal(TextoEm(p, 1, s.linha, s.coluna, s.largura)), campo(s.texto, s.largura, s.alinhamento))
                << "layout " << m.layout << ", " << s.campo << " at line " << s.linha << " column " << s.coluna;
        // The totals block's line, wherever the pages leave it: the label from column 1, the value ending at 55.
        QString total;
        for (int pg = 1; pg <= p.Paginas.size() && total.isNull(); ++pg)
            for (int l = 1; l <= p.Paginas[pg - 1].size(); ++l)
                if (TextoEm(p, pg, l, 1, 12) == QLatin1String("Valor total:")) {
                    total = TextoEm(p, pg, l, 41, 15);
                    break;
                }
        EXPECT_EQ(total, campo(m.valor, 15, 'd')) << "layout " << m.layout << ", Valor total:";
    }
}

} // namespace
