// The entry taxation screen driven offscreen: the rows of a supplier (one per rule), the marks a typed value sets,
// F7/F8 and Ctrl+F7 over rate, CFOP and CST, and the save: each row by the key it was read with, a cleared row
// deleting its rule, an operation moved onto another rule refused with nothing written.

#include "fiscalbooks/taxrules/UnFormTribEntrada.h"
#include "framework/widgets/DBGrid.h"
#include "tests/fiscalbooks/GradeRegrasTeste.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

namespace tavoren::test {
namespace {

class FormTribEntradaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        respostas.AceitarAvisos();
        // Supplier 60 is the main supplier of 100 and 101, 61 of 102; 100 has rules under operations 900 and 901.
        sql("insert into par (parcod, pardes, parfan, parsit) values (60, 'FORNECEDOR A LTDA', 'FORN A', 'A'),"
            " (61, 'FORNECEDOR B LTDA', 'FORN B', 'A');"
            "insert into forn (forparcod) values (60), (61);"
            "insert into marcas (marcascod, marcasdes) values (1, 'GERAL') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values"
            " (100, 'ARROZ', 1, 1, '10063021'), (101, 'FEIJAO', 1, 1, '07133399'), (102, 'MILHO', 1, 1, '10059010');"
            "insert into est (estempparcod, estprocod) values (1, 100), (1, 101), (1, 102);"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) values (1, 100, 60, 'P'),"
            " (1, 101, 60, 'P'), (1, 102, 61, 'P');"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod) values"
            " (900, 'COMPRA', 'E', 'A', 'CO'), (901, 'BONIFICACAO', 'E', 'A', 'BO'), (902, 'VENDA', 'S', 'A', 'VE');"
            "insert into cfop (cfopcod, cfopdes, cfopnat) values (1102, 'COMPRA PARA COMERCIALIZACAO', 'E'),"
            " (1910, 'BONIFICACAO', 'E'), (5102, 'VENDA', 'S') on conflict do nothing;"
            "insert into tribentr (tribentrempparcod, tribentrprocod, tribentrforparcod, tribentropnfcod,"
            " tribentraliqicms, tribentrcfopcod, tribentrcsticms) values (1, 100, 60, 900, 12, 1102, '000'),"
            " (1, 100, 60, 901, 7, 1910, '040')");
        f = new TFormTribEntrada;
        MostrarAtiva(f);
    }
    void TearDown() override
    {
        delete f.data();
        CadastroTest::TearDown();
    }
    // The rows of the supplier at the cursor as "product/operation:icms:cfop:cst:present:changed".
    QString linhas()
    {
        QStringList r;
        TDataSet& q = f->QTribEntr;
        for (q.First(); !q.Eof(); q.Next())
            r << QStringLiteral("%1/%2:%3:%4:%5:%6:%7")
                     .arg(q[u"procod"].AsString(), q[u"tribentropnfcod"].AsString(),
                          QString::number(q[u"tribentraliqicms"].AsFloat()), q[u"tribentrcfopcod"].AsString(),
                          q[u"tribentrcsticms"].AsString(), q[u"presente"].AsString(), q[u"alterado"].AsString());
        return r.join(QLatin1Char(' '));
    }
    QString regras()
    {
        return CadastroTest::linhas(
            "select tribentrprocod, tribentrforparcod, tribentropnfcod, tribentraliqicms::float8, tribentrcfopcod,"
            " tribentrcsticms, tribentriva::float8 from tribentr order by 1, 2, 3");
    }
    void fornecedor(int codigo) { ASSERT_TRUE(f->QForn.Locate(QStringLiteral("parcod"), codigo)); }
    void linha(int produto, const QVariant& operacao)
    {
        TDataSet& q = f->QTribEntr;
        for (q.First(); !q.Eof(); q.Next())
            if (q[u"procod"].AsInteger() == produto && q[u"tribentropnfcod"].Value() == operacao)
                return;
        FAIL() << produto << "/" << operacao.toString().toStdString();
    }
    void digitar(int produto, const QVariant& operacao, const char* campo, const QVariant& v)
    {
        linha(produto, operacao);
        f->QTribEntr.Edit();
        f->QTribEntr.FieldByName(QString::fromLatin1(campo)).SetValue(v);
        f->QTribEntr.Post();
    }
    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        respostas.Responder(mrYes);
        TeclaRegras(f->DBGridTribEntr, k, m);
    }
    bool gravar()
    {
        respostas.Responder(mrYes);
        return f->tbGravarClick();
    }

    ScriptedAnswers respostas;
    QPointer<TFormTribEntrada> f;
};

TEST_F(FormTribEntradaTest, RowsMarksRepeatsAndTheSave)
{
    f->tbSelecionarClick();
    EXPECT_EQ(f->QForn.RecordCount(), 2);
    fornecedor(60);
    // One row per rule; a product without one is red.
    EXPECT_EQ(linhas(), "100/900:12:1102:000:S:N 100/901:7:1910:040:S:N 101/:0:::N:N");
    f->tbAlterarClick();
    ASSERT_TRUE(f->tbGravar->isEnabled());

    // Only an IVA: changed, still red.
    digitar(101, QVariant(), "tribentriva", 30);
    EXPECT_EQ(linhas(), "100/900:12:1102:000:S:N 100/901:7:1910:040:S:N 101/:0:::N:S");
    // Codes the columns do not take leave the row as it was.
    struct {
        const char* campo;
        QVariant valor;
    } recusados[] = {{"tribentropnfcod", 902}, {"tribentrcfopcod", 5102}, {"tribentrcsticms", "999"}};
    for (const auto& k : recusados) {
        SCOPED_TRACE(k.campo);
        linha(100, 900);
        f->QTribEntr.Edit();
        f->QTribEntr.FieldByName(QString::fromLatin1(k.campo)).SetValue(k.valor);
        EXPECT_ANY_THROW(f->QTribEntr.Post());
        f->QTribEntr.Cancel();
    }
    // F8 from 100/900 fills only the red row with its rate, CFOP and CST; F7 from 100/901 overwrites every row.
    linha(100, 900);
    tecla(Qt::Key_F8);
    EXPECT_EQ(linhas(), "100/900:12:1102:000:S:N 100/901:7:1910:040:S:N 101/:12:1102:000:S:S");
    linha(100, 901);
    tecla(Qt::Key_F7);
    EXPECT_EQ(linhas(), "100/900:7:1910:040:S:S 100/901:7:1910:040:S:N 101/:7:1910:040:S:S");
    EXPECT_EQ(f->QTribEntr[u"cfopdes"].AsString(), valor("select left(cfopdes, 50) from cfop where cfopcod = 1910"));
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBGridForn[0,0]", "60"}, {"DBGridTribEntr[0,0]", "100"}, {"PanelTitulo", "TRIBUTAÇÃO DE ENTRADA[v23.09.13.01]"}}}); // docs/taxrules-tribentr.png

    ASSERT_TRUE(gravar());
    EXPECT_EQ(regras(), "100,60,900,7,1910,040,0;100,60,901,7,1910,040,0;101,60,0,7,1910,040,30");
    EXPECT_FALSE(f->tbGravar->isEnabled());

    // A row cleared of every value deletes its rule (and no empty rule is left behind).
    f->tbAlterarClick();
    linha(101, 0);
    f->QTribEntr.Edit();
    for (const char* c : {"tribentraliqicms", "tribentrcfopcod", "tribentrcsticms", "tribentriva"})
        f->QTribEntr.FieldByName(QString::fromLatin1(c)).Clear();
    f->QTribEntr.Post();
    ASSERT_TRUE(gravar());
    EXPECT_EQ(regras(), "100,60,900,7,1910,040,0;100,60,901,7,1910,040,0");
}

TEST_F(FormTribEntradaTest, AnOperationMovedOntoAnotherRuleIsRefusedAndNothingWritten)
{
    f->tbSelecionarClick();
    fornecedor(60);
    f->tbAlterarClick();
    const QString antes = regras();
    digitar(100, 900, "tribentraliqicms", 18);
    digitar(100, 901, "tribentropnfcod", 900);
    EXPECT_FALSE(gravar());
    EXPECT_TRUE(respostas.TextosMensagens().join(QLatin1Char(';')).contains(
        QStringLiteral("O produto 100 do fornecedor 60 já tem uma regra de entrada na operação 900")))
        << respostas.TextosMensagens().join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(regras(), antes);
    EXPECT_TRUE(f->tbGravar->isEnabled());

    // Two rules trading operations both land, each by the key it was read with.
    digitar(100, 900, "tribentropnfcod", 901);
    ASSERT_TRUE(gravar());
    EXPECT_EQ(regras(), "100,60,900,7,1910,040,0;100,60,901,18,1102,000,0");
}

TEST_F(FormTribEntradaTest, CtrlF7WritesEverySupplierUnderItsOwnKey)
{
    f->tbSelecionarClick();
    fornecedor(60);
    f->tbAlterarClick();
    linha(100, 900);
    tecla(Qt::Key_F7, Qt::ControlModifier);
    ASSERT_TRUE(gravar());
    EXPECT_EQ(regras(), "100,60,900,12,1102,000,0;100,60,901,12,1102,000,0;101,60,0,12,1102,000,0;"
                        "102,61,0,12,1102,000,0");
}

TEST_F(FormTribEntradaTest, FiltersBySituationAndProduct)
{
    struct {
        int situacao;
        const char* produto;
        const char* fornecedores;
        const char* linhas60;
    } casos[] = {
        {2, "", "60 61", "100/900 100/901 101/"},
        {1, "", "60", "100/900 100/901"},
        {0, "", "60 61", "101/"},
        // A product filter lists every supplier of the company; those that do not supply it show no rows.
        {2, "102", "60 61", ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.produto + QString::number(k.situacao).toStdString());
        f->EscolherSituacao(k.situacao);
        f->Componentes.Controle<QLineEdit>(QStringLiteral("EditProCod"))->setText(QString::fromLatin1(k.produto));
        f->tbSelecionarClick();
        QStringList forn;
        for (f->QForn.First(); !f->QForn.Eof(); f->QForn.Next())
            forn << f->QForn[u"parcod"].AsString();
        EXPECT_EQ(forn.join(QLatin1Char(' ')), k.fornecedores);
        QStringList r;
        if (f->QForn.Locate(QStringLiteral("parcod"), 60))
            for (f->QTribEntr.First(); !f->QTribEntr.Eof(); f->QTribEntr.Next())
                r << f->QTribEntr[u"procod"].AsString() + QLatin1Char('/') + f->QTribEntr[u"tribentropnfcod"].AsString();
        EXPECT_EQ(r.join(QLatin1Char(' ')), k.linhas60);
    }
}

} // namespace
} // namespace tavoren::test
