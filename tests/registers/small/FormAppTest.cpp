// The product application register, a register over a model, driven by its component names.

#include "framework/crud/EventosPermissao.h"
#include "framework/search/FormL.h"
#include "registers/small/UnFormApp.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace tavoren::test {

namespace semSelects {
// A register model without search or listing statements; its table comes from its class name.
class ModeloApp : public ModeloBase {
public:
    explicit ModeloApp(TDataSource* Fonte)
        : ModeloBase(Fonte, {.ChaveUnica = {"appcod"}, .Sequencia = "seq_app", .CampoChave = "appcod",
                             .CampoDescricao = "appdes", .Substantivo = "a Aplicação"}) {}
};
} // namespace semSelects

namespace {

class FormAppTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        DefinirMenuAtual(QStringLiteral("formapp"));
        sql("select setval('seq_app', 40)");
        // The register starts empty: the installation's basket applications ("CB", "RE") and their defaults set aside.
        sql("delete from confcb; delete from app");
    }
    void TearDown() override
    {
        for (QPointer<QWidget>& f : m_telas)
            delete f.data();
        CadastroTest::TearDown();
    }
    template <class T = TFormApp> T* abrir(T* f = new T)
    {
        m_telas << f;
        f->show();
        QApplication::setActiveWindow(f);
        // Under a bare X server (the documentation's picture) no window manager activates it.
        const bool ativa = QTest::qWaitForWindowActive(f);
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            EXPECT_TRUE(ativa);
        }
        return f;
    }
    static void digitarDescricao(TFormBaseCadastro* f, const QString& texto)
    {
        Redigitar(f->findChild<QLineEdit*>(QStringLiteral("DBEdit3")), texto);
    }
    // The buttons of the toolbar rule, enabled or not: Nv Al Gr Ex Bu At Li.
    static QString botoes(TFormBaseCadastro* f)
    {
        QString r;
        for (QToolButton* b : {f->tbNovo, f->tbAlterar, f->tbGravar, f->tbExcluir, f->tbBuscar, f->tbAtualizar,
                               f->tbListagem})
            r += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return r;
    }
    static std::function<int(QWidget&)> escolher(int codigo) { return escolherNaLista("appcod", codigo); }

    ScriptedAnswers respostas;
    QList<QPointer<QWidget>> m_telas;
};

TEST_F(FormAppTest, ANewApplicationTakesItsKeyFromTheSequenceAndAnEmptyDescriptionIsRefused)
{
    TFormApp* f = abrir();
    EXPECT_TRUE(f->windowTitle().startsWith("Manutenção de Aplicações de Produtos"));
    EXPECT_EQ(f->PanelTitulo->text(), "APLICAÇÃO DO PRODUTO");
    EXPECT_EQ(botoes(f), "1000111");
    EXPECT_FALSE(f->tbCopiar->isVisible());

    f->tbNovo->click();
    EXPECT_EQ(botoes(f), "0010000");
    respostas.Responder(mrOk);
    f->tbGravar->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "É obrigatório o preenchimento do campo \"Descrição\"");
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_EQ(valor("select count(*) from app"), "0");
    EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsInsert);

    digitarDescricao(f, QStringLiteral("parafuso"));
    f->tbGravar->click();
    EXPECT_EQ(linhas("select appcod, appdes from app"), "41,PARAFUSO");
    EXPECT_EQ(f->PanelCodigo->text(), " Código => 0041");
    EXPECT_EQ(botoes(f), "1101111");

    // A key given by hand is kept; the sequence is not used.
    f->tbNovo->click();
    f->QueryCadastro["appcod"].SetAsInteger(77);
    digitarDescricao(f, QStringLiteral("arruela"));
    f->tbGravar->click();
    EXPECT_EQ(linhas("select appcod, appdes from app order by appcod"), "41,PARAFUSO;77,ARRUELA");
    EXPECT_EQ(valor("select last_value from seq_app"), "41");
    // The picture of docs/registers-model.png (TAVOREN_CAPTURA).
    QApplication::processEvents();
    FotografarTela(f, {.Textos = {{"DBEdit1", "77"}, {"DBEdit3", "ARRUELA"}, {"Label_DBEdit1", "Código"}}});
}

TEST_F(FormAppTest, SearchAlterAndTheDeletionGuard)
{
    sql("insert into app (appcod, appdes) values (5, 'ROSCA'), (6, 'PORCA');"
        "insert into est (estempparcod, estprocod, estappcod) values (1, 900, 5)");
    TFormApp* f = abrir();

    respostas.ResponderDialogo(escolher(5));
    f->tbBuscar->click();
    EXPECT_EQ(f->QueryCadastro["appdes"].AsString(), "ROSCA");
    respostas.Responder(mrOk);
    f->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Exclusão Rejeitada. Aplicação está sendo utilizada em Produto!");
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
    EXPECT_EQ(valor("select count(*) from app where appcod = 5"), "1");

    respostas.ResponderDialogo(escolher(6));
    f->tbBuscar->click();
    f->tbAlterar->click();
    EXPECT_EQ(f->CodigoInicioEdicao().toInt(), 6);
    digitarDescricao(f, QStringLiteral("porca sextavada"));
    f->tbGravar->click();
    EXPECT_EQ(valor("select appdes from app where appcod = 6"), "PORCA SEXTAVADA");

    respostas.Responder(mrNo).Responder(mrYes);
    f->tbExcluir->click();
    EXPECT_EQ(respostas.Ultima().mensagem, "tem certeza que deseja excluir a Aplicação\r\n\"PORCA SEXTAVADA\"?");
    EXPECT_EQ(valor("select count(*) from app where appcod = 6"), "1");
    f->tbExcluir->click();
    EXPECT_EQ(valor("select count(*) from app where appcod = 6"), "0");
    EXPECT_EQ(botoes(f), "1000111");
}

TEST_F(FormAppTest, ListingRightsCopyButtonAndAModelWithoutStatements)
{
    sql("insert into app (appcod, appdes) values (5, 'ROSCA');"
        "insert into par (parcod, pardes) values (7, 'ANA'); insert into usu (usulogin, usufunparcod) values ('ana', 7);"
        "insert into priv values ('ana', 'formapp', 'N', 'N', 'N')");
    TFormApp* f = abrir();
    respostas.ResponderDialogo(mrOk);
    f->tbListagem->click();
    EXPECT_EQ(respostas.Dialogos().last().titulo, "Visualizar Impressão");

    // The copy button: only when a register shows it, while browsing a record.
    f->MostrarBotaoCopiar(true);
    EXPECT_FALSE(f->tbCopiar->isEnabled());
    respostas.ResponderDialogo(escolher(5));
    f->tbBuscar->click();
    EXPECT_TRUE(f->tbCopiar->isEnabled());
    f->tbAlterar->click();
    EXPECT_FALSE(f->tbCopiar->isEnabled());
    f->QueryCadastro.Cancel();
    EXPECT_TRUE(f->tbCopiar->isEnabled());

    // A user without rights browses only.
    Entrar(7, QStringLiteral("ana"));
    TFormApp* g = abrir();
    respostas.ResponderDialogo(escolher(5));
    g->tbBuscar->click();
    EXPECT_EQ(botoes(g), "0000111");

    // No search or listing statement: the warnings, nothing opened.
    Entrar(2, QStringLiteral("tavoren"));
    auto* h = new TFormBaseCadastro(DeclaracaoFormApp(), QStringLiteral("SEM SELECTS"));
    h->CriarModelo<semSelects::ModeloApp>();
    abrir(h);
    EXPECT_EQ(h->Modelo()->GetNomeTabela(), "App");
    respostas.Responder(mrOk).Responder(mrOk);
    h->tbListagem->click();
    h->tbBuscar->click();
    EXPECT_EQ(respostas.TextosMensagens().mid(respostas.TextosMensagens().size() - 2),
              (QStringList{"Não foi definido uma select para listagem!", "Não foi definido uma select para Busca!"}));
    EXPECT_EQ(respostas.Dialogos().size(), 3); // the listing and the two searches before
    // The table named after the model works all the same.
    h->tbNovo->click();
    digitarDescricao(h, QStringLiteral("prego"));
    h->tbGravar->click();
    EXPECT_EQ(valor("select appdes from app where appcod = 41"), "PREGO");
}

} // namespace
} // namespace tavoren::test
