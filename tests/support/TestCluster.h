#pragma once
// The test run's private PostgreSQL cluster. Under CTest one cluster serves the whole run: a setup step starts it
// and writes a state file that every test process attaches to (TAVOREN_TEST_CLUSTER_STATE); a cleanup step
// stops and removes it, also after failures. A test binary run by hand starts a cluster of its own and removes it
// at exit.

#include "platform/InstallSettings.h"
#include "platform/PgCluster.h"

#include <memory>

namespace tavoren::test {

inline constexpr const char* kTemplateDatabase = "tavoren_template";

class TestCluster {
public:
    // Creates a fresh cluster in a new temporary folder with roles and the template database. With `tcpAddress`
    // it also listens there at `port`, by password (a shared server, PgCluster::Options::tcpAddress).
    static std::unique_ptr<TestCluster> create(int port = 5432, const QString& tcpAddress = {});
    // Attaches to a cluster described by a state file.
    static std::unique_ptr<TestCluster> attach(const QString& stateFile);
    // The process-wide cluster: attached from $TAVOREN_TEST_CLUSTER_STATE, else created and removed at exit.
    static TestCluster& instance();

    ~TestCluster();

    void writeState(const QString& stateFile) const; // owner-only: it holds the run's random passwords
    void destroy();                                 // stop the server and remove its folders

    const InstallSecrets& secrets() const { return m_secrets; }
    pg::ConnectionParams superuser(const QString& database = QStringLiteral("postgres")) const;
    pg::ConnectionParams appRole(const QString& database) const; // the program's role, as the program connects
    pg::ConnectionParams appRoleTcp(const QString& database) const; // the same through the TCP address
    QString root() const { return m_root; }
    PgCluster& cluster() { return *m_cluster; }

    // Builds the template database from the program's scripts (migrations, functions, seed).
    void buildTemplate();

private:
    TestCluster() = default;
    QString m_root;
    InstallSecrets m_secrets;
    std::unique_ptr<PgCluster> m_cluster;
    bool m_owned = false;
};

} // namespace tavoren::test
