// The renegotiation of payable titles driven as the clerk does: advanced titles listed, the new row's installment
// text from the ticked titles, the value stored as typed and the party's credit left alone.
#include "finance/payables/UnFormRenDocCPag.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class RenegociacaoPagarTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Supplier 60 (also a client with 30,00 of credit) owes nothing; the company owes it 11 (100,00, open) and
        // 12 (50,00 with 5,00 off, advanced), installments 1/3 and 2/3 of one entry.
        sql("insert into par (parcod, pardes, parfan) values (60, 'FORNECEDOR SUL', 'SUL');"
            "insert into cli (cliparcod, clipz, clicred) values (60, 10, 30);"
            "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx) values (1, 'BOLETO', 'DH', 'N', 'N');"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (901, 'ALUGUEL', 'D');"
            "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (7, 'LOJA', 1);"
            "insert into carteiras (cart_codigo, cart_descricao) values (1, 'SIMPLES') "
            "on conflict (cart_codigo) do update set cart_descricao = excluded.cart_descricao;"
            "insert into cx (cxcod, cxdes) values (1, 'CAIXA');"
            "insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprvt) values (1, 1, 'CPO', 60, 150);"
            "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv) values (1, 1, 1, 100), (1, 1, 2, 50);"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docdesc, docnum, doctccod, docdvenc, "
            "  docdemi, docdlan, doc_conta_id, doc_cc_id, doc_cart_codigo, doc_d_competencia, docdevparcod, docparc) "
            "  values"
            " (1, 11, 'CPO', 'LA', 100, 0, '000011', 1, current_date + 10, current_date, now(), 901, 7, 1, "
            "  current_date, 60, '1/3'),"
            " (1, 12, 'CPO', 'AN', 50, 5, '000012', 1, current_date + 200, current_date, now(), 901, 7, 1, "
            "  current_date, 60, '2/3');"
            "insert into cde values (1, 1, 1, 11), (1, 1, 2, 12);"
            "select setval('seq_doc', 100);"
            "update usu set usu_ren_ef_desc = 0, usu_ren_ef_juros = 0 where usufunparcod = 2");
    }
    static void marcar(TFormRenDocCPag* f, int codigo)
    {
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), codigo));
        f->AlternarMarcacao();
    }
    ScriptedAnswers respostas;
};

// 100,00 and an advanced 50,00 with 5,00 off become one title of 150,00 with 5,00 of discount, stored as 150,00;
// one ticked title lends its installment text, two give " 1/3, 2/3"; the party's credit is not touched.
TEST_F(RenegociacaoPagarTest, TwoTitlesBecomeOneStoredAsTyped)
{
    QPointer<TFormRenDocCPag> f = new TFormRenDocCPag;
    MostrarAtiva(f);
    EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Renegocição de Títulos a Pagar")));
    respostas.Responder(mrOk);
    f->tbBaixarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione um documento para ser baixado."));

    f->CheckQData->setChecked(true);
    f->EditCxCod->setText(QStringLiteral("1"));
    f->tbSelecionarClick();
    ASSERT_EQ(f->QueryDoc.RecordCount(), 2) << "the advanced title is listed";

    marcar(f, 12);
    f->InserirNovoTitulo();
    EXPECT_EQ(f->QueryDocRen[u"docparc"].AsString(), QStringLiteral("2/3"));
    f->QueryDocRen.Delete();
    f->DBGrid1->setFocus(); // the old list shows every title again
    marcar(f, 11);
    f->InserirNovoTitulo();
    ASSERT_EQ(f->QueryDocRen.RecordCount(), 1);
    EXPECT_EQ(f->QueryDocRen[u"docparc"].AsString(), QStringLiteral(" 1/3, 2/3"));
    EXPECT_EQ(f->QueryDocRen[u"doctipo"].AsString(), QStringLiteral("CPO")) << "taken from the current title";
    EXPECT_EQ(f->QueryDocRen[u"docv"].AsDecimal().Texto(), QStringLiteral("150.0000"));
    EXPECT_EQ(f->QueryDocRen[u"docdesc"].AsDecimal().Texto(), QStringLiteral("5.0000"));

    respostas.Responder(mrYes); // "Número de documentos a renegociar: 2. Prosseguir renegociação?"
    f->tbGravarClick();
    EXPECT_EQ(linhas("select doccod, docsta, docv, docdesc, docparc from doc order by doccod"),
              QStringLiteral("11,RN,100.0000,0.0000,1/3;12,RN,50.0000,5.0000,2/3;101,LA,150.0000,5.0000, 1/3, 2/3"));
    EXPECT_EQ(linhas("select clicred from cli where cliparcod = 60") + linhas("select count(*) from clicred"),
              QStringLiteral("30.00000"));
    EXPECT_EQ(linhas("select cdecprpgcod from cde where cdedoccod = 101 order by 1"), QStringLiteral("1;2"));
    delete f;
}

} // namespace
