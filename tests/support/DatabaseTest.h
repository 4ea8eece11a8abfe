#pragma once
// Base fixture of tests that need the database: each test gets a fresh database cloned from the template
// (schema, functions and seed applied once per run) and a connection to it as the program's role. The database is
// dropped after the test, also when it failed.

#include "TestCluster.h"

#include "framework/data/ComandoSQL.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace tavoren::test {

// Creates a database cloned from the template; returns its name.
QString cloneTemplate(TestCluster& cluster);
void dropDatabase(TestCluster& cluster, const QString& name);

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TestCluster& cluster() { return TestCluster::instance(); }
    const QString& databaseName() const { return m_name; }
    // How the program connects to this test's database (the program's role and password).
    pg::ConnectionParams params() const { return m_params; }
    pg::Connection& db() { return m_db; }
    // The rows of a query on db() as "a,b;c,d" (columns joined by ',', rows by ';').
    QString linhas(const QString& sql);
    // The same for a statement with its values (bound as the program binds them).
    QString linhas(const TTrechoSQL& trecho);
    // A thread that runs `depois` once `sessoes` sessions of this test's database wait on a lock (20 seconds at
    // most): another station's commit taken only when this one is blocked on the row it holds. The caller joins it.
    std::thread QuandoBloquear(std::function<void()> depois, int sessoes = 1);
    // Waits, watching on a connection of its own, until `sessoes` sessions of this test's database wait on a lock
    // (20 seconds at most); false when they never did.
    bool AguardarBloqueio(int sessoes = 1) const;
    // The environment of a workstation program of the tests on this test's database: the system's, the connection
    // in <prefixo>HOST, PORT, BANCO, USUARIO and SENHA, and the offscreen platform.
    QProcessEnvironment AmbienteEstacao(const QString& prefixo) const;
    // Two workstations let in one after the other on a row: a third session holds `trava` (a "select ... for update"
    // of the row), `primeiro` starts and waits on it, then `segundo` waits behind it, then the row is let go; returns
    // once both are done. The first to wait is the first let in.
    void CorrerBloqueados(const char* trava, const std::function<void()>& primeiro,
                          const std::function<void()>& segundo);

private:
    static QString texto(const pg::Result& r);
    QString m_name;
    pg::ConnectionParams m_params;
    pg::Connection m_db;
};

} // namespace tavoren::test
