// Invoicing in the database: an order becomes an invoice with its items, totals and postings (stock, batches,
// receivable, status, load); the refusals; numbering taken in the caller's transaction across two connections.
#include "FaturamentoTeste.h"
#include "framework/data/Database.h"
#include "invoicing/billing/UnFaturamentoBanco.h"

#include <latch>
#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

class FaturamentoBancoTest : public FaturamentoTeste {};

// An order with a freight and two installments becomes one invoice: items with their taxes, header the sums, the
// freight spread, stock and batches lowered, the receivable's installments, the order and its load invoiced.
TEST_F(FaturamentoBancoTest, AnOrderBecomesAnInvoiceWithItsPostings)
{
    sql("insert into car (carcod, carempparcod, carnum, carsta) values (9, 1, 1, 'MT');"
        "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes, ltempparcod, ltestoque)"
        " values (1, 100, 'B', '2026-01-01', '2027-06-01', 'LOTE B', 1, 4), (2, 100, 'A', '2026-01-01', '2027-01-01',"
        " 'LOTE A', 1, 3)");
    pedido(1, 50, {{100, "5", "10.00"}, {101, "3", "7.50"}}, 2, 1);
    sql("update pv set pvvlfrete = 10, pvcarcod = 9, pvobs = 'ENTREGAR CEDO', pvtipofrete = '1' where pvcod = 1;"
        "update gt set gtmens = 'ICMS RECOLHIDO' where gtcod = 10");

    EXPECT_EQ(faturar(1).section(QLatin1Char(','), 1), QStringLiteral("1001,1,Pedido 1 faturado - Nota Fiscal 1001/1"));
    const QString nf = valor("select nfcod from nf where nfnum = 1001");
    EXPECT_EQ(linhas("select nfparcod, nfsta, nfopnfcod, nfvp, nfvlfrete, nfbcicms, nfvicms, nfvc, nfpesob, nftccod,"
                     " nfpvcod, nfpvcarcod, nfobs from nf"),
              QStringLiteral("50,FT,500,72.5000,10.0000,72.5000,8.7000,82.5000,31.0000,1,1,9,"
                             "ICMS RECOLHIDO\r\nENTREGAR CEDO"));
    EXPECT_EQ(linhas("select nftf, nftipofrete from nf"), QStringLiteral("F,F")) << "the recipient's freight: FOB";
    // freight 10 over 50 and 22.50: 6.90 and 3.10
    EXPECT_EQ(linhas("select nfiseq, nfiprocod, nfiqtde, nfivl, nfigtcod, nficfopcod, nficstcod, nfibcicms, nfivlicms,"
                     " nfivlfrete from nfi order by nfiseq"),
              QStringLiteral("1,100,5.0000,50.0000,10,5102,000,50.0000,6.0000,6.9000;"
                             "2,101,3.0000,22.5000,10,5102,000,22.5000,2.7000,3.1000"));
    EXPECT_EQ(linhas("select nfsnfnum, nfsnfsta from nfs"), QStringLiteral("1001,FT"));
    EXPECT_EQ(valor("select count(*) from nfe where nfe_nfcod = " + nf), QStringLiteral("1"));

    // stock and batches: 5 of product 100 from the earliest expiry first (3 of A, 2 of B)
    EXPECT_EQ(linhas("select estprocod, estqtde, estqtdecont from est where estprocod in (100, 101) order by 1"),
              QStringLiteral("100,95.0000,95.0000;101,97.0000,97.0000"));
    EXPECT_EQ(linhas("select estmvprocod, estmvnatcod, estmvqtde, estmvestqtde from estmv order by 1"),
              QStringLiteral("100,S,5.0000,100.0000;101,S,3.0000,100.0000"));
    EXPECT_EQ(linhas("select nfilotelotecod, nfiloteqtde, nfiltnfnum from nfilote order by 1"),
              QStringLiteral("1,2.0000,1001;2,3.0000,1001"));
    EXPECT_EQ(linhas("select lotecod, ltestoque from lote order by 1"), QStringLiteral("1,2.0000;2,0.0000"));

    // the receivable: two open installments of the plan's days, the first taking the odd cent
    EXPECT_EQ(linhas("select cprtipo, cprdocnum, cprvt, cprnfcod = " + nf + " from cpr"),
              QStringLiteral("CRC,1001,82.5000,t"));
    EXPECT_EQ(linhas("select cprpgcod, cprpgparc, cprpgv, cprpgsta, cprpgdvenc - current_date from cprpg "
                     "order by 1"),
              QStringLiteral("1,1/2,41.2500,A,30;2,2/2,41.2500,A,60"));

    EXPECT_EQ(linhas("select pvsta from pv where pvcod = 1"), QStringLiteral("FT"));
    EXPECT_EQ(linhas("select pvspvsta, pvsobs from pvs where pvspvcod = 1 and pvsdhf is null"),
              QStringLiteral("FT,Pedido Faturado pelo sistema."));
    EXPECT_EQ(linhas("select carsta from car where carcod = 9"), QStringLiteral("FT"))
        << "its only order invoiced, the load is";
    EXPECT_EQ(linhas("select carscarsta, carsobs from cars where carscarcod = 9"),
              QStringLiteral("FT,Carregamento Faturado."));
    EXPECT_EQ(linhas("select cliultnfnum, clidpcomp = current_date from cli where cliparcod = 50"),
              QStringLiteral("1001,t"));
}

// Why an order is not invoiced: each refusal is a row of the check and a first column 0 of the invoicing, which
// writes nothing.
TEST_F(FaturamentoBancoTest, RefusedOrdersAreNotInvoiced)
{
    pedido(1, 50, {{100, "1", "10"}});
    pedido(2, 50, {{100, "1", "10"}});
    pedido(3, 50, {{100, "0", "10"}});
    pedido(4, 51, {{100, "1", "10"}});
    sql("update pv set pvsta = 'AP' where pvcod = 2; update pv set pvopnfcod = 501 where pvcod = 4;"
        "insert into opnf (opnfcod, opnfdes, opnfsta) values (501, 'SEM NUMERACAO', 'GC')");
    faturar(1);
    const struct {
        int pedido;
        const char* mensagem;
    } casos[] = {
        {1, "Pedido 1 já faturado: Nota Fiscal 1001."},
        {2, "Pedido 2 com status AP não pode ser faturado."},
        {3, "Pedido 3 sem itens carregados para faturar."},
        {4, "Operação 501 sem sequência de notas fiscais na empresa 1 (pedido 4)."},
        {99, "Pedido 99 não encontrado."},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(linhas(QStringLiteral("select * from f_validar_faturamento(1, %1)").arg(c.pedido)),
                  QString::fromUtf8(c.mensagem));
        EXPECT_EQ(faturar(c.pedido), QStringLiteral("0,0,,") + QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(valor("select count(*) from nf"), QStringLiteral("1"));
    EXPECT_EQ(valor("select elnfnum from el where ellaycod = 1"), QStringLiteral("1001")) << "a refusal takes no number";
}

// An order whose invoice would be an electronic one (the layout of model 55 or 65, an operation not management-only)
// of a company left as a new installation ships it is not invoiced, by any run (the one call every database
// invoicing makes): nothing is written and the refusal names what the company lacks and where; a paper form or a
// management-only operation is invoiced as before, and the NF-e once the company is complete.
TEST_F(FaturamentoBancoTest, AnNFeOfACompanyLeftAsShippedIsNotIssued)
{
    sql("update par set parcnpjcpf = '*', parierg = '', parrua = null, parbai = null where parcod = 1;"
        "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values"
        " (502, 'VENDA GERENCIAL', 'S', 'A', 'VE', 'G', 'NF');"
        "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 502, 1)");
    TArgumentosFaturamento a;
    a.Usuario = 2;
    a.Emissao = a.Saida = QStringLiteral("now");
    const QString recusa = QStringLiteral("A empresa 1 - EMPRESA PADRÃO não pode emitir %1 que a SEFAZ autorize: "
                                          "faltam um CNPJ válido (está \"*\"), a inscrição estadual, o endereço e o "
                                          "bairro. Complete o cadastro da empresa em Cadastros > Empresas, atalho 4.");
    const struct {
        const char* modelo; // the layout's model ('' a paper form)
        int operacao;
        const char* documento; // refused for this document, '' invoiced
    } casos[] = {
        {"55", 500, "NF-e"}, {"65", 500, "NFC-e"}, {"", 500, ""}, {"55", 502, ""},
    };
    int codigo = 0;
    for (const auto& c : casos) {
        pedido(++codigo, 50, {{100, "1", "10.00"}});
        sql(QStringLiteral("update lay set laymodelo = '%1' where laycod = 1; update pv set pvopnfcod = %2 where "
                           "pvcod = %3")
                .arg(QLatin1String(c.modelo))
                .arg(c.operacao)
                .arg(codigo)
                .toUtf8()
                .constData());
        const QString notas = valor("select count(*) from nf");
        const TNotaFaturada nota = RealizarFaturamento(dbkuo(), 1, codigo, a);
        if (*c.documento) {
            EXPECT_EQ(nota.Codigo, 0) << c.modelo;
            EXPECT_EQ(nota.Texto, recusa.arg(QLatin1String(c.documento)));
            EXPECT_EQ(valor("select count(*) from nf"), notas) << "nothing written";
            EXPECT_EQ(valor(QStringLiteral("select pvsta from pv where pvcod = %1").arg(codigo)), QStringLiteral("AA"));
        } else {
            EXPECT_GT(nota.Codigo, 0) << c.modelo << " " << c.operacao << ": " << nota.Texto.toStdString();
        }
    }
    sql("update lay set laymodelo = '55' where laycod = 1;"
        "update par set parcnpjcpf = '11222333000181', parierg = '0730000100109', parrua = 'SCS QUADRA 1',"
        " parbai = 'ASA SUL' where parcod = 1");
    pedido(++codigo, 50, {{100, "1", "10.00"}});
    EXPECT_GT(RealizarFaturamento(dbkuo(), 1, codigo, a).Codigo, 0);
}

// Item amounts are rounded once, halves to the even cent, and the header is their sum: three items whose ICMS is
// 0.045 each give 0.04 each and 0.12 in the header (not 0.135 rounded).
TEST_F(FaturamentoBancoTest, ItemsRoundApartAndTheHeaderIsTheirSum)
{
    EXPECT_EQ(linhas("select f_arredondar_par(1.005), f_arredondar_par(1.015), f_arredondar_par(-1.005),"
                     " f_arredondar_par(1.0051), f_arredondar_par(2.5, 0)"),
              QStringLiteral("1.00,1.02,-1.00,1.01,2"));
    sql("update gt set gtaliqicms = 1.8 where gtcod = 10");
    pedido(1, 50, {{100, "1", "2.50"}, {101, "1", "2.50"}, {102, "1", "2.50"}});
    faturar(1);
    EXPECT_EQ(linhas("select nfivlicms from nfi order by nfiseq"), QStringLiteral("0.0400;0.0400;0.0400"));
    EXPECT_EQ(linhas("select nfvicms, nfvlicms from nf"), QStringLiteral("0.1200,0.1200"));
    EXPECT_EQ(linhas("select nfvicms = (select sum(nfivlicms) from nfi), nfvp = (select sum(nfivl) from nfi) from nf"),
              QStringLiteral("t,t"));
}

// The invoice's weights and volume are its items' quantities times their packagings' as the product registers
// write them: a packaging saved by the register (no sub-segment nor company, the older layout's columns holding
// something else) by the item's packaging, and an item without one by its product's sub-segment.
TEST_F(FaturamentoBancoTest, WeightsAndVolumeAreThePackagingsAsTheRegistersWriteThem)
{
    sql("update uve set uvessegcod = null, uveestprocod = null, uveestempparcod = null, uvepesobruto = 10,"
        " uvepesoliq = 9.5, uvevolume = 2, uvepesob = 99, uvepesol = 99, uvevol = 99 where uvecod = 1020");
    pedido(1, 50, {{102, "3", "10.00"}, {100, "2", "10.00"}});
    sql("update pvi set pviuvecod = null where pviprocod = 100");
    faturar(1);
    // 3 x (10, 9.5, 2) + 2 x (5, 4.5, 1)
    EXPECT_EQ(linhas("select nfpesobruto, nfpesoliq, nfvol, nfpesob, nfpesol from nf"),
              QStringLiteral("40.0000,37.5000,8.0000,40.0000,37.5000"));
}

// Two connections invoicing orders of one series at once get distinct, consecutive numbers; a run that took a
// number and then failed gives it back; two connections invoicing one order make one invoice.
TEST_F(FaturamentoBancoTest, NumbersAcrossConnectionsAreConsecutiveAndOneOrderGivesOneInvoice)
{
    for (int p = 1; p <= 6; ++p)
        pedido(p, 50, {{100, "1", "10"}});
    pg::Connection a, b;
    a.open(params());
    b.open(params());

    // numbers of two runs at once
    a.exec("begin");
    b.exec("begin");
    const QString primeiro = faturar(1, &a);
    QString segundo;
    std::latch largada(1);
    std::thread outra([&] {
        largada.count_down();
        segundo = faturar(2, &b); // waits for the numbering that a holds
    });
    largada.wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(faturar(3, &a).section(QLatin1Char(','), 1, 1), QStringLiteral("1002"));
    a.exec("commit");
    outra.join();
    b.exec("commit");
    EXPECT_EQ(primeiro.section(QLatin1Char(','), 1, 1), QStringLiteral("1001"));
    EXPECT_EQ(segundo.section(QLatin1Char(','), 1, 1), QStringLiteral("1003"));

    // a run that fails after taking its number leaves no gap
    a.exec("begin");
    EXPECT_EQ(faturar(4, &a).section(QLatin1Char(','), 1, 1), QStringLiteral("1004"));
    a.exec("rollback");
    EXPECT_EQ(faturar(5).section(QLatin1Char(','), 1, 1), QStringLiteral("1004"));

    // one order from two connections: the second waits, then finds it invoiced
    a.exec("begin");
    b.exec("begin");
    faturar(6, &a);
    QString outraVez;
    std::latch largada2(1);
    std::thread terceira([&] {
        largada2.count_down();
        outraVez = faturar(6, &b);
    });
    largada2.wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    a.exec("commit");
    terceira.join();
    b.exec("commit");
    EXPECT_EQ(outraVez, QStringLiteral("0,0,,Pedido 6 já faturado: Nota Fiscal 1005."));
    EXPECT_EQ(linhas("select nfpvcod, count(*) from nf group by nfpvcod order by 1"),
              QStringLiteral("1,1;2,1;3,1;5,1;6,1"));
    EXPECT_EQ(linhas("select nfnum from nf order by nfnum"), QStringLiteral("1001;1002;1003;1004;1005"));
}

} // namespace
