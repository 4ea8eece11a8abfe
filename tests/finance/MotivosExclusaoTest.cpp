// The register of exclusion reasons and the cash desk kinds.
#include "finance/cash/UnFormTmex.h"
#include "finance/model/UnTiposCaixa.h"
#include "framework/crud/EventosPermissao.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>
#include <QRadioButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Adds nothing to the base fixture; it gives these tests their own suite name. One test drives the
// form through its buttons and checks the table behind it, the other calls the kind lookup
// directly.
class MotivosExclusaoTest : public CadastroTest {};

// A reason for cash movements is saved; one a movement names is not deleted.
TEST_F(MotivosExclusaoTest, AReasonInUseIsNotDeleted)
{
    Entrar(2, QStringLiteral("tavoren"));
    DefinirMenuAtual(QStringLiteral("formtmex"));
    // The next value drawn is 21, the code the new reason must get and the one the movement below
    // refers to.
    sql("select setval('seq_tme', 20)");
    ScriptedAnswers respostas;
    QPointer<TFormTmex> f = new TFormTmex;
    MostrarAtiva(f);
    f->tbNovo->click();
    // A new record already holds P, so the L saved later can only come from the radio button
    // clicked.
    EXPECT_EQ(f->QueryCadastro[u"tmettme"].AsString(), QStringLiteral("P"));
    Redigitar(Achar(f, "DBEditDes"), QStringLiteral("lancado em dobro"));
    f->findChild<TDBRadioGroup*>(QStringLiteral("DBRGUtilidade"))->Botao(2)->click();
    f->tbGravar->click();
    EXPECT_EQ(linhas("select tmecod, tmedes, tmettme from tme"), QStringLiteral("21,LANCADO EM DOBRO,L"));

    // The desk goes in before the movement that names it; cxmvtmecod 21 is what puts the reason in
    // use.
    sql("insert into cx (cxcod, cxdes) values (1, 'CAIXA');"
        "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvdlanc, cxmvv, cxmvsta, cxmvtmecod) "
        "values (1, 1, 1, now(), 5, 'X', 21)");
    // The answer is queued before the click, since the message comes up while the click is being
    // handled.
    respostas.Responder(mrOk);
    f->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Exclusão Rejeitada. Este Tipo de Devolução está sendo utilizado em Movimento de Caixa!"));
    EXPECT_EQ(valor("select count(*) from tme"), QStringLiteral("1"));
    delete f;
}

TEST_F(MotivosExclusaoTest, CashDeskKinds)
{
    EXPECT_EQ(ObterTipoCaixa(QStringLiteral("banco")), TTipoCaixa::Banco);
    EXPECT_EQ(ObterTipoCaixa(QStringLiteral("TRANSITORIO")), TTipoCaixa::Transitorio);
    EXPECT_EQ(ObterTipoCaixa(QStringLiteral("CAIXA")), TTipoCaixa::Caixa);
    // A text that matches no kind falls back to Caixa instead of failing.
    EXPECT_EQ(ObterTipoCaixa(QStringLiteral("POUPANÇA")), TTipoCaixa::Caixa);
}

} // namespace
