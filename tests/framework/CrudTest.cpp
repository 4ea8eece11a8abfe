/*
 * Drives a register screen built on TFormCRUD with real clicks and key presses over a party query
 * on the test database, then compares enabled buttons, status texts, stored rows and prompts.
 * TFormParTeste borrows the query and data source of a TDMTeste that belongs to the fixture, so a
 * form has to be gone before its test ends. A test opens a form with Abrir, types with Digitar and
 * reads the toolbar as a string of digits with Botoes. Replies to message boxes come from
 * ScriptedAnswers and must be queued before the key or close that asks. A form that closes itself
 * disappears only once Liberar has delivered the deferred deletions.
 */
#include "DbkuoTest.h"
#include "framework/crud/UnFormCRUD.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosMensagem.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

// A data module of its own: the party query with an AfterScroll handler the screen must keep calling.
struct TDMTeste {
    // Declared before the query that receives its address: members are built in this order and
    // destroyed in reverse, so the query never outlives its update object.
    TUpdateSQL USPar = TUpdateSQL::Table(QStringLiteral("par"), {QStringLiteral("parcod")});
    TQuery QueryPar{"select parcod, pardes from par where parcod = :0",
                    {TFieldDef("parcod").DisplayFormat("000000"), TFieldDef("pardes").DisplayLabel("Nome").Required()},
                    &USPar};
    // The false switches automatic editing off, so a record enters edit state through the screen's
    // Novo and Alterar and not because a control was typed in.
    TDataSource DsPar{&QueryPar, false};
    int rolagens = 0;
    TDMTeste()
    {
        // The handler captures this, so the struct has to stay where it was built; in a copy it
        // would still count on the first object.
        QueryPar.AfterScroll = [this](TDataSet&) { ++rolagens; };
        // A fixed key lets the tests look the saved row up as parcod = 900 and expect it as 000900
        // in the code panel.
        QueryPar.OnNewRecord = [](TDataSet& ds) { ds["parcod"].SetAsInteger(900); };
    }
};

// A register screen as the program builds them on the chain.
class TFormParTeste : public TFormCRUD {
public:
    // The three flags are the rights that LerPermissoes reports while direitosDoUsuario is false.
    TFormParTeste(TDMTeste& dm, bool inserir, bool alterar, bool excluir)
        : m_dm(dm), m_inserir(inserir), m_alterar(alterar), m_excluir(excluir)
    {
        // The widgets get AreaCliente() as parent, so Qt deletes them together with the form.
        auto* l = new QVBoxLayout(AreaCliente());
        // Nothing in this class writes the label's text. The state test expects it to be filled by
        // the screen once a record is shown.
        PanelCodigo = new QLabel(AreaCliente());
        PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
        l->addWidget(PanelCodigo);
        DBEditNome = new TDBEdit(AreaCliente());
        DBEditNome->setObjectName(QStringLiteral("DBEditNome"));
        DBEditNome->SetDataSource(&dm.DsPar);
        DBEditNome->SetDataField(QStringLiteral("pardes"));
        l->addWidget(DBEditNome);
        connect(tbNovo, &QToolButton::clicked, this, [this] { Controle()->Novo(); });
        connect(tbAlterar, &QToolButton::clicked, this, [this] { Controle()->Alterar(); });
        // Gravar can throw when a save is refused. An exception must not leave a slot and travel
        // through Qt's event delivery, so it is turned into a warning message here.
        connect(tbGravar, &QToolButton::clicked, this, [this] {
            try {
                Controle()->Gravar();
            } catch (const std::exception& e) {
                MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
            }
        });
    }
    TDataSource* GetDataSourcePrincipal() override { return &m_dm.DsPar; }

    QLabel* PanelCodigo;
    TDBEdit* DBEditNome;
    // Static, so it is shared by all forms and outlasts a test: whoever switches it on has to
    // switch it off again.
    inline static bool direitosDoUsuario = false; // the screen rights of the logged-in user

protected:
    // Two sources of rights: the base class's own reading for the user in the session, or the
    // constructor's flags, which let a test pick a combination without preparing a user.
    void LerPermissoes(bool& Inserir, bool& Alterar, bool& Excluir) override
    {
        if (direitosDoUsuario) {
            TFormCRUD::LerPermissoes(Inserir, Alterar, Excluir);
            return;
        }
        Inserir = m_inserir;
        Alterar = m_alterar;
        Excluir = m_excluir;
    }

private:
    TDMTeste& m_dm;
    bool m_inserir, m_alterar, m_excluir;
};

class CrudTest : public test::DbkuoTest {
protected:
    // Returns a form that nobody owns. Callers hold it in a QPointer because closing may delete
    // it. Waiting for the active window matters, since focus and key events depend on it. The
    // check is an EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
    TFormParTeste* Abrir(bool inserir = true, bool alterar = true, bool excluir = true)
    {
        auto* f = new TFormParTeste(dm, inserir, alterar, excluir);
        f->show();
        QApplication::setActiveWindow(f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }
    // Which of the rule's buttons are enabled, in toolbar order.
    static QString Botoes(TFormCRUD& f)
    {
        QString r;
        // The order of this list gives each digit its meaning: "1000101" reads as Novo, Buscar and
        // Sair enabled, the other four disabled.
        for (QToolButton* b : {f.tbNovo, f.tbAlterar, f.tbGravar, f.tbExcluir, f.tbBuscar, f.tbImprimir, f.tbSair})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    static void Digitar(QWidget* w, const QString& texto) { test::FocarEDigitar(w, texto); }
    // Objects given to deleteLater die when their DeferredDelete event is delivered. Sending those
    // events now makes a QPointer to a closed form null at once, without running an event loop.
    static void Liberar() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TDMTeste dm;
};

TEST_F(CrudTest, MovesThroughItsStatesWithTheRightButtons)
{
    ScriptedAnswers respostas;
    QPointer<TFormParTeste> f = Abrir();
    // Starts empty after the form has already opened in tetConsulta, which is why the expected
    // list further down begins with tetInsercao.
    QList<TEstadoTela> estados;
    // the redraw after a save or cancel runs the synchronisation again: repeats are not changes
    f->EstadoCRUD1->aoMudarDeEstado = [&](TEstadoTela e) {
        if (estados.isEmpty() || estados.last() != e)
            estados << e;
    };
    //                              Nv Al Gr Ex Bu Im Sa
    EXPECT_EQ(Botoes(*f), QStringLiteral("1000101")); // empty first view: nothing to alter
    EXPECT_EQ(f->StatusBar1->TextoPainel(1), QStringLiteral("Consultando"));

    f->tbNovo->click();
    EXPECT_EQ(f->estadoAtual(), TEstadoTela::tetInsercao);
    // While inserting, Gravar is the one button left, so even Sair is off until the record is
    // saved or cancelled.
    EXPECT_EQ(Botoes(*f), QStringLiteral("0010000"));
    EXPECT_EQ(f->StatusBar1->TextoPainel(1), QStringLiteral("Incluindo"));
    Digitar(f->DBEditNome, QStringLiteral("NOVA PARTE"));
    f->tbGravar->click();
    EXPECT_EQ(f->estadoAtual(), TEstadoTela::tetConsulta);
    EXPECT_EQ(valor("select pardes from par where parcod = 900"), QStringLiteral("NOVA PARTE"));
    // With a record now on view everything but Gravar is enabled, unlike the empty first view,
    // where Alterar, Excluir and Imprimir were off too.
    EXPECT_EQ(Botoes(*f), QStringLiteral("1101111"));
    EXPECT_EQ(f->PanelCodigo->text(), QStringLiteral(" Código => 000900"));

    f->tbAlterar->click();
    EXPECT_EQ(f->estadoAtual(), TEstadoTela::tetAlteracao);
    EXPECT_EQ(f->StatusBar1->TextoPainel(1), QStringLiteral("Alterando"));
    EXPECT_EQ(Botoes(*f), QStringLiteral("0010000"));
    Digitar(f->DBEditNome, QStringLiteral("X"));

    // Esc asks first: No keeps the edit, Yes cancels it
    respostas.Responder(mrNo).Responder(mrYes);
    QTest::keyClick(f->DBEditNome, Qt::Key_Escape);
    EXPECT_EQ(f->estadoAtual(), TEstadoTela::tetAlteracao);
    QTest::keyClick(f->DBEditNome, Qt::Key_Escape);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja realmente desistir da operação?"));
    EXPECT_EQ(f->estadoAtual(), TEstadoTela::tetConsulta);
    // The typed X is gone: cancelling brought back the name stored by the earlier save.
    EXPECT_EQ(dm.QueryPar["pardes"].AsString(), QStringLiteral("NOVA PARTE"));
    EXPECT_EQ(estados, (QList<TEstadoTela>{TEstadoTela::tetInsercao, TEstadoTela::tetConsulta,
                                           TEstadoTela::tetAlteracao, TEstadoTela::tetConsulta}));
    // the data module's own AfterScroll still runs
    EXPECT_GT(dm.rolagens, 0);

    // Esc while consulting closes without a question
    const int perguntas = respostas.Mensagens().size();
    QTest::keyClick(f->DBEditNome, Qt::Key_Escape);
    Liberar();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(respostas.Mensagens().size(), perguntas);
}

TEST_F(CrudTest, RightsDisableButtonsInEveryState)
{
    sql("insert into par (parcod, pardes) values (900, 'EXISTENTE')");
    QPointer<TFormParTeste> f = Abrir(false, true, false);
    // The right to alter is granted, yet Alterar stays off because no record is shown. Buscar and
    // Sair need neither a right nor a record.
    EXPECT_EQ(Botoes(*f), QStringLiteral("0000101"));
    dm.QueryPar.Open(900); // a record shown
    EXPECT_EQ(Botoes(*f), QStringLiteral("0100111"));
    f->tbAlterar->click();
    EXPECT_EQ(Botoes(*f), QStringLiteral("0010000"));
    // Ends the edit so that the form is deleted with the query back in browse state.
    dm.QueryPar.Cancel();
    delete f.data();
    // the data module's handlers are its own again
    dm.QueryPar.Close();
    const int antes = dm.rolagens;
    dm.QueryPar.Open(900);
    // Exactly one more: a single Open scrolls once, and the handler set by the data module still
    // answers after the form that had hooked into it is gone.
    EXPECT_EQ(dm.rolagens, antes + 1);
    EXPECT_FALSE(dm.DsPar.OnStateChange);
}

TEST_F(CrudTest, RightsComeFromTheLoggedInUser)
{
    TFormParTeste::direitosDoUsuario = true;
    // The view is empty, so the rights to alter and delete cannot show here; the two users differ
    // only in the first digit, the right to insert.
    for (const auto& [login, botoes] : {std::pair{"tavoren", "1000101"}, std::pair{"ninguem", "0000101"}}) {
        Sessao().Login = QString::fromLatin1(login);
        // All flags are false, so the enabled Novo of the first user can only come from the rights
        // read by the base class.
        QPointer<TFormParTeste> f = Abrir(false, false, false);
        EXPECT_EQ(Botoes(*f), QLatin1String(botoes)) << login;
        delete f.data();
    }
    // Without this reset the tests that run later in the same process would have their constructor
    // flags ignored.
    TFormParTeste::direitosDoUsuario = false;
}

TEST_F(CrudTest, ClosingWhileAlteringAsksToSave)
{
    sql("insert into par (parcod, pardes) values (900, 'ANTES')");
    ScriptedAnswers respostas;
    // One reply to the closing question, whether the form survives it, and the name the row then
    // holds. The mrYes case has to come last because it changes the row that the other two expect
    // as ANTES.
    struct Caso {
        int resposta;
        bool aberta;
        QString gravado;
    } casos[] = {
        {mrCancel, true, QStringLiteral("ANTES")},
        {mrNo, false, QStringLiteral("ANTES")},
        {mrYes, false, QStringLiteral("DEPOIS")},
    };
    for (const Caso& c : casos) {
        QPointer<TFormParTeste> f = Abrir();
        dm.QueryPar.Open(900);
        f->tbAlterar->click();
        // Selecting the old text makes the typing replace it, so the field ends as DEPOIS and not
        // as both names joined.
        f->DBEditNome->selectAll();
        Digitar(f->DBEditNome, QStringLiteral("DEPOIS"));
        respostas.Responder(c.resposta);
        f->close();
        Liberar();
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Deseja salvar alterações antes de sair?"));
        EXPECT_EQ(!f.isNull(), c.aberta) << c.resposta;
        EXPECT_EQ(valor("select pardes from par where parcod = 900"), c.gravado) << c.resposta;
        // Reached after mrCancel, which keeps the form open and still editing; the edit is dropped
        // so that the next case can open the record afresh.
        if (f) {
            dm.QueryPar.Cancel();
            delete f.data();
        }
    }
}

} // namespace
