// A future sale's delivery saved against bare inserts of the same rows, in one run: a delivery of one unit of each
// item of a 500-item sale with a lot per item (the number, the sale locked and what remains read again, values in
// proportion, the client's kept stock, the goods and lots out through the stock functions, the NF-e row) against the
// header, its 500 items, 500 lots and the NF-e row inserted bare, one statement a row, in one transaction -
// "gravar/inserir", at most 5. Each side's mean of rolled-back transactions, warmed first. Run by hand, it starts a
// private cluster of its own.
#include "BancoBench.h"
#include "framework/data/Database.h"
#include "framework/data/EventosConsulta.h"
#include "invoicing/futuresales/UnEntregaVendaFutura.h"
#include "invoicing/returns/UnGravacaoDevolucao.h"

#include <QDateTime>

using namespace tavoren;

namespace {

// 500 items when measuring, 20 under the test command. Products, packagings and lots are all
// numbered 1 to kItens, so this one count sizes the seeded stock, the sale, the delivery and the
// bare inserts alike.
const int kItens = bench::Tamanho(500, 20);
// The sale's key is given by hand, which does not advance nf_nfcod_seq; the notes Inserir writes
// take their keys from that sequence.
constexpr int kVenda = 100000;

struct Banco : bench::BancoClonado {
    // The base class is constructed first, so the database is already there when this body loads
    // it.
    Banco()
    {
        // Product g has packaging g and lot g, so each join gives one row per item. Each item sold
        // 100 units for 1000, with 120 of tax at 12% and a cost of 300; one unit is therefore 10,
        // 1.2 and 3, the figures Inserir writes. Stock and lots hold 1000 and the client's kept
        // stock 100, well above the single unit delivered. The closing analyze gives the planner
        // statistics for rows that were only just loaded.
        Executar(QStringLiteral(
                     "insert into par (parcod, pardes, parmuncod, parsit) values (50, 'CLIENTE', 5300108, 'A');"
                     "insert into cli (cliparcod, clicontricms) values (50, 'S');"
                     "update par set parmuncod = 5300108 where parcod = 1;"
                     "insert into unidade (uncod, undes) values ('FD', 'FARDO') on conflict do nothing;"
                     "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
                     "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
                     "insert into pro (procod, prodes, prodeppcod, promarcascod, proncm) select g, 'PRODUTO ' || g, 1, 1,"
                     " '10063021' from generate_series(1, ITENS) g;"
                     "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven,"
                     " uvepesobruto, uvepesoliq, uvevolume) select g, g, 'P', 'FARDO', 'FD', 1, 1, 'S', 5, 4.5, 1 from"
                     " generate_series(1, ITENS) g;"
                     "insert into est (estempparcod, estprocod, estqtde, estqtdecont, estqtderes, estqtdebloq,"
                     " estqtdepend, estqtdediverg) select 1, g, 1000, 1000, 0, 0, 0, 0 from generate_series(1, ITENS) g;"
                     "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes, ltempparcod,"
                     " ltestoque) select g, g, 'A', '2026-01-01', '2027-01-01', 'LOTE ' || g, 1, 1000 from"
                     " generate_series(1, ITENS) g;"
                     "insert into estlote (estloteempparcod, estloteprocod, estlotelotecod, estloteqtde) select 1, g, g,"
                     " 1000 from generate_series(1, ITENS) g;"
                     "insert into estcli (estcliparcod, estcliprocod, estcliuvessegcod, estcliest) select 50, g, 1, 100"
                     " from generate_series(1, ITENS) g;"
                     "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp,"
                     " opnfusaentregafutura) values (500, 'VENDA FUTURA', 'S', 'A', 'VE', 'GC', 'NF', 'S'),"
                     " (700, 'ENTREGA', 'S', 'A', 'SR', 'GC', 'NF', 'S');"
                     "insert into lay (laycod, laydes) values (3, 'ENTREGA') on conflict (laycod) do update set laydes = excluded.laydes;"
                     "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 700, 3);"
                     "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 3, 7000, '3');"
                     "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao,"
                     " nfdtemi, nfcadhorario, nfvl) values (VENDA, 1, 50, 1, '1', 500, 'FT', 'P', now(), now(), 0);"
                     "insert into nfi (nfinfcod, nfiseq, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod,"
                     " nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfiqtde, nfivlunit, nfivl, nfibcicms, nfivlicms,"
                     " nfialiqicms, nficfopcod, nficstcod, nficustoreal) select VENDA, g, 1, 50, 1, '1', g, g, 'FARDO',"
                     " 'FD', 1, 100, 10, 1000, 1000, 120, 12, 5102, '000', 300 from generate_series(1, ITENS) g;"
                     "insert into nfilote (nfilotenfcod, nfilotenfempparcod, nfilotenfparcod, nfilotenfnum,"
                     " nfilotenfserie, nfiloteprocod, nfiloteuvecod, nfiloteuvedes, nfiloteuveun, nfiloteuvemult,"
                     " nfilotelotecod, nfiloteqtde) select VENDA, 1, 50, 1, '1', g, g, 'FARDO', 'FD', 1, g, 100 from"
                     " generate_series(1, ITENS) g;"
                     "insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod) values (VENDA, 1, 1,"
                     " '1', 50);"
                     "analyze nf; analyze nfi; analyze nfilote; analyze est; analyze estlote; analyze uve; analyze estcli")
                     .replace(QStringLiteral("ITENS"), QString::number(kItens))
                     .replace(QStringLiteral("VENDA"), QString::number(kVenda)));
    }
};

// The delivery as the screen hands it: one unit of every item and of its lot.
TEntregaVendaFutura entrega()
{
    // This reads the sale back from the database, so a Banco must have been constructed before the
    // call.
    TEntregaVendaFutura e;
    // The header points at the sale by key, number and series, and carries no number of its own:
    // that is left to the save. Operation 700 is the delivery; the sale was made under 500.
    e.Cabecalho = {{QStringLiteral("nfempparcod"), 1}, {QStringLiteral("nfparcod"), 50},
                   {QStringLiteral("nfopnfcod"), 700}, {QStringLiteral("nfvendfutnfcod"), kVenda},
                   {QStringLiteral("nfvendfutnum"), 1}, {QStringLiteral("nfvendfutserie"), QStringLiteral("1")},
                   {QStringLiteral("nfsta"), QStringLiteral("FT")},
                   {QStringLiteral("nfcadhorario"), QDateTime::currentDateTime()},
                   {QStringLiteral("nfdtemi"), QDateTime::currentDateTime()}, {QStringLiteral("nfcadusuparcod"), 2}};
    // Each sold row is copied whole and only two fields are changed, so the values still stand for
    // 100 units (1000, tax 120) beside a quantity of 1. Bringing them into proportion is part of
    // the work being timed.
    for (QVariantMap r :
         LerLinhasDevolucao(dbkuo(), QStringLiteral("select * from nfi where nfinfcod = :0 order by nfiprocod"), kVenda)) {
        r[QStringLiteral("nfiqtde")] = 1.0;
        // Replaces the sale's 5102 and matches the code on the bare rows, so both sides store the
        // same one.
        r[QStringLiteral("nficfopcod")] = 1202;
        e.Itens << r;
    }
    // Ordered by product like the items, so the lot at a given position belongs to the item at
    // that position.
    for (QVariantMap l : LerLinhasDevolucao(dbkuo(), QStringLiteral("select * from nfilote where nfilotenfcod = :0 order "
                                                                    "by nfiloteprocod"),
                                            kVenda)) {
        // One unit, equal to the item's own quantity: with a single lot per item, the lots add up
        // to what is delivered.
        l[QStringLiteral("nfiloteqtde")] = 1.0;
        e.Lotes << l;
    }
    e.Observacao = QStringLiteral(" Nota de venda futura referente à nota: 1 Serie:1");
    e.Usuario = 2;
    return e;
}

// The same rows written bare.
void Inserir()
{
    // The key is drawn first because the header, items, lots and NF-e row all carry it. A rollback
    // does not give a sequence value back, so each call gets a new key, while number 7001 is
    // reused every time.
    const int nota = AbrirConsultaValor(QStringLiteral("select nextval ('nf_nfcod_seq')")).toInt();
    // The totals are the full-size sums written as literals: 500 items of 10 make 5000, and 500
    // times 1.2 makes 600. Number 7001 and series 3 are repeated in the statements below and must
    // change together.
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, "
                                   "nftipoemissao, nfmodelo, nfdtemi, nfcadhorario, nfvl, nfvlpro, nfbcicms, nfvlicms, "
                                   "nfvendfutnfcod, nfvendfutnum, nfvendfutserie, nfobs) values (:0, 1, 50, 7001, '3', 700, "
                                   "'FT', 'P', '55', now(), now(), 5000, 5000, 5000, 600, :1, 1, '1', 'OBS')"),
                    QVariantList{nota, kVenda});
    // One statement a row is the yardstick, so joining these into a single insert would change
    // what the ratio means. The counter i serves as sequence, product and packaging, as in the
    // seeded data.
    for (int i = 1; i <= kItens; ++i)
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiseq, nfinfempparcod, nfinfparcod, nfinfnum, "
                                       "nfinfserie, nfiprocod, nfiuvecod, nfiuvedes, nfiuveun, nfiuvemult, nfiqtde, "
                                       "nfipqtde, nfivlunit, nfivl, nfibcicms, nfivlicms, nfialiqicms, nficfopcod, "
                                       "nficstcod, nficustoreal) values (:0, :1, 1, 50, 7001, '3', :2, :3, 'FARDO', 'FD', "
                                       "1, 1, 1, 10, 10, 10, 1.2, 12, 1202, '000', 3)"),
                        QVariantList{nota, i, i, i});
    for (int i = 1; i <= kItens; ++i)
        ExecutarComando(QStringLiteral("insert into nfilote (nfilotenfcod, nfilotenfempparcod, nfilotenfparcod, "
                                       "nfilotenfnum, nfilotenfserie, nfiloteprocod, nfiloteuvecod, nfiloteuvedes, "
                                       "nfiloteuveun, nfiloteuvemult, nfilotelotecod, nfiloteqtde, nfilotepqtde) values "
                                       "(:0, 1, 50, 7001, '3', :1, :2, 'FARDO', 'FD', 1, :3, 1, 1)"),
                        QVariantList{nota, i, i, i});
    ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod) "
                                   "values (:0, 1, 7001, '3', 50)"),
                    nota);
}

void BM_EntregaVendaFutura(benchmark::State& state)
{
    // Static, so the seeding happens once even if the library calls this function again, and it
    // stays outside the timed part. It must come before entrega(), which reads the sale.
    static Banco banco;
    // Built once ahead of the measuring, so reading the sale's rows for the screen's part is not
    // charged to the save.
    const TEntregaVendaFutura modelo = entrega();
    bool gravou = true;
    bench::MedirGravarContraInserir(state, 5, Inserir, [&] {
        // A fresh copy for each save, so nothing the save changes in it can reach the next one.
        TEntregaVendaFutura e = modelo;
        // An exception is printed and remembered here rather than thrown through the measuring
        // helper; the flag is checked once the measuring is over.
        try {
            GravarEntregaVendaFutura(e, &dbkuo());
        } catch (const std::exception& erro) {
            std::cerr << erro.what() << "\n";
            gravou = false;
        }
    });
    // A save that fails part way may take less time than a whole one, so its ratio would mean
    // nothing. Marking the error keeps such a run from passing as a result.
    if (!gravou)
        state.SkipWithError("the delivery was not saved");
    // Reported so that a reader can tell a 500-item figure from a 20-item one.
    state.counters["itens"] = kItens;
}
// One iteration is enough because the repeated transactions are run inside
// MedirGravarContraInserir, not by the library's loop.
BENCHMARK(BM_EntregaVendaFutura)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return bench::ExecutarBenchmarks(argc, argv);
}
