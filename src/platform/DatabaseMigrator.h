#pragma once
// Brings a database to the program's schema: db/migrations/NNNN_*.sql in order, each once (recorded in
// table schema_migrations), then every db/functions/*.sql again, then, for a database that had no schema yet,
// db/seed/*.sql. The scripts are compiled into the program. The program and the tests both go through here.

#include "PgConnection.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavoren {

struct MigrationOptions {
    QString scriptRoot = QStringLiteral(":/db"); // folder holding migrations/, functions/ and seed/
    // Values the seed reads as current_setting('tavoren.<key>'), e.g. the support login's password. They are
    // bound as parameters, never written into SQL text.
    QMap<QString, QString> seedSettings;
    std::function<void(const QString& step)> progress; // one call per script applied
};

struct MigrationReport {
    QStringList applied; // migrations applied by this run, by file name
    int functionFiles = 0;
    bool seeded = false;
};

// Throws pg::PgError naming the script that failed; the failing script's changes are rolled back.
MigrationReport migrateDatabase(pg::Connection& db, const MigrationOptions& options = {});

// Names of the migrations recorded in the database.
QStringList appliedMigrations(pg::Connection& db);

} // namespace tavoren
