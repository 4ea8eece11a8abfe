// The service-order services the service NF-e calls: invoicing numbered from el, finalisation, and cancellation
// with its checks.
#include "ServicoNFeTeste.h"

#include "serviceorders/EventosServ.h"
#include "serviceorders/UnServicoPVServEfetivar.h"
#include "serviceorders/UnServicoPVServFaturar.h"

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::test;

namespace {

using ServicosOrdemTest = ServicoNFeTeste;

// Runs f and gives back the text of the std::exception it throws, or a null QString when it
// returns normally. A test that compares the result with a message therefore fails both on another
// text and when nothing was thrown. An exception of another kind is not caught here and goes on to
// the test framework.
QString Erro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        // The messages carry accents, so the bytes have to be read as UTF-8; read as Latin-1 they
        // would not equal the literals in the tests.
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

TEST_F(ServicosOrdemTest, InvoicingNumbersFromElOnceAndMakesTheRecordAndTheReceivable)
{
    // Order 900 is used without being created here, so it comes from the fixture; 901 is added to
    // show the numbering going on.
    ordemServico(901);
    TServicoPVServFaturar(900).Faturar();
    TServicoPVServFaturar(900).Faturar(); // already invoiced: nothing more
    TServicoPVServFaturar(901).Faturar();
    // 900 takes 501 and 901 takes 502. Had the second call for 900 drawn a number, 901 would carry
    // 503, so this line also proves that the repeat drew nothing.
    EXPECT_EQ(linhas("select servcod, servsta, servnfnum, servnfserie, servvltotal from serv order by servcod"),
              QStringLiteral("900,FT,501,1,120.0000;901,FT,502,1,120.0000"));
    EXPECT_EQ(linhas("select elnfnum from el where ellaycod = 7"), QStringLiteral("502"));
    // One row per order: a second record for 900 would show up as a third group in the text.
    EXPECT_EQ(linhas("select nfeservservcod, nfeservnfempparcod, nfeservnfparcod, nfeservnfnum, nfeservnfserie "
                     "from nfeserv order by 1"),
              QStringLiteral("900,1,50,501,1;901,1,50,502,1"));
    // The total of 120 becomes two open titles of 60. A receivable made again by the repeated call
    // would add rows for the same order.
    EXPECT_EQ(linhas("select cprdocnum, cprpgcod, cprpgv, cprpgsta from cpr join cprpg on cprpgcprcod = cprcod "
                     "where cprservcod = 900 order by cprpgcod"),
              QStringLiteral("501,1,60.0000,A;501,2,60.0000,A"));
    // The bases 80 and 40 add up to the order's total of 120, and the tax is 5% of each: 4 and 2.
    EXPECT_EQ(linhas("select servibasecalc, servivlissqn from servi where serviservcod = 900 order by serviproservcod"),
              QStringLiteral("80.0000,4.0000;40.0000,2.0000"));

    // A refusal of the function leaves nothing, the number included.
    sql("delete from eol where eolopnfcod = 7");
    ordemServico(902);
    const QString erro = Erro([] { TServicoPVServFaturar(902).Faturar(); });
    // Just the start is compared, because what follows the dash is the reason for the refusal and
    // not part of the fixed wording.
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro no Faturamento da Nota de Serviço 902 - "))) << qPrintable(erro);
    EXPECT_EQ(linhas("select servsta from serv where servcod = 902"), QStringLiteral("AA"));
    EXPECT_EQ(linhas("select count(*) from cpr where cprservcod = 902"), QStringLiteral("0"));
    // The constructor itself refuses code 0: Faturar is never called in this lambda.
    EXPECT_EQ(Erro([] { TServicoPVServFaturar(0); }), QStringLiteral("Informe o código do serviço para faturamento."));
}

// An order typed on its screen has no tax columns: its items take the operation's CFOP by the client's state
// (inside, outside, outside to a non-taxpayer) and its PIS/COFINS; an item that has them keeps its own.
TEST_F(ServicosOrdemTest, InvoicingGivesTheItemsWithoutTaxesTheOperationsCfopAndPisCofins)
{
    // The three CFOP codes all differ, so the code found on an item tells which of the three was
    // chosen. The rates are 1.65% for PIS and 7.6% for COFINS.
    sql("update opnf set opnfcfop = 'S', opnfcfopcode = 5933, opnfcfopcodi = 6933, opnfcfopcodincontricms = 6949, "
        "opnfpiscofins = 'S', opnfpis_cst = '1', opnfpis = 1.65, opnfcofins_cst = '01', opnfcofins = 7.6 where "
        "opnfcod = 7");
    // A client and the items expected from it. Item 11 has a base of 80, giving 80 x 1.65% = 1.32
    // and 80 x 7.6% = 6.08; item 12 has 40, giving 0.66 and 3.04.
    struct Caso {
        int ibge;
        const char* contribuinte;
        const char* itens; // service: CFOP, CST, PIS, COFINS
    } casos[] = {
        {3509502, "S", "11:5933,01,1.32,6.08;12:5949,01,0.66,3.04"},
        {3304557, "S", "11:6933,01,1.32,6.08;12:5949,01,0.66,3.04"},
        {3304557, "N", "11:6949,01,1.32,6.08;12:5949,01,0.66,3.04"},
    };
    int ordem = 910;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        // A fresh order for each case (911, 912, 913), since invoicing one that is already
        // invoiced does nothing.
        ++ordem;
        ordemServico(ordem);
        // Item 11 loses its tax columns and must be filled from the operation; item 12 gets CFOP
        // 5949, which none of the operation's codes equals, so it shows whether an item's own
        // value survives. Client 50 is shared by the cases, so both of its columns are set again
        // each time. The temporary byte array lives until the call ends, which keeps constData
        // valid.
        sql(QStringLiteral("update servi set servicfopcod = null, servicstpiscofinscod = null, servialiqpis = null, "
                           "servivlpis = null, servialiqcofins = null, servivlcofins = null where serviservcod = %1 "
                           "and serviproservcod = 11;"
                           "update servi set servicfopcod = 5949 where serviservcod = %1 and serviproservcod = 12;"
                           "update cli set clicontricms = '%2', climuncodent = (select muncod from mun where "
                           "muncodibge = %3) where cliparcod = 50")
                .arg(ordem)
                .arg(QLatin1String(c.contribuinte))
                .arg(c.ibge)
                .toUtf8()
                .constData());
        TServicoPVServFaturar(ordem).Faturar();
        // trim_scale drops trailing zeros, so 1.3200 reads 1.32. concat_ws skips nulls, so a
        // column left unfilled shortens the text and fails the comparison.
        EXPECT_EQ(linhas(QStringLiteral("select serviproservcod || ':' || concat_ws(',', servicfopcod, "
                                        "servicstpiscofinscod, trim_scale(servivlpis), trim_scale(servivlcofins)) "
                                        "from servi where serviservcod = %1 order by serviproservcod")
                             .arg(ordem)),
                  QString::fromLatin1(c.itens));
    }
}

TEST_F(ServicosOrdemTest, FinalisationWaitsForTheAuthorisationThenMakesTheTitles)
{
    TServicoPVServFaturar(900).Faturar();
    QStringList progresso;
    // One object serves the three attempts, so a refused Efetivar must leave it fit to be called
    // again and must see what the database holds by then.
    TServicoPVServEfetivar efetivar(900);
    // The callback holds a reference to progresso, which is declared before efetivar and so
    // outlives it.
    efetivar.AoProgresso = [&](const QString& t, int k) { progresso << QString::number(k) + u'|' + t; };
    EXPECT_EQ(Erro([&] { efetivar.Efetivar(); }),
              QStringLiteral("Esse serviço não pode ser efetivado pois não foi enviado para receita"));

    // The protocol number lets the order past the first check, so the missing cash desk is what
    // stops it now.
    sql("update nfeserv set nfeserv_infprot_nprot = '135260000000001' where nfeservservcod = 900;"
        "update conf set confcxefetautomatica = 0 where confempparcod = 1");
    EXPECT_EQ(Erro([&] { efetivar.Efetivar(); }),
              QStringLiteral("O caixa para efetivação automática não está configurado: informe-o em Cadastros > "
                             "Configurações do Sistema, atalho 2, página \"Financeiro\", \"Caixa Para Efetivação "
                             "Automática\"."));

    sql("update conf set confcxefetautomatica = 1 where confempparcod = 1");
    // Drops whatever the two refused attempts reported, so that the list below belongs to the
    // successful run alone.
    progresso.clear();
    efetivar.Efetivar();
    EXPECT_EQ(progresso, (QStringList{QStringLiteral("0|Buscando notas desse serviço"),
                                      QStringLiteral("0|Qtde Notas Associadas à esse serviço: 0"),
                                      QStringLiteral("0|Tratando efetivação"),
                                      QStringLiteral("0|Efetivando automaticamente.")}));
    // Both titles, read in order of their codes, have gone from A to E.
    EXPECT_EQ(linhas("select string_agg(cprpgsta, '' order by cprpgcod) from cprpg join cpr on cprcod = cprpgcprcod "
                     "where cprservcod = 900"),
              QStringLiteral("EE"));
    EXPECT_EQ(linhas("select servefetusuparcod > 0 from serv where servcod = 900"), QStringLiteral("t"));
}

TEST_F(ServicosOrdemTest, CancellationChecksAsATable)
{
    // One state of the invoiced order and the end of the refusal it must give.
    struct Caso {
        const char* preparo;
        const char* erro; // '' may be cancelled
    } casos[] = {
        {"update serv set servsta = 'AA' where servcod = 900", ""},
        {"", "Essa nota não foi enviada para a receita. \r\nPara cancelar essa nota é necessário primeiramente "
             "enviá-la para receita."},
        {"update nfeserv set nfeserv_infdeneg_nprot = '1' where nfeservservcod = 900", ""},
        {"update nfeserv set nfeserv_infprot_nprot = '1', nfeserv_infprot_dhrecbto = "
         "to_char(now() - interval '2 hours', 'YYYY-MM-DD HH24:MI:SS') where nfeservservcod = 900",
         ""},
        {"update nfeserv set nfeserv_infprot_nprot = '1', nfeserv_infprot_dhrecbto = "
         "to_char(now() - interval '25 hours 10 minutes', 'YYYY-MM-DD HH24:MI:SS') where nfeservservcod = 900",
         "Diferença:25 hora(s).\r\nLimite   : 24 hora(s)."},
        {"update nfeserv set nfeserv_infprot_nprot = '1', nfeserv_infprot_dhrecbto = "
         "to_char(now() - interval '2 hours', 'YYYY-MM-DD HH24:MI:SS') where nfeservservcod = 900;"
         "update cprpg set cprpgsta = 'E' where cprpgcod = 1",
         "Essa nota já possui Títulos que foram efetivados.\r\nNão é possível realizar o cancelamento."},
    };
    // Invoiced once for all cases: ValidarCancelamentoServico checks without cancelling, so 900
    // can be put into the next state.
    TServicoPVServFaturar(900).Faturar();
    Entrar(5, QStringLiteral("vendas")); // not the support login: no special right
    for (const Caso& c : casos) {
        // Undoes the case before: without it the AA of the first case or the E of a title would
        // decide the later ones. The empty preparation thus means an invoiced order whose note has
        // neither protocol nor denial.
        sql("update nfeserv n set nfeserv_infprot_nprot = null, nfeserv_infdeneg_nprot = null, "
            "nfeserv_infprot_dhrecbto = null; update serv set servsta = 'FT'; update cprpg set cprpgsta = 'A'");
        sql(c.preparo);
        const QString erro = Erro([] { ValidarCancelamentoServico(900); });
        // The two sides need different tests because every text ends with an empty string:
        // endsWith alone would pass any refusal where none is expected. With 25 hours and 10
        // minutes the message counts 25 whole hours against the limit of 24.
        EXPECT_TRUE(QString::fromUtf8(c.erro).isEmpty() ? erro.isEmpty() : erro.endsWith(QString::fromUtf8(c.erro)))
            << c.preparo << " -> " << qPrintable(erro);
    }
}

TEST_F(ServicosOrdemTest, CancellingAnInvoicedOrderCancelsItsReceivableOnce)
{
    TServicoPVServFaturar(900).Faturar();
    // Authorised an hour ago, which is within the 24-hour limit. Invoice 77 points at the order to
    // show what becomes of that link.
    sql("update nfeserv set nfeserv_infprot_nprot = '1', nfeserv_infprot_dhrecbto = "
        "to_char(now() - interval '1 hour', 'YYYY-MM-DD HH24:MI:SS') where nfeservservcod = 900;"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfservcod) values (77, 1, 50, 9, '1', 900)");
    respostas.AceitarAvisos();
    CancelarServico(900);
    // value(0) gives an empty text when no message was shown, so the test fails instead of reading
    // past the list.
    EXPECT_EQ(respostas.TextosMensagens().value(0), QStringLiteral("Nota Fiscal cancelada.\r\n"));
    // The order's row is kept and marked EX. The trailing space of servacao is part of the stored
    // text.
    EXPECT_EQ(linhas("select servsta, servacao from serv where servcod = 900"),
              QStringLiteral("EX,UPDATE - EXCLUSAO DE SERVICO "));
    EXPECT_EQ(linhas("select string_agg(cprpgsta, '' order by cprpgcod) from cprpg join cpr on cprcod = cprpgcprcod "
                     "where cprservcod = 900"),
              QStringLiteral("XX"));
    // The invoice stays and just loses its link: had the row been deleted, the query would return
    // no "t".
    EXPECT_EQ(linhas("select nfservcod is null from nf where nfcod = 77"), QStringLiteral("t"));
    EXPECT_EQ(linhas("select cliultnfnum from cli where cliparcod = 50"), QStringLiteral("501"));
    EXPECT_EQ(Erro([] { CancelarServico(900); }), QStringLiteral("Esta nota já está cancelada"));
}

TEST_F(ServicosOrdemTest, AManagementOnlyOrderWithFinalisedTitlesIsCancelledOnlyUnderTheRight)
{
    // Invoicing a management-only order finalises it at once: its titles are laid down.
    sql("update opnf set opnfsta = 'G' where opnfcod = 7");
    TServicoPVServFaturar(900).Faturar();
    // Stops the test here if the titles are not finalised, because the refusal below would then
    // have another cause.
    ASSERT_EQ(linhas("select string_agg(cprpgsta, '' order by cprpgcod) from cprpg join cpr on cprcod = cprpgcprcod "
                     "where cprservcod = 900"),
              QStringLiteral("EE"));
    respostas.AceitarAvisos();
    Entrar(5, QStringLiteral("vendas"));
    EXPECT_EQ(Erro([] { CancelarServico(900); }),
              QStringLiteral("Essa nota já possui Títulos que foram efetivados.\r\nNão é possível realizar o cancelamento."));
    // The refused call must not have changed the status, as the same order is cancelled next under
    // the other login.
    EXPECT_EQ(linhas("select servsta from serv where servcod = 900"), QStringLiteral("FT"));
    // No NF-e check for it: the support login, holding the right, cancels it though no note was ever sent.
    Entrar(2, QStringLiteral("tavoren"));
    CancelarServico(900);
    EXPECT_EQ(linhas("select servsta from serv where servcod = 900"), QStringLiteral("EX"));
}

TEST_F(ServicosOrdemTest, FinalisingAnOrderNeverInvoicedSaysSo)
{
    // Here the record of the note does not exist at all, which is told apart from a record that
    // exists but has no protocol.
    EXPECT_EQ(Erro([] { TServicoPVServEfetivar(900).Efetivar(); }),
              QStringLiteral("Esse serviço não possui o registro da nota de serviço: fature-o antes de efetivá-lo."));
}
