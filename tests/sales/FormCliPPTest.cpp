// The clients' special payment plans driven by their components' names: a client's rows entered against its
// locality's book and written in one transaction at "&Gravar" (none open while the user types), a failed save that
// keeps them, "&Excluir" for every plan of the client, and the list of the clients with plans and its report.
#include "VendasTeste.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "reports/UnDMImpressao.h"
#include "sales/registers/UnFormCliPP.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormCliPPTest : public VendasTeste {
protected:
    void SetUp() override
    {
        VendasTeste::SetUp();
        DefinirMenuAtual(QStringLiteral("formclipp"));
        // Book 1 of locality 1 prices columns 1 and 2, not 3. Clients 50 (rep 30) and 51 live there; 52 has no plan.
        sql("insert into par (parcod, pardes, parfan) values (30, 'VENDEDOR NORTE', 'NORTE'), "
            "(50, 'MERCADO BOM PRECO', 'BOM PRECO'), (51, 'ATACADO CENTRAL', 'CENTRAL'), (52, 'PADARIA SEM PLANO', '');"
            "insert into rca (rcaparcod) values (30);"
            "insert into lp (lpcod, lpdes) values (1, 'LIVRO CENTRO');"
            "insert into loc (loccod, locdes, loclpcod) values (1, 'CENTRO', 1);"
            "insert into cli (cliparcod, cliloccod, clircaparcod) values (50, 1, 30), (51, 1, null), (52, 1, 30);"
            "insert into clp (clpcod, clpdes, clpqtdedias) values (1, '30 DIAS', 30), (2, '60 DIAS', 60), "
            "(3, '90 DIAS', 90);"
            "insert into lpclp (lpclplpcod, lpclpclpcod) values (1, 1), (1, 2);"
            "insert into pp (ppcod, ppdes, ppclpcod) values (1, 'PRAZO 30', 1), (2, 'PRAZO 60', 2), "
            "(3, 'PRAZO 90', 3)");
        f = new TFormCliPP;
        MostrarAtiva(f);
    }
    void TearDown() override
    {
        delete f.data();
        VendasTeste::TearDown();
    }
    template <class T = QLineEdit> T* achar(const char* nome) { return Achar<T>(f, nome); }
    void clicar(const char* nome) { achar<QAbstractButton>(nome)->click(); }
    void enter(QWidget* w)
    {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
    }
    // "&Buscar": the client is taken from the list.
    void escolherCliente(int cliente)
    {
        respostas.ResponderDialogo([cliente](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            l.show();
            EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("parcod"), cliente));
            QTest::keyClick(l.DBGridB, Qt::Key_Return);
            return l.ModalResult();
        });
        clicar("tbBuscar");
    }
    // A row typed into "Colunas Especiais" and stored by Enter in "Qtde. Dias Prorr.".
    void digitarLinha(int plano, const char* coluna, const char* condicoes, const char* prorrogacao)
    {
        Redigitar(achar("Edit1"), QString::number(plano));
        achar("Edit2")->setFocus();
        if (*coluna) {
            Redigitar(achar("Edit2"), QString::fromLatin1(coluna));
            achar("Edit3")->setFocus();
        }
        Redigitar(achar("Edit4"), QString::fromLatin1(condicoes));
        Redigitar(achar("Edit7"), QString::fromLatin1(prorrogacao));
        enter(achar("Edit7"));
    }
    QString planos()
    {
        return linhas("select clippcliparcod, clippppcod, clippclpcod, clipptipo, clippparc, clipp_pp_pz_medio, "
                      "clipppercfin, clippdesc, clippprorrog from clipp order by 1, 2");
    }
    QString status() { return f->StatusBar1->TextoPainel(1); }

    QPointer<TFormCliPP> f;
};

TEST_F(FormCliPPTest, AClientsPlansAreTypedAgainstItsBookAndSavedInOneGo)
{
    EXPECT_FALSE(achar<QToolButton>("tbAlterar")->isEnabled()) << "no client yet";
    escolherCliente(50);
    EXPECT_EQ(f->PanelCodigo->text(), QStringLiteral(" Código => 00000050"));
    EXPECT_EQ(achar("EditCliDes")->text(), QStringLiteral("MERCADO BOM PRECO"));
    EXPECT_FALSE(achar<QToolButton>("tbExcluir")->isEnabled()) << "the client has no plans";
    EXPECT_FALSE(achar("Edit1")->isEnabled());
    clicar("tbAlterar");
    EXPECT_EQ(status(), QStringLiteral("Alterando"));
    EXPECT_FALSE(achar<QToolButton>("tbSair")->isEnabled());
    EXPECT_FALSE(dbkuo().InTransaction()) << "nothing held while the user types";

    // A plan whose column the locality's book does not price: its list offers only the book's plans, and typed
    // anyway it is never stored.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& l = static_cast<TFormL&>(w);
        EXPECT_EQ(l.QueryLoc.RecordCount(), 2);
        EXPECT_FALSE(l.QueryLoc.Locate(l.QueryLoc.Fields(0).FieldName(), 3));
        return int(mrCancel);
    });
    Redigitar(achar("Edit1"), QStringLiteral("3"));
    achar("Edit2")->setFocus();
    achar("Edit7")->setFocus();
    achar("Edit1")->setText(QStringLiteral("3"));
    achar("Edit2")->setText(QStringLiteral("3"));
    achar("Edit4")->setText(QStringLiteral("90"));
    respostas.Responder(mrOk);
    enter(achar("Edit7"));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o plano de pagamento."));
    EXPECT_TRUE(f->QueryCliPP().IsEmpty());

    // The plan proposes its column, which may be another; "Tipo" is always 1; the conditions sorted, their average.
    Redigitar(achar("Edit1"), QStringLiteral("1"));
    achar("Edit2")->setFocus();
    EXPECT_EQ(achar("EditPPDes")->text(), QStringLiteral("PRAZO 30"));
    EXPECT_EQ(achar("Edit2")->text() + '|' + achar("EditCLPDes")->text(), QStringLiteral("1|30 DIAS"));
    Redigitar(achar("Edit2"), QStringLiteral("2"));
    Redigitar(achar("Edit3"), QStringLiteral("5"));
    EXPECT_EQ(achar("EditCLPDes")->text() + '|' + achar("EditQtdeDias")->text(), QStringLiteral("60 DIAS|60"));
    achar("Edit4")->setFocus();
    achar("Edit4")->setText(QStringLiteral("30; 15;;60")); // pasted
    achar("Edit8")->setFocus();
    EXPECT_EQ(achar("Edit4")->text() + '|' + achar("Edit8")->text(), QStringLiteral("15;30;60|35"));
    Redigitar(achar("Edit5"), QStringLiteral("2,5"));
    Redigitar(achar("Edit6"), QStringLiteral("1"));
    Redigitar(achar("Edit7"), QStringLiteral("3"));
    enter(achar("Edit7"));
    EXPECT_TRUE(achar("Edit1")->text().isEmpty()) << "the group cleared for the next row";
    digitarLinha(2, "", "30;60", "0");
    EXPECT_EQ(f->QueryCliPP().RecordCount(), 2);
    EXPECT_EQ(valor("select count(*) from clipp"), "0") << "rows wait for the save";

    // A row of the grid comes back to the group and is altered.
    ASSERT_TRUE(f->QueryCliPP().Locate(QStringLiteral("clippppcod"), 1));
    respostas.Responder(mrYes); // Alterar
    achar<TDBGrid>("DBGridCol")->OnDblClick(*achar<TDBGrid>("DBGridCol"));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Registro já existente. O que deseja fazer?"));
    EXPECT_EQ(achar("Edit2")->text() + '|' + achar("Edit4")->text(), QStringLiteral("2|15;30;60"));
    Redigitar(achar("Edit6"), QStringLiteral("1,5"));
    enter(achar("Edit7"));
    FotografarTela(f, {"PageControl1", 0, {{"PanelCodigo", QStringLiteral(" Código => 00000050")},
                                           {"EditCliDes", QStringLiteral("MERCADO BOM PRECO")},
                                           {"DBGridCol[0,0]", QStringLiteral("PRAZO 30")},
                                           {"DBGridCol[0,4]", QStringLiteral("15;30;60")},
                                           {"DBGridCol[0,6]", QStringLiteral("2,50")}}});

    clicar("tbGravar");
    EXPECT_EQ(planos(), QStringLiteral("50,1,2,1,15;30;60,35,2.5000,1.5000,3;50,2,2,1,30;60,45,0.0000,0.0000,0"));
    EXPECT_EQ(status(), QStringLiteral("Consultando"));
    EXPECT_TRUE(achar<QToolButton>("tbExcluir")->isEnabled());
    EXPECT_FALSE(achar("Edit1")->isEnabled());
}

// While a client is altered the workstation holds nothing: another station writes the same table, the
// workstation's other statements commit on their own. A save that fails says so, writes nothing and keeps the
// rows; saved again, they are written once.
TEST_F(FormCliPPTest, NothingIsHeldWhileTypingAndAFailedSaveKeepsTheRows)
{
    sql("insert into clipp (clippcliparcod, clippppcod, clippclpcod, clipptipo, clippparc) values (51, 1, 1, 1, '30')");
    escolherCliente(51);
    clicar("tbAlterar");
    digitarLinha(2, "", "60", "0");
    sql("set lock_timeout = '2s';"
        "update clipp set clippdesc = 9 where clippcliparcod = 51 and clippppcod = 1;"
        "insert into clipp (clippcliparcod, clippppcod, clippclpcod) values (50, 1, 1);"
        "delete from clipp where clippcliparcod = 50");
    ExecutarComando(QStringLiteral("update conf set conf_precisa_refazer = 'S' where confempparcod = 1"));
    EXPECT_EQ(valor("select conf_precisa_refazer from conf where confempparcod = 1"), "S");

    sql("create function recusar() returns trigger language plpgsql as $$ begin raise exception 'clipp recusado'; "
        "end $$; create trigger recusar before insert on clipp for each row execute function recusar()");
    respostas.Responder(mrOk);
    clicar("tbGravar");
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("clipp recusado")));
    EXPECT_EQ(respostas.Ultima().tipo, int(tmAdvertencia));
    EXPECT_EQ(planos(), QStringLiteral("51,1,1,1,30,,,9.0000,"));
    EXPECT_EQ(status(), QStringLiteral("Alterando"));
    EXPECT_TRUE(f->QueryCliPP().UpdatesPending());
    EXPECT_FALSE(dbkuo().InTransaction());

    sql("drop trigger recusar on clipp");
    clicar("tbGravar");
    EXPECT_EQ(linhas("select clippppcod, clippparc from clipp where clippcliparcod = 51 order by 1"),
              QStringLiteral("1,30;2,60"));
    EXPECT_EQ(status(), QStringLiteral("Consultando"));
}

// Esc drops what was typed; "&Excluir" removes every special plan of the client, and only the client's.
TEST_F(FormCliPPTest, EscDropsTheRowsAndExcluirRemovesEveryPlanOfTheClient)
{
    sql("insert into clipp (clippcliparcod, clippppcod, clippclpcod) values (51, 1, 1), (51, 2, 2), (50, 1, 1)");
    escolherCliente(51);
    clicar("tbAlterar");
    respostas.Responder(mrYes); // the client's plan 1 altered
    digitarLinha(1, "2", "45", "0");
    respostas.Responder(mrYes);
    QTest::keyClick(achar("Edit1"), Qt::Key_Escape);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja realmente desistir da operação?"));
    EXPECT_EQ(status(), QStringLiteral("Consultando"));
    EXPECT_FALSE(f->QueryCliPP().UpdatesPending());
    EXPECT_EQ(f->QueryCliPP().RecordCount(), 2);

    respostas.Responder(mrYes);
    clicar("tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Tem certeza que deseja excluir?"));
    EXPECT_EQ(linhas("select clippcliparcod, clippppcod from clipp"), QStringLiteral("50,1"));
    EXPECT_FALSE(achar<QToolButton>("tbExcluir")->isEnabled());
}

// Only clients with special plans are listed, under the filters; the plans of the client under the cursor; the
// report of the listed clients and their plans, read back.
TEST_F(FormCliPPTest, TheClientsWithPlansAreListedAndPrinted)
{
    sql("insert into clipp (clippcliparcod, clippppcod, clippclpcod, clipptipo, clippparc, clipppercfin) values "
        "(50, 1, 2, 1, '15;30', 2.5), (50, 2, 2, 1, '60', 0), (51, 1, 1, 1, '30', 0)");
    achar<QTabWidget>("PageControl1")->setCurrentIndex(1);
    respostas.Responder(mrOk);
    clicar("bbImprCob");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nao há o que ser Impresso"));

    clicar("bbSelecionar");
    EXPECT_EQ(f->QRelCli.RecordCount(), 2) << "client 52 has no plan";
    EXPECT_EQ(f->QRelCli[u"pardes"].AsString(), QStringLiteral("ATACADO CENTRAL"));
    EXPECT_EQ(f->QPP.RecordCount(), 1);
    Redigitar(achar("EditVen2"), QStringLiteral("30"));
    achar("EditLocCod")->setFocus();
    EXPECT_EQ(achar("EditVen2Des")->text(), QStringLiteral("VENDEDOR NORTE"));
    clicar("bbSelecionar");
    EXPECT_EQ(f->QRelCli.RecordCount(), 1);
    EXPECT_EQ(f->QRelCli[u"cliparcod"].AsInteger(), 50);
    EXPECT_EQ(f->QPP.RecordCount(), 2);
    EXPECT_EQ(f->QPP[u"clipppercfin"].DisplayText(), QStringLiteral("2,50"));

    QString pdf;
    DMImpressao().Visualizador = [&pdf](const QString& arquivo) { pdf = arquivo; };
    clicar("bbImprCob");
    DMImpressao().Visualizador = nullptr;
    const TDMImpressao::TExecucao& e = DMImpressao().UltimaExecucao();
    EXPECT_EQ(e.Projeto, QStringLiteral("CliXCliPP.RAV"));
    EXPECT_EQ(e.Parametro(QStringLiteral("QtdeClientes")), QStringLiteral("1"));
    EXPECT_EQ(e.Parametro(QStringLiteral("Vendedor")), QStringLiteral("Vendedor: VENDEDOR NORTE"));
    EXPECT_EQ(e.Parametro(QStringLiteral("Data")), LocalEDataImpressao(QStringLiteral("dd 'de' MMMM 'de' yyyy")));
    EXPECT_EQ(e.Linhas, 2);
    ASSERT_EQ(pdf, e.Pdf);
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString impresso = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char* esperado : {"Planos de Pagamento Especiais do Cliente", "Vendedor: VENDEDOR NORTE",
                                 "00000050 - MERCADO BOM PRECO", "PRAZO 30", "PRAZO 60", "60 DIAS", "15;30", "2,50",
                                 "Quantidade de Clientes: 1"})
        EXPECT_TRUE(impresso.contains(QString::fromUtf8(esperado))) << esperado << "\n" << impresso.toStdString();
    EXPECT_FALSE(impresso.contains(QStringLiteral("ATACADO CENTRAL")));
    QFile::remove(pdf);
}

} // namespace
