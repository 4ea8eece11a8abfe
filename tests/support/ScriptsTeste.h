#pragma once
// The database scripts on disk, for tests that run the migrator over other scripts than the program's: a copy of
// the program's own to plant a migration in (the way a later release adds one), and those of a past commit of the
// repository (an installation set up by an older release).

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTemporaryDir;

namespace tavoren::pg {
class Connection;
}

namespace tavoren::test {

// Copies the program's scripts (migrations/, functions/, installation/, seed/) under `pasta`; their root for
// MigrationOptions::scriptRoot.
QString CopiarScripts(const QTemporaryDir& pasta);
// The scripts kept in the archive `arquivo` (a db folder as tar.gz), under `pasta`; their root. Throws
// std::runtime_error naming what is missing.
QString ScriptsDoArquivo(const QTemporaryDir& pasta, const QString& arquivo);
// Writes `sql` as `raiz`/`nome` ("migrations/9001_x.sql").
void GravarScript(const QString& raiz, const QString& nome, const QByteArray& sql);
// Replaces `antes` by `depois` in the script `raiz`/`nome`; throws when `antes` is not in it.
void EditarScript(const QString& raiz, const QString& nome, const QByteArray& antes, const QByteArray& depois);

// What the tables hold, one digest of its rows per table ("menu=<md5>;priv=<md5>"), to show that a run changed
// nothing in them; no tables named: every table of the schema public but the runner's own records (schema_*).
QString ConteudoTabelas(pg::Connection& c, const QStringList& tabelas = {});

} // namespace tavoren::test
