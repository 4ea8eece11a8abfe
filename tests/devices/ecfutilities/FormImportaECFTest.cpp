// The fiscal printer data import screen over the vendor library's double: three printers of the company - the one
// installed here (imported), one that is not ("Não instalado"), and the installed one again failing to write its
// report - each printer's outcome one line of the closing message; marks by double click and by the title; a year
// that is not a number refused before any printer is touched; the screen opened from its menu routine.

#include "UtilitarioECFTeste.h"
#include "fiscalbooks/TelasLivrosFiscais.h"
#include "fiscalbooks/books/UnLFApPISCOFINS.h"
#include "fiscalbooks/printerimports/UnImportaECF.h"
#include "framework/data/EventosConsulta.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/ProgramaExterno.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>

namespace tavoren::test {
namespace {

class FormImportaECFTest : public UtilitarioECFTeste {
protected:
    void SetUp() override
    {
        UtilitarioECFTeste::SetUp();
        sql("insert into par (parcod, pardes) values (902, 'FILIAL') on conflict do nothing;"
            "insert into emp (empparcod) values (902) on conflict do nothing");
        sql(QStringLiteral("insert into maq_ecf (maq_ecf_mod, maq_ecf_fab, maq_ecf_cx, maq_empparcod) values"
                           " ('MP-4000', '%1', '1', 1), ('MP-4000', 'ZZ0000000000001', '2', 1),"
                           " ('MP-4000', 'OUTRA EMPRESA01', '1', 902);"
                           "insert into sint60m (sint60m_id, sint60m_arqid, sint60m_dtemi, sint60m_numserie) values"
                           " (900, 900, '2025-03-31', '%1')")
                .arg(biblioteca.Serie)
                .toUtf8()
                .constData());
    }
    QStringList series(TFormImportaECF& f)
    {
        QStringList s;
        f.QECF.VisitarRegistros([&](bool) { s << f.QECF[u"chk"].AsString() + f.QECF[u"ecfnumserie"].AsString(); });
        return s;
    }
};

TEST_F(FormImportaECFTest, EachMarkedPrinterIsOneLineOfTheMessage)
{
    QPointer<TFormImportaECF> f = new TFormImportaECF;
    MostrarAtiva(f);
    const QDate anterior = ObterDataHoraServidor().date().addMonths(-1);
    EXPECT_EQ(f->ComboMes->currentIndex(), anterior.month() - 1);
    EXPECT_EQ(f->EditAno->text(), QString::number(anterior.year()));
    // The company's printers only, none marked.
    EXPECT_EQ(series(*f), (QStringList{QStringLiteral(" ") + biblioteca.Serie, QStringLiteral(" ZZ0000000000001")}));

    const struct {
        const char* caso;
        std::function<void()> marcar;
        int mes;
        const char* ano;
        bool falhaRelatorio;
        QStringList mensagem;
    } casos[] = {
        {"nothing marked: an empty message", [] {}, 4, "2025", false, {QString()}},
        {"a year that is not a number", [&] { f->DBGrid1TitleClick(0); }, 4, "abc", false,
         {QStringLiteral("Ano inválido: abc. Informe o ano com quatro algarismos.")}},
        {"both printers by the title: imported and not installed", [&] { f->DBGrid1TitleClick(0); }, 4, "2025", false,
         {QStringLiteral("ECF = ") + biblioteca.Serie + QStringLiteral(" - Importado Corretamente\nECF = ZZ0000000000001"
                                                                       " - Não instalado nesta máquina!")}},
        {"the installed one by a double click, its report failing",
         [&] {
             f->DBGrid1TitleClick(0); // every mark cleared by the title's second click
             EXPECT_EQ(series(*f), (QStringList{QStringLiteral(" ") + biblioteca.Serie, QStringLiteral(" ZZ0000000000001")}));
             f->QECF.First();
             f->DBGrid1DblClick();
         },
         5, "2025", true,
         {QStringLiteral("Ocorreu um erro na geração do relatório sintegra."),
          QStringLiteral("ECF = ") + biblioteca.Serie + QStringLiteral(" - Problema geração do arquivo!")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.marcar();
        f->ComboMes->setCurrentIndex(c.mes - 1);
        f->EditAno->setText(QLatin1String(c.ano));
        if (c.falhaRelatorio) {
            // The driver's own error box comes first.
            biblioteca.Retornos[QStringLiteral("RelatorioSintegraMFD")] = 0;
            respostas.ResponderDialogo(QMessageBox::Ok);
        }
        biblioteca.Chamadas.clear();
        respostas.AceitarAvisos();
        const qsizetype antes = respostas.TextosMensagens().size();
        Achar<QAbstractButton>(f, "tbNovo")->click();
        EXPECT_EQ(respostas.TextosMensagens().mid(antes), c.mensagem);
        if (QLatin1String(c.ano) == QLatin1String("abc")) {
            EXPECT_TRUE(biblioteca.Chamadas.isEmpty());
            f->DBGrid1TitleClick(0); // the marks as they were
        }
    }
    EXPECT_EQ(linhas(QStringLiteral("select to_char(sint60m_dtemi, 'MM') from sint60m where sint60m_id <> 900")),
              QStringLiteral("04"));
    FotografarTela(f, {.Textos = {{"DBGrid1[0,0]", "X"}, {"Label_ComboMes", "Mês"}, {"ComboMes", "Maio"}}});
    delete f;
}

// The PIS/COFINS summary: the period as chosen (an end before the start too) and the company to the report.
TEST_F(FormImportaECFTest, PisCofinsSummaryThroughTheReportRunner)
{
    QTemporaryDir pasta;
    qputenv("TAVOREN_HOME", QFile::encodeName(pasta.path()));
    TProgramaExternoDuplo viewer;
    viewer.InstalarVisualizador();
    QPointer<TFormLFApPISCOFINS> f = new TFormLFApPISCOFINS;
    MostrarAtiva(f);
    const QString hoje = ObterDataHoraServidor().date().toString(QStringLiteral("yyyy-MM-dd"));
    const struct {
        QDate de, ate;
        QStringList linhas;
    } casos[] = {
        {{}, {}, {QStringLiteral("P_DTINI=") + hoje, QStringLiteral("P_DTFIM=") + hoje, QStringLiteral("P_EMP=1")}},
        {QDate(2026, 11, 30), QDate(2026, 11, 1), {"P_DTINI=2026-11-30", "P_DTFIM=2026-11-01", "P_EMP=1"}},
    };
    for (const auto& c : casos) {
        if (c.de.isValid()) {
            f->Dti->setDate(c.de);
            f->Dtf->setDate(c.ate);
        }
        Achar<QAbstractButton>(f, "tbGerar")->click();
        const QStringList a = viewer.Argumentos();
        ASSERT_GE(a.size(), 6);
        EXPECT_TRUE(a.at(3).endsWith(QStringLiteral("relatorios/tv_apura_piscofins_resumo")));
        EXPECT_EQ(a.at(4), QStringLiteral("VIS"));
        EXPECT_EQ(a.mid(7), c.linhas); // after "P_USU"
    }
    delete f;
    qunsetenv("TAVOREN_HOME");
}

TEST_F(FormImportaECFTest, TheRoutinesOpenTheScreens)
{
    InstalarTelasLivrosFiscais();
    TMenuTeste menu;
    EXPECT_NE(menu.Rotina<TFormImportaECF>("Importar Dados ECF", "291", "TFormImportaECF"), nullptr);
    EXPECT_NE(menu.Rotina<TFormLFApPISCOFINS>("Apuração de PIS/COFINS", "286", "TFormLFApPISCOFINS"), nullptr);
}

} // namespace
} // namespace tavoren::test
