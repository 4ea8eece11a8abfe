// The query routines' cost over the bare round trip: AbrirConsultaValor and a TQuery for one row against
// PQexecParams of the same statement on the same database, in turn, and the layer's own share without the server.
// Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "framework/data/ComandoSQL.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/ValoresPg.h"

#include <libpq-fe.h>

#include <chrono>

using namespace tavoren;

namespace {

struct Banco : bench::BancoClonado {
    pg::Connection bruta; // a second connection for the bare libpq calls

    Banco() { bruta.open(Parametros()); }
    ~Banco() { bruta.close(); }
};

Banco& banco()
{
    static Banco b;
    return b;
}

const QString kSQL = QStringLiteral("select pardes, parfan, pardcad from par where parcod = :0");
const char* const kSQLBruto = "select pardes, parfan, pardcad from par where parcod = $1";

// One bare round trip: PQexecParams of the statement on the second connection.
void Bruta(PGconn* conn, benchmark::State& state)
{
    const Oid tipos[1] = {23};
    const char* valores[1] = {"1"};
    PGresult* r = PQexecParams(conn, kSQLBruto, 1, tipos, valores, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != 1)
        state.SkipWithError("query failed");
    benchmark::DoNotOptimize(PQgetvalue(r, 0, 0));
    PQclear(r);
}

// A result of one row as the server sends it for the statement: two texts and a timestamp.
struct ResultadoPronto {
    PGresult* r = PQmakeEmptyPGresult(nullptr, PGRES_TUPLES_OK);
    ResultadoPronto()
    {
        PGresAttDesc att[3] = {};
        char n0[] = "pardes", n1[] = "parfan", n2[] = "pardcad";
        att[0] = {n0, 0, 0, 0, 1043, -1, 84};
        att[1] = {n1, 0, 0, 0, 1043, -1, 84};
        att[2] = {n2, 0, 0, 0, 1114, 8, -1};
        PQsetResultAttrs(r, 3, att);
        char v0[] = "EMPRESA PADRÃO", v2[] = "2024-05-10 18:30:00.123456";
        PQsetvalue(r, 0, 0, v0, int(sizeof v0 - 1));
        PQsetvalue(r, 0, 1, v0, int(sizeof v0 - 1));
        PQsetvalue(r, 0, 2, v2, int(sizeof v2 - 1));
    }
    ~ResultadoPronto() { PQclear(r); }
};

// The layer's own work of one AbrirConsultaValor without the server: translation lookup, binding, and reading the
// row into typed values.
void CamadaSemServidor(const ResultadoPronto& pronto, const QVariant& codigo)
{
    const auto t = TraduzirSQL(kSQL);
    const std::vector<QVariant> valores = ValoresPosicionais(*t, codigo);
    QByteArray texto;
    unsigned int tipo = 0;
    CodificarParametro(valores[0], texto, tipo);
    QVariantList linha;
    for (int c = 0; c < 3; ++c)
        linha.append(LerValorPg(PQgetvalue(pronto.r, 0, c), PQgetlength(pronto.r, 0, c), TipoCampoPg(PQftype(pronto.r, c))));
    benchmark::DoNotOptimize(linha);
}

// In turn, so that all see the same load and the server's state drifts the same way: the bare round trip, one
// AbrirConsultaValor, one TQuery opened and closed, and the layer's work without the server (ten times, it is
// short), each over the bare round trip.
void BM_ConsultaSobreLibpq(benchmark::State& state)
{
    PGconn* conn = banco().bruta.raw();
    const QVariant codigo(1);
    TQuery q(kSQL);
    const ResultadoPronto pronto;
    using Relogio = std::chrono::steady_clock;
    Relogio::duration bruta{}, consulta{}, tquery{}, camada{};
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        Bruta(conn, state);
        const auto t1 = Relogio::now();
        benchmark::DoNotOptimize(AbrirConsultaValor(kSQL, codigo));
        const auto t2 = Relogio::now();
        q.Open(1);
        benchmark::DoNotOptimize(q["pardes"].AsString());
        q.Close();
        const auto t3 = Relogio::now();
        for (int i = 0; i < 10; ++i)
            CamadaSemServidor(pronto, codigo);
        const auto t4 = Relogio::now();
        bruta += t1 - t0;
        consulta += t2 - t1;
        tquery += t3 - t2;
        camada += (t4 - t3) / 10;
    }
    bench::Razao(state, "AbrirConsultaValor/libpq", double(consulta.count()) / double(bruta.count()), 1.5);
    bench::Razao(state, "TQuery/libpq", double(tquery.count()) / double(bruta.count()), 1.5);
    bench::Razao(state, "camada/libpq", double(camada.count()) / double(bruta.count()), 0.5);
}
BENCHMARK(BM_ConsultaSobreLibpq)->UseRealTime()->MinTime(bench::Tamanho(2.0, 0.000001));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
