// The separation map of a load: the text map (layout 0) byte for byte, the report map (layout 5), the "MP" mark
// and its one history row under two workstations, and a failure of the run that leaves the load as it was.
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/widgets/EventosMensagem.h"
#include "printing/maps/UnDMMapa.h"
#include "printing/maps/UnMapaSeparacao.h"
#include "printing/maps/UnMapaSeparacaoTexto.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/RespostasImpressao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>

#include <chrono>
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
            "  uveestempparcod, uvepesob, uvevol) values (5002, 100, 'P', 'PACOTE', 'PC', 1, 1, 100, 1, 5, 0.5),"
            "  (5003, 101, 'P', 'FARDO', 'FD', 12, 2, 101, 1, 12.5, 1);"
            "insert into est (estempparcod, estprocod, estqtde, estend) values (1, 100, 500, 'A-01-02'),"
            "  (1, 101, 500, 'B-03-01');"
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

// The dispatcher: layout 0 through the printer dialog, the mark in the same transaction; a reprint adds no second
// history row; a failure of the run (a list of loads for a text layout, a layout not built) leaves everything as it
// was; layout 5 draws the report map.
TEST_F(MapaSeparacaoTest, TheDispatcherPrintsAndMarksInOneTransaction)
{
    AbridorArquivos abridor;
    EscolherImpressoraArquivo();
    respostas.AceitarAvisos();
    const auto estado = [this] {
        return linhas("select carsta || ':' || (select string_agg(carscarsta, ',' order by carsdhi) from cars) || ':' "
                      "|| (select string_agg(pvsta, ',' order by pvcod) from pv) from car where carcod = 10");
    };

    sql("update conf set confmapcarlay = 3 where confempparcod = 1");
    ImprimirMapaSeparacao(QStringLiteral("10"), QString());
    EXPECT_EQ(estado(), QStringLiteral("MT:MT:MT,MT"));
    EXPECT_EQ(respostas.TextosMensagens().join(u'|'),
              QStringLiteral("Problema no mapeamento! Contate o suporte técnico.\r\nO layout 3 do mapa de separação não "
                             "está disponível."));

    sql("update conf set confmapcarlay = 0 where confempparcod = 1");
    respostas.Limpar();
    respostas.ResponderDialogo(int(mrOk));
    ImprimirMapaSeparacao(QStringLiteral("11,12"), QString());
    EXPECT_EQ(estado(), QStringLiteral("MT:MT:MT,MT")) << "a list naming no load of the company";
    EXPECT_TRUE(respostas.TextosMensagens().value(0).startsWith(QStringLiteral("Problema no mapeamento!")));

    respostas.ResponderDialogo(int(mrOk));
    ImprimirMapaSeparacao(QStringLiteral("10"), QString());
    EXPECT_EQ(estado(), QStringLiteral("MP:MT,MP:MP,MP"));
    EXPECT_EQ(abridor.abertos.size(), 1);
    EXPECT_EQ(linhas("select count(*) from cars where carsdhf is not null and carscarsta = 'MT'"), QStringLiteral("1"));

    sql("update pv set pvsta = 'MT' where pvcod = 21; update car set carsta = 'FT'");
    sql("update conf set confmapcarlay = 5 where confempparcod = 1");
    QString pdf;
    DMImpressao().Visualizador = [&](const QString& arquivo) { pdf = arquivo; };
    ImprimirMapaSeparacao(QStringLiteral("10"), QStringLiteral("20,21"));
    DMImpressao().Visualizador = nullptr;
    EXPECT_EQ(estado(), QStringLiteral("FT:MT,MP:MP,MP")) << "a reprint: no second history row, the load as it stands";
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(DMMapa().ItensImpressos(), 2);
    DefinirFabricaEscolhaImpressora(nullptr);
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

