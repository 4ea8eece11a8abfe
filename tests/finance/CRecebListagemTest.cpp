// The receivable documents listing: its filters bound (a quote or '%' typed is looked for as it stands), the
// situations and the buttons they leave on, the selection on a worker while the window keeps answering, and the
// marked titles handed to the settlement screen.
#include "DadosReceber.h"
#include "finance/receivables/UnFormBaixaCReceb.h"
#include "finance/receivables/UnFormCReceb.h"
#include "framework/data/Database.h"
#include "framework/search/FrameEditBusca.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/FrameValorMinMax.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPointer>
#include <QTimer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Beside titles 11 and 12 (due in 10 and 20 days): 31 due today, 32 overdue, 33 advanced, 34 settled, 35 cancelled,
// with document numbers that hold a quote and a '%'.
const char* const kTitulos =
    "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, docdevparcod, "
    "  doc_conta_id, docobs, doc_notafiscal) values "
    " (1, 31, 'CRO', 'LA', 10, '10%', 1, current_date, now(), 50, 900, 'JUROS 50%', '123'),"
    " (1, 32, 'CRO', 'LA', 20, '100', 1, current_date - 1, now(), 50, 900, 'JUROS 500', '1234'),"
    " (1, 33, 'CRV', 'AN', 30, 'D''AVILA', 1, current_date + 1, now(), 50, 900, '', '9'),"
    " (1, 34, 'CRC', 'BA', 40, '_1', 1, current_date + 2, now(), 50, 900, '', '9'),"
    " (1, 35, 'CRC', 'EX', 50, 'X1', 1, current_date + 3, now(), 50, 900, '', '9'),"
    " (1, 36, 'CPO', 'LA', 60, '10%', 1, current_date, now(), 50, 900, '', '9')";

class CRecebListagemTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kDadosReceber);
        sql(kTitulos);
    }
    QPointer<TFormCReceb> abrir()
    {
        QPointer<TFormCReceb> f = new TFormCReceb;
        MostrarAtiva(f);
        return f;
    }
    // Waits for the running selection and gives the codes listed.
    static QString listados(TFormCReceb* f)
    {
        EXPECT_TRUE(QTest::qWaitFor([f] { return !f->Selecionando(); }, 20000));
        QStringList l;
        f->QueryCR.VisitarRegistros([&](bool) { l << f->QueryCR[u"doccod"].AsString(); });
        l.sort();
        return l.join(u' ');
    }
    // The search text as typed.
    static void buscar(TFormCReceb* f, const char* texto)
    {
        f->FrameEditBusca1->EditBusca->setText(QString::fromLatin1(texto));
        f->FrameEditBusca1->EditBuscaKeyUp();
    }
    static QString selecionar(TFormCReceb* f)
    {
        f->Selecionar();
        return listados(f);
    }
    ScriptedAnswers respostas;
};

// One filter a row over every date and situation: an empty filter adds nothing; what is typed is found as it stands.
TEST_F(CRecebListagemTest, FiltersAreBoundAndTypedTextIsLiteral)
{
    QPointer<TFormCReceb> f = abrir();
    f->CBQData->setChecked(true);
    f->cbStatus->setCurrentIndex(5); // "Todos": the selection runs
    EXPECT_EQ(listados(f), QStringLiteral("11 12 31 32 33 34 35")) << "every receivable title in every status";
    struct Caso {
        const char* nome;
        std::function<void()> digitar;
        const char* esperado;
    } casos[] = {
        {"document with '%'", [&] { f->EditDoc->setText(QStringLiteral("10%")); }, "31"},
        {"document with a quote", [&] { f->EditDoc->setText(QStringLiteral("D'AVILA")); }, "33"},
        {"document with '_'", [&] { f->EditDoc->setText(QStringLiteral("_1")); }, "34"},
        {"observation with '%'", [&] { f->EditObs->setText(QStringLiteral("50%")); }, "31"},
        {"invoice number", [&] { f->EditNF->setText(QStringLiteral("123")); }, "31 32"},
        {"search text with '%'", [&] { buscar(f, "10%"); }, "31"},
        {"search text with a quote", [&] { buscar(f, "D'A"); }, "33"},
        {"value from 30", [&] { f->FrVlNotaFiscal->EditVlIni->setText(QStringLiteral("30")); }, "11 12 33 34 35"},
        {"party code", [&] { f->EditParCod->setText(QStringLiteral("51")); }, ""},
        {"kind of party: suppliers", [&] { f->ComboBoxParceiro->setCurrentIndex(1); }, ""},
        {"kind of party: clients", [&] { f->ComboBoxParceiro->setCurrentIndex(2); }, "11 12 31 32 33 34 35"},
    };
    for (const Caso& c : casos) {
        c.digitar();
        EXPECT_EQ(selecionar(f), QString::fromLatin1(c.esperado)) << c.nome;
        for (QLineEdit* e : {f->EditDoc, f->EditObs, f->EditNF, f->FrameEditBusca1->EditBusca,
                             f->FrVlNotaFiscal->EditVlIni, f->EditParCod})
            e->clear();
        f->ComboBoxParceiro->setCurrentIndex(0);
        buscar(f, "");
    }
    delete f;
}

// The situations split the open titles at today's server date (a title due today is still to fall due), and the
// buttons follow: nothing is settled among the received, nothing renegotiated among them or the advanced.
TEST_F(CRecebListagemTest, SituationsAndTheirButtons)
{
    QPointer<TFormCReceb> f = abrir();
    f->CBQData->setChecked(true);
    struct Caso {
        int situacao;
        const char* esperado;
        bool baixar, renegociar;
    } casos[] = {{0, "11 12 31 32", true, true}, {1, "32", true, true},     {2, "11 12 31", true, true},
                 {3, "33", true, false},         {4, "34", false, false}};
    for (const Caso& c : casos) {
        f->cbStatus->setCurrentIndex(c.situacao);
        EXPECT_EQ(selecionar(f), QString::fromLatin1(c.esperado)) << c.situacao;
        EXPECT_EQ(f->btnBaixar->isEnabled(), c.baixar) << c.situacao;
        EXPECT_EQ(f->btnRenegociar->isEnabled(), c.renegociar) << c.situacao;
        EXPECT_TRUE(f->btnNovo->isEnabled());
    }
    EXPECT_TRUE(Achar<QLabel>(f, "PanelResumo")->text().startsWith(QStringLiteral("Qt.Títulos: 1")));
    f->cbStatus->setCurrentIndex(0);
    EXPECT_EQ(selecionar(f), QStringLiteral("11 12 31 32"));
    FotografarTela(f, {nullptr, -1, {{"PanelResumo", QStringLiteral("Qt.Títulos: 4              Total: 180,00")}}});
    delete f;
}

// While another connection holds the titles' table the selection waits on its own connection: the window keeps
// answering, F4 does nothing, and a change of situation meanwhile runs once the first ends, whose rows are dropped.
TEST_F(CRecebListagemTest, TheWindowAnswersWhileTheTitlesAreLocked)
{
    QPointer<TFormCReceb> f = abrir();
    f->CBQData->setChecked(true);
    sql("begin; lock table doc in access exclusive mode");
    f->btnSelecionar->click();
    bool respondeu = false;
    QTimer::singleShot(100, f, [&respondeu] { respondeu = true; });
    QTest::qWait(400);
    EXPECT_TRUE(respondeu) << "the event loop ran while the database waited";
    EXPECT_TRUE(f->Selecionando());
    EXPECT_FALSE(f->btnBaixar->isEnabled());
    EXPECT_FALSE(f->btnSelecionar->isEnabled());
    QTest::keyClick(f, Qt::Key_F4);
    QTest::keyClick(f, Qt::Key_F2);
    EXPECT_TRUE(respostas.Mensagens().isEmpty()) << "nothing asked, nothing said";
    f->cbStatus->setCurrentIndex(4); // "Recebidos", asked for while the first runs
    sql("rollback");
    EXPECT_EQ(listados(f), QStringLiteral("34"));
    EXPECT_FALSE(f->btnBaixar->isEnabled());
    EXPECT_TRUE(f->btnSelecionar->isEnabled());
    delete f;
}

// "Baixar (F4)": nothing marked says so; the marked titles go to the settlement screen, and after it settled them
// the listing selects again.
TEST_F(CRecebListagemTest, MarkedTitlesGoToTheSettlement)
{
    QPointer<TFormCReceb> f = abrir();
    f->CBQData->setChecked(true);
    EXPECT_EQ(selecionar(f), QStringLiteral("11 12 31 32"));
    respostas.Responder(mrOk);
    QTest::keyClick(f, Qt::Key_F4);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione pelo menos um documentos."));
    for (int codigo : {11, 32}) {
        ASSERT_TRUE(f->QueryCR.Locate(QStringLiteral("doccod"), codigo));
        f->QueryCR.Edit();
        f->QueryCR[u"chk"].SetAsString(QStringLiteral("X"));
        f->QueryCR.Post();
    }
    QString carregados;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& b = static_cast<TFormBaixaCReceb&>(w);
        b.show();
        b.QueryDoc.VisitarRegistros([&](bool) { carregados += b.QueryDoc[u"doccod"].AsString() + QLatin1Char(' '); });
        b.EditCxCod->setText(QStringLiteral("1"));
        b.bbBaixarClick();
        return b.Sucesso() ? int(mrOk) : int(mrCancel);
    });
    respostas.Responder(mrOk); // "Baixa realizada com Sucesso."
    f->btnBaixarClick();
    EXPECT_EQ(carregados, QStringLiteral("32 11 "));
    EXPECT_EQ(listados(f), QStringLiteral("12 31"));
    EXPECT_EQ(linhas("select string_agg(doccod || docsta, ' ' order by doccod) from doc where doccod in (11, 32)"),
              QStringLiteral("11BA 32BA"));
    delete f;
}

} // namespace
