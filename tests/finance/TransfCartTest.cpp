// The transfer of titles between portfolios: reached from the menu; the open receivables of the company only; a
// marked portfolio emptied into another, a title already there moved with its history row; marks and totals; the
// refusals, among them a title settled after the selection, which moves none.
#include "finance/TelasFinanceiro.h"
#include "finance/collection/UnFormTransfCart.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Portfolios 1 and 2; client 50's receivables of company 1: 1, 2 open in portfolio 1, 4 open in 2, 3 in custody,
// 6 settled; 5 of company 2; 8 a payable.
const char* const kTitulos =
    "insert into carteiras (cart_codigo, cart_descricao) values (1, 'SIMPLES'), (2, 'COBRANCA BANCO')"
    "  on conflict (cart_codigo) do update set cart_descricao = excluded.cart_descricao;"
    "insert into par (parcod, pardes, parfan) values (50, 'MERCADO BOM', 'BOM');"
    "insert into cli (cliparcod) values (50);"
    "insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R');"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docdsta, docv, docnum, doctccod, docdvenc, docdlan, "
    "  doc_conta_id, docdevparcod, doc_notafiscal, docparc, docdbai, doc_cart_codigo) values"
    " (1, 1, 'CRC', 'LA', '2026-01-05 10:00', 100, '000001', 13, current_date + 1, now(), 900, 50, '501', '1', null, 1),"
    " (1, 2, 'CRO', 'LA', '2026-01-05 10:00', 210.5, '000002', 13, current_date + 2, now(), 900, 50, '502', '', null, 1),"
    " (1, 4, 'CRC', 'LA', '2026-01-05 10:00', 40, '000004', 13, current_date + 4, now(), 900, 50, '504', '1', null, 2),"
    " (1, 3, 'CRC', 'CS', '2026-01-05 10:00', 5.1, '000003', 12, current_date + 3, now(), 900, 50, '503', '1', null, 1),"
    " (1, 6, 'CRC', 'BA', '2026-01-05 10:00', 100, '000006', 13, current_date + 1, now(), 900, 50, '506', '1', current_date, 1),"
    " (2, 5, 'CRC', 'LA', '2026-01-05 10:00', 100, '000005', 13, current_date + 1, now(), 900, 50, '505', '1', null, 1),"
    " (1, 8, 'CPF', 'LA', '2026-01-05 10:00', 70, '000008', 13, current_date + 1, now(), 900, 50, '508', '1', null, 1)";

class TransfCartTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kTitulos);
    }
    QPointer<TFormTransfCart> abrir()
    {
        QPointer<TFormTransfCart> f = new TFormTransfCart;
        MostrarAtiva(f);
        f->CheckQData->setChecked(true);
        return f;
    }
    static QString listados(TFormTransfCart* f)
    {
        QStringList n;
        f->QueryDoc.VisitarRegistros([&](bool) {
            n << f->QueryDoc[u"doccod"].AsString() + (f->QueryDoc[u"check"].AsString() == QLatin1String("X") ? "X" : "");
        });
        return n.join(u',');
    }
    static void marcar(TFormTransfCart* f, int codigo)
    {
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), codigo)) << codigo;
        f->gridDocumentos->OnDblClick(*f->gridDocumentos);
    }
    static QString totais(TFormTransfCart* f)
    {
        return f->StatusBarBoleto->TextoPainel(0) + u'|' + f->StatusBarBoleto->TextoPainel(1) + u'|' +
               f->StatusBarBoleto->TextoPainel(2);
    }
    QString carteiras()
    {
        return linhas("select string_agg(doccod || ':' || doc_cart_codigo, ' ' order by doccod) from doc");
    }
    ScriptedAnswers respostas;
};

TEST_F(TransfCartTest, ReachedFromTheMenu)
{
    InstalarTelasFinanceiro();
    TMenuTeste menu;
    auto* f = menu.Rotina<TFormTransfCart>("Transferência de Carteira de Títulos", "215", "TFormTransfCart");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->DtiAntecip->date(), QDate::currentDate());
}

// Portfolio 1 marked whole and moved to 2 leaves none of its titles in 1 - title 4, already in 2, moved too with its
// history row - and the same selection is empty afterwards; the history rows keep each title's status.
TEST_F(TransfCartTest, APortfolioEmptiedIntoAnother)
{
    QPointer<TFormTransfCart> f = abrir();
    f->Selecionar();
    EXPECT_EQ(listados(f), QStringLiteral("1,2,4")) << "open receivables of the company only";
    EXPECT_EQ(f->QueryDoc.Locate(QStringLiteral("doccod"), 1) ? f->QueryDoc[u"doc_notafiscal"].AsString() : QString(),
              QStringLiteral("501-1"));
    f->EditCarBCod->setText(QStringLiteral("1"));
    f->Selecionar();
    EXPECT_EQ(listados(f), QStringLiteral("1,2"));
    EXPECT_EQ(totais(f), QStringLiteral("Nº títulos selecionados: 0|Total títulos selecionados: 0,00|Nº de Títulos: 2"));
    f->gridDocumentos->OnTitleClick(*f->gridDocumentos, *f->gridDocumentos->Columns(0));
    EXPECT_EQ(totais(f),
              QStringLiteral("Nº títulos selecionados: 2|Total títulos selecionados: 310,50|Nº de Títulos: 2"));
    f->gridDocumentos->OnTitleClick(*f->gridDocumentos, *f->gridDocumentos->Columns(0));
    EXPECT_EQ(totais(f), QStringLiteral("Nº títulos selecionados: 0|Total títulos selecionados: 0,00|Nº de Títulos: 2"))
        << "unmarked through the title";
    f->gridDocumentos->OnTitleClick(*f->gridDocumentos, *f->gridDocumentos->Columns(0));
    f->EditCartCod->setText(QStringLiteral("2"));
    FotografarTela(f, {.Textos = {{"gridDocumentos[0,0]", QStringLiteral("X")},
                                  {"gridDocumentos[1,3]", QStringLiteral("SIMPLES")},
                                  {"EditCartCod", QStringLiteral("2")}}});
    respostas.Responder(mrYes);
    f->btnTransferir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja transfeir de carteira os títulos selecionados?"));
    EXPECT_EQ(carteiras(), QStringLiteral("1:2 2:2 3:1 4:2 5:1 6:1 8:1"));
    EXPECT_EQ(listados(f), QString()) << "the same selection is empty";

    // Title 4, already in portfolio 2, moved anyway.
    f->EditCarBCod->clear();
    f->Selecionar();
    marcar(f, 4);
    respostas.Responder(mrYes);
    f->btnTransferir->click();
    EXPECT_EQ(linhas("select string_agg(docsdoccod || ':' || docsdocsta || ':' || docsfunparcod, ' ' "
                     "order by docsdoccod) from docs"),
              QStringLiteral("1:LA:2 2:LA:2 4:LA:2"));
    delete f;
}

// No portfolio, nothing marked, a No: nothing changes. A title settled after the selection refuses the move by its
// number; none moves and the marks stay, so the move can be repeated.
TEST_F(TransfCartTest, TheRefusalsMoveNothing)
{
    QPointer<TFormTransfCart> f = abrir();
    f->Selecionar();
    respostas.Responder(mrOk);
    f->btnTransferir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe a carteira."));
    f->EditCartCod->setText(QStringLiteral("2"));
    respostas.Responder(mrOk);
    f->btnTransferir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione ao menos um Título."));
    marcar(f, 1);
    marcar(f, 2);
    respostas.Responder(mrNo);
    f->btnTransferir->click();
    EXPECT_EQ(carteiras(), QStringLiteral("1:1 2:1 3:1 4:2 5:1 6:1 8:1"));

    sql("update doc set docsta = 'BA', docdbai = current_date where doccod = 2");
    respostas.Responder(mrYes).Responder(mrOk);
    f->btnTransferir->click();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("O Documento: 000002 (Cod.Lanc 2)")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(carteiras(), QStringLiteral("1:1 2:1 3:1 4:2 5:1 6:1 8:1"));
    EXPECT_EQ(linhas("select count(*) from docs"), QStringLiteral("0"));
    EXPECT_EQ(listados(f), QStringLiteral("1X,2X,4"));
    delete f;
}

} // namespace
