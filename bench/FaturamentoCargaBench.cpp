// Invoicing a load: the same 200-order load (five lines an order, the products in batches) invoiced by the load
// invoicing screen (TFormFat: the database's f_realizar_faturamento per order) and by the client-side invoicing
// (FaturarCarga), each against bare inserts of the rows that invoicing wrote (headers, items, batches, status rows,
// NF-e records, receivables and installments, one INSERT a row). "tela/insercao" must stay within 5 and
// "cliente/insercao" within 10; "custo200/custo20" is the time per invoice of a 200-order load over that of a
// 20-order one (at most 1.5: flat). Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "TelasBench.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "invoicing/billing/UnFaturarCarga.h"
#include "invoicing/billing/UnFormFat.h"
#include "tests/support/ScriptedAnswers.h"

#include <QApplication>

#include <chrono>

using namespace tavoren;

namespace {

using bench::Ms;
using bench::Relogio;

struct Banco : bench::BancoClonado {
    Banco()
    {
        Executar("insert into mun (muncod, mundes, munufsigla) values (4314902, 'Porto Alegre', 'RS') on conflict do "
                 "nothing; update par set parmuncod = 4314902 where parcod = 1;"
                 "insert into rota (rotacod, rotades) values (1, 'CENTRO') on conflict do nothing;"
                 "insert into loc (loccod, locdes, locrotacod, locseq) values (1, 'CENTRO', 1, 1) on conflict do nothing;"
                 "insert into par (parcod, pardes, parsit, parmuncod) select 1000 + g, 'CLIENTE ' || g, 'A', 4314902 "
                 "from generate_series(1, 400) g;"
                 "insert into cli (cliparcod, clicontricms, climuncodent, cliloccod) select 1000 + g, 'S', 4314902, 1 "
                 "from generate_series(1, 400) g;"
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnftopnfcod, opnfesp, opnfnat, opnfsit, opnfcpr) values "
                 "(1, 'VENDA', 'GC', 'VE', 'NF', 'S', 'A', 'S');"
                 "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 1, 1);"
                 "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 1, 0, '1');"
                 "insert into gt (gtcod, gtdes, gtaliqicms, gtcst, gtcfopcod) values (1, 'TRIBUTADO', 18, '000', 5102);"
                 "insert into tc (tccod, tcdes, tctdoc) values (1, 'DINHEIRO', 'DH');"
                 "insert into plpg (plpgcod, plpgdes) values (1, 'A VISTA');"
                 "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
                 "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
                 "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) select 100 + g, 'PRODUTO ' || g, "
                 "1, 1, '10063021' from generate_series(1, 5) g;"
                 "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uveestprocod, "
                 "uveestempparcod, uvepesobruto, uvepesoliq, uvevolume) select 5000 + g, 100 + g, 'P', 'UN', 1, 1, 100 + g, 1, 1, "
                 "1, 1 from generate_series(1, 5) g;"
                 "insert into est (estempparcod, estprocod, estqtde, estqtderes, estgtcode, estgtcodi) select 1, "
                 "100 + g, 1000000, 0, 1, 1 from generate_series(1, 5) g;"
                 "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedtvenc, lotedes, ltempparcod, "
                 "ltestoque) select g, 100 + g, 'L-' || g, '2026-01-01', '2027-06-30', 'LOTE', 1, 1000000 from "
                 "generate_series(1, 5) g");
        Sessao().Empresa = 1;
        Sessao().Usuario = 2;
        Sessao().Login = QStringLiteral("tavoren");
        TControleTransacao::DefinirDatabase(&dbkuo());
    }
    // Load `carga` of `n` orders from `primeiro`, five lines each, one client an order.
    static void Carga(int carga, int primeiro, int n)
    {
        Executar(QStringLiteral("insert into car (carcod, carempparcod, carnum, carsta, carveicod, carmotparcod) values "
                                "(%1, 1, %1, 'MT', null, null);"
                                "insert into pv (pvcod, pvempparcod, pvsta, pvsit, pvbloq, pvopnfcod, pvcliparcod, "
                                "pvcarcod, pvtccod, pvplpgcod, pvvltotal, pvvltotalate, pvvltotalatecar, pvvtate, "
                                "pvvtatecar) select g, 1, 'AA', 'APROVADO', 'N', 1, 1000 + (g % 400) + 1, %1, 1, 1, 50, "
                                "50, 50, 50, 50 from generate_series(%2, %3) g;"
                                "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviseq, pviuvecod, "
                                "pviuvessegcod, pviuveun, pviuvemult, pviqtde, pviqtdeate, pviqtdeatecar, pvivv, "
                                "pvivvate) select g, 1, 100 + s, s, 5000 + s, 1, 'UN', 1, 2, 2, 2, 5, 5 from "
                                "generate_series(%2, %3) g, generate_series(1, 5) s; analyze pv; analyze pvi")
                     .arg(carga)
                     .arg(primeiro)
                     .arg(primeiro + n - 1));
    }
    static TDadosFaturamento Dados()
    {
        TDadosFaturamento d;
        d.Emissao = QDate::currentDate();
        d.Saida = d.Emissao;
        d.HoraSaida = QTime(8, 0);
        return d;
    }
};

// The tables an invoicing run writes, and how to find the rows of a load's invoices.
const char* const kTabelas[][2] = {
    {"nf", "nfcarcod = %1"},
    {"nfi", "nfinfcod in (select nfcod from nf where nfcarcod = %1)"},
    {"nfilote", "nfilotenfcod in (select nfcod from nf where nfcarcod = %1)"},
    {"nfs", "(nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie) in (select nfempparcod, nfparcod, nfnum, nfserie from "
            "nf where nfcarcod = %1)"},
    {"nfe", "nfe_nfcod in (select nfcod from nf where nfcarcod = %1)"},
    {"cpr", "cprnfcod in (select nfcod from nf where nfcarcod = %1)"},
    {"cprpg", "(cprpgcprempparcod, cprpgcprcod) in (select cprempparcod, cprcod from cpr where cprnfcod in (select nfcod "
              "from nf where nfcarcod = %1))"},
};

// Milliseconds to write again, one INSERT a row, every row the invoicing of load `carga` wrote (they are deleted
// first, items before their headers, then written in one transaction).
double Insercoes(int carga)
{
    struct TLinhas {
        QString insercao;
        QList<QVariantList> valores;
    };
    QList<TLinhas> todas;
    for (const auto& t : kTabelas) {
        const QString onde = QString::fromLatin1(t[1]).arg(carga);
        TQuery q(QStringLiteral("select * from ") + QLatin1String(t[0]) + QStringLiteral(" where ") + onde);
        q.Open();
        TLinhas l;
        QStringList colunas, marcas;
        for (int i = 0; i < q.FieldCount(); ++i) {
            colunas << q.Fields(i).FieldName();
            marcas << QStringLiteral(":%1").arg(i);
        }
        l.insercao = QStringLiteral("insert into ") + QLatin1String(t[0]) + QStringLiteral(" (") + colunas.join(u',')
            + QStringLiteral(") values (") + marcas.join(u',') + u')';
        for (q.First(); !q.Eof(); q.Next()) {
            QVariantList v;
            for (int i = 0; i < q.FieldCount(); ++i)
                v << q.Fields(i).Value();
            l.valores << v;
        }
        todas << l;
    }
    for (int i = std::size(kTabelas) - 1; i >= 0; --i)
        bench::BancoClonado::Executar(QStringLiteral("delete from ") + QLatin1String(kTabelas[i][0])
                                      + QStringLiteral(" where ") + QString::fromLatin1(kTabelas[i][1]).arg(carga));
    // Written in the tables' order: headers before their items, entries before their installments.
    const auto inicio = Relogio::now();
    dbkuo().StartTransaction();
    for (const TLinhas& t : todas)
        for (const QVariantList& v : t.valores)
            ExecutarComando(t.insercao, v);
    dbkuo().Commit();
    return Ms(inicio);
}

double PelaTela(int carga)
{
    TFormFat f;
    f.QueryCar.Open(QVariantList{carga, 1});
    f.EditT->setText(QStringLiteral("0"));
    const auto inicio = Relogio::now();
    f.tbFaturarClick();
    const double t = Ms(inicio);
    if (AbrirConsultaValor(QStringLiteral("select count(*) from nf where nfcarcod = :0"), carga).toInt() == 0)
        std::cerr << f.MemoMensagem->toPlainText().toStdString() << "\n";
    return t;
}

double PeloCliente(int carga)
{
    const auto inicio = Relogio::now();
    if (!FaturarCarga(carga, 1, {}, Banco::Dados(), QString(), false))
        std::cerr << "FaturarCarga failed\n";
    return Ms(inicio);
}

void BM_FaturamentoCarga(benchmark::State& state)
{
    // A clone of this call's own: each repetition sets up its rows afresh.
    Banco banco;
    test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    Banco::Carga(1, 1, 20);
    Banco::Carga(2, 101, 20);
    Banco::Carga(3, 1001, 200);
    Banco::Carga(4, 2001, 200);
    Banco::Carga(5, 3001, 20); // warm-up
    double tela20 = 0, cliente20 = 0, tela200 = 0, cliente200 = 0, insTela = 0, insCliente = 0;
    for (auto _ : state) {
        PeloCliente(5);
        tela20 = PelaTela(1);
        cliente20 = PeloCliente(2);
        tela200 = PelaTela(3);
        cliente200 = PeloCliente(4);
        insTela = Insercoes(3);
        insCliente = Insercoes(4);
    }
    state.counters["tela_ms_200"] = tela200;
    state.counters["cliente_ms_200"] = cliente200;
    state.counters["insercao_ms_200"] = insCliente;
    bench::Razao(state, "tela/insercao", tela200 / insTela, 5);
    bench::Razao(state, "cliente/insercao", cliente200 / insCliente, 10);
    bench::Razao(state, "tela custo200/custo20", (tela200 / 200) / (tela20 / 20), 1.5);
    bench::Razao(state, "cliente custo200/custo20", (cliente200 / 200) / (cliente20 / 20), 1.5);
}
BENCHMARK(BM_FaturamentoCarga)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }
