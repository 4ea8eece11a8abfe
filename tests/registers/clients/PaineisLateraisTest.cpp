/*
 * Drives the client form's side panels the way a user would, by keys, focus changes and Enter, and
 * checks what they show and what reaches the database. The fixture opens the side tables of client
 * 100, puts the panels over them in one window and enables them for editing. A panel writes its
 * line into the shared in-memory tables, Gravar sends those to the database, and linhas reads the
 * result back as text, with commas between columns and semicolons between rows. Many checks run
 * when an edit loses the focus, so the order of focus moves and of queued dialog answers is part
 * of each scenario.
 */
#include "TabelasLateraisTest.h"

#include "framework/data/EventosConsulta.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/widgets/UnBase.h"
#include "registers/clients/ClientePaineisLaterais.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/ServidorHTTPTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace tavoren;
using tavoren::test::ScriptedAnswers;

namespace {

// A window holding every panel over one set of side tables, plus an edit outside them.
struct Tela : TFormBase {
    // The layout belongs to the client area, so each addWidget also makes that area the parent of
    // the edit or panel. The pointers kept below are therefore borrowed: the widgets go away with
    // the window and must not be deleted one by one.
    explicit Tela(TClienteTabelasLaterais& t)
    {
        auto* l = new QVBoxLayout(AreaCliente());
        Fora = new QLineEdit(AreaCliente());
        Fora->setObjectName(QStringLiteral("Fora"));
        l->addWidget(Fora);
        l->addWidget(Socios = new TPainelSocios(t));
        l->addWidget(Referencias = new TPainelReferencias(t));
        l->addWidget(Bancos = new TPainelBancos(t));
        l->addWidget(Protecao = new TPainelProtecaoCredito(t));
        l->addWidget(Tipos = new TPainelTiposCobranca(t));
        l->addWidget(Rcas = new TPainelRCAAlternativos(t));
        l->addWidget(Planos = new TPainelPlanosEspeciais(t));
        l->addWidget(Enderecos = new TPainelOutrosEnderecos(t));
        l->addWidget(Livros = new TPainelLivrosEmpresa(t));
    }
    // Passes both rights unchanged to each panel; which of the two matters is decided inside the
    // panel.
    void Habilitar(bool editando, bool gerencial)
    {
        for (TPainelLateral* p : std::initializer_list<TPainelLateral*>{Socios, Referencias, Bancos, Protecao, Tipos,
                                                                        Rcas, Planos, Enderecos})
            p->Habilitar(editando, gerencial);
        Livros->Habilitar(editando, gerencial);
    }
    QLineEdit* Fora;
    TPainelSocios* Socios;
    TPainelReferencias* Referencias;
    TPainelBancos* Bancos;
    TPainelProtecaoCredito* Protecao;
    TPainelTiposCobranca* Tipos;
    TPainelRCAAlternativos* Rcas;
    TPainelPlanosEspeciais* Planos;
    TPainelOutrosEnderecos* Enderecos;
    TPainelLivrosEmpresa* Livros;
};

class PaineisLateraisTest : public test::TabelasLateraisTest {
protected:
    // The tables must be open before the window is built over them. The window must also be active
    // before a test starts, since hasFocus and the focus-driven checks depend on it; if activation
    // fails, the assertion ends SetUp and the test body is skipped.
    void SetUp() override
    {
        TabelasLateraisTest::SetUp();
        tabelas = std::make_unique<TClienteTabelasLaterais>();
        tabelas->Abrir(100);
        tela = new Tela(*tabelas);
        tela->show();
        QApplication::setActiveWindow(tela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela));
        tela->Habilitar(true, true);
    }
    // Reverse order of SetUp: the panels were built over the tables, so the window is destroyed
    // first, then the tables, then whatever the base fixture holds.
    void TearDown() override
    {
        delete tela;
        tabelas.reset();
        TabelasLateraisTest::TearDown();
    }
    // Types into an edit as the user does (its key filter applies); the focus stays there.
    static void Digitar(QLineEdit* e, const QString& texto)
    {
        // Taking the focus here also makes the previously focused edit lose it, so that edit's
        // leaving check runs before the first key arrives. The check of this edit waits until
        // something else takes the focus.
        e->setFocus();
        e->selectAll();
        // Clears the old content through the keyboard too. An empty texto therefore leaves the
        // edit blank, which tests use to blank out a field.
        QTest::keyClick(e, Qt::Key_Backspace);
        for (QChar c : texto)
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    // Focuses before pressing Return, so a leaving check of another edit, with any question it
    // asks, happens before the confirmation.
    static void Enter(QLineEdit* e)
    {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Uses the same client code that SetUp opened. Until this is called, a test sees its changes
    // in the tables only, not through linhas.
    void Gravar() { GravarTabelas(*tabelas, 100); }

    std::unique_ptr<TClienteTabelasLaterais> tabelas;
    Tela* tela = nullptr;
};

TEST_F(PaineisLateraisTest, PartnersAreAddedAlteredAndRemovedThroughThePanel)
{
    // Stands in for the user at message boxes: notices are accepted, and questions get the answers
    // queued with Responder. Without it a modal box would stop the test.
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    TPainelSocios* p = tela->Socios;
    // Required fields and the date check, each refusal keeping what was typed.
    const struct {
        const char *cpf, *nome, *data, *mensagem;
    } casos[] = {
        {"", "JOSE", "", "Informe o CPF do Sócio."},
        {"11144477735", "", "", "Informe o nome do Sócio."},
        {"11144477735", "JOSE", "31/02/2024", "A data está incorreta."},
    };
    // The values go in with setText, which bypasses the key filter, so the refusal must come from
    // the check on Enter. In the last case both required fields are filled and the date has the
    // right shape, but February has no day 31.
    for (const auto& c : casos) {
        p->EditSocCPF->setText(QString::fromLatin1(c.cpf));
        p->EditSocNome->setText(QString::fromLatin1(c.nome));
        p->EditSocDtNasc->setText(QString::fromLatin1(c.data));
        Enter(p->EditSocDtNasc);
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(p->EditSocNome->text(), QString::fromLatin1(c.nome));
    }
    // None of the three refusals may leave a row behind, or the partners counted further down
    // would be wrong.
    EXPECT_TRUE(tabelas->QueryCliSoc.IsEmpty());

    // An empty birth date is accepted and stored as null; a short date is completed.
    Digitar(p->EditSocCPF, QStringLiteral("11144477735"));
    Digitar(p->EditSocNome, QStringLiteral("JOSE"));
    p->EditSocDtNasc->clear();
    Enter(p->EditSocDtNasc);
    EXPECT_EQ(p->EditSocCPF->text(), QString()); // the panel is cleared for the next one
    EXPECT_TRUE(p->EditSocCPF->hasFocus());
    Digitar(p->EditSocCPF, QStringLiteral("52998224725"));
    Digitar(p->EditSocNome, QStringLiteral("MARIA"));
    Digitar(p->EditSocDtNasc, QStringLiteral("050380")); // the mask takes the digits; the year is completed
    Enter(p->EditSocDtNasc);
    Gravar();
    // coalesce makes a null date visible as a word, so it can't be confused with an empty text.
    // The digits 050380 are read as day, month and year and come out as 2080-03-05.
    EXPECT_EQ(linhas("select clisoccpf, clisocdes, coalesce(clisocdnasc::text, 'null') from clisoc order by 1"),
              QStringLiteral("11144477735,JOSE,null;52998224725,MARIA,2080-03-05"));

    // Leaving the CPF edit with an existing partner: "Alterar" loads it, formatted.
    respostas.Responder(mrYes);
    // The answer has to be queued before this point, because the question comes up inside the
    // focus change on the next line. mrYes stands for "Alterar"; the row found by the plain digits
    // is shown with the CPF punctuated.
    Digitar(p->EditSocCPF, QStringLiteral("11144477735"));
    p->EditSocNome->setFocus();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Registro já existente. O que deseja fazer?"));
    EXPECT_EQ(p->EditSocCPF->text(), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(p->EditSocNome->text(), QStringLiteral("JOSE"));
    Digitar(p->EditSocNome, QStringLiteral("JOSE SILVA"));
    Enter(p->EditSocDtNasc);
    // A double click on the grid brings the row back and asks again: "Excluir" (confirmed) removes it.
    ASSERT_TRUE(tabelas->QueryCliSoc.Locate(QStringLiteral("clisoccpf"), QStringLiteral("52998224725")));
    // Answers are used in the order they were queued: mrNo picks "Excluir" in the first question,
    // mrYes confirms the removal in the second.
    respostas.Responder(mrNo).Responder(mrYes);
    // Takes the key from the current row, so the Locate above is what selects MARIA. It is called
    // directly in place of a real double click.
    p->CarregarChaveDaGrade();
    EXPECT_EQ(p->EditSocCPF->text(), QString());
    Gravar();
    EXPECT_EQ(linhas("select clisoccpf, clisocdes from clisoc"), QStringLiteral("11144477735,JOSE SILVA"));
}

TEST_F(PaineisLateraisTest, ReferencesPutCommercialFirstAndRefuseBadNumbers)
{
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    TPainelReferencias* p = tela->Referencias;
    // Fills one reference and confirms it from the last edit. The combo index decides the type: 0
    // is stored as C and 1 as P.
    auto adicionar = [&](const QString& numero, int tipo, const QString& contato, const QString& maior) {
        Digitar(p->EditRefNumero, numero);
        p->ComboRefTipo->setCurrentIndex(tipo);
        Digitar(p->EditRefContato, contato);
        Digitar(p->EditRefMaiorCompra, maior);
        Enter(p->EditRefObs);
    };
    adicionar(QStringLiteral("1"), 1, QStringLiteral("PESSOAL"), QString());
    adicionar(QStringLiteral("2"), 0, QStringLiteral("COMERCIAL"), QStringLiteral("1500,5"));
    // Checked before the bad entries, while any message could only come from the two valid ones.
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty());

    adicionar(QString(), 0, QStringLiteral("SEM NUMERO"), QString());
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o número da referência."));
    adicionar(QStringLiteral("3,5"), 0, QStringLiteral("MALFORMADO"), QString());
    EXPECT_TRUE(respostas.Ultima().mensagem.contains(QStringLiteral("is not a valid integer value")))
        << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(p->EditRefContato->text(), QStringLiteral("MALFORMADO"));
    // The number is rejected without leaving the table in edit state; a row left open there could
    // be posted by a later move.
    EXPECT_FALSE(tabelas->QueryCliR.IsEditing());

    // Moving in the grid loads the row, amounts formatted.
    tabelas->QueryCliR.First();
    // The commercial reference was entered second and with number 2, yet it is the first row.
    // Moving the cursor is enough to fill the panel; no load method is called here.
    EXPECT_EQ(p->EditRefContato->text(), QStringLiteral("COMERCIAL"));
    EXPECT_EQ(p->EditRefMaiorCompra->text(), QStringLiteral("1.500,50"));
    Gravar();
    // The numbers follow the order of the list, not what was typed: PESSOAL was entered as 1 and
    // is saved as 2, COMERCIAL goes from 2 to 1. The amount left blank is saved as 0.00.
    EXPECT_EQ(linhas("select clircod, clirtipo, clircontato, clir_maior_compra from clir order by 1"),
              QStringLiteral("1,C,COMERCIAL,1500.50;2,P,PESSOAL,0.00"));
}

// The edits a panel binds to columns: a text stored trimmed, a blank one and a blank date as null, a date and a
// number by their types; shown back the same way.
TEST_F(PaineisLateraisTest, BoundEditsStoreTrimmedTextsBlanksAsNullAndShowTheRowBack)
{
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    TPainelReferencias* p = tela->Referencias;
    Digitar(p->EditRefNumero, QStringLiteral("1"));
    Digitar(p->EditRefLocal, QStringLiteral("  LOJA CENTRO  "));
    Digitar(p->EditRefDesde, QStringLiteral("05/03/2020"));
    Digitar(p->EditRefLimite, QStringLiteral("250,75"));
    Enter(p->EditRefObs);
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty());
    Gravar();
    // The phone and the last purchase date were never typed; coalesce shows that they are null and
    // not empty text. The typed day-first date 05/03/2020 is stored as 2020-03-05, and the decimal
    // comma in 250,75 becomes a point.
    EXPECT_EQ(linhas("select clirlocal, coalesce(clirfone, 'nulo'), clir_cli_desde, coalesce(clir_ult_compra::text, "
                     "'nulo'), clir_limite_credito from clir"),
              QStringLiteral("LOJA CENTRO,nulo,2020-03-05,nulo,250.75"));

    // Emptying the edits first proves that the texts checked below come from the row and are not
    // left over from typing. The load is then asked for outright, as the only row may already be
    // the current one and First need not move anything.
    p->Limpar();
    tabelas->QueryCliR.First();
    p->CarregarReferencia();
    EXPECT_EQ(p->EditRefLocal->text(), QStringLiteral("LOJA CENTRO"));
    EXPECT_EQ(p->EditRefFone->text(), QString());
    EXPECT_EQ(p->EditRefDesde->text(), QStringLiteral("05/03/2020"));
    EXPECT_EQ(p->EditRefUltCompra->text(), QString());
    EXPECT_EQ(p->EditRefLimite->text(), QStringLiteral("250,75"));
}

TEST_F(PaineisLateraisTest, OneBankReferencePerBankAndItsRequiredFields)
{
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    TPainelBancos* p = tela->Bancos;
    const struct {
        const char *banco, *ag, *cc, *mensagem;
    } casos[] = {
        {"", "1", "2", "Informe o Banco."},
        {"1", "", "2", "Informe a Agência."},
        {"1", "1", "", "Informe a Conta Corrente."},
    };
    // Each case leaves out one required field, in the order the panel checks them. Since no case
    // is accepted, bank 1 has no reference yet, and typing it again raises no question about an
    // existing one.
    for (const auto& c : casos) {
        Digitar(p->Edit28, QString::fromLatin1(c.banco));
        p->EditBanAg->setFocus(); // leaving the code fills the bank's name
        p->EditBanAg->setText(QString::fromLatin1(c.ag));
        p->EditBanCC->setText(QString::fromLatin1(c.cc));
        Enter(p->EditBanObs);
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
    }
    Digitar(p->Edit28, QStringLiteral("1"));
    p->EditBanAg->setFocus();
    EXPECT_EQ(p->EditBanDes->text(), QStringLiteral("BANCO UM"));
    // Typed key by key because the conversion belongs to keyboard input: the accented lower-case
    // letter arrives as typed and the edit shows "AG-1".
    Digitar(p->EditBanAg, QStringLiteral("ág-1"));
    EXPECT_EQ(p->EditBanAg->text(), QStringLiteral("AG-1")); // upper case without accents
    Digitar(p->EditBanCC, QStringLiteral("100"));
    Enter(p->EditBanObs);
    // The same bank again: "Alterar" loads its reference, which is updated instead of doubled.
    respostas.Responder(mrYes);
    // Leaving the code with bank 1 already in the list asks the question. Only the account is then
    // changed, so the saved row must keep agency AG-1 and carry 200 in place of 100.
    Digitar(p->Edit28, QStringLiteral("1"));
    p->EditBanAg->setFocus();
    EXPECT_EQ(p->EditBanAg->text(), QStringLiteral("AG-1"));
    Digitar(p->EditBanCC, QStringLiteral("200"));
    Enter(p->EditBanObs);
    Gravar();
    EXPECT_EQ(linhas("select clibanbancod, clibanag, clibancc from cliban"), QStringLiteral("1,AG-1,200"));
}

TEST_F(PaineisLateraisTest, CollectionTypesCreditAgenciesAndPlansNeedTheManagementRight)
{
    // Editing without the management right: collection types, credit agencies and special plans
    // are locked, while banks and alternative reps stay open.
    tela->Habilitar(true, false);
    EXPECT_FALSE(tela->Tipos->EditDadosTcCod->isEnabled());
    EXPECT_FALSE(tela->Protecao->Edit34->isEnabled());
    EXPECT_FALSE(tela->Planos->EditCliPlpgCod->isEnabled());
    EXPECT_TRUE(tela->Bancos->Edit28->isEnabled());
    EXPECT_TRUE(tela->Rcas->EditRCARcaAltCod->isEnabled());
    // Passes when the books grid is read-only, so the books need the management right as well.
    EXPECT_FALSE(tela->Livros->DBGridLP->ReadOnly() == false);
    // The management right alone opens nothing here: without editing, even the bank panel is
    // disabled. Both rights are given back afterwards, because the rest of the test types into the
    // locked panels.
    tela->Habilitar(false, true);
    EXPECT_FALSE(tela->Bancos->Edit28->isEnabled());
    tela->Habilitar(true, true);

    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    TPainelTiposCobranca* t = tela->Tipos;
    // The two refusals come in order, code first and then sequence, and neither adds a row. The
    // loop that follows can therefore enter type 1 at place 1 without being asked about an
    // existing type.
    Enter(t->EditDadosTcSeq);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o código."));
    Digitar(t->EditDadosTcCod, QStringLiteral("1"));
    Enter(t->EditDadosTcSeq);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe a sequência."));
    for (const char* tc : {"1", "2"}) {
        Digitar(t->EditDadosTcCod, QString::fromLatin1(tc));
        Digitar(t->EditDadosTcSeq, QString::fromLatin1(tc));
        Enter(t->EditDadosTcSeq);
    }
    // Type 2 to the first place through "Alterar": type 1 moves down.
    respostas.Responder(mrYes);
    Digitar(t->EditDadosTcCod, QStringLiteral("2"));
    t->EditDadosTcSeq->setFocus();
    // The sequence was loaded from the existing row, not typed. Changing it to 1 must push type 1
    // from place 1 to place 2, which the saved rows "2,1;1,2" confirm.
    EXPECT_EQ(t->EditDadosTcSeq->text(), QStringLiteral("2"));
    Digitar(t->EditDadosTcSeq, QStringLiteral("1"));
    Enter(t->EditDadosTcSeq);

    TPainelPlanosEspeciais* pl = tela->Planos;
    Enter(pl->EditCliPlpgConfirma);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o plano de pagamento."));
    // The first pass adds plan 5. The second finds it on leaving the code, so its answer is queued
    // before the typing; it updates the row instead of adding another, and a single row with the
    // action "Alteracao de plano" is saved.
    for (int vez = 0; vez < 2; ++vez) {
        if (vez == 1)
            respostas.Responder(mrYes); // the existing plan: "Alterar" changes nothing in the panel
        Digitar(pl->EditCliPlpgCod, QStringLiteral("5"));
        pl->EditCliPlpgConfirma->setFocus();
        EXPECT_EQ(pl->EditCliPlpgDes->text(), QStringLiteral("ESPECIAL 30/60"));
        Enter(pl->EditCliPlpgConfirma);
    }
    // A plan that is not special is not found by its code.
    EXPECT_EQ(Lookups::PlanoPagamentoEspecial.Descricao(1), QString());
    EXPECT_EQ(Lookups::PlanoPagamentoEspecial.Descricao(6), QStringLiteral("ESPECIAL 90"));

    TPainelProtecaoCredito* pc = tela->Protecao;
    Enter(pc->EditPCredObs);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe o Código."));
    Digitar(pc->Edit34, QStringLiteral("2"));
    Digitar(pc->EditPCredObs, QStringLiteral("NADA CONSTA"));
    Enter(pc->EditPCredObs);

    Gravar();
    EXPECT_EQ(linhas("select clitctccod, clitcseq from clitc order by clitcseq"), QStringLiteral("2,1;1,2"));
    EXPECT_EQ(linhas("select cliplpgplpgcod, cliplpgcadusuparcod, cliplpgaltusuparcod, cliplpgacao from cliplpg"),
              QStringLiteral("5,7,7,Alteracao de plano"));
    EXPECT_EQ(linhas("select clipcredpcredcod, clipcredobs from clipcred"), QStringLiteral("2,NADA CONSTA"));
}

TEST_F(PaineisLateraisTest, AlternativeRepsToggleAndNeverOfferTheMainRep)
{
    ScriptedAnswers respostas;
    // The panel learns the main rep through this callback, so the test can name rep 50 without
    // filling in the client's main form.
    tabelas->RepPrincipal = [] { return 50; };
    TPainelRCAAlternativos* p = tela->Rcas;
    // Here the code is the only field, and Enter on it both adds the rep and clears the edit for
    // the next one.
    Digitar(p->EditRCARcaAltCod, QStringLiteral("51"));
    Enter(p->EditRCARcaAltCod);
    EXPECT_EQ(tabelas->QueryCliRCA.RecordCount(), 1);
    EXPECT_EQ(tabelas->QueryCliRCA["CliRCAParDes"].AsString(), QStringLiteral("VENDEDOR B"));
    EXPECT_EQ(p->EditRCARcaAltCod->text(), QString());

    // The same rep again asks to remove it: "Não" keeps it, "Sim" removes it.
    for (const int resposta : {int(mrNo), int(mrYes)}) {
        // The order matters: if mrNo removed the rep, the second pass would add it again instead
        // of asking, and the list would not be empty at the end.
        respostas.Responder(resposta);
        Digitar(p->EditRCARcaAltCod, QStringLiteral("51"));
        Enter(p->EditRCARcaAltCod);
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("R.C.A. alternativo já cadastrado. Deseja excluí-lo?"));
    }
    EXPECT_TRUE(tabelas->QueryCliRCA.IsEmpty());

    // The main rep is not found by its code: the list opens, and it is not among its rows.
    int linhasLista = -1;
    // The handler runs while the list is open, inside the Enter below. linhasLista starts at -1,
    // so a list that never opened, or one without a grid, fails the check for 2 rows instead of
    // passing unnoticed.
    respostas.ResponderDialogo([&](QWidget& w) {
        if (auto* g = w.findChild<TDBGrid*>())
            linhasLista = g->DataSet()->RecordCount();
        w.close(); // Esc: nothing chosen
        return int(mrCancel);
    });
    Digitar(p->EditRCARcaAltCod, QStringLiteral("50"));
    Enter(p->EditRCARcaAltCod);
    EXPECT_EQ(linhasLista, 2);
    EXPECT_TRUE(tabelas->QueryCliRCA.IsEmpty());
}

TEST_F(PaineisLateraisTest, FurtherAddressesAreCheckedBeforeTheirRowIsWritten)
{
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    TPainelOutrosEnderecos* p = tela->Enderecos;
    // The street is left out on purpose. Each Digitar moves the focus on from the code typed
    // before it, which is what fills in the municipality and district names.
    Digitar(p->EditCliEndSeq, QStringLiteral("1"));
    p->ComboCliEndTipo->setCurrentIndex(1);
    Digitar(p->EditCliEndBai, QStringLiteral("CENTRO"));
    Digitar(p->EditCliEndMunCod, QStringLiteral("20"));
    Digitar(p->EditCliEndLocCod, QStringLiteral("1"));
    Digitar(p->EditCliEndInvestidor, QStringLiteral("FULANO"));
    EXPECT_EQ(p->EditCliEndMunDes->text(), QStringLiteral("CUIABA"));
    EXPECT_EQ(p->EditCliEndMunUf->text(), QStringLiteral("MT"));
    EXPECT_EQ(p->EditCliEndLocDes->text(), QStringLiteral("CENTRO"));
    Enter(p->EditCliEndInvestidor);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Informe a Rua"));
    // A refusal takes the user to the missing field and leaves the table untouched. The other
    // edits keep their content, so typing the street alone is enough for the second try.
    EXPECT_TRUE(p->EditCliEndRua->hasFocus());
    EXPECT_TRUE(tabelas->QCliEnd.IsEmpty());
    Digitar(p->EditCliEndRua, QStringLiteral("RUA B"));
    Enter(p->EditCliEndInvestidor);
    ASSERT_EQ(tabelas->QCliEnd.RecordCount(), 1);
    EXPECT_EQ(tabelas->QCliEnd["mundes"].AsString(), QStringLiteral("CUIABA"));
    Gravar();
    EXPECT_EQ(linhas("select cliendseq, cliendtipo, cliendrua, cliendbai, cliendmuncod, cliendloccod, cliendinvestidor "
                     "from cliend"),
              QStringLiteral("1,C,RUA B,CENTRO,20,1,FULANO"));
}

TEST_F(PaineisLateraisTest, LeavingTheCepWithoutAStreetLooksTheAddressUp)
{
    test::ServidorHTTPTeste servidor;
    // The request carries the postal code as a number: 01001000 is asked for as 1001000, so the
    // scripted address must omit the leading zero to match.
    servidor.Responder("/web_cep.php?cep=1001000&formato=query_string",
                       {200, "resultado=1&uf=SP&cidade=Sao+Paulo&bairro=Se&tipo_logradouro=Praca&logradouro=da+Se"});
    TPainelOutrosEnderecos* p = tela->Enderecos;
    TServicosConsulta s;
    // All three service addresses point to the local test server, so no lookup leaves the machine.
    s.EnderecoCEP = s.EnderecoCEPTexto = s.EnderecoCNPJ = servidor.Base();
    p->Servicos = s;
    Digitar(p->EditCliEndCep, QStringLiteral("01001000"));
    p->EditCliEndFone->setFocus();
    // The answer arrives after the focus change has returned, so the test keeps processing events
    // until the street is filled, for at most ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p->EditCliEndRua->text().isEmpty(); }, 10000));
    // Street type and name are joined, upper-cased and shown in one edit: "Praca" and "da Se" give
    // "PRACA DA SE".
    EXPECT_EQ(p->EditCliEndRua->text(), QStringLiteral("PRACA DA SE"));
    EXPECT_EQ(p->EditCliEndBai->text(), QStringLiteral("SE"));
    // The answer holds neither this code nor the accent in the name shown; both are found from the
    // city "Sao Paulo" and the state SP.
    EXPECT_EQ(p->EditCliEndMunCod->text(), QStringLiteral("3550308"));
    EXPECT_EQ(p->EditCliEndMunDes->text(), QStringLiteral("São Paulo"));
    EXPECT_EQ(p->EditCliEndMunUf->text(), QStringLiteral("SP"));

    // A street already typed is left alone: no lookup is started.
    Digitar(p->EditCliEndRua, QStringLiteral("RUA PROPRIA"));
    // The street is typed before the code is left, as its presence at that moment is what prevents
    // the lookup. The server's count stays at the one request made earlier.
    Digitar(p->EditCliEndCep, QStringLiteral("01001000"));
    p->EditCliEndFone->setFocus();
    EXPECT_EQ(p->EditCliEndRua->text(), QStringLiteral("RUA PROPRIA"));
    EXPECT_EQ(servidor.Pedidos().size(), 1);
}

// Every panel's confirming edit (the alternative reps': its code, where Enter adds or removes the rep) says, while
// it has the focus, that Enter there writes its line into the list, by its caption; leaving it takes the words away.
TEST_F(PaineisLateraisTest, EveryPanelsLastFieldSaysThatEnterWritesTheLine)
{
    QStringList ditos;
    // Panels are found through the window, so one added to it later is covered too. A panel
    // without a confirming edit falls back to its key edit.
    for (TPainelEntrada* p : tela->findChildren<TPainelEntrada*>()) {
        QLineEdit* e = p->Confirmacao() ? p->Confirmacao() : p->Chave();
        ASSERT_NE(e, nullptr) << p->objectName().toStdString();
        EXPECT_TRUE(AvisoEnter(e).startsWith(QStringLiteral("Tecle Enter em \""))) << p->objectName().toStdString();
        if (!e->isEnabled()) // a panel the fixture leaves disabled: its words are checked above
            continue;
        e->setFocus();
        // Lets pending events run before the status bar is read, both after entering the edit and
        // after leaving it.
        QCoreApplication::processEvents();
        ditos << p->objectName() + QStringLiteral(": ") + tela->StatusBar1->currentMessage();
        tela->Fora->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(tela->StatusBar1->currentMessage(), QString()) << p->objectName().toStdString();
    }
    // Without this minimum, the loop below would pass on an empty list if no panel were found or
    // enabled.
    ASSERT_GE(ditos.size(), 8) << ditos.join(u'\n').toStdString();
    // Each entry is "panel name: message"; section drops the name so that only the message is
    // compared.
    for (const QString& d : ditos)
        EXPECT_TRUE(d.section(QStringLiteral(": "), 1).startsWith(QStringLiteral("Tecle Enter em \""))) << d.toStdString();
    EXPECT_TRUE(ditos.contains(QStringLiteral("%1: Tecle Enter em \"Sequência\" para incluir a linha na lista (sobre a de "
                                              "mesmo código, se houver).")
                                   .arg(tela->Tipos->objectName())))
        << ditos.join(u'\n').toStdString();
}

// A half-typed line is thrown away once the focus goes outside the panel. Moving between edits of
// the same panel keeps the texts, which the other tests rely on when they fill a line field by
// field.
TEST_F(PaineisLateraisTest, LeavingAPanelClearsIt)
{
    tela->Socios->EditSocNome->setFocus();
    tela->Socios->EditSocNome->setText(QStringLiteral("METADE"));
    tela->Fora->setFocus();
    EXPECT_EQ(tela->Socios->EditSocNome->text(), QString());
}

TEST_F(PaineisLateraisTest, ABookNeedsTheDeliveryMunicipality)
{
    ScriptedAnswers respostas;
    int municipio = 0;
    // Captured by reference, so setting municipio to 10 further down takes effect without
    // installing the callback again. The value 0 means that no municipality is chosen.
    tabelas->MunicipioEntrega = [&] { return municipio; };
    TQuery& q = tabelas->QCliLP;
    q.First();
    q.Edit();
    q["lpcod"].SetAsInteger(11);
    respostas.Responder(mrOk);
    tela->Livros->ValidarLivro(false);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Primeiro selecione o município de entrega."));
    EXPECT_EQ(q["lpcod"].AsInteger(), 0); // the cell is left as it was
    // The refusal must not leave a pending change, or a later save would write a row the user
    // never completed.
    EXPECT_FALSE(q.UpdatesPending());

    municipio = 10;
    q.Edit();
    q["lpcod"].SetAsInteger(11);
    tela->Livros->ValidarLivro(false);
    EXPECT_EQ(q["lpdes"].AsString(), QStringLiteral("LIVRO GO UM"));
    EXPECT_EQ(q["lpuf"].AsString(), QStringLiteral("GO"));
    EXPECT_EQ(q["presente"].AsString(), QStringLiteral("S"));
    // The validation fills the book's name, state and presence mark in the row being edited; the
    // change only counts as pending after Post.
    q.Post();
    EXPECT_TRUE(q.UpdatesPending());

    // In the grid: leaving the book's cell checks it; a book of another state is not found, the list opens and,
    // left without a choice, the grid stays on the cell.
    TDBGrid* g = tela->Livros->DBGridLP;
    q.Next();
    // Column 2 holds the book's code. Moving the selection from it to column 3 is what starts the
    // check, so the code is set in between.
    g->SetSelectedIndex(2);
    q.Edit();
    q["lpcod"].SetAsInteger(21);
    g->SetSelectedIndex(3);
    EXPECT_EQ(q["lpdes"].AsString(), QStringLiteral("LIVRO GO DOIS"));
    // Goes away and back so that the selection is on the book's cell again before the next code is
    // set.
    g->SetSelectedIndex(1);
    g->SetSelectedIndex(2);
    q["lpcod"].SetAsInteger(12);
    // Escape goes to the list's own grid, as a user leaving it without a choice would press it.
    respostas.ResponderDialogo([](QWidget& w) {
        QTest::keyClick(w.findChild<QWidget*>("DBGridB"), Qt::Key_Escape);
        return int(mrCancel);
    });
    QChar enter(13);
    // The handler is called directly so that the exception reaches the assertion and does not have
    // to pass through Qt's event delivery. EAbort cuts off the handling of Enter, which is why the
    // selection stays on column 2 with the row still being edited.
    EXPECT_THROW(TEventosControle::De(g)->OnKeyPress(g, enter), EAbort);
    EXPECT_EQ(g->SelectedIndex(), 2);
    EXPECT_TRUE(q.IsEditing());
}

} // namespace
