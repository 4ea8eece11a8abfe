// The cash adjustment: the screen driven as the clerk does over a desk holding titles of three kinds and a cash
// balance, and a second station settling the same desk in between.
#include "finance/cash/UnFormAcertoCX.h"
#include "finance/services/UnAcertoCaixa.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>
#include <QTest>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Shared fixture: SetUp seeds the desks, types and accounts, carteira lays down titles and
// balance, abrir brings the form to editing, and movimentos and titulos flatten the tables into
// one string, so a single comparison also catches extra or missing rows.
class AcertoCaixaTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Desk 1 is settled into desk 2. Types: 110 money that posts to cash, 120 cheques (custody), 130 the shortage.
        sql("insert into par (parcod, pardes, parfan) values (77, 'JOAO DA SILVA', 'JOAO');"
            "insert into conta (conta_id, conta_descricao, conta_tipo) values (902, 'APORTE', 'E'), "
            "  (903, 'SANGRIA', 'S');"
            "update conf set confcontacredtransfcx = 902, confcontadebtransfcx = 903 where confempparcod = 1;"
            "insert into cx (cxcod, cxdes, cxempparcod) values (1, 'CAIXA 1', 1), (2, 'COFRE', 1);"
            "insert into tc (tccod, tcdes, tctdoc, tclancx) values (110, 'DINHEIRO', 'DH', 'S'), "
            "  (120, 'CHEQUE', 'CH', 'N'), (130, 'FALTA DE CAIXA', 'VL', 'N');"
            "insert into confconta (confconta_tc_falta) select 130 where not exists (select 1 from confconta);"
            "update confconta set confconta_tc_falta = 130;");
    }
    // The desk's titles (code, type, status, launch day from today) and its balance, 100 by default.
    void carteira(const char* saldo = "100")
    {
        // Clearing the tables first lets the same codes be inserted again for each case. Title 102
        // is launched tomorrow and 104 has status BA, so both stay out of the summary, which
        // leaves 101 (50), 103 (7) and 105 (20).
        sql("delete from docs; delete from doc; delete from cxmvs; delete from cxmv;"
            "insert into doc (docempparcod, doccod, doctccod, docsta, docdlan, docv, docdonocxcod, docfunparcod, "
            "  doctipo) values "
            "  (1, 101, 120, 'LA', current_date - 1, 50, 1, 77, 'CR'), (1, 102, 120, 'LA', current_date + 1, 60, 1, 77, 'CR'),"
            "  (1, 103, 130, 'LA', current_date - 1, 7, 1, 77, 'CR'),  (1, 104, 130, 'BA', current_date - 1, 8, 1, 77, 'CR'),"
            "  (1, 105, 110, 'LA', current_date, 20, 1, 77, 'CR')");
        // Wrapping in QByteArray compares the text rather than the pointers. With "0" no movement
        // 900 exists, and the summary then has no CX row.
        if (QByteArray(saldo) != "0")
            db().exec(QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvcxcod, cxmvtipo, cxmvv, cxmvdlanc, "
                                     "cxmv_d_conc, cxmvsta, cxmv_conta_id) values (1, 900, 1, 'C', %1, "
                                     "current_date - 1, current_date - 1, 'B', 902)")
                          .arg(QString::fromLatin1(saldo))
                          .toUtf8()
                          .constData());
    }
    // The summary's rows as read: "tipo tccod docv qtdoc" joined by '|'.
    static QString resumo(TFormAcertoCX& f)
    {
        QStringList r;
        // Walks the form's own dataset and leaves it at Eof, so code that runs afterwards must
        // position the cursor itself, as marcar does with First.
        for (f.QueryResumo.First(); !f.QueryResumo.Eof(); f.QueryResumo.Next())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(f.QueryResumo[u"tipo"].AsString().trimmed(), f.QueryResumo[u"tccod"].AsString(),
                          f.QueryResumo[u"docv"].AsString(), f.QueryResumo[u"qtdoc"].AsString());
        return r.join(u'|');
    }
    // Only the rows of these collection types stay marked; the money row (type 0) takes the reserve.
    static void marcar(TFormAcertoCX& f, std::initializer_list<int> tipos, const char* reserva)
    {
        for (f.QueryResumo.First(); !f.QueryResumo.Eof(); f.QueryResumo.Next()) {
            const int tipo = f.QueryResumo[u"tccod"].AsInteger();
            f.QueryResumo.Edit();
            f.QueryResumo[u"marca"].SetAsString(std::find(tipos.begin(), tipos.end(), tipo) != tipos.end()
                                                    ? QStringLiteral("X")
                                                    : QStringLiteral(" "));
            // An empty reserve leaves vlgaveta untouched, which means the whole balance moves.
            if (tipo == 0 && *reserva)
                f.QueryResumo[u"vlgaveta"].SetAsString(QString::fromLatin1(reserva));
            // A refused reserve surfaces as EAbort, which leaves the loop with this row still in
            // edit; the caller then has to Cancel it.
            f.QueryResumo.Post();
        }
    }
    // Returns the form already in editing, for desk 1 into desk 2. The caller deletes it; the
    // QPointer turns null if the form is destroyed earlier.
    QPointer<TFormAcertoCX> abrir()
    {
        QPointer<TFormAcertoCX> f = new TFormAcertoCX;
        MostrarAtiva(f);
        Redigitar(f->EditCxCod, QStringLiteral("1"));
        // Focus moves on before the next field is filled, so each edit is left the way it is when
        // the clerk tabs through.
        f->EditCxDestino->setFocus();
        Redigitar(f->EditCxDestino, QStringLiteral("2"));
        f->DTPConciliacao->setFocus();
        f->bbNovoClick();
        return f;
    }
    QString movimentos()
    {
        // Movement 900 is the seeded balance and is left out. The subquery looks for the other leg
        // with the same type; "is not distinct from" lets two null types match, as on the balance
        // row, which prints as type 0. So "D1/60.0000/0/true/..." is a debit of 60 on desk 1 whose
        // link names its credit. A leg with a null link makes the whole text null and string_agg
        // drops it, so the comparison still fails. No rows give "-".
        return linhas("select coalesce(string_agg(cxmvtipo || cxmvcxcod || '/' || cxmvv || '/' || coalesce(cxmvtccod, 0) "
                      "  || '/' || (cxmvcxmvcodtransf = (select o.cxmvcod from cxmv o where o.cxmvcod <> cxmv.cxmvcod "
                      "  and o.cxmvcod <> 900 and o.cxmvtccod is not distinct from cxmv.cxmvtccod)) || '/' || cxmvobs, "
                      "  ' ' order by cxmvtccod nulls first, cxmvtipo desc), '-') from cxmv where cxmvcod <> 900");
    }
    QString titulos()
    {
        // In "101 CR LA 2 1", title 101 keeps its kind and status, is now held by desk 2 and has
        // one history row.
        return linhas("select string_agg(doccod || ' ' || doctipo || ' ' || docsta || ' ' || docdonocxcod || ' ' || "
                      "  (select count(*) from docs where docsdoccod = doccod), '|' order by doccod) from doc");
    }
    // Answers are queued before the action that opens the dialogs, in the order the dialogs
    // appear; Ultima gives the message of the latest one.
    ScriptedAnswers respostas;
};

// The adjustments of the screen as one table: what the summary shows, the rows the clerk keeps marked, the reserve
// he leaves, and what is written - the movements (direction and desk / value / type / legs naming each other / remark)
// and the titles (code, kind, status, holding desk, history rows).
TEST_F(AcertoCaixaTest, TheAdjustmentsOfTheScreen)
{
    struct Caso {
        const char* nome;
        const char* saldo;
        std::initializer_list<int> marcados;
        const char* reserva;
        const char* resumo;
        const char* mensagem; // nullptr: written
        const char* movimentos;
        const char* titulos;
    };
    // All five titles still on desk 1 with no history. It also fits the case that moves type 110,
    // because the 20 of title 105 travels as cash legs while the title itself stays where it was.
    const char* intactos = "101 CR LA 1 0|102 CR LA 1 0|103 CR LA 1 0|104 CR BA 1 0|105 CR LA 1 0";
    // Worked values: with a balance of 100 and a reserve of 40, 100 - 40 = 60 moves, and type 110
    // gets its own pair of 20. A reserve of 100 still writes both legs, with 0. A reserve of
    // 100,01 is one cent over the row and is refused.
    const Caso casos[] = {
        {"no money row at a zero balance; the cheques change custody, the one launched later stays", "0", {120}, "",
         "DOC 120 50 1|DOC 110 20 1|DOC 130 7 1", nullptr, "-",
         "101 CR LA 2 1|102 CR LA 1 0|103 CR LA 1 0|104 CR BA 1 0|105 CR LA 1 0"},
        {"the whole balance kept: two movements of 0", "100", {0}, "100",
         "CX 0 100 1|DOC 120 50 1|DOC 110 20 1|DOC 130 7 1", nullptr,
         "D1/0.0000/0/true/ACERTO-Deb.Transf-Cx.Dest:2 C2/0.0000/0/true/ACERTO-Cred.Transf-Cx.Orig:1", intactos},
        {"part of the balance and the money titles move by linked legs", "100", {0, 110}, "40",
         "CX 0 100 1|DOC 120 50 1|DOC 110 20 1|DOC 130 7 1", nullptr,
         "D1/60.0000/0/true/ACERTO-Deb.Transf-Cx.Dest:2 C2/60.0000/0/true/ACERTO-Cred.Transf-Cx.Orig:1 "
         "D1/20.0000/110/true/ACERTO-Deb.Transf-Cx.Dest:2 C2/20.0000/110/true/ACERTO-Cred.Transf-Cx.Orig:1",
         intactos},
        {"a shortage row turns into vouchers, then changes custody; the settled one stays", "100", {130}, "",
         "CX 0 100 1|DOC 120 50 1|DOC 110 20 1|DOC 130 7 1", nullptr, "-",
         "101 CR LA 1 0|102 CR LA 1 0|103 CRV LA 2 1|104 CR BA 1 0|105 CR LA 1 0"},
        {"a reserve above the row's value is refused when posted", "100", {0}, "100,01",
         "CX 0 100 1|DOC 120 50 1|DOC 110 20 1|DOC 130 7 1",
         "O valor deixado na gaveta deve ser menor ou igual que o valor que está na gaveta.", "-", intactos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        carteira(c.saldo);
        QPointer<TFormAcertoCX> f = abrir();
        ASSERT_TRUE(f->Editando());
        EXPECT_EQ(resumo(*f), QString::fromUtf8(c.resumo)) << "the summary";
        // The refusal happens while the row is being marked, so Acertar is never reached and the
        // tables must read as they were seeded.
        if (c.mensagem) {
            respostas.Responder(mrOk);
            EXPECT_THROW(marcar(*f, c.marcados, c.reserva), EAbort);
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
            // Drops the edit left open by the refused post before the form is deleted.
            f->QueryResumo.Cancel();
        } else {
            marcar(*f, c.marcados, c.reserva);
            if (std::find(c.marcados.begin(), c.marcados.end(), 130) != c.marcados.end()) {
                // The shortage brings a second dialog, so two answers are needed: yes to the
                // question, OK to the voucher notice, which is then the last message. Its 7,00 is
                // title 103 alone; the 8 of settled title 104 is not added.
                respostas.Responder(mrYes).Responder(mrOk);
                EXPECT_TRUE(f->Acertar());
                EXPECT_EQ(respostas.Ultima().mensagem,
                          QStringLiteral("Sera lançado um vale para o funcionário \r\nJOAO no valor de R$7,00"));
            } else {
                respostas.Responder(mrYes);
                EXPECT_TRUE(f->Acertar());
            }
            EXPECT_FALSE(f->Editando()) << "back to idle";
            EXPECT_TRUE(f->EditCxCod->text().isEmpty());
            EXPECT_EQ(f->EditCxDestino->text(), QStringLiteral("2")) << "the receiving desk stays";
        }
        // Read straight from the database after both branches, so a refusal is also checked for
        // having written nothing.
        EXPECT_EQ(movimentos(), QString::fromUtf8(c.movimentos));
        EXPECT_EQ(titulos(), QString::fromUtf8(c.titulos));
        // The next case reseeds the tables and opens a new form, so no summary or mark carries
        // over.
        delete f;
    }
}

// A second station settles the desk between this one's "Novo" and "Acertar": the balance moves once, and this one
// is refused by the row's name, writing nothing.
TEST_F(AcertoCaixaTest, TwoStationsOnOneDeskMoveTheBalanceOnce)
{
    carteira("100");
    QPointer<TFormAcertoCX> f = abrir();
    // 100 of balance + 50 + 20 + 7 = 177; title 102, launched tomorrow, is not counted.
    EXPECT_EQ(f->PanelTotal->text(), QStringLiteral("Total: 177,00")) << "every row marked";
    marcar(*f, {0}, "");
    EXPECT_EQ(f->PanelTotal->text(), QStringLiteral("Total: 100,00"));

    // A connection of its own plays the other station and calls the service directly, while the
    // form keeps the summary it read at "Novo".
    TDatabase outra;
    outra.Open(params());
    TAcertoCaixa a;
    a.Empresa = 1;
    a.Usuario = 2;
    a.Caixa = 1;
    a.CaixaDestino = 2;
    a.DataAcerto = a.Conciliacao = QDate::currentDate();
    a.Momento = QDateTime::currentDateTime();
    a.Linhas = LerResumoAcerto(outra, 1, a.DataAcerto);
    // Keeps just the balance row, the same one the form has marked, so both stations compete for
    // the same 100.
    a.Linhas.erase(std::remove_if(a.Linhas.begin(), a.Linhas.end(), [](const TLinhaAcerto& l) { return l.Tipo != QLatin1String("CX"); }),
                   a.Linhas.end());
    ASSERT_EQ(a.Linhas.size(), 1);
    // The two movements are the debit on desk 1 and the credit on desk 2.
    EXPECT_EQ(AcertarCaixa(outra, a).Movimentos.size(), 2);

    // Yes confirms the adjustment, OK closes the refusal that follows.
    respostas.Responder(mrYes).Responder(mrOk);
    EXPECT_FALSE(f->Acertar());
    EXPECT_EQ(respostas.Ultima().mensagem,
              QStringLiteral("O resumo do caixa mudou desde que foi aberto: \"DINHEIRO (SALDO EM CAIXA)\" não tem mais "
                             "1 documento(s) no valor de 100,00. Clique em Novo e confira o acerto."));
    // A refusal keeps the form in editing, so the clerk can press "Novo" and read the desk again.
    EXPECT_TRUE(f->Editando());
    // The two rows are the other station's legs; a second transfer by this form would make it
    // four.
    EXPECT_EQ(valor("select count(*) from cxmv where cxmvcod <> 900"), QStringLiteral("2"));
    FotografarTela(f, {.Textos = {{"DBGridDocumentos[0,0]", "1"}, {"DBGridResumo[0,0]", "X"}, {"EditCxBanco", "0"}, {"EditCxCod", "1"}, {"LabelAcerto", "Data do Acerto"}}}); // the documentation's picture

    // Esc abandons the adjustment after the question and returns to idle.
    respostas.Responder(mrYes);
    // The key goes to the grid, not to the form, so the test also covers Esc being handled while a
    // child control has the focus.
    QTest::keyClick(f->DBGridResumo, Qt::Key_Escape);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja realmente desistir da operação?"));
    EXPECT_FALSE(f->Editando());
    // Abandoning closes the summary as well, and the total returns to zero with it.
    EXPECT_FALSE(f->QueryResumo.Active());
    EXPECT_EQ(f->PanelTotal->text(), QStringLiteral("Total: 0,00"));
    delete f;
}

} // namespace
