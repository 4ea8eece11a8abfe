// The query routines' cost over the bare round trip: AbrirConsultaValor for one row against PQexecParams of the
// same statement on the same database, in the same run. Run by hand, it starts a private cluster of its own.
#include "BancoBench.h"
#include "ComandoSQL.h"
#include "EventosConsulta.h"
#include "ValoresPg.h"

#include <libpq-fe.h>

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

void BM_PQexecParams(benchmark::State& state)
{
    PGconn* conn = banco().bruta.raw();
    const Oid tipos[1] = {23};
    for (auto _ : state) {
        const char* valores[1] = {"1"};
        PGresult* r = PQexecParams(conn, kSQLBruto, 1, tipos, valores, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != 1)
            state.SkipWithError("query failed");
        benchmark::DoNotOptimize(PQgetvalue(r, 0, 0));
        PQclear(r);
    }
}

void BM_AbrirConsultaValor(benchmark::State& state)
{
    banco();
    const QVariant codigo(1);
    for (auto _ : state) {
        const QVariant v = AbrirConsultaValor(kSQL, codigo);
        benchmark::DoNotOptimize(v);
    }
}

void BM_TQueryOpen(benchmark::State& state)
{
    banco();
    TQuery q(kSQL);
    for (auto _ : state) {
        q.Open(1);
        benchmark::DoNotOptimize(q["pardes"].AsString());
        q.Close();
    }
}

// The layer's own work of one AbrirConsultaValor without the server: translation lookup, binding, and reading a
// row of three columns (two texts and a timestamp) into typed values.
void BM_CamadaSemServidor(benchmark::State& state)
{
    PGresult* r = PQmakeEmptyPGresult(nullptr, PGRES_TUPLES_OK);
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
    const QVariant codigo(1);
    for (auto _ : state) {
        const auto t = TraduzirSQL(kSQL);
        const std::vector<QVariant> valores = ValoresPosicionais(*t, codigo);
        QByteArray texto;
        unsigned int tipo = 0;
        CodificarParametro(valores[0], texto, tipo);
        QVariantList linha;
        for (int c = 0; c < 3; ++c)
            linha.append(LerValorPg(PQgetvalue(r, 0, c), PQgetlength(r, 0, c), TipoCampoPg(PQftype(r, c))));
        benchmark::DoNotOptimize(linha);
    }
    PQclear(r);
}
BENCHMARK(BM_CamadaSemServidor);

// Interleaved so that the server's state drifts the same way for both.
BENCHMARK(BM_PQexecParams)->MinTime(1.0);
BENCHMARK(BM_AbrirConsultaValor)->MinTime(1.0);
BENCHMARK(BM_PQexecParams)->MinTime(1.0);
BENCHMARK(BM_AbrirConsultaValor)->MinTime(1.0);
BENCHMARK(BM_TQueryOpen)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarks(argc, argv); }
