// The taxes of an invoice item, as both invoicing paths ask them of the database: one table of cases over the
// client's kind, the tax group and the operation's status, and the choice of group, CFOP and TARE rate by route.
#include "FaturamentoTeste.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

// The tests build on rows the base fixture supplies, such as clients 50 and 51, product 100 and
// operation 500, and change them in place with updates.
class ImpostosItemTest : public FaturamentoTeste {};

// ST is the ST base times its rate, less the item's own ICMS, and may go below zero. The pauta
// case gives 3 x 10 = 30.00, 18% of it 5.40, less 12.00 = -6.60. With IPI in the base, (100 + 10)
// x 50% = 55.00, 18% of it 9.90, less 12.00 = -2.10. An exempt item has no own ICMS to take off,
// so the full 18.00 stays.
TEST_F(ImpostosItemTest, TaxesOfAnItemByClientKindGroupAndOperation)
{
    struct Caso {
        const char* nome;
        const char* grupo;     // gt columns set on a plain group (SQL assignments)
        const char* cliente;   // 'S' contributor, 'N' not
        const char* status;    // the operation's opnfsta
        const char* valor;     // valortotal
        const char* qtde;
        const char* colunas;   // what is read back
        // One row, comma-joined in the order of colunas. It is compared as text, so the number of
        // decimals counts too: "0" and "0.00" differ.
        const char* esperado;
    };
    // The reduced base takes 60.00 of 100, charges 18% on it for 10.80 and sends the other 40.00
    // to outros. A non-contributor's pauta replaces the item value: 2.50 x 10 = 25.00, and the 40
    // passed in plays no part. The exemption discount is first added to the total, 107.00, and
    // then taken off as 7.00, so the base is still 100.00. With MVA 40 the ST base is 140.00, 18%
    // of it 25.20, less 12.00 = 13.20.
    const Caso casos[] = {
        {"reduced base 60% at 18%", "gtpercrbcicms = 60, gtaliqicms = 18", "S", "GC", "100", "1",
         "nfivbcicms, nfialiqicms, nfivlicms, nfivoutros", "60.00,18.0000,10.80,40.00"},
        {"non-contributor pauta 2.50 at 12% on 10 units", "gtpautancontricms = 2.50, gtaliqicmsncontricms = 12",
         "N", "GC", "40", "10", "nfivbcicms, nfivlicms, nfigtpauta", "25.00,3.00,2.5000"},
        {"exemption discount 7% keeps the base", "gt_perc_desconto_isencao = 7, gtaliqicms = 12", "S", "GC", "100",
         "1", "nfivt, nfivdesc, nfivbcicms, nfivlicms", "107.00,7.00,100.00,12.00"},
        {"ST with MVA 40 at 18% less own 12%", "gtaliqicms = 12, gtaliqicmsret = 18, gtaliqiva = 40", "S", "GC",
         "100", "1", "nfivbcicmsret, nfivret", "140.00,13.20"},
        {"a management operation has no ST nor SN credit",
         "gtaliqicms = 12, gtaliqicmsret = 18, gtaliqiva = 40, gtpcredsn = 2.5", "S", "G", "100", "1",
         "nfivbcicmsret, nfivret, nfipcredsn, nfivcredicmssn", "0,0,0,0"},
        {"exempt: no IPI, ST subtracts no own ICMS",
         "gtisento = 'S', gtaliqicms = 12, gtpercipi = 10, gtaliqicmsret = 18", "S", "GC", "100", "1",
         "nfivisento, nfivbcicms, nfivipi, nfivbcicmsret, nfivret", "100.00,0,0,100.00,18.00"},
        {"ST pauta per unit, below the own ICMS", "gtaliqicms = 12, gtaliqicmsret = 18, gtpautaret = 3", "S", "GC",
         "100", "10", "nfivbcicmsret, nfivret", "30.00,-6.60"},
        {"ST base with IPI by formula, reduced 50%",
         "gtaliqicms = 12, gtpercipi = 10, gtaliqicmsret = 18, gt_formula_st = 1, gtpercrbcicmsret = 50", "S", "GC",
         "100", "1", "nfivipi, nfivbcicmsret, nfivret", "10.00,55.00,-2.10"},
        {"rate 0 goes to outros", "gtaliqicms = 0", "S", "GC", "100", "1", "nfivbcicms, nfivoutros", "0,100.00"},
        {"Simples Nacional credit of a contributor", "gtaliqicms = 12, gtpcredsn = 2.5", "S", "C", "80", "1",
         "nfipcredsn, nfivcredicmssn", "2.5000,2.00"},
        {"no SN credit for a non-contributor", "gtaliqicmsncontricms = 12, gtpcredsn = 2.5", "N", "C", "80", "1",
         "nfipcredsn, nfivcredicmssn", "0,0"},
        {"IPI on the item value", "gtaliqicms = 12, gtpercipi = 10, gtipi_cst = '50'", "S", "GC", "33.33", "1",
         "nfivipi, nfipercipi, nfiipi_cst", "3.33,10.0000,50"},
        {"non-contributor's CST and rate", "gtcstncontricms = '020', gtaliqicmsncontricms = 7", "N", "GC", "10", "1",
         "nfigtcst, nfivlicms", "020,0.70"},
    };
    // Raised before use, so the first case gets group 101. A new group for each case keeps the
    // columns one case sets from reaching the next, and the numbers stay clear of groups 10 and
    // 11.
    int grupo = 100;
    for (const Caso& c : casos) {
        ++grupo;
        // The group starts plain, with CST '000' for both kinds of client, and the case's
        // assignments go on top. The client and the operation are shared rows, so both are
        // rewritten on every pass even when the value stays the same.
        db().exec(QStringLiteral("insert into gt (gtcod, gtcst, gtcstncontricms) values (%1, '000', '000');"
                                 "update gt set %2 where gtcod = %1;"
                                 "update cli set clicontricms = '%3' where cliparcod = 50;"
                                 "update opnf set opnfsta = '%4' where opnfcod = 500")
                      .arg(grupo)
                      .arg(QString::fromLatin1(c.grupo), QString::fromLatin1(c.cliente),
                           QString::fromLatin1(c.status))
                      .toUtf8()
                      .constData());
        // Value and quantity go in as bare SQL literals, so 33.33 reaches the server as an exact
        // decimal and its 10% IPI rounds to 3.33.
        const QString texto = QStringLiteral("select %1 from f_calcular_impostos_item(1, 50, 500, 100, 'DF', %2, 5102, "
                                             "%3, %4)")
                                  .arg(QString::fromLatin1(c.colunas))
                                  .arg(grupo)
                                  .arg(QString::fromLatin1(c.valor), QString::fromLatin1(c.qtde));
        EXPECT_EQ(linhas(texto), QString::fromLatin1(c.esperado)) << c.nome;
    }
}

// The group and CFOP of a line: the product's in-state or interstate group and the group's CFOP; an operation's
// own; the client's tax benefit; the product's route group; a coupon species without an ECF group refused; the TARE
// rate by route.
TEST_F(ImpostosItemTest, GroupCfopAndTareByRoute)
{
    // Gives "group,CFOP" and asks the database again on each call, so every update between two
    // calls shows in the next answer.
    const auto escolha = [&](int cliente, const char* uf) {
        return linhas(QStringLiteral("select nfigtcod, nfigtcfopcod from f_grupo_tributacao_item(1, %1, 500, 100, '%2')")
                          .arg(cliente)
                          .arg(QLatin1String(uf)));
    };
    EXPECT_EQ(escolha(50, "DF"), QStringLiteral("10,5102"));
    EXPECT_EQ(escolha(51, "GO"), QStringLiteral("11,6102"));
    // With null as the last argument the state follows the client, giving the same GO and DF that
    // escolha is handed directly.
    EXPECT_EQ(linhas("select f_uf_destino(1, 51, 500, null), f_uf_destino(1, 50, 500, null)"),
              QStringLiteral("GO,DF"));

    // The operation's own CFOPs replace the group's while the groups stay 10 and 11: 5405 within
    // the state, 6404 outside it.
    sql("update opnf set opnfcfop = 'S', opnfcfopcode = 5405, opnfcfopcodi = 6404, opnfcfopcodincontricms = 6108");
    EXPECT_EQ(escolha(50, "DF"), QStringLiteral("10,5405"));
    EXPECT_EQ(escolha(51, "GO"), QStringLiteral("11,6404"));
    // Client 51 stays a non-contributor for the rest of the test.
    sql("update cli set clicontricms = 'N' where cliparcod = 51");
    EXPECT_EQ(escolha(51, "GO"), QStringLiteral("11,6108")) << "a non-contributor's interstate CFOP";

    // Each source gets a group number of its own, so the answer tells which one won: 20 the route,
    // 21 the benefit, 22 and 23 the operation. The 0 in ben_trib_gtinter means the benefit has no
    // interstate group.
    sql("insert into gt (gtcod) values (20), (21), (22), (23);"
        "insert into beneficios (ben_id, ben_des) values (4, 'CESTA BASICA');"
        "insert into estgt (estgtestempparcod, estgtestprocod, estgtufsiglaorig, estgtufsigladest, estgtgtcod)"
        " values (1, 100, 'DF', 'GO', 20);"
        "insert into ben_trib (ben_trib_pro_id, ben_trib_ben_id, ben_trib_gtest, ben_trib_gtinter)"
        " values (100, 4, 21, 0)");
    // No client has a benefit yet, so the DF to GO row is what displaces group 11. Only the part
    // before the comma is compared, as the CFOP still comes from the operation.
    EXPECT_EQ(escolha(51, "GO").section(QLatin1Char(','), 0, 0), QStringLiteral("20")) << "the route's group";
    sql("update cli set clibeneficio = 4");
    EXPECT_EQ(escolha(50, "DF").section(QLatin1Char(','), 0, 0), QStringLiteral("21")) << "the benefit's group";
    EXPECT_EQ(escolha(51, "GO").section(QLatin1Char(','), 0, 0), QStringLiteral("20"))
        << "a benefit without an interstate group falls back to the route's";
    // Client 50 still has the benefit that gave 21, so 22 shows that the operation's group
    // outranks it.
    sql("update opnf set opnfgt = 'S', opnfgtcode = 22, opnfgtcodi = 23");
    EXPECT_EQ(escolha(50, "DF").section(QLatin1Char(','), 0, 0), QStringLiteral("22")) << "the operation's own";

    // The operation's group and the benefit are both withdrawn, otherwise one of them could supply
    // a group and the product's ECF group would not be needed.
    sql("update opnf set opnfgt = 'N', opnfesp = 'CF'; update cli set clibeneficio = null");
    // The refusal arrives as an exception from the query; getting past the call is itself the
    // failure.
    try {
        escolha(50, "DF");
        ADD_FAILURE() << "a coupon species needs an ECF group";
    } catch (const std::exception& e) {
        // The text is searched for, not compared whole, so anything the database layer puts around
        // the message does no harm.
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral(
                      "É necessário configurar um grupo de tributação ECF para o produto: 100")),
                  -1);
    }

    // The species goes back to 'NF' so that the coupon rule no longer applies. The product is tied
    // to the TARE row by item '12', whose two rates differ so that the route shows in the result.
    sql("update opnf set opnfesp = 'NF'; update est set estitem = '12' where estprocod = 100;"
        "insert into tare_df (tare_df_item, tare_df_aliq_icms_tare_e, tare_df_aliq_icms_tare_i) values ('12', 1, 2)");
    EXPECT_EQ(linhas("select nfiitem, nfialiqtare from f_calcular_impostos_item(1, 50, 500, 100, 'DF', 10, 5102, 10, 1)"),
              QStringLiteral("12,1.0000"));
    // The same product sent to GO takes the second rate, 2, where DF took 1.
    EXPECT_EQ(linhas("select nfialiqtare from f_calcular_impostos_item(1, 51, 500, 100, 'GO', 11, 6102, 10, 1)"),
              QStringLiteral("2.0000"));

    // the freight retention of the route from the company's state
    sql("insert into freteret (freteretcod, freteret_uforig, freteret_ufdest, freteret_percbc, freteret_aliq)"
        " values (3, 'DF', 'GO', 20, 12)");
    // The base is 20% of the 500 freight, 100.00, and the retention 12% of that, 12.00; the
    // leading 3 is the code of the route's row.
    EXPECT_EQ(linhas("select * from f_calcular_frete_retido(1, 'GO', 500)"), QStringLiteral("3,100.00,12.00"));
    // A route with no row still returns one line, with an empty code and zeros, so a caller reads
    // no retention instead of an empty result.
    EXPECT_EQ(linhas("select * from f_calcular_frete_retido(1, 'SP', 500)"), QStringLiteral(",0,0"));
}

// The items' PIS and COFINS CSTs: the operation's when it sets them, else the product's own, else the PIS/COFINS
// situation its register keeps; an item never goes out without one when the product has a situation.
TEST_F(ImpostosItemTest, PisCofinsCstsOfTheOperationElseOfTheProduct)
{
    struct Caso {
        const char* nome;
        const char* estoque;  // est assignments
        const char* operacao; // opnf assignments
        const char* esperado; // nfipis_cst, nficofins_cst
    };
    // Each case sets all three product columns, so nothing carries over between cases. Blank and
    // empty CSTs both count as none and let the situation through. The last case leaves
    // opnfpiscofins at 'S': a case added after it has to set 'N' again to see the product's CSTs.
    const Caso casos[] = {
        {"the product's situation alone", "estpis_cst = null, estcofins_cst = null, estcstpiscofinscod = '01'",
         "opnfpiscofins = 'N'", "01,01"},
        {"a blank CST of its own is none", "estpis_cst = ' ', estcofins_cst = '', estcstpiscofinscod = '06'",
         "opnfpiscofins = 'N'", "06,06"},
        {"the product's own CSTs first", "estpis_cst = '02', estcofins_cst = '03', estcstpiscofinscod = '01'",
         "opnfpiscofins = 'N'", "02,03"},
        {"the operation's over the product's", "estpis_cst = null, estcofins_cst = null, estcstpiscofinscod = '01'",
         "opnfpiscofins = 'S', opnfpis_cst = '49', opnfcofins_cst = '49'", "49,49"},
    };
    for (const Caso& c : casos) {
        sql(QStringLiteral("update est set %1 where estprocod = 100; update opnf set %2 where opnfcod = 500")
                .arg(QString::fromLatin1(c.estoque), QString::fromLatin1(c.operacao))
                .toUtf8()
                .constData());
        // Group, CFOP, value and quantity are the same for every case, so a different result can
        // come only from the two updates above.
        EXPECT_EQ(linhas("select nfipis_cst, nficofins_cst from f_calcular_impostos_item(1, 50, 500, 100, 'DF', 10, "
                         "5102, 10, 1)"),
                  QString::fromLatin1(c.esperado))
            << c.nome;
    }
}

} // namespace
