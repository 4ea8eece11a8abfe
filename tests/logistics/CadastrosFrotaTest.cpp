// The fleet registers driven by their component names: drivers (the code with its check digits, the document by its
// digits, the block box by the right, a failed save kept, deletions), vehicles (plates reduced and unique in their
// state, the query page's bound filters), fleet categories and regions (kilometres, deletions of used ones) and the
// trip commissions of a region (a value above zero, one row per category, one transaction).
#include "tests/registers/RegistrosTest.h"

#include "logistics/fleet/UnFormCategFrota.h"
#include "logistics/fleet/UnFormComissViagem.h"
#include "logistics/fleet/UnFormMot.h"
#include "reports/sales/UnFormRelComissaoViag.h"
#include "logistics/fleet/UnFormVeiculos.h"
#include "reports/UnDMImpressao.h"
#include "tests/support/ProgramaExterno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tavoren::test {
namespace {

// Types into the fleet screens by component name, saves, and checks both the messages shown and
// the rows stored. Set-up adds the licence category and the states that the screens look up. Most
// steps follow one order: clear the old messages, prepare the answers, click, then read the
// messages. Later steps of a test use the records saved by earlier ones, so their order matters.
class CadastrosFrotaTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        sql("insert into cr (crcod, crdes) values (1, 'CATEGORIA A') on conflict do nothing;"
            "insert into uf (ufsigla, ufdes) values ('RS', 'RIO GRANDE DO SUL'), ('SC', 'SANTA CATARINA') "
            "on conflict do nothing");
    }
    // A new driver typed and saved; the messages shown.
    QStringList novoMotorista(TFormMot* f, const QString& cpf, const QString& nome, const QString& registro = "123")
    {
        // Without this the list returned would also hold the messages of earlier steps.
        respostas.Limpar();
        respostas.AceitarAvisos();
        clicar(f, "tbNovo");
        digitar(f, "DBEditParCNPJCPF", cpf);
        digitar(f, "DBEditParDes", nome);
        digitar(f, "DBEditParMunCod", QStringLiteral("4314902"));
        digitar(f, "DBEditCR", QStringLiteral("1"));
        digitar(f, "DBEditCNHReg", registro);
        // The name is typed again with the same value, so that the licence number is no longer the
        // field being typed when the save is clicked.
        digitar(f, "DBEditParDes", nome);
        clicar(f, "tbGravar");
        return respostas.TextosMensagens();
    }
};

TEST_F(CadastrosFrotaTest, DriversAreSavedWithTheirCodeAndDocumentAndKeptWhenTheSaveFails)
{
    // The sequence stands at 12344, so the next value is 12345; with the check digits 52 added,
    // the driver's code becomes 1234552, the one used in the rest of the test.
    sql("update conf set conf_usa_dv_kuo_par = 'S' where confempparcod = 1; select setval('seq_par', 12344)");
    auto* f = abrir<TFormMot>("formmot");
    // Before the record is in edit the box is disabled even for a login that holds the right.
    EXPECT_FALSE(f->DBCheckBloqueio->isEnabled());
    EXPECT_EQ(novoMotorista(f, QStringLiteral("529.982.247-25"), QStringLiteral("Joao Motorista")), QStringList());
    clicar(f, "tbAlterar");
    EXPECT_TRUE(f->DBCheckBloqueio->isEnabled()) << "the support login holds every right";
    clicar(f, "tbGravar");
    // The document is stored by its digits alone and the name in capitals. parfan was not typed:
    // it takes the name.
    EXPECT_EQ(linhas("select motparcod, parcnpjcpf, pardes, parfan, motcrcod, motcnhreg from mot join par on parcod = "
                     "motparcod"),
              QStringLiteral("1234552,52998224725,JOAO MOTORISTA,JOAO MOTORISTA,1,123"));
    {
        // A user with the screen's rights but not the special one never reaches the box.
        sql("insert into par (parcod, pardes) values (50, 'JOAO'); insert into usu (usulogin, usufunparcod) values "
            "('JOAO', 50); insert into priv values ('JOAO', 'formmot', 'S', 'S', 'S')");
        Entrar(50, QStringLiteral("JOAO"));
        auto* g = abrir<TFormMot>("formmot");
        g->Abrir(1234552);
        clicar(g, "tbAlterar");
        // Checked first, so that a disabled box can only be put down to the missing right and not
        // to a record that is not in edit.
        EXPECT_TRUE(g->QueryPapel.IsEditing());
        EXPECT_FALSE(g->DBCheckBloqueio->isEnabled()) << "without the right, whatever the state";
        // The driver is spread over two datasets, so both edits are cancelled.
        g->QueryPapel.Cancel();
        g->QueryPar.Cancel();
        Entrar(2, QStringLiteral("tavoren"));
    }

    // A save the server refuses is told and stays in edit, as typed.
    sql("update conf set conf_usa_dv_kuo_par = 'N' where confempparcod = 1;"
        "alter table mot add constraint mot_teste check (motcnhreg <> 'RECUSADO')");
    // The new constraint refuses this licence number on the server, after the screen's own checks.
    // The document "*" is accepted and stored as it is.
    const QStringList mensagens = novoMotorista(f, QStringLiteral("*"), QStringLiteral("Pedro Motorista"),
                                                QStringLiteral("RECUSADO"));
    ASSERT_FALSE(mensagens.isEmpty());
    EXPECT_TRUE(mensagens.last().contains(QStringLiteral("mot_teste"))) << mensagens.join('|').toStdString();
    EXPECT_TRUE(f->QueryPar.IsEditing());
    EXPECT_EQ(texto(f, "DBEditCNHReg"), QStringLiteral("RECUSADO"));
    // Just the refused field is corrected; the rest of the record must still be there from the
    // failed attempt for this save to pass.
    digitar(f, "DBEditCNHReg", QStringLiteral("456"));
    respostas.Limpar();
    clicar(f, "tbGravar");
    EXPECT_EQ(linhas("select parcnpjcpf, motcnhreg from mot join par on parcod = motparcod where pardes = 'PEDRO "
                     "MOTORISTA'"),
              QStringLiteral("*,456"));

    // Deletions: one named on an invoice is refused; another goes and keeps its party.
    sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfmotparcod) values (1, 1, 1, 1, '1', 1234552)");
    // The invoice inserted above names this driver in nfmotparcod, which is what blocks the
    // deletion.
    f->Abrir(1234552);
    respostas.Limpar();
    respostas.AceitarAvisos();
    clicar(f, "tbExcluir");
    EXPECT_EQ(respostas.TextosMensagens().value(0),
              QStringLiteral("Exclusão Rejeitada. Motorista está sendo usado em Notas Fiscais!"));
    // Counts on there being one party of this name: two rows would come back joined by a semicolon
    // and toInt would give 0.
    const QString pedro = linhas("select parcod from par where pardes = 'PEDRO MOTORISTA'");
    f->Abrir(pedro.toInt());
    respostas.Limpar();
    respostas.Responder(mrYes);
    clicar(f, "tbExcluir");
    // The driver left is 1234552, whose deletion was refused.
    EXPECT_EQ(linhas("select count(*) from mot"), QStringLiteral("1"));
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from par where parcod = %1").arg(pedro)), QStringLiteral("1"));
}

TEST_F(CadastrosFrotaTest, VehiclePlatesAreReducedAndUniqueInTheirState)
{
    auto* f = abrir<TFormVeiculos>("formvei");
    // Tries to save one vehicle and returns the messages shown, joined by "|"; an empty text means
    // that it was saved.
    const auto gravar = [&](const QString& descricao, const QString& placa, const QString& uf) {
        respostas.Limpar();
        respostas.AceitarAvisos();
        clicar(f, "tbNovo");
        digitar(f, "DBEditDescricao", descricao);
        digitar(f, "DBEditPlaca", placa);
        digitar(f, "DBEditUF", uf);
        digitar(f, "DBEditEmp", QStringLiteral("1"));
        digitar(f, "DBEditDescricao", descricao);
        clicar(f, "tbGravar");
        const QStringList m = respostas.TextosMensagens();
        // A refused save leaves the record in edit, so it is cancelled to let the next case start
        // with a new one.
        if (f->QueryCadastro.IsEditing())
            f->QueryCadastro.Cancel();
        return m.join(u'|');
    };
    struct Caso {
        const char* nome;
        const char* descricao;
        const char* placa;
        const char* uf;
        const char* mensagem;
    };
    // The cases build on each other: the last is refused because the third was saved. "abc 123x"
    // loses its space and goes to capitals, which makes it ABC123X, already held in SC by TRUCK
    // SC.
    const Caso casos[] = {
        {"seven characters typed, six stored", "TRUCK", "ABC-123", "RS", ""},
        {"too short", "VAN", "ABC12", "RS", "Placa inválida "},
        {"the same plate in another state", "TRUCK SC", "ABC123X", "SC", ""},
        {"the same plate in its state", "OUTRO", "abc 123x", "SC",
         "A placa informada já está sendo utilizada no veículo: \r\nTRUCK SC"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(gravar(QString::fromUtf8(c.descricao), QString::fromUtf8(c.placa), QString::fromLatin1(c.uf)),
                  QString::fromUtf8(c.mensagem));
    }
    // The two accepted vehicles alone are stored, the hyphen of ABC-123 gone.
    EXPECT_EQ(linhas("select veides, veiplaca, veiufplaca from vei order by veicod"),
              QStringLiteral("TRUCK,ABC123,RS;TRUCK SC,ABC123X,SC"));
    // Saving a vehicle again does not find itself.
    respostas.Limpar();
    clicar(f, "tbAlterar");
    clicar(f, "tbGravar");
    EXPECT_TRUE(respostas.TextosMensagens().isEmpty());

    // The query page: a plate and a state bound, never written into the statement.
    Redigitar(f->EditPlaca, QStringLiteral("123x' or '1'='1"));
    f->bbSelecionarClick();
    EXPECT_EQ(f->QueryConsulta.RecordCount(), 0);
    // A part of a plate is enough to find it: 123 occurs in ABC123 and in ABC123X, and the state
    // leaves just the second.
    Redigitar(f->EditPlaca, QStringLiteral("123"));
    Redigitar(f->EditUF, QStringLiteral("SC"));
    f->bbSelecionarClick();
    EXPECT_EQ(f->QueryConsulta.RecordCount(), 1);
    EXPECT_EQ(f->QueryConsulta[u"veides"].AsString(), QStringLiteral("TRUCK SC"));
}

TEST_F(CadastrosFrotaTest, CategoriesRegionsAndTripCommissions)
{
    // Regions: equal kilometres pass, reversed ones are refused on the first.
    auto* r = abrir<TFormComissRegiao>("formcomissregiao");
    // Tries to save one region and returns the messages; a refused record is cancelled so that the
    // next call starts afresh.
    const auto regiao = [&](const char* descricao, const char* de, const char* ate) {
        respostas.Limpar();
        respostas.AceitarAvisos();
        clicar(r, "tbNovo");
        digitar(r, "DBEditDescricao", QString::fromLatin1(descricao));
        digitar(r, "DBEditKmDe", QString::fromLatin1(de));
        digitar(r, "DBEditKmAte", QString::fromLatin1(ate));
        clicar(r, "tbGravar");
        const QString m = respostas.TextosMensagens().join(u'|');
        if (r->QueryCadastro.IsEditing())
            r->QueryCadastro.Cancel();
        return m;
    };
    EXPECT_EQ(regiao("CENTRO", "10", "10"), QString());
    EXPECT_EQ(regiao("SERRA", "200", "150"), QStringLiteral("O Quilômetro inicial deve ser menor que o final"));
    // The refused region left no row. CENTRO got code 1, which the commissions below are loaded
    // by.
    EXPECT_EQ(linhas("select comissregcod, comissregdes from comissaoregiao"), QStringLiteral("1,CENTRO"));

    auto* c = abrir<TFormCategFrota>("formcategfrota");
    clicar(c, "tbNovo");
    digitar(c, "DBEditDescricao", QStringLiteral("toco"));
    digitar(c, "DBEditCapacidade", QStringLiteral("6000"));
    clicar(c, "tbGravar");
    EXPECT_EQ(linhas("select categfrotacod, categfrotades, categfrotacapacidade from categoriafrota"),
              QStringLiteral("1,TOCO,6000.0000"));

    // The region's commissions: a value of zero is refused, a fixed value of zero passes; one transaction.
    auto* v = abrir<TFormComissViagem>("formcomissviagem");
    v->CarregarRegiao(1, QStringLiteral("CENTRO"));
    clicar(v, "tbAlterar");
    // The steps below type into the screen and make sense just when it is in edit.
    ASSERT_TRUE(v->Alterando());
    respostas.Limpar();
    respostas.AceitarAvisos();
    Redigitar(v->EditCateg, QStringLiteral("1"));
    Redigitar(v->EditVlFixo, QStringLiteral("0"));
    Redigitar(v->EditValor, QStringLiteral("0"));
    v->EditValor->setFocus();
    // Return in the value field enters the commission being typed. The refusal names the value
    // alone, though the fixed value is zero as well.
    QTest::keyClick(v->EditValor, Qt::Key_Return);
    EXPECT_EQ(respostas.TextosMensagens().join(u'|'), QStringLiteral("O Valor da Comissão deve ser maior que zero"));
    // The category and the fixed value are not typed again, so they must have survived the
    // refusal.
    Redigitar(v->EditValor, QStringLiteral("35,50"));
    v->EditValor->setFocus();
    QTest::keyClick(v->EditValor, Qt::Key_Return);
    clicar(v, "tbGravar");
    EXPECT_FALSE(v->Alterando());
    // The fixed value of 0 is in comissviagvlptab and the 35,50 typed with a decimal comma in
    // comissviagvlpton.
    EXPECT_EQ(linhas("select comissviagcomissregcod, comissviagcategfrotacod, comissviagvlptab, comissviagvlpton from "
                     "comissaoviagem"),
              QStringLiteral("1,1,0.0000,35.5000"));

    // A category or region in use is not deleted.
    for (TFormBaseCadastro* tela : {static_cast<TFormBaseCadastro*>(c), static_cast<TFormBaseCadastro*>(r)}) {
        // Closed and opened again by key, so that the record with code 1 is the current one. The
        // commission saved above names both category 1 and region 1.
        tela->QueryCadastro.Close();
        tela->QueryCadastro.Open(1);
        respostas.Limpar();
        respostas.AceitarAvisos();
        clicar(tela, "tbExcluir");
        // Just the opening of the message is compared, as it is common to both screens.
        EXPECT_TRUE(respostas.TextosMensagens().value(0).startsWith(QStringLiteral("Nãó é possível excluir a ")))
            << respostas.TextosMensagens().join('|').toStdString();
    }
    EXPECT_EQ(linhas("select (select count(*) from categoriafrota) || ',' || (select count(*) from comissaoregiao)"),
              QStringLiteral("1,1"));
}

// The trip commission report: its filters go to the outside report as its parameters.
TEST_F(CadastrosFrotaTest, TheTripCommissionReportSendsItsFilters)
{
    // Has to exist before the print button is clicked, since it is what records the arguments of
    // the outside call.
    TProgramaExternoDuplo viewer;
    auto* f = abrir<TFormRelComissaoViag>("formrelcomissaoviag");
    Achar<QDateEdit>(f, "Dti")->setDate(QDate(2026, 12, 1));
    Achar<QDateEdit>(f, "Dtf")->setDate(QDate(2026, 12, 18));
    Redigitar(Achar<QLineEdit>(f, "EditEmp"), QStringLiteral("1"));
    Redigitar(Achar<QLineEdit>(f, "EditMot"), QStringLiteral("60"));
    Achar<QComboBox>(f, "cbOrdem")->setCurrentIndex(3);
    Achar<QPushButton>(f, "bbImprimir")->click();
    const QStringList argumentos = viewer.Argumentos();
    // Guards the access to argumentos[3] below; mid(6) would merely be empty on a list of six.
    ASSERT_GE(argumentos.size(), 6);
    EXPECT_TRUE(argumentos[3].endsWith(QStringLiteral("relatorios/tv_comissao_motorista")));
    // The filters start at the seventh argument, with dates as year-month-day. The order sent is
    // the index in the box plus one: index 3 goes out as 4.
    EXPECT_EQ(argumentos.mid(6), QStringList({"P_USU=2", "P_DTDE=2026-12-01", "P_DTATE=2026-12-18", "P_EMP=1",
                                              "P_MOT=60", "P_CLASSIF=4"}));
}

} // namespace
} // namespace tavoren::test
