// The register of return reasons: a reason saved with its penalty and damage flag, the penalty's key filter, and a
// reason an invoice names (a cancelled one too) kept from deletion.
#include "framework/crud/EventosPermissao.h"
#include "invoicing/returns/UnTDVNF.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormTDVNFTest : public CadastroTest {};

TEST_F(FormTDVNFTest, AReasonIsSavedAndOneInUseIsNotDeleted)
{
    Entrar(2, QStringLiteral("tavoren"));
    DefinirMenuAtual(QStringLiteral("formtdvnf"));
    sql("select setval('seq_tdvnf', 6)");
    ScriptedAnswers respostas;
    QPointer<TFormTDVNF> f = new TFormTDVNF;
    MostrarAtiva(f);
    f->tbNovo->click();
    Redigitar(Achar(f, "DBEdit1"), QStringLiteral("produto avariado"));
    // Digits and one separator only: no minus, no second comma.
    Redigitar(Achar(f, "DBEdit2"), QStringLiteral("-1,5,0"));
    EXPECT_EQ(Achar(f, "DBEdit2")->text(), QStringLiteral("1,50"));
    Achar<QCheckBox>(f, "DBCheckBox1")->click();
    f->tbGravar->click();
    EXPECT_EQ(linhas("select tdvnf_id, tdvnf_descricao, tdvnf_penalidade, tdvnf_trataavaria from tdvnf"),
              QStringLiteral("7,PRODUTO AVARIADO,1.5000,S"));
    FotografarTela(f, {.Textos = {{"DBEdit1", "PRODUTO AVARIADO"}, {"Label_DBEdit1", "Descrição"}}});

    // Named by a cancelled invoice: still refused.
    sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfmotivdevolnfcod) values"
        " (900, 1, 1, 1, '1', 'EX', 7)");
    respostas.Responder(mrOk);
    f->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Exclusão Rejeitada. Este Tipo de Devolução está sendo utilizado em Nota Fiscal!"));
    EXPECT_EQ(valor("select count(*) from tdvnf"), QStringLiteral("1"));

    sql("delete from nf where nfcod = 900");
    respostas.Responder(mrYes);
    f->tbExcluir->click();
    EXPECT_EQ(valor("select count(*) from tdvnf"), QStringLiteral("0"));
    delete f;
}

} // namespace
