// Invoices made by the invoicing paths (the database's invoicing of an order, the workstation's of a load) become
// counter NF-e: generated, sent to the tax authority stand-in and authorised.
#include "NFeBalcaoTeste.h"
#include "tests/invoicing/FaturamentoTeste.h"

#include "invoicing/billing/UnFaturarCarga.h"

#include "nfe/model/NotasFiscais.h"

#include <gtest/gtest.h>

using namespace tavoren;
using namespace tavoren::nfe;
using namespace tavoren::test;

namespace {

// The invoicing tests' company, clients, products and operation, in São Paulo under the run's certificate.
class FaturamentoNFeTest : public NFeBalcaoTesteDe<FaturamentoTeste> {
protected:
    // The base fixture runs first, since it opens the environment and the rows changed here. These
    // statements are updates only: company 1 and client 50 must already exist, because an update
    // that matches no row raises no error and would leave the old data in place.
    void SetUp() override
    {
        NFeBalcaoTesteDe<FaturamentoTeste>::SetUp();
        sql("update par set parcnpjcpf = '11222333000181', parierg = '110.042.490.114', pardes = 'ORVANE "
            "DISTRIBUIDORA LTDA', parfan = 'ORVANE', parrua = 'RUA DAS FLORES', parbai = 'CENTRO', parcep = "
            "'01001-000', parmuncod = 3550308 where parcod = 1;"
            "update emp set emp_crt = 3 where empparcod = 1;"
            "update par set parcnpjcpf = '11.444.777/0001-61', parierg = '244.123.457.116', parrua = 'AVENIDA "
            "BRASIL', parbai = 'CENTRO', parcep = '13010-000', parmuncod = 3509502 where parcod = 50;"
            "update cli set climuncodent = 3509502, cli_ie_ent = '244.123.457.116' where cliparcod = 50");
    }
    // Orders 1 and 2 of client 50 on load 9, invoiced on the workstation.
    void faturarCargaDeDoisPedidos()
    {
        // One line per order, each with its own product, so the load must yield two separate
        // invoices and not one with two items.
        pedido(1, 50, {{100, "5", "10.00"}}, 1, 1);
        pedido(2, 50, {{101, "3", "7.50"}}, 1, 1);
        // The orders join the load through pvcarcod. This comes after both calls of pedido, as the
        // update reaches only rows that already exist.
        sql("insert into car (carcod, carempparcod, carnum, carsta) values (9, 1, 1, 'MT');"
            "update pv set pvcarcod = 9 where pvcod in (1, 2)");
        TDadosFaturamento dados;
        dados.TipoFrete = QStringLiteral("C");
        respostas.AceitarAvisos();
        // A fatal assertion leaves only this helper, not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE; without that they would go on with
        // no invoices.
        ASSERT_TRUE(FaturarCarga(9, 1, {}, dados, QString(), false)) << qPrintable(respostas.TextosMensagens().join(u'\n'));
    }
    // Builds the selection the data module works on, one row per invoice, with onde pasted
    // unchanged into the where clause. The left join keeps invoices that have no nfe row yet,
    // which is their state before generation. The order goes by the output column nfnum, which is
    // text such as '1001-1', so '10-1' would come before '9-1'.
    std::unique_ptr<TQuery> Selecao(const QString& onde)
    {
        auto q = std::make_unique<TQuery>(QStringLiteral(
            "select cast('X' as varchar(1)) as check, "
            "cast(cast(nfempparcod as varchar)||cast(nfparcod as varchar)||cast(nfnum as varchar)||nfserie as "
            "varchar(20)) as nfchave, nfnum||'-'||nfserie as nfnum, 'SP' as ufsigla, '244.123.457.116' as "
            "inscricao, nfcod, nfechave, nfe_xml_id, nfe_infprot_dhrecbto, nfe_infprot_nprot, nfe_infprot_msg, "
            "nfe_infcanc_nprot, nfe_infcanc_dhrecbto, nfe_infcanc_msg, nfe_infdeneg_nprot, nfe_infdeneg_dhrecbto, "
            "nfe_infdeneg_msg from nf left join nfe on nfenfcod = nfcod where ") + onde + QStringLiteral(" order by nfnum"));
        q->Open();
        return q;
    }
};

} // namespace

TEST_F(FaturamentoNFeTest, AnInvoicedOrderIsSentAndAuthorised)
{
    pedido(1, 50, {{100, "5", "10.00"}, {101, "3", "7.50"}}, 2, 2);
    // The text to the right of << is evaluated only when the assertion fails, so on success the
    // order is invoiced once.
    ASSERT_TRUE(faturar(1).contains(QStringLiteral("faturado"))) << qPrintable(faturar(1));
    // The invoice is looked up once by its number; from here on its internal code nfcod selects it
    // and finds its nfe row.
    const QString nfcod = valor("select nfcod from nf where nfnum = 1001");
    auto selecao = Selecao(QStringLiteral("nfcod = ") + nfcod);
    respostas.AceitarAvisos();
    ASSERT_TRUE(dm->GerarNFes(*selecao, 0, false, {}, {})) << qPrintable(observador->chamadas.join(u'\n'));
    NotaFiscal& nota = dm->VUVuNFe1.NotasFiscais()[0];
    EXPECT_EQ(nota.NFe.Det.Count(), 2);
    EXPECT_EQ(nota.NFe.Cobr.Dup.Count(), 2);
    EXPECT_EQ(nfe::teste::ErrosSchema(nota.XMLAssinado()), QString());
    // The key is copied out before sending, because EnviarNFes builds the notes again and the
    // reference nota should not be relied on after it.
    const QString chave = nota.NumID();
    ASSERT_TRUE(dm->EnviarNFes(*selecao, 0, false, {}, {})) << qPrintable(observador->chamadas.join(u'\n'));
    const QStringList r = observador->De(QStringLiteral("ResultadoNota"));
    ASSERT_EQ(r.size(), 1);
    // A result reads number, key, status and outcome, divided by bars. Only the start is compared,
    // so the text after the fourth bar may vary. Status 100 is the tax authority's code for an
    // authorised NF-e.
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("1001|") + chave + QStringLiteral("|100|confirmada|")))
        << qPrintable(r[0]);
    // The table keeps the key with the prefix 'NFe', while NumID gives it bare, hence the
    // concatenation. linhas joins columns with a comma, so a true comparison and status 100 read
    // "t,100".
    EXPECT_EQ(linhas(QStringLiteral("select nfechave = 'NFe' || '%1', nfe_infprot_cstat from nfe where nfenfcod = %2")
                         .arg(chave, nfcod)),
              QStringLiteral("t,100"));
}

// The workstation's invoicing of a whole load: both invoices generated, sent in one batch and authorised.
TEST_F(FaturamentoNFeTest, ALoadInvoicedOnTheWorkstationIsSentInOneBatch)
{
    ASSERT_NO_FATAL_FAILURE(faturarCargaDeDoisPedidos());
    // Counted before the selection is built, so a load that produced one invoice too few or too
    // many stops here and not in the sending.
    ASSERT_EQ(valor("select count(*) from nf where nfpvcod in (1, 2)"), QStringLiteral("2"));
    auto selecao = Selecao(QStringLiteral("nfpvcod in (1, 2)"));
    ASSERT_TRUE(dm->GerarNFes(*selecao, 0, false, {}, {})) << qPrintable(observador->chamadas.join(u'\n'));
    ASSERT_EQ(dm->VUVuNFe1.NotasFiscais().Count(), 2);
    ASSERT_TRUE(dm->EnviarNFes(*selecao, 0, false, {}, {})) << qPrintable(observador->chamadas.join(u'\n'));
    const QStringList r = observador->De(QStringLiteral("ResultadoNota"));
    ASSERT_EQ(r.size(), 2);
    for (const QString& l : r)
        EXPECT_TRUE(l.contains(QStringLiteral("|100|confirmada|"))) << qPrintable(l);
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from nfe join nf on nfcod = nfenfcod where nfpvcod in (1, 2) and "
                                    "nfe_infprot_cstat = '100' and nfechave like 'NFe%'")),
              QStringLiteral("2"));
}

// One invoice of the selection whose NF-e fails its validation (no issue date, an item without CFOP: a return saved
// before its save checked them) is held with its reason; the rest is generated, signed, sent and authorised.
TEST_F(FaturamentoNFeTest, AnInvalidDocumentIsHeldAndTheRestOfTheSelectionIsSent)
{
    ASSERT_NO_FATAL_FAILURE(faturarCargaDeDoisPedidos());
    const int invalida = valor("select nfcod from nf where nfpvcod = 1").toInt();
    const QString numero = valor("select nfnum from nf where nfpvcod = 1");
    // Both faults go to the invoice of order 1 alone; arg fills both places of %1 with the same
    // code. The invoice of order 2 stays valid and shows that the rest still goes through.
    sql(QStringLiteral("update nf set nfdtemi = null where nfcod = %1; update nfi set nficfopcod = null where "
                       "nfinfcod = %1").arg(invalida).toUtf8().constData());
    auto selecao = Selecao(QStringLiteral("nfpvcod in (1, 2)"));
    // Generation still returns true with an invoice held back: one bad document does not make the
    // whole run fail.
    ASSERT_TRUE(dm->GerarNFes(*selecao, 0, false, {}, {})) << qPrintable(observador->chamadas.join(u'\n'));
    ASSERT_EQ(dm->NotasRetidas().size(), 1);
    // The held entry carries the internal code nfcod, while its reason names the invoice number
    // the user knows, so the two are checked against different values.
    EXPECT_EQ(dm->NotasRetidas()[0].Nota, invalida);
    EXPECT_TRUE(dm->NotasRetidas()[0].Motivo.startsWith(QStringLiteral("Falha na validação dos dados da nota: ") + numero))
        << qPrintable(dm->NotasRetidas()[0].Motivo);
    EXPECT_TRUE(observador->chamadas.join(u'\n').contains(QStringLiteral("NF-e retida(s)")))
        << qPrintable(observador->chamadas.join(u'\n'));
    ASSERT_EQ(dm->VUVuNFe1.NotasFiscais().Count(), 1);

    // Clearing the record leaves only the calls made by the sending for the checks below.
    observador->chamadas.clear();
    ASSERT_TRUE(dm->EnviarNFes(*selecao, 0, false, {}, {})) << qPrintable(observador->chamadas.join(u'\n'));
    // The invalid invoice is still in the selection when sending starts, yet the list stays at one
    // entry and does not gain a second for the same invoice.
    EXPECT_EQ(dm->NotasRetidas().size(), 1);
    const QStringList r = observador->De(QStringLiteral("ResultadoNota"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].contains(QStringLiteral("|100|confirmada|"))) << qPrintable(r[0]);
    // The left join and coalesce turn a missing row or an empty status into '-'. Rows are divided
    // by semicolons, so "1,-;2,100" means order 1 has no answer and order 2 is authorised.
    EXPECT_EQ(linhas("select nfpvcod, coalesce(nfe_infprot_cstat, '-') from nf left join nfe on nfenfcod = nfcod "
                     "where nfpvcod in (1, 2) order by nfpvcod"),
              QStringLiteral("1,-;2,100"));
}
