#pragma once
// The workstation's own database when no data source is configured: a private cluster under the user's data
// folder, its database "tavoren" owned by the program's role, kept at the program's schema.

#include "DatabaseMigrator.h"
#include "InstallSettings.h"
#include "PgCluster.h"

namespace tavoren {

// Creates the program's roles when missing and (re)sets their passwords from the settings. The passwords are
// sent already SCRAM-hashed, so the server never sees or logs them. `super` is a superuser connection.
void ensureRoles(pg::Connection& super, const InstallSecrets& secrets);

// Creates `database` owned by the program's role when it does not exist.
void ensureDatabase(pg::Connection& super, const QString& database);

struct EmbeddedDatabase {
    static QString defaultRoot(); // <XDG data home>/Tavoren/pgsql
    static constexpr const char* kDatabase = "tavoren";

    // Starts (first run: creates) the cluster, the roles and the database, migrates it, and returns how the
    // program's role connects to it. Throws ClusterError or pg::PgError with a message for the user.
    // Two starts at once on one root take turns (ClusterStartLock): the second waits, then finds the first one's
    // cluster running. `secrets` is read inside that turn, so two first starts draw one set of passwords.
    static pg::ConnectionParams ensure(const QString& root, const std::function<InstallSecrets()>& secrets,
                                       MigrationReport* report = nullptr,
                                       const std::function<void(const QString&)>& progress = {});
    static pg::ConnectionParams ensure(const QString& root, const InstallSecrets& secrets,
                                       MigrationReport* report = nullptr,
                                       const std::function<void(const QString&)>& progress = {});
};

} // namespace tavoren
