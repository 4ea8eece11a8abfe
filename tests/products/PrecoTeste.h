#pragma once
// Fixture of the price tests: the product fixture's group, company 1 in São Paulo with a fixed expense of 5 %, two
// books of company 1 (1 "LIVRO SP" with 2 % freight, 2 "LIVRO RJ"), product 100 with a unit, a sales pack of 6 at
// -5 % and a caixa not for sale, product 101 with a unit, their stock rows (IPI 10 % for 100), the tax group of
// 100's NCM in SP (ICMS 12 %, ST margin 40 % at 18 %), PIS/COFINS 1.65 + 7.6, and the price of 100 in book 1:
// commission 3, commercial 1, margin 10, future 17.316, current 20 (101 has no price). The installation's book is
// taken away: company 1 has these two books only and no default.

#include "ProdutoTeste.h"
#include "tests/support/Digitacao.h"
#include "tests/support/LivroInstalacao.h"

namespace tavoren::test {

class PrecoTeste : public ProdutoTeste {
protected:
    void SetUp() override
    {
        ProdutoTeste::SetUp();
        SemLivroDaInstalacao(db());
        sql("update par set parmuncod = 3550308 where parcod = 1;"
            "update emp set emppercdespfixa = 5, emppercirpj = 25, empperccsll = 9 where empparcod = 1;"
            "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercfrete) values "
            "  (1, 'LIVRO SP', 'SP', 1, 2), (2, 'LIVRO RJ', 'RJ', 1, 0);"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm, proref) values "
            "  (100, 'ARROZ TIPO 1 5KG', 1, 1, '10063021', 'ARZ-5'), (101, 'FEIJAO CARIOCA 1KG', 1, 1, '07133399', 'FJ-1');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvepercdifpreco, uvecodbar, uvedispven) values "
            "  (1000, 100, 'P', 'UNIDADE', 1, 0, '7891234567895', 'S'), (1001, 100, 'A', 'FARDO 6', 6, -5, null, 'S'), "
            "  (1002, 100, 'A', 'CAIXA 12', 12, 0, null, 'N'), (1010, 101, 'P', 'UNIDADE', 1, 0, null, 'S');"
            "insert into est (estempparcod, estprocod, estappcod, estcecod, estcstpiscofinscod, estaliqipi) "
            "  values (1, 100, 1, 1, '01', 10), (1, 101, 1, 1, '01', 0);"
            "insert into gt (gtcod, gtdes, gtaliqicms, gtaliqefet, gtstiva, gtstaliqicms) values (1, 'ST', 12, 12, 40, 18);"
            "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod) values ('10063021', 1, 'SP', 'SP', 1);"
            "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_aliq_pis, "
            "  cstpiscofins_aliq_cofins) values ('01', 1, 1.65, 7.6) on conflict (cstpiscofins_cod, "
            "cstpiscofins_regtribcod) do update set cstpiscofins_aliq_pis = excluded.cstpiscofins_aliq_pis, "
            "cstpiscofins_aliq_cofins = excluded.cstpiscofins_aliq_cofins;"
            "insert into preco (precolpcod, precoprocod, precoperccom, precoperccomercial, precomargideal, "
            "  precovlvendafuturo, precovlvendaatual) values (1, 100, 3, 1, 10, 17.316, 20)");
    }

    // The database refuses to write the product's row of `tabela` (its product in `coluna`) until LiberarPreco(): a
    // failure in the middle of a save.
    void RecusarGravacao(const char* tabela, const char* coluna, int produto)
    {
        sql(QStringLiteral("create table recusa (ligada boolean); insert into recusa values (true);"
                           "create function recusar_gravacao() returns trigger language plpgsql as $$ begin "
                           "if new.%2 = %3 and (select ligada from recusa) then raise exception 'recusado'; "
                           "end if; return new; end $$;"
                           "create trigger recusar_gravacao before insert or update on %1 for each row "
                           "execute function recusar_gravacao()")
                .arg(QLatin1String(tabela), QLatin1String(coluna))
                .arg(produto));
    }
    void RecusarPreco(int produto) { RecusarGravacao("preco", "precoprocod", produto); }
    void LiberarPreco() { sql("update recusa set ligada = false"); }
};

} // namespace tavoren::test
