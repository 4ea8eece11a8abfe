// The receivables settlement screen: the interest suggestion on and off, a paid value below and above the value, the
// cash desk of a user without the right to choose it, and one settlement of a title however many screens hold it.
#include "DadosReceber.h"
#include "finance/receivables/UnFormBaixaCReceb.h"
#include "framework/data/Database.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class BaixaCRecebTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kDadosReceber);
        // Title 11 fell due ten days ago; user 3 (JOAO) works at desk 1; desk 2 is the bank.
        sql("update doc set docdvenc = current_date - 10 where doccod = 11;"
            "update conf set conf_tx_juros = 3, conf_mora = 0, conf_agrup_doc_baixa = 'N' where confempparcod = 1;"
            "insert into cx (cxcod, cxdes) values (2, 'BANCO');"
            "update tc set tclancx = 'S' where tccod = 1;"
            "insert into par (parcod, pardes) values (3, 'JOAO');"
            "insert into fun (funparcod, funempparcod, funcxcod) values (3, 1, 1);");
    }
    QPointer<TFormBaixaCReceb> abrir(const char* codigos = "11,12")
    {
        QPointer<TFormBaixaCReceb> f = new TFormBaixaCReceb;
        f->CarregarDocumentos(QString::fromLatin1(codigos));
        MostrarAtiva(f);
        return f;
    }
    static TDataSet& lista(TFormBaixaCReceb* f) { return f->QueryDoc; }
    static QString valores(TFormBaixaCReceb* f)
    {
        TDataSet& d = lista(f);
        return d[u"docdescb"].AsDecimal().Texto() + QLatin1Char('/') + d[u"docjurosb"].AsDecimal().Texto() +
               QLatin1Char('/') + d[u"valor_pag"].AsDecimal().Texto();
    }
    ScriptedAnswers respostas;
};

// With the company's suggestion the interest is f_calc_juros' to the payment date and the money columns cannot be
// typed into; without it they can, interest starts at zero, and a typed paid value below or above the value turns
// into discount or interest.
TEST_F(BaixaCRecebTest, InterestSuggestionAndThePaidValue)
{
    sql("update conf set conf_sug_valor_juros = 'S' where confempparcod = 1");
    QPointer<TFormBaixaCReceb> f = abrir();
    TDataSet& d = lista(f);
    ASSERT_TRUE(d.Locate(QStringLiteral("doccod"), 11));
    EXPECT_EQ(valores(f), QStringLiteral("0.0000/1.0000/101.0000")) << "3 % a month for ten days";
    FotografarTela(f, {nullptr, -1, {{"LabelQtde", QStringLiteral("Qtde. 2")},
                                     {"LabelTotalPago", QStringLiteral("Valor Total Pago 151,00")}}});
    for (const char* c : {"docdescb", "docjurosb", "valor_pag"})
        EXPECT_TRUE(f->DBGridDoc->ColumnByFieldName(QLatin1String(c))->ReadOnly()) << c;
    d.Edit();
    d[u"docdpag"].SetAsDate(QDate::currentDate().addDays(-5));
    EXPECT_EQ(valores(f), QStringLiteral("0.0000/0.5000/100.5000"));
    d[u"docdpag"].SetAsDate(QDate::currentDate().addDays(-10));
    EXPECT_EQ(valores(f), QStringLiteral("0.0000/0.0000/100.0000")) << "paid on its due date";
    d.Cancel();
    delete f;

    sql("update conf set conf_sug_valor_juros = 'N' where confempparcod = 1");
    f = abrir();
    TDataSet& s = lista(f);
    ASSERT_TRUE(s.Locate(QStringLiteral("doccod"), 11));
    EXPECT_EQ(valores(f), QStringLiteral("0.0000/0.0000/100.0000"));
    for (const char* c : {"docdescb", "docjurosb", "valor_pag"})
        EXPECT_FALSE(f->DBGridDoc->ColumnByFieldName(QLatin1String(c))->ReadOnly()) << c;
    struct Caso {
        const char* campo;
        const char* valor;
        const char* esperado;
    } casos[] = {
        {"valor_pag", "92.5", "7.5000/0.0000/92.5000"},   // below: a discount
        {"valor_pag", "104", "0.0000/4.0000/104.0000"},   // above: interest
        {"valor_pag", "100", "0.0000/4.0000/100.0000"},   // equal: nothing changes
        {"docdescb", "3", "3.0000/4.0000/101.0000"},      // a discount typed: the paid value follows
    };
    s.Edit();
    for (const Caso& c : casos) {
        s[QString::fromLatin1(c.campo)].SetAsDecimal(*TDecimal::DeTexto(QString::fromLatin1(c.valor)));
        EXPECT_EQ(valores(f), QString::fromLatin1(c.esperado)) << c.campo << " " << c.valor;
    }
    s.Cancel();
    delete f;
}

// A user without the right settles into his own desk, whatever the edit says; with the right he chooses it; with
// no desk of his own "Baixar" asks for one and writes nothing.
TEST_F(BaixaCRecebTest, TheDeskOfAUserWithoutTheRight)
{
    Entrar(3, QStringLiteral("joao"));
    QPointer<TFormBaixaCReceb> f = abrir("12");
    EXPECT_EQ(f->EditCxCod->text(), QStringLiteral("1"));
    EXPECT_TRUE(f->EditCxCod->isReadOnly());
    EXPECT_FALSE(f->sbCx->isEnabled());
    f->EditCxCod->setText(QStringLiteral("2"));
    respostas.Responder(mrOk);
    Achar<QAbstractButton>(f, "bbBaixar")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Baixa realizada com Sucesso."));
    EXPECT_TRUE(f->Sucesso());
    EXPECT_EQ(linhas("select string_agg(cxmvcxcod || ':' || round(cxmvv, 2), ' ') from cxmv"), QStringLiteral("1:50.00"));
    delete f;

    sql("insert into privesp (privespusucod, privespacao) values (3, 'PERMITIR_SELECIONAR_CAIXA_BAIXA_CONTA_RECEBER')");
    f = abrir("11");
    EXPECT_FALSE(f->EditCxCod->isReadOnly());
    f->EditCxCod->setText(QStringLiteral("2"));
    respostas.Responder(mrOk);
    Achar<QAbstractButton>(f, "bbBaixar")->click();
    EXPECT_EQ(linhas("select string_agg(cxmvcxcod || ':' || round(cxmvv, 2), ' ' order by cxmvcod) from cxmv"),
              QStringLiteral("1:50.00 2:100.00"));
    delete f;

    sql("update fun set funcxcod = null where funparcod = 3; delete from privesp;"
        "update doc set docsta = 'LA', docdbai = null where doccod = 12");
    f = abrir("12");
    EXPECT_EQ(f->EditCxCod->text(), QString());
    respostas.Responder(mrOk);
    Achar<QAbstractButton>(f, "bbBaixar")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o Caixa."));
    EXPECT_FALSE(f->Sucesso());
    EXPECT_EQ(linhas("select count(*) from cxmv"), QStringLiteral("2"));
    delete f;
}

// Two screens hold one title: the first settles it and closes; the second is refused by the check and writes
// nothing, so the title has one settlement, one history row and one movement.
TEST_F(BaixaCRecebTest, TheSettlementLandsOnce)
{
    QPointer<TFormBaixaCReceb> primeira = abrir("11"), segunda = abrir("11");
    for (TFormBaixaCReceb* f : {primeira.data(), segunda.data()})
        f->EditCxCod->setText(QStringLiteral("1"));
    respostas.Responder(mrOk);
    Achar<QAbstractButton>(primeira, "bbBaixar")->click();
    EXPECT_TRUE(primeira->Sucesso());
    EXPECT_FALSE(primeira->isVisible());
    respostas.Responder(mrOk);
    Achar<QAbstractButton>(segunda, "bbBaixar")->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("já foi baixado anteriormente")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_FALSE(segunda->Sucesso());
    EXPECT_TRUE(segunda->isVisible()) << "left open with the rows as edited";
    EXPECT_EQ(linhas("select docsta from doc where doccod = 11") + QLatin1Char('|') +
                  linhas("select count(*) from docs where docsdoccod = 11 and docsdocsta = 'BA'") + QLatin1Char('|') +
                  linhas("select count(*) from cxmv where cxmvdoccod = 11"),
              QStringLiteral("BA|1|1"));
    delete primeira;
    delete segunda;
}

} // namespace
