#pragma once
// Data sources in odbc.ini form stand in for the original platform's ODBC data sources: a section named like
// the data source, with keys Servername, Port, Database, Username and Password.

#include "PgConnection.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tavoren {

struct DataSource {
    QString name;
    QString file; // the odbc.ini it came from
    QString servername;
    QString port;     // as written; empty when not set
    QString database;
    QString username;
    QString password;

    pg::ConnectionParams connectionParams() const; // port 5432 when none is set
};

// The files searched, in order: $ODBCINI when set, ~/.odbc.ini, /etc/odbc.ini.
QStringList odbcIniFiles();
// The first file that has a section named `name` wins.
std::optional<DataSource> findDataSource(const QString& name, const QStringList& files = odbcIniFiles());

} // namespace tavoren
