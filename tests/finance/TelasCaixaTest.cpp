// The manual movements, the bulk reversal and the statement, driven as the clerk does on the test's database.
#include "CadastroTest.h"
#include "Digitacao.h"
#include "CatalogoLookups.h"
#include "DBGrid.h"
#include "EventosConsulta.h"
#include "EventosPermissao.h"
#include "ScriptedAnswers.h"
#include "TelasVendas.h"
#include "UnFechamentoCaixa.h"
#include "UnFormEstornoCaixa.h"
#include "UnFormExc.h"
#include "UnFormLancCXMV.h"
#include "UnFrmExtrMovCx.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class TelasCaixaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        InstalarTelasVendas();
        sql("insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R'), "
            "  (901, 'DESPESAS', 'D'), (902, 'APORTE', 'E'), (903, 'SANGRIA', 'S');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (1, 'GERAL', 1);"
            "insert into cx (cxcod, cxdes, cxempparcod) values (1, 'CAIXA', 1), (2, 'BANCO', 1);"
            "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfsaldo) values (1, 1, '2026-01-10', 0);"
            "insert into tme (tmecod, tmedes, tmettme) values (7, 'LANCADO ERRADO', 'L')");
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
    }
    void movimento(int codigo, int caixa, const char* dia, const char* valor, int conta, const char* extra = "")
    {
        executar(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvcxcod, cxmvdlanc, "
                                "cxmv_d_conc, cxmvv, cxmvsta, cxmvtipo, cxmv_conta_id, cxmvcheckdt) values (1, %1, "
                                "(select tcxmvcod from tcxmv where tcxmvsigla = 'EF'), %2, '%3', '%3', %4, 'B', 'C', "
                                "%5, now())%6")
                     .arg(codigo)
                     .arg(caixa)
                     .arg(QLatin1String(dia), QLatin1String(valor))
                     .arg(conta)
                     .arg(QLatin1String(extra)));
    }
    void executar(const QString& texto) { db().exec(texto.toUtf8().constData()); }
    ScriptedAnswers respostas;
};

// A new movement takes its direction from its account, refuses the desk's closed day and writes its status row; a
// saved movement's account list keeps its direction; reconciled or title movements are not altered.
TEST_F(TelasCaixaTest, AManualMovementFollowsItsAccountAndTheClosedDay)
{
    DefinirMenuAtual(QStringLiteral("formlanccx"));
    QPointer<TFormLancCXMV> f = new TFormLancCXMV;
    MostrarAtiva(f);
    f->tbNovo->click();
    TDataSet& q = f->QueryCadastro;
    q[u"cxmvcxcod"].SetAsInteger(1);
    q[u"cxmvtcxmvcod"].SetAsInteger(AbrirConsultaValor(QStringLiteral("select tcxmvcod from tcxmv where "
                                                                      "tcxmvsigla = 'EF'")).toInt());
    q[u"cxmvv"].SetAsString(QStringLiteral("25,50"));
    q[u"cxmv_conta_id"].SetAsInteger(902);
    q[u"cxmv_cc_id"].SetAsInteger(1);
    f->DTPConciliacao->setDate(QDate(2026, 1, 10));
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Data de Conciliação não permitida. Caixa fechado."));
    EXPECT_EQ(valor("select count(*) from cxmv"), QStringLiteral("0"));
    f->DTPConciliacao->setDate(QDate(2026, 1, 11));
    f->tbGravar->click();
    EXPECT_EQ(linhas("select cxmvtipo, cxmvv, cxmv_d_conc, cxmvsta, cxmvfunparcod from cxmv"),
              QStringLiteral("C,25.5000,2026-01-11,B,2"));
    EXPECT_EQ(linhas("select cxmvscxmvsta, cxmvsobs from cxmvs"), QStringLiteral("B,Lancamento no Caixa"));

    // Saved as a credit, its account list offers credit accounts only.
    EXPECT_TRUE(Lookups::ContaMovimentoCaixa.Existe(QStringLiteral("900"), {QStringLiteral("C"), QStringLiteral("C")}));
    EXPECT_FALSE(Lookups::ContaMovimentoCaixa.Existe(QStringLiteral("903"), {QStringLiteral("C"), QStringLiteral("C")}));
    EXPECT_TRUE(Lookups::ContaMovimentoCaixa.Existe(QStringLiteral("903"), {QString(), QString()}));

    f->tbAlterar->click();
    q[u"cxmv_conta_id"].SetAsInteger(900);
    f->tbGravar->click();
    EXPECT_EQ(valor("select count(*) from cxmvs"), QStringLiteral("2")) << "a status row on every save";

    sql("update cxmv set cxmvcheckdt = now()");
    const int codigo = q[u"cxmvcod"].AsInteger();
    f->QueryCadastro.Open(QVariantList{codigo, 1});
    respostas.Responder(mrOk);
    f->tbAlterar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Não é possível alterar movimentos que já foram conciliados!"
                                                          "\r\nSe necessário faça o estorno da conciliação."));
    EXPECT_EQ(q.State(), TDataSetState::dsBrowse);
    FotografarTela(f);

    // "&Estornar": the deletion dialog with its reason reverses it.
    respostas.ResponderDialogo([](QWidget& w) {
        auto& exc = static_cast<TFormExc&>(w);
        exc.EditMot->setText(QStringLiteral("7"));
        exc.Memo1->setPlainText(QStringLiteral("LANCADO NO CAIXA ERRADO"));
        exc.ToolButton5Click();
        return exc.ModalResult();
    });
    respostas.Responder(mrOk); // "Exclusão efetuada."
    f->tbExcluir->click();
    EXPECT_EQ(linhas("select cxmvsta, cxmvtmecod from cxmv"), QStringLiteral("X,7"));
    delete f;
}

// "&Alterar" refuses a transfer linked to its other leg, a closed day, a title's movement and a reconciled one, in
// that order; a movement free of all four goes into edit.
TEST_F(TelasCaixaTest, WhatAManualMovementRefusesToAlter)
{
    movimento(1, 1, "2026-01-12", "5", 900);
    sql("update cxmv set cxmvcheckdt = null");
    struct Caso {
        const char* ajuste;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"update cxmv set cxmvtcxmvcod = (select tcxmvcod from tcxmv where tcxmvsigla = 'TR'), cxmvdoccod = 9",
         "Não é possível alterar movimentos de transferência entre caixas"},
        {"update cxmv set cxmvtcxmvcod = (select tcxmvcod from tcxmv where tcxmvsigla = 'EF'); "
         "update cxf set cxfdfech = '2026-01-12'",
         "Data de Conciliação não permitida. Caixa fechado."},
        {"update cxf set cxfdfech = '2026-01-10'",
         "Não será permitido alterar o caixa do movimento pois o mesmo pertence a um lançamento de contas "
         "pagar/receber.\r\nSe necessário faça o estorno de baixa"},
        {"update cxmv set cxmvdoccod = 0, cxmvcheckdt = now()",
         "Não é possível alterar movimentos que já foram conciliados!\r\nSe necessário faça o estorno da "
         "conciliação."},
        {"update cxmv set cxmvcheckdt = null", nullptr},
    };
    QPointer<TFormLancCXMV> f = new TFormLancCXMV;
    MostrarAtiva(f);
    for (const Caso& c : casos) {
        sql(c.ajuste);
        f->QueryCadastro.Open(QVariantList{1, 1});
        if (c.mensagem)
            respostas.Responder(mrOk);
        f->tbAlterar->click();
        if (c.mensagem) {
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem)) << c.ajuste;
            EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsBrowse) << c.ajuste;
        } else {
            EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsEdit);
        }
    }
    f->QueryCadastro.Cancel();
    delete f;
}

// The bulk reversal: a transfer's two legs marked reverse once each; a marked row of a closed day reverses none.
TEST_F(TelasCaixaTest, TheBulkReversalIsOneTransaction)
{
    movimento(1, 2, "today", "50", 901, "");
    movimento(2, 2, "today", "50", 900, "");
    movimento(3, 1, "2026-01-11", "20", 900, "");
    sql("update cxmv set cxmvtcxmvcod = (select tcxmvcod from tcxmv where tcxmvsigla = 'TR'), cxmvdoccod = 3 - cxmvcod "
        "where cxmvcod in (1, 2); update cxmv set cxmvdlanc = now() where cxmvcod = 3;"
        "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 1, '2026-01-11')");
    QPointer<TFormEstornoCaixa> f = new TFormEstornoCaixa;
    MostrarAtiva(f);
    Achar<QAbstractButton>(f, "bbSelecionar")->click();
    ASSERT_EQ(f->QueryCxmv.RecordCount(), 3);
    const auto marcar = [&](int codigo) {
        ASSERT_TRUE(f->QueryCxmv.Locate(QStringLiteral("cxmvcod"), codigo));
        f->DBGridCxmv->OnDblClick(*f->DBGridCxmv);
    };
    marcar(1);
    marcar(3);
    respostas.Responder(mrYes).Responder(mrOk);
    f->bbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Exclusão Rejeitada. Caixa fechado."));
    EXPECT_EQ(linhas("select string_agg(cxmvsta, '' order by cxmvcod) from cxmv"), QStringLiteral("BBB"));

    marcar(1);
    marcar(2);
    respostas.Responder(mrYes).Responder(mrOk);
    f->bbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Número de lançamentos estornados: 2"));
    EXPECT_EQ(linhas("select string_agg(cxmvsta || coalesce(cxmvfunparcod, 0), ' ' order by cxmvcod) from cxmv"),
              QStringLiteral("X2 X2 B0"));
    EXPECT_EQ(valor("select count(*) from cxmvs where cxmvscxmvsta = 'X'"), QStringLiteral("2"));
    EXPECT_EQ(f->QueryCxmv.RecordCount(), 1) << "listed again";
    delete f;
}

class ExtratoTest : public TelasCaixaTest {
protected:
    void SetUp() override
    {
        TelasCaixaTest::SetUp();
        movimento(1, 1, "2026-01-11", "100", 900);
        movimento(2, 1, "2026-01-11", "30", 901);
        movimento(3, 1, "2026-01-12", "10", 902);
        movimento(4, 1, "2026-01-12", "1000", 900);
        movimento(5, 2, "2026-01-12", "7", 903);
        sql("update cxmv set cxmvsta = 'X' where cxmvcod = 4;"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, doc_notafiscal) values (1, 1, 'CRC', 'BA', "
            "  10, 'O''BRIEN');"
            "update cxmv set cxmvdoccod = 1, cxmvdlanc = '2026-01-20' where cxmvcod = 3");
    }
    QString acumulados(TFrmExtrMovCx* f)
    {
        QStringList r;
        for (f->QueryMov.First(); !f->QueryMov.Eof(); f->QueryMov.Next())
            r << f->QueryMov[u"cxmv_cod"].AsString() + QLatin1Char('=') + f->QueryMov[u"acumulado"].AsDecimal().Texto();
        return r.join(QLatin1Char(' '));
    }
};

// One desk, two days: the second day's running balance starts at its opening balance; the closed day ends at its
// closing's balance; several desks show no opening or final balance; a quote in a filter is literal.
TEST_F(ExtratoTest, TheStatementRunsFromEachDaysOpeningBalance)
{
    FecharCaixa(dbkuo(), 1, 1, QDate(2026, 1, 11), 2);
    QPointer<TFrmExtrMovCx> f = new TFrmExtrMovCx;
    MostrarAtiva(f);
    f->DTPDe->setDate(QDate(2026, 1, 12));
    f->DTPAte->setDate(QDate(2026, 1, 12));
    f->EditCxCod->setText(QStringLiteral("1"));
    f->Selecionar();
    EXPECT_EQ(acumulados(f), QStringLiteral("3=80.0000")) << "the day opens at the closing's 70,00";
    EXPECT_EQ(f->EditSaldoInicial->text(), QStringLiteral("70,00"));
    EXPECT_EQ(f->EditSaldoFinal->text(), QStringLiteral("80,00"));

    f->DTPDe->setDate(QDate(2026, 1, 11));
    f->Selecionar();
    EXPECT_EQ(acumulados(f), QStringLiteral("1=100.0000 2=70.0000 3=80.0000"));
    EXPECT_EQ(valor("select cxfsaldo from cxf where cxfdfech = '2026-01-11'"), QStringLiteral("70.0000"))
        << "the closed day ends at its closing";
    EXPECT_EQ(f->EditEntradas->text(), QStringLiteral("110,00"));
    EXPECT_EQ(f->EditSaidas->text(), QStringLiteral("30,00"));
    EXPECT_EQ(f->EditDiferenca->text(), QStringLiteral("80,00"));
    EXPECT_EQ(f->QueryContas.RecordCount(), 3);

    // By posting day the list changes, the summaries stay by reconciliation day.
    f->findChild<QAbstractButton*>(QStringLiteral("rgTipoData_1"))->click();
    f->Selecionar();
    EXPECT_EQ(acumulados(f), QStringLiteral("1=100.0000 2=70.0000"));
    EXPECT_EQ(f->QueryContas.RecordCount(), 3);
    f->findChild<QAbstractButton*>(QStringLiteral("rgTipoData_0"))->click();

    f->EditCxCod->setText(QStringLiteral("VÁRIOS"));
    f->findChild<QLineEdit*>(QStringLiteral("EditCxDes"))->setText(QStringLiteral("1,2"));
    f->Selecionar();
    EXPECT_EQ(f->QueryMov.RecordCount(), 4);
    EXPECT_EQ(f->EditSaldoInicial->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f->EditSaldoFinal->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f->EditSaidas->text(), QStringLiteral("37,00"));
    EXPECT_EQ(f->QueryCaixas.RecordCount(), 2);

    f->EditDoc->setText(QStringLiteral("O'BRIEN"));
    f->Selecionar();
    EXPECT_EQ(acumulados(f), QStringLiteral("3=80.0000"));
    f->EditDoc->clear();
    f->EditVlIni->setText(QStringLiteral("1.000,00"));
    f->Selecionar();
    EXPECT_EQ(f->QueryMov.RecordCount(), 4) << "one bound alone filters nothing";
    f->EditVlIni->setText(QStringLiteral("20"));
    f->EditVlFim->setText(QStringLiteral("1.000,00"));
    f->Selecionar();
    EXPECT_EQ(acumulados(f), QStringLiteral("1=100.0000 2=70.0000"));
    f->EditVlIni->clear();
    f->EditVlFim->clear();
    f->EditCxCod->setText(QStringLiteral("1"));
    f->Selecionar();
    FotografarTela(f);
    delete f;
}

} // namespace
