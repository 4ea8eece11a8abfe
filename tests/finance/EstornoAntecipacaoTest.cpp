// The reversal of anticipations: after anticipating and reversing, the desk holds what it held less the fees; each
// title back to its earlier status with its own company's account, one without a live movement only restored; a
// closed desk refuses the whole run; the clerk's date where the company allows it; an amount of 0 refused.
#include "DadosAntecipacao.h"
#include "finance/receivables/UnFormEstAnt.h"
#include "finance/services/UnAntecipacaoTitulos.h"
#include "framework/data/Database.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class EstornoAntecipacaoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kDadosAntecipacao);
        // What the desk held before.
        sql("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc, cxmvsta) "
            "values (1, 900000, 1, 'C', 5000, now() - interval '7 days', current_date - 7, 'B')");
    }
    QPointer<TFormEstAnt> abrir()
    {
        QPointer<TFormEstAnt> f = new TFormEstAnt;
        MostrarAtiva(f);
        f->CheckQData->setChecked(true);
        f->Selecionar();
        return f;
    }
    static void marcarTodos(TFormEstAnt* f) { f->DBGridDoc->OnTitleClick(*f->DBGridDoc, *f->DBGridDoc->Columns(0)); }
    QString saldo()
    {
        return linhas("select sum(case cxmvtipo when 'C' then cxmvv else -cxmvv end) from cxmv "
                      "where cxmvcxcod = 1 and cxmvsta = 'B'");
    }
    QString estornos()
    {
        return linhas("select string_agg(cxmvdoccod || ':' || cxmvempparcod || ':' || round(cxmvv, 2) || ':' || "
                      "cxmv_conta_id || ':' || (cxmv_d_conc - current_date), ' ' order by cxmvdoccod, cxmvcod) from cxmv m "
                      "join tcxmv t on t.tcxmvcod = m.cxmvtcxmvcod where t.tcxmvsigla = 'EL'");
    }
    ScriptedAnswers respostas;
};

// Two titles anticipated with their fees and reversed for their whole value: one 'EL' debit each on the reversal
// account, dated the anticipation's day; the fee movements stay; the titles open again; the desk holds its opening
// balance less the fees.
TEST_F(EstornoAntecipacaoTest, AfterAnticipatingAndReversingTheDeskLosesTheFees)
{
    TAntecipacao a;
    a.Caixa = 1;
    a.Usuario = 2;
    AnteciparTitulos(TControleTransacao::ObterDatabase(), a,
                     {{1, 11, *TDecimal::DeTexto("3"), QDate::currentDate(), TDecimal()}});
    a.Tipo = TTipoTituloAntecipacao::Cartao;
    AnteciparTitulos(TControleTransacao::ObterDatabase(), a,
                     {{1, 31, *TDecimal::DeTexto("3"), QDate::currentDate(), *TDecimal::DeTexto("2.5")}});
    EXPECT_EQ(saldo(), QStringLiteral("6884.1000")) << "5.000,00 + 1.000,00 - 60,90 + 1.000,00 - 30,00 - 25,00";

    QPointer<TFormEstAnt> f = abrir();
    EXPECT_FALSE(f->GroupBoxEstorno->isVisible()) << "the company does not let the clerk date it";
    EXPECT_TRUE(f->CBCompetencia->isChecked());
    EXPECT_EQ(f->QueryDoc.RecordCount(), 2);
    EXPECT_TRUE(f->tbGravar->isEnabled());
    marcarTodos(f);
    EXPECT_EQ(f->StatusBar1->TextoPainel(1), QStringLiteral("2.000,00"));
    FotografarTela(f, {nullptr, -1, {{"DBGridDoc[0,4]", QStringLiteral("MERCADO BOM")},
                                     {"DBGridDoc[0,9]", QStringLiteral("1.000,00")}}});
    respostas.Responder(mrYes);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Deseja realmente efetuar o estorno de antecipação dos documentos marcados?"));
    EXPECT_EQ(respostas.TextosMensagens().size(), 1) << "no success message";
    EXPECT_EQ(estornos(), QStringLiteral("11:1:1000.00:842:0 31:1:1000.00:842:0"));
    EXPECT_EQ(saldo(), QStringLiteral("4884.1000"));
    EXPECT_EQ(linhas("select count(*) from cxmv where cxmvtipo = 'D' and cxmv_conta_id in (840, 841) "
                     "and cxmvsta = 'B'"),
              QStringLiteral("3"));
    EXPECT_EQ(linhas("select string_agg(doccod || docsta, ' ' order by doccod) from doc where doccod in (11, 31)"),
              QStringLiteral("11LA 31LA"));
    EXPECT_TRUE(f->QueryDoc.IsEmpty()) << "selected again";
    EXPECT_FALSE(f->tbGravar->isEnabled());
    delete f;
}

// Titles advanced by hand: one goes back to the status before its advance, another company's title takes its own
// account, one without a live movement is only restored; a desk closed on an advance's day refuses the whole run;
// where the company allows it the clerk's date is the reversal's; an amount of 0 cannot stand.
TEST_F(EstornoAntecipacaoTest, EachTitleBackAsItWasOrTheRunRefused)
{
    sql("insert into par (parcod, pardes) values (9, 'FILIAL'); insert into emp (empparcod) values (9);"
        "insert into conta (conta_id, conta_descricao, conta_tipo) values (843, 'ESTORNO FILIAL', 'D');"
        "insert into conf (confempparcod, confcontaestornoantecip) values (9, 843) on conflict (confempparcod) do "
        "update set confcontaestornoantecip = 843;"
        "insert into cx (cxcod, cxdes, cxempparcod) values (2, 'BANCO', 1);"
        "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdlan, "
        "  doc_conta_id, docdevparcod) values"
        " (1, 41, 'CRC', 'AN', 400, '000041', 12, current_date + 9, now(), 900, 50),"
        " (9, 42, 'CRC', 'AN', 600, '000042', 12, current_date + 9, now(), 900, 50),"
        " (1, 43, 'CRO', 'AN', 250, '000043', 12, current_date + 9, now(), 900, 50);"
        "insert into docs values (1, 41, 'LA', now() - interval '3 days', 2), (1, 41, 'DR', now() - interval '2 days', "
        "  2), (1, 41, 'AN', now() - interval '1 day', 2);"
        "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc, cxmvsta, "
        "  cxmvdoccod) values (1, 900041, 1, 'C', 400, now(), current_date - 1, 'B', 41),"
        "  (9, 900042, 1, 'C', 600, now(), current_date - 1, 'B', 42), (1, 900043, 1, 'C', 250, now(), "
        "  current_date - 1, 'X', 43)");
    QPointer<TFormEstAnt> f = abrir();
    EXPECT_EQ(f->QueryDoc.RecordCount(), 3) << "every company's";
    marcarTodos(f);
    respostas.Responder(mrYes);
    f->tbGravar->click();
    EXPECT_EQ(estornos(), QStringLiteral("41:1:400.00:842:-1 42:9:600.00:843:-1")) << "none for 43";
    EXPECT_EQ(linhas("select string_agg(doccod || docsta || (docdbai is null) || round(docjurosb, 2), ' ' "
                     "order by doccod) from doc where doccod in (41, 42, 43)"),
              QStringLiteral("41DRtrue0.00 42LAtrue0.00 43LAtrue0.00"));

    // Two titles, the second's desk closed on its advance's day: neither is reversed.
    sql("update doc set docsta = 'AN' where doccod in (41, 42);"
        "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, cxmv_d_conc, cxmvsta, "
        "  cxmvdoccod) values (9, 900142, 2, 'C', 600, now(), current_date - 1, 'B', 42);"
        "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 2, current_date - 1)");
    f->Selecionar();
    marcarTodos(f);
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravar->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QLatin1String("Estorno para o documento: ")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(respostas.Ultima().tipo, int(tmAdvertencia));
    EXPECT_EQ(estornos(), QStringLiteral("41:1:400.00:842:-1 42:9:600.00:843:-1")) << "nothing more";
    EXPECT_EQ(linhas("select string_agg(doccod || docsta, ' ' order by doccod) from doc where doccod in (41, 42)"),
              QStringLiteral("41AN 42AN"));
    EXPECT_FALSE(f->QueryDoc.Filtered()) << "the list whole again";
    delete f;

    // The company lets the clerk date the reversal: the date chosen, for the amount typed.
    sql("update conf set conf_alt_comp_est_ant = 'S' where confempparcod = 1");
    f = abrir();
    EXPECT_TRUE(f->GroupBoxEstorno->isVisible());
    EXPECT_FALSE(f->CBCompetencia->isChecked());
    EXPECT_TRUE(f->DTPcompetencia->isEnabled());
    ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 41));
    f->QueryDoc.Edit();
    f->QueryDoc[u"valor_pag"].SetAsDecimal(TDecimal());
    EXPECT_EQ(Recusa([&] { f->QueryDoc.Post(); }), QStringLiteral("O valor do Estorno deve ser maior que zero."));
    EXPECT_TRUE(f->QueryDoc.IsEditing()) << "the edit stays open";
    f->QueryDoc[u"valor_pag"].SetAsDecimal(*TDecimal::DeTexto("350"));
    f->QueryDoc.Post();
    f->DBGridDoc->OnDblClick(*f->DBGridDoc);
    EXPECT_EQ(f->StatusBar1->TextoPainel(1), QStringLiteral("350,00"));
    f->DTPcompetencia->setDate(QDate::currentDate().addDays(1));
    respostas.Responder(mrYes);
    f->tbGravar->click();
    EXPECT_EQ(estornos(), QStringLiteral("41:1:400.00:842:-1 41:1:350.00:842:1 42:9:600.00:843:-1"));
    EXPECT_EQ(linhas("select docsta from doc where doccod = 41"), QStringLiteral("DR"));
    delete f;
}

} // namespace
