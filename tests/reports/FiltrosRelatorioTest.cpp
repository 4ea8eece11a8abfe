// The report filter screens offscreen: the open payables report's controls sent to the desktop viewer (a stand-in
// that records its arguments) as one table of cases, a pasted text refused, and the representative lock of the
// family's base held when the request is built.
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/UnFormRelCPagAberto.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace tavoren::test {
namespace {

// Fills in report filter screens offscreen, prints, and compares the parameter lines that come out
// with the expected ones. There are two ways out: a form normally starts the viewer, whose
// recorded arguments enviados() takes apart, while a form given a print manager key calls a
// factory that the test replaces. Small forms derived from TFormBaseRelFiltros show single rules
// of that base. Message boxes and dialogs are answered through `respostas`, so an answer has to be
// set before the click that needs it.
class FiltrosRelatorioTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        // The report path sent to the viewer lies under this folder, and enviados() compares it
        // relative to the same folder. A temporary one keeps the result independent of the
        // machine.
        qputenv("TAVOREN_HOME", QFile::encodeName(m_pasta.path()));
        viewer.InstalarVisualizador();
        // This is the 30 of every "P_USU=30" below. The lock test makes the same number a
        // representative by adding an rca row for it.
        Sessao().Usuario = 30;
    }
    void TearDown() override
    {
        // The variable belongs to the process and would otherwise go on pointing at a folder that
        // is deleted with the fixture.
        qunsetenv("TAVOREN_HOME");
        CadastroTest::TearDown();
    }
    // The viewer's parameters of the last start (after the option "N"), and its format code.
    QStringList enviados(QString* formato = nullptr)
    {
        // In the list, index 3 is the report's path, index 4 the format code, and the parameters
        // start at index 6. With fewer than six entries the result is an empty list and `formato`
        // keeps its value, because at() must not be called out of range.
        const QStringList a = viewer.Argumentos();
        if (a.size() < 6)
            return {};
        if (formato)
            *formato = a.at(4);
        // Checked at each call that finds enough arguments, so a test that uses this helper also
        // proves that the open payables layout was asked for.
        EXPECT_EQ(QDir(m_pasta.path()).relativeFilePath(a.at(3)), "relatorios/tv_conta_pag_aberto");
        return a.mid(6);
    }

    // QTemporaryDir removes the folder and its contents when the fixture is destroyed.
    QTemporaryDir m_pasta;
    TProgramaExternoDuplo viewer;
    ScriptedAnswers respostas;
};

// The whole list is compared, so the number of lines and their order count as much as the values.
TEST_F(FiltrosRelatorioTest, TheOpenPayablesControlsAsTheLinesTheViewerGets)
{
    const QString hoje = ObterDataHoraServidor().date().toString(QStringLiteral("yyyy-MM-dd"));
    // Every line of the screen left as it opens.
    const QStringList vazio = {"P_USU=30", "P_DTQD=N", "P_TPDT=0", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_EMP=0",
                               "P_PAR=0", "P_USUFUN=0", "P_SIT=0", "P_CONTA=0", "P_COB=0", "P_NF=0", "P_DOCNUM=0",
                               "P_VL=0", "P_OBS=0", "P_AGRUP=0", "P_CLASSIF=0", "P_CLASSIFORDEM=D", "P_SITCONTA=0",
                               "P_CC=0", "P_GRUPOCLI=0", "P_TCTDOC=0"};
    // Copies the untouched screen's lines and replaces the values named, so a case states only
    // what differs. The "=" in the prefix is needed: without it P_SIT would also change
    // P_SITCONTA, and P_CLASSIF would change P_CLASSIFORDEM. A name that is not in the list
    // changes nothing.
    const auto com = [&](std::initializer_list<std::pair<const char*, QString>> trocas) {
        QStringList l = vazio;
        for (const auto& [nome, valor] : trocas)
            for (QString& linha : l)
                if (linha.startsWith(QLatin1String(nome) + QLatin1Char('=')))
                    linha = QLatin1String(nome) + QLatin1Char('=') + valor;
        return l;
    };
    using Acao = std::function<void(TFormRelCPagAberto&)>;
    const auto texto = [](TFormRelCPagAberto& f, const char* nome, const QString& t) {
        Achar<QLineEdit>(&f, nome)->setText(t);
    };
    const struct {
        const char* caso;
        Acao acao;
        QStringList linhas;
        const char* formato;
    } casos[] = {
        {"all empty", [](TFormRelCPagAberto&) {}, vazio, "VIS"},
        {"three companies chosen, a code typed over VÁRIOS",
         [&](TFormRelCPagAberto& f) {
             // With VÁRIOS in the code edit the codes come from the description edit beside it, so
             // P_EMP becomes 4,7,9.
             texto(f, "EditEmp", QStringLiteral("VÁRIOS"));
             texto(f, "EditEmpDes", QStringLiteral("4,7,9"));
             texto(f, "EditConta", QStringLiteral("VÁRIOS"));
             texto(f, "EditContaDes", QStringLiteral("1,2"));
             // This has to follow the two lines above. The description edit was given 1,2, but a
             // code in the edit wins over it and P_CONTA is 3.
             texto(f, "EditConta", QStringLiteral("3"));
         },
         com({{"P_EMP", "4,7,9"}, {"P_CONTA", "3"}}), "VIS"},
        {"a value with a comma, the observation, checks and lists",
         [&](TFormRelCPagAberto& f) {
             texto(f, "EditValor", QStringLiteral("12,5"));
             // setText does not move the focus, so the exit handler is called by hand. The 12,5
             // leaves as %12.5%, with a point and between wildcards, as the observation does.
             f.EditValorExit();
             texto(f, "EditObs", QStringLiteral("ALUGUEL"));
             texto(f, "EditNF", QStringLiteral("1234"));
             Achar<QCheckBox>(&f, "cbQualquerdata")->setChecked(true);
             Achar<QCheckBox>(&f, "cbClassifOrdem")->setChecked(true);
             Achar<QComboBox>(&f, "cbTipoDt")->setCurrentIndex(2);
             Achar<QComboBox>(&f, "cbOrdem")->setCurrentIndex(3);
             // The names cross here: rgTipoConta goes out as P_SIT and rgSitConta as P_SITCONTA.
             // The different choices, 1 and 2, would show the two swapped.
             Achar<QRadioButton>(&f, "rgTipoConta_1")->setChecked(true);
             Achar<QRadioButton>(&f, "rgSitConta_2")->setChecked(true);
             // On a combo box that cannot be edited, setCurrentText selects the item with that
             // text and does nothing if there is none. The request carries the text itself and not
             // its index.
             Achar<QComboBox>(&f, "cbTipoCobranca")->setCurrentText(QStringLiteral("CHPR"));
             Achar<QRadioButton>(&f, "rgFormato_1")->setChecked(true);
         },
         com({{"P_VL", "%12.5%"}, {"P_OBS", "%ALUGUEL%"}, {"P_NF", "1234"}, {"P_DTQD", "S"}, {"P_CLASSIFORDEM", "A"},
              {"P_TPDT", "2"}, {"P_CLASSIF", "3"}, {"P_SIT", "1"}, {"P_SITCONTA", "2"}, {"P_TCTDOC", "CHPR"}}),
         "PDF"},
        {"a spreadsheet", [](TFormRelCPagAberto& f) { Achar<QRadioButton>(&f, "rgFormato_2")->setChecked(true); },
         vazio, "XLS"},
    };
    // A new form for each case, so no control keeps a value from the one before.
    for (const auto& c : casos) {
        TFormRelCPagAberto f;
        f.show();
        c.acao(f);
        // The answers are set up afresh here, so a case does not depend on what an earlier one
        // used or left over.
        respostas.Limpar();
        respostas.AceitarAvisos();
        f.bbImprimirClick();
        QString formato;
        EXPECT_EQ(enviados(&formato), c.linhas) << c.caso;
        EXPECT_EQ(formato, QLatin1String(c.formato)) << c.caso;
    }
}

// "VÁRIOS" as the list dialog gives it: the companies ticked in the list reach the viewer as their codes, one ticked
// row as its own code.
TEST_F(FiltrosRelatorioTest, CompaniesTickedInTheListReachTheViewerAsTheirCodes)
{
    // Company 1 is already in the database. With 9 added, the list ordered by code has 1 in its
    // first row and 9 in its second, which is what the row numbers in the table count on.
    db().exec("insert into par (parcod, pardes) values (9, 'FILIAL'); insert into emp (empparcod) values (9);");
    const struct {
        const char* caso;
        QList<int> marcadas; // rows ticked (from 1), in the list's order by code
        const char* edit;
        const char* enviado;
    } casos[] = {
        {"two ticked", {1, 2}, "VÁRIOS", "P_EMP=1,9"},
        {"one ticked", {2}, "9", "P_EMP=9"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFormRelCPagAberto f;
        f.show();
        respostas.Limpar();
        // The function runs when the click below opens the list dialog, and its return value is
        // the dialog's result. The static_cast is not checked, so the dialog opened has to be a
        // TFormLAvanc.
        respostas.ResponderDialogo([&](QWidget& w) {
            auto& l = static_cast<TFormLAvanc&>(w);
            l.show();
            for (int linha : c.marcadas) {
                // The double click ticks the current row, so the query has to stand on the row
                // first.
                l.Consulta().SetRecNo(linha);
                l.DBGridB->OnDblClick(*l.DBGridB);
            }
            // Return confirms the list with the rows ticked so far, and ModalResult() then holds
            // the outcome to hand back.
            QTest::keyClick(l.DBGridB, Qt::Key_Return);
            return l.ModalResult();
        });
        Achar<QAbstractButton>(&f, "bbEmp")->click();
        // The number of ticks decides what the edit shows: two rows give VÁRIOS with the codes
        // kept apart, a single row gives its own code, as if it had been typed.
        EXPECT_EQ(Achar<QLineEdit>(&f, "EditEmp")->text(), QString::fromUtf8(c.edit));
        respostas.AceitarAvisos();
        f.bbImprimirClick();
        EXPECT_TRUE(enviados().contains(QString::fromLatin1(c.enviado))) << enviados().join(u' ').toStdString();
    }
}

// The code edits go out as parameters, so text that is not a code must stop the print before the
// viewer is started.
TEST_F(FiltrosRelatorioTest, APastedTextInACodeEditIsRefusedAndNothingRuns)
{
    TFormRelCPagAberto f;
    f.show();
    Achar<QLineEdit>(&f, "EditPar")->setText(QStringLiteral("7; drop table par"));
    respostas.Responder(mrOk);
    f.bbImprimirClick();
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    // The message names the filter by the label on the screen, Parceiro, and not by the control's
    // name. The rest of the text is left open.
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("O código informado em \"Parceiro\" não é válido")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_TRUE(viewer.Argumentos(300).isEmpty());
}

TEST_F(FiltrosRelatorioTest, EveryPrintManagerKeyOfTheFamilyHasItsDefaultLayout)
{
    // The forms pass these keys as plain strings, and the layouts are rows of the database, so
    // nothing but this check ties the two together. "J,S" is gerimprtipo and gerimprpadrao of one
    // row; a key without a layout gives no such text.
    for (const char* chave : {"SUGESTAO_COMPRA", "REL_NF_SERV", "POSICAO_ESTOQUE", "RELATORIO_CLIENTE",
                              "RELATORIO_DESCONTO", "RELATORIO_COMISSAO_VENDEDOR", "RELACAO_PRODUTO"})
        EXPECT_EQ(linhas(TTrechoSQL(QStringLiteral("select gerimprtipo, gerimprpadrao from gerimpr join operacaogerimpr "
                                                   "on opgerimprcodigo = gerimpropgerimprcodigo where opgerimprsigla = :0"),
                                    {QString::fromLatin1(chave)})),
                  "J,S")
            << chave;
}

// docs/relatorio-contas-pagar-aberto.png: the screen with the company found by its code, a value and the PDF output.
TEST_F(FiltrosRelatorioTest, Screenshot)
{
    const QString empresa = db().exec("select pardes from par where parcod = 1").text(0, 0);
    // With an empty description the picture's check of EditEmpDes would also pass when the lookup
    // found nothing.
    ASSERT_FALSE(empresa.isEmpty());
    TFormRelCPagAberto f;
    // Leaving an edit by Tab needs real keyboard focus, and Qt gives that to widgets of the active
    // window.
    MostrarAtiva(&f);
    // The company typed as a clerk types it: its description is what the lookup found, not what the test wrote.
    auto* emp = Achar<QLineEdit>(&f, "EditEmp");
    FocarEDigitar(emp, QStringLiteral("1"));
    // Tab moves the focus on, and leaving the edit is what looks up the company. The same holds
    // for the value below.
    QTest::keyClick(emp, Qt::Key_Tab);
    FocarEDigitar(Achar<QLineEdit>(&f, "EditValor"), QStringLiteral("12,5"));
    QTest::keyClick(Achar<QLineEdit>(&f, "EditValor"), Qt::Key_Tab);
    Achar<QRadioButton>(&f, "rgFormato_1")->click();
    // The format the screen sends is the one chosen.
    respostas.AceitarAvisos();
    f.bbImprimirClick();
    QString formato;
    EXPECT_TRUE(enviados(&formato).contains(QStringLiteral("P_EMP=1")));
    EXPECT_EQ(formato, "PDF");
    FotografarTela(&f, {.Textos = {{"Panel5", "RELATÓRIO DE CONTAS A PAGAR EM ABERTO [v21.04.22.1]"},
                                   {"EditEmp", "1"},
                                   {"EditEmpDes", empresa},
                                   {"bbImprimir", "&Imprimir"}}});
}

// A member of the family with a representative filter.
class TFormRelRepresentanteTeste : public TFormBaseRelFiltros {
public:
    // The one filter here is the representative. "EditRca" at the end of the MontarRelatorio call
    // names the edit that is filled and locked when the user is a representative. P_USU is not in
    // the list of lines, yet the viewer gets it first, so the base adds it on this way out.
    TFormRelRepresentanteTeste()
    {
        static const TDeclaracaoTela t{
            tavoren::Tela("FormRelRepTeste", "Teste"),
            Edit("EditRca", "Representante").Lookup(Lookups::Vendedor, "bbRca", {{"EditRcaDes", 3}}),
            Linha(),
            Opcoes("rgFormato", "", "Formato").Itens({"Visualização", "PDF", "Excel(XLS)"}),
        };
        MontarRelatorio(t, {{"P_RCA", "EditRca", TCodificacao::Representante}}, QStringLiteral("tv_teste"), {},
                        "EditRca");
    }
};

TEST_F(FiltrosRelatorioTest, ALockedRepresentativeSendsHisOwnCodeWhateverTheEditHolds)
{
    // These rows have to exist before the form is built, since the lock is already in place right
    // after its construction. The rca row is what makes user 30 a representative.
    db().exec("insert into par (parcod, pardes, parfan) values (30, 'ANA REPRESENTANTE', 'ANA') on conflict do nothing;"
              "insert into rca (rcaparcod) values (30)");
    {
        TFormRelRepresentanteTeste f;
        auto* e = Achar<QLineEdit>(&f, "EditRca");
        EXPECT_TRUE(f.RepresentanteTravado());
        EXPECT_EQ(e->text(), "30");
        EXPECT_TRUE(e->isReadOnly());
        EXPECT_FALSE(Achar<QAbstractButton>(&f, "bbRca")->isEnabled());
        // A read-only QLineEdit stops the user's typing but not setText, so the edit really holds
        // 31 here. The request still says 30, which shows that the code is not taken from the
        // edit.
        e->setText(QStringLiteral("31")); // pasted past the lock
        f.bbImprimirClick();
        EXPECT_EQ(viewer.Argumentos().mid(6), QStringList({"P_USU=30", "P_RCA=30"}));
    }
    // The same user without the rca row: a new form is free, with an empty edit that can be
    // written in. The locked form is already destroyed at this point because of the inner block.
    db().exec("delete from rca where rcaparcod = 30");
    TFormRelRepresentanteTeste livre;
    EXPECT_FALSE(livre.RepresentanteTravado());
    EXPECT_TRUE(Achar<QLineEdit>(&livre, "EditRca")->text().isEmpty());
    EXPECT_FALSE(Achar<QLineEdit>(&livre, "EditRca")->isReadOnly());
}

// A member of the family that prints through the print manager: its text keeps an empty value empty, "0" where
// the encoding gives it, every line joined by "&"; a refused filter opens no manager.
class TFormRelGerenciadorTeste : public TFormBaseRelFiltros {
public:
    // The last argument, RELATORIO_CLIENTE, sends the print to the print manager and not to the
    // viewer. P_USU is declared as a line here, and the expected text holds it once. P_NOME and
    // P_NUM use different encodings so that an empty edit can be seen both ways: "P_NOME=" and
    // "P_NUM=0".
    TFormRelGerenciadorTeste()
    {
        static const TDeclaracaoTela t{
            tavoren::Tela("FormRelGerTeste", "Teste"),
            Edit("EditNome", "Nome"),
            Edit("EditNumero", "Número"),
            Edit("EditEmp", "Empresa").Lookup(Lookups::Empresa, "bbEmp", {{"EditEmpDes", 3}}),
            Check("cbAtivo", "", "Ativo"),
        };
        MontarRelatorio(t,
                        {{"P_USU", nullptr, TCodificacao::Usuario},
                         {"P_NOME", "EditNome", TCodificacao::Texto},
                         {"P_NUM", "EditNumero", TCodificacao::TextoOuZero},
                         {"P_EMP", "EditEmp", TCodificacao::Codigos},
                         {"P_ATIVO", "cbAtivo", TCodificacao::SimNao}},
                        QStringLiteral("tv_teste"), {QStringLiteral("EditEmp")}, nullptr,
                        QStringLiteral("RELATORIO_CLIENTE"));
    }
};

TEST_F(FiltrosRelatorioTest, ThePrintManagersTextKeepsEmptyValuesAndJoinsTheLines)
{
    QStringList abertos;
    // The replacement records what the manager would be opened with and returns a plain QDialog in
    // its place. It holds `abertos` by reference.
    DefinirFabricaGerenciadorImpressao([&](const QString& operacao, const QString& parametros) {
        abertos << operacao + u' ' + parametros;
        return std::make_unique<QDialog>();
    });
    // The list "1, 2" leaves as "1,2", without the blank. The last case expects no opening at all,
    // so its `aberto` stays empty.
    const struct {
        const char* caso;
        const char *nome, *numero, *empresa, *empresas;
        bool ativo;
        QString aberto; // empty: the manager not opened
    } casos[] = {
        {"all empty", "", "", "", "", false, "RELATORIO_CLIENTE P_USU=30&P_NOME=&P_NUM=0&P_EMP=0&P_ATIVO=N"},
        {"values", "JOSE", "12", "VÁRIOS", "1, 2", true,
         "RELATORIO_CLIENTE P_USU=30&P_NOME=JOSE&P_NUM=12&P_EMP=1,2&P_ATIVO=S"},
        {"a pasted text in the code edit", "", "", "1 or 1=1", "", false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFormRelGerenciadorTeste f;
        Achar<QLineEdit>(&f, "EditNome")->setText(QString::fromUtf8(c.nome));
        Achar<QLineEdit>(&f, "EditNumero")->setText(QString::fromUtf8(c.numero));
        Achar<QLineEdit>(&f, "EditEmp")->setText(QString::fromUtf8(c.empresa));
        Achar<QLineEdit>(&f, "EditEmpDes")->setText(QString::fromUtf8(c.empresas));
        Achar<QCheckBox>(&f, "cbAtivo")->setChecked(c.ativo);
        abertos.clear();
        respostas.Limpar();
        respostas.AceitarAvisos();
        // A dialog answer is set only when a dialog is expected. In the refused case there is just
        // the warning, which AceitarAvisos covers.
        if (!c.aberto.isEmpty())
            respostas.ResponderDialogo(int(mrCancel));
        f.bbImprimirClick();
        EXPECT_EQ(abertos, c.aberto.isEmpty() ? QStringList() : QStringList{c.aberto});
        EXPECT_TRUE(viewer.Argumentos(c.aberto.isEmpty() ? 300 : 0).isEmpty()) << "no viewer on this road";
    }
    // The factory refers to a local of this test, so it has to be removed before the test returns.
    DefinirFabricaGerenciadorImpressao(nullptr);
}

// A member of the family with the product hierarchy's four levels, declared without lookups: the base cascades them.
class TFormRelHierarquiaTeste : public TFormBaseRelFiltros {
public:
    // The levels are plain edits and buttons with no lookup attached. The base recognises them by
    // their names, such as EditSecp, bbSecp and EditSecpDes, so a renamed control would fall out
    // of the cascade.
    TFormRelHierarquiaTeste()
    {
        static const TDeclaracaoTela t{
            tavoren::Tela("FormRelHierTeste", "Teste"),
            Edit("EditDepp", "Departamento"), Botao("bbDepp", "..."), Descricao("EditDeppDes"), Linha(),
            Edit("EditSecp", "Seção"), Botao("bbSecp", "..."), Descricao("EditSecpDes"), Linha(),
            Edit("EditCat", "Categoria"), Botao("bbCat", "..."), Descricao("EditCatDes"), Linha(),
            Edit("EditSCat", "Subcategoria"), Botao("bbSCat", "..."), Descricao("EditSCatDes"), Linha(),
            Opcoes("rgFormato", "", "Formato").Itens({"Visualização", "PDF", "Excel(XLS)"}),
        };
        MontarRelatorio(t,
                        {{"P_DEPP", "EditDepp", TCodificacao::Codigo},
                         {"P_SECP", "EditSecp", TCodificacao::Codigo},
                         {"P_CAT", "EditCat", TCodificacao::Codigo},
                         {"P_SCAT", "EditSCat", TCodificacao::Codigo}},
                        QStringLiteral("tv_teste"));
    }
};

TEST_F(FiltrosRelatorioTest, TheProductHierarchyIsCascadedByTheBase)
{
    // Two separate branches, 1-10-100-1000 and 2-20-200-2000, so a code from the wrong branch is
    // seen at once.
    db().exec("insert into depp (deppcod, deppdes) values (1, 'ALIMENTOS'), (2, 'LIMPEZA') on conflict do nothing;"
              "insert into secp (secpcod, secpdes, secpdeppcod) values (10, 'GRAOS', 1), (20, 'SABOES', 2);"
              "insert into cat (catcod, catdes, catsecpcod) values (100, 'ARROZ', 10), (200, 'EM BARRA', 20);"
              "insert into scat (scatcod, scatdes, scatcatcod) values (1000, 'TIPO 1', 100), (2000, 'GLICERINA', 200)");
    TFormRelHierarquiaTeste f;
    f.show();
    // Starts at -1, a value no record count has, so a dialog that never opened cannot pass for an
    // empty list.
    int linhas = -1;
    const auto escolher = [&](const char* botao, const QVariant& codigo) {
        // `linhas` is held by reference to bring the count out, and the code by copy. The rows are
        // counted before Locate and Return, while the list is as it opened. The code is looked for
        // in the query's first field.
        respostas.ResponderDialogo([&linhas, codigo](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            l.show();
            linhas = l.QueryLoc.RecordCount();
            EXPECT_TRUE(l.QueryLoc.Locate(l.QueryLoc.Fields(0).FieldName(), codigo));
            QTest::keyClick(l.DBGridB, Qt::Key_Return);
            return l.ModalResult();
        });
        Achar<QAbstractButton>(&f, botao)->click();
    };
    const auto codigos = [&] {
        QStringList l;
        for (const char* e : {"EditDepp", "EditSecp", "EditCat", "EditSCat"})
            l << Achar<QLineEdit>(&f, e)->text();
        return l.join(u',');
    };
    // A subcategory taken from its list fills the levels above; the request carries the four codes.
    escolher("bbSCat", 1000);
    // From subcategory 1000 the parents are found upwards: category 100, section 10, department 1.
    EXPECT_EQ(codigos(), QStringLiteral("1,10,100,1000"));
    f.bbImprimirClick();
    EXPECT_EQ(viewer.Argumentos().mid(6), QStringList({"P_USU=30", "P_DEPP=1", "P_SECP=10", "P_CAT=100", "P_SCAT=1000"}));
    // Another department taken clears the levels below, and the section's list holds that department's only.
    escolher("bbDepp", 2);
    // Three commas with nothing between them are three empty edits. Codes 10, 100 and 1000 belong
    // to department 1 and would contradict the new one.
    EXPECT_EQ(codigos(), QStringLiteral("2,,,"));
    escolher("bbSecp", 20);
    // The table has two sections, 10 and 20, and department 2 has just the second. Choosing it
    // fills its own level and leaves the two below empty.
    EXPECT_EQ(linhas, 1);
    EXPECT_EQ(codigos(), QStringLiteral("2,20,,"));
}

} // namespace
} // namespace tavoren::test
