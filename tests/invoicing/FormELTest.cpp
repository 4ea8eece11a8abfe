// The invoice number sequences screen driven by its components: the operation rows of a sequence (an operation
// already listed changed in place, an empty code refused, one of another layout refused by name), the number and
// series written through the numbering function and followed by the next invoice, a number drawn meanwhile by
// another workstation refusing the save, a new sequence of a layout, and closing without saving.
#include "FaturamentoTeste.h"

#include "framework/crud/EventosPermissao.h"
#include "framework/data/Database.h"
#include "framework/data/EventosFiscais.h"
#include "framework/widgets/DBGrid.h"
#include "invoicing/billing/UnFormEL.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FormELTest : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        DefinirMenuAtual(QStringLiteral("formel"));
        // Layout 2 numbers the returns; operation 600 is its, 601 and 602 have no layout yet.
        sql("insert into lay (laycod, laydes) values (2, 'DEVOLUCAO'), (3, 'FORMULARIO')"
            " on conflict (laycod) do update set laydes = excluded.laydes;"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta) values"
            " (600, 'DEVOLUCAO A FORNECEDOR', 'S', 'A', 'DF', 'GC'), (601, 'REMESSA', 'S', 'A', 'RM', 'G'),"
            " (602, 'BONIFICACAO', 'S', 'A', 'BO', 'G');"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 2, 70, '2');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf) values (1, 600, 2, 'N')");
        f = new TFormEL;
        MostrarAtiva(f);
    }
    void TearDown() override
    {
        if (f)
            f->QueryEL.CancelarEdicao();
        delete f.data();
        FaturamentoTeste::TearDown();
    }
    // The sequence of layout 1 shown (as Buscar opens it) and put in edit.
    void alterar(int layout = 1)
    {
        f->QueryEL.Close();
        f->QueryEL.Open(QVariantList{layout, 1});
        f->tbAlterar->click();
        ASSERT_TRUE(f->QueryEL.IsEditing());
    }
    void operacao(int codigo)
    {
        Redigitar(f->EditCodOPNF, QString::number(codigo));
        f->EditVCPF->setFocus(); // leaving the code
    }
    void venderCPF(const char* texto)
    {
        Redigitar(f->EditVCPF, QString::fromLatin1(texto));
        QTest::keyClick(f->EditVCPF, Qt::Key_Return);
    }
    QString operacoes(int layout)
    {
        return linhas(QStringLiteral("select eolopnfcod, eol_vende_cpf from eol where eollaycod = %1 order by 1").arg(layout));
    }
    ScriptedAnswers respostas;
    QPointer<TFormEL> f;
};

} // namespace

TEST_F(FormELTest, OperationRowsOfASequence)
{
    respostas.AceitarAvisos();
    alterar();
    EXPECT_EQ(f->QueryEOL.RecordCount(), 1);
    EXPECT_EQ(f->QueryEOL[u"opnfdes"].AsString(), QStringLiteral("VENDA"));

    // An operation already listed: Alterar brings its values into the entry line, Enter changes the row.
    respostas.Responder(mrYes);
    operacao(500);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Registro já existente. O que deseja fazer?"));
    EXPECT_TRUE(f->EditVCPF->hasFocus());
    venderCPF("S");
    EXPECT_EQ(f->QueryEOL.RecordCount(), 1) << "changed, not added";
    EXPECT_EQ(f->QueryEOL[u"eol_vende_cpf"].AsString(), QStringLiteral("S"));
    EXPECT_TRUE(f->EditCodOPNF->text().isEmpty());

    const struct {
        int codigo;          // 0: no operation typed
        const char* cpf;
        const char* mensagem;
    } recusas[] = {
        {0, "S", "Informe o código da operação."},
        {601, "", "Informe se o cliente é CPF."},
        {600, "N", "A operação 600 - DEVOLUCAO A FORNECEDOR já pertence ao layout 2 - DEVOLUCAO desta empresa."},
    };
    for (const auto& r : recusas) {
        if (r.codigo)
            operacao(r.codigo);
        else
            f->EditCodOPNF->clear();
        venderCPF(r.cpf);
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(r.mensagem));
        EXPECT_EQ(f->QueryEOL.RecordCount(), 1) << r.mensagem;
    }

    // A new row, and the sequence's own number and series: both reach the database on Gravar.
    operacao(601);
    venderCPF("n");
    EXPECT_EQ(f->QueryEOL.RecordCount(), 2);
    Redigitar(f->DBEditNumero, QStringLiteral("2000"));
    Redigitar(f->DBEditSerie, QStringLiteral("3"));
    f->tbGravar->click();
    EXPECT_FALSE(f->QueryEL.IsEditing()) << respostas.TextosMensagens().join(u'|').toStdString();
    EXPECT_EQ(linhas("select elnfnum, elnfserie from el where ellaycod = 1"), QStringLiteral("2000,3"));
    EXPECT_EQ(operacoes(1), QStringLiteral("500,S;601,N"));
    // The next invoice of the sequence's operations follows the edited number.
    const NumeracaoLayoutNota seq = ProximoNumeroLayoutNota(dbkuo(), 1, 601);
    EXPECT_EQ(seq.Numero, 2001);
    EXPECT_EQ(seq.Serie, QStringLiteral("3"));

    // Another workstation draws a number after this one read the sequence: the edit is refused, nothing changes.
    alterar();
    sql("select f_seqnf(1, 500)");
    Redigitar(f->DBEditNumero, QStringLiteral("1500"));
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("A sequência do layout 1 foi alterada por outra estação (número atual: 2002). Busque-a "
                             "novamente."));
    EXPECT_TRUE(f->QueryEL.IsEditing());
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 1"), QStringLiteral("2002"));
}

TEST_F(FormELTest, ANewSequenceOfALayout)
{
    respostas.AceitarAvisos();
    f->tbNovo->click();
    ASSERT_EQ(f->QueryEL.State(), TDataSetState::dsInsert);
    EXPECT_TRUE(f->DBEditLayout->hasFocus());
    Redigitar(f->DBEditLayout, QStringLiteral("3"));
    f->DBEditNumero->setFocus();
    EXPECT_EQ(Achar<QLineEdit>(f, "EditLayDes")->text(), QStringLiteral("FORMULARIO"));
    Redigitar(f->DBEditNumero, QStringLiteral("50"));
    Redigitar(f->DBEditSerie, QStringLiteral("9"));
    operacao(602);
    venderCPF("N");
    f->tbGravar->click();
    EXPECT_EQ(linhas("select elnfnum, elnfserie from el where ellaycod = 3"), QStringLiteral("50,9"));
    EXPECT_EQ(operacoes(3), QStringLiteral("602,N"));
    EXPECT_EQ(f->Layout(), 3);
    FotografarTela(f, {.Textos = {{"DBGridCP[0,0]", "602"}, {"DBEditLayout", "3"}, {"DBEditNumero", "50"}, {"Label_DBEditLayout", "Layout"}}});

    // The company has that layout's sequence now.
    f->tbNovo->click();
    Redigitar(f->DBEditLayout, QStringLiteral("3"));
    f->DBEditNumero->setFocus();
    Redigitar(f->DBEditNumero, QStringLiteral("1"));
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("A empresa já possui a sequência do layout 3."));
    EXPECT_EQ(valor("select count(*) from el where ellaycod = 3"), QStringLiteral("1"));
}

TEST_F(FormELTest, ClosingWhileEditingAsksAndNoDropsTheRows)
{
    respostas.AceitarAvisos();
    alterar(2);
    operacao(601);
    venderCPF("S");
    ASSERT_EQ(f->QueryEOL.RecordCount(), 2);
    respostas.Responder(mrNo);
    f->close();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja salvar alterações antes de sair?"));
    EXPECT_EQ(operacoes(2), QStringLiteral("600,N"));
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 2"), QStringLiteral("70"));
}
