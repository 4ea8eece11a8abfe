#pragma once
// Which database the program works on: the odbc.ini data source named like the alias, or, when there is none,
// the workstation's embedded database.

#include "EmbeddedDatabase.h"
#include "OdbcIni.h"

namespace tavoren {

struct DatabaseLocation {
    pg::ConnectionParams params;
    std::optional<DataSource> dataSource; // set when the alias names a configured data source
    bool embedded = false;
    MigrationReport migrations;           // what the embedded default applied on this start
};

// "Tavoren", or "Tavoren_Ext" when the program was started with a non-empty first parameter.
QString databaseAlias(const QStringList& arguments);

DatabaseLocation locateDatabase(const QString& alias, const std::function<void(const QString&)>& progress = {});

} // namespace tavoren
