// The portfolio management: the open titles of one direction under the filters, marks that skip titles without an
// account, the move of the marked titles with their history rows, and a move refused whole when a title was settled
// on another workstation meanwhile.
#include "finance/collection/UnGerCartDoc.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Portfolios 1 and 2; client 50's titles of company 1: receivables open (3 in custody, 11 without an account),
// settled (6), of company 2 (5); payables 8 (CPF) and 9 (CPO).
const char* const kTitulos =
    "insert into carteiras (cart_codigo, cart_descricao) values (1, 'SIMPLES'), (2, 'COBRANCA BANCO')"
    "  on conflict (cart_codigo) do update set cart_descricao = excluded.cart_descricao;"
    "insert into par (parcod, pardes, parfan) values (50, 'MERCADO BOM', 'BOM');"
    "insert into conta (conta_id, conta_descricao, conta_tipo) values (900, 'VENDAS', 'R');"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docdsta, docv, docnum, doctccod, docdvenc, docdlan, "
    "  doc_conta_id, docdevparcod, doc_notafiscal, docdbai, docobs, docobsbol, doc_cart_codigo) values"
    " (1, 1, 'CRC', 'LA', '2026-01-05 10:00', 100, '000001', 13, current_date + 1, now(), 900, 50, '501', null, 'ROTA A', null, 1),"
    " (1, 2, 'CRC', 'AC', '2026-01-05 10:00', 210.5, '000002', 13, current_date + 2, now(), 900, 50, '502', null, null, 'Pagar no banco', 1),"
    " (1, 3, 'CRO', 'CS', '2026-01-05 10:00', 5.1, '000003', 12, current_date + 3, now(), 900, 50, '503', null, null, null, 2),"
    " (1, 11, 'CRC', 'LA', '2026-01-05 10:00', 33, '000011', 13, current_date + 5, now(), null, 50, '511', null, null, null, 1),"
    " (2, 5, 'CRC', 'LA', '2026-01-05 10:00', 100, '000005', 13, current_date + 1, now(), 900, 50, '505', null, null, null, 1),"
    " (1, 6, 'CRC', 'BA', '2026-01-05 10:00', 100, '000006', 13, current_date + 1, now(), 900, 50, '506', current_date, null, null, 1),"
    " (1, 8, 'CPF', 'LA', '2026-01-05 10:00', 70, '000008', 13, current_date + 1, now(), 900, 50, '508', null, null, null, 1),"
    " (1, 9, 'CPO', 'LA', '2026-01-05 10:00', 80, '000009', 13, current_date + 1, now(), 900, 50, '509', null, null, null, 1)";

class GerCartDocTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kTitulos);
    }
    QPointer<TFormGerCartDoc> abrir(const char* tipo = "RECEBER")
    {
        QPointer<TFormGerCartDoc> f = new TFormGerCartDoc;
        f->setProperty("Tipo", QString::fromLatin1(tipo));
        MostrarAtiva(f);
        f->CBQData->setChecked(true);
        return f;
    }
    static QString listados(TFormGerCartDoc* f)
    {
        QStringList n;
        if (f->QueryDoc.Active())
            f->QueryDoc.VisitarRegistros([&](bool) {
                n << f->QueryDoc[u"doccod"].AsString() + (f->QueryDoc[u"check"].AsString() == QLatin1String("X") ? "X" : "");
            });
        return n.join(u',');
    }
    static void marcar(TFormGerCartDoc* f, int codigo)
    {
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), codigo)) << codigo;
        f->AlternarMarca();
    }
    ScriptedAnswers respostas;
};

// Each filter narrows the company's open titles of the direction with its value bound; settled titles never show,
// titles in custody do; the payables menu lists only CPF and CPO titles.
TEST_F(GerCartDocTest, TheOpenTitlesOfTheDirectionUnderTheFilters)
{
    QPointer<TFormGerCartDoc> f = abrir();
    EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Gerenciamento de carteira de contas a Receber")));
    EXPECT_EQ(f->ComboCarteiras->currentText(), QStringLiteral("1 SIMPLES"));
    f->tbSelecionarClick();
    EXPECT_EQ(listados(f), QStringLiteral("1,2,3,11"));
    const struct {
        const char *documento, *obs, *obsBoleto, *carteira;
        int situacao;
        const char* esperados;
    } casos[] = {
        {"0000", "", "", "", 0, "1,2,3,11"}, {"'", "", "", "", 0, ""},      {"%", "", "", "", 0, ""},
        {"", "rota", "", "", 0, "1"},        {"", "", "no banco", "", 0, "2"}, {"", "", "", "2", 0, "3"},
        {"", "", "", "", 1, "1,11"},         {"", "", "", "", 2, "2"},        {"", "", "", "", 5, "3"},
    };
    for (const auto& c : casos) {
        f->EditDoc->setText(QString::fromLatin1(c.documento));
        f->EditObs->setText(QString::fromLatin1(c.obs));
        f->EditObsBol->setText(QString::fromLatin1(c.obsBoleto));
        f->EditCart->setText(QString::fromLatin1(c.carteira));
        f->ComboSituacao->setCurrentIndex(c.situacao);
        f->tbSelecionarClick();
        EXPECT_EQ(listados(f), QString::fromLatin1(c.esperados)) << c.documento << "|" << c.obs << "|" << c.situacao;
    }
    delete f;

    QPointer<TFormGerCartDoc> p = abrir("PAGAR");
    EXPECT_TRUE(p->windowTitle().startsWith(QStringLiteral("Gerenciamento de carteira de contas a Pagar")));
    p->tbSelecionarClick();
    EXPECT_EQ(listados(p), QStringLiteral("8,9"));
    delete p;
}

// Marking all counts only the titles with an account; three marked titles move with three history rows of their
// unchanged statuses at the server's time, and the selection that runs again shows their new portfolio.
TEST_F(GerCartDocTest, ThreeTitlesMovedWithTheirHistoryAndShownInTheirNewPortfolio)
{
    QPointer<TFormGerCartDoc> f = abrir();
    respostas.AceitarAvisos();
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione ao menos um documento."));
    f->tbSelecionarClick();
    f->DBGrid1->ClicarTitulo(0);
    EXPECT_EQ(listados(f), QStringLiteral("1X,2X,3X,11"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Qt Documentos selecionados: 3"));
    marcar(f, 11);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Esse documento não possui uma conta."));
    EXPECT_EQ(f->QueryDoc[u"valor_pag"].AsFloat(), 33.0) << "not late: no interest";

    // Answered No, nothing moves.
    f->ComboCarteiras->setCurrentIndex(1);
    respostas.Responder(mrNo);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Tem certeza que deseja enviar esses documentos para esse tipo de carteira?"));
    EXPECT_EQ(linhas("select count(*) from docs"), QStringLiteral("0"));

    const QString antes = linhas("select clock_timestamp()::timestamp");
    respostas.Responder(mrYes);
    f->tbGravarClick();
    EXPECT_EQ(linhas("select string_agg(doccod || ':' || doc_cart_codigo, ',' order by doccod) from doc "
                     "where docempparcod = 1 and doctipo like 'CR%'"),
              QStringLiteral("1:2,2:2,3:2,6:1,11:1"));
    EXPECT_EQ(linhas(QStringLiteral("select string_agg(docsdoccod || ':' || docsdocsta || ':' || docsfunparcod || ':' "
                                    "|| (docsd >= '%1' and docsd <= clock_timestamp()::timestamp), ',' order by docsdoccod) from docs")
                         .arg(antes)),
              QStringLiteral("1:LA:2:true,2:AC:2:true,3:CS:2:true"));
    EXPECT_EQ(linhas("select count(*) from doc where docsta in ('LA', 'AC', 'CS') and docdsta = '2026-01-05 10:00'"),
              QStringLiteral("7"))
        << "the statuses and their times stay";
    EXPECT_EQ(listados(f), QStringLiteral("1,2,3,11"));
    QStringList carteiras;
    f->QueryDoc.VisitarRegistros([&](bool) { carteiras << f->QueryDoc[u"doc_cart_codigo"].AsString(); });
    EXPECT_EQ(carteiras.join(u','), QStringLiteral("2,2,2,1"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(0), QStringLiteral("Qt Documentos selecionados: 0"));
    f->ComboCarteiras->setCurrentIndex(0);
    marcar(f, 1);
    FotografarTela(f, {.Textos = {{"DBGrid1[0,0]", "X"}, {"LabelAguardandoBaixa", "Aguardando Baixa"}, {"ComboCarteiras", "1 SIMPLES"}}});
    delete f;
}

// A title settled on another workstation after the list was read refuses the whole move by its number: no title
// moved, no history row, the marks kept.
TEST_F(GerCartDocTest, ATitleSettledMeanwhileRefusesTheWholeMove)
{
    QPointer<TFormGerCartDoc> f = abrir();
    f->tbSelecionarClick();
    marcar(f, 1);
    marcar(f, 2);
    sql("update doc set docsta = 'BA', docdbai = current_date where doccod = 2");
    f->ComboCarteiras->setCurrentIndex(1);
    respostas.Responder(mrYes).AceitarAvisos();
    f->tbGravarClick();
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("000002"))) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(linhas("select count(*) from doc where doc_cart_codigo = 2"), QStringLiteral("1")) << "title 3 only";
    EXPECT_EQ(linhas("select count(*) from docs"), QStringLiteral("0"));
    EXPECT_EQ(listados(f), QStringLiteral("1X,2X,3,11"));
    delete f;
}

} // namespace
