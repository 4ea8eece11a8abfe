// The supplier register driven as the user drives it, with its side lists.

#include "framework/crud/EventosPermissao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "registers/suppliers/UnFormForn.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include <cstring>

namespace tavoren::test {
namespace {

// Works the supplier form with typed text, focus changes and clicks, then compares the messages
// shown and the rows left in the database. SetUp fills the tables that the form's codes refer to
// and sets the party sequence to 100, so codes above 100 belong to suppliers the form created.
// Tests open the form with abrir and, for a new supplier, fill it with preencherNovo before
// changing the one field under test. Answers to dialogs are queued in respostas and must be there
// before the click that raises the dialog. Tests that loop over cases reuse one form, so a refused
// record is cancelled before the next one begins.
class FormFornTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        DefinirMenuAtual(QStringLiteral("formforn"));
        // Rows that already exist get their description overwritten, because tests compare texts
        // such as VENDA and REVENDA. After setval the next code drawn is 101, well clear of
        // representative 60.
        sql("insert into tforn values ('RE', 'REVENDA'), ('SE', 'SERVICO'), ('CO', 'CONSUMO'), ('IN', 'INDUSTRIA')"
            " on conflict (tforcod) do update set tfordes = excluded.tfordes;"
            "insert into cfop (cfopcod, cfopdes, cfopnat) values (5102, 'VENDA', 'S'), (1102, 'COMPRA', 'E')"
            " on conflict (cfopcod) do update set cfopdes = excluded.cfopdes;"
            "insert into par (parcod, pardes, parfan) values (60, 'REPRESENTACOES SUL', 'REP SUL');"
            "insert into rep values (60); select setval('seq_par', 100)");
    }
    void TearDown() override
    {
        // The pointer is null if the test opened no form or the form is already gone, and deleting
        // null does nothing. The form goes before the base class tears down.
        delete m_tela.data();
        CadastroTest::TearDown();
    }
    // Call it once per test: m_tela holds a single form and TearDown deletes only that one. The
    // form is made active because the tests move the keyboard focus and check where it lands.
    TFormForn* abrir()
    {
        m_tela = new TFormForn;
        MostrarAtiva(m_tela);
        return m_tela;
    }
    static void digitar(QWidget* f, const char* nome, const QString& texto) { Redigitar(Achar(f, nome), texto); }
    static void clicar(QWidget* f, const char* nome) { Achar<QAbstractButton>(f, nome)->click(); }
    // A new supplier with everything required; the document set on the record (a typed CNPJ would ask the
    // company registry).
    static void preencherNovo(TFormForn* f, const QString& documento, const char* tipo = "IN")
    {
        f->PageControl1->setCurrentIndex(0);
        // A null string leaves the document untouched, which is how the cases without a document
        // are made; any other text, "*" included, is set on the record.
        if (!documento.isNull())
            f->QueryPar[u"parcnpjcpf"].SetAsString(documento);
        // The municipality puts the supplier in RS, whose rules the state registration is checked
        // against. The payment terms are out of order and have an empty piece on purpose:
        // "60;30;;90" has to be saved as "30;60;90".
        for (const auto& [edit, texto] :
             {std::pair{"DBEditParDes", "Atacado Norte Ltda"}, std::pair{"DBEditParFan", "Norte"},
              std::pair{"DBEditParRua", "Rua Um"}, std::pair{"DBEditParBai", "Centro"}, std::pair{"DBEdit13", "90010000"},
              std::pair{"DBEditMunCod", "4314902"}, std::pair{"DBEditPaisCod", "1058"},
              std::pair{"DBEditParDDDFone", "51"}, std::pair{"DBEditParFone", "33334444"}, std::pair{"DBEdit12", tipo},
              std::pair{"DBEdit4", "15"}, std::pair{"DBEdit3", "60;30;;90"}})
            digitar(f, edit, QString::fromUtf8(texto));
        // Takes the focus off the payment terms, the last field typed, so that leaving that field
        // is dealt with before the caller goes on.
        Achar(f, "DBEditParDes")->setFocus();
    }
    // Gives parties created by the form, suppliers, supplier representatives and reverse CFOPs in
    // that order: "1|1|1|0" is one supplier with one representative and no mapping.
    QString contagens()
    {
        return valor("select concat_ws('|', (select count(*) from par where parcod > 100), (select count(*) from forn), "
                     "(select count(*) from fornrep), (select count(*) from cfop_reverso))");
    }

    ScriptedAnswers respostas;
    QPointer<TFormForn> m_tela;
};

// Side rows typed before a new supplier's first save are written with its final code, check digits included.
TEST_F(FormFornTest, ANewSuppliersSideRowsCarryItsFinalCode)
{
    // With the sequence at 122 the next number is 123, and the check digits 60 appended to it make
    // the final code 12360.
    sql("update conf set conf_usa_dv_kuo_par = 'S' where confempparcod = 1; select setval('seq_par', 122)");
    TFormForn* f = abrir();
    EXPECT_EQ(Achar<QLabel>(f, "PanelTitulo")->text(), "FORNECEDOR [v24.09.03.01]");
    clicar(f, "tbNovo");
    // Read before anything is typed, so this is the value a new record starts with.
    EXPECT_EQ(f->QueryForn[u"fortf"].AsString(), "F");
    preencherNovo(f, QStringLiteral("52998224725"), "RE");
    f->MemoCondNeg->setPlainText(QStringLiteral("Pedido mínimo de 10 caixas"));

    // A representative in the grid and a reverse CFOP: the unsaved supplier is named as such at each key.
    f->PageControl1->setCurrentIndex(2);
    // Only the representative is set. The supplier's code does not exist yet, and the row must
    // receive it when the supplier is saved.
    f->Listas.QFornRep.Append();
    f->Listas.QFornRep[u"fornrep_repparcod"].SetAsInteger(60);
    f->Listas.QFornRep.Post();
    f->PageControl1->setCurrentIndex(4);
    respostas.AceitarAvisos();
    digitar(f, "EditCFOPCod", QStringLiteral("5102"));
    // One warning for each digit of 5102, since the message comes at the key and not on leaving
    // the field.
    EXPECT_EQ(respostas.TextosMensagens().count("É necessário primeiro gravar o fornecedor."), 4);
    auto* entrada = Achar(f, "EditCFOPCodEnt");
    digitar(f, "EditCFOPCodEnt", QStringLiteral("1102"));
    // Return in the entry field adds the pair to the list. The description then shown, VENDA, is
    // that of the invoice CFOP 5102, not of the entry CFOP.
    QTest::keyClick(entrada, Qt::Key_Return);
    EXPECT_EQ(f->Listas.QueryCFOP_Reverso.RecordCount(), 1);
    EXPECT_EQ(f->Listas.QueryCFOP_Reverso[u"cfopdes"].AsString(), "VENDA");

    // Drops the warnings gathered while typing, so that the empty list checked below speaks of the
    // save alone.
    respostas.Limpar();
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << respostas.TextosMensagens().join('|').toStdString();
    EXPECT_EQ(f->Codigo(), 12360);
    EXPECT_EQ(linhas("select forparcod, fortforcod, fortf, forpze, forcpg, forcn from forn"),
              "12360,RE,F,15,30;60;90,Pedido mínimo de 10 caixas");
    EXPECT_EQ(linhas("select fornrep_forparcod, fornrep_repparcod from fornrep"), "12360,60");
    EXPECT_EQ(linhas("select * from cfop_reverso"), "1,12360,5102,1102");
    // The list and the type's description must still resolve their names after the save, when the
    // record has its final code.
    EXPECT_EQ(f->Listas.QFornRep[u"rep_des"].AsString(), "REPRESENTACOES SUL");
    EXPECT_EQ(Achar(f, "EditTForDes")->text(), "REVENDA");
    f->PageControl1->setCurrentIndex(0);
    // Lets the page change be handled and painted before the picture is taken.
    QApplication::processEvents();
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 0, .Textos = {{"DBEdit12", "RE"}, {"DBEdit13", "90010000"}, {"Label_DBComboContrICMS", "Contribuinte ICMS"}}}); // docs/suppliers.png
}

// A trigger refusing the save inside its transaction leaves nothing; the entries stay and saving again writes once.
TEST_F(FormFornTest, AFailedSaveKeepsTheEntriesAndTheRetrySavesOnce)
{
    TFormForn* f = abrir();
    clicar(f, "tbNovo");
    preencherNovo(f, QStringLiteral("52998224725"));
    f->Listas.QFornRep.Append();
    f->Listas.QFornRep[u"fornrep_repparcod"].SetAsInteger(60);
    f->Listas.QFornRep.Post();
    // The refusal sits on fornrep, not on the supplier's own tables, so four zeros show that the
    // par and forn rows are undone along with the list's row.
    sql("create function recusar() returns trigger language plpgsql as $$ begin raise exception 'representante "
        "recusado'; end $$; create trigger recusar before insert on fornrep for each row execute function recusar()");
    respostas.Responder(mrOk);
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.Ultima().mensagem.contains("representante recusado")) << respostas.Ultima().mensagem.toStdString();
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    EXPECT_EQ(contagens(), "0|0|0|0");
    // The record stays in edit with what was typed, in the capitals the name field gives it, and
    // the unsaved representative is still listed.
    EXPECT_TRUE(f->QueryPar.IsEditing());
    EXPECT_EQ(Achar(f, "DBEditParDes")->text(), "ATACADO NORTE LTDA");
    EXPECT_EQ(f->Listas.QFornRep.RecordCount(), 1);

    sql("drop trigger recusar on fornrep");
    clicar(f, "tbGravar");
    EXPECT_EQ(contagens(), "1|1|1|0");
    // A PostgreSQL sequence does not go back when a transaction is undone. Finding 101, the first
    // number after 100, means the failed try did not cost the supplier a second number.
    EXPECT_EQ(valor("select fornrep_forparcod from fornrep"), "101");
    EXPECT_FALSE(f->QueryPar.IsEditing());
}

TEST_F(FormFornTest, DocumentsByType)
{
    // Types SE and CO save without a document and get "*" in its place. RE refuses that same "*"
    // when it is given as the document, and IN refuses a missing one with a message of its own.
    const struct {
        const char* tipo;
        const char* documento; // null: left empty
        const char* mensagem;  // '' saved
        const char* gravado;
    } casos[] = {
        {"SE", nullptr, "", "*"},
        {"CO", nullptr, "", "*"},
        {"RE", "*", "É obrigatório o campo C.N.P.J./C.P.F. quando fornecedor for do tipo Revenda.", ""},
        {"IN", nullptr, "É obrigatório o preenchimento do campo \"C.N.P.J./C.P.F.\"", ""},
        {"RE", "52998224725", "", "52998224725"},
    };
    TFormForn* f = abrir();
    for (const auto& c : casos) {
        // Suppliers are deleted before the parties they point to, and representative 60 survives
        // because only codes above 100 go. Each case then finds at most its own row.
        sql("delete from forn; delete from par where parcod > 100");
        clicar(f, "tbNovo");
        preencherNovo(f, c.documento ? QString::fromLatin1(c.documento) : QString(), c.tipo);
        respostas.Limpar();
        // An answer is queued only where a message is due; an accepted case must show none.
        if (*c.mensagem)
            respostas.Responder(mrOk);
        clicar(f, "tbGravar");
        if (*c.mensagem) {
            EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem)) << c.tipo;
            EXPECT_EQ(valor("select count(*) from forn"), "0") << c.tipo;
            // A refused save leaves the record in edit, so it is dropped before the next case
            // presses tbNovo.
            f->QueryPar.Cancel();
        } else {
            EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << c.tipo;
            EXPECT_EQ(valor("select parcnpjcpf from par join forn on forparcod = parcod"), QString::fromLatin1(c.gravado))
                << c.tipo;
        }
    }
}

TEST_F(FormFornTest, PaymentTermsAreSortedDayCounts)
{
    TFormForn* f = abrir();
    // Semicolons, slashes, spaces, commas and hyphens all separate, empty pieces vanish and the
    // days come out ascending: "30;;60;" loses two empty pieces and becomes "30;60".
    const struct {
        const char* digitado;
        const char* gravado;
    } casos[] = {{"60;30", "30;60"}, {"30;;60;", "30;60"}, {"90;30;60", "30;60;90"}, {"28", "28"},
                 {"30/60 90", "30;60;90"}, {"60,30-90", "30;60;90"}};
    for (const auto& c : casos) {
        sql("delete from forn; delete from par where parcod > 100");
        clicar(f, "tbNovo");
        preencherNovo(f, QStringLiteral("52998224725"));
        digitar(f, "DBEdit3", QString::fromLatin1(c.digitado));
        // The text is compared after the field is left and before the save, so the clerk sees the
        // tidied terms that the database then receives.
        Achar(f, "DBEdit4")->setFocus();
        EXPECT_EQ(Achar(f, "DBEdit3")->text(), QString::fromLatin1(c.gravado)) << c.digitado;
        clicar(f, "tbGravar");
        EXPECT_EQ(valor("select forcpg from forn"), QString::fromLatin1(c.gravado)) << c.digitado;
    }
}

// A letter typed into the payment terms is refused with what they take, never dropped in silence; a required field
// left empty is named and focused where the clerk sees it, its page scrolled to it.
TEST_F(FormFornTest, TheTermsSayWhatTheyTakeAndAMissingFieldComesIntoSight)
{
    TFormForn* f = abrir();
    QStringList ditos;
    // The notice display is replaced for the whole program and the previous one is kept. The
    // lambda refers to the local list, so the old display must be back before this test ends.
    const TExibidorMotivo antes = DefinirExibidorMotivo([&](QWidget*, const QString& aviso) { ditos << aviso; });
    clicar(f, "tbNovo");
    preencherNovo(f, QStringLiteral("52998224725"));
    auto* termos = Achar(f, "DBEdit3");
    termos->setFocus();
    // With the old terms selected the first key replaces them. The digits 3 and 0 stay, the x is
    // refused, and exactly one notice is expected for the three keys.
    termos->selectAll();
    QTest::keyClicks(termos, QStringLiteral("30x"));
    QApplication::processEvents();
    EXPECT_EQ(termos->text(), "30");
    EXPECT_EQ(ditos, QStringList{QStringLiteral("\"Condições de Pagamento\" aceita só os dias das parcelas, em números "
                                                "separados por \";\" (30;60;90).")});
    DefinirExibidorMotivo(antes);

    // The window shorter than its page: the field the message names lies below the page's sight until focused.
    f->resize(f->width(), 300);
    QApplication::processEvents();
    Redigitar(Achar(f, "DBEdit4"), QString());
    // The focus is moved away from the emptied field, so finding it there after the save proves
    // that the save brought it back.
    Achar(f, "DBEditParDes")->setFocus();
    respostas.Responder(mrOk);
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.Ultima().mensagem, u"Preencha o campo Prazo de Entrega.");
    // The form is made active again after the message, because Qt reports keyboard focus only
    // inside the active window.
    MostrarAtiva(f);
    QWidget* prazo = Achar(f, "DBEdit4");
    EXPECT_TRUE(prazo->hasFocus());
    QScrollArea* area = nullptr;
    // Climbs from the field through its parents and stops at the nearest scroll area, the one
    // whose viewport decides what is visible.
    for (QWidget* p = prazo->parentWidget(); p && !area; p = p->parentWidget())
        area = qobject_cast<QScrollArea*>(p);
    ASSERT_TRUE(area);
    // The field's rectangle is mapped into the viewport's coordinates. Sharing any part with the
    // visible area is enough; the field need not be wholly in sight.
    EXPECT_TRUE(area->viewport()->rect().intersects(QRect(prazo->mapTo(area->viewport(), QPoint(0, 0)), prazo->size())));
}

// A company's state registration is checked in its municipality's state; a person's is not.
TEST_F(FormFornTest, StateRegistrationOfCompanies)
{
    // The same "123" passes with a person's 11-digit document and fails with a company's 14
    // digits. A company passes with a number valid for the state or with ISENTO.
    const struct {
        const char* documento;
        const char* ie;
        bool aceita;
    } casos[] = {{"52998224725", "123", true},
                 {"11222333000181", "123", false},
                 {"11222333000181", "2243658792", true},
                 {"11222333000181", "ISENTO", true}};
    TFormForn* f = abrir();
    for (const auto& c : casos) {
        sql("delete from forn; delete from par where parcod > 100");
        respostas.Limpar();
        // A company's number, left, asks the company registry once.
        const bool cnpj = std::strlen(c.documento) == 14;
        // The dialog is answered with a cancel, so the case keeps the data typed by preencherNovo.
        if (cnpj)
            respostas.ResponderDialogo([](QWidget&) { return int(mrCancel); });
        clicar(f, "tbNovo");
        preencherNovo(f, QString::fromLatin1(c.documento));
        digitar(f, "DBEdit2", QString::fromLatin1(c.ie));
        // Entering and leaving the document field is what raises the registry dialog: one for a
        // company, none for a person.
        Achar(f, "DBEditParCNPJCPF")->setFocus();
        Achar(f, "DBEditParDes")->setFocus();
        EXPECT_EQ(respostas.Dialogos().size(), cnpj ? 1 : 0);
        // The dialog counted above is cleared, so the checks that follow see only what the save
        // shows.
        respostas.Limpar();
        if (!c.aceita)
            respostas.Responder(mrOk);
        clicar(f, "tbGravar");
        if (c.aceita) {
            EXPECT_TRUE(respostas.TextosMensagens().isEmpty()) << c.documento << c.ie;
            EXPECT_EQ(valor("select count(*) from forn"), "1") << c.documento << c.ie;
        } else {
            EXPECT_EQ(respostas.Ultima().mensagem, "Inscrição Estadual para Entrega está Inválida para o estado RS.");
            // The refusal also returns the focus to the state registration, which had lost it
            // before the save.
            EXPECT_EQ(QApplication::focusWidget(), Achar<QWidget>(f, "DBEdit2"));
            EXPECT_EQ(valor("select count(*) from forn"), "0");
            f->QueryPar.Cancel();
        }
    }
}

TEST_F(FormFornTest, DeletionGuardsAndTheRepresentativesGoingWithTheSupplier)
{
    // Supplier 50 gets a row in every table a guard looks at, and in addition a main-supplier row
    // under company 20 and an fpt row, neither of which may hold the deletion.
    sql("insert into par (parcod, pardes) values (50, 'FORNECEDOR VELHO'); insert into forn (forparcod) values (50);"
        "insert into fornrep values (50, 60); insert into fpt values (50, 900, 1);"
        "insert into marcas values (1, 'M'); insert into depp values (1, 'D');"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (900, 'P', 1, 1, '1');"
        "insert into par (parcod, pardes) values (20, 'FILIAL'); insert into emp values (20);"
        "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod) values (1, 900, 50), (20, 900, 50);"
        "insert into fae values (1, 900, 50); insert into pc (pccod, pcforparcod) values (1, 50);"
        "insert into nf (nfcod, nfnum, nfparcod) values (1, 1, 50); insert into nfod values (1, 50);"
        "insert into cpr (cprcod, cprparcod) values (1, 50)");
    TFormForn* f = abrir();
    f->Abrir(50);
    // A case first runs its own SQL, which removes the row named by the message before it, so the
    // next guard is the one to answer. The order of the cases is therefore the order of the
    // guards.
    const struct {
        const char* liberar;
        const char* mensagem;
    } casos[] = {
        {"", "Exclusão Rejeitada. Fornecedor está sendo utilizado em Fornecedores Principais!"},
        // Another company's main-supplier row does not hold it.
        {"delete from fpe where fpeempparcod = 1", "Exclusão Rejeitada. Fornecedor está sendo utilizado em Fornecedores Alternativos!"},
        {"delete from fae", "Exclusão Rejeitada. Fornecedor está sendo utilizado em Pedidos de Compra!"},
        {"delete from pc", "Exclusão Rejeitada. Fornecedor está sendo utilizado em Notas Fiscais!"},
        {"delete from nf", "Exclusão Rejeitada. Fornecedor está sendo utilizado em Outras Despesas da Nota!"},
        {"delete from nfod", "Exclusão Rejeitada. Fornecedor está sendo utilizado em Contas a Pagar e a Receber!"},
    };
    for (const auto& c : casos) {
        sql(c.liberar);
        respostas.Responder(mrOk);
        clicar(f, "tbExcluir");
        EXPECT_EQ(respostas.Ultima().mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
        EXPECT_EQ(valor("select count(*) from forn"), "1");
    }
    // Removes the row behind the last guard and also the main-supplier row of company 20, still
    // there because the earlier case deleted only that of company 1.
    sql("delete from cpr; delete from fpe");

    // The supplier's deletion failing leaves its representatives too.
    sql("create function recusar() returns trigger language plpgsql as $$ begin raise exception 'fornecedor "
        "recusado'; end $$; create trigger recusar before delete on forn for each row execute function recusar()");
    // Two answers in the order they are used: yes to the confirmation, then OK to the message
    // carrying the trigger's error.
    respostas.Responder(mrYes).Responder(mrOk);
    clicar(f, "tbExcluir");
    EXPECT_TRUE(respostas.Ultima().mensagem.contains("fornecedor recusado"));
    EXPECT_EQ(valor("select (select count(*) from forn) || '|' || (select count(*) from fornrep)"), "1|1");
    EXPECT_EQ(f->Codigo(), 50);

    sql("drop trigger recusar on forn");
    respostas.Responder(mrYes);
    clicar(f, "tbExcluir");
    // The confirmation being the last message shows that nothing was said after a deletion that
    // worked.
    EXPECT_EQ(respostas.Ultima().mensagem, "tem certeza que deseja excluir o Fornecedor\r\n\"FORNECEDOR VELHO\"?");
    // The supplier and its representatives are gone, but the party 50 stays, as does its fpt row:
    // the register deletes the role of supplier, not the party.
    EXPECT_EQ(valor("select concat_ws('|', (select count(*) from forn), (select count(*) from fornrep), "
                    "(select count(*) from par where parcod = 50), (select count(*) from fpt))"),
              "0|0|1|1");
}

TEST_F(FormFornTest, AReverseMappingIsAlteredInPlaceAndTheLookupsKeepTheirNatures)
{
    // Company 1 is put under tax regime 1, so code '02', which exists only under regime 2, must
    // not be found. Supplier 50 is given the required fields because the test saves it later.
    sql("insert into cfop (cfopcod, cfopdes, cfopnat) values (1403, 'COMPRA ST', 'E')"
        " on conflict (cfopcod) do update set cfopdes = excluded.cfopdes;"
        "insert into regtrib (regtribcod) values (1), (2) on conflict do nothing; update emp set empregtribcod = 1 where empparcod = 1;"
        "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_descricao, cstpiscofins_nat) "
        "values ('01', 1, 'TRIBUTAVEL', 'S'), ('50', 1, 'CREDITO', 'E'), ('99', 1, 'OUTRAS', 'A'), ('02', 2, 'OUTRO', 'S') "
        "on conflict (cstpiscofins_cod, cstpiscofins_regtribcod) do update set cstpiscofins_descricao = "
        "excluded.cstpiscofins_descricao, cstpiscofins_nat = excluded.cstpiscofins_nat;"
        "insert into cst_ipi values ('50', 'SAIDA TRIBUTADA'), ('00', 'ENTRADA COM CREDITO');"
        "insert into par (parcod, pardes) values (50, 'FORNECEDOR'); insert into forn (forparcod, fortforcod, forpze, "
        "fortf, forcpg) values (50, 'IN', 10, 'F', '30');"
        "update par set parcnpjcpf = '52998224725', parfan = 'F', parrua = 'R', parbai = 'B', parmuncod = 4314902, "
        "parcep = '90010000', pardddfone = '51', parfone = '1', parpaiscod = 1058 where parcod = 50;"
        "insert into cfop_reverso values (1, 50, 5102, 1102)");
    // What each side's lookup finds.
    const struct {
        const TLookup& lookup;
        const char* codigo;
        bool existe;
    } codigos[] = {{Lookups::CFOPSaida, "5102", true},           {Lookups::CFOPSaida, "1102", false},
                   {Lookups::CFOPEntrada, "1102", true},         {Lookups::CSTPisCofinsSaida, "01", true},
                   {Lookups::CSTPisCofinsSaida, "50", false},    {Lookups::CSTPisCofinsEntrada, "50", true},
                   {Lookups::CSTPisCofinsSaida, "99", true},     {Lookups::CSTPisCofinsEntrada, "99", true},
                   {Lookups::CSTPisCofinsSaida, "02", false},    {Lookups::CSTIPISaida, "50", true},
                   {Lookups::CSTIPISaida, "00", false},          {Lookups::CSTIPIEntrada, "00", true},
                   {Lookups::CSTIPIEntrada, "50", false}};
    for (const auto& c : codigos)
        EXPECT_EQ(c.lookup.Existe(QString::fromLatin1(c.codigo)), c.existe) << c.codigo;

    TFormForn* f = abrir();
    f->Abrir(50);
    clicar(f, "tbAlterar");
    f->PageControl1->setCurrentIndex(4);
    // The mapped invoice CFOP, Alterar, a new entry CFOP: the same row changes.
    respostas.Responder(mrYes); // "Alterar"
    digitar(f, "EditCFOPCod", QStringLiteral("5102"));
    // Once the question is answered, the entry field must hold the 1102 already mapped, so the
    // clerk starts from the current pair.
    Achar(f, "EditCFOPCodEnt")->setFocus();
    EXPECT_EQ(Achar(f, "EditCFOPCodEnt")->text(), "1102");
    digitar(f, "EditCFOPCodEnt", QStringLiteral("1403"));
    clicar(f, "bbinserirCFOP");
    // Still one row: the insert button changed the entry side of the existing pair, and the save
    // then writes 1403 in place of 1102.
    EXPECT_EQ(f->Listas.QueryCFOP_Reverso.RecordCount(), 1);
    clicar(f, "tbGravar");
    EXPECT_EQ(linhas("select * from cfop_reverso"), "1,50,5102,1403");

    // The insert button does nothing while the supplier is not edited.
    clicar(f, "bbinserirCFOP");
    EXPECT_EQ(valor("select count(*) from cfop_reverso"), "1");
}

TEST_F(FormFornTest, TheListFiltersByABoundTypeAndExports)
{
    // Names and codes sort in opposite ways, BETA being 50 and ALFA 51, so the two orders can be
    // told apart. GAMA is the only inactive one.
    sql("insert into par (parcod, pardes, parsit, parmuncod) values (50, 'BETA', 'A', 4314902), (51, 'ALFA', 'A', 4314902),"
        "(52, 'GAMA', 'I', 4314902);"
        "insert into forn (forparcod, fortforcod) values (50, 'RE'), (51, 'SE'), (52, 'RE')");
    TFormForn* f = abrir();
    f->PageControl1->setCurrentIndex(3);
    // Situation 0 lists the active, 1 the inactive and 2 both; order 0 goes by code and 1 by name.
    // The last type contains quotes and is compared as one whole value, so it matches no supplier.
    const struct {
        const char* tipo;
        int situacao, ordem;
        const char* codigos;
    } casos[] = {{"", 0, 0, "50,51"}, {"", 0, 1, "51,50"}, {"RE", 2, 0, "50,52"}, {"RE", 1, 0, "52"},
                 {"RE' or 'a'='a", 2, 0, ""}};
    for (const auto& c : casos) {
        Achar(f, "EditTipo")->setText(QString::fromLatin1(c.tipo));
        Achar<QComboBox>(f, "ComboSituacaoRel")->setCurrentIndex(c.situacao);
        Achar<QComboBox>(f, "ComboOrdenar")->setCurrentIndex(c.ordem);
        clicar(f, "bbSelQui");
        QStringList codigos;
        // The codes are collected in the order of the rows, so the joined text checks the sorting
        // as well as the filter.
        for (f->QRelFor.First(); !f->QRelFor.Eof(); f->QRelFor.Next())
            codigos << f->QRelFor[u"parcod"].AsString();
        EXPECT_EQ(codigos.join(','), QString::fromLatin1(c.codigos)) << c.tipo;
        EXPECT_EQ(Achar<QLabel>(f, "PanelQtdeForn")->text(),
                  QStringLiteral(" Qtde de Fornecedores: %1").arg(codigos.size()));
    }
    // This relies on the last case having left the list empty; a case added after it that finds
    // rows would change what the print button does.
    respostas.Responder(mrOk);
    clicar(f, "bbImprTitCob");
    EXPECT_EQ(respostas.Ultima().mensagem, "Não há nada a ser impresso.");
}

} // namespace
} // namespace tavoren::test
