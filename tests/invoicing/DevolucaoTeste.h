#pragma once
// Fixture of the customer-return tests, on the invoicing fixture: a batch of product 100 (every sale draws on it), a return operation 600
// (entry "DC", fiscal and management, own issue) numbered by layout 2 from 5000 in series "2", the return CFOPs of
// the sale CFOPs, a tax regime mapping PIS/COFINS CST 01 to 50, two reasons (40 plain, 41 treats damage) and a sale
// invoice built per test.

#include "FaturamentoTeste.h"

namespace tavoren::test {

class DevolucaoTeste : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        sql("insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes, ltempparcod, "
            "ltestoque) values (1, 100, 'A', '2026-01-01', '2027-01-01', 'LOTE A', 1, 1000);"
            "insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde) values (1, 100, 1, 1000);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf,"
            " opnfcfop, opnfestpend) values (600, 'DEVOLUCAO DE VENDA', 'E', 'A', 'DC', 'GC', 'NF', 'P', 'N', 'N');"
            "insert into lay (laycod, laydes) values (2, 'DEVOLUCAO')"
            " on conflict (laycod) do update set laydes = excluded.laydes;"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 600, 2);"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 2, 5000, '2');"
            "insert into cfop (cfopcod, cfopdes, cfopnat) values (1202, 'DEVOLUCAO DE VENDA', 'E'),"
            " (2202, 'DEVOLUCAO INTERESTADUAL', 'E'), (5102, 'VENDA', 'S'), (6102, 'VENDA INTERESTADUAL', 'S')"
            " on conflict (cfopcod) do nothing;"
            "update cfop set cfop_devolucao = 1202 where cfopcod = 5102;"
            "update cfop set cfop_devolucao = 2202 where cfopcod = 6102;"
            "insert into regtrib (regtribcod, regtribdes) values (1, 'LUCRO REAL') on conflict do nothing;"
            "update emp set empregtribcod = 1 where empparcod = 1;"
            "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_cstdevol) values"
            " ('01', 1, '50') on conflict (cstpiscofins_cod, cstpiscofins_regtribcod) do update set "
            "cstpiscofins_cstdevol = excluded.cstpiscofins_cstdevol;"
            "insert into tdvnf (tdvnf_id, tdvnf_descricao, tdvnf_penalidade, tdvnf_trataavaria) values"
            " (40, 'DESISTENCIA', 2.5, 'N'), (41, 'AVARIA NO TRANSPORTE', 0, 'S')");
    }

    // A sale invoice of company 1 to client 50: 5 of product 100 (batch 1) at 10.00 and 3 of product 101 at 7.50,
    // with PIS/COFINS CST 01. Its nfcod.
    int notaVenda(int pedidoCodigo = 1)
    {
        pedido(pedidoCodigo, 50, {{100, "5", "10.00"}, {101, "3", "7.50"}});
        faturar(pedidoCodigo);
        const int nota = valor(QStringLiteral("select nfcod from nf where nfpvcod = %1").arg(pedidoCodigo)).toInt();
        db().exec(QStringLiteral("update nfi set nficstpiscofinscod = '01' where nfinfcod = %1").arg(nota).toUtf8()
                      .constData());
        return nota;
    }
};

} // namespace tavoren::test
