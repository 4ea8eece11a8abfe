// The main window: menu bar or menu panel, the close refusal, the login and message checks, the information
// panels, the recent screens, and a picture of the window for the documentation.

#include "JanelaTest.h"
#include "app/UnPrincipal.h"
#include "framework/data/EventosConsulta.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/widgets/EventosTela.h"
#include "platform/IniFile.h"
#include "platform/PgConnection.h"
#include "tests/support/Digitacao.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QMenuBar>
#include <QTreeWidget>

namespace tavoren::test {
namespace {

class PrincipalTest : public JanelaTest {
protected:
    void SetUp() override
    {
        JanelaTest::SetUp();
        TFormPrincipal::DefinirTermino([this] { ++terminou; });
        TFormPrincipal::DefinirLeitorIP([] { return QStringLiteral("10.0.0.9"); });
    }
    void TearDown() override
    {
        TFormPrincipal::DefinirTermino({});
        TFormPrincipal::DefinirLeitorIP({});
        JanelaTest::TearDown();
    }
    TFormPrincipal* janela()
    {
        auto* j = new TFormPrincipal;
        j->show();
        return j;
    }
    // The screen of a menu routine opened by typing its shortcut in the menu panel: the screen, of its class (or, for
    // a register of a shared class, named after it: "FormBan").
    QWidget* abrirPeloAtalho(TFormPrincipal* j, const char* rotina, const char* classe)
    {
        j->EditAtalho->setText(
            valor(QStringLiteral("select menuatalho from menu where menuform = '%1'").arg(QLatin1String(rotina)).toUtf8().constData()));
        j->EditAtalhoEnter();
        QWidget* tela = TelaAberta(QString::fromLatin1(classe));
        EXPECT_NE(tela, nullptr) << rotina;
        if (tela)
            EXPECT_TRUE(tela->inherits(QStringLiteral("tavoren::%1").arg(QLatin1String(classe)).toLatin1().constData())
                        || tela->objectName() == QLatin1String(classe + 1))
                << rotina;
        return tela;
    }
    // Each routine's screen opened in the menu panel of a new window and closed; the one named pictured.
    void abrirPeloMenu(std::initializer_list<std::pair<const char*, const char*>> telas, const char* fotografada = "")
    {
        InstalarJanelaPrincipal();
        sql("update conf set confmenu = 1");
        TFormPrincipal* j = janela();
        for (const auto& [rotina, classe] : telas) {
            QWidget* tela = abrirPeloAtalho(j, rotina, classe);
            if (!tela)
                continue;
            if (std::string(rotina) == fotografada)
                FotografarTela(tela, {.Textos = {{"tbSair", "&Sair"}}});
            tela->close();
        }
        delete j;
    }
    int terminou = 0;
};

TEST_F(PrincipalTest, ConfigurationChoosesMenuBarOrMenuPanel)
{
    for (const char* valor : {"0", "1", "2"}) {
        sql(QStringLiteral("update conf set confmenu = %1").arg(QLatin1String(valor)).toUtf8().constData());
        TFormPrincipal* j = janela();
        const bool arvore = QLatin1String(valor) == QLatin1String("1");
        EXPECT_EQ(j->PanelMenu->isVisible(), arvore) << valor;
        EXPECT_EQ(j->BarraMenu != nullptr, !arvore) << valor;
        if (!arvore) {
            EXPECT_EQ(j->BarraMenu->actions().size(), 14);
        }
        EXPECT_EQ(j->windowTitle(), "Tavoren - Sistema Integrado de Gestão  -  [TAVOREN]");
        delete j;
    }
}

TEST_F(PrincipalTest, WindowRefusesToCloseWhileAScreenIsOpen)
{
    TFormPrincipal* j = janela();
    sql("insert into usuonline values (1, 2, '10.0.0.1', now())");
    AbrirTela(QStringLiteral("TFormBan"));
    AbrirTela(QStringLiteral("TFormPais"));

    // Each attempt asks one open screen to close and keeps the window.
    EXPECT_FALSE(j->close());
    EXPECT_EQ(telasAbertas(), 1);
    EXPECT_FALSE(j->close());
    EXPECT_EQ(telasAbertas(), 0);
    EXPECT_EQ(terminou, 0);
    EXPECT_EQ(inteiro("select count(*) from usuonline"), 1);

    EXPECT_TRUE(j->close());
    EXPECT_EQ(terminou, 1);
    EXPECT_EQ(inteiro("select count(*) from usuonline"), 0);
    delete j;
}

// A screen that stays open while it has something to keep.
class TFormRetida : public TFormBase {
public:
    inline static bool reter = true;
    void FormClose(TCloseAction& Action) override
    {
        if (reter) {
            Action = TCloseAction::caNone;
            return;
        }
        TFormBase::FormClose(Action);
    }
};

TEST_F(PrincipalTest, ADeviceThatCannotGoOnEndsTheProgramThroughTheWindowAfterItsScreens)
{
    TFormPrincipal* j = janela();
    sql("insert into usuonline values (1, 2, '10.0.0.1', now())");
    RegistrarClasseTela(QStringLiteral("TFormRetida"), [] { return new TFormRetida; });
    AbrirTela(QStringLiteral("TFormBan"));
    AbrirTela(QStringLiteral("TFormRetida"));
    AbrirTela(QStringLiteral("TFormPais"));

    // Every screen is asked in turn; one that stays open keeps the program running.
    TFormRetida::reter = true;
    SolicitarEncerramentoPrograma();
    EXPECT_EQ(telasAbertas(), 3); // nothing before the caller's handler has returned
    QCoreApplication::processEvents();
    EXPECT_EQ(telasAbertas(), 2);
    EXPECT_EQ(terminou, 0);

    TFormRetida::reter = false;
    SolicitarEncerramentoPrograma();
    QCoreApplication::processEvents();
    EXPECT_EQ(telasAbertas(), 0);
    EXPECT_EQ(terminou, 1);
    EXPECT_EQ(inteiro("select count(*) from usuonline"), 0);
    delete j;
}

TEST_F(PrincipalTest, LoginCheckEndsTheProgramWhenTheLoginRowIsGone)
{
    usuario("joao", 50, {});
    Sessao().Usuario = 50;
    Sessao().Login = QStringLiteral("joao");
    sql("insert into usuonline values (1, 50, '10.0.0.7', now())");
    TFormPrincipal::DefinirLeitorIP([] { return QStringLiteral("10.0.0.7"); });
    TFormPrincipal* j = janela();
    EXPECT_EQ(j->TimerLogin->interval(), 30000);
    EXPECT_TRUE(j->TimerLogin->isActive());
    j->TimerLoginTimer();
    EXPECT_EQ(terminou, 0);

    sql("delete from usuonline");
    respostas.Responder(mrOk);
    j->TimerLoginTimer();
    EXPECT_EQ(respostas.Ultima().mensagem, "O usuário foi desconectado do banco de dados!");
    EXPECT_EQ(terminou, 1);

    // The support login is never disconnected.
    Sessao().Login = QStringLiteral("tavoren");
    j->TimerLoginTimer();
    EXPECT_EQ(terminou, 1);
    delete j;
}

TEST_F(PrincipalTest, UnreadMessagesAreCounted)
{
    TFormPrincipal* j = janela();
    EXPECT_EQ(j->LabelMensagens->text(), "Não há mensagens novas pra você.");
    sql("insert into mens_para values (1, 2, null, null), (2, 2, now(), null), (3, 2, null, now())");
    j->TimerCorreioTimer();
    EXPECT_EQ(j->LabelMensagens->text(), "Há 1 nova mensagem pra você.");
    EXPECT_TRUE(j->LabelMensagens->font().bold());
    sql("insert into mens_para values (4, 2, null, null), (5, 2, null, null)");
    j->TimerCorreioTimer();
    EXPECT_EQ(j->LabelMensagens->text(), "Há 3 novas mensagens pra você.");
    delete j;
}

TEST_F(PrincipalTest, PanelsFollowRightsAndCounts)
{
    sql("insert into est (estempparcod, estprocod, estqtde, estqtdemin) values (1, 1, 1, 5), (1, 2, 9, 5)");
    sql("insert into cx (cxcod, cxdes) values (1, 'CAIXA BALCAO')");
    TFormPrincipal* j = janela();
    // The support login sees every panel with a positive count.
    EXPECT_TRUE(j->PainelInformacao(QStringLiteral("Panel_estoque_min"))->isVisible());
    EXPECT_EQ(j->findChild<QLabel*>(QStringLiteral("Panel_estoque_min_texto"))->text(),
              "Existe(m) 1 produto(s) com estoque abaixo do estoque mínimo.");
    EXPECT_TRUE(j->PainelInformacao(QStringLiteral("PanelCx"))->isVisible());
    EXPECT_TRUE(j->MemoCx->toPlainText().startsWith("1 caixa(s) nunca foi(ram) fechado(s).\n\nCAIXA BALCAO"));
    EXPECT_FALSE(j->PainelInformacao(QStringLiteral("Panel_faturar_caregamento"))->isVisible());
    const int comPaineis = j->AlturaInformacoes();
    EXPECT_EQ(comPaineis, 60 + 60 + (1 * 16 + 64 + 35));

    // Without the rights the panels go and give their height back.
    usuario("joao", 50, {"formnf"});
    Sessao().Usuario = 50;
    Sessao().Login = QStringLiteral("joao");
    sql("insert into usuonline values (1, 50, '10.0.0.9', now())");
    sql("update est set estqtde = 10");
    j->AtualizarInformacoes();
    EXPECT_FALSE(j->PainelInformacao(QStringLiteral("Panel_estoque_min"))->isVisible());
    EXPECT_FALSE(j->PainelInformacao(QStringLiteral("PanelCx"))->isVisible());
    EXPECT_EQ(j->AlturaInformacoes(), 60);
    delete j;
}

// The Enter that closes a message box is pressed in the box; its release then reaches the field behind it, which
// runs only an Enter pressed in it: the shortcut box, the search box and the count box each, a release alone doing
// nothing, a whole Enter running the box.
TEST_F(PrincipalTest, TheEnterThatClosedAMessageDoesNotRunTheBoxBehind)
{
    sql("update conf set confmenu = 1");
    TFormPrincipal* j = janela();
    respostas.Responder(mrOk);
    for (QLineEdit* caixa : {j->EditAtalho, j->EditBusca, j->EditLimRotinas}) {
        j->EditAtalho->setText(QStringLiteral("9999"));
        caixa->setFocus();
        const qsizetype antes = respostas.TextosMensagens().size();
        QTest::sendKeyEvent(QTest::Release, caixa, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        EXPECT_EQ(respostas.TextosMensagens().size(), antes) << caixa->objectName().toStdString();
        EXPECT_EQ(j->EditAtalho->text(), QStringLiteral("9999")) << caixa->objectName().toStdString();
    }
    QTest::keyClick(j->EditAtalho, Qt::Key_Return);
    EXPECT_EQ(respostas.Ultima().mensagem, "Não foi possível encontrar a rotina 9999");
    // Typed at the window, as a display delivers it: the window gets its own copy of the release before the box.
    respostas.Responder(mrOk);
    MostrarAtiva(j);
    j->EditAtalho->setText(QStringLiteral("8888"));
    j->EditAtalho->setFocus();
    QTest::keyClick(j->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(respostas.Ultima().mensagem, "Não foi possível encontrar a rotina 8888");
    delete j;
}

TEST_F(PrincipalTest, ShortcutBoxAndRecentScreens)
{
    sql("update conf set confmenu = 1");
    TFormPrincipal* j = janela();
    ASSERT_GT(j->TreeMenu->topLevelItemCount(), 0);

    respostas.Responder(mrOk);
    j->EditAtalho->setText(QStringLiteral("9999"));
    j->EditAtalhoEnter();
    EXPECT_EQ(respostas.Ultima().mensagem, "Não foi possível encontrar a rotina 9999");

    const QString atalho = valor("select menuatalho from menu where menuform = 'formforn'");
    j->EditAtalho->setText(atalho);
    j->EditAtalhoEnter();
    EXPECT_NE(TelaAberta(QStringLiteral("TFormForn")), nullptr);
    EXPECT_TRUE(j->EditAtalho->text().isEmpty());
    EXPECT_EQ(valor("select ha_menuform from hist_acesso where ha_usuparcod = 2"), "formforn");
    auto* recente = j->findChild<QLabel*>(QStringLiteral("label_formforn"));
    ASSERT_NE(recente, nullptr);
    EXPECT_EQ(recente->text(), atalho + "-COMPRAS => FORNECEDORES");

    // The count box limits the list.
    for (const char* k : {"formcesta", "formagrup", "frmsugcad", "formfam"})
        sql(QStringLiteral("insert into hist_acesso select 2, menuform, now() from menu where menuform = '%1'")
                .arg(QLatin1String(k)).toUtf8().constData());
    j->EditLimRotinas->setText(QStringLiteral("3"));
    j->LiberarPaineisHistorico();
    j->MontarHistoricoAcesso();
    EXPECT_EQ(j->Panel_hist_acesso->widget()->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^panel_")),
                                                                   Qt::FindDirectChildrenOnly).size(), 3);
    AbrirTela(QStringLiteral("TFormForn"))->close();
    delete j;
}

TEST_F(PrincipalTest, RecentScreenOutsideTheSearchOpensNothingAndHistoryCanBeCleared)
{
    sql("update conf set confmenu = 1");
    sql("insert into hist_acesso select 2, menuform, now() from menu where menuform = 'formforn'");
    TFormPrincipal* j = janela();
    auto* recente = j->findChild<QLabel*>(QStringLiteral("label_formforn"));
    ASSERT_NE(recente, nullptr);

    j->EditBusca->setText(QStringLiteral("zzz"));
    j->executaClick(recente);
    QApplication::processEvents();
    EXPECT_EQ(TelaAberta(QStringLiteral("TFormForn")), nullptr);

    j->EditBusca->clear();
    j->executaClick(recente);
    QApplication::processEvents();
    EXPECT_NE(TelaAberta(QStringLiteral("TFormForn")), nullptr);

    respostas.Responder(mrNo);
    j->Image15Click();
    EXPECT_EQ(respostas.Ultima().mensagem, "Tem certeza que deseja esvaziar seu histórico de acesso?");
    EXPECT_EQ(inteiro("select count(*) from hist_acesso"), 1);
    respostas.Responder(mrYes);
    j->Image15Click();
    EXPECT_EQ(inteiro("select count(*) from hist_acesso"), 0);
    EXPECT_EQ(j->findChild<QLabel*>(QStringLiteral("label_formforn")), nullptr);
    AbrirTela(QStringLiteral("TFormForn"))->close();
    delete j;
}

TEST_F(PrincipalTest, ErrorsAreShownWithTheirKindAndTheDailyBlockMarksTheDay)
{
    respostas.Responder(mrOk).Responder(mrOk).Responder(mrOk);
    TFormPrincipal::TratarExcecaoAplicacao(nullptr, std::runtime_error("Could not send Query to backend"));
    EXPECT_EQ(respostas.Ultima().mensagem, "A Conexão com o servidor foi perdida.\r\nFeche o programa e tente "
                                           "novamente.\r\nCould not send Query to backend");
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    TFormPrincipal::TratarExcecaoAplicacao(nullptr, std::invalid_argument("Valor"));
    EXPECT_EQ(respostas.Ultima().mensagem, "Valor\r\nstd::invalid_argument");
    TFormPrincipal::TratarExcecaoAplicacao(
        nullptr, pg::PgError(QStringLiteral("ERROR:  nota fiscal 5 não encontrada.\nCONTEXT:  PL/pgSQL function "
                                            "f_cancelar(integer) line 4 at RAISE"),
                             QStringLiteral("P0001")));
    EXPECT_EQ(respostas.Ultima().mensagem, "Nota fiscal 5 não encontrada.\r\ntavoren::pg::PgError");

    // With no days configured the block does nothing but the day is marked.
    TFormPrincipal* j = janela();
    EXPECT_EQ(IniFile(pasta() + QStringLiteral("/confclisemvenda.ini"))
                  .readString(QStringLiteral("Bloqueio"), QStringLiteral("UltimaExecucao")),
              QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    delete j;
}

// The tax-rule registers and the cost-centre tree open from the new installation's menu, by their shortcuts.
TEST_F(PrincipalTest, TheTaxRuleScreensOpenFromTheMenu)
{
    abrirPeloMenu({{"formcfop", "TFormCFOP"}, {"formbenf", "TFormBenf"}, {"formcest", "TFormCEST"}, {"formgt", "TFormGT"},
                   {"formtribpro", "TFormTribPro"}, {"frmcentro_custo", "TFrmCentro_Custo"},
                   {"formtribtransf", "TFormTribEmpTransf"}});
}

// The order consultations and the daily sales summary open from the menu panel by their shortcuts (the dispatcher runs
// their menu items); the consultation's filters page is pictured (TAVOREN_CAPTURA).
TEST_F(PrincipalTest, TheOrderConsultationsOpenFromTheMenu)
{
    abrirPeloMenu({{"formconpv", "TFormConsultaPV"}, {"formconsultapvcar", "TFormConsultaPVCar"},
                   {"formvenacumulada", "TFormVenAcumulada"}},
                  "formconpv");
}

// The banks and the order administration screens open from the menu panel by their shortcuts, on the new
// installation's defaults; the representatives' sales is pictured (TAVOREN_CAPTURA).
TEST_F(PrincipalTest, TheBanksAndTheOrderAdministrationOpenFromTheMenu)
{
    abrirPeloMenu({{"formban", "TFormBan"}, {"frmqtdepv", "TFrmQtdePV"}, {"formrecalccom", "TFormReCalcCom"},
                   {"frmvendasrca", "TFrmVendasRCA"}},
                  "frmvendasrca");
}

// A picture of the main window in menu-panel mode (saved where TAVOREN_CAPTURA names, for the documentation).
TEST_F(PrincipalTest, WindowRendersWithItsAreas)
{
    sql("update conf set confmenu = 1");
    sql("insert into est (estempparcod, estprocod, estqtde, estqtdemin) values (1, 1, 1, 5)");
    sql("insert into cx (cxcod, cxdes) values (1, 'CAIXA BALCAO')");
    sql("insert into hist_acesso select 2, menuform, now() - (menucod || ' seconds')::interval from menu "
        "where menuform in ('formforn', 'formcli', 'formcesta')");
    sql("insert into novidades values (1, 'Nova tabela de preços por região a partir de janeiro'), "
        "(2, 'Consulta de clientes mostra o limite de crédito disponível')");
    sql("insert into novusu values (1, 2), (2, 2)");
    TFormPrincipal* j = janela();
    j->resize(1280, 800);
    j->TreeMenu->expandItem(j->TreeMenu->topLevelItem(0));
    QApplication::processEvents();
    // The news list holds one entry per item the user still has to see.
    EXPECT_NE(j->ScrollBoxNovidades->findChild<QWidget*>("panel_nov_1"), nullptr);
    EXPECT_NE(j->ScrollBoxNovidades->findChild<QWidget*>("panel_nov_2"), nullptr);
    // The screen is larger than the pictures' 1366x768.
    FotografarTela(j, {.Textos = {{"TreeMenu[0,0]", "CADASTROS"}, {"EditLimRotinas", "5"}, {"Label11", "Clique aqui para atualizar as informações(F5)"}}, .CabeNaTela = false});
    delete j;
}

} // namespace
} // namespace tavoren::test
