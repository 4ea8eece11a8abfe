// Dataset exports to text and .xlsx from real queries, and the export dialog driven by its component names.

#include "DbkuoTest.h"
#include "framework/data/Sessao.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/FormExportaArq.h"
#include "framework/widgets/FormAguarde.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// One row of every kind of column, then a row of NULLs.
const char* const kSqlTipos =
    "select * from (values "
    " (1, 'Maria; Silva'::varchar(30), 'linha 1' || chr(10) || 'linha 2', 'AB'::char(4), 7::int2, 123456789012::int8,"
    "  true, 1234.567::numeric(12,3), 2.5::numeric(10,2), date '2024-12-25', time '13:45:07',"
    "  timestamp '2024-12-25 08:09:10', '\\x41'::bytea, interval '1 day'),"
    " (2, null, null, null, null, null, null, null, null, null, null, null, null, null)"
    ") as t(id, nome, obs, uf, qtd, grande, ativo, valor, preco, data, hora, momento, dados, prazo) order by id";

// A file that cannot be opened reads as empty, so a missing export fails the comparison in the
// test instead of stopping it here.
QByteArray LerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One entry of a zip file, through the unzip program ('' for an absent optional entry).
QByteArray LerZip(const QString& arquivo, const QString& entrada, bool opcional = false)
{
    // The -p option writes the entry's bytes to standard output with no file names mixed in, so
    // the output can go straight to the XML reader.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), arquivo, entrada});
    if (!unzip.waitForStarted()) {
        ADD_FAILURE() << "the unzip program is needed to read the workbook back";
        return {};
    }
    unzip.waitForFinished();
    // unzip ends with a nonzero code when the entry is absent. That is a failure only for entries
    // every workbook in these tests must have.
    if (!opcional) {
        EXPECT_EQ(unzip.exitCode(), 0) << entrada.toStdString();
    }
    return unzip.readAllStandardOutput();
}

// The defaults describe a cell with no attributes: a plain number with style 0. estilo is the
// index of a cell format in the workbook's style sheet.
struct Celula {
    QString tipo;   // the cell's t attribute: '' number, "s" shared string, "inlineStr", "str" formula text ...
    QString valor;  // the number, or the text
    int estilo = 0;
    bool formula = false;
};

// The cells of the first sheet by reference ("A1"), texts resolved.
QMap<QString, Celula> LerCelulas(const QString& arquivo)
{
    // Cells refer to shared strings by position, so each si element adds an entry even if it holds
    // no text. Formatted text is split over several t elements, which are joined into the same
    // entry. If the part is absent the reader stops with an error on the empty input, and the list
    // stays empty.
    QStringList compartilhados;
    QXmlStreamReader sst(LerZip(arquivo, QStringLiteral("xl/sharedStrings.xml"), true));
    while (!sst.atEnd())
        if (sst.readNext() == QXmlStreamReader::StartElement && sst.name() == u"si")
            compartilhados.append(QString());
        else if (sst.isStartElement() && sst.name() == u"t")
            compartilhados.last() += sst.readElementText();

    QMap<QString, Celula> celulas;
    QXmlStreamReader xml(LerZip(arquivo, QStringLiteral("xl/worksheets/sheet1.xml")));
    // Kept outside the loop because the f, v and t elements carry no reference of their own; they
    // belong to the last c element read.
    QString ref;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"c") {
            ref = xml.attributes().value(QLatin1String("r")).toString();
            // The entry is created for every c element, even one without a value. A test that
            // expects contains() to be false therefore demands that the cell was not written at
            // all.
            Celula& c = celulas[ref];
            c.tipo = xml.attributes().value(QLatin1String("t")).toString();
            c.estilo = xml.attributes().value(QLatin1String("s")).toInt();
        } else if (xml.name() == u"f") {
            celulas[ref].formula = true;
        } else if (xml.name() == u"v") {
            Celula& c = celulas[ref];
            // The type was read from the enclosing c element, so it is already known here. For "s"
            // the number is a position in the shared strings; an unknown position gives an empty
            // text.
            c.valor = xml.readElementText();
            if (c.tipo == u"s")
                c.valor = compartilhados.value(c.valor.toInt());
        } else if (xml.name() == u"t") {
            // Inline text may also come in several pieces, so each one is appended.
            celulas[ref].valor += xml.readElementText();
        }
    }
    // A malformed sheet ends the loop early and would otherwise pass as one with fewer cells.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return celulas;
}

// Adds a temporary folder and a recording spreadsheet opener to the database fixture. GoogleTest
// builds a new fixture object for each test, so files and recorded paths do not carry over from
// one test to the next.
class ExportacaoTest : public DbkuoTest {
protected:
    void SetUp() override
    {
        DbkuoTest::SetUp();
        ASSERT_TRUE(pasta.isValid());
        // Workbooks are only noted in abertos, so no spreadsheet program starts during the tests.
        // The function captures this fixture and must be taken out again before the fixture is
        // destroyed.
        abridorAnterior = DefinirAbridorPlanilha([this](const QString& arquivo) { abertos.append(arquivo); });
    }
    void TearDown() override
    {
        DefinirAbridorPlanilha(abridorAnterior);
        DbkuoTest::TearDown();
    }

    // The query of kSqlTipos with labels, one field hidden (hidden fields are exported too).
    void AbrirTipos(TQuery& q)
    {
        // The field definitions are set before Open. valor is declared as currency while preco
        // keeps the type that comes from the query, so both kinds of decimal column are exercised.
        q.SetSQL(QString::fromUtf8(kSqlTipos));
        q.SetFieldDefs({TFieldDef("id").DisplayLabel("Código"), TFieldDef("nome").DisplayLabel("Nome"),
                        TFieldDef("obs"), TFieldDef("uf").Visible(false), TFieldDef("qtd"), TFieldDef("grande"),
                        TFieldDef("ativo"), TFieldDef("valor").DataType(TFieldType::ftCurrency),
                        TFieldDef("preco").DisplayLabel("Preço"), TFieldDef("data"), TFieldDef("hora"),
                        TFieldDef("momento"), TFieldDef("dados"), TFieldDef("prazo")});
        q.Open();
    }

    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }

    QTemporaryDir pasta;
    QStringList abertos;
    TAbridorPlanilha abridorAnterior;
};

TEST_F(ExportacaoTest, ExportTextOfEachFieldType)
{
    TQuery q;
    AbrirTipos(q);
    // The expected texts below depend on these two types: obs must be treated as a memo, and prazo
    // must have a type the export does not know, otherwise its empty text would prove nothing.
    ASSERT_EQ(q["obs"].DataType(), TFieldType::ftMemo);
    ASSERT_EQ(q["prazo"].DataType(), TFieldType::ftUnknown);
    struct Caso {
        const char* campo;
        const char* comValor;
        const char* nulo;
    };
    // NULL does not always export as empty. Numbers give 0 or 0,00, a boolean gives 0 rather than
    // False, and dates give 01/01/1500, in the timestamp's case without seconds. Decimals are
    // rounded to two places with a comma, so 1234.567 becomes 1234,57, and dates are written month
    // first.
    const Caso casos[] = {
        {"nome", "Maria; Silva", ""},
        {"obs", "linha 1\nlinha 2", ""},
        {"uf", "AB", ""},
        {"qtd", "7", "0"},
        {"grande", "123456789012", "0"},
        {"ativo", "True", "0"},
        {"valor", "1234,57", "0,00"},
        {"preco", "2,50", "0,00"},
        {"data", "12/25/2024", "01/01/1500"},
        {"hora", "13:45:07", "00:00:00"},
        {"momento", "12/25/2024 08:09:10", "01/01/1500 00:00"},
        {"dados", "A", ""},
        {"prazo", "", ""},
    };
    for (const bool nulo : {false, true}) {
        // Record numbers start at 1, and the query's order by id puts the row with values ahead of
        // the NULL row.
        q.SetRecNo(nulo ? 2 : 1);
        for (const Caso& c : casos)
            EXPECT_EQ(ConverterCampoTextoExportacao(q[c.campo]), QString::fromUtf8(nulo ? c.nulo : c.comValor))
                << c.campo << (nulo ? " (null)" : "");
    }
}

TEST_F(ExportacaoTest, TextFileHasLabelsAndOneLinePerRecordWithValuesThatNeverBreakTheColumns)
{
    TQuery q;
    // The rows bring together what could break a column: a separator, quotes, a line break inside
    // a value, a text that starts with an equals sign, and NULLs.
    q.SetSQL(QStringLiteral("select * from (values (1, 'Maria; Silva', 'Diz \"oi\"', date '2024-12-25'),"
                            " (2, 'linha 1' || chr(13) || chr(10) || 'linha 2', '=1+1', null),"
                            " (3, 'José', null, date '2023-01-31')) as t(id, nome, obs, data) order by id"));
    q.SetFieldDefs({TFieldDef("id").DisplayLabel("Código"), TFieldDef("nome").DisplayLabel("Nome; completo"),
                    TFieldDef("obs").Visible(false), TFieldDef("data").DisplayLabel("Data")});
    q.Open();
    // A pending edit is posted before writing; the current record stays current.
    q.SetRecNo(3);
    // The record is left in edit mode without a Post, so the new name reaches the file only if the
    // export posts it first.
    q.Edit();
    q["nome"].SetAsString(QStringLiteral("José Alterado"));

    const QString arquivo = Caminho(QStringLiteral("export.txt"));
    {
        // The old file is longer than the new export. Were it not emptied first, the rest of the x
        // characters would follow the last line. The inner scope closes it before the export
        // writes.
        QFile velho(arquivo);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write(QByteArray(500, 'x'));
    }
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    ExportarDataSetTexto(q, arquivo);

    // A value is quoted when it holds a semicolon, a quote or a line break, and its inner quotes
    // are doubled. Other values go out bare, "=1+1" included. Each line ends with a semicolon
    // before CR LF, labels are quoted by the same rule, and the bytes are UTF-8 with no byte order
    // mark.
    EXPECT_EQ(LerArquivo(arquivo),
              QStringLiteral("Código;\"Nome; completo\";obs;Data;\r\n"
                             "1;\"Maria; Silva\";\"Diz \"\"oi\"\"\";12/25/2024;\r\n"
                             "2;\"linha 1\r\nlinha 2\";=1+1;01/01/1500;\r\n"
                             "3;José Alterado;;01/31/2023;\r\n")
                  .toUtf8());
    EXPECT_EQ(q.State(), TDataSetState::dsBrowse);
    // Writing passes through every record, so the position has to be put back afterwards.
    EXPECT_EQ(q.RecNo(), 3);
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Exportação Concluída!\r\nArquivo gerado: ") + arquivo);
}

TEST_F(ExportacaoTest, FileErrorsAreRaisedBeforeAnythingIsShown)
{
    TQuery q;
    AbrirTipos(q);
    ScriptedAnswers respostas;
    // The parent folder does not exist, so neither kind of file can be created there. The checks
    // that follow make sure that no completion message, no opened workbook and no leftover file
    // comes out of the failed attempts.
    const QString semPasta = Caminho(QStringLiteral("nao/existe/arquivo"));
    EXPECT_THROW(ExportarDataSetTexto(q, semPasta + QStringLiteral(".txt")), EInOutError);
    EXPECT_THROW(ExportarDataSetPlanilha(q, semPasta + QStringLiteral(".xlsx")), EInOutError);
    EXPECT_TRUE(respostas.Mensagens().isEmpty());
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportacaoTest, MasterAndDetailsGoToOneFileEachDetailFollowingItsMaster)
{
    TQuery pedidos("select * from (values (1, 'ANA'), (2, 'RUI')) as p(pvcod, cliente) order by pvcod",
                   {TFieldDef("pvcod").DisplayLabel("Pedido"), TFieldDef("cliente").DisplayLabel("Cliente")});
    // The parameter has the name of the master's key field, and its value comes from the current
    // master record. Neither this query nor empresa is opened by the test: the export does that
    // itself for each master.
    TQuery itens("select * from (values (1, 'ARROZ'), (1, 'FEIJAO'), (2, 'SAL')) as i(item_pv, produto) "
                 "where item_pv = :pvcod order by produto");
    TQuery empresa("select 'MATRIZ' as nome");
    pedidos.Open();
    ScriptedAnswers respostas;
    ExportarConsultasTexto(pedidos, {&itens, &empresa}, Caminho(QStringLiteral("pedidos.txt")));
    // The labels are repeated for every block, since master and details have different columns.
    // empresa has no parameter, so the same row appears under both masters. Unlike the single
    // export, this one shows no completion message.
    EXPECT_EQ(LerArquivo(Caminho(QStringLiteral("pedidos.txt"))),
              "Pedido;Cliente;\r\n1;ANA;\r\nitem_pv;produto;\r\n1;ARROZ;\r\n1;FEIJAO;\r\nnome;\r\nMATRIZ;\r\n"
              "Pedido;Cliente;\r\n2;RUI;\r\nitem_pv;produto;\r\n2;SAL;\r\nnome;\r\nMATRIZ;\r\n");
    EXPECT_TRUE(respostas.Mensagens().isEmpty());
}

TEST_F(ExportacaoTest, SpreadsheetHasLabelsTypedCellsAndTextsAsData)
{
    TQuery q;
    AbrirTipos(q);
    q.SetRecNo(1);
    q.Edit();
    // The edit is pending, as in the text export, and the value looks like a formula. It must
    // arrive as plain text, otherwise the spreadsheet would evaluate it.
    q["obs"].SetAsString(QStringLiteral("=HYPERLINK(\"http://x\";\"y\")"));
    const QString arquivo = Caminho(QStringLiteral("Relação.xlsx"));
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    ExportarDataSetPlanilha(q, arquivo);

    EXPECT_TRUE(LerZip(arquivo, QStringLiteral("xl/workbook.xml")).contains("<sheet name=\"Teste\""));
    const QMap<QString, Celula> c = LerCelulas(arquivo);
    for (const Celula& celula : c)
        EXPECT_FALSE(celula.formula);
    // Accepts either way of storing text, shared or inline, because LerCelulas has already
    // resolved both into valor.
    auto texto = [&](const char* ref) {
        const Celula& x = c.value(QString::fromLatin1(ref));
        EXPECT_TRUE(x.tipo == u"s" || x.tipo == u"inlineStr") << ref << " is not text: " << x.tipo.toStdString();
        return x.valor;
    };
    auto numero = [&](const char* ref) {
        const Celula& x = c.value(QString::fromLatin1(ref));
        EXPECT_TRUE(x.tipo.isEmpty() || x.tipo == u"n") << ref << " is not a number: " << x.tipo.toStdString();
        return x.valor.toDouble();
    };
    // Row 1: the labels of every field, the hidden one included.
    const QStringList rotulos = {"Código", "Nome", "obs", "uf", "qtd", "grande", "ativo", "valor",
                                 "Preço", "data", "hora", "momento", "dados", "prazo"};
    // Builds "A1" to "N1" for the 14 labels. A single letter is enough only up to 26 columns.
    for (int i = 0; i < rotulos.size(); ++i)
        EXPECT_EQ(texto((QByteArray(1, char('A' + i)) + '1').constData()), rotulos[i]);
    // Row 2: values.
    EXPECT_EQ(numero("A2"), 1);
    EXPECT_EQ(texto("B2"), QStringLiteral("Maria; Silva"));
    EXPECT_EQ(texto("C2"), QStringLiteral("=HYPERLINK(\"http://x\";\"y\")"));
    EXPECT_EQ(texto("D2"), QStringLiteral("AB"));
    EXPECT_EQ(numero("F2"), 123456789012.0);
    EXPECT_EQ(texto("G2"), QStringLiteral("True"));
    // The cell keeps all three decimals, while the text export of the same field rounds to
    // 1234,57.
    EXPECT_DOUBLE_EQ(numero("H2"), 1234.567);
    EXPECT_DOUBLE_EQ(numero("I2"), 2.5);
    EXPECT_EQ(numero("J2"), 45651); // 25/12/2024 as a spreadsheet day
    // A time of day is a fraction of a day: 13:45:07 is 49507 seconds out of 86400, about 0.573. A
    // timestamp adds that fraction to its day number.
    EXPECT_NEAR(numero("K2"), (13 * 3600 + 45 * 60 + 7) / 86400.0, 1e-9);
    EXPECT_NEAR(numero("L2"), 45651 + (8 * 3600 + 9 * 60 + 10) / 86400.0, 1e-9);
    EXPECT_FALSE(c.contains(QStringLiteral("N2"))); // a type without export text: an empty cell
    // Without a style of its own the date cell would show the bare number 45651. The currency cell
    // needs a format for its decimals too.
    EXPECT_NE(c.value(QStringLiteral("J2")).estilo, 0);
    EXPECT_NE(c.value(QStringLiteral("H2")).estilo, 0);
    // Row 3: the NULL row. Numbers are 0; the empty date cannot be a spreadsheet date and goes as its text.
    EXPECT_EQ(numero("E3"), 0);
    EXPECT_EQ(numero("H3"), 0);
    EXPECT_EQ(texto("J3"), QStringLiteral("01/01/1500"));
    EXPECT_EQ(texto("L3"), QStringLiteral("01/01/1500 00:00"));
    // A NULL text leaves no cell behind, while the NULL numbers above are written as 0. Row 4 must
    // not exist, as there are two records below the labels.
    EXPECT_FALSE(c.contains(QStringLiteral("B3")));
    EXPECT_FALSE(c.contains(QStringLiteral("A4")));
    const QByteArray estilos = LerZip(arquivo, QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(estilos.contains("formatCode=\"dd/mm/yyyy\"")) << estilos.constData();

    EXPECT_EQ(abertos, QStringList{arquivo});
    EXPECT_EQ(respostas.TextosMensagens(),
              QStringList{QStringLiteral("Exportação Concluída!\r\nArquivo gerado: ") + arquivo});
    // Only the workbook is left in the folder.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("Relação.xlsx")});
}

TEST_F(ExportacaoTest, LongExportsShowProgressInTheWaitWindow)
{
    TQuery q(QStringLiteral("select g as n from generate_series(1, :0) g order by g"));
    // Opens exactly as many records as it takes for the progress window to appear; one fewer,
    // further down, must show nothing.
    q.Open(RegistrosProgressoExportacao);
    int maximo = -1;
    bool visivel = false;
    // The window is gone by the time the export returns, so it has to be observed from inside,
    // while record 500 is passed. maximo starts at -1 so that a hook that never saw the window
    // cannot be mistaken for a result.
    q.AfterScroll = [&](TDataSet& ds) {
        if (ds.RecNo() == 500 && FormAguarde()) {
            visivel = FormAguarde()->isVisible();
            maximo = FormAguarde()->Animate1->maximum();
        }
    };
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    const QString arquivo = Caminho(QStringLiteral("longo.txt"));
    ExportarDataSetTexto(q, arquivo);
    EXPECT_TRUE(visivel);
    EXPECT_EQ(maximo, RegistrosProgressoExportacao);
    EXPECT_EQ(FormAguarde(), nullptr);
    // One line for each record plus the line of labels. The values are plain numbers, so no line
    // break comes from the data.
    EXPECT_EQ(LerArquivo(arquivo).count("\r\n"), RegistrosProgressoExportacao + 1);

    // A wait window the caller opened is left open; a short export shows none.
    MostrarAguarde(2);
    ExportarDataSetPlanilha(q, Caminho(QStringLiteral("longo.xlsx")));
    EXPECT_NE(FormAguarde(), nullptr);
    FecharAguarde();
    // The hook is still attached and the earlier exports set this flag, so it must be cleared
    // before the short run for the check to mean anything.
    visivel = false;
    q.Close();
    q.Open(RegistrosProgressoExportacao - 1);
    ExportarDataSetTexto(q, arquivo);
    EXPECT_FALSE(visivel);
}

TEST_F(ExportacaoTest, EmptyDatasetGetsTheWarningAndNoDialog)
{
    // The query has a column but no rows, so it is the record count and not a missing field list
    // that triggers the warning.
    TQuery q(QStringLiteral("select 1 as n where false"));
    q.Open();
    ScriptedAnswers respostas;
    respostas.Responder(mrOk);
    MostrarExportacaoArquivo(q, Caminho(QStringLiteral("vazio")));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não há o que ser Exportado!"));
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    // The warning takes the place of the dialog; the user is not asked for a file type when there
    // is nothing to write.
    EXPECT_TRUE(respostas.Dialogos().isEmpty());
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportacaoTest, DialogWritesTheChosenKindOfFileUnderTheDesktopName)
{
    // The desktop folder of a user whose desktop does not exist yet.
    const QByteArray configAnterior = qgetenv("XDG_CONFIG_HOME");
    const QString config = Caminho(QStringLiteral("config"));
    const QString desktop = Caminho(QStringLiteral("Área de Trabalho"));
    ASSERT_TRUE(QDir().mkpath(config));
    {
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        // Qt reads the desktop location from this file in the configuration folder. The path ends
        // with a slash here, yet the routine must return it without one.
        dirs.write("XDG_DESKTOP_DIR=\"" + desktop.toUtf8() + "/\"\n");
    }
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    const QString pastaDesktop = ObterPastaDesktop();
    // Restored right after the one call that needs it, before any check can fail and leave the
    // test early.
    configAnterior.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", configAnterior);
    EXPECT_EQ(pastaDesktop, desktop);
    // Nothing in the test created this folder, so it is ObterPastaDesktop that makes it.
    EXPECT_TRUE(QFileInfo(desktop).isDir());

    TQuery q;
    AbrirTipos(q);
    // The base name is joined with a backslash, and the files are expected at the same path with a
    // forward slash, as in semBarra.
    const QString base = pastaDesktop + QStringLiteral("\\Relacao_de_fornecedores 01-02-2024 101010");
    const QString semBarra = desktop + QStringLiteral("/Relacao_de_fornecedores 01-02-2024 101010");

    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    auto escolher = [&](int item, const char* botao) {
        // The answer is queued before the dialog is opened, because the call that shows it returns
        // only after it has been dealt with. item and botao are copied into the function, so it
        // does not depend on this lambda's parameters still existing.
        respostas.ResponderDialogo([=](QWidget& w) {
            auto* dlg = qobject_cast<TFormExportaArq*>(&w);
            EXPECT_NE(dlg, nullptr);
            if (dlg) {
                // The spreadsheet option is preselected every time, also after a run in which the
                // text option was chosen.
                EXPECT_EQ(dlg->ItemIndex(), 0);
            }
            // A negative item leaves the preselected option alone, as the run that only closes the
            // dialog needs.
            if (item >= 0)
                w.findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item%1").arg(item))->click();
            w.findChild<QPushButton*>(QString::fromLatin1(botao))->click();
            return int(mrCancel);
        });
        MostrarExportacaoArquivo(q, base);
    };

    escolher(-1, "BitBtn1"); // "Sair"
    EXPECT_TRUE(QDir(desktop).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(respostas.Dialogos().size(), 1);
    EXPECT_EQ(respostas.Dialogos()[0].titulo, QStringLiteral("Exportar para Arquivo"));
    EXPECT_EQ(respostas.Dialogos()[0].nome, QStringLiteral("FormExportaArq"));

    escolher(1, "bbSelAb");
    EXPECT_TRUE(LerArquivo(semBarra + QStringLiteral(".txt")).startsWith("Código;Nome;obs;"));
    EXPECT_EQ(respostas.TextosMensagens().last(),
              QStringLiteral("Exportação Concluída!\r\nArquivo gerado: ") + semBarra + QStringLiteral(".txt"));

    escolher(0, "bbSelAb");
    // The list holds just the workbook, so the text export before it did not call the opener.
    EXPECT_EQ(abertos, QStringList{semBarra + QStringLiteral(".xlsx")});
    EXPECT_EQ(LerCelulas(semBarra + QStringLiteral(".xlsx")).value(QStringLiteral("B2")).valor,
              QStringLiteral("Maria; Silva"));
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files).size(), 2);
}

TEST_F(ExportacaoTest, SpreadsheetChoiceHandsATextFileToTheExportProgramBesideTheProgram)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    {
        // An empty file is enough, since the starter is replaced and nothing runs the archive. It
        // has to be found in the folder that TAVOREN_HOME names.
        QFile jar(home.filePath(QStringLiteral("exportarexcel.jar")));
        ASSERT_TRUE(jar.open(QIODevice::WriteOnly));
    }
    const QByteArray homeAnterior = qgetenv("TAVOREN_HOME");
    const QByteArray pathAnterior = qgetenv("PATH");
    qputenv("TAVOREN_HOME", QFile::encodeName(home.path()));

    struct Chamada {
        QString programa;
        QStringList argumentos;
        bool mostrarSaida;
    };
    QList<Chamada> chamadas;
    QString falha;
    // Records each call instead of starting a process. falha is captured by reference: while it is
    // empty the start succeeds, and giving it a text later makes the same starter fail with that
    // text as its error.
    const TIniciadorPrograma anterior = DefinirIniciadorExportacaoPlanilha(
        [&](const QString& programa, const QStringList& argumentos, bool mostrarSaida, QString& erro) {
            chamadas.append({programa, argumentos, mostrarSaida});
            erro = falha;
            return falha.isEmpty();
        });

    TQuery q;
    AbrirTipos(q);
    const QString base = Caminho(QStringLiteral("planilha"));
    const QString texto = base + QStringLiteral(".txt");
    // The exported text file is the last argument, after the full path of the archive.
    const QStringList argumentos{QStringLiteral("-jar"), home.filePath(QStringLiteral("exportarexcel.jar")), texto};
    ScriptedAnswers respostas;
    auto exportar = [&] {
        // One dialog answer is queued for each run, so exportar can be called repeatedly.
        respostas.ResponderDialogo([](QWidget& w) {
            w.findChild<QPushButton*>(QStringLiteral("bbSelAb"))->click(); // item 0, the spreadsheet
            return int(mrCancel);
        });
        MostrarExportacaoArquivo(q, base);
    };

    // The program gets the text file; its output shows for the support login only; no completion message.
    for (const char* login : {"maria", "tavoren"}) {
        Sessao().Login = QString::fromLatin1(login);
        exportar();
        ASSERT_EQ(chamadas.size(), 1) << login;
        EXPECT_EQ(chamadas[0].programa, QStringLiteral("java"));
        EXPECT_EQ(chamadas[0].argumentos, argumentos);
        // QByteArray compares the characters; comparing the two char pointers would not.
        EXPECT_EQ(chamadas[0].mostrarSaida, QByteArray(login) == "tavoren");
        // Emptied so that the next login is again expected to make exactly one call.
        chamadas.clear();
    }
    EXPECT_TRUE(LerArquivo(texto).startsWith("Código;Nome;obs;"));
    // The hand-over replaces the built-in workbook: no .xlsx is written, the opener is not called
    // and no message appears.
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".xlsx")));
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(respostas.Mensagens().isEmpty());

    // A program that cannot be started is reported as a warning, through the starter and for real.
    falha = QStringLiteral("sem java");
    respostas.Responder(mrOk);
    exportar();
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_TRUE(respostas.Ultima().mensagem.endsWith(QStringLiteral(": sem java")));

    // An empty function takes the recording starter away, so the next run makes a real attempt.
    // PATH then points to a folder that holds only the archive, which makes the attempt fail even
    // on a machine with Java.
    DefinirIniciadorExportacaoPlanilha({});
    qputenv("PATH", QFile::encodeName(home.path())); // no java to be found
    respostas.Responder(mrOk);
    exportar();
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(
        QStringLiteral("Não foi possível executar o programa de exportação para planilha: ")));

    qputenv("PATH", pathAnterior);
    homeAnterior.isNull() ? qunsetenv("TAVOREN_HOME") : qputenv("TAVOREN_HOME", homeAnterior);
    DefinirIniciadorExportacaoPlanilha(anterior);
    // The session object outlives this test, so the login is cleared for those that follow.
    Sessao().Login.clear();
}

TEST_F(ExportacaoTest, DialogShowsAnExportErrorAndReturns)
{
    TQuery q;
    AbrirTipos(q);
    ScriptedAnswers respostas;
    // Picks the text option and confirms. The message answer queued after this one is for the
    // warning that the failed write brings up.
    respostas.ResponderDialogo([](QWidget& w) {
        w.findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item1"))->click();
        w.findChild<QPushButton*>(QStringLiteral("bbSelAb"))->click();
        return int(mrCancel);
    });
    respostas.Responder(mrOk);
    const QString base = Caminho(QStringLiteral("nao existe/lista"));
    // Calling the export directly would raise EInOutError for such a path. Through the dialog the
    // call returns normally, and the error becomes a single warning that names the file, extension
    // included.
    MostrarExportacaoArquivo(q, base);
    ASSERT_EQ(respostas.Mensagens().size(), 1);
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(base + QStringLiteral(".txt")))
        << respostas.Ultima().mensagem.toStdString();
}

} // namespace
