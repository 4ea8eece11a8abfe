/*
 * Prepares a database in which a load can be invoiced straight away. SetUp enters as user 2,
 * inserts the base records in one batch and then has pedido write two orders on the load. Derived
 * tests add orders through pedido, pass dados() to the invoicing run and script the user's replies
 * in respostas. The codes used by the batch, by pedido and by dados() refer to one another, so a
 * change to one has to be carried to the others.
 */
#pragma once
// Fixture of the load invoicing tests: company 1 in RS numbering operation 1 (a fiscal sale that makes a receivable)
// from invoice 100 of series "1"; client 50 (an ICMS contributor in RS, route 1); product 100 taxed by group 1 (ICMS
// 18%, CFOP 5102) with 500 units in stock, 300 of them in two batches, and product 101 (no batches) taxed alike; load 10 ("MT") with orders 20 and 21 of the
// client, approved, each with two loaded lines.

#include "invoicing/billing/UnDadosFaturamento.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/ScriptedAnswers.h"

namespace tavoren::test {

// Load 10 and orders 20 and 21 are taken, so tests must choose other codes for their own. A
// derived SetUp calls this one first and then adjusts its rows.
class CargaTeste : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // "On conflict do nothing" covers rows that the database may already hold. The numbering
        // starts with elnfnum 99, the last number used, so the first invoice gets 100. The
        // vehicle's own driver is 61 while load 10 has 60, so a result shows which of the two was
        // taken.
        sql("insert into mun (muncod, mundes, munufsigla) values (4314902, 'Porto Alegre', 'RS') on conflict do nothing;"
            "update par set parmuncod = 4314902 where parcod = 1;"
            "insert into par (parcod, pardes, parfan, parcnpjcpf, parsit, parmuncod) values"
            "  (50, 'MERCADO BOA VISTA LTDA', 'BOA VISTA', '11222333000181', 'A', 4314902),"
            "  (60, 'JOSE MOTORISTA', 'JOSE', '', 'A', 4314902), (61, 'PEDRO MOTORISTA', 'PEDRO', '', 'A', 4314902),"
            "  (70, 'TRANSPORTES RAPIDO LTDA', 'RAPIDO', '', 'A', 4314902);"
            "insert into rota (rotacod, rotades) values (1, 'CENTRO') on conflict do nothing;"
            "insert into loc (loccod, locdes, locrotacod, locseq) values (1, 'CENTRO', 1, 1) on conflict do nothing;"
            "insert into cli (cliparcod, clicontricms, climuncodent, cliloccod) values (50, 'S', 4314902, 1);"
            "insert into mot (motparcod) values (60), (61);"
            "insert into tforn (tforcod, tfordes) values ('TR', 'TRANSPORTADORA') on conflict do nothing;"
            "insert into forn (forparcod, fortforcod) values (70, 'TR');"
            "insert into vei (veicod, veides, veiplaca, veimotcod) values (1, 'CAMINHAO', 'ABC1234', 61);"
            "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfesp, opnfnat, opnfsit, opnfcpr) values"
            "  (1, 'VENDA', 'GC', 'VE', 'NF', 'S', 'A', 'S');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 1, 1);"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 1, 99, '1');"
            "insert into gt (gtcod, gtdes, gtaliqicms, gtcst, gtcfopcod, gtaliqicmsncontricms, gtcstncontricms,"
            "  gtcfopncontricms) values (1, 'TRIBUTADO 18', 18, '000', 5102, 18, '000', 5102);"
            "insert into tc (tccod, tcdes, tctdoc) values (1, 'DINHEIRO', 'DH');"
            "insert into plpg (plpgcod, plpgdes) values (1, 'A VISTA');"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021'),"
            "  (101, 'FEIJAO', 1, 1, '07133399');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uveestprocod,"
            "  uveestempparcod, uvepesobruto, uvepesoliq, uvevolume) values (5002, 100, 'P', 'UN', 'UN',"
            "  1, 1, 100, 1, 2, 1.5, 1), (5003, 101, 'P', 'UN', 'UN', 1, 1, 101, 1, 2, 1.5, 1);"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes, estgtcode, estgtcodi) values"
            "  (1, 100, 500, 0, 1, 1), (1, 101, 500, 0, 1, 1);"
            "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes, ltempparcod, ltestoque)"
            "  values (5, 100, 'L-5', '2026-01-01', '2027-06-30', 'LOTE 5', 1, 100),"
            "  (6, 100, 'L-6', '2026-01-01', '2027-03-31', 'LOTE 6', 1, 200);"
            "insert into car (carcod, carempparcod, carnum, carsta, carveicod, carmotparcod, carcadhorario) values"
            "  (10, 1, 1, 'MT', 1, 60, now());");
        // The totals are 10 x 5.25 + 4 x 5.25 = 73.50 and 3 x 7.10 + 1 x 7.10 = 28.40. The stock
        // rows are already there with nothing reserved; with both orders open, the reserved
        // quantities stand at 13 for product 100 and 5 for product 101.
        pedido(20, 10, {{100, 1, 10, 5.25}, {101, 2, 4, 5.25}});
        pedido(21, 10, {{100, 1, 3, 7.10}, {101, 2, 1, 7.10}});
    }
    struct TLinhaPedido {
        int produto, seq;
        double qtde, preco;
    };
    // An approved order of client 50 on `carga` (0: none), operation 1, its lines loaded in full.
    void pedido(int codigo, int carga, const QList<TLinhaPedido>& linhas)
    {
        // Summed while the lines are written, which is why the order's header is inserted after
        // them.
        double total = 0;
        for (const TLinhaPedido& l : linhas) {
            total += l.qtde * l.preco;
            // %5 fills the ordered, served and loaded quantities alike, so no line starts with a
            // difference; a test that wants one updates the row afterwards. The packaging is 5002
            // for product 100 and 5003 for anything else, so only products 100 and 101 fit here.
            db().exec(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, "
                                     "pviuvessegcod, pviuveun, pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, "
                                     "pvivv, pvivvate) values (%1, 1, %2, %3, %4, 1, 'UN', 1, %5, %5, %5, %6, %6)")
                          .arg(codigo).arg(l.produto).arg(l.seq).arg(l.produto == 100 ? 5002 : 5003).arg(l.qtde)
                          .arg(l.preco)
                          .toUtf8().constData());
        }
        // %2 is not quoted, so an order without a load gets a real SQL null instead of load 0. The
        // same total goes into all five value columns, matching lines that are loaded in full.
        db().exec(QStringLiteral("insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvbloq, pvopnfcod, pvcliparcod, "
                                 "pvcarcod, pvtccod, pvplpgcod, pvrcaparcod, pvvltotal, pvvltotalate, pvvltotalatecar, "
                                 "pvvtate, pvvtatecar) values (%1, 1, 'AA', 'APROVADO', 'N', 1, 50, %2, 1, 1, null, "
                                 "%3, %3, %3, %3, %3)")
                      .arg(codigo).arg(carga > 0 ? QString::number(carga) : QStringLiteral("null")).arg(total)
                      .toUtf8().constData());
    }
    // The run's data: carrier 70, vehicle 1, driver 60.
    static TDadosFaturamento dados()
    {
        // Driver 60 is the one on load 10, not the vehicle's 61. Fields not set here keep the
        // defaults of TDadosFaturamento.
        TDadosFaturamento d;
        d.Transportadora = 70;
        d.Veiculo = 1;
        d.Motorista = 60;
        return d;
    }
    // Replies are set before the action that asks for them. GoogleTest builds a new fixture object
    // for each test, so none carry over.
    ScriptedAnswers respostas;
};

} // namespace tavoren::test
