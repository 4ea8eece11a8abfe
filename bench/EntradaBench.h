#pragma once
// What the goods-entry benches share: 500 products (one brand and department, NCM as given) with a packaging "UN"
// for entry each, their stock rows in company 1 (PIS/COFINS CST "01", bought as "50"), supplier 60 with every
// product linked to it (its own code "PRD00001".."PRD00500"), and the session of company 1 on dbkuo.
#include "BancoBench.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

namespace tavoren::bench {

inline void PrepararProdutosFornecedor(const QString& Ncm)
{
    BancoClonado::Executar(
        QStringLiteral("insert into marcas values (1, 'MARCA'); insert into depp values (1, 'DEPARTAMENTO');"
                       "insert into unidade (uncod, undes) values ('UN', 'UNIDADE') on conflict do nothing;"
                       "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) "
                       "  select g, 'PRODUTO ' || g, 1, 1, '%1' from generate_series(1, 500) g;"
                       "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvedispentr) "
                       "  select g, g, 'P', 'UN', 'UN', 1, 'S' from generate_series(1, 500) g;"
                       "insert into regtrib (regtribcod) values (1) on conflict do nothing;"
                       "update emp set empregtribcod = 1 where empparcod = 1;"
                       "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_nat,"
                       "  cstpiscofins_cstcompra) values ('01', 1, 'S', '50'), ('50', 1, 'E', null)"
                       "  on conflict (cstpiscofins_cod, cstpiscofins_regtribcod) do update set"
                       "  cstpiscofins_cstcompra = excluded.cstpiscofins_cstcompra;"
                       "insert into est (estempparcod, estprocod, estqtde, estcstpiscofinscod)"
                       "  select 1, g, 0, '01' from generate_series(1, 500) g;"
                       "insert into par (parcod, pardes, parcnpjcpf) values (60, 'FORNECEDOR', '11222333000181');"
                       "insert into forn (forparcod) values (60);"
                       "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult, fpecodproforn) "
                       "  select 1, g, 60, 'P', 1, 'PRD' || lpad(g::text, 5, '0') from generate_series(1, 500) g")
            .arg(Ncm));
    Sessao().Empresa = 1;
    Sessao().Usuario = 2;
    Sessao().Login = QStringLiteral("tavoren");
    TControleTransacao::DefinirDatabase(&dbkuo());
}

} // namespace tavoren::bench
