// The label sheet layouts opened from the menu panel with the device lists given: the test sheet's PDF read back
// (each label's lines where the grid puts them), the deletion guarded by the company's configuration only, and two
// sheets of one description each keeping its id.

#include "EtiquetasTeste.h"
#include "devices/labelprinting/UnFrmConfGEtiq.h"
#include "framework/widgets/ControlesDados.h"
#include "tests/support/AbridorArquivos.h"

#include <QProcess>
#include <QRegularExpression>
#include <QToolButton>

namespace tavoren::test {
namespace {

class FrmConfGEtiqTest : public EtiquetasTeste {
protected:
    void SetUp() override
    {
        EtiquetasTeste::SetUp();
        TFrmConfGEtiq::DefinirListasImpressao([] {
            return TListasImpressao{{QStringLiteral("LASER SALA")}, {QStringLiteral("A4"), QStringLiteral("Letter")},
                                    {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")}};
        });
    }
    void TearDown() override
    {
        TFrmConfGEtiq::DefinirListasImpressao({});
        EtiquetasTeste::TearDown();
    }
    TFrmConfGEtiq* abrir() { return rotina<TFrmConfGEtiq>("Layouts de Etiquetas", "10", "TFrmConfGEtiq"); }
    void clicar(TFrmConfGEtiq* f, const char* botao) { Achar<QToolButton>(f, botao)->click(); }
    // A new sheet typed and saved: 2 rows by 3 columns of labels 7 x 4 cm, margins 1 and 0.5, 2 lines of 4.
    void novo(TFrmConfGEtiq* f, const char* descricao)
    {
        clicar(f, "tbNovo");
        FocarEDigitar(Achar(f, "DBEditDes"), QString::fromLatin1(descricao));
        Achar<TDBComboBox>(f, "DBComboImpr")->Escolher(0);
        Achar<TDBComboBox>(f, "DBComboPag")->Escolher(0);
        Achar<TDBComboBox>(f, "DBComboFonte")->Escolher(0);
        const struct {
            const char* campo;
            double valor;
        } valores[] = {{"confgetiqms", 1}, {"confgetiqme", 1}, {"confgetiqew", 7}, {"confgetiqeh", 4},
                       {"confgetiqems", 0.5}, {"confgetiqeme", 0.5}, {"confgetiqeql", 2}, {"confgetiqecar", 4},
                       {"confgetiqle", 2}, {"confgetiqce", 3}};
        for (const auto& v : valores)
            f->QConf[QString::fromLatin1(v.campo)].SetAsFloat(v.valor);
        clicar(f, "tbGravar");
    }
};

TEST_F(FrmConfGEtiqTest, TheTestSheetPutsEachLabelsLinesWhereTheGridSays)
{
    TFrmConfGEtiq* f = abrir();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Achar<TDBComboBox>(f, "DBComboFonte")->count(), 2);
    respostas.Responder(mrOk);
    clicar(f, "tbNovo");
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\""));
    f->QConf.Cancel();
    novo(f, "GONDOLA A4");
    EXPECT_EQ(linhas("select confgetiqdes, confgetiqimpr, confgetiqpag, confgetiqusrid, confgetiqdt is not null "
                     "from confgetiq"),
              "GONDOLA A4,LASER SALA,A4,2,t");
    QApplication::processEvents();
    FotografarTela(f, {.Textos = {{"DBEditCE", "3"}, {"DBEditDes", "GONDOLA A4"}, {"Label_DBComboFonte", "Fonte"}, {"DBComboFonte", "DejaVu Sans"}}});

    AbridorArquivos abridor;
    const QString pdf = f->tbTestarClick();
    ASSERT_EQ(abridor.abertos, QStringList{pdf});
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString html = QString::fromUtf8(texto.readAllStandardOutput());
    // Each word's left edge in centimetres (points / 72 * 2.54), by its text.
    QMultiMap<QString, double> xs;
    QMultiMap<QString, double> ys;
    static const QRegularExpression palavra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto m = palavra.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        xs.insert(w.captured(4), w.captured(1).toDouble() / 72 * 2.54);
        ys.insert(w.captured(4), w.captured(3).toDouble() / 72 * 2.54);
    }
    ASSERT_EQ(xs.count(QStringLiteral("1111")), 6) << html.left(400).toStdString();
    ASSERT_EQ(xs.count(QStringLiteral("2222")), 6);
    QList<double> colunas = xs.values(QStringLiteral("1111"));
    std::sort(colunas.begin(), colunas.end());
    // Columns at 1.5, 8.5 and 15.5 cm (margin, label margin, 7 cm apart), two labels each.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(colunas[i], 1.5 + 7 * (i / 2), 0.15) << i;
    QList<double> linhasBase = ys.values(QStringLiteral("1111"));
    std::sort(linhasBase.begin(), linhasBase.end());
    // The first line's foot near 1.5 cm below the top, the second row of labels 4 cm further down.
    EXPECT_NEAR(linhasBase[0], 1.5, 0.25);
    EXPECT_NEAR(linhasBase[5] - linhasBase[0], 4, 0.05);
    EXPECT_GT(ys.values(QStringLiteral("2222")).first(), ys.values(QStringLiteral("1111")).first());

    // No rows or no columns of labels: nothing drawn.
    for (const char* campo : {"confgetiqle", "confgetiqce"}) {
        sql(QStringLiteral("update confgetiq set %1 = 0").arg(QLatin1String(campo)).toUtf8().constData());
        f->QConf.Close();
        f->QConf.Open(valor("select confgetiqid from confgetiq").toInt());
        QProcess vazio;
        vazio.start(QStringLiteral("pdftotext"), {f->tbTestarClick(), QStringLiteral("-")});
        ASSERT_TRUE(vazio.waitForFinished(30000));
        EXPECT_TRUE(QString::fromUtf8(vazio.readAllStandardOutput()).trimmed().isEmpty()) << campo;
        sql("update confgetiq set confgetiqle = 2, confgetiqce = 3");
    }
}

TEST_F(FrmConfGEtiqTest, NewSheetsOfOneDescriptionKeepTheirIdsAndOnlyTheCompanysOwnUseGuardsTheDeletion)
{
    // A sheet of the same description stored under a higher id than the numbering gives next.
    sql("insert into confgetiq (confgetiqid, confgetiqdes, confgetiqimpr, confgetiqpag, confgetiqfonte) values"
        " (500, 'GONDOLA', 'LASER SALA', 'A4', 'DejaVu Sans')");
    TFrmConfGEtiq* f = abrir();
    ASSERT_NE(f, nullptr);
    novo(f, "GONDOLA");
    const QString primeiro = valor("select confgetiqid from confgetiq where confgetiqid <> 500");
    EXPECT_EQ(f->QConf[u"confgetiqid"].AsString(), primeiro);
    novo(f, "GONDOLA");
    const QString segundo = valor("select max(confgetiqid) from confgetiq where confgetiqid <> 500");
    // Each new sheet shows itself, not the highest id of its description.
    EXPECT_EQ(f->QConf[u"confgetiqid"].AsString(), segundo);
    EXPECT_NE(primeiro, segundo);
    sql("delete from confgetiq where confgetiqid = 500");

    sql("insert into conf (confempparcod) values (9) on conflict do nothing");
    db().exec(QStringLiteral("update conf set conflaycntuetiq = %1 where confempparcod = 1").arg(segundo).toUtf8().constData());
    respostas.Responder(mrYes).Responder(mrOk);
    clicar(f, "tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Este layout está sendo utilizado para imprimir etiquetas!"));
    EXPECT_EQ(valor("select count(*) from confgetiq"), "2");

    db().exec(QStringLiteral("update conf set conflaycntuetiq = null where confempparcod = 1;"
                             "update conf set conflaycntuetiq = %1 where confempparcod = 9")
                  .arg(segundo)
                  .toUtf8()
                  .constData());
    respostas.Responder(mrYes);
    clicar(f, "tbExcluir");
    EXPECT_EQ(valor("select string_agg(confgetiqid::text, ',') from confgetiq"), primeiro);
}

} // namespace
} // namespace tavoren::test
