// Starts and stops the test run's PostgreSQL cluster for CTest's setup and cleanup steps, and checks that every
// discovered test is handed that cluster and a time limit (`ctest --show-only=json-v1` read back).
#include "TestCluster.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

bool contem(const QJsonValue& valor, const QString& texto, bool prefixo)
{
    const QJsonArray lista = valor.isArray() ? valor.toArray() : QJsonArray{valor};
    for (const QJsonValue& v : lista) {
        const QString s = v.toString();
        if (prefixo ? s.startsWith(texto) : s == texto)
            return true;
    }
    return false;
}

// A GoogleTest case (its command filters one test) must require the cluster fixture, carry the cluster's state
// file in its environment and have a time limit of its own; anything else has at least the time limit.
int verificarTestes(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "verificar-testes: cannot read %s\n", qPrintable(arquivo));
        return 2;
    }
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &erro);
    if (doc.isNull()) {
        std::fprintf(stderr, "verificar-testes: %s: %s\n", qPrintable(arquivo), qPrintable(erro.errorString()));
        return 2;
    }
    const QJsonArray testes = doc.object().value(QLatin1String("tests")).toArray();
    int faltas = 0;
    for (const QJsonValue& t : testes) {
        const QJsonObject teste = t.toObject();
        const QString nome = teste.value(QLatin1String("name")).toString();
        QJsonObject props;
        for (const QJsonValue& p : teste.value(QLatin1String("properties")).toArray())
            props.insert(p.toObject().value(QLatin1String("name")).toString(), p.toObject().value(QLatin1String("value")));
        QStringList falta;
        if (!props.contains(QLatin1String("TIMEOUT")))
            falta << QStringLiteral("TIMEOUT");
        const bool gtest = contem(teste.value(QLatin1String("command")), QStringLiteral("--gtest_filter="), true);
        if (gtest) {
            if (!contem(props.value(QLatin1String("FIXTURES_REQUIRED")), QStringLiteral("tavoren_pg"), false))
                falta << QStringLiteral("FIXTURES_REQUIRED tavoren_pg");
            if (!contem(props.value(QLatin1String("ENVIRONMENT")), QStringLiteral("TAVOREN_TEST_CLUSTER_STATE=/"), true))
                falta << QStringLiteral("ENVIRONMENT TAVOREN_TEST_CLUSTER_STATE");
        }
        if (!falta.isEmpty()) {
            if (faltas < 20)
                std::fprintf(stderr, "verificar-testes: %s lacks %s\n", qPrintable(nome), qPrintable(falta.join(", ")));
            ++faltas;
        }
    }
    if (testes.isEmpty()) {
        std::fprintf(stderr, "verificar-testes: no test in %s\n", qPrintable(arquivo));
        return 1;
    }
    if (faltas) {
        std::fprintf(stderr, "verificar-testes: %d of %lld tests lack the run's cluster or a time limit\n", faltas,
                     static_cast<long long>(testes.size()));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tavoren_testcluster start|stop STATEFILE | verificar-testes CTEST_JSON\n");
        return 2;
    }
    const QString cmd = QString::fromLocal8Bit(argv[1]);
    const QString state = QString::fromLocal8Bit(argv[2]);
    if (cmd == QLatin1String("verificar-testes"))
        return verificarTestes(state);
    try {
        if (cmd == QLatin1String("start")) {
            if (QFile::exists(state)) // left over by an interrupted run
                tavoren::test::TestCluster::attach(state)->destroy();
            auto cluster = tavoren::test::TestCluster::create();
            cluster->writeState(state);
            std::printf("test cluster at %s\n", qPrintable(cluster->root()));
            cluster.release(); // stays up for the run; the stop step removes it
            return 0;
        }
        if (cmd == QLatin1String("stop")) {
            if (QFile::exists(state)) {
                tavoren::test::TestCluster::attach(state)->destroy();
                QFile::remove(state);
            }
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavoren_testcluster: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: tavoren_testcluster start|stop STATEFILE | verificar-testes CTEST_JSON\n");
    return 2;
}
