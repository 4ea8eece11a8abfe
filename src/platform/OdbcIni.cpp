/*
 * Finds a named data source in the odbc.ini files and turns it into PostgreSQL connection
 * parameters; findDataSource keeps the port as written and connectionParams interprets it.
 */
#include "OdbcIni.h"

#include "IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace tavoren {

pg::ConnectionParams DataSource::connectionParams() const
{
    pg::ConnectionParams p;
    p.host = servername;
    bool ok = false;
    const int n = port.trimmed().toInt(&ok);
    // " 5433 " is trimmed and gives 5433; an empty, non-numeric, zero or negative port gives 5432.
    p.port = ok && n > 0 ? n : 5432;
    p.database = database;
    p.user = username;
    p.password = password;
    return p;
}

QStringList odbcIniFiles()
{
    QStringList files;
    const QString env = qEnvironmentVariable("ODBCINI");
    if (!env.isEmpty())
        files << env;
    files << QDir::homePath() + QStringLiteral("/.odbc.ini") << QStringLiteral("/etc/odbc.ini");
    return files;
}

std::optional<DataSource> findDataSource(const QString& name, const QStringList& files)
{
    for (const QString& file : files) {
        if (!QFileInfo::exists(file))
            continue;
        IniFile ini(file);
        if (!ini.sectionExists(name))
            continue;
        // The entry is taken from this one file: a key left out here is not looked up in the files
        // after it.
        DataSource ds;
        ds.name = name;
        ds.file = file;
        ds.servername = ini.readString(name, QStringLiteral("Servername"));
        ds.port = ini.readString(name, QStringLiteral("Port"));
        ds.database = ini.readString(name, QStringLiteral("Database"));
        ds.username = ini.readString(name, QStringLiteral("Username"));
        ds.password = ini.readString(name, QStringLiteral("Password"));
        return ds;
    }
    return std::nullopt;
}

} // namespace tavoren
