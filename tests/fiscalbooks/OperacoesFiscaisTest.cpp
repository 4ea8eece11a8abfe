// The fiscal operation register against the cost-centre tree and the remaining edge cases of its save: the "+"
// beside the cost centre opens the cost-centre register; a code kept is not looked for again, a code changed to
// another operation's is refused.

#include "fiscalbooks/TelasLivrosFiscais.h"
#include "fiscalbooks/taxrules/UnFrmCentro_Custo.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/Sessao.h"
#include "invoicing/operations/UnFormOpNF.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QPointer>

namespace tavoren::test {
namespace {

class OperacoesFiscaisTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        DefinirMenuAtual(QStringLiteral("formopnf"));
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
        InstalarTelasLivrosFiscais();
        respostas.AceitarAvisos();
        // Code 40 is the new installation's service operation: the register's own row takes its place.
        sql("delete from eol where eolopnfcod = 40; delete from opnf where opnfcod = 40;"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp, opnf_conta_id) values "
            "(40, 'REMESSA', 'S', 'RM', 'G', 'NF', 20); insert into eol values (1, 40, 55, 'N')");
        f = new TFormOpNF;
        MostrarAtiva(f);
        f->QueryCadastro.Close();
        f->QueryCadastro.Open(40);
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("tavoren::TFrmCentro_Custo"))
                delete w;
        delete f.data();
        CadastroTest::TearDown();
    }
    QString gravar()
    {
        const qsizetype antes = respostas.Mensagens().size();
        f->tbGravar->click();
        return respostas.Mensagens().size() > antes ? respostas.Ultima().mensagem : QString();
    }

    ScriptedAnswers respostas;
    QPointer<TFormOpNF> f;
};

TEST_F(OperacoesFiscaisTest, TheCostCentreButtonOpensTheCostCentreRegister)
{
    f->tbAlterar->click();
    Achar<QAbstractButton>(f, "bbCadCentroCusto")->click();
    TFrmCentro_Custo* cc = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<TFrmCentro_Custo*>(w))
            cc = c;
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->windowTitle().section(QLatin1Char(' '), 0, 4), "Manutenção de Centro de Custos");
}

TEST_F(OperacoesFiscaisTest, ACodeKeptIsNotLookedForAndACodeTakenIsRefused)
{
    const struct {
        const char* caso;
        const char* codigo;
        const char* mensagem;
        const char* codigos;
    } casos[] = {
        {"código mantido", "40", "", "40"},
        {"código de outra", "10", "Código de Operação da Nota Fiscal já cadastrado.", "40"},
        {"código novo", "41", "", "41"},
    };
    for (const auto& c : casos) {
        f->tbAlterar->click();
        Redigitar(Achar(f, "DBEditCod"), QString::fromLatin1(c.codigo));
        Achar(f, "DBEditDes")->setFocus();
        EXPECT_EQ(gravar(), QString::fromUtf8(c.mensagem)) << c.caso;
        if (f->QueryCadastro.IsEditing())
            f->QueryCadastro.Cancel();
        EXPECT_EQ(linhas("select string_agg(cast(opnfcod as text), ',' order by opnfcod) from opnf where opnfcod in (40, 41)"), c.codigos) << c.caso;
    }
    // The company's layout row follows the code.
    EXPECT_EQ(linhas("select eolopnfcod from eol where eolopnfcod in (40, 41)"), "41");
}

} // namespace
} // namespace tavoren::test
