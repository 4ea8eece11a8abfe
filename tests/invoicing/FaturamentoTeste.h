/*
 * Seeds one small set of company, client, product, stock and numbering rows, then lets a test
 * write an order straight into the tables and have the database invoice it. The order writer
 * relies on codes the seed fixed, such as operation 500, seller 7 and the packaging codes, so the
 * two change together. Invoicing returns its row as one comma-joined text, which tests compare
 * whole or cut by position. Orders go through the fixture's own connection, while invoicing can
 * run on another one, which lets tests overlap transactions.
 */
#pragma once
// Fixture of the invoicing tests: company 1 in the Federal District, a contributor client there (50) and one in Goiás
// (51), two products with stock and in-state / interstate ICMS groups, a sale operation (fiscal and management,
// makes receivables) numbered by layout 1 from 1000 in series "1", collection types and payment plans, and approved
// orders built per test.

#include "tests/support/CadastroTest.h"

#include <QStringList>

namespace tavoren::test {

class FaturamentoTeste : public CadastroTest {
protected:
    // A fixture built on this one calls this SetUp before adding its own rows, since those refer
    // to the company, products and operation made here.
    void SetUp() override
    {
        // The base comes first: company 1 is updated below, not inserted, so its row must already
        // exist.
        CadastroTest::SetUp();
        // User 2 is also the first argument faturar() passes to the database function.
        Entrar(2, QStringLiteral("tavoren"));
        // The numbering row holds the last number used, so 1000 here makes the first invoice 1001.
        // Packaging codes are the product code times ten (100 gives 1000), which pedido() counts
        // on. Each stock row names group 10 for in-state sales and 11 for interstate ones. Plan 2
        // falls due after 30 and 60 days, so an invoice of 82.50 gives two installments of 41.25.
        sql("update par set parmuncod = 5300108 where parcod = 1;"
            "insert into par (parcod, pardes, parmuncod, parsit) values (50, 'MERCADO CENTRAL LTDA', 5300108, 'A'),"
            " (51, 'ATACADO GOIANO LTDA', 5208707, 'A'), (7, 'VENDEDOR UM', 5300108, 'A');"
            "insert into cli (cliparcod, clicontricms, climuncodent) values (50, 'S', 5300108), (51, 'S', 5208707);"
            "insert into rca (rcaparcod) values (7);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr) values"
            " (500, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF', 'S');"
            "insert into lay (laycod, laydes) values (1, 'NF-E') on conflict (laycod) do update set laydes = excluded.laydes;"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 500, 1);"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 1, 1000, '1');"
            "insert into gt (gtcod, gtdes, gtcst, gtcstncontricms, gtaliqicms, gtaliqicmsncontricms, gtcfopcod,"
            " gtcfopncontricms) values (10, 'TRIBUTADO 12', '000', '000', 12, 12, 5102, 5102),"
            " (11, 'INTERESTADUAL 12', '000', '000', 12, 12, 6102, 6102);"
            "insert into unidade (uncod, undes) values ('FD', 'FARDO'), ('CX', 'CAIXA') on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values"
            " (100, 'ARROZ', 1, 1, '10063021'), (101, 'FEIJAO', 1, 1, '07133319'), (102, 'OLEO', 1, 1, '15079011');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uveestprocod, uvessegcod,"
            " uveestempparcod, uvepesobruto, uvepesoliq, uvevolume) values"
            " (1000, 100, 'V', 'FARDO', 'FD', 1, 100, 1, 1, 5, 4.5, 1), (1010, 101, 'V', 'FARDO', 'FD', 1, 101, 1, 1,"
            " 2, 1.8, 1), (1020, 102, 'V', 'CAIXA', 'CX', 1, 102, 1, 1, 10, 9, 2);"
            "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,"
            " estqtdediverg, estgtcode, estgtcodi, estcustoreal) values (1, 100, 100, 100, 0, 0, 0, 0, 10, 11, 3),"
            " (1, 101, 100, 100, 0, 0, 0, 0, 10, 11, 2), (1, 102, 100, 100, 0, 0, 0, 0, 10, 11, 7);"
            "insert into tc (tccod, tcdes, tctdoc, tccom) values (1, 'DINHEIRO', 'DH', 'S'), (2, 'BOLETO', 'BO', 'S'),"
            " (3, 'BOLETO BANCO', 'BO', 'S');"
            "update tc set tcban = 1 where tccod = 3;"
            "insert into tbe (tbetccod, tbeempparcod, tbebolcod) values (3, 1, 1);"
            "insert into plpg (plpgcod, plpgdes, plpgnumparc, plpgdisp, plpgcondicao) values (1, 'A VISTA', 1, 'S',"
            " '0'), (2, '30/60', 2, 'S', '30;60');");
    }

    // Quantity and value are texts because they go unquoted into the SQL as numeric literals, so
    // "7.50" reaches the database without passing through a binary fraction.
    struct TLinha {
        int produto;
        const char* qtde;
        const char* valor; // unit value attended
    };
    // An approved order of company 1, not on a load, whose lines are all loaded.
    void pedido(int codigo, int cliente, const QList<TLinha>& linhas, int plano = 1, int cobranca = 1)
    {
        QString texto;
        int seq = 0;
        // The same quantity fills the ordered, attended and loaded columns, so a line of "0" gives
        // an order with nothing loaded to invoice. The last arg() call replaces both remaining
        // markers at once.
        for (const TLinha& l : linhas)
            texto += QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, "
                                    "pviuvessegcod, pviuvedes, pviuveun, pviuvemult, pviqtde, pviqtdeate, "
                                    "pviqtdeatecar, pvivvate, pvivv) values (%1, 1, %2, %3, %4, 1, 'FARDO', 'FD', 1, "
                                    "%5, %5, %5, %6, %6);")
                         .arg(codigo)
                         .arg(l.produto)
                         .arg(++seq)
                         .arg(l.produto * 10)
                         .arg(QString::fromLatin1(l.qtde), QString::fromLatin1(l.valor));
        // The update has to follow both inserts, as it sums the lines into the order's totals: 5
        // at 10.00 and 3 at 7.50 give 72.50. With an empty list the sum is null, and so are the
        // totals.
        texto += QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta, pvsit, pvbloq, pvopnfcod, "
                                "pvtccod, pvplpgcod, pvrcaparcod, pvcadhorario, pvdtprog) values (%1, 1, %2, 'AA', "
                                "'APROVADO', 'N', 500, %3, %4, 7, now(), now());"
                                "update pv set pvvltotal = t, pvvltotalate = t, pvvltotalatecar = t, pvvt = t, "
                                "pvvtate = t, pvvtatecar = t from (select sum(pviqtdeatecar * pvivvate) as t from pvi "
                                "where pvipvcod = %1) s where pvcod = %1")
                     .arg(codigo)
                     .arg(cliente)
                     .arg(cobranca)
                     .arg(plano);
        db().exec(texto.toUtf8().constData());
    }

    // f_realizar_faturamento for an order as the screens call it; its row "nfcod,nfnum,nfserie,mensagem".
    QString faturar(int pedido, pg::Connection* conexao = nullptr, int boleto = 0)
    {
        // With a connection given, the caller owns the transaction: the number taken stays held
        // until its commit, and a rollback gives it back.
        const QByteArray texto = QStringLiteral("select * from f_realizar_faturamento(2, 1, %1, %2, now()::timestamp, "
                                                "now()::timestamp, 0, 0, 0) limit 1")
                                     .arg(pedido)
                                     .arg(boleto)
                                     .toUtf8();
        const pg::Result r = (conexao ? *conexao : db()).exec(texto.constData());
        // The message comes last, so commas inside it cannot shift the fields before it. A refused
        // order reads "0,0,,message".
        QStringList c;
        for (int i = 0; i < 4; ++i)
            c << r.text(0, i);
        return c.join(QLatin1Char(','));
    }
};

} // namespace tavoren::test
