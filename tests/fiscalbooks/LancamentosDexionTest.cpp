// The accounting postings file of "Ambiente Dexion" against months checked by hand: an entry of two titles settled
// through a desk (five numbered lines), a title unsettled and a movement through a desk without an account left out
// with the numbering going on, a party without codes listed and written with history 0, an observation of two lines
// and a "|" on one line; a company chosen, none chosen (titles through each entry's own company), an empty period.

#include "fiscalbooks/accounting/UnAmbienteDexion.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/GoldenTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>

namespace tavoren::test {
namespace {

// Runs the accounting export screen over one small seeded set of payables and compares the file it
// writes with golden files. SetUp fills the tables, opens the form and points it at a temporary
// folder and at November 2026. A test then changes at most the company or the dates, calls
// bbGerarClick directly and reads the returned path and counts, the file on disk, the memo and the
// last message. The golden files and the expected counts both depend on the seed rows, so a
// changed amount, date or code there means new expectations in the tests as well.
class LancamentosDexionTest : public CadastroTest {
protected:
    // The form is created after the rows, the login and the scripted answers are in place, and its
    // folder and period are set last, once it is showing.
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        respostas.AceitarAvisos();
        // Companies 1 and 20 both own an entry 10 with a title 100, so a join that forgot the
        // company would mix them up. Title 101 is 500 plus 10 of interest less 2 of discount,
        // hence its movement of 508; entry 11 is 250.5, split into 125 unsettled and 125.5 settled
        // through desk 6. Entries 12 and 13 stay out, one issued on 31 October and the other with
        // status 'C'. The doubled backslashes reach the server as \r\n inside an E'' string, which
        // turns them into a real line break.
        sql("insert into par (parcod, pardes, parfan, parsit) values (20, 'FILIAL UM LTDA', 'FILIAL 1', 'A'),"
            " (60, 'FORNECEDOR A LTDA', 'FORN A', 'A'), (50, 'CLIENTE SEM CONTA', 'CLIENTE', 'A');"
            "insert into emp (empparcod) values (20);"
            "insert into forn (forparcod, forcodcont, forcodhistcont) values (60, '2.1.05', 120);"
            "insert into cli (cliparcod) values (50);"
            "insert into conta (conta_id, conta_descricao, conta_conta_contabil) values (31, 'COMPRAS', '4.1.01'),"
            " (32, 'DESPESAS GERAIS', null) on conflict (conta_id) do update set conta_descricao = excluded.conta_descricao,"
            " conta_conta_contabil = excluded.conta_conta_contabil;"
            "insert into cx (cxcod, cxdes, cx_conta_contabil) values (5, 'BANCO', '1.1.02'), (6, 'CAIXA', null);"
            "insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprsta, cprdemi, cprdlan, cprvt, cprobs,"
            " cpr_conta_id, cprdocnum) values"
            " (1, 10, 'P', 60, 'A', '2026-11-05', '2026-11-06', 1000, E'PRIMEIRA LINHA\\r\\nSEGUNDA|LINHA', 31, '123'),"
            " (1, 11, 'P', 50, 'A', '2026-11-10', '2026-11-10', 250.5, '', 32, '124'),"
            " (1, 12, 'P', 60, 'A', '2026-10-31', '2026-10-31', 99, '', 31, '99'),"
            " (1, 13, 'P', 60, 'C', '2026-11-12', '2026-11-12', 98, '', 31, '98'),"
            " (20, 10, 'P', 60, 'A', '2026-11-15', '2026-11-15', 300, 'DA FILIAL', 31, '500');"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docjurosb, docdescb, docdemi, doc_conta_id,"
            " docdevparcod, doc_notafiscal, docobs) values"
            " (1, 100, 'P', 'BA', 500, 0, 0, '2026-11-05', 31, 60, '123', 'PARCELA 1'),"
            " (1, 101, 'P', 'BA', 500, 10, 2, '2026-11-05', 31, 60, '123', 'PARCELA 2'),"
            " (1, 102, 'P', 'LA', 125, 0, 0, '2026-11-10', 32, 50, '124', ''),"
            " (1, 103, 'P', 'BA', 125.5, 0, 0, '2026-11-10', 32, 50, '124', ''),"
            " (20, 100, 'P', 'BA', 300, 0, 0, '2026-11-15', 31, 60, '500', '');"
            "insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values"
            " (1, 10, 1, 100), (1, 10, 2, 101), (1, 11, 1, 102), (1, 11, 2, 103), (20, 10, 1, 100);"
            "insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvdoccod, cxmvsta, cxmvv, cxmv_d_conc, cxmvdlanc,"
            " cxmvnumdoc, cxmv_conta_id, cxmvobs, cxmvparcod) values"
            " (1, 1000, 5, 100, 'B', 500, '2026-11-20', '2026-11-20', '123/1', 31, 'PAGO', 60),"
            " (1, 1001, 5, 101, 'B', 508, '2026-11-21', '2026-11-21', '123/2', 31, '', 60),"
            " (1, 1002, 6, 103, 'B', 125.5, '2026-11-22', '2026-11-22', '124/2', 32, '', 50),"
            " (20, 2000, 5, 100, 'B', 300, '2026-11-25', '2026-11-25', '500/1', 31, '', 60)");
        f = new TFormAmbienteDexion;
        MostrarAtiva(f);
        f->EditLocal->setText(pasta.path());
        f->dtExpDe->setDate(QDate(2026, 11, 1));
        f->dtExpAte->setDate(QDate(2026, 11, 30));
    }
    // The form goes before the base fixture's teardown, so it does not outlive what the base set
    // up. The QPointer reads null if the form is already destroyed, and deleting null does
    // nothing.
    void TearDown() override
    {
        delete f.data();
        CadastroTest::TearDown();
    }
    // A file that cannot be opened gives empty bytes, so the failure shows up in the comparison
    // made by the caller.
    QByteArray arquivo(const QString& caminho)
    {
        QFile a(caminho);
        return a.open(QIODevice::ReadOnly) ? a.readAll() : QByteArray();
    }

    // The folder and whatever was exported into it are removed when the fixture object is
    // destroyed.
    QTemporaryDir pasta;
    ScriptedAnswers respostas;
    QPointer<TFormAmbienteDexion> f;
};

TEST_F(LancamentosDexionTest, ACompanysMonthAgainstItsGoldenFile)
{
    // With company 1 chosen, company 20's entry 10 must stay out although it falls in the same
    // month.
    f->EditEmp->setText(QStringLiteral("1"));
    const TResultadoLancamentosDexion r = f->bbGerarClick();
    // The name carries both ends of the period as ddMMyyyy.
    EXPECT_EQ(r.Arquivo, pasta.filePath(QStringLiteral("Exportacao_01112026_30112026.txt")));
    EXPECT_EQ(r.Lancamentos, 2);
    // Five lines come from entry 10 and two from entry 11, whose unsettled title and movement
    // through desk 6 add none.
    EXPECT_EQ(r.Linhas, 7);
    ConferirGoldenEscrito(arquivo(r.Arquivo), CaminhoFonte(TAVOREN_GOLDEN "/Exportacao_empresa_novembro.txt"));
    // Party 50 has a client row without codes, so it is listed once on each side, yet its entry is
    // still among the two exported. Account 32 and desk 6, which have no accounting code either,
    // are not listed.
    EXPECT_EQ(f->Memo2->toPlainText(),
              QStringLiteral("** Validação\n\n** Conta Debito\n*** Parceiro 50 sem conta de débito cadastrada\n\n"
                             "** Conta Credito\n*** Parceiro 50 sem conta de credito cadastrada\n\n"
                             "** Fim das validações"));
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Arquivo exportado com sucesso em: ") + r.Arquivo);
}

TEST_F(LancamentosDexionTest, NoCompanyTakesEachEntrysTitlesInItsOwnCompany)
{
    const TResultadoLancamentosDexion r = f->bbGerarClick();
    EXPECT_EQ(r.Lancamentos, 3);
    // Company 20's single entry adds three lines to the seven of company 1. Had title 100 been
    // looked up by its code alone, entries of both companies would have claimed it.
    EXPECT_EQ(r.Linhas, 10);
    ConferirGoldenEscrito(arquivo(r.Arquivo), CaminhoFonte(TAVOREN_GOLDEN "/Exportacao_todas_novembro.txt"));
}

TEST_F(LancamentosDexionTest, AnEmptyPeriodSaysSoAndWritesNoFile)
{
    f->dtExpDe->setDate(QDate(2026, 1, 1));
    f->dtExpAte->setDate(QDate(2026, 1, 31));
    // The planted text shows that a run with nothing to export leaves the memo of the previous run
    // as it was.
    f->Memo2->setPlainText(QStringLiteral("anterior"));
    const TResultadoLancamentosDexion r = f->bbGerarClick();
    EXPECT_TRUE(r.Arquivo.isEmpty());
    // This is the name the January period would have given the file, so it also catches one
    // written but not returned.
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("Exportacao_01012026_31012026.txt"))));
    EXPECT_EQ(f->Memo2->toPlainText(), "anterior");
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Nenhum lançamento em aberto emitido no período."));
}

} // namespace
} // namespace tavoren::test
