// The commission screens: the category registers' deletion guards (products and rates counted in the logged-in
// company), and the rates per collection type kept in the cache with no transaction while typed, written at
// "Gravar", a failed save shown and saved again.
#include "crm/commissions/UnFormCRTC.h"
#include "crm/commissions/UnFormCategoriasComissao.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/widgets/DBGrid.h"
#include "sales/datamodule/UnDMVen.h"

#include <QLineEdit>
#include <QToolButton>
#include <memory>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// These tests cover two kinds of screen. The CRTC form is created by abrirCRTC and kept in crtc,
// and taxa() feeds it one rate at a time into its cache; the category register is a local of its
// own test and works through the data module. Category 7 has a seeded rate of 9 that belongs to
// company 2, so a query that forgot to filter by company would show it at once.
class FormComissoesTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        respostas.AceitarAvisos();
        dm = std::make_unique<TDMVen>();
        sql("insert into cr (crcod, crdes) values (7, 'EXTERNO');"
            "insert into ce (cecod, cedes, cesigla) values (4, 'GRAOS', 'G');"
            "insert into tc (tccod, tcdes, tctdoc) values (3, 'DINHEIRO', 'DH'), (5, 'BOLETO', 'BL') "
            "  on conflict do nothing;"
            "insert into crtc values (2, 7, 3, 9, 9, 9)");
    }
    // The form is deleted while the data module still exists, and both go before the base
    // fixture's teardown. fecharTelas() sets the pointer back to null, so calling it again does
    // nothing.
    void TearDown() override
    {
        fecharTelas();
        dm.reset();
        RegistrosTest::TearDown();
    }
    void fecharTelas()
    {
        delete crtc;
        crtc = nullptr;
    }
    // Call this once per test, or call fecharTelas() in between: the fixture remembers only the
    // last form for deletion.
    TFormCRTC* abrirCRTC()
    {
        crtc = new TFormCRTC;
        MostrarAtiva(crtc);
        crtc->MostrarCategoria(7);
        return crtc;
    }
    void taxa(TFormCRTC* f, const char* tipo, const char* com, const char* desc, const char* ded)
    {
        Redigitar(f->EditTC, QString::fromLatin1(tipo));
        // For a type that already has a rate this exit asks what to do and can load the stored
        // percentages, so it has to come before they are typed.
        f->EditTCExit();
        Redigitar(f->EditPercCom, QString::fromLatin1(com));
        Redigitar(f->EditPercDesc, QString::fromLatin1(desc));
        Redigitar(f->EditPercDed, QString::fromLatin1(ded));
        f->GravarEntrada();
    }
    std::unique_ptr<TDMVen> dm;
    TFormCRTC* crtc = nullptr;
};

TEST_F(FormComissoesTest, RatesAreCachedWhileTypedAndWrittenAtGravar)
{
    TFormCRTC* f = abrirCRTC();
    EXPECT_EQ(f->Query().RecordCount(), 0) << "another company's rates are not this company's";
    f->tbAlterarClick();
    taxa(f, "3", "2,5", "1", "0,5");
    // The blank discount and deduction are stored as 0.0000, not as null, which the final query
    // shows.
    taxa(f, "5", "4", "", "");
    EXPECT_FALSE(dbkuo().InTransaction()) << "no transaction while the user types";
    // Another workstation writes the same table meanwhile without waiting.
    TDatabase outra;
    outra.Open(params());
    // The test runs on one thread, so a lock held by the screen would never be released while this
    // update waited for it. The timeout turns that endless wait into an error after two seconds.
    ExecutarComando(outra, QStringLiteral("set lock_timeout = '2s'"));
    // Company 2's rate goes from 9 to 8 behind the screen's back. The 8 must still be there after
    // Gravar, which shows that saving rewrites only the rows of company 1.
    ExecutarComando(outra, QStringLiteral("update crtc set crtcperccom = 8 where crtcempparcod = 2"));
    EXPECT_EQ(valor("select count(*) from crtc where crtcempparcod = 1"), QStringLiteral("0"));
    EXPECT_TRUE(f->tbGravarClick());
    EXPECT_FALSE(f->Alterando());
    EXPECT_EQ(linhas("select crtcempparcod || ':' || crtctccod || ':' || crtcperccom || '/' || crtcpercdesc || '/' || "
                     "crtcpercded from crtc order by 1"),
              QStringLiteral("1:3:2.5000/1.0000/0.5000;1:5:4.0000/0.0000/0.0000;2:3:8.0000/9.0000/9.0000"));
}

TEST_F(FormComissoesTest, AFailedSaveIsShownAndSavesAgain)
{
    TFormCRTC* f = abrirCRTC();
    f->tbAlterarClick();
    taxa(f, "3", "2", "0", "0");
    // The row is taken by someone else first: the save fails on the key, nothing of it is written.
    sql("insert into crtc values (1, 7, 3, 1, 1, 1)");
    // A failed save returns false and keeps the form in alteration with its cached entry, so the
    // user can try again without retyping.
    EXPECT_FALSE(f->tbGravarClick());
    EXPECT_TRUE(f->Alterando());
    EXPECT_TRUE(respostas.TextosMensagens().last().startsWith(QStringLiteral("Não foi possível gravar as comissões.")));
    sql("delete from crtc where crtcempparcod = 1");
    // Nothing is typed between the two attempts: the 2.0000 read afterwards comes from the entry
    // that survived the failure.
    EXPECT_TRUE(f->tbGravarClick());
    EXPECT_EQ(valor("select crtcperccom from crtc where crtcempparcod = 1"), QStringLiteral("2.0000"));
}

TEST_F(FormComissoesTest, AnExistingTypeAsksWhatToDo)
{
    sql("insert into crtc values (1, 7, 3, 1, 1, 1)");
    TFormCRTC* f = abrirCRTC();
    f->tbAlterarClick();
    // The answer is queued before the exit that raises the question, since the question is
    // answered while EditTCExit is still running.
    respostas.Responder(6); // Alterar
    Redigitar(f->EditTC, QStringLiteral("3"));
    f->EditTCExit();
    EXPECT_EQ(f->EditPercCom->text(), QStringLiteral("1,00"));
    // Gravar with nothing changed writes nothing and leaves alteration.
    EXPECT_TRUE(f->tbGravarClick());
    EXPECT_EQ(valor("select crtcperccom from crtc where crtcempparcod = 1"), QStringLiteral("1.0000"));
    FotografarTela(f, TRetrato{nullptr, -1, {{"PanelCodigo", " Código => 00000007"}}});
}

TEST_F(FormComissoesTest, CategoryGuardsCountTheLoggedInCompany)
{
    // The first case detaches the products from their categories, and nothing restores them, so in
    // the later cases only the rates can block the deletion. A rate of company 2 lets the question
    // through; the same rate in company 1 is refused. An empty recusa means the confirmation
    // question is expected.
    const struct {
        const char* preparo;
        const char* recusa;
    } casos[] = {
        {"update est set estcecod = null", ""},
        {"insert into crce (crceempparcod, crcecrcod, crcececod) values (2, 7, 4)", ""},
        {"insert into crce (crceempparcod, crcecrcod, crcececod) values (1, 7, 4)",
         "Exclusão Rejeitada. Esta categoria está sendo utilizada no cadastro de Comissões!"},
    };
    for (const auto& c : casos) {
        sql(c.preparo);
        TFormCadastroVen tela(kTelaCE, DeclaracaoFormCE());
        MostrarAtiva(&tela);
        dm->QueryCE.Open(4);
        const qsizetype antes = respostas.Mensagens().size();
        // Answering No keeps category 4 in the table, because the next case needs it again.
        respostas.Responder(7); // the deletion's question, when asked: No
        tela.tbExcluirClick();
        const QStringList textos = respostas.TextosMensagens();
        if (*c.recusa)
            EXPECT_EQ(textos.last(), QString::fromUtf8(c.recusa)) << c.preparo;
        else
            EXPECT_TRUE(respostas.Mensagens().size() > antes && textos.last().startsWith(QStringLiteral("tem certeza")))
                << c.preparo;
        // Each case starts without rates, so the row inserted by one cannot decide the result of
        // the next.
        sql("delete from crce");
    }
}

} // namespace
