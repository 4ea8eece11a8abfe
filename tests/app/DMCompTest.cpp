// The connection data module against the real server: alias, formats, and the handlers of its four datasets,
// with the register screens stood in for by plain widgets carrying the controls' names.

#include "AppTest.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "tests/support/ScriptedAnswers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

using namespace tavoren;
using namespace tavoren::test;

namespace {

// A register's role while the test runs.
struct PapelRegistrado {
    // Ties the registration to a scope, so a test that leaves early through an ASSERT or an
    // exception still withdraws its pointer. Declare it after the role object it points to: locals
    // are destroyed in reverse order, so the role is unregistered before it goes.
    PapelRegistrado(QWidget* tela, TPapelParceiro* papel) : tela(tela) { RegistrarPapelParceiro(tela, papel); }
    ~PapelRegistrado() { RegistrarPapelParceiro(tela, nullptr); }
    QWidget* tela;
};

// Every test here starts with a connected module and municipality 1, the one novoParceiro gives to
// the parties it inserts.
class DMCompTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so the failure
        // has to be looked up here before anything is built on a half-made fixture.
        if (!HasFatalFailure()) {
            criarDMComp();
            sql("insert into mun (muncod, mundes, munufsigla) values (1, 'CIDADE', 'RS')");
        }
    }
    // A stand-in for an open register screen: a widget with named children.
    QWidget* tela(const char* classe)
    {
        // Parented to m_telas, which owns it. TearDown resets the module before the fixture's
        // members are destroyed, so the module goes before these widgets do.
        auto* w = new QWidget(&m_telas);
        w->setObjectName(QLatin1String(classe));
        return w;
    }
    template <class T>
    T* controle(QWidget* tela, const char* nome)
    {
        auto* c = new T(tela);
        c->setObjectName(QLatin1String(nome));
        return c;
    }
    // Screens by class name, for TGanchosDMComp::TelaAberta.
    void abrirTelas(std::initializer_list<QWidget*> telas)
    {
        // The hook keeps its own vector, because the array behind an initializer_list does not
        // outlive the call. A second abrirTelas replaces the whole list, and a class not in it
        // counts as not open.
        dm().Ganchos.TelaAberta = [lista = std::vector<QWidget*>(telas)](const QString& classe) -> QWidget* {
            for (QWidget* w : lista)
                if (w->objectName() == classe)
                    return w;
            return nullptr;
        };
    }
    // Starts a party and fills in its fields but does not post it, so the caller can still change
    // or clear a field before saving. The dataset is opened on code 0 if nothing opened it before;
    // a dataset already open is used as it is.
    void novoParceiro(const char* nome, const char* documento)
    {
        TQuery& par = dm().QueryPar;
        if (!par.Active())
            par.Open(0);
        par.Insert();
        par["pardes"].SetAsString(QString::fromUtf8(nome));
        par["parfan"].SetAsString(QString::fromUtf8(nome));
        par["parcnpjcpf"].SetAsString(QString::fromUtf8(documento));
        par["parierg"].SetAsString(QStringLiteral("ISENTO"));
        par["parmuncod"].SetAsInteger(1);
    }

    QWidget m_telas;
};

// Built on AppTest, not DMCompTest, because each case creates a module with its own arguments. The
// first list entry is the program name, so the parameter that decides is the second entry: any
// text there gives "Tavoren_Ext", while an empty one counts as absent and gives "Tavoren".
TEST_F(AppTest, AliasPeloPrimeiroParametro)
{
    const std::pair<QStringList, const char*> casos[] = {
        {{QStringLiteral("tavoren")}, "Tavoren"},
        {{QStringLiteral("tavoren"), QStringLiteral("x")}, "Tavoren_Ext"},
        {{QStringLiteral("tavoren"), QString()}, "Tavoren"},
        {{QStringLiteral("tavoren"), QStringLiteral("servidor"), QStringLiteral("y")}, "Tavoren_Ext"},
    };
    for (const auto& [argumentos, alias] : casos) {
        TDMComp& modulo = criarDMComp(argumentos);
        EXPECT_TRUE(modulo.Conectado());
        // The fixture's lookup recorded this name, so it shows what the module really asked for,
        // apart from what it reports about itself in the next checks.
        EXPECT_EQ(aliasPedido, QLatin1String(alias)) << qPrintable(argumentos.join(u' '));
        EXPECT_EQ(modulo.Alias(), QLatin1String(alias));
        EXPECT_EQ(dbkuo().AliasName, QLatin1String(alias));
    }
}

TEST_F(AppTest, FormatosDoProgramaAposCriacao)
{
    // The default locale belongs to the whole process and may still carry the formats of an
    // earlier module. Starting from the C locale makes the checks below depend on this creation.
    QLocale::setDefault(QLocale::c());
    criarDMComp();
    EXPECT_EQ(FormatFloat(QStringLiteral("#,##0.00"), 1234.5), QStringLiteral("1.234,50"));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(QLocale().groupSeparator(), QStringLiteral("."));
    EXPECT_EQ(QLocale().toString(QDate(2024, 3, 5), QLocale::ShortFormat), QStringLiteral("05/03/2024"));
    EXPECT_EQ(QDate(2024, 3, 5).toString(QLatin1String(FormatoDataCurta)), QStringLiteral("05/03/2024"));
    EXPECT_EQ(QTime(9, 5, 7).toString(QLatin1String(FormatoHoraCurta)), QStringLiteral("09:05:07"));
}

// Follows a new party through its save: the code stays 0 while it is being typed, and the post
// draws the number, strips the document to digits, fills the dates and writes the row.
TEST_F(DMCompTest, NovoParceiroRecebeCodigoDaSequenciaComDigitosESoDigitosDoDocumento)
{
    // With false as the last argument, the next nextval returns 1 itself and not 2.
    sql("select setval('seq_par', 1, false)");
    novoParceiro("FORNECEDOR UM", "11.222.333/0001-81");
    TQuery& par = dm().QueryPar;
    EXPECT_EQ(par["parcod"].AsInteger(), 0);
    EXPECT_EQ(par["parsit"].AsString(), QStringLiteral("A"));
    par.Post();

    // Two digits are appended to the sequence number, so 1 becomes a code between 100 and 199. The
    // display pads it to eight places, hence the five zeros before three digits below.
    const int codigo = AcrescentarDigitosModulo11(1);
    ASSERT_GE(codigo, 100);
    ASSERT_LE(codigo, 199);
    EXPECT_EQ(par["parcod"].AsInteger(), codigo);
    EXPECT_EQ(par["parcod"].DisplayText(), QStringLiteral("00000") + QString::number(codigo));
    EXPECT_EQ(dm().NovoCodigoParceiro(), codigo);
    // Once the save has succeeded there is no earlier state left to restore, and no cached change
    // left to apply.
    EXPECT_FALSE(dm().EstadoParceiroAntesGravar().has_value());
    EXPECT_FALSE(par.UpdatesPending());
    const QString linha = QStringLiteral("select parcnpjcpf, parsit, pardcad = pardua and pardcad is not null "
                                         "from par where parcod = %1").arg(codigo);
    const pg::Result r = db().exec(linha);
    ASSERT_EQ(r.rows(), 1);
    EXPECT_EQ(r.text(0, 0), QStringLiteral("11222333000181"));
    EXPECT_EQ(r.text(0, 1), QStringLiteral("A"));
    EXPECT_EQ(r.text(0, 2), QStringLiteral("t"));
    // The mask follows the stored number: a CNPJ.
    par.Open(codigo);
    EXPECT_EQ(par["parcnpjcpf"].EditMask(), QStringLiteral("00.000.000/0000-00;0;_"));

    // The asterisk stands for a party without a document: it is stored unchanged instead of being
    // reduced to digits, and the field gets no edit mask.
    novoParceiro("SEM DOCUMENTO", "*");
    par.Post();
    EXPECT_EQ(valor(qPrintable(QStringLiteral("select parcnpjcpf from par where parcod = %1")
                                   .arg(par["parcod"].AsInteger()))),
              QStringLiteral("*"));
    EXPECT_EQ(par["parcnpjcpf"].EditMask(), QString());
}

TEST_F(DMCompTest, ParceirosSemNomeFantasiaEObrigatorios)
{
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    TPapelParceiro representante{QStringLiteral("rep"), QStringLiteral("repparcod"), u'A', nullptr};
    // With this flag the post overwrites the trade name with the name, so the "OUTRO" typed below
    // comes back as "REPRESENTANTE".
    representante.SemNomeFantasia = true;
    const PapelRegistrado registro(tela("TFormRep"), &representante);
    novoParceiro("REPRESENTANTE", "52998224725");
    dm().QueryPar["parfan"].SetAsString(QStringLiteral("OUTRO"));
    dm().QueryPar.Post();
    EXPECT_EQ(dm().QueryPar["parfan"].AsString(), QStringLiteral("REPRESENTANTE"));

    novoParceiro("SEM IE", "52998224725");
    // Clearing the field makes the post stop with a message and EAbort. The record has to remain
    // in insert state with its data, so that the clerk can fill in the field and save again; the
    // Cancel at the end discards it.
    dm().QueryPar["parierg"].Clear();
    EXPECT_THROW(dm().QueryPar.Post(), EAbort);
    EXPECT_EQ(dm().QueryPar.State(), TDataSetState::dsInsert);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("É obrigatório o preenchimento do campo \"I.E./R.G.\""));
    EXPECT_EQ(respostas.Ultima().tipo, 4);
    dm().QueryPar.Cancel();
}

TEST_F(DMCompTest, DocumentoValidoDeParceiroGravadoNaoMuda)
{
    // Written straight to the table, so neither row passes the module's checks. For 123456789 the
    // CPF check digits are 09, not 00, which makes 501 invalid, while 500 has a valid number.
    sql("insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parmuncod) values "
        "(500, 'VALIDO', 'V', '52998224725', '1', 1), (501, 'INVALIDO', 'I', '12345678900', '1', 1)");
    QWidget* fornecedor = tela("TFormForn");
    auto* edit = controle<QLineEdit>(fornecedor, "DBEditParCNPJCPF");
    TPapelParceiro papel{QStringLiteral("forn"), QStringLiteral("fornparcod"), u'A', nullptr};
    const PapelRegistrado registro(fornecedor, &papel);

    TQuery& par = dm().QueryPar;
    par.Open(500);
    EXPECT_EQ(par["parcnpjcpf"].EditMask(), QStringLiteral("000.000.000-00;0;_"));
    par.Edit();
    // Editing a saved party with a valid document locks both the field and the screen's edit box,
    // and an assignment from code is refused as well. Leaving the edit has to release both.
    EXPECT_TRUE(par["parcnpjcpf"].ReadOnly());
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_THROW(par["parcnpjcpf"].SetAsString(QStringLiteral("11144477735")), EDatabaseError);
    par.Cancel();
    EXPECT_FALSE(par["parcnpjcpf"].ReadOnly());
    EXPECT_FALSE(edit->isReadOnly());

    par.Open(501);
    par.Edit();
    // An invalid stored number stays open to correction, otherwise the party could not be put
    // right.
    EXPECT_FALSE(par["parcnpjcpf"].ReadOnly());
    EXPECT_FALSE(edit->isReadOnly());
    par["parcnpjcpf"].SetAsString(QStringLiteral("11144477735"));
    par.Post();
    EXPECT_EQ(valor("select parcnpjcpf from par where parcod = 501"), QStringLiteral("11144477735"));
    // The row was inserted without dates, so this shows that an edit stamps pardua and leaves the
    // registration date pardcad alone.
    EXPECT_GT(inteiro("select count(*) from par where parcod = 501 and pardua is not null and pardcad is null"), 0);
}

// The party and its role row are saved as one unit: the post writes the party, calls the hook with
// the new code so that it writes the role row, and then commits or rolls back both.
TEST_F(DMCompTest, ParceiroEPapelNumaTransacao)
{
    // The supplier representative register: QueryRep is the role dataset of the active party screen.
    QWidget* rep = tela("TFormRep");
    abrirTelas({rep});
    TPapelParceiro papel{QStringLiteral("rep"), QStringLiteral("repparcod"), u'A', &dm().QueryRep};
    const PapelRegistrado registro(rep, &papel);
    bool falhar = false;
    dm().Ganchos.GravarPapelParceiro = [this, &falhar](bool inclusao, int codigo) {
        ASSERT_TRUE(inclusao);
        TQuery& papel = dm().QueryRep;
        papel.Edit();
        papel["repparcod"].SetAsInteger(codigo);
        papel.Post();
        papel.ApplyUpdates();
        // Thrown after ApplyUpdates, when both rows have been written inside the transaction, so
        // the empty tables checked below can come from a rollback alone.
        if (falhar)
            throw std::runtime_error("falha do papel");
    };
    // The role dataset has to be open before the party is inserted, since the party's insert puts
    // it in insert state too.
    dm().QueryRep.Open(0);
    sql("select setval('seq_par', 40, false)");

    // A failure after the party row was written leaves nothing behind, and the edits stay pending.
    falhar = true;
    novoParceiro("REPRESENTANTE", "52998224725");
    EXPECT_EQ(dm().QueryRep.State(), TDataSetState::dsInsert); // the role row follows the party row
    EXPECT_THROW(dm().QueryPar.Post(), std::runtime_error);
    // Generated codes have at least three digits, so this counts the parties saved through the
    // module.
    EXPECT_EQ(inteiro("select count(*) from par where parcod >= 100"), 0);
    EXPECT_EQ(inteiro("select count(*) from rep"), 0);
    EXPECT_TRUE(dm().QueryPar.UpdatesPending());
    EXPECT_FALSE(dbkuo().InTransaction());
    // Discards both pending records, and with them the code already drawn. The next insert is a
    // new party with a new number, unlike the client test below, which saves the same record
    // again.
    dm().QueryPar.CancelUpdates();
    dm().QueryRep.CancelUpdates();

    falhar = false;
    novoParceiro("REPRESENTANTE", "52998224725");
    dm().QueryPar.Post();
    const int codigo = dm().QueryPar["parcod"].AsInteger();
    EXPECT_EQ(codigo, AcrescentarDigitosModulo11(41)); // 40 went to the failed save
    EXPECT_EQ(inteiro(qPrintable(QStringLiteral("select count(*) from rep join par on parcod = repparcod "
                                                "where repparcod = %1").arg(codigo))),
              1);
    EXPECT_FALSE(dm().QueryPar.UpdatesPending());
    EXPECT_FALSE(dm().QueryRep.UpdatesPending());
}

// Saves a new client twice, the first time with a failure in the dependents. The second save has
// to remember that the client is new, reuse its code, and still write the credit block.
TEST_F(DMCompTest, ClienteNovoBloqueadoAteAAnaliseMesmoDepoisDeUmaFalha)
{
    // The client register stood in for: its screen with the situation choice, and a client row dataset.
    QWidget* cli = tela("TFormCli");
    auto* situacao = controle<QComboBox>(cli, "CliRGSituacao");
    situacao->addItems({QStringLiteral("Ativo"), QStringLiteral("Inativo")});
    situacao->setCurrentIndex(1);
    TUpdateSQL usCli = TUpdateSQL::Table(QStringLiteral("cli"), {QStringLiteral("cliparcod")});
    TQuery queryCli("select cliparcod from cli where cliparcod = :0", {}, &usCli);
    // Changes wait in the cache until the hook calls ApplyUpdates, which places the client row in
    // the same transaction as the party.
    queryCli.SetCachedUpdates(true);
    queryCli.Open(0);
    int rolagens = 0;
    // Set after Open, so that opening the dataset is not counted. The counter is cleared again
    // just before the second save.
    queryCli.AfterScroll = [&](TDataSet&) { ++rolagens; };
    TPapelParceiro papel{QStringLiteral("cli"), QStringLiteral("cliparcod"), u'A', &queryCli};
    // The index picks the party's situation: 1, "Inativo", is saved as "I", and 0, "Ativo", as
    // "A".
    papel.SituacaoEscolhida = [situacao] { return situacao->currentIndex(); };
    const PapelRegistrado registro(cli, &papel);
    QList<std::pair<bool, int>> papeis;
    bool falhar = true;
    dm().Ganchos.GravarPapelParceiro = [&](bool inclusao, int codigo) {
        papeis << std::pair{inclusao, codigo};
        queryCli.Edit();
        queryCli["cliparcod"].SetAsInteger(codigo);
        queryCli.Post();
        queryCli.ApplyUpdates();
    };
    QList<int> dependentes;
    int confirmados = 0;
    dm().Ganchos.GravarDependentesCliente = [&](int codigo) {
        dependentes << codigo;
        EXPECT_TRUE(dbkuo().InTransaction());
        // Reads the flag and clears it in one step: the first save fails here, after the party and
        // client rows were written, and the second goes through.
        if (std::exchange(falhar, false))
            throw std::runtime_error("falha nos dependentes");
    };
    // Counts confirmations, which may come only after a successful save: still 0 after the
    // failure, 1 after the retry.
    dm().Ganchos.ConfirmarDependentesCliente = [&] { ++confirmados; };
    int validacoes = 0;
    // Called when a document is assigned, with the role of the open screen. The asterisk set by
    // novoParceiro does not reach it, so the count goes from 0 to 1 with the real number.
    dm().Ganchos.ValidarCNPJCPFCadastro = [&](TDataSource&, const TPapelParceiro* aberto) {
        ++validacoes;
        EXPECT_EQ(aberto, &papel);
    };
    sql("select setval('seq_par', 70, false)");

    novoParceiro("CLIENTE NOVO", "*");
    EXPECT_EQ(validacoes, 0) << "\"*\" is not checked";
    dm().QueryPar["parcnpjcpf"].SetAsString(QStringLiteral("529.982.247-25"));
    EXPECT_EQ(validacoes, 1);
    EXPECT_EQ(queryCli.State(), TDataSetState::dsInsert);
    EXPECT_THROW(dm().QueryPar.Post(), std::runtime_error);
    const int codigo = AcrescentarDigitosModulo11(70);
    EXPECT_EQ(inteiro("select count(*) from par where parcod >= 100"), 0);
    EXPECT_EQ(confirmados, 0);

    // Saved again from edit: still a new client, with the code it took, and the number still correctable.
    dm().QueryPar.Edit();
    EXPECT_FALSE(dm().QueryPar["parcnpjcpf"].ReadOnly());
    rolagens = 0;
    dm().QueryPar.Post();
    // The flag is true both times: the failed save left no row behind, so the retry must insert
    // again, although it was started with Edit. The equal codes show that no second number was
    // drawn.
    EXPECT_EQ((papeis), (QList<std::pair<bool, int>>{{true, codigo}, {true, codigo}}));
    EXPECT_EQ(dependentes, (QList<int>{codigo, codigo}));
    EXPECT_EQ(confirmados, 1);
    EXPECT_EQ(rolagens, 1) << "the role dataset's after-scroll shows the saved record";
    const pg::Result r = db().exec(QStringLiteral("select parsit, parcnpjcpf, clibloqobs, pardcad::time "
                                                  "from par join cli on cliparcod = parcod where parcod = %1")
                                       .arg(codigo));
    ASSERT_EQ(r.rows(), 1);
    EXPECT_EQ(r.text(0, 0), QStringLiteral("I"));
    EXPECT_EQ(r.text(0, 1), QStringLiteral("52998224725"));
    EXPECT_EQ(r.text(0, 2), QStringLiteral("CLIENTE NAO ANALISADO PELO CREDITO"));
    EXPECT_EQ(r.text(0, 3), QStringLiteral("00:00:00")) << "the registration date is a date";
    // The sequence is not wound back by a rollback, so a second draw would have left 71 here.
    EXPECT_EQ(valor("select last_value from seq_par"), QStringLiteral("70"));

    // Editing and cancelling the party does the same to the client row; an edit saves as an edit.
    situacao->setCurrentIndex(0);
    dm().QueryPar.Edit();
    EXPECT_EQ(queryCli.State(), TDataSetState::dsEdit);
    dm().QueryPar.Cancel();
    EXPECT_EQ(queryCli.State(), TDataSetState::dsBrowse);
    // Removes the block text as a credit analysis would, so that an edit which wrote it again
    // would show up in the last check.
    sql(qPrintable(QStringLiteral("update cli set clibloqobs = null where cliparcod = %1").arg(codigo)));
    dm().QueryPar.Edit();
    dm().QueryPar.Post();
    EXPECT_EQ(papeis.last(), (std::pair{false, codigo}));
    // Expected "-A": the dash stands in for the null block text, which the edit left null, and "A"
    // comes from the situation now at index 0.
    EXPECT_EQ(valor(qPrintable(QStringLiteral("select coalesce(clibloqobs, '-') || parsit from cli join par on "
                                              "parcod = cliparcod where cliparcod = %1").arg(codigo))),
              QStringLiteral("-A"));
}

TEST_F(DMCompTest, RepresentanteMostraMunicipioEParceiro)
{
    // Municipality 7 differs from the fixture's municipality 1, so the name and state shown can
    // come only from this party's own row.
    sql("insert into mun (muncod, mundes, munufsigla) values (7, 'BRASILIA', 'DF');"
        "insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parmuncod) values "
        "(600, 'REP UM', 'REP UM', '52998224725', '1', 7);"
        "insert into rep (repparcod) values (600)");
    QWidget* rep = tela("TFormRep");
    auto* munDes = controle<QLineEdit>(rep, "EditMunDes");
    auto* munUf = controle<QLineEdit>(rep, "EditMunUf");
    auto* cidade = controle<QPushButton>(rep, "bbCidade");
    abrirTelas({rep});

    // Opening the role row is enough: it brings in the party with the same code and fills the
    // screen's city and state boxes.
    dm().QueryRep.Open(600);
    EXPECT_EQ(munDes->text(), QStringLiteral("BRASILIA"));
    EXPECT_EQ(munUf->text(), QStringLiteral("DF"));
    ASSERT_TRUE(dm().QueryPar.Active());
    EXPECT_EQ(dm().QueryPar["pardes"].AsString(), QStringLiteral("REP UM"));
    // The city search button follows the dataset's state: off while browsing, on during an edit,
    // off again after the cancel.
    EXPECT_FALSE(cidade->isEnabled());

    dm().QueryRep.Edit();
    EXPECT_TRUE(cidade->isEnabled());
    dm().QueryRep.Cancel();
    EXPECT_FALSE(cidade->isEnabled());

    // A new representative takes the party record's code; deleting writes at once.
    dm().QueryRep.Open(0);
    dm().QueryRep.Insert();
    // The party dataset still holds 600 from the earlier open, and the insert takes its code from
    // there. Posting would duplicate the row that already exists, so the insert is cancelled.
    EXPECT_EQ(dm().QueryRep["repparcod"].AsInteger(), 600);
    dm().QueryRep.Cancel();
    dm().QueryRep.Open(600);
    dm().QueryRep.Delete();
    EXPECT_EQ(inteiro("select count(*) from rep"), 0);
    EXPECT_FALSE(dm().QueryRep.UpdatesPending());
}

TEST_F(DMCompTest, DepartamentoPelaSequencia)
{
    ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    TQuery& dep = dm().QueryDepE;
    dep.Open(0);
    dep.Insert();
    EXPECT_EQ(dep["depecod"].AsInteger(), 0);
    // The missing description stops the post before anything is written, and the record stays in
    // insert state for the second attempt.
    EXPECT_THROW(dep.Post(), EAbort);
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("É obrigatório o preenchimento do campo \"Descrição\""));
    EXPECT_EQ(dep.State(), TDataSetState::dsInsert);
    dep["depedes"].SetAsString(QStringLiteral("VENDAS"));
    dep.Post();
    // The refused post cost no number: the department still gets 1, shown with four digits.
    EXPECT_EQ(dep["depecod"].AsInteger(), 1);
    EXPECT_EQ(dep["depecod"].DisplayText(), QStringLiteral("0001"));
    EXPECT_FALSE(dep.UpdatesPending());
    EXPECT_EQ(valor("select depedes from depe where depecod = 1"), QStringLiteral("VENDAS"));

    dep.Edit();
    dep["depedes"].SetAsString(QStringLiteral("COMPRAS"));
    dep.Post();
    EXPECT_EQ(valor("select depedes from depe where depecod = 1"), QStringLiteral("COMPRAS"));
    // The delete reaches the table at once, with no ApplyUpdates from the caller.
    dep.Delete();
    EXPECT_EQ(inteiro("select count(*) from depe"), 0);
}

TEST_F(DMCompTest, SecoesNumeradasPorDepartamento)
{
    sql("insert into depe (depecod, depedes) values (3, 'TRES'), (4, 'QUATRO')");
    QWidget* telaSec = tela("TFormSecE");
    auto* depDes = controle<QLineEdit>(telaSec, "EditDepeDes");
    auto* codigoDep = controle<QLineEdit>(telaSec, "DBEdit2");
    auto* buscaDep = controle<QPushButton>(telaSec, "bbDepE");
    abrirTelas({telaSec});

    TQuery& sec = dm().QuerySecE;
    // A section's key is the department together with the section number, so the dataset takes two
    // values, in that order.
    sec.Open(QVariantList{0, 0});
    // Inserts and saves a section and returns the number it was finally given, which may differ
    // from the one first assigned. On the way it checks that the department can be chosen while
    // the section is new.
    auto nova = [&](int departamento, const char* descricao) {
        sec.Insert();
        EXPECT_TRUE(buscaDep->isEnabled());
        EXPECT_FALSE(codigoDep->isReadOnly());
        sec["secedepecod"].SetAsInteger(departamento);
        sec["secedes"].SetAsString(QString::fromUtf8(descricao));
        sec.Post();
        return sec["sececod"].AsInteger();
    };
    // Numbers run separately in each department: 3 gets 1 and then 2, while 4 starts again at 1.
    EXPECT_EQ(nova(3, "PRIMEIRA"), 1);
    EXPECT_EQ(nova(3, "SEGUNDA"), 2);
    EXPECT_EQ(nova(4, "OUTRA"), 1);
    EXPECT_EQ(valor("select secedes from sece where secedepecod = 3 and sececod = 2"), QStringLiteral("SEGUNDA"));

    // Another workstation saves section 3 of department 3 between this one's numbering and its save.
    const auto numerar = sec.BeforePost;
    sec.BeforePost = [&](TDataSet& d) {
        // The order creates the collision: the module first picks 3 for this section, and then the
        // other row takes 3 before this one is written.
        numerar(d);
        if (d.State() == TDataSetState::dsInsert)
            sql("insert into sece (secedepecod, sececod, secedes) values (3, 3, 'DA OUTRA ESTACAO')");
    };
    // The number 3 is now taken, so the save has to move on to 4. The checks that follow make sure
    // that both rows exist and neither replaced the other.
    EXPECT_EQ(nova(3, "TERCEIRA"), 4);
    sec.BeforePost = numerar;
    EXPECT_FALSE(sec.UpdatesPending());
    EXPECT_EQ(valor("select secedes from sece where secedepecod = 3 and sececod = 4"), QStringLiteral("TERCEIRA"));
    EXPECT_EQ(valor("select secedes from sece where secedepecod = 3 and sececod = 3"), QStringLiteral("DA OUTRA ESTACAO"));

    sec.Open(QVariantList{3, 2});
    EXPECT_EQ(depDes->text(), QStringLiteral("TRES"));
    EXPECT_FALSE(buscaDep->isEnabled());
    sec.Edit();
    // The department is part of the key, so it is locked while a saved section is edited and
    // released after the post.
    EXPECT_TRUE(codigoDep->isReadOnly());
    EXPECT_FALSE(buscaDep->isEnabled());
    sec["secedes"].SetAsString(QStringLiteral("SEGUNDA B"));
    sec.Post();
    EXPECT_FALSE(codigoDep->isReadOnly());
    EXPECT_EQ(valor("select secedes from sece where secedepecod = 3 and sececod = 2"), QStringLiteral("SEGUNDA B"));
}

} // namespace
