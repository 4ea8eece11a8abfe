// The sales representative register driven as the user drives it.

#include "framework/crud/EventosPermissao.h"
#include "registers/staff/UnFormRCA.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QDateEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

namespace tavoren::test {
namespace {

// Takes the representative form through insert, search, alteration, deletion and its debit and
// credit panel, checking messages, focus and the rows of par and rca. A representative is a party
// row plus an rca row under the same key, and SetUp seeds one, 30, with its supervisor and lookup
// tables. Tests open the form with abrir and load 30 with Abrir, or fill a new record through
// preencherNovo. Answers go into respostas before the click that needs them, and TearDown deletes
// the form before the base fixture ends.
class FormRCATest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        DefinirMenuAtual(QStringLiteral("formrca"));
        // Representative 30 is complete enough to be altered and saved by the tests. The sequence
        // is set to 100, so the first new party gets 101.
        sql("insert into par (parcod, pardes) values (20, 'SUPERVISOR JOSE'), (30, 'ANTIGO RCA');"
            "insert into supervisor values (20); insert into cr (crcod, crdes) values (1, 'PADRAO');"
            "insert into ban (bancod, bandes) values (1, 'BANCO DO BRASIL');"
            "insert into rca (rcaparcod, rcacrcod, rcasupparcod, rca_fv_empparcod, rca_tipo_comissao) "
            "values (30, 1, 20, 1, 'P');"
            "update par set parcnpjcpf = '11144477735', parrg = '1234', parmuncod = 4314902, parfan = 'ANTIGO' "
            "where parcod = 30;"
            "select setval('seq_par', 100)");
    }
    void TearDown() override
    {
        // Null when a test has already deleted the form, in which case this does nothing.
        delete m_tela.data();
        CadastroTest::TearDown();
    }
    TFormRCA* abrir()
    {
        m_tela = new TFormRCA;
        MostrarAtiva(m_tela);
        return m_tela;
    }
    static void digitar(QWidget* f, const char* nome, const QString& texto) { Redigitar(Achar(f, nome), texto); }
    static void clicar(QWidget* f, const char* nome) { Achar<QToolButton>(f, nome)->click(); }
    // A new representative with every required field but those named.
    static void preencherNovo(TFormRCA* f, const QStringList& sem = {})
    {
        // Each edit is listed with the page that holds it, since an edit on a hidden page cannot
        // take the focus and be typed into.
        const struct {
            int pagina;
            const char* edit;
            const char* texto;
        } campos[] = {{0, "DBEditParCNPJCPF", "52998224725"}, {0, "DBEditParDes", "Pedro Vendas"},
                      {0, "DBEditParFan", "Pedrinho"},        {0, "DBEditMunCod", "4314902"},
                      {0, "DBEditParRG", "9876543"},          {0, "DBEditBanCod", "1"},
                      {1, "DBEditSupCod", "20"},              {1, "DBEditCRCod", "1"},
                      {1, "DBEditEmpCod", "1"},               {1, "DBEditMargem", "12,5"}};
        for (const auto& c : campos)
            if (!sem.contains(QLatin1String(c.edit))) {
                f->PageControl1->setCurrentIndex(c.pagina);
                digitar(f, c.edit, QString::fromLatin1(c.texto));
            }
        // Ends on the first page with the focus away from the last edit typed, so that edit has
        // been left before the caller saves. It also lets a test see the form change page by
        // itself.
        f->PageControl1->setCurrentIndex(0);
        Achar(f, "DBEditParDes")->setFocus();
    }

    ScriptedAnswers respostas;
    QPointer<TFormRCA> m_tela;
};

TEST_F(FormRCATest, ANewRepresentativeIsSavedWithItsPartyAndFoundAgain)
{
    TFormRCA* f = abrir();
    EXPECT_EQ(Achar<QLabel>(f, "PanelTitulo")->text(), "VENDEDOR/RCA [v25.01.13.01]");

    // Everything but the supervisor: its page, its edit and the required-field message.
    clicar(f, "tbNovo");
    // The supervisor sits on the second page while the first is showing, so the refusal has to
    // turn the page before it can focus the edit.
    preencherNovo(f, {QStringLiteral("DBEditSupCod")});
    respostas.Responder(mrOk);
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, "É obrigatório o preenchimento do campo \"Supervisor\"");
    EXPECT_EQ(f->PageControl1->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Achar<QWidget>(f, "DBEditSupCod"));
    // The one row is the seeded representative 30: the refused save stored nothing.
    EXPECT_EQ(valor("select count(*) from rca"), "1");

    // The refused insert is still open, so only the missing field has to be typed.
    digitar(f, "DBEditSupCod", QStringLiteral("20"));
    clicar(f, "tbGravar");
    // Still only the supervisor message; the second save was silent.
    EXPECT_EQ(respostas.TextosMensagens().size(), 1) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_EQ(f->Codigo(), 101);
    // The situation A was not typed; the form or the database supplies it.
    EXPECT_EQ(linhas("select parcnpjcpf, pardes, parfan, parrg, parsit from par where parcod = 101"),
              "52998224725,PEDRO VENDAS,PEDRINHO,9876543,A");
    // Likewise the commission type P, the N in rcaav and today's definition date come without
    // typing, and the margin typed as 12,5 is stored as 12.5000.
    EXPECT_EQ(linhas("select rcasupparcod, rcacrcod, rca_fv_empparcod, rcamargempedido, rca_tipo_comissao, rcaav, "
                     "rcabancod, rca_d_debcred = current_date from rca where rcaparcod = 101"),
              "20,1,1,12.5000,P,N,1,t");
    EXPECT_EQ(Achar(f, "EditSupDes")->text(), "SUPERVISOR JOSE");
    EXPECT_EQ(Achar(f, "EditMunDes")->text(), "Porto Alegre");

    // Found again from an empty screen, inactive ones listed too.
    sql("update par set parsit = 'I' where parcod = 30");
    // The first form must go before abrir takes over m_tela, or TearDown would no longer reach it.
    delete m_tela.data();
    f = abrir();
    respostas.ResponderDialogo([](QWidget& w) {
        // The cast is not checked, so this answer fits only a search that opens a TFormL2.
        auto& l = static_cast<TFormL2&>(w);
        l.show();
        // Both 30, now inactive, and the new 101 are listed.
        EXPECT_EQ(l.QueryLoc.RecordCount(), 2);
        EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("rcaparcod"), 101));
        // A double click accepts the located row and sets the modal result, which is handed back
        // as the dialog's answer.
        l.DBGridBDblClick();
        return l.ModalResult();
    });
    clicar(f, "tbBuscar");
    EXPECT_EQ(f->Codigo(), 101);
    EXPECT_EQ(Achar(f, "DBEditParDes")->text(), "PEDRO VENDAS");
    EXPECT_EQ(Achar(f, "EditCRDes")->text(), "PADRAO");
    f->PageControl1->setCurrentIndex(1);
    QApplication::processEvents();
    // The screen is larger than the pictures' 1366x768.
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"DBEditCRCod", "1"}, {"DBEditEmpCod", "1"}, {"LabelDtDefinicao", "Dt.Definição"}}, .CabeNaTela = false}); // docs/rca.png
}

TEST_F(FormRCATest, TheOrderMarginIsAPercentage)
{
    TFormRCA* f = abrir();
    f->Abrir(30);
    const struct {
        const char* margem;
        bool aceita;
        // What the table holds after the attempt. Refused cases expect the 100 stored by the case
        // before them, so the order of the cases matters. Both ends, 0 and 100, are accepted.
        const char* gravada;
    } casos[] = {{"0", true, "0.0000"}, {"100", true, "100.0000"}, {"-1", false, "100.0000"}, {"100,01", false, "100.0000"}};
    for (const auto& c : casos) {
        clicar(f, "tbAlterar");
        f->PageControl1->setCurrentIndex(0);
        f->PageControl1->setCurrentIndex(1);
        digitar(f, "DBEditMargem", QString::fromLatin1(c.margem));
        // Takes the focus off the margin so that its text is handed over before saving.
        Achar(f, "DBEditSupCod")->setFocus();
        // Saving starts from the first page, so the later check for page 1 proves that the refusal
        // moved there.
        f->PageControl1->setCurrentIndex(0);
        // Drops the messages of earlier cases; otherwise the test for an empty list would see
        // them.
        respostas.Limpar();
        if (!c.aceita)
            respostas.Responder(mrOk);
        clicar(f, "tbGravar");
        if (c.aceita) {
            EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << c.margem;
        } else {
            EXPECT_EQ(respostas.Ultima().mensagem,
                      "A porcentam de margem de pedido deve ser maior do que zero e menor do que cem.")
                << c.margem;
            EXPECT_EQ(f->PageControl1->currentIndex(), 1) << c.margem;
            EXPECT_TRUE(f->QueryRCA.IsEditing());
            // A refusal leaves the record in edit; cancelling lets the next case press tbAlterar
            // again.
            f->QueryPar.Cancel();
        }
        EXPECT_EQ(valor("select rcamargempedido from rca where rcaparcod = 30"), QString::fromLatin1(c.gravada))
            << c.margem;
    }
}

TEST_F(FormRCATest, ARepresentativeClientsNameIsKept)
{
    // One client refers to 30 in both ways, as its main representative and through clirca as an
    // alternative one.
    sql("insert into cli (cliparcod, clircaparcod) values (20, 30); insert into clirca values (20, 30)");
    TFormRCA* f = abrir();
    f->Abrir(30);
    // Both refusals are shown.
    respostas.Responder(mrOk).Responder(mrOk);
    clicar(f, "tbExcluir");
    // The second check runs even though the first has already refused, which is why two answers
    // were queued.
    EXPECT_EQ(respostas.TextosMensagens(),
              (QStringList{"Exclusão Rejeitada. RCA está vinculado a clientes como RCA principal!",
                           "Exclusão Rejeitada. RCA está vinculado a clientes como RCA alternativo!"}));
    EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
    EXPECT_EQ(valor("select count(*) from rca where rcaparcod = 30"), "1");

    // With the main link gone only the alternative one still blocks, showing that each check
    // stands alone.
    sql("update cli set clircaparcod = null");
    respostas.Limpar();
    respostas.Responder(mrOk);
    clicar(f, "tbExcluir");
    EXPECT_EQ(respostas.TextosMensagens(),
              QStringList{"Exclusão Rejeitada. RCA está vinculado a clientes como RCA alternativo!"});

    sql("delete from clirca");
    respostas.Responder(mrYes);
    clicar(f, "tbExcluir");
    EXPECT_EQ(respostas.Ultima().mensagem, "tem certeza que deseja excluir o Representante Comercial de Venda\r\n"
                                           "\"ANTIGO RCA\"?");
    EXPECT_EQ(valor("select count(*) from rca where rcaparcod = 30"), "0");
    // The party outlives its representative row, and the form returns to an empty record with code
    // 0.
    EXPECT_EQ(valor("select count(*) from par where parcod = 30"), "1");
    EXPECT_EQ(f->Codigo(), 0);
}

TEST_F(FormRCATest, TheDebitCreditPanelShowsTheStoredFigures)
{
    TFormRCA* f = abrir();
    f->Abrir(30);
    // Without debit and credit figures the panel shows zeros, not blanks.
    EXPECT_EQ(Achar(f, "EditDCSaldo")->text(), "0,00");
    EXPECT_EQ(Achar(f, "EditDCPVVl")->text(), "0,00");

    // The credit is dated after the definition date and counts: 1500 + 250.50 = 1750.50, of which
    // 250.50 is the extra part.
    sql("update rca set rcausadebcred = 'S', rcadclimite = 1500, rca_d_debcred = '2024-01-01' where rcaparcod = 30;"
        "insert into rcamv (rcamvcod, rcamvempparcod, rcamvrcaparcod, rcamvdtlanc, rcamvvalor, rcamvnatureza) "
        "values (1, 1, 30, '2024-02-01', 250.5, 'C')");
    f->Abrir(30);
    EXPECT_EQ(Achar(f, "EditDCSaldo")->text(), "1.750,50");
    EXPECT_EQ(Achar(f, "EditDCVlExtra")->text(), "250,50");
    EXPECT_EQ(Achar(f, "EditDCResFat")->text(), "0,00");
    EXPECT_FALSE(Achar(f, "EditDCSaldo")->styleSheet().contains("red"));
    EXPECT_EQ(f->DTPrca_d_debcred->date(), QDate(2024, 1, 1));

    // As a debit of 2000 the same movement gives 1500 - 2000 = -500, and a negative balance is
    // shown in red.
    sql("update rcamv set rcamvnatureza = 'D', rcamvvalor = 2000");
    // Loading the record again makes the panel read the changed movement.
    f->Abrir(30);
    EXPECT_EQ(Achar(f, "EditDCSaldo")->text(), "-500,00");
    EXPECT_TRUE(Achar(f, "EditDCSaldo")->styleSheet().contains("red"));
}

} // namespace
} // namespace tavoren::test
