// The product label screen opened from the menu panel, printing to a label printer on a pseudo-terminal: three
// columns against golden bytes, the copies of each product, a product missing from the view, and a PPLA layout run
// with the interval the other screens pass.

#include "EtiquetasTeste.h"
#include "devices/labelprinting/UnDMEtiqueta.h"
#include "devices/labelprinting/UnFormImprEtiq.h"
#include "framework/search/FormL.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/RespostasImpressao.h"
#include "framework/data/AvisosSaida.h"
#include "framework/routines/EventosExportacao.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

namespace tavoren::test {
namespace {

class FormImprEtiqTest : public EtiquetasTeste {
protected:
    void SetUp() override
    {
        EtiquetasTeste::SetUp();
        // Texts, a bar code and a box on each label.
        layout(1, 50, 4, 3, impressora.Porta());
        sql("insert into layetiq_it (itempparcod, itlecod, itcampo, itorientacao, itfonte, itmultiplicadorh, "
            "itmultiplicadorv, itvertical, ithorizontal, itsubfonte, itimprimirreverso) values"
            " (1, 50, 'prodes', 0, 2, 1, 1, 20, 10, 0, 'N'), (1, 50, 'proref', 0, 1, 1, 1, 60, 10, 0, 's');"
            "insert into layetiq_icb (icbempparcod, icblecod, icbcampo, icborientacao, icbtipobarras, "
            "icblargurabarralarga, icblargurabarrafina, icbvertical, icbhorizontal, icbalturacodbarras, icbexibecodigo)"
            " values (1, 50, 'uvecodbar', 0, 'E30', 3, 2, 100, 10, 80, 'S');"
            "insert into layetiq_icx (icxempparcod, icxlecod, icxnum, icxvertical, icxhorizontal, icxlargura, "
            "icxaltura, icxespessuravertical, icxespessurahorizontal) values (1, 50, 1, 5, 5, 280, 240, 2, 2)");
    }
    TFormImprEtiq* abrir()
    {
        return rotina<TFormImprEtiq>("Impressão de Etiquetas Zebra", "25", "TFormImprEtiq");
    }
    // A product typed by its code with its number of labels.
    void adicionar(TFormImprEtiq* f, const char* produto, const char* copias)
    {
        while (f->ModoBusca() != QLatin1String("Pro."))
            f->bbsetaClick();
        FocarEDigitar(f->EditProCod, QString::fromLatin1(produto));
        FocarEDigitar(f->EditNumCopias, QString());
        f->EditNumCopias->setText(QString::fromLatin1(copias));
        QTest::keyClick(f->EditNumCopias, Qt::Key_Return);
    }
    // The labels a run drew: one line per label drawn, from the EPL2 text of its first column (A... commands).
    static int etiquetas(const QByteArray& bytes, const char* produto)
    {
        return int(bytes.count(QByteArray(",\"") + produto + "\""));
    }
};

TEST_F(FormImprEtiqTest, ThreeColumnsWithFiveLabelsOfAProductMatchTheGoldenBytes)
{
    TFormImprEtiq* f = abrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->EditIntervalo->text(), QStringLiteral("1"));
    FocarEDigitar(f->EditLayCod, QStringLiteral("50"));
    f->EditIntervalo->setFocus();
    EXPECT_EQ(Achar(f, "EditLayDes")->text(), QStringLiteral("GONDOLA 50"));
    EXPECT_EQ(f->ViewLayout(), QStringLiteral("vw_etiqueta"));
    adicionar(f, "100", "5");
    respostas.Responder(mrOk);
    adicionar(f, "101", "0");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe uma quantidade válida."));
    adicionar(f, "101", "1");
    adicionar(f, "102", "2");
    ASSERT_EQ(f->QLista.RecordCount(), 3);
    f->QLista.First();
    EXPECT_EQ(f->QLista[u"prodes"].AsString() + u'|' + f->QLista[u"uvecodbar"].AsString(),
              QStringLiteral("ARROZ|7891000100103"));
    // OLEO is not in the view: red, and no label of it comes out.
    EXPECT_EQ(f->CorLinha(0), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(f->CorLinha(2), QColor(Qt::red));
    f->EditIntervalo->setText(QStringLiteral("0"));
    // Asked where, the layout's printer comes chosen.
    respostas.ResponderDialogo([this](QWidget& w) {
        auto& d = dynamic_cast<TFormImpressoras&>(w);
        EXPECT_EQ(d.LabelPorta->text(), impressora.Porta());
        return tavoren::test::impressora(impressora.Porta())(w);
    });
    f->tbImprimirClick();
    QApplication::processEvents();
    FotografarTela(f, {.Textos = {{"DBGridLista[0,0]", "100"}, {"EditIntervalo", "0"}, {"EditLayCod", "50"}, {"Label_EditIntervalo", "Intervalo"}}});
    const QByteArray bytes = impressora.Recebido();
    ConferirGolden(bytes, CaminhoFonte(TAVOREN_GOLDEN_ETIQUETAS "/produtos_3colunas.prn"));
    // Two rows of labels: ARROZ three times, then ARROZ twice and FEIJAO once.
    EXPECT_EQ(bytes.count("\nP1"), 2);
    EXPECT_EQ(etiquetas(bytes, "ARROZ"), 5);
    EXPECT_EQ(etiquetas(bytes, "FEIJAO"), 1);
    EXPECT_EQ(etiquetas(bytes, "OLEO"), 0);
    const QString memo = f->MemoComandos->toPlainText();
    EXPECT_TRUE(memo.startsWith(QStringLiteral("Item: 100\nNum. Cópias: 5\n")));
    EXPECT_EQ(memo.count(QStringLiteral("enviando comando para impressora")), 2);
}

// A layout whose port is no printer of this machine ("COM1") prints as every print does: the printer dialog offers
// the registered printers, the machine's queues and a file, and the file "Etiquetas.txt" on the desktop gets the
// labels' bytes - the same the printer gets - opened in the editor, the clerk told where.
TEST_F(FormImprEtiqTest, TheLabelsGoToAFileOnTheDesktopWhenTheClerkChoosesIt)
{
    sql("update layetiq set leporta = 'COM1' where lecod = 50");
    AbridorArquivos abridor;
    TFormImprEtiq* f = abrir();
    ASSERT_NE(f, nullptr);
    FocarEDigitar(f->EditLayCod, QStringLiteral("50"));
    f->EditIntervalo->setFocus();
    adicionar(f, "100", "5");
    adicionar(f, "101", "1");
    adicionar(f, "102", "2");
    f->EditIntervalo->setText(QStringLiteral("0"));
    LimparAvisosSaida();
    respostas.ResponderDialogo([](QWidget& w) {
        auto& d = dynamic_cast<TFormImpressoras&>(w);
        d.show();
        EXPECT_TRUE(d.LabelPorta->text().isEmpty()) << "COM1 is no printer of the list";
        d.CheckArquivo->setChecked(true);
        FotografarTela(&d, {.Textos = {{"PanelMensagem", QStringLiteral("Etiquetas do layout 50:")},
                                       {"CheckArquivo", QStringLiteral("Imprimir em Arquivo")}},
                            .Arquivo = "labels-print-file.png"});
        d.bbOk->click();
        return d.ModalResult();
    });
    f->tbImprimirClick();
    const QString arquivo = ObterPastaDesktop() + QStringLiteral("/Etiquetas.txt");
    QFile lido(arquivo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly)) << AvisosSaida().join(u'|').toStdString();
    ConferirGolden(lido.readAll(), CaminhoFonte(TAVOREN_GOLDEN_ETIQUETAS "/produtos_3colunas.prn"));
    EXPECT_EQ(abridor.abertos, QStringList{arquivo});
    EXPECT_EQ(AvisosSaida(), QStringList{AvisoArquivoGravado(arquivo)});
    EXPECT_TRUE(impressora.Recebido().isEmpty());
}

TEST_F(FormImprEtiqTest, AProductIsFoundByEachModeAndOneOfSeveralPackagingsChosenFromItsList)
{
    sql("insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvecodbar) values"
        " (1011, 101, 'V', 'CAIXA', 'CX', 6, '7891000101117')");
    TFormImprEtiq* f = abrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ModoBusca(), QStringLiteral("C.B."));
    const struct {
        const char* modo;
        const char* texto;
        const char* produto;
        const char* embalagem;
    } casos[] = {{"C.B.", "7891000100103", "100", "1000"}, {"Pro.", "100", "100", "1000"}, {"Ref.", "A1", "100", "1000"},
                 {"C.B.", "7891000101117", "101", "1011"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        while (f->ModoBusca() != QLatin1String(c.modo))
            f->bbsetaClick();
        f->EditUveCod->clear();
        Redigitar(f->EditProCod, QString::fromLatin1(c.texto));
        f->EditNumCopias->setFocus();
        EXPECT_EQ(f->EditProCod->text(), QLatin1String(c.produto));
        EXPECT_EQ(f->EditUveCod->text(), QLatin1String(c.embalagem));
    }
    // By its code, FEIJAO has two saleable packagings: the list of them, the box taken.
    while (f->ModoBusca() != QLatin1String("Pro."))
        f->bbsetaClick();
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        l.show();
        EXPECT_EQ(l.QueryLoc.RecordCount(), 2);
        EXPECT_TRUE(l.QueryLoc.Locate(l.QueryLoc.Fields(0).FieldName(), 1011));
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    f->EditUveCod->clear();
    Redigitar(f->EditProCod, QStringLiteral("101"));
    f->EditNumCopias->setFocus();
    EXPECT_EQ(f->EditUveCod->text() + u'|' + f->EditUveDes->text(), QStringLiteral("1011|CAIXA"));
    EXPECT_EQ(f->EditProDes->text(), QStringLiteral("FEIJAO"));
}

TEST_F(FormImprEtiqTest, APplaLayoutPrintsWithTheIntervalOfTheVolumesAndRefusalsSendNothing)
{
    layout(1, 60, 1, 1, impressora.Porta());
    sql("insert into layetiq_it (itempparcod, itlecod, itcampo, itfonte, itmultiplicadorh, itmultiplicadorv, "
        "itvertical, ithorizontal) values (1, 60, 'prodes', 2, 1, 1, 20, 10)");
    TZebraItem arroz{QStringLiteral("100"), 1};
    TDMEtiqueta dm;
    TZebraItem feijao{QStringLiteral("101"), 0};
    dm.ImprimirEtiquetas(60, {&arroz, &feijao}, 1000, nullptr);
    // One label each: a quantity of 0 still gives one.
    const QByteArray ppla = impressora.Recebido();
    EXPECT_EQ(ppla.count("ARROZ"), 1) << ppla.toStdString();
    EXPECT_EQ(ppla.count("FEIJAO"), 1) << ppla.toStdString();
    EXPECT_EQ(dm.VUVuETQ1.Device().SendBytesInterval, 0);
    EXPECT_FALSE(dm.VUVuETQ1.Ativo());

    // Each refusal is a message and nothing reaches the printer.
    layout(1, 61, 4, 1, QStringLiteral("/tmp"));
    layout(1, 62, 4, 1, impressora.Porta(), "vw_nenhuma");
    TZebraItem oleo{QStringLiteral("102"), 1};
    const struct {
        int layout;
        QList<TZebraItem*> lista;
        const char* mensagem;
    } casos[] = {{0, {&arroz}, "Selecione um Layout de Etiqueta."},
                 {60, {}, "Informe os registros que serão impressos."},
                 {62, {&arroz}, "View vw_nenhuma não existe."},
                 {60, {&oleo}, "A view: vw_etiqueta não trouxe nenhum dos produtos selecionados."}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        respostas.Responder(mrOk);
        dm.ImprimirEtiquetas(c.layout, c.lista, 0, nullptr);
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
    }
    // A port the settings do not list is refused naming it.
    EXPECT_EQ(Recusa([&] { dm.ImprimirEtiquetas(61, {&arroz}, 0, nullptr); }),
              QStringLiteral("A porta \"/tmp\" não está entre as impressoras cadastradas nem entre as filas de "
                             "impressão desta máquina."));
    EXPECT_TRUE(impressora.Recebido().isEmpty());
}

} // namespace
} // namespace tavoren::test
