/*
 * Creates a PostgreSQL cluster on a free loopback port, puts one database in it and writes an
 * odbc.ini pointing there. The constructor does all of this in order, and the database name it
 * settles on feeds each set of connection parameters handed out later. Stopping, starting and log
 * reading go through the same cluster object until the destructor destroys it.
 */
#include "ServidorCompartilhado.h"

#include "platform/EmbeddedDatabase.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/TestCluster.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>

#include <stdexcept>

#include <unistd.h>

namespace tavoren::cenario {

namespace {

// A port nobody listens on at the moment, on loopback.
int PortaLivre()
{
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("no free TCP port on loopback");
    // Listening on port 0 let the system pick the number; the socket closes on return, freeing it
    // for the cluster to bind.
    return s.serverPort();
}

} // namespace

TServidorCompartilhado::TServidorCompartilhado(TBancoInicial inicial)
    : m_cluster(test::TestCluster::create(PortaLivre(), QStringLiteral("127.0.0.1")))
{
    // The orphan removal of a later run stops and removes it should this process die.
    QFile dono(m_cluster->root() + QStringLiteral("/owner.pid"));
    if (dono.open(QIODevice::WriteOnly))
        dono.write(QByteArray::number(::getpid()));
    // Closing flushes the process id to disk before the slower database setup begins.
    dono.close();
    if (inicial == TBancoInicial::Modelo) {
        m_banco = test::cloneTemplate(*m_cluster);
    } else {
        m_banco = QStringLiteral("tavoren");
        pg::Connection super;
        super.open(m_cluster->superuser());
        ensureDatabase(super, m_banco);
    }
    // Parametros() reads m_banco, so this must follow the branch above.
    const pg::ConnectionParams p = Parametros();
    QFile ini(OdbcIni());
    // Permissions are narrowed to the owner before the password is written.
    if (!ini.open(QIODevice::WriteOnly) || !ini.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        throw std::runtime_error("cannot write the workstation's odbc.ini");
    ini.write(QStringLiteral("[Tavoren]\nServername=%1\nPort=%2\nDatabase=%3\nUsername=%4\nPassword=%5\n")
                  .arg(p.host)
                  .arg(p.port)
                  .arg(p.database, p.user, p.password)
                  .toUtf8());
}

TServidorCompartilhado::~TServidorCompartilhado() { m_cluster->destroy(); }

pg::ConnectionParams TServidorCompartilhado::Parametros() const { return m_cluster->appRoleTcp(m_banco); }

pg::ConnectionParams TServidorCompartilhado::Consulta() const
{
    pg::ConnectionParams p = m_cluster->cluster().tcpConnectionParams(m_banco, QLatin1String(kReportRole));
    p.password = m_cluster->secrets().reportPassword;
    return p;
}

pg::ConnectionParams TServidorCompartilhado::Administrador() const { return m_cluster->superuser(m_banco); }

void TServidorCompartilhado::Parar() { m_cluster->cluster().stop(); }

void TServidorCompartilhado::Iniciar() { m_cluster->cluster().start(); }

QString TServidorCompartilhado::Log(const QString& texto) const
{
    QFile f(m_cluster->cluster().logFile());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    QStringList r;
    // Each match brings up to five following lines, and close matches overlap: hits at 10 and 12
    // give 10-15 and 12-17, repeating 12-15.
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].contains(texto))
            r << linhas.mid(i, 6);
    return r.join(u'\n');
}

QString TServidorCompartilhado::ArquivoLog() const
{
    return m_cluster->cluster().logFile();
}

void TServidorCompartilhado::Reiniciar()
{
    Parar();
    Iniciar();
}

} // namespace tavoren::cenario
