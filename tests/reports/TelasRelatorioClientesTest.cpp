// The client, sales map, supplier, finance, fiscal, production and product report screens offscreen, one table per
// screen (what is done, the lines the viewer gets or the print manager's text); the representatives ticked in the
// list, the companies granted to the user, and the checks that send nothing.
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "framework/search/UnCriadorLookup.h"
#include "reports/finance/UnFormRelApuracaoICMSAnalitico.h"
#include "reports/finance/UnFormRelApuracaoIPI.h"
#include "reports/finance/UnFormRelCRecebAbertoCob.h"
#include "reports/finance/UnFormRelDemFluxoCaixa.h"
#include "reports/finance/UnFormRelFatXFinanceiro.h"
#include "reports/finance/UnFormRelHistTitulos.h"
#include "reports/production/UnFormRelConsumoMateriaPrima.h"
#include "reports/production/UnFormRelEntradaProducao.h"
#include "reports/production/UnFormRelProConvert.h"
#include "reports/production/UnFormRelRelacaoPerdas.h"
#include "reports/products/UnFormRelCadastroProduto.h"
#include "reports/products/UnFormRelCorteProduto.h"
#include "reports/products/UnFormRelEntrFut.h"
#include "reports/products/UnFormRelEvolPrVenda.h"
#include "reports/products/UnFormRelProdutoSemVenda.h"
#include "reports/sales/UnFormRelDesc.h"
#include "reports/sales/UnFormRelFrete.h"
#include "reports/sales/UnFormRelListaCliente.h"
#include "reports/sales/UnFormRelListaClienteComodato.h"
#include "reports/sales/UnFormRelListaForn.h"
#include "reports/sales/UnFormRelListaVendaEndereco.h"
#include "reports/sales/UnFormRelMapaVenda.h"
#include "reports/sales/UnFormRelMapaVendaFilial.h"
#include "reports/sales/UnFormRelRCA.h"
#include "tests/reports/TelasRelatorioTeste.h"

#include <QDateEdit>
#include <QTest>

namespace tavoren::test {
namespace {

// Adds nothing to its base, which supplies the helpers. In the tables given to Conferir, a row
// with a report name lists one entry per parameter, while a row with nullptr there expects a
// single text: the report's name, then the pairs joined by ampersands.
class TelasRelatorioClientesTest : public TelasRelatorioTeste {};

TEST_F(TelasRelatorioClientesTest, ClientSalesMapAndSupplierScreensSendTheirTables)
{
    // The rows with a single text write their dates as curto and the rows with a report name as
    // hoje; the two are not interchangeable. The second row edits this text by replacing
    // "P_UF=0&P_MUN=0" as one piece, so those two pairs must stay next to each other.
    const QString cliente = "RELATORIO_CLIENTE P_RCA=0&P_LOC=0&P_UF=0&P_MUN=0&P_ROTA=0&P_RA=0&P_GRUPOCLI=0&P_AV=0&"
                            "P_CLIBLOQ=0&P_AGRUP=1&P_ORDEM=1&P_DTCAD=S&P_DTCADDE=" + curto + "&P_DTCADATE=" + curto +
                            "&P_DTCOMP=S&P_DTCOMPDE=" + curto + "&P_DTCOMPATE=" + curto + "&P_FORN=0&P_PRO=0";
    Conferir([] { return new TFormRelListaCliente; },
             {{"as opened", [](QWidget&) {}, "bbImprimir", nullptr, {cliente}},
              {"a state, a text in a code edit, inactive clients by trade name",
               [](QWidget& f) {
                   Texto(f, "EditUF", QStringLiteral("GO"));
                   // The expected text leaves P_ROTA=0 untouched: letters in this code edit count
                   // as no filter instead of being passed on.
                   Texto(f, "EditRota", QStringLiteral("x"));
                   Texto(f, "EditMun", QStringLiteral("5208707"));
                   // The two combos number their items differently: index 2 here is sent as
                   // P_CLIBLOQ=2, while index 1 of cbOrdem is sent as P_ORDEM=2.
                   Indice(f, "cbSTACli", 2);
                   Indice(f, "cbOrdem", 1);
               },
               "bbImprimir", nullptr,
               {QString(cliente)
                    .replace(QStringLiteral("P_UF=0&P_MUN=0"), QStringLiteral("P_UF=GO&P_MUN=5208707"))
                    .replace(QStringLiteral("P_CLIBLOQ=0"), QStringLiteral("P_CLIBLOQ=2"))
                    .replace(QStringLiteral("P_ORDEM=1"), QStringLiteral("P_ORDEM=2"))}}});

    // The list follows the order in which the screen sends its parameters. It describes the screen
    // as opened, and Com then restates only the pairs a row changes, so a new parameter has to be
    // added here at its own position.
    const QStringList mapa = QStringList{"P_USU=30", "P_TPDT=1", "P_DTDE=" + hoje, "P_DTATE=" + hoje} +
                             Zeros({"P_EMP", "P_CLI", "P_LOC", "P_RCA", "P_MOT", "P_PLACA", "P_GRUPOCLI"}) +
                             QStringList{"P_STA=3", "P_DEPP=0", "P_TIPOFROTA=0", "P_CLASSIF=0"};
    for (bool filial : {false, true})
        Conferir([filial]() -> QWidget* {
            // The two screens share one table and differ only in the report name. The return type
            // is spelled out because the two branches return different pointer types, from which a
            // lambda cannot deduce one.
            if (filial)
                return new TFormRelMapaVendaFilial;
            return new TFormRelMapaVenda;
        },
                 {{"every fleet", [](QWidget&) {}, "bbImprimir", filial ? "tv_mapa_venda_filial" : "tv_mapa_venda", mapa},
                  {"own fleet, two departments, invoiced",
                   [](QWidget& f) {
                       // This combo sends a letter, "P" for index 1, whereas cbSituacao sends a
                       // number one above its index: index 0 becomes P_STA=1.
                       Indice(f, "cbTipoFrota", 1);
                       Indice(f, "cbSituacao", 0);
                       // With "VÁRIOS" in the code edit, the codes are taken from the description
                       // edit beside it, so P_DEPP becomes 2,4 and the word itself is never sent.
                       Texto(f, "EditDepp", QStringLiteral("VÁRIOS"));
                       Texto(f, "EditDeppDes", QStringLiteral("2,4"));
                   },
                   "bbImprimir", filial ? "tv_mapa_venda_filial" : "tv_mapa_venda",
                   Com(mapa, {{"P_TIPOFROTA", "P"}, {"P_STA", "1"}, {"P_DEPP", "2,4"}})}});

    // The state goes out as the combo's text, "Todas" when no state is chosen, while the other
    // filters of this screen use 0 for no choice.
    const QStringList rca = {"P_USU=30", "P_SUP=0", "P_RCA=0", "P_CATRCA=0", "P_UF=Todas", "P_RCABLOQ=0"};
    Conferir([] { return new TFormRelRCA; },
             {{"every state", [](QWidget&) {}, "bbImprimir", "tv_lista_rca", rca},
              {"one state, the inactive", [](QWidget& f) {
                   Achar<QComboBox>(&f, "cbUF")->setCurrentText(QStringLiteral("SP"));
                   Opcao(f, "rgSituacao", 2);
               },
               "bbImprimir", "tv_lista_rca", Com(rca, {{"P_UF", "SP"}, {"P_RCABLOQ", "2"}})}});

    const QStringList endereco =
        QStringList{"P_USU=30", "P_TPDT=1", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_EMP=0", "P_NFNUM=0", "P_CARREG=0"} +
        Zeros({"P_CLI", "P_LOC", "P_PRO", "P_RCA", "P_MOT", "P_PLACA", "P_GRUPOCLI"}) +
        QStringList{"P_STA=3", "P_OPNF='VE','BO','TR','DC'", "P_INVESTIDOR=0", "P_INSTITUICAO=0", "P_AGRUP=0",
                    "P_CLASSIF=1"};
    // Parent rows come before the ones that refer to them: the person before the client, and both,
    // with the locality, before the address. The conflict clauses let rows that are already
    // present stand.
    sql("insert into par (parcod, pardes) values (70, 'CLIENTE ENDERECO') on conflict do nothing;"
        "insert into cli (cliparcod) values (70) on conflict do nothing;");
    // The address is inserted before Conferir creates the screen, so the investor is there to be
    // picked by name. min(muncod) without grouping gives exactly one row, so one address is
    // inserted whichever municipalities exist.
    db().exec("insert into loc (loccod, locdes) values (9001, 'CENTRO') on conflict do nothing;"
              "insert into cliend (cliendcliparcod, cliendseq, cliendtipo, cliendrua, cliendbai, cliendmuncod, cliendloccod, "
              "cliendinvestidor, cliendinstituicao) select 70, 1, 'E', 'RUA A', 'CENTRO', min(muncod), 9001, 'GRUPO NORTE', "
              "'ESCOLA ESTADUAL' from mun");
    Conferir([] { return new TFormRelListaVendaEndereco; },
             {{"as opened", [](QWidget&) {}, "bbImprimir", "tv_lista_venda_endereco", endereco},
              {"sales and exchanges, an investor, the analytic list",
               [](QWidget& f) {
                   // Each box owns one quoted code in P_OPNF: clearing chkBonif drops 'BO' and
                   // chkDevol drops 'DC', which leaves 'VE','TR' from the four codes sent as
                   // opened.
                   Marcar(f, "chkBonif", false);
                   Marcar(f, "chkDevol", false);
                   // The blank in the name is sent as an underscore, so "GRUPO NORTE" has to
                   // arrive as GRUPO_NORTE.
                   Achar<QComboBox>(&f, "cbInvestidor")->setCurrentText(QStringLiteral("GRUPO NORTE"));
                   Indice(f, "cbInstituicao", 0);
                   // The view changes which report is asked for, not a parameter: the expected
                   // list keeps every other pair and only the report name gains "_analitico".
                   Indice(f, "cbVisao", 1);
               },
               "bbImprimir", "tv_lista_venda_endereco_analitico",
               Com(endereco, {{"P_OPNF", "'VE','TR'"}, {"P_INVESTIDOR", "GRUPO_NORTE"}, {"P_INSTITUICAO", "Todos"}})}});

    Conferir([] { return new TFormRelListaClienteComodato; },
             {{"a contract and its state", [](QWidget& f) {
                   Texto(f, "EditComodCod", QStringLiteral("15"));
                   Texto(f, "EditUF", QStringLiteral("MG"));
                   // Sent as the index itself, so 1 gives P_COMODSIT=1. P_UF=MG has its own place
                   // between the two groups of zeros because the parameters are compared in
                   // sending order.
                   Indice(f, "cbComodSit", 1);
               },
               "bbImprimir", "tv_lista_contrato_comodato",
               QStringList{"P_USU=30", "P_DTQD=N", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_COMODCOD=15"} +
                   Zeros({"P_CLI", "P_PROCOMODCOD", "P_RCA", "P_LOC"}) + QStringList{"P_UF=MG"} +
                   Zeros({"P_MUN", "P_ROTA", "P_RA", "P_GRUPOCLI", "P_AV"}) + QStringList{"P_COMODSIT=1", "P_ORDEM=1"}}});

    // On this screen the client, the client group and the invoice also go out with nothing after
    // the equals sign when unset, not with the 0 that most other screens send.
    Conferir([] { return new TFormRelDesc; },
             {{"no company: an empty value", [](QWidget&) {}, "bbImprimir", nullptr,
               {"RELATORIO_DESCONTO P_TDT=1&P_DTDE=" + curto + "&P_DTATE=" + curto +
                "&P_DTQD=N&P_EMP=&P_CLI=&P_GRUPOCLI=&P_NF=&P_CLASSIF=1"}},
              {"a company and an invoice", [](QWidget& f) {
                   Texto(f, "EditEmp", QStringLiteral("1"));
                   Texto(f, "EditNota", QStringLiteral("123"));
               },
               "bbImprimir", nullptr,
               {"RELATORIO_DESCONTO P_TDT=1&P_DTDE=" + curto + "&P_DTATE=" + curto +
                "&P_DTQD=N&P_EMP=1&P_CLI=&P_GRUPOCLI=&P_NF=123&P_CLASSIF=1"}}});

    Conferir([] { return new TFormRelFrete; },
             {{"two companies", [](QWidget& f) {
                   Texto(f, "EditEmp", QStringLiteral("VÁRIOS"));
                   Texto(f, "EditEmpDes", QStringLiteral("1,2"));
               },
               "bbImprimir", "tv_relacao_frete",
               {"P_USU=30", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_EMP=1,2", "P_FORN=0", "P_COB=0"}}});

    // Letters are valid here and pass through unchanged as P_RA=RE, unlike the route edit of the
    // client list, where a letter is dropped to 0.
    Conferir([] { return new TFormRelListaForn; },
             {{"a supplier kind by its letters", [](QWidget& f) { Texto(f, "EditRA", QStringLiteral("RE")); },
               "bbImprimir", "tv_lista_fornecedor",
               {"P_USU=30", "P_EMP=0", "P_UF=0", "P_MUN=0", "P_FORNBLOQ=0", "P_AGRUP=0", "P_ORDEM=0", "P_DTQD=S",
                "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_FORN=0", "P_RA=RE"}}});
}

// "VÁRIOS" as the list dialog gives it: three representatives ticked reach the report as their codes.
TEST_F(TelasRelatorioClientesTest, ThreeRepresentativesTickedSendTheirCodes)
{
    sql("insert into par (parcod, pardes) values (41, 'ANA'), (42, 'BRUNO'), (43, 'CAIO') on conflict do nothing;"
        "insert into rca (rcaparcod) values (41), (42), (43)");
    TFormRelRCA f;
    f.show();
    // The answer is registered before the button is clicked, because the click opens the list and
    // this function then acts as the user inside it. What it returns is the dialog's result.
    respostas.ResponderDialogo([](QWidget& w) {
        // The cast is unchecked, so the dialog opened by bbRca has to be a TFormLAvanc.
        auto& l = static_cast<TFormLAvanc&>(w);
        l.show();
        // Record numbers start at 1, so the loop runs from 1 through RecordCount.
        for (int linha = 1; linha <= l.Consulta().RecordCount(); ++linha) {
            l.Consulta().SetRecNo(linha);
            bool nosso = false;
            // Each column is searched, so the test does not depend on where the code sits in the
            // list. A row is taken if any of its fields equals 41, 42 or 43.
            for (int c = 0; c < l.Consulta().FieldCount(); ++c)
                nosso = nosso || QStringList{"41", "42", "43"}.contains(l.Consulta().Fields(c).AsString());
            // The double click acts on the current record, which is why SetRecNo comes first;
            // representatives already in the database are passed over and stay unticked.
            if (nosso)
                l.DBGridB->OnDblClick(*l.DBGridB);
        }
        // Return closes the list with the ticked rows accepted, which sets the ModalResult handed
        // back on the next line.
        QTest::keyClick(l.DBGridB, Qt::Key_Return);
        return l.ModalResult();
    });
    Achar<QAbstractButton>(&f, "bbRca")->click();
    EXPECT_EQ(Achar<QLineEdit>(&f, "EditRca")->text(), QStringLiteral("VÁRIOS"));
    respostas.AceitarAvisos();
    f.bbImprimirClick();
    // After the six leading arguments come the parameters in their order: P_USU, P_SUP, then P_RCA
    // at index 2. value() gives an empty text when the list is too short, so a report that was not
    // sent fails the comparison instead of reading past the end.
    EXPECT_EQ(viewer.Argumentos().mid(6).value(2), QStringLiteral("P_RCA=41,42,43"));
}

TEST_F(TelasRelatorioClientesTest, FinanceAndFiscalScreensSendTheirTables)
{
    // P_APR is the index plus one: index 1, by month, is sent as 2. The ICMS screen next numbers
    // its presentation the same way.
    Conferir([] { return new TFormRelDemFluxoCaixa; },
             {{"by month", [](QWidget& f) { Indice(f, "cbApresentacao", 1); }, "bbImprimir",
               "tv_demonstrativo_fluxo_caixa", {"P_USU=30", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_EMP=0", "P_APR=2"}}});
    Conferir([] { return new TFormRelApuracaoICMSAnalitico; },
             {{"by NCM, any date", [](QWidget& f) {
                   Indice(f, "cbApresentacao", 1);
                   // Ticking the box only turns P_DTQD to S; both dates are still sent, so the
                   // report has to go by the flag to ignore them.
                   Marcar(f, "cbQualquerdata", true);
               },
               "bbImprimir", "tv_apuracao_icms_analitico",
               {"P_USU=30", "P_DTQD=S", "P_TPDT=1", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_EMP=0", "P_APR=2"}}});
    Conferir([] { return new TFormRelApuracaoIPI; },
             {{"the period as P_DTINI and P_DTFIM", [](QWidget&) {}, "bbImprimir", "tv_apuracao_ipi",
               {"P_USU=30", "P_DTINI=" + hoje, "P_DTFIM=" + hoje, "P_EMP=0"}}});

    // Two separate periods, numbered 1 and 2, come before the filters. Each of the three kinds
    // carries its own code while its box is ticked (P_CRVALE=CRV) and 0 once it is cleared, as the
    // second row shows.
    const QStringList cobranca =
        QStringList{"P_USU=30", "P_DTQD1=N", "P_DTDE1=" + hoje, "P_DTATE1=" + hoje, "P_DTQD2=N", "P_DTDE2=" + hoje,
                    "P_DTATE2=" + hoje} +
        Zeros({"P_EMP", "P_CLI", "P_GRUPOCLI", "P_RCA", "P_LOC", "P_NF", "P_DOCNUM", "P_NNUM", "P_CARTCLI"}) +
        QStringList{"P_CRFORN=CRO", "P_CRVALE=CRV", "P_CRCLI=CRC", "P_SUP=0", "P_TCTDOC=Todos", "P_COB=0", "P_CART=0",
                    "P_STA=0", "P_STACLI=0", "P_AGRUP=0", "P_CLASSIF=0"};
    Conferir([] { return new TFormRelCRecebAbertoCob; },
             {{"PDF", [](QWidget& f) { Opcao(f, "rgFormato", 1); }, "bbImprimir", "tv_creceb_aberto_cob", cobranca},
              {"the spreadsheet has its own report; in custody, no kind included",
               [](QWidget& f) {
                   Opcao(f, "rgFormato", 2);
                   // The status is sent as a code, not as a position: index 5 has to give
                   // P_STA=CS.
                   Indice(f, "cbStatus", 5);
                   for (const char* c : {"chkCRFORN", "chkCRVALE", "chkCRCLI"})
                       Marcar(f, c, false);
               },
               "bbImprimir", "tv_creceb_aberto_cob_excel",
               Com(cobranca, {{"P_STA", "CS"}, {"P_CRFORN", "0"}, {"P_CRVALE", "0"}, {"P_CRCLI", "0"}})}});
    {
        // The output type is not among the parameters compared above, so it is read from the
        // screen directly: option 2 must give type 2 along with the spreadsheet's own report.
        TFormRelCRecebAbertoCob f;
        Opcao(f, "rgFormato", 2);
        EXPECT_EQ(f.TipoSaida(), 2);
    }

    Conferir([] { return new TFormRelHistTitulos; },
             {{"a title and its installment", [](QWidget& f) {
                   Texto(f, "EditNumTitulo", QStringLiteral("77"));
                   Texto(f, "EditParc", QStringLiteral("2"));
               },
               "bbImprimir", "tv_historico_titulos",
               {"P_USU=30", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_DTQD=N", "P_EMP=0", "P_CLI=0", "P_TC=0", "P_DOC=0",
                "P_NOSSONUM=0", "P_TITULO=77", "P_PARC=2"}}});

    // With no kind of operation chosen, P_TOPNFA=S stands for all of them and P_TOPNF holds just
    // the placeholder '0', so the quoted list is not empty.
    const QStringList fat = QStringList{"P_USU=30", "P_DTQD=N", "P_TPDT=0", "P_DTDE=" + hoje, "P_DTATE=" + hoje,
                                        "P_EMP=0", "P_FORN=0", "P_GRUPOCLI=0", "P_ORDEM=1", "P_OPNF=0", "P_TOPNFA=S",
                                        "P_TOPNF='0'", "P_PAR=0", "P_COB=0", "P_PLPG=0", "P_NFSTA=0", "P_NF=0",
                                        "P_SERIE=0", "P_ESPECIE=0", "P_CARCOD=0"};
    Conferir([] { return new TFormRelFatXFinanceiro; },
             {{"no kind of operation", [](QWidget&) {}, "bbImprimir", "tv_consulta_faturado_x_financeiro", fat},
              {"one kind typed, a load", [](QWidget& f) {
                   // A single typed code turns the flag to N and is added after the placeholder,
                   // giving '0','VE'.
                   Texto(f, "EditTipoOpnfCod", QStringLiteral("VE"));
                   Texto(f, "EditCarCod", QStringLiteral("15"));
                   Opcao(f, "RGEx", 1);
               },
               "bbImprimir", "tv_consulta_faturado_x_financeiro",
               Com(fat, {{"P_TOPNFA", "N"}, {"P_TOPNF", "'0','VE'"}, {"P_CARCOD", "15"}, {"P_NFSTA", "1"}})},
              {"two kinds ticked", [](QWidget& f) {
                   // Ticked kinds replace the placeholder: VE,BO from the description edit becomes
                   // 'VE','BO', each code quoted separately and without the leading '0'.
                   Texto(f, "EditTipoOpnfCod", QStringLiteral("VÁRIOS"));
                   Texto(f, "EditTipoOpnfCodDes", QStringLiteral("VE,BO"));
               },
               "bbImprimir", "tv_consulta_faturado_x_financeiro",
               Com(fat, {{"P_TOPNFA", "N"}, {"P_TOPNF", "'VE','BO'"}})}});
}

// The invoiced-against-financial screen's company lookup holds the companies granted to the user only.
TEST_F(TelasRelatorioClientesTest, ACompanyNotGrantedIsNotFound)
{
    // Company 2 is made to exist and be active, so only the missing grant can keep it from being
    // found. Earlier grants of user 30 are deleted first, since a leftover one for company 2 would
    // defeat the test, and then company 1 alone is granted.
    sql("insert into par (parcod, pardes, parsit) values (2, 'FILIAL', 'A'), (30, 'USUARIO', 'A') on conflict do nothing;"
        "insert into emp (empparcod) values (2) on conflict do nothing;"
        "update par set parsit = 'A' where parcod = 1;"
        "delete from usuemp where usuempfunparcod = 30;"
        "insert into usuemp (usuempfunparcod, usuempempparcod) values (30, 1)");
    TFormRelFatXFinanceiro f;
    f.show();
    auto* emp = Achar<QLineEdit>(&f, "EditEmp");
    // The lookup is a child of the edit it serves. findChild returns null when there is none, so
    // the check below stops the test before the pointer is used.
    auto* lookup = emp->findChild<TCriadorLookup*>();
    ASSERT_NE(lookup, nullptr);
    emp->setText(QStringLiteral("1"));
    // Setting the text does not leave the field, so the leaving step that searches for the code is
    // called directly.
    lookup->SairCodigo();
    EXPECT_FALSE(Achar<QLineEdit>(&f, "EditEmpDes")->text().isEmpty());
    EXPECT_FALSE(Lookups::EmpresaUsuario.Existe(2));
    // A fresh screen, so that neither the code nor the description found for company 1 can be
    // mistaken for the result of typing 2.
    TFormRelFatXFinanceiro outra;
    outra.show();
    Achar<QLineEdit>(&outra, "EditEmp")->setText(QStringLiteral("2"));
    respostas.ResponderDialogo(int(mrCancel)); // the search list a code not found opens
    Achar<QLineEdit>(&outra, "EditEmp")->findChild<TCriadorLookup*>()->SairCodigo();
    EXPECT_NE(Achar<QLineEdit>(&outra, "EditEmp")->text(), QStringLiteral("2")) << "a company not granted is not kept";
    // The description is checked as well as the code: showing "FILIAL" would reveal that the
    // company had been found despite not being granted.
    EXPECT_NE(Achar<QLineEdit>(&outra, "EditEmpDes")->text(), QStringLiteral("FILIAL"));
}

TEST_F(TelasRelatorioClientesTest, ProductionAndProductScreensSendTheirTables)
{
    // The three production screens in the loop below send exactly this list; a parameter added to
    // only one of them needs a list of its own.
    const QStringList producao = QStringList{"P_USU=30", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_EMP=0"} +
                                 Zeros({"P_FORN", "P_DEPP", "P_SECP", "P_CAT", "P_SCAT", "P_MARCA", "P_FAM",
                                        "P_CLASSIF"});
    const Acao duas = [](QWidget& f) {
        Texto(f, "EditEmp", QStringLiteral("VÁRIOS"));
        Texto(f, "EditEmpDes", QStringLiteral("1,2"));
    };
    // The element type is written out because each lambda has a type of its own; std::function
    // gives the three creators a common one, so they can sit in the same list.
    for (const auto& [criar, relatorio] : std::initializer_list<std::pair<std::function<QWidget*()>, const char*>>{
             {[] { return new TFormRelRelacaoPerdas; }, "tv_relacao_perdas"},
             {[] { return new TFormRelConsumoMateriaPrima; }, "tv_consumo_materia_prima"},
             {[] { return new TFormRelEntradaProducao; }, "tv_entrada_producao"}})
        Conferir(criar, {{"as opened", [](QWidget&) {}, "bbImprimir", relatorio, producao},
                         {"companies 1 and 2", duas, "bbImprimir", relatorio, Com(producao, {{"P_EMP", "1,2"}})}});
    Conferir([] { return new TFormRelProConvert; },
             {{"\"Qualquer data\" as P_QDT", [](QWidget& f) { Marcar(f, "cbQualquerdata", true); }, "bbImprimir",
               "tv_conversao_estoque", {"P_USU=30", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_QDT=S", "P_EMP=0", "P_OPCOD=0"}}});

    Conferir([] { return new TFormRelCorteProduto; },
             {{"the representative and the supervisor", [](QWidget& f) {
                   // The two codes differ so that a swap would show: the representative is filled
                   // in first, yet P_SUP=70 is expected ahead of P_RCA=41.
                   Texto(f, "EditRCA", QStringLiteral("41"));
                   Texto(f, "EditSup", QStringLiteral("70"));
               },
               "bbImprimir", "tv_corte_produto",
               QStringList{"P_USU=30", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_EMP=0", "P_SUP=70", "P_RCA=41"} +
                   Zeros({"P_FORN", "P_DEPP", "P_SECP", "P_CAT", "P_SCAT", "P_MARCA", "P_FAM"}) + QStringList{"P_ORDEM=1"}}});

    Conferir([] { return new TFormRelEvolPrVenda; },
             {{"a product in 2024", [](QWidget& f) {
                   // Only the year of this date is sent: 9 July 2024 becomes P_ANO=2024, with no
                   // day or month among the parameters.
                   Achar<QDateEdit>(&f, "Dti")->setDate(QDate(2024, 7, 9));
                   Texto(f, "EditPro", QStringLiteral("15"));
               },
               "bbImprimir", "tv_evolucao_preco_venda",
               QStringList{"P_USU=30", "P_ANO=2024", "P_EMP=0", "P_PRO=15"} +
                   Zeros({"P_SUP", "P_RCA", "P_AV", "P_GRUPOCLI", "P_CLI", "P_LOC", "P_RA"}) +
                   QStringList{"P_VISAO=1", "P_APR=2", "P_CLASSIF=0"}}});

    const QStringList semVenda = QStringList{"P_USU=30", "P_DTATE=" + hoje} +
                                 Zeros({"P_RCA", "P_AV", "P_GRUPOCLI", "P_LOC", "P_DIA", "P_EMP", "P_FORN", "P_DEPP",
                                        "P_SECP", "P_CAT", "P_SCAT", "P_AGRUP"}) +
                                 QStringList{"P_EST=1"};
    // The box works in reverse of its parameter: unticked, as the screen opens, it sends P_EST=1,
    // and ticked it sends P_EST=0.
    Conferir([] { return new TFormRelProdutoSemVenda; },
             {{"products with stock", [](QWidget&) {}, "bbImprimir", "tv_produto_sem_venda", semVenda},
              {"products without stock", [](QWidget& f) { Marcar(f, "cbEstoque", true); }, "bbImprimir",
               "tv_produto_sem_venda", Com(semVenda, {{"P_EST", "0"}})}});
    {
        TFormRelProdutoSemVenda f;
        f.show();
        Indice(f, "cbAgrup", 2);
        // Hiding comes first because show() does nothing on a window that is already visible, and
        // the combo would then keep index 2.
        f.hide();
        f.show();
        EXPECT_EQ(Achar<QComboBox>(&f, "cbAgrup")->currentIndex(), 0) << "back on its first item at every showing";
    }

    // The client is the one filter left blank when unset; the others go as 0, and the price book
    // as P_LP=7.
    Conferir([] { return new TFormRelCadastroProduto; },
             {{"price book 7 and nothing else", [](QWidget& f) { Texto(f, "EditLivro", QStringLiteral("7")); },
               "bbImprimir", nullptr,
               {"RELACAO_PRODUTO P_CLI=&P_LP=7&P_FORN=0&P_DEPP=0&P_SECP=0&P_CAT=0&P_SCAT=0&P_FAM=0&P_MARCA=0&P_APP=0&"
                "P_ESTDISP=N&P_GRUPO=0&P_IMAGEM=0&P_CODREF=C&P_VL=N"}},
              {"by reference, without stock and value", [](QWidget& f) {
                   // The price book is filled in on this row too, because the screen sends nothing
                   // without one.
                   Texto(f, "EditLivro", QStringLiteral("7"));
                   Opcao(f, "rgCodRefPro", 1);
                   // Both flags follow their boxes directly, N when clear and S when ticked, so
                   // P_VL=S asks for the list without values. The option above switches P_CODREF
                   // from C to R.
                   Marcar(f, "checkEstDisp", true);
                   Marcar(f, "checkSemVl", true);
               },
               "bbImprimir", nullptr,
               {"RELACAO_PRODUTO P_CLI=&P_LP=7&P_FORN=0&P_DEPP=0&P_SECP=0&P_CAT=0&P_SCAT=0&P_FAM=0&P_MARCA=0&P_APP=0&"
                "P_ESTDISP=S&P_GRUPO=0&P_IMAGEM=0&P_CODREF=R&P_VL=S"}}});

    Conferir([] { return new TFormRelEntrFut; },
             {{"a client", [](QWidget& f) { Texto(f, "EditCli", QStringLiteral("50")); }, "bbImprimir",
               "tv_entrega_futura",
               QStringList{"P_USU=30", "P_CLI=50"} +
                   Zeros({"P_PRO", "P_DEPP", "P_SECP", "P_CAT", "P_SCAT", "P_FAM", "P_MARCA"})}});
}

// The checks that send nothing: no product for the price evolution ("0" or empty), no price book.
TEST_F(TelasRelatorioClientesTest, AMissingProductOrPriceBookSendsNothing)
{
    for (const char* produto : {"", "0"}) {
        // A new screen on each pass keeps the first product text from affecting the second; an
        // empty edit and a typed 0 must both be refused with the same message.
        TFormRelEvolPrVenda f;
        Texto(f, "EditPro", QString::fromLatin1(produto));
        // The answer is queued before the click, since the message is shown and answered inside
        // bbImprimirClick.
        respostas.Responder(mrOk);
        f.bbImprimirClick();
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("É necessário informar o produto para emissão do relatório."));
        EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
        EXPECT_TRUE(viewer.Argumentos(200).isEmpty());
    }
    TFormRelCadastroProduto f;
    respostas.Responder(mrOk);
    f.bbImprimirClick();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Busque um livro"));
    // This screen's report goes to the print manager, not to the viewer, so it is the manager's
    // text that has to remain empty.
    EXPECT_TRUE(gerenciador.isEmpty());
}

// docs/relatorio-lista-clientes.png, docs/relatorio-faturado-financeiro.png, docs/relatorio-cadastro-produto.png: the
// code typed as a clerk types it (its edit left with Tab), its description what the lookup found in the database.
TEST_F(TelasRelatorioClientesTest, ScreenshotClientList)
{
    // The description is read from the database instead of being written here, so the test follows
    // whatever the table holds. The check below keeps an empty description from being accepted as
    // a match.
    const QString estado = valor("select ufdes from uf where ufsigla = 'GO'");
    ASSERT_FALSE(estado.isEmpty());
    TFormRelListaCliente f;
    // The window has to be active before the code is typed, because leaving the edit with Tab
    // depends on keyboard focus and is what starts the lookup.
    MostrarAtiva(&f);
    DigitarESair(Achar<QLineEdit>(&f, "EditUF"), QStringLiteral("GO"));
    FotografarTela(&f, {.Textos = {{"Panel5", "RELATÓRIO LISTA DE CLIENTES"}, {"EditUF", "GO"}, {"EditUFDes", estado},
                                   {"bbImprimir", "&Imprimir"}}});
}

TEST_F(TelasRelatorioClientesTest, ScreenshotInvoicedAgainstFinancial)
{
    // If plan 4 is already there, the insert changes nothing and the row keeps its own
    // description; that is why the expected text below is queried and not repeated as a literal.
    db().exec("insert into plpg (plpgcod, plpgdes, plpgnumparc, plpgdisp, plpgcondicao) values (4, '30/60/90 DIAS', 3,"
              " 'S', '30;60;90') on conflict do nothing");
    TFormRelFatXFinanceiro f;
    MostrarAtiva(&f);
    // Only the code is expected for the kind of operation, so its text is simply set; the payment
    // plan is typed and left with Tab because its description has to be looked up.
    Texto(f, "EditTipoOpnfCod", QStringLiteral("VE"));
    DigitarESair(Achar<QLineEdit>(&f, "EditPPCod"), QStringLiteral("4"));
    FotografarTela(&f, {.Textos = {{"Panel5", "RELATÓRIO - FATURADO X FINANCEIRO"}, {"EditTipoOpnfCod", "VE"},
                                   {"EditPPCod", "4"}, {"EditPPCodDes", valor("select plpgdes from plpg where plpgcod = 4")},
                                   {"bbImprimir", "&Imprimir"}}});
}

TEST_F(TelasRelatorioClientesTest, ScreenshotProductRegister)
{
    // Book 7 is created for company 1 before the screen opens, so that leaving the edit finds it
    // and fills in the description compared below.
    db().exec("insert into lp (lpcod, lpdes, lpempparcod) values (7, 'LIVRO ATACADO DF', 1)");
    TFormRelCadastroProduto f;
    MostrarAtiva(&f);
    DigitarESair(Achar<QLineEdit>(&f, "EditLivro"), QStringLiteral("7"));
    FotografarTela(&f, {.Textos = {{"Panel5", "RELAÇÃO DE CADASTRO DE PRODUTO"}, {"EditLivro", "7"},
                                   {"EditLivroDes", valor("select lpdes from lp where lpcod = 7")},
                                   {"bbImprimir", "&Imprimir"}}});
}

} // namespace
} // namespace tavoren::test
