// The anticipation of receivable titles: the screen's movements per kind of title as one table, the marks, F9 and a
// No that changes nothing, a closed desk day, the anticipated titles' posted fees, the reports; and one title written
// by two workstations at once.
#include "DadosAntecipacao.h"
#include "TituloConcorrente.h"
#include "finance/receivables/UnFormAntTit.h"
#include "finance/services/UnAntecipacaoTitulos.h"
#include "finance/services/UnBaixaDocumentos.h"
#include "framework/data/Database.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class AntecipacaoTitulosTest : public TituloConcorrenteTest {
protected:
    void SetUp() override
    {
        TituloConcorrenteTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kDadosAntecipacao);
    }
    QPointer<TFormAntTit> abrir()
    {
        QPointer<TFormAntTit> f = new TFormAntTit;
        MostrarAtiva(f);
        f->Antecipar.CBQData->setChecked(true);
        Redigitar(f->EditTaxaAntecip, QStringLiteral("3"));
        f->EditCxCod->setText(QStringLiteral("1"));
        return f;
    }
    // The kind's radio button clicked: its grid shown and the list selected.
    static void tipo(TFormAntTit* f, int indice)
    {
        Achar<QRadioButton>(f, QStringLiteral("RGTipoTitulo_%1").arg(indice).toLatin1().constData())->click();
        f->Selecionar();
    }
    static void marcar(TFormAntTit* f, int codigo)
    {
        ASSERT_TRUE(f->QueryAnt.Locate(QStringLiteral("doccod"), codigo)) << codigo;
        TDBGrid* g = f->GradeAtual();
        g->OnDblClick(*g);
    }
    static QString status(TFormAntTit* f) { return f->Antecipar.Status[int(f->Tipo(f->Antecipar))]->text(); }
    // A title's movements in the order written ("kind:value:account") and what the title holds.
    QString movimentos(int codigo)
    {
        return linhas(QStringLiteral("select string_agg(cxmvtipo || ':' || round(cxmvv, 2) || ':' || "
                                     "coalesce(cxmv_conta_id, 0), ' ' order by cxmvcod) from cxmv "
                                     "where cxmvdoccod = %1")
                          .arg(codigo));
    }
    QString titulo(int codigo)
    {
        return linhas(QStringLiteral("select docsta, round(doctaxaantecip, 2), round(doctaxacartao, 2), "
                                     "docdonocxcod, docantecipusuparcod, cast(docantecipdt as date) = current_date, "
                                     "(select cxmvtipo || ':' || round(cxmvv, 2) from cxmv where cxmvcod = doccxmvcod), "
                                     "(select count(*) from docs where docsdoccod = doccod and docsdocsta = 'AN') "
                                     "from doc where doccod = %1")
                          .arg(codigo));
    }
    ScriptedAnswers respostas;
};

// Each kind's titles anticipated from the screen: the value credited, the fee debited on its account when above 0,
// the operation fee only for cards (a bank slip whose type carries a card rate pays none), `doccxmvcod` the last
// movement written; each movement with its closed history row.
TEST_F(AntecipacaoTitulosTest, EachKindPostsItsMovements)
{
    QPointer<TFormAntTit> f = abrir();
    const struct {
        int tipo;
        int codigo;
        const char* movimentos;
        const char* titulo;
    } casos[] = {
        {0, 13, "C:700.00:900", "AN,3.00,0.00,1,2,t,C:700.00,1"},                                // no days: no fee
        {0, 11, "C:1000.00:900 D:60.90:840", "AN,3.00,0.00,1,2,t,D:60.90,1"},                   // 3 % compound, 60 days
        {1, 21, "C:1000.00:900 D:30.00:840", "AN,3.00,0.00,1,2,t,D:30.00,1"},                   // no operation fee
        {2, 31, "C:1000.00:900 D:30.00:840 D:25.00:841", "AN,3.00,2.50,1,2,t,D:25.00,1"},       // both fees
        {2, 33, "C:300.00:900", "AN,3.00,0.00,1,2,t,C:300.00,1"},                               // no fee of either kind
    };
    for (const auto& c : casos) {
        tipo(f, c.tipo);
        EXPECT_TRUE(f->Antecipar.Abas->isTabVisible(c.tipo));
        EXPECT_FALSE(f->Antecipar.Abas->isTabVisible((c.tipo + 1) % 3));
        marcar(f, c.codigo);
        respostas.Responder(mrYes);
        f->btnAntecipar->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja antecipar os títulos selecionados?"));
        EXPECT_EQ(movimentos(c.codigo), QString::fromLatin1(c.movimentos)) << c.codigo;
        EXPECT_EQ(titulo(c.codigo), QString::fromLatin1(c.titulo)) << c.codigo;
        EXPECT_FALSE(f->QueryAnt.Locate(QStringLiteral("doccod"), c.codigo)) << "the list selected again";
    }
    EXPECT_EQ(linhas("select count(*), count(*) filter (where cxmvsdhf is not null and cxmvsobs = "
                     "'Movimento referente a Antecipação de Títulos.') from cxmvs"),
              QStringLiteral("9,9"));
    EXPECT_EQ(linhas("select string_agg(distinct t.tcxmvsigla, ' ') from cxmv m join tcxmv t on t.tcxmvcod = "
                     "m.cxmvtcxmvcod"),
              QStringLiteral("ANBO ANCH ANCR"));
    delete f;
}

// Marks and totals, F9 on the marked rows only (each computing its fee again), a row's date typed, a No that
// leaves everything as it was; a desk closed on the anticipation day refuses the run.
TEST_F(AntecipacaoTitulosTest, MarksF9AndTheDesksDay)
{
    QPointer<TFormAntTit> f = abrir();
    tipo(f, 0);
    EXPECT_EQ(status(f), QStringLiteral("Nº títulos selecionados: 0     Total títulos selecionados: 0,00     "
                                        "Nº de Títulos: 3"));
    TDBGrid* g = f->GradeAtual();
    g->OnTitleClick(*g, *g->Columns(0));
    EXPECT_EQ(status(f), QStringLiteral("Nº títulos selecionados: 3     Total títulos selecionados: 2.200,00     "
                                        "Nº de Títulos: 3"));
    marcar(f, 13);
    EXPECT_EQ(status(f), QStringLiteral("Nº títulos selecionados: 2     Total títulos selecionados: 1.500,00     "
                                        "Nº de Títulos: 3"));

    g->setFocus();
    g->SetSelectedIndex(g->ColumnByFieldName(QStringLiteral("doctaxaantecip"))->Index());
    respostas.ResponderTexto(QStringLiteral("5"));
    QTest::keyClick(g, Qt::Key_F9);
    EXPECT_EQ(respostas.Entradas().last().nome, QStringLiteral("Atribuir para %Taxa.Antecip o Valor: "));
    const auto taxas = [&] {
        QStringList t;
        f->QueryAnt.VisitarRegistros([&](bool) {
            t << f->QueryAnt[u"doccod"].AsString() + u':' + f->QueryAnt[u"doctaxaantecip"].AsDecimal().Texto() + u':' +
                     f->QueryAnt[u"vltaxa"].AsDecimal().Texto() + u':' + f->QueryAnt[u"vlliq"].AsDecimal().Texto();
        });
        return t.join(u' ');
    };
    EXPECT_EQ(taxas(), QStringLiteral("13:3.0000:0.0000:700.0000 12:5.0000:25.0000:475.0000 "
                                      "11:5.0000:102.5000:897.5000"));
    FotografarTela(f, {.Abas = "PageControl1",
                       .Aba = 0,
                       .Textos = {{"DBGridCheque[1,0]", QStringLiteral("X")},
                                  {"DBGridCheque[1,11]", QStringLiteral("475,00")},
                                  {"StatusBarCheque", status(f)}}});
    // A date typed: its row's days and fee again.
    ASSERT_TRUE(f->QueryAnt.Locate(QStringLiteral("doccod"), 12));
    f->QueryAnt.Edit();
    f->QueryAnt[u"docantecipdt"].SetAsDate(QDate::currentDate().addDays(10));
    f->QueryAnt.Post();
    EXPECT_EQ(f->QueryAnt[u"numdias"].AsInteger(), 20);
    EXPECT_EQ(f->QueryAnt[u"vltaxa"].AsDecimal().Texto(),
              valor("select round(f_taxa_antecipacao(500, 5, current_date + 10, current_date + 30, 'C'), 4)"));

    respostas.Responder(mrNo);
    f->btnAntecipar->click();
    EXPECT_EQ(linhas("select count(*) from cxmv"), QStringLiteral("0"));
    EXPECT_EQ(linhas("select string_agg(distinct docsta, ' ') from doc"), QStringLiteral("LA"));
    EXPECT_EQ(status(f), QStringLiteral("Nº títulos selecionados: 2     Total títulos selecionados: 1.500,00     "
                                        "Nº de Títulos: 3"))
        << "the marks stay";

    sql("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 1, current_date)");
    respostas.Responder(mrYes).Responder(mrOk);
    f->btnAntecipar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, MensagemCaixaFechado(QDate::currentDate())) << "title 11's day";
    EXPECT_EQ(respostas.Ultima().tipo, int(tmAdvertencia));
    EXPECT_EQ(linhas("select count(*) from cxmv"), QStringLiteral("0"));
    EXPECT_EQ(linhas("select string_agg(distinct docsta, ' ') from doc"), QStringLiteral("LA"));

    // Without a desk, nothing is asked.
    f->EditCxCod->clear();
    respostas.Responder(mrOk);
    f->btnAntecipar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o Caixa."));
    delete f;
}

// The anticipated titles list the fees their anticipation posted (f_calcular_juros' amount, not the month's rate
// of the value); both tabs print through the report viewer with their filter.
TEST_F(AntecipacaoTitulosTest, TheAnticipatedTitlesAndTheReports)
{
    QPointer<TFormAntTit> f = abrir();
    tipo(f, 2);
    marcar(f, 31);
    respostas.Responder(mrYes);
    f->btnAntecipar->click();
    f->PageControl1->setCurrentIndex(1);
    f->Antecipados.CBQData->setChecked(true);
    Achar<QRadioButton>(f, "RGTipoTituloAnt_2")->click();
    f->SelecionarAntecipados();
    ASSERT_TRUE(f->QueryAntd.Locate(QStringLiteral("doccod"), 31));
    EXPECT_EQ(f->QueryAntd[u"vltaxa"].AsDecimal().Texto() + u'/' + f->QueryAntd[u"vltaxacartao"].AsDecimal().Texto() +
                  u'/' + f->QueryAntd[u"vlliq"].AsDecimal().Texto() + u'/' + f->QueryAntd[u"numdiasantecip"].AsString(),
              QStringLiteral("30.0000/25.0000/945.0000/30"));
    EXPECT_EQ(f->Antecipados.Status[2]->text(), QStringLiteral("Nº de Títulos: 1"));

    QTemporaryDir pasta;
    qputenv("TAVOREN_HOME", QFile::encodeName(pasta.path()));
    TProgramaExternoDuplo viewer;
    const QString hoje = QDate::currentDate().toString(Qt::ISODate);
    f->Antecipar.EditCli->setText(QStringLiteral("50"));
    f->Imprimir();
    QStringList argumentos = viewer.Argumentos();
    EXPECT_TRUE(argumentos.value(3).endsWith(QLatin1String("relatorios/tv_ant_tit_antecipar_cartao")))
        << argumentos.join(u' ').toStdString();
    EXPECT_EQ(argumentos.mid(6), QStringList({"P_USU=2", "P_DTQD=S", "P_TPDT=2", "P_DTDE=" + hoje, "P_DTATE=" + hoje,
                                              "P_EMP=1", "P_TIPOTIT=2", "P_NF=0", "P_DOCNUM=0", "P_NNUM=0",
                                              "P_CLI=50", "P_GRUPOCLI=0", "P_TCCOD=0"}));
    Achar<QRadioButton>(f, "RGTipoTituloAnt_0")->click();
    f->Antecipados.CBQData->setChecked(false);
    f->ImprimirAntecipados();
    argumentos = viewer.Argumentos();
    qunsetenv("TAVOREN_HOME");
    EXPECT_TRUE(argumentos.value(3).endsWith(QLatin1String("relatorios/tv_ant_tit_antecipado_cheque")))
        << argumentos.join(u' ').toStdString();
    EXPECT_EQ(argumentos.mid(7, 2), QStringList({"P_DTQD=N", "P_TPDT=3"}));
    delete f;
}

// One workstation anticipates a title while another settles it: the title's lock lets one through, and the other,
// let in after it committed, finds the title changed and is refused by its number; nothing of it is written.
TEST_F(AntecipacaoTitulosTest, OneWorkstationAnticipatesWhileAnotherSettles)
{
    CorrerContraBaixa(
        "delete from cxmvs; delete from cxmv; delete from docs; delete from doc_baixa_anterior;"
        "update doc set docsta = 'LA', docdbai = null, docdpag = null, doccxmvcod = null",
        11, QStringLiteral("000011"), "1000", 12,
        [](TDatabase& banco) {
            TAntecipacao o;
            o.Caixa = 1;
            o.Usuario = 2;
            AnteciparTitulos(banco, o, {{1, 11, *TDecimal::DeTexto("3"), QDate::currentDate(), TDecimal()}});
        },
        [&](bool antecipou) {
            EXPECT_EQ(linhas("select docsta || ':' || (select string_agg(cxmvtipo || round(cxmvv, 2), ' ' order by "
                             "cxmvcod) from cxmv where cxmvdoccod = 11) from doc where doccod = 11"),
                      antecipou ? QStringLiteral("AN:C1000.00 D60.90") : QStringLiteral("BA:C1000.00"));
        });
}

} // namespace
