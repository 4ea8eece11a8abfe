#pragma once
// Fixture of the transfer tests: company 1 (MATRIZ, Brasília DF) sends to 20 (FILIAL DF, Brasília) and 21 (FILIAL GO,
// Goiânia), both of the normal regime. Products in company 1: 100 ARROZ (200 units, also a box of 12, packaging
// 1001), 101 FEIJAO (50), 102 OLEO (100, kept by lot: lot 1 with 60 expiring first, lot 2 with 40; also a half
// packaging 1021 of 0,5); real cost 2,50. Tax groups 40 (18 %, CFOP 5152) in the state and 41 (12 %, 6152) to
// another, given to every NCM by the regime's rules; PIS/COFINS by the product's situation "01" (1,65 % and 7,6 %).
// Transfer operations numbered by layout 60 of company 1 from 500, series "2" (and of company 20 from 700):
//   900 "GC" with the entry 901 (CFOP 1152 in the state, 2152 to another, PIS/COFINS "50"); 902 "G", 903 "C" and
//   904 "GC" keeping pending stock, all with 901; 905 pending stock with the entry 906 that keeps pending stock too;
//   907 without an entry operation; 908 with the entry 909 that has no PIS/COFINS situation; 910 with the entry 911
//   without CFOPs; 912 "GC" needing a purchase order. tribtransf offers 900, 902 and 903 for 1 -> 20 and 1 -> 21,
//   900 for 20 -> 1.
#include "tests/support/CadastroTest.h"

#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "stock/transfers/UnGravacaoTransfEstoque.h"

namespace tavoren::test {

class TransferenciaTeste : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        sql("update par set parmuncod = 5300108, parfan = 'MATRIZ' where parcod = 1;"
            "insert into par (parcod, pardes, parfan, parmuncod, parsit, parcnpjcpf) values"
            " (20, 'FILIAL BRASILIA LTDA', 'FILIAL DF', 5300108, 'A', '11222333000262'),"
            " (21, 'FILIAL GOIANIA LTDA', 'FILIAL GO', 5208707, 'A', '11222333000343');"
            "insert into emp (empparcod, empregtribcod) values (20, 1), (21, 1);"
            "insert into conf (confempparcod) values (20), (21) on conflict do nothing;"
            "update cstpiscofins set cstpiscofins_aliq_pis = 1.65, cstpiscofins_aliq_cofins = 7.6"
            " where cstpiscofins_cod = '01';"
            "insert into unidade (uncod, undes) values ('UN', 'UNIDADE'), ('CX', 'CAIXA'), ('MD', 'MEIA')"
            " on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, proref) values"
            " (100, 'ARROZ', 1, 1, '10063021', 'ARZ'), (101, 'FEIJAO', 1, 1, '07133319', 'FJO'),"
            " (102, 'OLEO', 1, 1, '15079011', 'OLE');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvecodbar, uvedispven) values"
            " (1000, 100, 'P', 'UNIDADE', 'UN', 1, '7890000001000', 'S'), (1001, 100, 'V', 'CAIXA', 'CX', 12,"
            " '7890000001001', 'S'), (1010, 101, 'P', 'UNIDADE', 'UN', 1, '7890000001010', 'S'),"
            " (1020, 102, 'P', 'UNIDADE', 'UN', 1, '7890000001020', 'S'), (1021, 102, 'V', 'MEIA', 'MD', 0.5,"
            " '7890000001021', 'S');"
            "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq, estqtdepend,"
            " estqtdediverg, estforalinha, estcustoreal, estcstpiscofinscod, estusacontrolelote) values"
            " (1, 100, 200, 200, 0, 0, 0, 0, 'N', 2.5, '01', 'N'), (1, 101, 50, 50, 0, 0, 0, 0, 'N', 2.5, '01', 'N'),"
            " (1, 102, 100, 100, 0, 0, 0, 0, 'N', 2.5, '01', 'S');"
            "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes, ltempparcod,"
            " ltestoque) values (1, 102, 'L1', '2026-01-01', '2027-01-31', 'LOTE 1', 1, 60),"
            " (2, 102, 'L2', '2026-02-01', '2027-06-30', 'LOTE 2', 1, 40);"
            "insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde) values"
            " (1, 102, 1, 60), (1, 102, 2, 40);"
            "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (1, 'LIVRO DF', 'DF', 1), (2, 'LIVRO GO', 'GO', 1),"
            " (3, 'LIVRO DF', 'DF', 20);"
            "insert into gt (gtcod, gtdes, gtcstcod, gtcfopcod, gtaliqicms, gtpercredbc) values"
            " (40, 'TRANSFERENCIA NO ESTADO', '000', 5152, 18, 0), (41, 'TRANSFERENCIA INTERESTADUAL', '000', 6152, 12, 0);"
            "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod)"
            " select proncm, 1, 'DF', uf, case uf when 'DF' then 40 else 41 end from pro, (values ('DF'), ('GO')) v(uf);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfestpend,"
            " opnfcped, opnfcorresp, opnfcfopcode, opnfcfopcodi, opnfpis_cst) values"
            " (901, 'ENTRADA DE TRANSFERENCIA', 'E', 'A', 'TF', 'GC', 'NF', 'N', 'N', null, 1152, 2152, '50'),"
            " (906, 'ENTRADA PENDENTE', 'E', 'A', 'TF', 'GC', 'NF', 'S', 'N', null, 1152, 2152, '50'),"
            " (909, 'ENTRADA SEM PIS', 'E', 'A', 'TF', 'GC', 'NF', 'N', 'N', null, 1152, 2152, null),"
            " (911, 'ENTRADA SEM CFOP', 'E', 'A', 'TF', 'GC', 'NF', 'N', 'N', null, null, null, '50'),"
            " (900, 'TRANSFERENCIA', 'S', 'A', 'TF', 'GC', 'NF', 'N', 'N', 901, null, null, null),"
            " (902, 'TRANSFERENCIA GERENCIAL', 'S', 'A', 'TF', 'G', 'NF', 'N', 'N', 901, null, null, null),"
            " (903, 'TRANSFERENCIA FISCAL', 'S', 'A', 'TF', 'C', 'NF', 'N', 'N', 901, null, null, null),"
            " (904, 'TRANSFERENCIA PENDENTE', 'S', 'A', 'TF', 'GC', 'NF', 'S', 'N', 901, null, null, null),"
            " (905, 'TRANSFERENCIA PENDENTE DOS DOIS', 'S', 'A', 'TF', 'GC', 'NF', 'S', 'N', 906, null, null, null),"
            " (907, 'TRANSFERENCIA SEM ENTRADA', 'S', 'A', 'TF', 'GC', 'NF', 'N', 'N', null, null, null, null),"
            " (908, 'TRANSFERENCIA ENTRADA SEM PIS', 'S', 'A', 'TF', 'GC', 'NF', 'N', 'N', 909, null, null, null),"
            " (910, 'TRANSFERENCIA ENTRADA SEM CFOP', 'S', 'A', 'TF', 'GC', 'NF', 'N', 'N', 911, null, null, null),"
            " (912, 'TRANSFERENCIA COM PEDIDO', 'S', 'A', 'TF', 'GC', 'NF', 'N', 'S', 901, null, null, null);"
            "insert into lay (laycod, laydes) values (60, 'TRANSFERENCIAS') on conflict (laycod) do update set laydes = excluded.laydes;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 60, 500, '2'), (20, 60, 700, '2');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) select 1, opnfcod, 60 from opnf"
            " where opnfcod between 900 and 912 and opnfnat = 'S';"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (20, 900, 60);"
            "insert into tribtransf (tribtransforigempparcod, tribtransfdestempparcod, tribtransfprincopnfcod,"
            " tribtransfalternopnfcod, tribtransfalter2nopnfcod) values (1, 20, 900, 902, 903), (1, 21, 900, 902, 903),"
            " (20, 1, 900, null, null);");
    }

    // A transfer of company 1 to `destino` under `operacao`, its items (product, packaging, packages, value per base
    // unit) built as the screen builds them.
    struct TLinha {
        int produto, embalagem;
        const char* qtde;
        const char* valor;
    };
    TTransferenciaEstoque transferencia(int destino, int operacao, const QList<TLinha>& linhas, int origem = 1,
                                        TDatabase* banco = nullptr)
    {
        TTransferenciaEstoque t;
        t.Origem = origem;
        t.Destino = destino;
        t.Operacao = operacao;
        t.Usuario = 2;
        for (const TLinha& l : linhas)
            t.Itens << MontarItemTransferencia(banco ? *banco : dbkuo(), t, l.produto, l.embalagem,
                                               *TDecimal::DeTexto(QString::fromLatin1(l.qtde)),
                                               *TDecimal::DeTexto(QString::fromLatin1(l.valor)));
        return t;
    }
    // "company:product physical/accounting/blocked/pending" of every stock row, in (company, product) order.
    QString estoques()
    {
        return valor("select string_agg(estempparcod || ':' || estprocod || ' ' || trim_scale(estqtde) || '/' ||"
                     " trim_scale(estqtdecont) || '/' || trim_scale(estqtdebloq) || '/' || trim_scale(estqtdepend), ', '"
                     " order by estempparcod, estprocod) from est");
    }
    // Every stock quantity equals the sum of its movements since the fixture's opening: the product's statement.
    // The columns whose movements do not add up, "" when all do.
    QString extratoDiverge()
    {
        return valor(
            "with abertura(e, p, q) as (values (1, 100, 200), (1, 101, 50), (1, 102, 100)),"
            " mv(t, e, p, esp, q) as (select 'est', estmvempparcod, estmvprocod, trim(estmvesp), (case estmvnatcod"
            "  when 'E' then 1 else -1 end) * estmvqtde * estmvuvemult from estmv union all select 'bloq',"
            "  estmvempparcod, estmvprocod, 'B', (case estmvnatcod when 'E' then 1 else -1 end) * estmvqtde *"
            "  estmvuvemult from estbloqmv union all select 'pend', estmvempparcod, estmvprocod, 'P', (case estmvnatcod"
            "  when 'E' then 1 else -1 end) * estmvqtde * estmvuvemult from estpendmv),"
            " s as (select e, p, sum(q) filter (where esp in ('G', 'GC')) g, sum(q) filter (where esp in ('C', 'GC')) c,"
            "  sum(q) filter (where esp = 'B') b, sum(q) filter (where esp = 'P') pe from mv group by e, p)"
            " select coalesce(string_agg(est.estempparcod || ':' || est.estprocod, ' '), '') from est"
            " left join abertura a on a.e = est.estempparcod and a.p = est.estprocod"
            " left join s on s.e = est.estempparcod and s.p = est.estprocod"
            " where est.estqtde <> coalesce(a.q, 0) + coalesce(s.g, 0)"
            " or est.estqtdecont <> coalesce(a.q, 0) + coalesce(s.c, 0)"
            " or est.estqtdebloq <> coalesce(s.b, 0) or est.estqtdepend <> coalesce(s.pe, 0)");
    }
};

} // namespace tavoren::test
