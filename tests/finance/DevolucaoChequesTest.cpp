// Returned cheques: the screen as the clerk drives it and the return service under two workstations. Every row of a
// cheque under the cheque's own company; a save refused anywhere leaves nothing.
#include "finance/cheques/UnFormDevDoc.h"
#include "finance/services/UnDevolucaoCheques.h"
#include "framework/data/Database.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QCheckBox>
#include <QPointer>

#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Drives the cheque return through the screen and through the service itself, against titles
// seeded anew for each test. The helpers open the listing, mark a row as the clerk would, and
// condense what a save could have written into one string. The success test reads the title,
// history, desk movement and client rows after a save. The refusal test compares that string
// before and after each attempt, so it has to be taken before the first one. The last test runs
// the service on two connections held back by a third.
class DevolucaoChequesTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Titles 71 (BA), 72 (CS) and 73 (AN) can be returned. 74 is still LA and 75 has
        // collection type 10 instead of 12, so both must stay out of the list. Desk 2 is closed on
        // 2026-03-01, and 73 belongs to company 2000 and its desk 3.
        sql("insert into par (parcod, pardes) values (2000, 'FILIAL'), (300, 'MERCADO AZUL'), (301, 'PADARIA SOL');"
            "insert into emp (empparcod) values (2000);"
            "insert into cli (cliparcod, clibloq) values (300, 'N'), (301, 'N');"
            "insert into cx (cxcod, cxdes, cxempparcod) values (1, 'CAIXA', 1), (2, 'COFRE', 1), (3, 'BANCO', 2000);"
            "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfsaldo) values (1, 2, '2026-03-01', 0);"
            "insert into doc (docempparcod, doccod, doctipo, docsta, docv, docnum, doctccod, docdvenc, docdevparcod, "
            "                 docdonocxcod, docdpag, docdbai, doc_conta_id, doc_notafiscal) values "
            "  (1, 71, 'CRC', 'BA', 150, '000071', 12, '2026-03-10', 300, 1, '2026-03-05', '2026-03-05', 20, '500'),"
            "  (1, 72, 'CRO', 'CS', 80.5, '000072', 12, '2026-03-12', 300, 1, null, null, 20, '501'),"
            "  (2000, 73, 'CRC', 'AN', 40, '000073', 12, '2026-03-15', 301, 3, null, null, 20, '502'),"
            "  (1, 74, 'CRC', 'LA', 99, '000074', 12, '2026-03-15', 301, 1, null, null, 20, '503'),"
            "  (1, 75, 'CRC', 'BA', 60, '000075', 10, '2026-03-15', 301, 1, null, null, 20, '504')");
    }
    // The screen listing every cheque, whatever its due date.
    TFormDevDoc* abrir()
    {
        auto* f = new TFormDevDoc;
        MostrarAtiva(f);
        // The typed desk becomes the new holder of the returned cheques, and this date is the
        // return date of rows that carry none of their own.
        f->EditCxCod->setText(QStringLiteral("1"));
        f->DTPConc->setDate(QDate(2026, 3, 20));
        f->cbQualquerdataDtVenc->setChecked(true);
        f->tbSelecionarClick();
        return f;
    }
    // The row of a title marked with a reason (0: none).
    static void marcar(TFormDevDoc* f, int titulo, int motivo)
    {
        // A failed ASSERT leaves only this helper, so the calling test would carry on with the row
        // unmarked.
        ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), titulo));
        f->QueryDoc.Edit();
        f->QueryDoc[u"check"].SetAsString(QStringLiteral("X"));
        f->QueryDoc[u"doctdvchcod"].SetAsInteger(motivo);
        f->QueryDoc[u"linha"].SetAsString(Lookups::TipoDevolucaoCheque.Descricao(motivo));
        f->QueryDoc.Post();
    }
    QString escrito()
    {
        // On the seed this reads 0|0|300N 301N|71BA 72CS 73AN 74LA 75BA: movements, history rows,
        // client block flags and title statuses. Amounts and dates are not part of it.
        return linhas("select (select count(*) from cxmv) || '|' || (select count(*) from docs) || '|' || "
                      "(select string_agg(cliparcod || clibloq, ' ' order by cliparcod) from cli where cliparcod in "
                      "(300, 301)) || '|' || (select string_agg(doccod || docsta, ' ' order by doccod) from doc)");
    }
    ScriptedAnswers respostas;
};

// Cheques of two companies returned together: each open again under the returned-cheque type with its date, reason
// and employee, held by the typed desk, its history row and the former holder's debit under its own company; the
// client blocked naming its later cheque; the next list leaves them out.
TEST_F(DevolucaoChequesTest, MarkedChequesOfTwoCompaniesAreReturnedUnderTheirOwnCompany)
{
    QPointer<TFormDevDoc> f = abrir();
    EXPECT_EQ(f->QueryDoc.RecordCount(), 3) << "settled, in custody and advanced cheques of every company";
    marcar(f, 71, 11);
    marcar(f, 72, 11);
    marcar(f, 73, 11);
    ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 72));
    f->QueryDoc.Edit();
    // A date on the row wins over the screen's: 72 is expected on 2026-03-18 in both title and
    // movement, while 71 and 73 take 2026-03-20.
    f->QueryDoc[u"doccheqdevdt"].SetAsDateTime(QDateTime(QDate(2026, 3, 18), QTime()));
    f->QueryDoc.Post();
    FotografarTela(f, {.Textos = {{"DBGrid1[0,6]", "000071"}, {"PanelTitulo", "DEVOLUCÃO DE CHEQUE [v19.07.05.1]"}}});
    // One Yes for the question, then one OK for each of the three cheques.
    respostas.Responder(mrYes).Responder(mrOk).Responder(mrOk).Responder(mrOk);
    f->tbGravarClick();
    EXPECT_EQ(respostas.TextosMensagens(),
              (QStringList{QStringLiteral("Prosseguir devolução?"), QStringLiteral("Cheque devolvido com sucesso."),
                           QStringLiteral("Cheque devolvido com sucesso."),
                           QStringLiteral("Cheque devolvido com sucesso.")}));
    EXPECT_EQ(linhas("select docempparcod, doccod, docsta, doctccod, doccheqdevdt::date, doctdvchcod, doccheqdevusuparcod, "
                     "docdpag is null and docdbai is null, docdonocxcod, docdonousuparcod from doc where doccod in "
                     "(71, 72, 73) order by doccod"),
              QStringLiteral("1,71,LA,830,2026-03-20,11,2,t,1,2;1,72,LA,830,2026-03-18,11,2,t,1,2;"
                             "2000,73,LA,830,2026-03-20,11,2,t,1,2"));
    EXPECT_EQ(linhas("select docsdocempparcod, docsdoccod, docsdocsta, docsfunparcod from docs order by docsdoccod"),
              QStringLiteral("1,71,LA,2;1,72,LA,2;2000,73,LA,2"));
    // The debit goes to the desk that held the cheque before the return. 73 is debited at desk 3
    // of company 2000 although its title now shows desk 1, so the old holder must be read before
    // it is replaced.
    EXPECT_EQ(linhas("select cxmvempparcod, cxmvdoccod, cxmvcxcod, cxmvtipo, cxmvv, cxmvsta, cxmv_d_conc, "
                     "t.tcxmvsigla, cxmvnumdoc, cxmvobs from cxmv join tcxmv t on t.tcxmvcod = cxmvtcxmvcod "
                     "order by cxmvdoccod"),
              QStringLiteral("1,71,1,D,150.0000,B,2026-03-20,CHDV ,000071,Movimento referente a estorno por cheque "
                             "devolvido.;1,72,1,D,80.5000,B,2026-03-18,CHDV ,000072,Movimento referente a estorno por "
                             "cheque devolvido.;2000,73,3,D,40.0000,B,2026-03-20,CHDV ,000073,Movimento referente a "
                             "estorno por cheque devolvido."));
    EXPECT_EQ(linhas("select cxmvscxmvempparcod, cxmvscxmvsta, cxmvsdhf is not null from cxmvs order by cxmvscxmvcod"),
              QStringLiteral("1,B,t;1,B,t;2000,B,t"));
    // Client 300 has two cheques returned, and the text for 72 replaces the one for 71.
    EXPECT_EQ(linhas("select cliparcod, clibloq, clibloqobs from cli where cliparcod in (300, 301) order by 1"),
              QStringLiteral("300,S,CHEQ DEVOLVIDO: 000072;301,S,CHEQ DEVOLVIDO: 000073"));
    EXPECT_TRUE(f->QueryDoc.IsEmpty());
    delete f;
}

// A marked row without a reason after others, the typed desk closed on the return date, a reason that does not
// allow re-presenting: refused, and nothing of the save is written.
TEST_F(DevolucaoChequesTest, ARefusedReturnLeavesNothing)
{
    const QString antes = escrito();
    QPointer<TFormDevDoc> f = abrir();
    marcar(f, 71, 11);
    marcar(f, 72, 11);
    marcar(f, 73, 0);
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o motivo de devolução do documento 000073."));
    EXPECT_EQ(escrito(), antes);

    // The service itself refuses the same list before writing anything.
    EXPECT_EQ(Recusa([&] {
                  // Each entry gives company, title, reason and return date. The valid 71 comes
                  // first, so the unchanged snapshot shows that it was not saved ahead of the
                  // refusal.
                  DevolverCheques(dbkuo(), {{1, 71, 11, QDate(2026, 3, 20)}, {2000, 73, 0, QDate(2026, 3, 20)}},
                                  {.Caixa = 1, .Data = QDate(2026, 3, 20), .Usuario = 2});
              }),
              QStringLiteral("Informe o motivo de devolução do documento 000073."));
    EXPECT_EQ(escrito(), antes);

    // The return date equals desk 2's closing date, so the closing day itself already counts as
    // closed.
    f->EditCxCod->setText(QStringLiteral("2"));
    f->DTPConc->setDate(QDate(2026, 3, 1));
    // A single answer is enough because the closed desk is refused before the confirmation
    // question, and also before the reason still missing on 73.
    respostas.Responder(mrOk);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Data de Lançamento não permitida. Caixa fechado."));
    EXPECT_EQ(escrito(), antes);

    // The holder's closed day is refused as the typed desk's.
    sql("update doc set docdonocxcod = 2 where doccod = 71");
    // Desk 1, the typed one, is open. The refusal comes from desk 2, now holder of 71, whose
    // return date of 2026-02-27 falls before the closing of 2026-03-01.
    EXPECT_EQ(Recusa([&] {
                  DevolverCheques(dbkuo(), {{1, 72, 11, QDate(2026, 3, 20)}, {1, 71, 11, QDate(2026, 2, 27)}},
                                  {.Caixa = 1, .Data = QDate(2026, 3, 20), .Usuario = 2});
              }),
              QStringLiteral("Data de Lançamento não permitida. Caixa fechado."));
    EXPECT_EQ(escrito(), antes);

    // Without a returned-cheque collection type no return is recorded.
    sql("update tc set tctdoc = 'CH' where tctdoc = 'CHDV'");
    // Back to an open desk and date. 73 is still marked, so giving it a reason removes the last
    // other cause of refusal.
    f->EditCxCod->setText(QStringLiteral("1"));
    f->DTPConc->setDate(QDate(2026, 3, 20));
    f->QueryDoc.SetFiltered(false);
    ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 73));
    f->QueryDoc.Edit();
    f->QueryDoc[u"doctdvchcod"].SetAsInteger(11);
    f->QueryDoc.Post();
    respostas.Responder(mrYes).Responder(mrOk);
    f->tbGravarClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Para essa operação é necessário cadastrar cobrança \"CHDV\" "
                                                          "para cheque devolvido."));
    EXPECT_EQ(escrito(), antes);

    // Re-presenting needs a reason that allows it.
    f->QueryDoc.SetFiltered(false);
    ASSERT_TRUE(f->QueryDoc.Locate(QStringLiteral("doccod"), 73));
    f->QueryDoc.Edit();
    f->QueryDoc[u"doctdvchcod"].SetAsInteger(21);
    // The mark is cleared first, so the check after the double click can tell that the refused
    // reason did not set it again.
    f->QueryDoc[u"check"].SetAsString(QString());
    f->QueryDoc.Post();
    // The double click acts on the selected column, so the reason column has to be selected
    // beforehand.
    f->DBGrid1->SetSelectedIndex(f->DBGrid1->ColumnByFieldName(QStringLiteral("doctdvchcod"))->Index());
    respostas.Responder(mrOk);
    f->DBGrid1DblClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Alínea SUSTADO OU REVOGADO não permite a reapresentação de cheques."));
    EXPECT_NE(f->QueryDoc[u"check"].AsString(), QStringLiteral("X"));
    delete f;
}

// Two workstations return one cheque at once: one debits the holder, the other is refused by name and writes
// nothing.
TEST_F(DevolucaoChequesTest, TwoWorkstationsReturnOneChequeOnce)
{
    pg::Connection porteiro;
    porteiro.open(params());
    // This open transaction keeps row 71 locked, so both returns pile up behind it.
    porteiro.exec("begin; select 1 from doc where doccod = 71 for update");
    // Each thread gets its own connection, as two workstations would have.
    TDatabase a, b;
    a.Open(params());
    b.Open(params());
    std::string erros[2];
    // An exception leaving a thread function would end the whole program, so each thread stores
    // its message in its own string.
    auto devolver = [&](TDatabase& banco, std::string& erro) {
        try {
            DevolverCheques(banco, {{1, 71, 11, QDate(2026, 3, 20)}}, {.Caixa = 1, .Data = QDate(2026, 3, 20), .Usuario = 2});
        } catch (const std::exception& e) {
            erro = e.what();
        }
    };
    std::thread ta(devolver, std::ref(a), std::ref(erros[0]));
    std::thread tb(devolver, std::ref(b), std::ref(erros[1]));
    // Waits until both sessions are blocked; released earlier, they might simply run one after the
    // other. EXPECT lets a failure still reach the rollback and the joins, whereas returning with
    // unjoined threads would terminate the program.
    EXPECT_TRUE(AguardarBloqueio(2));
    porteiro.exec("rollback");
    ta.join();
    tb.join();
    // Exactly one message must be empty. Which thread wins is left open, and joining the two
    // strings below yields the loser's message either way.
    EXPECT_TRUE(erros[0].empty() != erros[1].empty()) << erros[0] << " / " << erros[1];
    EXPECT_EQ(erros[0] + erros[1], "O Documento: 000071 (Cod.Lanc 71) está na situação LA e não pode ser alterado.");
    // Two debits would show as 2 and 300.0000.
    EXPECT_EQ(linhas("select count(*), sum(cxmvv) from cxmv where cxmvdoccod = 71"), QStringLiteral("1,150.0000"));
    EXPECT_EQ(linhas("select count(*) from docs where docsdoccod = 71"), QStringLiteral("1"));
}

} // namespace
