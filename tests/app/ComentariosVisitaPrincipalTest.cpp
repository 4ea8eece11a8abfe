// The main window's visit comment notices: a new comment listed for the visit's sellers until it is answered, an
// answer listed for the comment's author until he opens it; "Visualizar" opens the viewer in the mode of the notice.
// And the visit maintenance reached from its menu routine.

#include "JanelaTest.h"
#include "app/UnPrincipal.h"
#include "crm/UnFrmManVisitas.h"
#include "crm/UnFrmManVisitasVisu.h"
#include "crm/UnServicoComentariosVisita.h"
#include "crm/UnServicoVisitas.h"
#include "framework/data/EventosConsulta.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/widgets/DBGrid.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPointer>

namespace tavoren::test {
namespace {

class ComentariosVisitaPrincipalTest : public JanelaTest {
protected:
    void SetUp() override
    {
        JanelaTest::SetUp();
        TFormPrincipal::DefinirTermino([] {});
        TFormPrincipal::DefinirLeitorIP([] { return QStringLiteral("10.0.0.9"); });
        InstalarJanelaPrincipal();
    }
    void TearDown() override
    {
        TFormPrincipal::DefinirTermino({});
        TFormPrincipal::DefinirLeitorIP({});
        JanelaTest::TearDown();
    }
    // As the user `codigo` (`login`): the window's notices as "type:visit" rows, newest first.
    QString avisos(int codigo, const char* login)
    {
        Sessao().Usuario = codigo;
        Sessao().Login = QString::fromLatin1(login);
        delete janela;
        auto* j = new TFormPrincipal;
        j->show();
        QStringList l;
        TQuery& q = j->QueryComentariosVisita;
        if (q.Active())
            for (q.First(); !q.Eof(); q.Next())
                l << q[u"tipo"].AsString() + u':' + q[u"razao"].AsString();
        if (!l.isEmpty() != j->GroupBoxComentarios->isVisible())
            l << QStringLiteral("(group shown wrongly)");
        janela = j;
        return l.join(u' ');
    }
    QPointer<TFormPrincipal> janela;
};

TEST_F(ComentariosVisitaPrincipalTest, ACommentAndAnAnswerAreListedForTheirUsersUntilRead)
{
    // Seller 60 scheduled the visit of 101, seller 61 closed the one of 102; supervisor 70 comments on both.
    usuario("vendedor", 60, {"frmmanvisitas"});
    usuario("outro", 61, {"frmmanvisitas"});
    usuario("supervisor", 70, {"frmmanvisitas"});
    sql("insert into par (parcod, pardes) values (101, 'ALFA AGRO'), (102, 'BETA RURAL')");
    sql("insert into usuonline values (1, 60, '10.0.0.9', now()), (1, 61, '10.0.0.9', now()), "
        "(1, 70, '10.0.0.9', now())");
    const int v101 = AgendarVisita(dbkuo(), {101, QDateTime(QDate(2027, 1, 5), QTime(9, 0)), 60, QStringLiteral("A")});
    const int v102 = RealizarVisita(dbkuo(), {102, 61, 0, QStringLiteral("A"), QStringLiteral("FEITA")});
    const int c101 = IncluirComentarioVisita(dbkuo(), v101, 70, QStringLiteral("E O PEDIDO?"));
    IncluirComentarioVisita(dbkuo(), v102, 70, QStringLiteral("CONFIRA O PRAZO"));

    EXPECT_EQ(avisos(60, "vendedor"), "C:ALFA AGRO");
    EXPECT_EQ(avisos(61, "outro"), "C:BETA RURAL");
    EXPECT_EQ(avisos(70, "supervisor"), "");

    // The seller opens his notice: the viewer in mode "V" on that visit; answering takes the comment off his list.
    avisos(60, "vendedor");
    ScriptedAnswers respostas;
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& v = static_cast<TFrmManVisitasVisu&>(w);
        EXPECT_EQ(v.Modo(), "V");
        EXPECT_EQ(v.Visita(), v101);
        v.BtnIncluirClick();
        v.MemoResposta->setPlainText(QStringLiteral("SAI AMANHA"));
        v.BtnGravarComentarioClick();
        return int(mrCancel);
    });
    janela->Visualizar1Click();
    EXPECT_EQ(valor(("select vc_c_lido || vc_r_lida from visita_comentario where vc_visitas_cod = " + std::to_string(v101))
                        .c_str()),
              "SN");
    EXPECT_TRUE(janela->GroupBoxComentarios->isHidden());
    EXPECT_EQ(avisos(60, "vendedor"), "");

    // The supervisor sees the answer; opening it (mode "G") marks it read and takes it off his list.
    EXPECT_EQ(avisos(70, "supervisor"), "R:ALFA AGRO");
    respostas.ResponderDialogo([&](QWidget& w) {
        auto& v = static_cast<TFrmManVisitasVisu&>(w);
        EXPECT_EQ(v.Modo(), "G");
        EXPECT_EQ(v.MemoResposta->toPlainText(), "SAI AMANHA");
        return int(mrCancel);
    });
    janela->Visualizar1Click();
    EXPECT_EQ(valor(("select vc_r_lida from visita_comentario where vc_id > " + std::to_string(c101)
                     + " and vc_visitas_cod = " + std::to_string(v101))
                        .c_str()),
              "S");
    EXPECT_EQ(avisos(70, "supervisor"), "");
    EXPECT_EQ(avisos(61, "outro"), "C:BETA RURAL");
}

TEST_F(ComentariosVisitaPrincipalTest, TheMaintenanceOpensFromItsMenuRoutine)
{
    AbrirMenuForm(QStringLiteral("frmmanvisitas"));
    QWidget* tela = TelaAberta(QStringLiteral("TFrmManVisitas"));
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(qobject_cast<TFrmManVisitas*>(tela) != nullptr);
    EXPECT_TRUE(tela->windowTitle().startsWith("Manutenção de visitas"));
    tela->close();
}

} // namespace
} // namespace tavoren::test
