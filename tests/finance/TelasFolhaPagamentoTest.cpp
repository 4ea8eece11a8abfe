// The payroll screens offscreen: a payroll created for a free month with its default description and due date,
// saved, generated in the processing window and printed; the percentage adjustment of a column; the complete payroll
// generated with and without the payables' approval; a generation refused, named by the employee, writing nothing.
#include "FolhaPagamentoTeste.h"
#include "finance/TelasFinanceiro.h"
#include "finance/payroll/UnFormFolhaPagamento.h"
#include "finance/payroll/UnFormFolhaPagamentoCompleta.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/FormL.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/FormProcesso.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDateEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class TelasFolhaPagamentoTest : public FolhaPagamentoTeste {
protected:
    void SetUp() override
    {
        FolhaPagamentoTeste::SetUp();
        respostas.AceitarAvisos();
    }
    void TearDown() override
    {
        if (TFormProcesso* p = FormProcesso())
            delete p;
        FolhaPagamentoTeste::TearDown();
    }
    template <class T> T* abrir()
    {
        auto* f = new T;
        MostrarAtiva(f);
        return f;
    }
    // "&Novo" with the free month `cod` ("2024 - 13") taken from the list.
    void novo(TFormFolhaPagamentoBase* f, const char* cod)
    {
        respostas.ResponderDialogo([cod](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            l.show();
            EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("cod"), QString::fromLatin1(cod)));
            l.DBGridBDblClick();
            return l.ModalResult();
        });
        f->tbNovo->click();
    }
    // A mark toggled as the user does, with a double click on the employee's row.
    static void marcar(TFormFolhaPagamentoBase* f, int funcionario)
    {
        ASSERT_TRUE(f->Modulo().QIFolha.Locate(QStringLiteral("funparcod"), funcionario));
        f->DBGridItens->OnDblClick(*f->DBGridItens);
    }
    static void valor(TFormFolhaPagamentoBase* f, int funcionario, const char16_t* campo, const char* v)
    {
        TDataSet& i = f->Modulo().QIFolha;
        ASSERT_TRUE(i.Locate(QStringLiteral("funparcod"), funcionario));
        i.Edit();
        i[campo].SetAsDecimal(*TDecimal::DeTexto(QString::fromLatin1(v)));
        i.Post();
    }
    void gravar(TFormFolhaPagamentoBase* f)
    {
        respostas.Responder(mrYes);
        f->tbGravar->click();
    }
    // "&Gerar", answered Yes; the processing window closed afterwards, its lines kept.
    QString gerar(TFormFolhaPagamentoBase* f)
    {
        respostas.Responder(mrYes);
        f->tbGerar->click();
        QString log;
        if (TFormProcesso* p = FormProcesso()) {
            log = p->RichEdit1->toPlainText();
            delete p;
        }
        return log;
    }
    static QString texto(TFormFolhaPagamentoBase* f, const char* nome)
    {
        return Achar<QLineEdit>(f, nome)->text();
    }

    ScriptedAnswers respostas;
};

// From the menu's key: "&Novo" for "13º Novembro" of 2024 proposes its description and the fourth working day after
// 1 December, lists the employees with the register's values and November's advances; saved, generated and printed.
TEST_F(TelasFolhaPagamentoTest, ASimplePayrollOfThe13thSalaryIsCreatedSavedGeneratedAndPrinted)
{
    adiantamento(900, 50, "2024-11-10", "400");
    InstalarTelasFinanceiro();
    ASSERT_TRUE(AbrirMenuForm(QStringLiteral("formfolhapagamento")));
    QPointer<TFormFolhaPagamento> f = qobject_cast<TFormFolhaPagamento*>(TelaAberta(QStringLiteral("TFormFolhaPagamento")));
    ASSERT_TRUE(f);
    MostrarAtiva(f);
    EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Manutenção de Folhas de Pagamento")));

    // Nothing taken from the list: nothing happens.
    respostas.ResponderDialogo([](QWidget& w) {
        w.show();
        w.close(); // closed without a row taken
        return int(mrCancel);
    });
    f->tbNovo->click();
    EXPECT_FALSE(f->Editando());

    novo(f, "2024 - 13");
    ASSERT_EQ(f->estadoAtual(), TEstadoTela::tetInsercao);
    EXPECT_EQ(texto(f, "EditMes"), QStringLiteral("13º Novembro"));
    EXPECT_EQ(texto(f, "DBEditAno"), QStringLiteral("2024"));
    EXPECT_EQ(texto(f, "DBEditDescricao"), QStringLiteral("13º Novembro de 2024"));
    EXPECT_EQ(f->DTPVencimento->date(), QDate(2024, 12, 5));
    EXPECT_EQ(lista(f->Modulo()), QStringLiteral("50:2000.0000:-;51:1000.0000:-;2:0.0000:-"));
    ASSERT_TRUE(f->Modulo().QIFolha.Locate(QStringLiteral("funparcod"), 50));
    EXPECT_EQ(f->Modulo().QIFolha[u"adiantsalario"].AsDecimal().Texto(), QStringLiteral("400.0000"));
    EXPECT_EQ(f->Modulo().QIFolha[u"salarioLiq"].DisplayText(), QStringLiteral("2.000,00"));
    f->DM->QFolha[u"folhatccod"].SetAsInteger(11);
    marcar(f, 50);
    marcar(f, 51);
    gravar(f);
    ASSERT_EQ(linhas("select folhames, folhaano, folhades, cast(folhadtvenc as date), folhatccod, folhacontacod, "
                     "folhasta from folha"),
              QStringLiteral("13,2024,13º Novembro de 2024,2024-12-05,11,760,A"))
        << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(f->estadoAtual(), TEstadoTela::tetConsulta);
    EXPECT_EQ(Achar<QLabel>(f, "LabelTotal1")->text(), QStringLiteral("Total Salário: 3.000,00"));
    EXPECT_EQ(Achar<QLabel>(f, "LabelTotal6")->text(), QStringLiteral("Total Salário Líquido: 3.000,00"));
    EXPECT_TRUE(f->tbGerar->isEnabled());
    const int folha = f->DM->Codigo();

    respostas.AceitarAvisos(false);
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGerar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Folha de Pagamento:\"13º Novembro de 2024\" gerada com sucesso."));
    ASSERT_TRUE(FormProcesso());
    const QString log = FormProcesso()->RichEdit1->toPlainText();
    EXPECT_TRUE(log.contains(QLatin1String("Associando Folha de Pagamento aos adiantamentos"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("BRUNO LIMA")));
    EXPECT_TRUE(log.contains(QLatin1String("Folha de Pagamento gerada com sucesso")));
    EXPECT_EQ(contas(folha), QStringLiteral(
        "50:2000.0000:760:10:-:E:2024-12-05:11:1 / 1:LA|51:1000.0000:760:10:-:E:2024-12-05:11:1 / 1:LA"));
    EXPECT_EQ(situacao(folha), QStringLiteral("G|2|2|1"));
    EXPECT_EQ(texto(f, "DBEditStatus"), QStringLiteral("G"));
    EXPECT_FALSE(f->tbGerar->isEnabled());
    EXPECT_FALSE(f->tbAlterar->isEnabled());
    EXPECT_FALSE(f->tbExcluir->isEnabled());
    delete FormProcesso();
    FotografarTela(f, {.Textos = {{"EditMes", QStringLiteral("13º Novembro")},
                                  {"DBEditStatus", QStringLiteral("G")},
                                  {"DBGridItens[0,2]", QStringLiteral("ANA SOUZA")},
                                  {"DBGridItens[0,8]", QStringLiteral("2.000,00")},
                                  {"LabelTotal6", QStringLiteral("Total Salário Líquido: 3.000,00")}}});

    // Printed in the report viewer with its key.
    {
        QTemporaryDir pasta;
        qputenv("TAVOREN_HOME", QFile::encodeName(pasta.path()));
        TProgramaExternoDuplo viewer;
        f->tbImprimir->click();
        const QStringList argumentos = viewer.Argumentos();
        qunsetenv("TAVOREN_HOME");
        EXPECT_TRUE(argumentos.value(3).endsWith(QLatin1String("relatorios/tv_folha_pagamento"))) << argumentos.join(u' ').toStdString();
        EXPECT_EQ(argumentos.mid(6), QStringList({"P_USU=2", QStringLiteral("P_FCOD=%1").arg(folha)}));
    }
    delete f;
}

// The totals follow the marks and values as the clerk types them, before anything is saved, and stay after the
// save.
TEST_F(TelasFolhaPagamentoTest, TheTotalsFollowTheMarkedRowsAsTheyChange)
{
    auto* f = abrir<TFormFolhaPagamento>();
    novo(f, "2024 - 13");
    ASSERT_EQ(f->estadoAtual(), TEstadoTela::tetInsercao);
    const auto total = [f](const char* rotulo) { return Achar<QLabel>(f, rotulo)->text(); };
    EXPECT_EQ(total("LabelTotal1"), QStringLiteral("Total Salário: 0,00"));
    marcar(f, 50);
    EXPECT_EQ(total("LabelTotal1"), QStringLiteral("Total Salário: 2.000,00"));
    marcar(f, 51);
    EXPECT_EQ(total("LabelTotal1"), QStringLiteral("Total Salário: 3.000,00"));
    // ANA's register brings 300,00 of additional, 150,00 of cost allowance and 50,00 of discount.
    valor(f, 51, u"funfolhaadicional", "150");
    EXPECT_EQ(total("LabelTotal2"), QStringLiteral("Total Adicional: 450,00"));
    EXPECT_EQ(total("LabelTotal6"), QStringLiteral("Total Salário Líquido: 3.550,00"));
    marcar(f, 50);
    EXPECT_EQ(total("LabelTotal1"), QStringLiteral("Total Salário: 1.000,00"));
    f->DM->QFolha[u"folhatccod"].SetAsInteger(11);
    gravar(f);
    ASSERT_EQ(f->estadoAtual(), TEstadoTela::tetConsulta) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(total("LabelTotal1"), QStringLiteral("Total Salário: 1.000,00"));
    FotografarTela(f, {.Textos = {{"LabelTotal1", QStringLiteral("Total Salário: 1.000,00")},
                                  {"LabelTotal6", QStringLiteral("Total Salário Líquido: 1.150,00")}}});
    delete f;
}

// The saved payrolls' list reads as a calendar, the latest period first, whatever their descriptions say.
TEST_F(TelasFolhaPagamentoTest, ThePayrollListShowsTheLatestPeriodFirst)
{
    sql("insert into folha (folhades, folhames, folhaano, folhatccod, folhadtvenc) values "
        "('Abril de 2012', 4, 2012, 11, '2012-05-07'), ('Agosto de 2004', 8, 2004, 11, '2004-09-06'), "
        "('Janeiro de 2022', 1, 2022, 11, '2022-02-04'), ('Dezembro de 2022', 12, 2022, 11, '2023-01-06')");
    auto* f = abrir<TFormFolhaPagamento>();
    QStringList vistas;
    respostas.ResponderDialogo([&](QWidget& w) {
        w.show();
        TDBGrid* grade = w.findChild<TDBGrid*>();
        EXPECT_NE(grade, nullptr);
        if (grade && grade->DataSet())
            for (TDataSet& d = *grade->DataSet(); !d.Eof(); d.Next())
                vistas << d[u"folhades"].AsString();
        return int(mrCancel);
    });
    f->tbBuscar->click();
    EXPECT_EQ(vistas, (QStringList{"Dezembro de 2022", "Janeiro de 2022", "Abril de 2012", "Agosto de 2004"}));
    delete f;
}

// F2 on a value column while editing: every row, marked or not, plus the percentage (10: 1.000,00 to 1.100,00; -10:
// to 900,00); outside editing, or on a column that is no input, nothing is asked.
TEST_F(TelasFolhaPagamentoTest, F2AdjustsEveryRowOfTheColumnByAPercentage)
{
    QPointer<TFormFolhaPagamento> f = abrir<TFormFolhaPagamento>();
    QTest::keyClick(f->DBGridItens, Qt::Key_F2);
    EXPECT_TRUE(respostas.Entradas().isEmpty()) << "not editing";
    novo(f, "2025 - 3");
    marcar(f, 51);
    const struct {
        const char* percentual;
        const char* bruno;
        const char* ana;
    } casos[] = {{"10", "1.100,00", "2.200,00"}, {"-10", "900,00", "1.800,00"}, {"abc", "1.000,00", "2.000,00"}};
    for (const auto& c : casos) {
        f->DM->AbrirItens(3, 2025); // the register's values again
        f->DBGridItens->SetSelectedIndex(3);
        respostas.ResponderTexto(QString::fromLatin1(c.percentual));
        QTest::keyClick(f->DBGridItens, Qt::Key_F2);
        EXPECT_EQ(respostas.Entradas().last().nome,
                  QStringLiteral("Informe o valor do ajuste em percentual para o campo Salário Base."));
        TDataSet& i = f->DM->QIFolha;
        ASSERT_TRUE(i.Locate(QStringLiteral("funparcod"), 51));
        EXPECT_EQ(i[u"funfolhasalario"].DisplayText(), QString::fromLatin1(c.bruno)) << c.percentual;
        EXPECT_EQ(i[u"salarioLiq"].DisplayText(), QString::fromLatin1(c.bruno)) << c.percentual;
        ASSERT_TRUE(i.Locate(QStringLiteral("funparcod"), 50));
        EXPECT_EQ(i[u"funfolhasalario"].DisplayText(), QString::fromUtf8(c.ana)) << "unmarked too";
    }
    const int perguntas = int(respostas.Entradas().size());
    f->DBGridItens->SetSelectedIndex(8); // the net salary
    QTest::keyClick(f->DBGridItens, Qt::Key_F2);
    EXPECT_EQ(int(respostas.Entradas().size()), perguntas);
    delete f;
}

// The complete payroll from "&Novo" to its payables: one per item of some value on its account, with their titles;
// with the company's approval of payables, pending without titles.
TEST_F(TelasFolhaPagamentoTest, TheCompletePayrollIsGeneratedWithAndWithoutApproval)
{
    adiantamento(900, 50, "2024-12-10", "300");
    const struct {
        const char* aprovacao;
        const char* mes;
        const char* esperado;
    } casos[] = {
        {"N", "2024 - 12",
         "50:1687.3000:760:10:A:E:2025-01-07:11:1 / 1:LA|50:184.0000:761:10:A:E:2025-01-07:11:1 / 1:LA|"
         "50:460.0000:762:10:A:E:2025-01-07:11:1 / 1:LA|50:184.0000:766:10:A:E:2025-01-07:11:1 / 1:LA"},
        {"S", "2023 - 12",
         "50:1987.3000:760:10:P:P:2024-01-05:11:1 / 1:-|50:184.0000:761:10:P:P:2024-01-05:11:1 / 1:-|"
         "50:460.0000:762:10:P:P:2024-01-05:11:1 / 1:-|50:184.0000:766:10:P:P:2024-01-05:11:1 / 1:-"},
    };
    for (const auto& c : casos) {
        sql(QStringLiteral("update conf set confusaautorizacaocpag = '%1' where confempparcod = 1")
                .arg(QLatin1String(c.aprovacao)).toUtf8().constData());
        QPointer<TFormFolhaPagamentoCompleta> f = abrir<TFormFolhaPagamentoCompleta>();
        novo(f, c.mes);
        EXPECT_EQ(f->DM->QIFolha.RecordCount(), 1) << "only who enters the complete payroll";
        marcar(f, 50);
        valor(f, 50, u"funfolhaajudacusto", "0");
        valor(f, 50, u"folhaivlhoraextra", "100");
        valor(f, 50, u"folhaipercinssempregador", "20");
        TDataSet& i = f->DM->QIFolha;
        EXPECT_EQ(i[u"vlInss"].DisplayText() + u' ' + i[u"vlIRRF"].DisplayText() + u' ' + i[u"vlFGTS"].DisplayText(),
                  QStringLiteral("184,00 58,70 184,00"));
        gravar(f);
        const int folha = f->DM->Codigo();
        ASSERT_GT(folha, 0) << respostas.TextosMensagens().join(u'|').toStdString();
        const QString log = gerar(f);
        EXPECT_TRUE(log.contains(QLatin1String("ANA SOUZA"))) << log.toStdString();
        EXPECT_EQ(contas(folha), QString::fromLatin1(c.esperado)) << c.aprovacao;
        EXPECT_EQ(texto(f, "DBEditStatus"), QStringLiteral("G"));
        if (QLatin1String(c.aprovacao) == QLatin1String("N"))
            FotografarTela(f, {.Textos = {{"EditMes", QStringLiteral("Dezembro")},
                                          {"DBGridItens[0,3]", QStringLiteral("ANA SOUZA")},
                                          {"DBGridItens[0,38]", QStringLiteral("1.687,30")},
                                          {"LabelTotal5", QStringLiteral("Total Salário Líquido: 1.687,30")}}});
        delete f;
    }
}

// A net salary of zero stops the whole generation, naming the employee, after the processing window closed; the
// payroll stays open and nothing is written. Printing without a payroll says so; "&Buscar" loads a payroll.
TEST_F(TelasFolhaPagamentoTest, ANetSalaryOfZeroStopsTheGenerationNamingTheEmployee)
{
    adiantamento(900, 51, "2025-02-10", "1000");
    QPointer<TFormFolhaPagamento> f = abrir<TFormFolhaPagamento>();
    f->tbImprimir->setEnabled(true);
    f->tbImprimir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe a folha de pagamento."));

    novo(f, "2025 - 2");
    f->DM->QFolha[u"folhatccod"].SetAsInteger(11);
    marcar(f, 50);
    marcar(f, 51);
    gravar(f);
    const int folha = f->DM->Codigo();
    ASSERT_GT(folha, 0);
    gerar(f);
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(
        QStringLiteral("\"BRUNO LIMA\":O Salário Líquido deve ser maior que zero.")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_EQ(situacao(folha), QStringLiteral("A|0|0|0"));
    EXPECT_TRUE(f->tbGerar->isEnabled()) << "still open";

    // Another payroll shown, then this one found again by "&Buscar".
    f->DM->Abrir(0);
    respostas.ResponderDialogo(escolherNaLista("folhacod", folha));
    f->tbBuscar->click();
    EXPECT_EQ(f->DM->Codigo(), folha);
    EXPECT_EQ(texto(f, "EditMes"), QStringLiteral("Fevereiro"));
    EXPECT_EQ(f->DM->QIFolha.RecordCount(), 3);
    delete f;
}

} // namespace

// "&Novo"'s free months read as a calendar, the latest first; sorted by another column (a click on its title) the
// rows alike there keep the latest year first (every "Março", say).
TEST_F(TelasFolhaPagamentoTest, TheFreeMonthsListKeepsTheLatestFirst)
{
    sql("insert into folha (folhades, folhames, folhaano, folhatccod, folhadtvenc) values "
        "('Março de 2024', 3, 2024, 11, '2024-04-05')");
    auto* f = abrir<TFormFolhaPagamento>();
    QStringList abertos, marcos;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        l.show();
        QCoreApplication::processEvents();
        for (l.QueryLoc.First(); !l.QueryLoc.Eof() && abertos.size() < 15; l.QueryLoc.Next())
            abertos << l.QueryLoc[u"cod"].AsString();
        TDBGrid* grade = l.DBGridB;
        for (int c = 0; c < grade->ColumnCount(); ++c)
            if (grade->Columns(c)->FieldName == QLatin1String("mes"))
                grade->ClicarTitulo(c);
        for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
            if (l.QueryLoc[u"mes"].AsString() == QStringLiteral("Março"))
                marcos << l.QueryLoc[u"ano"].AsString();
        return int(mrCancel);
    });
    f->tbNovo->click();
    delete f;
    const int proximo = QDate::currentDate().year() + 1;
    QStringList esperados;
    for (const int mes : {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1})
        esperados << QStringLiteral("%1 - %2").arg(proximo).arg(mes);
    esperados << QStringLiteral("%1 - 14").arg(proximo - 1);
    EXPECT_EQ(abertos, esperados);
    ASSERT_EQ(marcos.size(), proximo - 2000); // every year from 2000 but 2024's, which has its payroll
    QStringList decrescentes = marcos;
    std::sort(decrescentes.begin(), decrescentes.end(), std::greater<>());
    EXPECT_EQ(marcos, decrescentes);
    EXPECT_FALSE(marcos.contains(QStringLiteral("2024")));
}
