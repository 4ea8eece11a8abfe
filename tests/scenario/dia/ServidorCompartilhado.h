#pragma once
// A shared server as a distributor installs one for its workstations: a PostgreSQL cluster of its own listening on
// TCP loopback, where every role logs in by password (scram-sha-256), holding one database cloned from the
// program's template, or an empty one as the installer creates it for the upgrade command to set up; and a
// workstation's home folder whose ~/.odbc.ini names it by the data source "Tavoren", as
// the README has a user write it. Everything is removed with the object (the server stopped, its folders and the
// home deleted); a test process that dies leaves it to the next run's orphan removal.

#include "platform/PgConnection.h"

#include <QTemporaryDir>

#include <memory>

namespace tavoren::test {
class TestCluster;
}

namespace tavoren::cenario {

// What the server's database holds at first: a clone of the program's template, or nothing yet (owned by the
// program's role, open to the report role, as docs/deployment.md has the installer create it).
enum class TBancoInicial { Modelo, Vazio };

class TServidorCompartilhado {
public:
    explicit TServidorCompartilhado(TBancoInicial inicial = TBancoInicial::Modelo);
    ~TServidorCompartilhado();
    TServidorCompartilhado(const TServidorCompartilhado&) = delete;
    TServidorCompartilhado& operator=(const TServidorCompartilhado&) = delete;

    // The program's role on the database, through TCP with its password.
    pg::ConnectionParams Parametros() const;
    // The report role on the database, through TCP with its password.
    pg::ConnectionParams Consulta() const;
    // The cluster's own user through its socket (for what a test inspects beside the program).
    pg::ConnectionParams Administrador() const;
    // The workstations' odbc.ini.
    QString OdbcIni() const { return m_home.filePath(QStringLiteral(".odbc.ini")); }
    // The workstations' home folder (its .odbc.ini holds the data source).
    QString Home() const { return m_home.path(); }
    // The administrator's restart: fast shutdown (sessions ended, open transactions undone), then start.
    void Reiniciar();
    // The server log's lines from the ERROR/LOG line holding `texto` on, a few each (what a failed test shows).
    QString Log(const QString& texto) const;
    // The server log's file (what a bench copies out before the server goes).
    QString ArquivoLog() const;
    void Parar();
    void Iniciar();

private:
    std::unique_ptr<test::TestCluster> m_cluster;
    QString m_banco;
    QTemporaryDir m_home;
};

} // namespace tavoren::cenario
