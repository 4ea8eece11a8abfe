/*
 * Picks the alias from the command line and resolves it to connection parameters. A configured
 * data source returns early, so the embedded database is prepared only when none is found.
 */
#include "DatabaseLocation.h"

namespace tavoren {

QString databaseAlias(const QStringList& arguments)
{
    // The size test must come first, as at(1) needs a second element.
    return arguments.size() > 1 && !arguments.at(1).isEmpty() ? QStringLiteral("Tavoren_Ext")
                                                              : QStringLiteral("Tavoren");
}

DatabaseLocation locateDatabase(const QString& alias, const std::function<void(const QString&)>& progress)
{
    DatabaseLocation loc;
    loc.dataSource = findDataSource(alias);
    if (loc.dataSource) {
        loc.params = loc.dataSource->connectionParams();
        return loc;
    }
    loc.embedded = true;
    loc.params = EmbeddedDatabase::ensure(EmbeddedDatabase::defaultRoot(), [] { return loadInstallSecrets(); },
                                          &loc.migrations, progress);
    return loc;
}

} // namespace tavoren
