// The sales, purchase, stock, logistics and access report screens offscreen, as one table per screen: what is done
// on the screen and the lines the desktop viewer gets (a stand-in that records its arguments) or the text the print
// manager gets; the consolidated screens' selection grids against loads and production orders of the database; the
// clients-without-sales screen against a report server on loopback.
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "reports/logistics/UnFormRelCTeSaida.h"
#include "reports/logistics/UnFormRelControleAcesso.h"
#include "reports/logistics/UnFormRelMapaSepConsolidado.h"
#include "reports/logistics/UnFormRelNFServ.h"
#include "reports/logistics/UnFormRelOrdProdCBConsolidado.h"
#include "reports/logistics/UnFormRelPosicaoCarreg.h"
#include "reports/sales/UnFormRelCliSemVen.h"
#include "reports/sales/UnFormRelClienteSemVenda.h"
#include "reports/sales/UnFormRelComissaoViag.h"
#include "reports/sales/UnFormRelCompAcum.h"
#include "reports/sales/UnFormRelRelacaoVenda.h"
#include "reports/sales/UnFormRelSugestaoCompra.h"
#include "reports/sales/UnFormRelVenAcum.h"
#include "reports/sales/UnRelComissaoLiquidez.h"
#include "reports/stock/UnFormRelControleArmaz.h"
#include "reports/stock/UnFormRelEntrSaiProduto.h"
#include "reports/stock/UnFormRelGiroEstoque.h"
#include "reports/stock/UnFormRelMovProduto.h"
#include "reports/stock/UnFormRelPosicaoEstoque.h"
#include "reports/stock/UnFormRelSaldoProdArmaz.h"
#include "reports/stock/UnFormRelValorEstoque.h"
#include "tests/reports/TelasRelatorioTeste.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/Digitacao.h"
#include "tests/support/ProgramaExterno.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/ServidorHTTPTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

namespace tavoren::test {
namespace {

// An empty fixture of its own, so these tests run under their own suite name and
// TelasRelatorioServidorTest can build on it. Everything it does comes from TelasRelatorioTeste,
// whose SetUp signs in user 30; that is why each viewer list begins with P_USU=30.
class TelasRelatorioVendasTest : public TelasRelatorioTeste {};

// For each screen, a base list holds the lines of the untouched screen, and each further case
// states only its differences through Com(). Conferir compares whole lists, so the order of the
// lines counts as much as their values. Com() replaces a value in place and so keeps that order.
TEST_F(TelasRelatorioVendasTest, SalesAndPurchaseScreensSendTheirTables)
{
    // Both date ranges open on the single day in hoje, which SetUp takes from the server's date.
    // Codes left empty go out as 0, not as a missing line.
    const QStringList relacao = QStringList{"P_USU=30", "P_DTQD=N", "P_DTQD2=N", "P_TPDT=3", "P_DTDE=" + hoje,
                                            "P_DTATE=" + hoje, "P_TPDT2=1", "P_DTDE2=" + hoje, "P_DTATE2=" + hoje} +
                                Zeros({"P_EMP", "P_CLI", "P_LOC", "P_DEPP", "P_PRO", "P_RCA", "P_MOT", "P_PLACA",
                                       "P_GRUPOCLI", "P_STA", "P_STANF"}) +
                                QStringList{"P_OPNF='VE','BO','TR','DC'", "P_AGRUP=0", "P_CLASSIF=1", "P_VL=0"};
    // Conferir calls this factory once per case and owns the result, so what one case ticks or
    // types cannot reach the next.
    Conferir([] { return new TFormRelRelacaoVenda; },
             {{"as opened: the order date, every operation", [](QWidget&) {}, "bbImprimir",
               "tv_relacao_venda_financeiro", relacao},
              {"exchanges and returns, the loading view",
               [](QWidget& f) {
                   // Of the four codes 'VE','BO','TR','DC', clearing the sale and bonus boxes
                   // leaves 'TR','DC', still quoted and separated by a comma.
                   Marcar(f, "chkVenda", false);
                   Marcar(f, "chkBonif", false);
                   // The view changes only the report's name, from tv_relacao_venda_financeiro to
                   // tv_relacao_venda_carregamento. No line of its own tells the report which view
                   // was chosen.
                   Indice(f, "cbVisao", 1);
               },
               "bbImprimir", "tv_relacao_venda_carregamento", Com(relacao, {{"P_OPNF", "'TR','DC'"}})},
              {"no operation, a value with a comma, the lists",
               [](QWidget& f) {
                   // With all four boxes cleared, P_OPNF is a bare 0 without quotes, not an empty
                   // list.
                   for (const char* c : {"chkVenda", "chkBonif", "chkTroca", "chkDevol"})
                       Marcar(f, c, false);
                   Texto(f, "EditValor", QStringLiteral("12,5"));
                   // setText moves no focus, so the edit's exit handler has to be called by hand
                   // here. The typed 12,5 must reach the report with a point, as 12.5.
                   static_cast<TFormRelRelacaoVenda&>(f).EditValorExit();
                   Indice(f, "cbSituacao", 2);
                   Indice(f, "cbAgrup", 3);
                   // This list counts from 1 in the report: index 2 goes out as P_CLASSIF=3. The
                   // two lists set just above send their index unchanged, 2 as P_STA=2 and 3 as
                   // P_AGRUP=3.
                   Indice(f, "cbOrdem", 2);
                   // A check box despite its prefix. It turns P_DTQD2 from N to S, while P_DTDE2
                   // and P_DTATE2 are still sent with today's date; the flag alone tells the
                   // report to disregard them.
                   Marcar(f, "cbQualquerdata2", true);
                   Texto(f, "EditVei", QStringLiteral("4"));
               },
               "bbImprimir", "tv_relacao_venda_financeiro",
               Com(relacao, {{"P_OPNF", "0"}, {"P_VL", "12.5"}, {"P_STA", "2"}, {"P_AGRUP", "3"}, {"P_CLASSIF", "3"},
                             {"P_DTQD2", "S"}, {"P_PLACA", "4"}})}});

    // P_APR stands among the zeros: on this screen, no presentation chosen is sent as 0.
    const QStringList venda = QStringList{"P_USU=30", "P_DTDE=" + hoje, "P_DTATE=" + hoje} +
                              Zeros({"P_EMP", "P_SUP", "P_CATRCA", "P_RCA", "P_FORN", "P_CLI", "P_GRUPOCLI", "P_AV",
                                     "P_LOC", "P_DEPP", "P_SECP", "P_CAT", "P_SCAT", "P_MARCA", "P_FAM", "P_PRO",
                                     "P_APP", "P_APR"}) +
                              QStringList{"P_CLASSIF=1", "P_PDV=0", "P_PROMOTOR=0"};
    Conferir([] { return new TFormRelVenAcum; },
             {{"no presentation chosen", [](QWidget&) {}, "bbImprimir", "tv_venda_acumulada", venda},
              {"a presentation, the order, codes",
               [](QWidget& f) {
                   // Index 2 goes out as P_APR=3, one higher than the index, which leaves 0 free
                   // to mean that nothing was chosen. The order list is shifted in the same way,
                   // index 1 giving P_CLASSIF=2.
                   Indice(f, "cbApresentacao", 2);
                   Indice(f, "cbOrdem", 1);
                   Texto(f, "EditRCA", QStringLiteral("7"));
                   Texto(f, "EditScat", QStringLiteral("40"));
                   Texto(f, "EditPDV", QStringLiteral("2"));
               },
               "bbImprimir", "tv_venda_acumulada",
               Com(venda, {{"P_APR", "3"}, {"P_CLASSIF", "2"}, {"P_RCA", "7"}, {"P_SCAT", "40"}, {"P_PDV", "2"}})}});

    // The purchase screen numbers its lists differently from the sales one: with no presentation
    // chosen P_APR is -1, and P_CLASSIF starts at 0.
    const QStringList compra = QStringList{"P_USU=30", "P_DTDE=" + hoje, "P_DTATE=" + hoje} +
                               Zeros({"P_EMP", "P_FORN", "P_DEPP", "P_SECP", "P_CAT", "P_SCAT", "P_MARCA", "P_FAM",
                                      "P_PRO", "P_APP"}) +
                               QStringList{"P_APR=-1", "P_CLASSIF=0"};
    Conferir([] { return new TFormRelCompAcum; },
             {{"no presentation chosen", [](QWidget&) {}, "bbImprimir", "tv_compra_acumulada", compra},
              {"the first presentation, by net value",
               [](QWidget& f) {
                   // Index 0 is a real choice here and goes out as 0, distinct from the -1 of an
                   // untouched list. The order's index 2 likewise stays 2. Shifting either by one,
                   // as the sales screen does, would break this case.
                   Indice(f, "cbApresentacao", 0);
                   Indice(f, "cbOrdem", 2);
               },
               "bbImprimir", "tv_compra_acumulada", Com(compra, {{"P_APR", "0"}, {"P_CLASSIF", "2"}})}});

    // The order counts from 1: the opened screen sends 1, and index 4 sends 5.
    const QStringList viagem = {"P_USU=30", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_EMP=0", "P_MOT=0", "P_CLASSIF=1"};
    Conferir([] { return new TFormRelComissaoViag; },
             {{"as opened", [](QWidget&) {}, "bbImprimir", "tv_comissao_motorista", viagem},
              {"by invoice number", [](QWidget& f) { Indice(f, "cbOrdem", 4); }, "bbImprimir",
               "tv_comissao_motorista", Com(viagem, {{"P_CLASSIF", "5"}})}});

    // One list serves both buttons, because the detail must send exactly the lines of the summary.
    // Company 1 and representative 8 come from the shared action below.
    const QStringList liquidez = {"P_USU=30", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_EMP=1", "P_RCA=8"};
    // Kept in a named Acao so that both cases run the very same steps, and a difference between
    // them can come only from the button.
    const Acao filtros = [](QWidget& f) {
        Texto(f, "EditEmp", QStringLiteral("1"));
        Texto(f, "EditRca", QStringLiteral("8"));
    };
    Conferir([] { return new TRelComissaoLiquidez; },
             {{"the summary", filtros, "bbImprimir", "tv_comissao_vendedor_doc_quitado_resumo", liquidez},
              {"the detail: another report only", filtros, "bbImprimirDoc", "tv_comissao_vendedor_doc_quitado",
               liquidez}});

    // Taken from the server's date, like hoje, because the expected text has to match the year the
    // screen opens with.
    const QString ano = QString::number(ObterDataHoraServidor().date().year());
    // The null report name sends these cases down Conferir's other branch: the dialog is answered
    // with mrCancel, the manager's recorded text is compared as one string, and the viewer must
    // not have started. Empty filters go out here as "P_FORN=" with nothing after the sign, not as
    // 0.
    Conferir([] { return new TFormRelSugestaoCompra; },
             {{"every filter empty", [](QWidget&) {}, "bbImprimir", nullptr,
               {"SUGESTAO_COMPRA P_FORN=&P_EMP=&P_DEPP=&P_SECP=&P_CAT=&P_SCAT=&P_MARCA=&P_FAM=&P_PRO=&P_APP=&"
                "P_CONDICAO=1&P_EMBALAGEM=1&P_ANO=" +
                ano}},
              {"two companies ticked, the main packaging, another year",
               [](QWidget& f) {
                   // With VÁRIOS in the code edit, the codes are taken from the description edit
                   // beside it, so "1,3" becomes P_EMP=1,3. Both edits have to be set for the case
                   // to mean anything.
                   Texto(f, "EditEmp", QStringLiteral("VÁRIOS"));
                   Texto(f, "EditEmpDes", QStringLiteral("1,3"));
                   Texto(f, "EditForn", QStringLiteral("12"));
                   // Opcao joins name and number and looks for the button "rgEmbalagem_0". The
                   // number is sent unchanged, so P_EMBALAGEM goes from 1 to 0.
                   Opcao(f, "rgEmbalagem", 0);
                   // Shifted by one: index 2 goes out as P_CONDICAO=3.
                   Indice(f, "cbCondicao", 2);
                   // A fixed year, so that this case gives the same text whatever day the test
                   // runs.
                   Achar<QSpinBox>(&f, "dtAno")->setValue(2024);
               },
               "bbImprimir", nullptr,
               {"SUGESTAO_COMPRA P_FORN=12&P_EMP=1,3&P_DEPP=&P_SECP=&P_CAT=&P_SCAT=&P_MARCA=&P_FAM=&P_PRO=&P_APP=&"
                "P_CONDICAO=3&P_EMBALAGEM=0&P_ANO=2024"}}});
}

TEST_F(TelasRelatorioVendasTest, StockScreensSendTheirTables)
{
    // These six lines stand together and in this order in several of the stock screens' lists, so
    // they are written once and spliced in.
    const QStringList codigos = Zeros({"P_DEPP", "P_SECP", "P_CAT", "P_SCAT", "P_MARCA", "P_FAM"});
    // The base of the three viewer buttons of the stock position screen. It has a start date but
    // no end date.
    const QStringList lote = QStringList{"P_USU=30", "P_DTDE=" + hoje, "P_EMP=0", "P_FORN=0"} + codigos +
                             QStringList{"P_APP=0", "P_PRO=0", "P_AGRUP=0", "P_ORDEM=1", "P_TIPOFORN=1",
                                         "P_FORADELINHA=0", "P_SITEST=0"};
    // One screen with four buttons: the first goes to the print manager, the other three to the
    // viewer with different reports. The manager's text carries the date as dd/MM/yyyy (curto),
    // the viewer's lines as yyyy-MM-dd (hoje). The manager's text also has P_UVE, which the
    // viewer's lines lack.
    Conferir([] { return new TFormRelPosicaoEstoque; },
             {{"the print manager as opened", [](QWidget&) {}, "bbImprimir", nullptr,
               {"POSICAO_ESTOQUE P_FORN=0&P_DTDE=" + curto +
                "&P_EMP=0&P_DEPP=0&P_SECP=0&P_CAT=0&P_SCAT=0&P_MARCA=0&P_FAM=0&P_PRO=0&P_APP=0&P_UVE=0&P_AGRUP=0&"
                "P_ORDEM=1&P_TIPOFORN=1&P_FORADELINHA=0&P_SITEST=0"}},
              {"the batches", [](QWidget&) {}, "bbImprimirLote", "tv_posicao_estoque_lote", lote},
              {"the accounting one groups from 1", [](QWidget&) {}, "bbImprimirCont", "tv_posicao_estoque_cont",
               Com(lote, {{"P_AGRUP", "1"}})},
              {"the broker's, by brand, out of line, zero stock",
               [](QWidget& f) {
                   // Grouping, the out-of-line filter and the stock situation send their index as
                   // it is, here 6, 1 and 2. Only the order is shifted, index 1 giving P_ORDEM=2.
                   Indice(f, "cbAgrup", 6);
                   Indice(f, "cbForaDeLinha", 1);
                   Opcao(f, "rgSitEstoque", 2);
                   Indice(f, "cbOrdem", 1);
               },
               "bbImpBroker", "tv_posicao_estoque_broker",
               Com(lote, {{"P_AGRUP", "6"}, {"P_FORADELINHA", "1"}, {"P_SITEST", "2"}, {"P_ORDEM", "2"}})}});

    // Nothing is touched, so this pins the opening defaults: grouping 1 and order 4.
    Conferir([] { return new TFormRelValorEstoque; },
             {{"the largest share first", [](QWidget&) {}, "bbImprimir", "tv_valor_estoque",
               QStringList{"P_USU=30", "P_EMP=0", "P_FORN=0"} + codigos + QStringList{"P_APP=0", "P_AGRUP=1",
                                                                                      "P_ORDEM=4"}}});

    Conferir([] { return new TFormRelControleArmaz; },
             {{"days and invoice as typed",
               [](QWidget& f) {
                   // The number of days and the invoice number are given values before printing,
                   // so this case says nothing about what they send when left empty.
                   Texto(f, "EditQtDias", QStringLiteral("30"));
                   Texto(f, "EditNF", QStringLiteral("1234"));
                   Indice(f, "cbAgrup", 2);
               },
               "bbImprimir", "tv_controle_armazenagem",
               QStringList{"P_USU=30", "P_EMP=0", "P_QTDIAS=30", "P_NF=1234", "P_FORN=0"} + codigos +
                   QStringList{"P_APP=0", "P_AGRUP=2"}}});

    // The company is read from the session instead of being written as a number, so the
    // expectation follows whichever company the base fixture signs in to. The other stock screens
    // in this test open with P_EMP=0.
    const QStringList giro = QStringList{"P_USU=30", "P_EMP=" + QString::number(Sessao().Empresa), "P_FORN=0"} +
                             codigos + QStringList{"P_PRO=0", "P_APP=0", "P_CONDICAO=0"};
    Conferir([] { return new TFormRelGiroEstoque; },
             {{"opened on the user's company", [](QWidget&) {}, "bbImprimir", "tv_giro_estoque", giro},
              {"two companies ticked",
               [](QWidget& f) {
                   Texto(f, "EditEmp", QStringLiteral("VÁRIOS"));
                   // The blank after the comma is deliberate: "3, 5" must go out as P_EMP=3,5.
                   Texto(f, "EditEmpDes", QStringLiteral("3, 5"));
                   // Sent unchanged, index 1 as P_CONDICAO=1, unlike the list of the same name on
                   // the purchase suggestion screen, where index 2 becomes 3.
                   Indice(f, "cbCondicao", 1);
               },
               "bbImprimir", "tv_giro_estoque", Com(giro, {{"P_EMP", "3,5"}, {"P_CONDICAO", "1"}})}});

    // P_SALDOPOSITIVO=S belongs to the untouched screen, so the box for positive balances has to
    // open ticked.
    const QStringList saldo = QStringList{"P_USU=30", "P_TPDT=1", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_DTQD=N",
                                          "P_EMP=0", "P_FORN=0"} +
                              codigos + QStringList{"P_APP=0", "P_AGRUP=0", "P_ORDEM=1", "P_SALDOPOSITIVO=S"};
    Conferir([] { return new TFormRelSaldoProdArmaz; },
             {{"as opened: positive balances", [](QWidget&) {}, "bbImprimir", "tv_saldo_prod_armaz", saldo},
              {"exits, any date, every balance",
               [](QWidget& f) {
                   // The date type counts from 1, so index 1 becomes P_TPDT=2.
                   Indice(f, "cbTipoData", 1);
                   // Any date is told by P_DTQD=S alone. Com() leaves P_DTDE and P_DTATE as they
                   // were, so both must still be sent.
                   Marcar(f, "cbQualquerdata", true);
                   Marcar(f, "chkEstPositivo", false);
               },
               "bbImprimir", "tv_saldo_prod_armaz",
               Com(saldo, {{"P_TPDT", "2"}, {"P_DTQD", "S"}, {"P_SALDOPOSITIVO", "N"}})}});

    // Index 2 is expected as P_APR=3, counted from 1 as on the accumulated sales screen.
    Conferir([] { return new TFormRelEntrSaiProduto; },
             {{"by section", [](QWidget& f) { Indice(f, "cbApresentacao", 2); }, "bbImprimir",
               "tv_fiscal_entradasaida_produto",
               {"P_USU=30", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_EMP=0", "P_APR=3"}}});

    // The product edit feeds P_MOVPROCOD on this screen, not the P_PRO used by the other stock
    // reports.
    Conferir([] { return new TFormRelMovProduto; },
             {{"one product", [](QWidget& f) { Texto(f, "EditPro", QStringLiteral("15")); }, "bbImprimir",
               "tv_mov_produto", {"P_USU=30", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_EMP=0", "P_MOVPROCOD=15"}}});
}

// Here some choices add or remove whole lines instead of changing a value, so the comparison of
// complete lists also catches a line that should not be there.
TEST_F(TelasRelatorioVendasTest, LogisticsAndAccessScreensSendTheirTables)
{
    // The five P_SIT_ lines correspond to five check boxes, all ticked when the screen opens.
    const QStringList posicao = QStringList{"P_USU=30", "P_DTDE=" + hoje, "P_DTATE=" + hoje, "P_EMP=0", "P_MOT=0",
                                            "P_SIT_MT=1", "P_SIT_MP=1", "P_SIT_PEND=1", "P_SIT_EFET=1", "P_SIT_EX=1",
                                            "P_CLASSIF=0"};
    Conferir([] { return new TFormRelPosicaoCarreg; },
             {{"every status", [](QWidget&) {}, "bbImprimir", "tv_posicao_carregamento", posicao},
              {"only the pending ones",
               [](QWidget& f) {
                   // A cleared box takes its line away; it does not send 0. The "-NAME" entries
                   // tell Com() to drop those lines, so of the eleven in the base list seven
                   // remain, with P_SIT_PEND=1 the only status among them.
                   for (const char* c : {"chkMT", "chkMP", "chkEfet", "chkEX"})
                       Marcar(f, c, false);
                   Indice(f, "cbOrdem", 2);
               },
               "bbImprimir", "tv_posicao_carregamento",
               Com(posicao, {{"-P_SIT_MT", {}}, {"-P_SIT_MP", {}}, {"-P_SIT_EFET", {}}, {"-P_SIT_EX", {}},
                             {"P_CLASSIF", "2"}})}});

    // P_STA is absent on purpose: the untouched status list must send no such line at all.
    const QStringList cte = {"P_USU=30", "P_DTQD=N", "P_TPDT=1", "P_DTDE=" + hoje, "P_DTATE=" + hoje,
                             "P_EMP=0", "P_CLI=0", "P_ORDEM=1"};
    Conferir([] { return new TFormRelCTeSaida; },
             {{"\"Todos\": no status line", [](QWidget&) {}, "bbImprimir", "tv_cte_saida", cte},
              {"the cancelled ones, by due date",
               [](QWidget& f) {
                   // The status goes out as a word, not as an index. Since the base list has no
                   // P_STA, Com() appends it, and the case therefore also requires P_STA=CANCELADO
                   // to be the last line, after P_ORDEM.
                   Indice(f, "cbSta", 2);
                   Indice(f, "cbTipoDt", 1);
               },
               "bbImprimir", "tv_cte_saida", Com(cte, {{"P_TPDT", "2"}, {"P_STA", "CANCELADO"}})}});

    // The manager gets a single string, so the order of its parts is fixed as well. The second
    // case works on a copy, because QString::replace changes the string it is called on.
    const QString servico = "REL_NF_SERV P_DTQD=N&P_TPDT=0&P_DTDE=" + curto + "&P_DTATE=" + curto +
                            "&P_EMP=0&P_CLI=0&P_PREST=0&P_PROSERV=0&P_OPNF=0&P_AGRUP=0&P_STA=FT&P_TPFRETE=4";
    Conferir([] { return new TFormRelNFServ; },
             {{"as opened", [](QWidget&) {}, "bbImprimir", nullptr, {servico}},
              {"every situation, the issuer's freight, by provider",
               [](QWidget& f) {
                   // This situation is expected as P_STA='0', quotes included, where the opened
                   // screen sends FT without quotes. Freight index 0 is expected as the word
                   // Emitente, where the opened screen sends 4.
                   Opcao(f, "rgSta", 2);
                   Indice(f, "cbTipoFrete", 0);
                   Indice(f, "cbAgrup", 2);
                   Texto(f, "EditPrest", QStringLiteral("44"));
               },
               "bbImprimir", nullptr,
               {QString(servico)
                    .replace(QStringLiteral("P_STA=FT&P_TPFRETE=4"), QStringLiteral("P_STA='0'&P_TPFRETE=Emitente"))
                    .replace(QStringLiteral("P_PREST=0"), QStringLiteral("P_PREST=44"))
                    .replace(QStringLiteral("P_AGRUP=0"), QStringLiteral("P_AGRUP=2"))}}});
    // "Tipo de Frete" is a list only: no typed text can leave its line out.
    TFormRelNFServ nfserv;
    EXPECT_FALSE(Achar<QComboBox>(&nfserv, "cbTipoFrete")->isEditable());
    // findChild returns null when no child matches, which lets the test assert that this screen
    // has no format choice.
    EXPECT_EQ(nfserv.findChild<QWidget*>(QStringLiteral("rgFormato")), nullptr) << "the print manager chooses";

    // Index 1 gives P_GRUPO=2, counted from 1.
    Conferir([] { return new TFormRelControleAcesso; },
             {{"by routine", [](QWidget& f) { Indice(f, "cbGrupo", 1); }, "bbImprimir", "tv_controle_acesso",
               {"P_USU=30", "P_EMP=0", "P_FUNCOD=0", "P_AMB=0", "P_ROT=0", "P_GRUPO=2"}}});
}

// The consolidated screens: nothing selected or marked is said and runs nothing; marked rows go in the grid's
// order; a second double click unmarks; deleted and pending production orders never show.
TEST_F(TelasRelatorioVendasTest, TheConsolidatedScreensSendTheMarkedRows)
{
    // Each row has a part to play. Loads 7, 3 and 5 are today's for company 1, inserted out of
    // order so that sorting shows; load 9 is 40 days old and load 11 belongs to company 2. Of the
    // production orders, 12 and 15 may be listed, while 16 (EX) and 17 (PD) may not.
    sql("insert into par (parcod, pardes) values (60, 'MOTORISTA UM'), (2, 'FILIAL') on conflict do nothing;"
        "insert into emp (empparcod) values (2) on conflict do nothing;"
        "insert into car (carcod, carempparcod, carnum, carsta, carmotparcod, carcadhorario) values "
        "(7, 1, 7, 'MT', 60, now()), (3, 1, 3, 'MT', 60, now()), (5, 1, 5, 'MT', 60, now()),"
        "(9, 1, 9, 'MT', 60, now() - interval '40 days'), (11, 2, 11, 'MT', 60, now());"
        "insert into op (opcod, opempparcod, opsta, opcadhorario) values (12, 1, 'AA', now()), (15, 1, 'AA', now()),"
        "(16, 1, 'EX', now()), (17, 1, 'PD', now())");
    // The query and its key column are parameters, so that both screens can use this. The ASSERT
    // inside leaves only the lambda: if a row is missing, the double click is skipped but the test
    // goes on to its later checks.
    const auto marcar = [](QWidget& f, TQuery& q, const QVariant& chave, const char* coluna) {
        ASSERT_TRUE(q.Locate(QString::fromLatin1(coluna), chave));
        auto* g = Achar<TDBGrid>(&f, "DbGrid");
        // Calls the grid's handler directly, without a mouse event. Locate has to come first,
        // because it makes the wanted row the current one.
        g->OnDblClick(*g);
    };
    {
        // A block of its own, so that this screen is destroyed before the production order screen
        // is opened.
        TFormRelMapaSepConsolidado f;
        f.show();
        // The answer is scripted before the click, since the message comes up while the click is
        // being handled.
        respostas.Responder(mrOk);
        Achar<QAbstractButton>(&f, "bbImprimir")->click();
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione ao menos um Carregamento."));
        EXPECT_EQ(respostas.Ultima().tipo, tmInformacao);
        EXPECT_TRUE(viewer.Argumentos(200).isEmpty());
        Texto(f, "EditEmp", QStringLiteral("1"));
        Achar<QAbstractButton>(&f, "bbSelecionar")->click();
        // Of the five loads, 11 falls out by company and 9 by date, leaving 3, 5 and 7.
        EXPECT_EQ(f.Selecao.Query.RecordCount(), 3) << "the day's loads of company 1";
        respostas.Responder(mrOk);
        Achar<QAbstractButton>(&f, "bbImprimir")->click();
        // The same message as before, now with three rows in the grid: listing rows is not enough,
        // at least one must be marked.
        EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione ao menos um Carregamento."));
        // Marked in the order 7, 5, 3, which is neither the grid's order nor the order of
        // insertion, so the expected text below can only come from walking the grid.
        marcar(f, f.Selecao.Query, 7, "carcod");
        marcar(f, f.Selecao.Query, 5, "carcod");
        marcar(f, f.Selecao.Query, 3, "carcod");
        marcar(f, f.Selecao.Query, 5, "carcod"); // unmarked again
        Achar<QAbstractButton>(&f, "bbImprimir")->click();
        const QStringList a = viewer.Argumentos();
        // Stops the test here if the viewer got too few arguments, since at(3) below would
        // otherwise read past the end.
        ASSERT_GE(a.size(), 6);
        EXPECT_TRUE(a.at(3).endsWith(QStringLiteral("relatorios/tv_mapa_sep_consolidado")));
        // The list starts with a fixed 0, followed by the marked codes in grid order. Clicks on 7,
        // 5, 3 and again 5 leave 3 and 7, hence 0,3,7.
        EXPECT_EQ(a.mid(6), QStringList({"P_USU=30", "P_CARCODS=0,3,7"}));
        EXPECT_EQ(f.Selecao.Query.RecordCount(), 3) << "every row still shown";
        // Any date: the old load too.
        Marcar(f, "cbQualquerData", true);
        Achar<QAbstractButton>(&f, "bbSelecionar")->click();
        // Load 9 joins the three of today. Load 11 stays out, because the company edit still holds
        // 1.
        EXPECT_EQ(f.Selecao.Query.RecordCount(), 4);
        // A pasted company text is refused, the grid kept.
        Texto(f, "EditEmp", QStringLiteral("1 or 1=1"));
        respostas.Responder(mrOk);
        Achar<QAbstractButton>(&f, "bbSelecionar")->click();
        EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
        EXPECT_EQ(f.Selecao.Query.RecordCount(), 4);
    }
    TFormRelOrdProdCBConsolidado f;
    f.show();
    Achar<QAbstractButton>(&f, "bbSelecionar")->click();
    // Of the four orders inserted, only 12 and 15 remain. No company was typed, which is also why
    // P_EMP=0 is expected at the end.
    EXPECT_EQ(f.Selecao.Query.RecordCount(), 2) << "deleted and pending orders never listed";
    respostas.Responder(mrOk);
    Achar<QAbstractButton>(&f, "bbImprimir")->click();
    EXPECT_EQ(respostas.Ultima().mensagem, QStringLiteral("Selecione ao menos uma Ordem de Produção."));
    // Again marked against the grid's order: 15 before 12, yet expected as 0,12,15.
    marcar(f, f.Selecao.Query, 15, "opcod");
    marcar(f, f.Selecao.Query, 12, "opcod");
    Achar<QAbstractButton>(&f, "bbImprimir")->click();
    // No size check is needed here: mid(6) of a shorter list is empty, and the comparison then
    // fails by itself.
    EXPECT_EQ(viewer.Argumentos().mid(6), QStringList({"P_USU=30", "P_OPCOD=0,12,15", "P_EMP=0"}));
}

// docs/relatorio-mapa-separacao-consolidado.png: the consolidated map with two loads marked.
TEST_F(TelasRelatorioVendasTest, ScreenshotConsolidatedMap)
{
    sql("insert into par (parcod, pardes) values (60, 'JOÃO MOTORISTA') on conflict do nothing;"
        "insert into car (carcod, carempparcod, carnum, carsta, carmotparcod, carcadhorario) values "
        "(3, 1, 3, 'MT', 60, now()), (7, 1, 7, 'MT', 60, now())");
    TFormRelMapaSepConsolidado f;
    f.show();
    Texto(f, "EditEmp", QStringLiteral("1"));
    Achar<QAbstractButton>(&f, "bbSelecionar")->click();
    f.DbGridDblClick();
    // The entries pair a control, or a grid cell given in brackets, with its text, so the picture
    // is tied to the rows inserted above.
    FotografarTela(&f, {.Textos = {{"Panel5", "RELATÓRIO MAPA DE SEPARAÇÃO CONSOLIDADO [v17.05.09.1]"},
                                   {"DbGrid[0,1]", "3"},
                                   {"DbGrid[1,3]", "JOÃO MOTORISTA"},
                                   {"bbSelecionar", "&Selecionar"}}});
}

// Adds an HTTP server on loopback and points the configuration at it. Deriving from the other
// fixture brings its setup along but does not run its tests a second time, since GoogleTest ties
// each TEST_F to the fixture it names.
class TelasRelatorioServidorTest : public TelasRelatorioVendasTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the update below needs the database it prepares.
        TelasRelatorioVendasTest::SetUp();
        // Changes the configuration row of company 1 before a test creates its screen. The server
        // is a member and is constructed before SetUp runs, so its address is already known here.
        db().exec(QStringLiteral("update conf set conf_jasper_ip = '%1', conf_jasper_porta = '', conf_jasper_caminho = "
                                 "'jasperphp/gerarRelatorio.php', conf_jasper_banco = 'tavoren' where confempparcod = 1")
                      .arg(servidor.Base())
                      .toUtf8());
    }
    // The pairs of the first request after the n-th, as the server decodes them.
    QStringList Pedido(qsizetype n)
    {
        // The macro leaves its function with a plain return when time runs out, which would not
        // compile in a function returning a list; the lambda gives it a void one. While waiting it
        // keeps the event loop turning, so the request can be sent and received.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(servidor.Pedidos().size() > n, 10000); }();
        // After a timeout the list is returned empty, so the caller's comparison fails instead of
        // at(n) reading past the end.
        if (servidor.Pedidos().size() <= n)
            return {};
        QStringList l;
        // The query is split while still encoded and each part is decoded afterwards, so an
        // encoded & or = inside a value cannot break a pair in two. The n passed to at() is the
        // parameter; the n of the pair exists only inside the loop body.
        for (const auto& [n, v] : QUrlQuery(QUrl(QString::fromLatin1(servidor.Pedidos().at(n))).query(QUrl::FullyEncoded))
                                      .queryItems(QUrl::FullyDecoded))
            l << n + u'=' + v;
        return l;
    }
    ServidorHTTPTeste servidor;
};

TEST_F(TelasRelatorioServidorTest, TheClientsWithoutSalesGoToTheReportServer)
{
    // The first three pairs steer the report server: the database name set in SetUp, the report,
    // and pdf as the opening format. The filters follow, in a fixed order.
    const QStringList vazio = QStringList{"db=tavoren", "relatorio=tv_cliente_sem_venda", "formato=pdf", "P_USU=30"} +
                              Zeros({"P_EMP", "P_SUP", "P_RCA", "P_CATRCA", "P_FORN", "P_DEPP", "P_SECP", "P_CAT",
                                     "P_SCAT", "P_MARCA", "P_FAM", "P_GRUPOCLI", "P_LOC", "P_AV"}) +
                              QStringList{"P_DIA=30"};
    // A table of its own instead of Conferir, because this screen sends an HTTP request and
    // Conferir checks the viewer's arguments.
    const struct {
        const char* caso;
        Acao acao;
        QStringList pares;
    } casos[] = {
        {"all empty", [](QWidget&) {}, vazio},
        {"a text left in the supplier edit counts as none; codes and the HTML page",
         [](QWidget& f) {
             // Nothing in the expected list mentions the supplier, so P_FORN must stay 0 although
             // the edit holds "abc".
             Texto(f, "EditForn", QStringLiteral("abc"));
             Texto(f, "EditEmp", QStringLiteral("1"));
             Texto(f, "EditMarca", QStringLiteral("9"));
             Opcao(f, "rgFormato", 0);
         },
         Com(vazio, {{"formato", "html"}, {"P_EMP", "1"}, {"P_MARCA", "9"}})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TFormRelCliSemVen f;
        f.show();
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
        c.acao(f);
        // Taken before the click, so that Pedido(n) returns the request this case causes. With one
        // request already received, n is 1, which is the index of the next one.
        const auto n = servidor.Pedidos().size();
        respostas.AceitarAvisos(); // the stand-in's 404 said on the result page
        Achar<QAbstractButton>(&f, "tbGerar")->click();
        // Pressing the button must switch from the filters page to the result page at once, before
        // any request is waited for.
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet2);
        EXPECT_EQ(Pedido(n), c.pares);
    }
    // A representative without the right: his code, locked.
    sql("insert into par (parcod, pardes, parsit) values (30, 'ANA REPRESENTANTE', 'A') on conflict do nothing;"
        "insert into rca (rcaparcod) values (30)");
    // User 30 of the session now matches the representative just inserted. A new screen is needed,
    // because the lock is expected as soon as the screen is constructed.
    TFormRelCliSemVen f;
    EXPECT_TRUE(f.Filtros.Travado());
    EXPECT_EQ(Achar<QLineEdit>(&f, "EditRca")->text(), "30");
    EXPECT_FALSE(Achar<QAbstractButton>(&f, "bbRCA")->isEnabled());
    const auto n = servidor.Pedidos().size();
    respostas.AceitarAvisos();
    f.tbGerarClick();
    // Only the representative's pair is looked at; the full list was already compared in the cases
    // above.
    EXPECT_TRUE(Pedido(n).contains(QStringLiteral("P_RCA=30")));
    // No server set: said, nothing fetched.
    sql("update conf set conf_jasper_ip = ' ' where confempparcod = 1");
    // Created after the update, which leaves a single blank as the address: a blank must count as
    // no server, not only an empty text.
    TFormRelCliSemVen sem;
    const auto antes = servidor.Pedidos().size();
    respostas.Responder(mrOk);
    sem.tbGerarClick();
    EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
    // Lets the event loop run for 200 ms, so that a request sent by mistake has time to arrive.
    // Without it the counts could agree merely because nothing had been delivered yet.
    QTest::qWait(200);
    EXPECT_EQ(servidor.Pedidos().size(), antes);
}

// docs/relatorio-clientes-sem-vendas.png: the filters page with a supervisor and a supplier.
TEST_F(TelasRelatorioServidorTest, ScreenshotClientsWithoutSales)
{
    // The supervisor and the supplier typed as a clerk types them, each named by what its lookup found.
    db().exec("insert into par (parcod, pardes, parsit) values (5, 'SUPERVISORA NORTE', 'A'), (12, 'DISTRIBUIDORA DE"
              " RACOES', 'A') on conflict do nothing; insert into supervisor values (5) on conflict do nothing;"
              " insert into forn (forparcod) values (12) on conflict do nothing");
    TFormRelCliSemVen f;
    // The screen has to be active for focus to move between the edits, which the typing below
    // depends on.
    MostrarAtiva(&f);
    // Types the code and leaves the edit, so that the lookup fills in the name. Texto would only
    // set the code and move no focus.
    DigitarESair(Achar<QLineEdit>(&f, "EditSup"), QStringLiteral("5"));
    DigitarESair(Achar<QLineEdit>(&f, "EditForn"), QStringLiteral("12"));
    // The names are read back from the database instead of being repeated here: the inserts skip
    // rows that already exist, so codes 5 and 12 may carry other names than those above.
    FotografarTela(&f, {.Abas = "PageControl1",
                        .Aba = 0,
                        .Textos = {{"EditSup", "5"}, {"EditSupDes", valor("select pardes from par where parcod = 5")},
                                   {"EditForn", "12"}, {"EditFornDes", valor("select pardes from par where parcod = 12")},
                                   {"tbGerar", "&Gerar"}}});
}

// The viewer's request of the clients without sales: every filter empty, several codes chosen, and a representative
// who may not see others' sales (his code whatever the edit holds).
TEST_F(TelasRelatorioVendasTest, ClientsWithoutSalesSendTheChosenCodes)
{
    // The untouched screen sends one day, not zero, and the order counts from 1.
    const QStringList vazio =
        QStringList{"P_USU=30"} +
        Zeros({"P_EMP", "P_SUP", "P_RCA", "P_CATRCA", "P_FORN", "P_DEPP", "P_SECP", "P_CAT", "P_SCAT", "P_MARCA",
               "P_FAM", "P_GRUPOCLI", "P_LOC", "P_AV"}) +
        QStringList{"P_DIAS=1", "P_ATRASO=0", "P_CLIBLOQ=0", "P_ORDEM=1"};
    // Shared by both Conferir calls, before and after user 30 becomes a representative.
    const auto criar = [] { return new TFormRelClienteSemVenda; };
    Conferir(criar,
             {{"every filter empty", [](QWidget&) {}, "bbImprimir", "tv_cliente_sem_venda", vazio},
              {"several codes under VÁRIOS, one code, the options, the days left empty",
               [](QWidget& f) {
                   Texto(f, "EditSup", QStringLiteral("VÁRIOS"));
                   // The blank is dropped on the way out, "4, 7" becoming P_SUP=4,7. The
                   // representatives below are already written without blanks and pass unchanged.
                   Texto(f, "EditSupDes", QStringLiteral("4, 7"));
                   Texto(f, "EditRca", QStringLiteral("VÁRIOS"));
                   Texto(f, "EditRcaDes", QStringLiteral("30,31,32"));
                   Texto(f, "EditLoc", QStringLiteral("5"));
                   Texto(f, "EditMarca", QStringLiteral("9"));
                   // An emptied edit is sent as P_DIAS=0; it does not fall back to the 1 the
                   // screen opened with.
                   Texto(f, "EditDias", QString());
                   Opcao(f, "rgAtraso", 1);
                   Opcao(f, "rgCliBloq", 2);
                   // The button's number is shifted by one, 2 giving P_ORDEM=3, while the two
                   // groups above send theirs unchanged, 1 and 2.
                   Opcao(f, "rgOrdem", 2);
               },
               "bbImprimir", "tv_cliente_sem_venda",
               Com(vazio, {{"P_SUP", "4,7"}, {"P_RCA", "30,31,32"}, {"P_LOC", "5"}, {"P_MARCA", "9"}, {"P_DIAS", "0"},
                           {"P_ATRASO", "1"}, {"P_CLIBLOQ", "2"}, {"P_ORDEM", "3"}})},
              {"ninety days, descending",
               [](QWidget& f) {
                   Texto(f, "EditDias", QStringLiteral("90"));
                   Opcao(f, "rgOrdem", 1);
               },
               "bbImprimir", "tv_cliente_sem_venda", Com(vazio, {{"P_DIAS", "90"}, {"P_ORDEM", "2"}})}});

    // A pasted text in a code edit: refused, nothing run.
    {
        TFormRelClienteSemVenda f;
        f.show();
        Texto(f, "EditAV", QStringLiteral("1 or 1=1"));
        // Drops the messages of the cases above, so that Ultima() below can only be the one raised
        // by this print.
        respostas.Limpar();
        respostas.AceitarAvisos();
        f.bbImprimirClick();
        EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
        EXPECT_TRUE(viewer.Argumentos(200).isEmpty());
    }

    // A user who is no representative may change "Vendedor"; a representative without the right may not.
    {
        // Must run before the insert into rca below: until then user 30 is no representative and
        // the edit has to stay open.
        TFormRelClienteSemVenda f;
        EXPECT_FALSE(f.RepresentanteTravado());
        EXPECT_FALSE(Achar<QLineEdit>(&f, "EditRca")->isReadOnly());
    }
    sql("insert into par (parcod, pardes, parsit) values (30, 'ANA REPRESENTANTE', 'A') on conflict do nothing;"
        "insert into rca (rcaparcod) values (30)");
    Conferir(criar, {{"a representative without the right: his own code",
                      [](QWidget& f) {
                          EXPECT_TRUE(Achar<QLineEdit>(&f, "EditRca")->isReadOnly());
                          EXPECT_EQ(Achar<QLineEdit>(&f, "EditRca")->text(), QStringLiteral("30"));
                          EXPECT_FALSE(Achar<QAbstractButton>(&f, "bbRca")->isEnabled());
                          // setText works on a read-only edit too, since that property stops only
                          // the user's typing. The case therefore plants 31,32 in the edits and
                          // still expects P_RCA=30, which shows that the code sent does not come
                          // from them.
                          Texto(f, "EditRca", QStringLiteral("VÁRIOS"));
                          Texto(f, "EditRcaDes", QStringLiteral("31,32"));
                      },
                      "bbImprimir", "tv_cliente_sem_venda", Com(vazio, {{"P_RCA", "30"}})}});
}

} // namespace
} // namespace tavoren::test
