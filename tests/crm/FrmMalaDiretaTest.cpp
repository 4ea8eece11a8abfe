// The mailing labels: the list by bound criteria ("Dia" a whole number or refused with nothing run), the labels read
// back from their PDF at the sheet's positions in the layout's font, the next free label kept for the run, and the
// layout stored for every company.
#include "crm/clients/UnFrmMalaDireta.h"
#include "framework/dispatch/UnTelas.h"
#include "reports/UnDMImpressao.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QMultiMap>
#include <QProcess>
#include <QRegularExpression>

using namespace tavoren;
using namespace tavoren::test;

namespace {

struct TPalavra {
    double x, y; // left edge and top, centimetres
};

// Each word of the PDF's first page by its text: its left edge and top in centimetres.
QMultiMap<QString, TPalavra> palavras(const QString& pdf, int pagina = 1)
{
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(pagina),
                                              QStringLiteral("-l"), QString::number(pagina), pdf, QStringLiteral("-")});
    texto.waitForFinished(30000);
    const QString html = QString::fromUtf8(texto.readAllStandardOutput());
    static const QRegularExpression palavra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    QMultiMap<QString, TPalavra> m;
    for (auto i = palavra.globalMatch(html); i.hasNext();) {
        const auto w = i.next();
        m.insert(w.captured(3), {w.captured(1).toDouble() / 72 * 2.54, w.captured(2).toDouble() / 72 * 2.54});
    }
    return m;
}

int paginas(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(30000);
    static const QRegularExpression p(QStringLiteral("Pages:\\s+(\\d+)"));
    return p.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1).toInt();
}

class FrmMalaDiretaTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        TFrmMalaDireta::EsquecerPosicao();
        respostas.AceitarAvisos();
        // Five clients of the state TO, CLIENTE1 to CLIENTE5; 52 born in March; 51's latest order deleted.
        sql("insert into mun (muncod, mundes, munufsigla) values (901, 'PALMAS', 'TO') on conflict do nothing;"
            "insert into par (parcod, pardes, parfan, parrua, parbai, parcep, parmuncod, parsit) values "
            "  (51, 'CLIENTE1', 'FAN1', 'RUA UM', 'CENTRO', '77000-001', 901, 'A'),"
            "  (52, 'CLIENTE2', 'FAN2', 'RUA DOIS', 'NORTE', '77000-002', 901, 'A'),"
            "  (53, 'CLIENTE3', 'FAN3', 'RUA TRES', 'SUL', '77000-003', 901, 'A'),"
            "  (54, 'CLIENTE4', 'FAN4', 'RUA QUATRO', 'LESTE', '77000-004', 901, 'A'),"
            "  (55, 'CLIENTE5', 'FAN5', 'RUA CINCO', 'OESTE', '77000-005', 901, 'A');"
            "insert into cli (cliparcod, clidnasc) values (51, '1980-07-04'), (52, '1975-03-21'), (53, '1990-12-03'),"
            "  (54, null), (55, '2001-03-09');"
            "insert into confgetiq (confgetiqid, confgetiqdes, confgetiqimpr, confgetiqpag, confgetiqfonte, confgetiqms,"
            "  confgetiqme, confgetiqew, confgetiqeh, confgetiqems, confgetiqeme, confgetiqeql, confgetiqecar,"
            "  confgetiqle, confgetiqce) values "
            "  (71, 'PIMACO 3X10', 'LASER', 'A4', 'DejaVu Sans', 1.0, 0.5, 7.0, 2.5, 0.2, 0.3, 5, 30, 10, 3),"
            "  (72, 'UMA POR FOLHA', 'LASER', 'A5', 'DejaVu Sans', 2.0, 2.0, 10.0, 5.0, 0, 0, 5, 30, 1, 1)");
    }
    TFrmMalaDireta* abrirSelecionado()
    {
        auto* f = abrir<TFrmMalaDireta>("frmmaladireta");
        digitar(f, "EditUF", QStringLiteral("TO"));
        EXPECT_TRUE(f->ToolButton1Click());
        return f;
    }
    // The print's PDF.
    QString imprimir(TFrmMalaDireta* f)
    {
        QString pdf;
        DMImpressao().Visualizador = [&pdf](const QString& a) { pdf = a; };
        f->tbNovoClick();
        DMImpressao().Visualizador = nullptr;
        return pdf;
    }
};

TEST_F(FrmMalaDiretaTest, LabelsStartAtTheChosenLabelAndTheNextPrintGoesOnFromTheNextFreeOne)
{
    auto* f = abrirSelecionado();
    ASSERT_EQ(f->QueryCli.RecordCount(), 5);
    digitar(f, "EditLayout", QStringLiteral("71"));
    digitar(f, "EditLinha", QStringLiteral("3"));
    digitar(f, "EditColuna", QStringLiteral("2"));
    const QString pdf = imprimir(f);
    ASSERT_FALSE(pdf.isEmpty());
    const auto w = palavras(pdf);
    // The first label on the third row, second column: x = 1 x 7 + 0.5 + 0.3, y = 2 x 2.5 + 1.0 + 0.2.
    ASSERT_TRUE(w.contains(QStringLiteral("CLIENTE1"))) << pdf.toStdString();
    EXPECT_NEAR(w.value(QStringLiteral("CLIENTE1")).x, 7.8, 0.1);
    EXPECT_NEAR(w.value(QStringLiteral("CLIENTE1")).y, 6.2, 0.15);
    // Then the third column, and the next row's first and second.
    EXPECT_NEAR(w.value(QStringLiteral("CLIENTE2")).x, 14.8, 0.1);
    EXPECT_NEAR(w.value(QStringLiteral("CLIENTE3")).x, 0.8, 0.1);
    EXPECT_NEAR(w.value(QStringLiteral("CLIENTE3")).y, 8.7, 0.15);
    EXPECT_NEAR(w.value(QStringLiteral("CLIENTE5")).x, 14.8, 0.1);
    // The five lines, one under the other; the last "city-UF postcode".
    EXPECT_GT(w.value(QStringLiteral("FAN1")).y, w.value(QStringLiteral("CLIENTE1")).y + 0.2);
    EXPECT_GT(w.value(QStringLiteral("77000-001")).y, w.value(QStringLiteral("CENTRO")).y);
    EXPECT_TRUE(w.contains(QStringLiteral("PALMAS-TO")));
    EXPECT_EQ(texto(f, "EditLinha"), QStringLiteral("5"));
    EXPECT_EQ(texto(f, "EditColuna"), QStringLiteral("1"));
    // The layout's font.
    QProcess fontes;
    fontes.start(QStringLiteral("pdffonts"), {pdf});
    fontes.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(fontes.readAllStandardOutput()).contains(QStringLiteral("DejaVuSans")));
    // Stored for every company.
    EXPECT_EQ(valor("select count(*) from conf where conflay_etiq_maladireta is distinct from 71"), QStringLiteral("0"));

    // The screen opened again shows the next free label and the layout; the print goes on from there.
    delete f;
    auto* g = abrirSelecionado();
    EXPECT_EQ(texto(g, "EditLayout"), QStringLiteral("71"));
    EXPECT_EQ(texto(g, "EditLinha"), QStringLiteral("5"));
    EXPECT_EQ(texto(g, "EditColuna"), QStringLiteral("1"));
    const auto w2 = palavras(imprimir(g));
    EXPECT_NEAR(w2.value(QStringLiteral("CLIENTE1")).x, 0.8, 0.1);
    EXPECT_NEAR(w2.value(QStringLiteral("CLIENTE1")).y, 11.2, 0.15);
    EXPECT_EQ(texto(g, "EditLinha"), QStringLiteral("6"));
    EXPECT_EQ(texto(g, "EditColuna"), QStringLiteral("3"));
}

TEST_F(FrmMalaDiretaTest, ASheetOfOneLabelPrintsEveryLabelAtTheSamePlaceOfOnePage)
{
    auto* f = abrirSelecionado();
    digitar(f, "EditLayout", QStringLiteral("72"));
    const QString pdf = imprimir(f);
    EXPECT_EQ(paginas(pdf), 1);
    const auto w = palavras(pdf);
    for (const char* c : {"CLIENTE1", "CLIENTE3", "CLIENTE5"}) {
        EXPECT_NEAR(w.value(QString::fromLatin1(c)).x, 2.0, 0.1) << c;
        EXPECT_NEAR(w.value(QString::fromLatin1(c)).y, 2.0, 0.15) << c;
    }
    EXPECT_EQ(texto(f, "EditLinha"), QStringLiteral("1"));
    EXPECT_EQ(texto(f, "EditColuna"), QStringLiteral("1"));
    // A sheet of no rows: no label.
    sql("update confgetiq set confgetiqle = 0 where confgetiqid = 72");
    TFrmMalaDireta::EsquecerPosicao();
    auto* g = abrirSelecionado();
    digitar(g, "EditLayout", QStringLiteral("72"));
    EXPECT_TRUE(palavras(imprimir(g)).isEmpty());
}

TEST_F(FrmMalaDiretaTest, TheCriteriaAreBoundAndADayThatIsNoWholeNumberIsRefused)
{
    sql("insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvvt, pvdlanc) values "
        "  (9001, 1, 51, 'FT', 120.5, '2026-12-01 10:00'), (9002, 1, 51, 'EX', 999, '2026-12-05 10:00'),"
        "  (9003, 1, 51, 'RJ', 777, '2026-12-06 10:00')");
    const struct {
        const char* dia;
        int mes;
        QStringList clientes; // by code, in order
    } casos[] = {
        {"", 0, {"51", "52", "53", "54", "55"}},
        {"", 3, {"52", "55"}},          // March of any year and day
        {"9", 3, {"55"}},
        {" 21 ", 0, {"52"}},
    };
    auto* f = abrir<TFrmMalaDireta>("frmmaladireta");
    digitar(f, "EditUF", QStringLiteral("TO"));
    for (const auto& c : casos) {
        f->EditDia->setText(QString::fromLatin1(c.dia));
        f->ComboMes->setCurrentIndex(c.mes);
        ASSERT_TRUE(f->ToolButton1Click()) << c.dia;
        QStringList codigos;
        f->QueryCli.VisitarRegistros([&](bool) { codigos << f->QueryCli[u"cliparcod"].AsString(); });
        EXPECT_EQ(codigos, c.clientes) << c.dia << " " << c.mes;
    }
    // The latest order that is none of EX, NC, RJ, RE.
    f->EditDia->clear();
    f->ComboMes->setCurrentIndex(0);
    ASSERT_TRUE(f->ToolButton1Click());
    EXPECT_EQ(f->QueryCli[u"valor"].AsFloat(), 120.5);

    // Pasted text in "Dia": refused by a message, the list left as it was.
    for (const char* dia : {"1) or (1=1", "3a", "-1"}) {
        f->QueryCli.Close();
        respostas.Limpar();
        f->EditDia->setText(QString::fromLatin1(dia));
        EXPECT_FALSE(f->ToolButton1Click()) << dia;
        EXPECT_FALSE(f->QueryCli.Active()) << dia;
        EXPECT_EQ(respostas.TextosMensagens(),
                  QStringList{QStringLiteral("Informe o dia do aniversário com um número inteiro.")});
    }
    // A state typed with a quote is a value like any other: no client, no error.
    f->EditDia->clear();
    f->EditUF->setText(QStringLiteral("T'"));
    ASSERT_TRUE(f->ToolButton1Click());
    EXPECT_TRUE(f->QueryCli.IsEmpty());
}

// "Exportar": the list as a text file on the desktop, named "MalaDireta" and the server's date and time.
TEST_F(FrmMalaDiretaTest, TheListExportedToTheDesktop)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(QDir().mkpath(pasta.filePath(QStringLiteral("config"))));
    QFile dirs(pasta.filePath(QStringLiteral("config/user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DESKTOP_DIR=\"" + pasta.filePath(QStringLiteral("Desktop")).toUtf8() + "/\"\n");
    dirs.close();
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", pasta.filePath(QStringLiteral("config")).toUtf8());
    auto* f = abrirSelecionado();
    respostas.ResponderDialogo([](QWidget& w) {
        w.findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item1"))->click();
        w.findChild<QPushButton*>(QStringLiteral("bbSelAb"))->click();
        return int(mrCancel);
    });
    const QString arquivo = f->ToolButton4Click();
    config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(QFileInfo(arquivo).absolutePath(), QDir(pasta.filePath(QStringLiteral("Desktop"))).absolutePath());
    EXPECT_TRUE(QFileInfo(arquivo).fileName().contains(
        QRegularExpression(QStringLiteral("^MalaDireta \\d{2}-\\d{2}-\\d{4} \\d{6}\\.txt$"))))
        << arquivo.toStdString();
    QFile lido(arquivo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(lido.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("CLIENTE5"))) << texto.left(300).toStdString();
}

// The "+" beside the layout: the label layout register as a dialog, freed afterwards.
TEST_F(FrmMalaDiretaTest, ThePlusOpensTheLayoutRegisterAsADialog)
{
    auto* f = abrir<TFrmMalaDireta>("frmmaladireta");
    QPointer<QWidget> feita;
    RegistrarClasseTela(QStringLiteral("TFrmConfGEtiq"), [&feita] {
        auto* t = new TFormBase;
        feita = t;
        return t;
    });
    QString titulo;
    respostas.ResponderDialogo([&](QWidget& w) {
        titulo = w.property("ClasseTela").toString();
        return int(mrCancel);
    });
    Achar<QAbstractButton>(f, "bbCadLayout")->click();
    RegistrarClasseTela(QStringLiteral("TFrmConfGEtiq"), nullptr);
    EXPECT_EQ(titulo, QStringLiteral("TFrmConfGEtiq"));
    EXPECT_TRUE(feita.isNull()) << "freed after";
}

TEST_F(FrmMalaDiretaTest, Picture)
{
    auto* f = abrirSelecionado();
    digitar(f, "EditLayout", QStringLiteral("71"));
    f->resize(1100, 700);
    FotografarTela(f, TRetrato{nullptr, -1, {{"EditUF", QStringLiteral("TO")},
                                             {"DBGrid1[0,2]", QStringLiteral("CLIENTE1")},
                                             {"EditLayout", QStringLiteral("71")},
                                             {"EditLinha", QStringLiteral("1")}}});
}

} // namespace
