// The adapted fiscal book for the Dexion accounting system of a month of 20,000 invoices of five items each (100,000
// items: purchases and sales, ST and plain, each invoice with an NF-e row and a bill of two installments) written
// through the generation (every block from one snapshot, the file under its temporary name) against the bare SELECTs of
// the same rows in the same run (the invoices with their parties, the items with their products); and the generation's
// time per invoice over that month against a month of 1,000 (at most 1.5: flat). "custo20000/custo1000" is the ratio
// the file is held to (target: at most 1,5; about 0,6 to 0,8 in the Debug build on a loaded machine); "dexion/bare"
// says what the 67 fields of each item's two lines cost over reading them (target: at most 20; about 13 in the Debug
// build). Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"

#include "fiscalbooks/accounting/LivroDexion.h"
#include "framework/data/EventosConsulta.h"

#include <QTemporaryDir>

using namespace tavoren;

namespace {

const int kGrande = bench::Tamanho(20000, 100);
const int kPequeno = bench::Tamanho(1000, 10);

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar(QStringLiteral(
                     "insert into mun (muncod, mundes, munufsigla, muncodibge) values (99001, 'BRASILIA', 'DF', "
                     "5300108) on conflict do nothing; update par set parmuncod = 99001 where parcod = 1;"
                     "insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod) select 1000 + g, 'PARCEIRO ' || "
                     "g, lpad(g::text, 14, '0'), '07' || g, 99001 from generate_series(1, 200) g;"
                     "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp) values "
                     "(910, 'COMPRA', 'E', 'A', 'CO', 'GC', 'NF'), (920, 'VENDA', 'S', 'A', 'VE', 'GC', 'NF');"
                     "insert into cfop (cfopcod, cfopdes) values (1102, 'COMPRA'), (5102, 'VENDA'), (5403, 'VENDA ST'),"
                     " (6102, 'VENDA FORA') on conflict do nothing;"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'DEPTO') on conflict do nothing;"
                     "insert into unidade (uncod, undes) values ('UN', 'UNIDADE') on conflict do nothing;"
                     "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select g, 'PRODUTO ' || g, 1, "
                     "1, '10063021' from generate_series(1, 500) g;"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult) select g, g, 'P', "
                     "'UNIDADE', 'UN', 1 from generate_series(1, 500) g;"
                     "insert into est (estempparcod, estprocod, estqtde, estgenero) select 1, g, 100, '10' from "
                     "generate_series(1, 500) g;"
                     "insert into tc (tccod, tcdes, tctdoc) values (81, 'DUPLICATA', 'DP') on conflict do nothing;"
                     // November the large month, October the small one.
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfmodelo, nfopnfcod, nfsta, "
                     "nfespecie, nfcadhorario, nfdtemi, nfdtsai, nfvl, nfvlpro, nfvldesc, nftipofrete, nfvlfrete, "
                     "nfvlseguro, nfvloutrasdesp) select g, 1, 1001 + g % 200, g, '1', '55', case when g % 5 = 0 then "
                     "910 else 920 end, 'FT', 'NF', m.inicio + (g % 28) * interval '1 day', (m.inicio + (g % 28) * "
                     "interval '1 day')::date, m.inicio + (g % 28) * interval '1 day', 500, 500, 0, 'C', 0, 0, 0 from "
                     "(select 1 as de, %1 as ate, timestamp '2026-11-01 08:00' as inicio union all select %1 + 1, %1 + "
                     "%2, timestamp '2026-10-01 08:00') m, generate_series(m.de, m.ate) g;"
                     "insert into nfe (nfenfcod, nfenfempparcod, nfenfparcod, nfenfnum, nfenfserie, nfechave) select "
                     "nfcod, 1, nfparcod, nfnum, nfserie, lpad(nfcod::text, 44, '5') from nf where nfcod <= %1 + %2;"
                     "insert into nfi (nfinfcod, nfinfempparcod, nfiseq, nfiitem, nfiprocod, nfiuvecod, nfiuvemult, "
                     "nfiqtde, nfivlunit, nfivl, nfivldesc, nficstcod, nficfopcod, nfibcicms, nfialiqicms, nfivlicms, "
                     "nfibcicmsst, nfialiqicmsst, nfivlicmsst, nfialiqipi, nfivlipi, nfivlisento, nfivloutros, "
                     "nficstpiscofinscod, nfialiqpis, nfialiqcofins, nfivlpis, nfivlcofins) select nfcod, 1, s, s, 1 + "
                     "(nfcod * 5 + s) % 500, 1 + (nfcod * 5 + s) % 500, 1, 10, 10, 100, 0, '000', case when nfopnfcod "
                     "= 910 then 1102 when s = 5 then 5403 when s = 4 then 6102 else 5102 end, 100, 12, 12, 0, 0, case "
                     "when s = 5 then 3 else 0 end, 0, 0, 0, 0, '01', 1.65, 7.6, 1.65, 7.6 from nf, generate_series(1, "
                     "5) s where nfcod <= %1 + %2;"
                     "insert into cpr (cprempparcod, cprcod, cprtipo, cprnfcod, cprvt, cprdemi) select 1, nfcod, 'CRC', "
                     "nfcod, 500, nfcadhorario from nf where nfcod <= %1 + %2;"
                     "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgtccod, cprpgdvenc) "
                     "select 1, cprcod, p, 250, 81, cprdemi::date + 30 * p from cpr, generate_series(1, 2) p;"
                     "analyze nf; analyze nfe; analyze nfi; analyze cpr; analyze cprpg; analyze par; analyze pro; "
                     "analyze uve; analyze est")
                     .arg(kGrande)
                     .arg(kPequeno));
    }
};

double Dexion(const QDate& inicio, const QDate& fim)
{
    QTemporaryDir pasta;
    TParametrosLivroDexion p;
    p.Empresa = 1;
    p.Inicio = inicio;
    p.Fim = fim;
    p.Pasta = pasta.path();
    const auto t = bench::Relogio::now();
    if (GerarArquivoDexion(dbkuo(), p, {}).isEmpty())
        throw std::runtime_error("no file written");
    return bench::Ms(t);
}

// The period's rows as plain SELECTs, every row read: the invoices with their parties and the items with their
// products and packagings.
double Bare(const QDate& inicio, const QDate& fim)
{
    const QVariantList periodo{inicio, fim};
    const auto t = bench::Relogio::now();
    double soma = 0;
    const pg::Result notas = ExecutarSQL(
        dbkuo(),
        QStringLiteral("select nfcod, nfparcod, parcnpjcpf, parierg, nfnum, nfserie, nfdtemi, nfcadhorario, nfvl, "
                       "nfvlpro, nfvldesc, nfopnfcod from nf join par on parcod = nfparcod where cast(nfcadhorario as "
                       "date) between :0 and :1 and nfempparcod = 1"),
        periodo);
    for (int l = 0; l < notas.rows(); ++l)
        soma += QString::fromLatin1(notas.rawValue(l, 8)).toDouble();
    const pg::Result itens = ExecutarSQL(
        dbkuo(),
        QStringLiteral("select nfinfcod, nfiprocod, prodes, uveun, nfiqtde, nfivlunit, nfivl, nficstcod, nficfopcod, "
                       "nfibcicms, nfialiqicms, nfivlicms, nfivlicmsst, nfivlipi, nfivlpis, nfivlcofins from nf join nfi "
                       "on nfinfcod = nfcod join pro on procod = nfiprocod join uve on uvecod = nfiuvecod where "
                       "cast(nfcadhorario as date) between :0 and :1 and nfempparcod = 1"),
        periodo);
    for (int l = 0; l < itens.rows(); ++l)
        soma += QString::fromLatin1(itens.rawValue(l, 6)).toDouble();
    benchmark::DoNotOptimize(soma);
    return bench::Ms(t);
}

void BM_LivroDexion(benchmark::State& state)
{
    static Banco banco;
    const QDate novembro(2026, 11, 1), fimNovembro(2026, 11, 30);
    double dexion = 0, bare = 0, pequeno = 0;
    for (auto _ : state) {
        Dexion(novembro, fimNovembro); // warm-up
        Bare(novembro, fimNovembro);
        bare = Bare(novembro, fimNovembro);
        dexion = Dexion(novembro, fimNovembro);
        pequeno = Dexion(QDate(2026, 10, 1), QDate(2026, 10, 31));
    }
    state.counters["ms_dexion"] = dexion;
    state.counters["ms_bare"] = bare;
    bench::Razao(state, "dexion/bare", dexion / bare, 20);
    bench::Razao(state, "custo20000/custo1000", (dexion / kGrande) / (pequeno / kPequeno), 1.5);
}
BENCHMARK(BM_LivroDexion)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
