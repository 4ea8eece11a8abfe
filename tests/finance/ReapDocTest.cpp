// The re-presentation of cheques: reached from the menu; the waiting cheques of every company; a No that writes
// nothing and a later Yes that writes only the rows then marked, each 'DR' cheque 'RE' due today with its history
// row under its own company; a selection worth nothing; a title changed meanwhile refuses the run. No screen writes
// 'DR' yet: the tests seed it.
#include "finance/TelasFinanceiro.h"
#include "finance/cheques/UnFormReapDoc.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Cheque type 18 and bank slip type 19; return reason 1. Cheques waiting: 61 and 62 of company 1, 63 of company 2;
// not listed: 64 open, 65 a bank slip waiting.
const char* const kCheques =
    "insert into par (parcod, pardes, parfan) values (50, 'MERCADO BOM', 'BOM');"
    "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx) values (18, 'CHEQUE', 'CH', 'N', 'S'), "
    "  (19, 'BOLETO', 'BO', 'N', 'S');"
    "insert into tdvch (tdvchcod, tdvchdes, tdvchsigla) values (1, 'SEM FUNDOS', 'RE');"
    "insert into doc (docempparcod, doccod, doctipo, docsta, docdsta, docv, docnum, doctccod, docdvenc, docdvenco, "
    "  docdlan, docdpag, docdbai, docdevparcod, doctdvchcod, docbancod, docag, doccc) values"
    " (1, 61, 'CRC', 'DR', '2026-01-05 10:00', 100, '000061', 18, current_date - 30, current_date - 30, now(), "
    "  current_date - 20, current_date - 20, 50, 1, 1, '0001', '123'),"
    " (1, 62, 'CRO', 'DR', '2026-01-05 10:00', 250.5, '000062', 18, current_date - 10, current_date - 10, now(), "
    "  current_date - 5, current_date - 5, 50, 1, 1, '0001', '123'),"
    " (2, 63, 'CRC', 'DR', '2026-01-05 10:00', 80, '000063', 18, current_date - 8, current_date - 8, now(), "
    "  null, null, 50, 1, 1, '0001', '123'),"
    " (1, 64, 'CRC', 'LA', '2026-01-05 10:00', 90, '000064', 18, current_date, current_date, now(), null, null, 50, "
    "  null, 1, '0001', '123'),"
    " (1, 65, 'CRC', 'DR', '2026-01-05 10:00', 70, '000065', 19, current_date, current_date, now(), null, null, 50, "
    "  1, 1, '0001', '123')";

class ReapDocTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql(kCheques);
    }
    QPointer<TFormReapDoc> abrir()
    {
        QPointer<TFormReapDoc> f = new TFormReapDoc;
        MostrarAtiva(f);
        f->tbSelecionarClick();
        return f;
    }
    static QString listados(TFormReapDoc* f)
    {
        QStringList n;
        f->QueryDoc.VisitarRegistros([&](bool) {
            n << f->QueryDoc[u"doccod"].AsString() + (f->QueryDoc[u"check"].AsString() == QLatin1String("X") ? "X" : "");
        });
        return n.join(u',');
    }
    static void marcar(TFormReapDoc* f, int codigo)
    {
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), codigo)) << codigo;
        f->DBGrid1->OnDblClick(*f->DBGrid1);
    }
    // Status, due today, payment and settlement dates, reason, and the history rows (company:status:user).
    QString cheques()
    {
        return linhas("select string_agg(doccod || ':' || docsta || ':' || (docdvenc = current_date) || ':' || "
                      "coalesce(docdpag::text, '-') || ':' || coalesce(docdbai::text, '-') || ':' || doctdvchcod || "
                      "':' || coalesce((select string_agg(docsdocempparcod || '/' || docsdocsta || '/' || "
                      "docsfunparcod, ' ') from docs where docsdoccod = doccod), '-'), ' ' order by doccod) "
                      "from doc where doccod in (61, 62, 63)");
    }
    ScriptedAnswers respostas;
};

TEST_F(ReapDocTest, ReachedFromTheMenu)
{
    InstalarTelasFinanceiro();
    TMenuTeste menu;
    auto* f = menu.Rotina<TFormReapDoc>("Reapresentação de Cheques", "212", "TFormReapDoc");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Reapresentação de Cheques - [TAVOREN] - ") +
                                    valor("select upper(pardes) from par where parcod = 1"));
    EXPECT_FALSE(f->QueryDoc.Active()) << "empty until selected";
}

// A No leaves the list's marks and writes nothing; the later Yes writes only the rows marked then: 62 and company
// 2's 63, each 'RE', due today, open again, its reason kept, its history row under its own company.
TEST_F(ReapDocTest, ANoWritesNothingAndALaterYesOnlyTheRowsMarked)
{
    QPointer<TFormReapDoc> f = abrir();
    EXPECT_EQ(listados(f), QStringLiteral("61,62,63")) << "every company's waiting cheques";
    marcar(f, 61);
    marcar(f, 63);
    EXPECT_EQ(f->StatusBar2->TextoPainel(1), QStringLiteral("180,00"));
    respostas.Responder(mrNo);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("Número de documentos a reapresentar: 2. Prosseguir reapresentação?"));
    const QString antes = cheques();
    EXPECT_EQ(antes.count(QStringLiteral(":DR:")), 3) << antes.toStdString();
    EXPECT_EQ(linhas("select count(*) from docs"), QStringLiteral("0"));

    marcar(f, 61);
    marcar(f, 62);
    EXPECT_EQ(listados(f), QStringLiteral("61,62X,63X"));
    FotografarTela(f, {.Textos = {{"DBGrid1[1,0]", QStringLiteral("X")},
                                  {"DBGrid1[1,11]", QStringLiteral("SEM FUNDOS")}}});
    respostas.Responder(mrYes);
    f->tbGravarClick();
    const QString hoje = QDate::currentDate().addDays(-20).toString(Qt::ISODate);
    EXPECT_EQ(cheques(), QStringLiteral("61:DR:false:%1:%1:1:- 62:RE:true:-:-:1:1/RE/2 63:RE:true:-:-:1:2/RE/2")
                             .arg(hoje));
    EXPECT_EQ(linhas("select count(*) from cxmv"), QStringLiteral("0"));
    EXPECT_EQ(listados(f), QStringLiteral("61"));
    EXPECT_EQ(f->StatusBar2->TextoPainel(1), QStringLiteral("00,00"));
    delete f;
}

// Nothing marked (or marks worth nothing) is no selection; a search with no match keeps the row; a cheque changed
// on another workstation after the selection refuses the run, nothing written.
TEST_F(ReapDocTest, NoSelectionASearchAndAChequeChangedMeanwhile)
{
    QPointer<TFormReapDoc> f = abrir();
    respostas.Responder(mrOk);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione ao menos um documento."));

    ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 62));
    respostas.ResponderTexto(QStringLiteral("999")).Responder(mrOk);
    f->DBGrid1->OnTitleClick(*f->DBGrid1, *f->DBGrid1->ColumnByFieldName(QStringLiteral("docnum")));
    EXPECT_EQ(respostas.Entradas().last().titulo, QStringLiteral("Busca de cheques"));
    EXPECT_EQ(respostas.Entradas().last().nome, QStringLiteral("Informe (o/a) Documento."));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Cheque não encontrado."));
    EXPECT_EQ(f->QueryDoc[u"doccod"].AsInteger(), 62);

    marcar(f, 61);
    marcar(f, 62);
    sql("update doc set docsta = 'BA' where doccod = 62");
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravarClick();
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith(QStringLiteral("O Cheque: 000062 (Cod.Lanc 62)")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(linhas("select string_agg(docsta, ' ' order by doccod) from doc where doccod in (61, 62)"),
              QStringLiteral("DR BA"));
    EXPECT_EQ(linhas("select count(*) from docs"), QStringLiteral("0"));
    EXPECT_EQ(listados(f), QStringLiteral("61X,62X,63"));
    delete f;
}

} // namespace
