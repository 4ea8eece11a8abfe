// The visit viewer: its modes, the alteration and deletion of the visit (with the rights of the visit
// maintenance), the order taken in the visit, and the comments - written, answered once, deleted by their author.
#include "crm/UnFrmManVisitasVisu.h"
#include "crm/UnServicoComentariosVisita.h"
#include "crm/UnServicoVisitas.h"
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Opens the viewer on one scheduled visit and works it through its click handlers, with the
// dialogs' answers queued in respostas beforehand. The member visita ties the helpers together:
// tela opens it and comentario writes to it, so a test that needs comments on the screen stores
// them before it calls tela or calls Abrir again afterwards.
class ManVisitasVisuTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // The partner rows are updated on conflict, not skipped, because the tests compare their
        // names: the comment written by user 2 must read "De: SUPORTE" even if a row 2 was already
        // there under another name.
        sql("insert into mun (muncod, mundes, munufsigla) values (1, 'PORTO ALEGRE', 'RS');"
            "insert into par (parcod, pardes, parmuncod, parsit) values (101, 'ALFA AGRO', 1, 'A'), "
            "  (2, 'SUPORTE', 1, 'A'), (60, 'VENDEDOR UM', 1, 'A'), (61, 'SUPERVISOR', 1, 'A') "
            "  on conflict (parcod) do update set pardes = excluded.pardes;"
            "insert into cli (cliparcod, cliobs) values (101, 'CLIENTE DESDE 2001');"
            "insert into rca (rcaparcod) values (60) on conflict do nothing");
        // A visit scheduled by the maintenance screen: no kind of service yet.
        visita = AgendarOuReagendarVisita(dbkuo(), {101, QDateTime(QDate(2027, 2, 1), QTime(9, 0)), 60,
                                                    QStringLiteral("LEVAR CATALOGO"), QStringLiteral("N"),
                                                    QStringLiteral("I")});
    }
    // A codigo of 0 stands for the fixture's current visit. The screen is opened under the name
    // frmmanvisitas, the same one the priv row of the rights test carries, so the viewer answers
    // to the rights of the maintenance screen.
    TFrmManVisitasVisu* tela(const char* modo, int codigo = 0)
    {
        auto* f = abrir<TFrmManVisitasVisu>("frmmanvisitas");
        f->Abrir(codigo ? codigo : visita, QString::fromLatin1(modo));
        return f;
    }
    // Returns the number of the new comment. That number does not last: answering the comment
    // replaces it with a higher one.
    int comentario(int autor, const char* texto) { return IncluirComentarioVisita(dbkuo(), visita, autor, QString::fromUtf8(texto)); }
    // Set again before each edge case, so a case must read it when it runs and not keep an earlier
    // value.
    int visita = 0;
};

// The edge cases of the viewer, each on a fresh visit and screen.
TEST_F(ManVisitasVisuTest, EdgeCases)
{
    // A name for the trace and a body to run. The bodies capture the fixture by this, so they see
    // the visit that the loop at the end has just created.
    struct Caso {
        const char* nome;
        std::function<void()> caso;
    } casos[] = {
        {"altering a visit without a kind of service stops on the required field",
         [this] {
             auto& t = *this;
             t.respostas.AceitarAvisos();
             auto* f = t.tela("G");
             EXPECT_TRUE(f->ToolBar1->isVisibleTo(f));
             EXPECT_EQ(f->ComboAtendimento->currentIndex(), -1);
             EXPECT_FALSE(f->ComboTipo->isEnabled());
             f->tbAlterarClick();
             EXPECT_TRUE(f->ComboTipo->isEnabled());
             f->ComboNatureza->setCurrentIndex(1);
             f->tbGravarClick();
             EXPECT_EQ(t.respostas.Ultima().mensagem, "É obrigatório o preenchimento do campo \"Atendimento\"");
             EXPECT_TRUE(f->EditandoVisita());
             // The nature was set to the second item before the refused save, yet the table still
             // holds I, and the kind of service is still null, shown as "-". A refused save writes
             // none of the fields, and the screen stays in alteration with what was entered.
             EXPECT_EQ(t.valor(QStringLiteral("select coalesce(visitas_atend, '-') || visitas_nat from visitas")), "-I");
             f->ComboAtendimento->setCurrentIndex(1);
             f->DataAgendamento->setDateTime(QDateTime(QDate(2027, 3, 4), QTime(14, 0)));
             f->tbGravarClick();
             EXPECT_FALSE(f->EditandoVisita());
             // The nature chosen before the refusal is stored now as E, together with the kind of
             // service and the new date. The type keeps its N because nobody touched it.
             EXPECT_EQ(t.linhas("select visitas_tipo, visitas_atend, visitas_nat, visitas_data_agendamento from visitas"),
                       "N,P,E,2027-03-04 14:00:00");
         }},
        {"Esc while altering asks, and Sim puts the stored values back",
         [this] {
             auto& t = *this;
             auto* f = t.tela("G");
             f->tbAlterarClick();
             f->ComboTipo->setCurrentIndex(2);
             // The answer is queued before the key is sent, since the question is asked and
             // answered inside FormKeyDown.
             t.respostas.Responder(mrYes);
             int tecla = Qt::Key_Escape;
             f->FormKeyDown(tecla, Qt::NoModifier);
             EXPECT_EQ(t.respostas.Ultima().mensagem, "Deseja realmente cancelar a alteração desta visita?");
             EXPECT_FALSE(f->EditandoVisita());
             EXPECT_EQ(f->ComboTipo->currentText(), "Normal");
             // Esc ends the alteration here and does not close the screen as well.
             EXPECT_TRUE(f->isVisible());
         }},
        {"a type outside the items leaves the combo empty",
         [this] {
             auto& t = *this;
             // No item of the combo matches X, so the index must be -1; falling back to some item
             // would show a type the visit does not have.
             t.sql("update visitas set visitas_tipo = 'X'");
             EXPECT_EQ(t.tela("G")->ComboTipo->currentIndex(), -1);
         }},
        {"in mode V there is no toolbar; with no comments Responder stays disabled",
         [this] {
             auto& t = *this;
             auto* f = t.tela("V");
             EXPECT_FALSE(f->ToolBar1->isVisibleTo(f));
             EXPECT_EQ(f->BtnIncluir->text(), "Responder");
             EXPECT_FALSE(f->BtnIncluir->isEnabled());
         }},
        {"in mode V a comment already answered cannot be answered again",
         [this] {
             auto& t = *this;
             const int c = t.comentario(61, "LIGUE ANTES");
             ResponderComentarioVisita(dbkuo(), c, 60, "LIGUEI");
             auto* f = t.tela("V");
             EXPECT_FALSE(f->BtnIncluir->isEnabled());
             EXPECT_EQ(f->MemoResposta->toPlainText(), "LIGUEI");
             EXPECT_EQ(f->LabelDeResposta->text(), "De: VENDEDOR UM");
         }},
        {"answering comment 17 of 20 gives it the next number, which puts it first",
         [this] {
             auto& t = *this;
             // Sets the sequence so that the next value is 17. The loop then takes 17 to 20, and
             // the answer to 17 must get 21.
             t.sql("select setval('seq_visita_comentario', 16)");
             int c17 = 0;
             for (int i = 17; i <= 20; ++i) {
                 const int c = t.comentario(61, "PERGUNTA");
                 if (i == 17)
                     c17 = c;
             }
             ASSERT_EQ(c17, 17);
             // The answer is stored under the session's user, which is why 60 is expected in
             // vc_r_usuparcod. The session outlives the case, so user 2 is put back at its end for
             // the cases that follow, which expect comments written by 2.
             Sessao().Usuario = 60;
             auto* f = t.tela("V");
             // The cursor has to be moved to 17 first: the list puts the highest number on top, so
             // it opens on 20.
             ASSERT_TRUE(f->QueryComentarios.Locate(QStringLiteral("vc_id"), 17));
             f->BtnIncluirClick();
             EXPECT_FALSE(f->MemoResposta->isReadOnly());
             EXPECT_TRUE(f->MemoComentario->isReadOnly());
             f->MemoResposta->setPlainText(QStringLiteral("RESPONDIDO"));
             f->BtnGravarComentarioClick();
             // One row is expected, under number 21: the answered comment is renumbered, not
             // copied. It also counts as read, with vc_c_lido at S.
             EXPECT_EQ(t.linhas("select vc_id, vc_c_lido, vc_r_usuparcod, vc_resposta from visita_comentario where "
                                "vc_resposta is not null"),
                       "21,S,60,RESPONDIDO");
             f->QueryComentarios.First();
             EXPECT_EQ(f->QueryComentarios[u"vc_id"].AsInteger(), 21);
             Sessao().Usuario = 2;
         }},
        {"only the author sees Excluir enabled, and the deletion asks first",
         [this] {
             auto& t = *this;
             t.comentario(61, "DO SUPERVISOR");
             auto* f = t.tela("G");
             EXPECT_FALSE(f->BtnExcluirComentario->isEnabled());
             const int meu = t.comentario(2, "MEU");
             // Opening the visit again reloads the comments. The newest comes first, so the cursor
             // lands on the user's own comment and the button that was disabled on the
             // supervisor's becomes enabled.
             f->Abrir(t.visita, QStringLiteral("G"));
             EXPECT_EQ(f->QueryComentarios[u"vc_id"].AsInteger(), meu);
             EXPECT_TRUE(f->BtnExcluirComentario->isEnabled());
             t.respostas.Responder(mrYes);
             f->BtnExcluirComentarioClick();
             EXPECT_EQ(t.respostas.Ultima().mensagem, "Tem certeza que deseja excluir este comentário?");
             EXPECT_EQ(t.valor(QStringLiteral("select string_agg(vc_comentario, ',') from visita_comentario")),
                       "DO SUPERVISOR");
         }},
        {"a new comment in mode G: author, server time, and an empty one refused",
         [this] {
             auto& t = *this;
             t.respostas.AceitarAvisos();
             auto* f = t.tela("G");
             EXPECT_EQ(f->BtnIncluir->text(), "Incluir");
             f->BtnIncluirClick();
             // Saving the empty text is refused but leaves the comment open for writing, so the
             // text set next is saved without a second click on Incluir.
             f->BtnGravarComentarioClick();
             EXPECT_EQ(t.respostas.Ultima().mensagem, "Informe o comentário.");
             f->MemoComentario->setPlainText(QStringLiteral("VERIFICAR ESTOQUE"));
             f->BtnGravarComentarioClick();
             // The date is compared inside the database with its own now(), so a workstation clock
             // that runs differently cannot decide the result. The comparison comes back as t,
             // between the author 2 and the text.
             EXPECT_EQ(t.linhas("select vc_c_lido, vc_r_lida, vc_c_usuparcod, vc_c_data > now() - interval '1 minute', "
                                "vc_comentario from visita_comentario"),
                       "N,N,2,t,VERIFICAR ESTOQUE");
             EXPECT_EQ(f->LabelDeComentario->text(), "De: SUPORTE");
             EXPECT_FALSE(f->EscrevendoComentario());
         }},
        {"closing while a comment is written asks first: Cancelar keeps the screen, Não drops the text",
         [this] {
             auto& t = *this;
             auto* f = t.tela("G");
             f->BtnIncluirClick();
             f->MemoComentario->setPlainText(QStringLiteral("RASCUNHO"));
             // Cancelar must stop the close and keep the draft. The second close asks again, and
             // with Não the screen may go without writing the comment, which the count of 0
             // confirms.
             t.respostas.Responder(mrCancel);
             f->close();
             EXPECT_TRUE(f->isVisible());
             EXPECT_EQ(t.respostas.Ultima().mensagem, "Deseja salvar alterações antes de sair?");
             t.respostas.Responder(mrNo);
             f->close();
             EXPECT_EQ(t.valor(QStringLiteral("select count(*) from visita_comentario")), "0");
         }},
        {"a visit without an order: empty order tab and a weight of 0",
         [this] {
             auto& t = *this;
             auto* f = t.tela("G");
             EXPECT_TRUE(f->QueryPedido.IsEmpty());
             EXPECT_TRUE(f->MemoObsNF->toPlainText().isEmpty());
             EXPECT_TRUE(f->MemoDadosCob->toPlainText().isEmpty());
             EXPECT_EQ(f->StatusBar1->TextoPainel(0), "PESO TOTAL: 0");
             EXPECT_EQ(f->MemoObsCli->toPlainText(), "CLIENTE DESDE 2001");
         }},
        {"the visit's order: an item of sale value 0 shows no discount and no total; a weight summed",
         [this] {
             auto& t = *this;
             // One package weighs 30.5. The two items have quantities 2 and 1, and the second also
             // has 1 as a bonus. The expected weight is 30.5 x 3 = 91.5, so the bonus is not
             // weighed; with it the sum would be 122.
             t.sql("insert into seg (segcod, segdes) values (1, 'ARROZ') on conflict do nothing;"
                   "insert into sseg (ssegcod, ssegdes) values (5, 'FARDO 30X1') on conflict do nothing;"
                   "insert into marcas (marcascod, marcasdes) values (1, 'TIO') on conflict do nothing;"
                   "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
                   "insert into pro (procod, prodes, prosegcod, promarcascod, prodeppcod, proncm) values (500, 'ARROZ', 1, 1, 1, '10063021');"
                   "insert into uve (uvecod, uveprocod, uveestempparcod, uveestprocod, uvessegcod, uvepesob) values "
                   "  (5000, 500, 1, 500, 5, 30.5);"
                   "insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvvt, pvfrete, pv_seguro, pvobs) values "
                   "  (900, 1, 101, 'AP', 100, 10, 2.5, 'ENTREGAR CEDO');"
                   "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvessegcod, pviqtde, pvi_qtde_bon, pvivv, "
                   "  pvivvate) values (900, 1, 500, 5, 2, 0, 50, 45), (900, 1, 500, 5, 1, 1, 0, 0);"
                   "update visitas set visitas_cod_pedido = 900");
             auto* f = t.tela("G");
             // The order's total is its stored value plus freight and insurance: 100 + 10 + 2.5 =
             // 112.50. The value comes from the order's header and not from its items, which add
             // up to 90.
             EXPECT_EQ(f->EditPedidoTotal->text(), "112,50");
             EXPECT_EQ(f->MemoObsNF->toPlainText(), "ENTREGAR CEDO");
             EXPECT_EQ(f->StatusBar1->TextoPainel(0), "PESO TOTAL: 91,5");
             QStringList itens;
             // The first item totals 2 x 45 = 90. The second has sale value 0, so discount and
             // total come back blank. The rows are sorted as text because their order is not what
             // is tested, and the blank one comes first since "/" sorts before "1".
             for (f->QueryPedidoItens.First(); !f->QueryPedidoItens.Eof(); f->QueryPedidoItens.Next())
                 itens << f->QueryPedidoItens[u"desconto"].AsString() + u'/' + f->QueryPedidoItens[u"valortotal"].AsString()
                              + u'/' + f->QueryPedidoItens[u"prodes"].AsString();
             itens.sort();
             EXPECT_EQ(itens.join(u'|'), "//ARROZ FARDO 30X1|10/90/ARROZ FARDO 30X1");
         }},
        {"an invoice line of quantity 0 shows a unit value of 0 instead of failing",
         [this] {
             auto& t = *this;
             // The line has quantity 0 and value 10, so a plain 10 / 0 would make the database
             // reject the whole query and the tab would lose its lines. The record counts are
             // asserted first, to show that the line was read and not filtered out.
             t.sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values "
                   "  (1, 'VENDA', 'S', 'VE', 'C', 'NF');"
                   "insert into marcas (marcascod, marcasdes) values (1, 'TIO') on conflict do nothing;"
                   "insert into seg (segcod, segdes) values (1, 'ARROZ') on conflict do nothing;"
                   "insert into sseg (ssegcod, ssegdes) values (5, 'FARDO') on conflict do nothing;"
                   "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
                   "insert into pro (procod, prodes, prosegcod, promarcascod, prodeppcod, proncm) values (500, 'ARROZ', 1, 1, 1, '10063021');"
                   "insert into nf (nfcod, nfempparcod, nfnum, nfserie, nfparcod, nfsta, nfvl, nfopnfcod, nfdemi) "
                   "  values (1, 1, 77, '1', 101, 'FA', 0, 1, '2027-01-01');"
                   "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfipprocod, "
                   "  nfipuvessegcod, nfiqtde, nfivt) values (1, 1, 101, 77, '1', 500, 5, 0, 10)");
             auto* f = t.tela("G");
             ASSERT_EQ(f->QueryNF.RecordCount(), 1);
             ASSERT_EQ(f->QueryNFI.RecordCount(), 1);
             EXPECT_EQ(f->QueryNFI[u"v_un"].AsFloat(), 0.0);
             EXPECT_EQ(f->EditAcumulado->text(), "0,00");
         }},
        {"deleting the visit takes its comments in the same transaction",
         [this] {
             auto& t = *this;
             t.comentario(61, "A");
             auto* f = t.tela("G");
             t.respostas.Responder(mrYes);
             f->tbExcluirClick();
             EXPECT_EQ(t.respostas.Ultima().mensagem, "Tem certeza que deseja excluir esta visita?");
             // Visits and comments are added into one number, so 0 proves that both tables are
             // empty.
             EXPECT_EQ(t.valor(QStringLiteral("select (select count(*) from visitas) + (select count(*) from "
                                              "visita_comentario)")),
                       "0");
             // The screen drops the code of the deleted visit and disables Excluir, so the same
             // visit cannot be deleted twice from here.
             EXPECT_EQ(f->Visita(), 0);
             EXPECT_FALSE(f->tbExcluir->isEnabled());
         }},
        {"a failed deletion is told and leaves the visit and its comments",
         [this] {
             auto& t = *this;
             t.comentario(61, "A");
             // The trigger makes the database refuse the visit's deletion. The comments must
             // survive as well, whichever is deleted first, because the failure undoes the whole
             // transaction; hence 1/1 below.
             t.sql("create function f_recusa() returns trigger language plpgsql as $$ begin "
                   "raise exception 'visita auditada'; end $$;"
                   "create trigger recusa before delete on visitas for each row execute function f_recusa()");
             auto* f = t.tela("G");
             // Two dialogs come up in turn: the confirmation, answered with Sim, and then the
             // message about the failure, answered with OK.
             t.respostas.Responder(mrYes).Responder(mrOk);
             f->tbExcluirClick();
             EXPECT_TRUE(t.respostas.Ultima().mensagem.startsWith("Não foi possível excluir a visita; nada foi alterado."));
             EXPECT_TRUE(t.respostas.Ultima().mensagem.contains("visita auditada"));
             EXPECT_EQ(t.valor(QStringLiteral("select (select count(*) from visitas) || '/' || (select count(*) from "
                                              "visita_comentario)")),
                       "1/1");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        respostas.Limpar();
        // The trigger goes before its function, which it depends on, and before the delete from
        // visitas, which it would refuse. Details are deleted before their masters: comments
        // before visits, items before orders and invoices. Small registers such as seg and marcas
        // stay, which is why the cases insert those with on conflict do nothing.
        sql("drop trigger if exists recusa on visitas; drop function if exists f_recusa();"
            "delete from visita_comentario; delete from visitas; delete from pvi; delete from pv; delete from nfi;"
            "delete from nf; delete from uve; delete from pro; delete from opnf");
        // A new visit undoes whatever the last case did to it. It is also the single row in
        // visitas, which the cases rely on when they select from the table without a where clause.
        visita = AgendarOuReagendarVisita(dbkuo(), {101, QDateTime(QDate(2027, 2, 1), QTime(9, 0)), 60,
                                                    QStringLiteral("LEVAR CATALOGO"), QStringLiteral("N"),
                                                    QStringLiteral("I")});
        c.caso();
    }
}

// Without the alter and delete rights of the visit maintenance the toolbar's buttons stay disabled.
TEST_F(ManVisitasVisuTest, AlterAndDeleteFollowTheRights)
{
    sql("insert into usu (usulogin, usufunparcod) values ('maria', 61);"
        "insert into priv values ('maria', 'frmmanvisitas', 'N', 'S', 'N')");
    // The user is changed before the screen is opened, so that the buttons are set by maria's
    // rights.
    Entrar(61, QStringLiteral("maria"));
    auto* f = tela("G");
    EXPECT_FALSE(f->tbAlterar->isEnabled());
    EXPECT_FALSE(f->tbExcluir->isEnabled());
    // The handlers are called directly, as a disabled button would not pass a click on. They must
    // refuse by themselves: no alteration starts and the visit is still there.
    f->tbExcluirClick();
    f->tbAlterarClick();
    EXPECT_FALSE(f->EditandoVisita());
    EXPECT_EQ(valor("select count(*) from visitas"), "1");
    EXPECT_TRUE(f->BtnIncluir->isEnabled()); // comments need no right of the register
}

// Two workstations answer one comment at once: the first answer is kept, the screen's is refused and told.
TEST_F(ManVisitasVisuTest, TwoWorkstationsAnsweringOneCommentKeepOneAnswer)
{
    respostas.AceitarAvisos();
    // The comment is by 61 and the session then passes to 60, who answers it. The screen is opened
    // while the comment is still unanswered, so Responder is enabled and the writing can begin.
    const int c = comentario(61, "CONFIRME O PEDIDO");
    Entrar(60, QStringLiteral("joao"));
    auto* f = tela("V");
    ASSERT_TRUE(f->BtnIncluir->isEnabled());
    f->BtnIncluirClick();
    f->MemoResposta->setPlainText(QStringLiteral("DA TELA"));
    // A connection of its own plays the other workstation. Its answer stays uncommitted, so the
    // screen's save has to wait for it instead of finding the comment already answered.
    TDatabase outra;
    outra.Open(params());
    outra.StartTransaction();
    ResponderComentarioVisita(outra, c, 60, QStringLiteral("DA OUTRA ESTACAO"));
    // Must be started before the save: the click below blocks this thread until the other
    // transaction ends, so the commit has to come from a second one.
    std::thread estacao = QuandoBloquear([&] { outra.Commit(); });
    f->BtnGravarComentarioClick();
    estacao.join();
    // One row with the other workstation's text shows that the late answer neither replaced the
    // first nor added a row. Its number is above c because the accepted answer renumbered the
    // comment.
    EXPECT_EQ(linhas("select count(*), max(vc_resposta), max(vc_id) > " + QString::number(c)
                     + " from visita_comentario"),
              "1,DA OUTRA ESTACAO,t");
    EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(kComentarioJaRespondido));
    // After the refusal the screen leaves writing mode and shows the stored answer in place of its
    // own text, and Responder is disabled because the comment now has its answer.
    EXPECT_FALSE(f->EscrevendoComentario());
    EXPECT_EQ(f->MemoResposta->toPlainText(), "DA OUTRA ESTACAO");
    EXPECT_FALSE(f->BtnIncluir->isEnabled());
}

TEST_F(ManVisitasVisuTest, ScreenPicture)
{
    // Stored before the screen opens, because the viewer reads the comments when it opens the
    // visit.
    comentario(61, "LEVAR A TABELA NOVA");
    auto* f = tela("G");
    FotografarTela(f, TRetrato{"PageControl1", 0, {{"MemoComentario", "LEVAR A TABELA NOVA"}, {"BtnIncluir", "Incluir"}}});
}

} // namespace
