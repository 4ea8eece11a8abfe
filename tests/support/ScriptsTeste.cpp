/*
 * Prepares script folders in a temporary directory and digests table contents. CopiarScripts or
 * ScriptsDoArquivo lays down a db folder and returns its root, which GravarScript and EditarScript
 * then take as `raiz`. Failures to unpack, read or write a script are thrown as
 * std::runtime_error, so a test stops at its cause.
 */
#include "ScriptsTeste.h"

#include "CaminhosTeste.h"

#include "platform/PgConnection.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace tavoren::test {

QString CopiarScripts(const QTemporaryDir& pasta)
{
    QDirIterator it(QStringLiteral(":/db"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origem = it.next();
        // Dropping the colon turns ":/db/seed/a.sql" into "/db/seed/a.sql" below the temporary
        // folder.
        const QString destino = pasta.path() + origem.mid(1);
        QDir().mkpath(QFileInfo(destino).absolutePath());
        QFile::copy(origem, destino);
    }
    // The iterator yields files only, so a folder without any would not exist; GravarScript needs
    // it there, as it creates none.
    for (const char* sub : {"migrations", "functions", "installation", "seed"})
        QDir().mkpath(pasta.path() + QStringLiteral("/db/") + QLatin1String(sub));
    return pasta.path() + QStringLiteral("/db");
}

QString ScriptsDoArquivo(const QTemporaryDir& pasta, const QString& arquivo)
{
    if (!QFileInfo::exists(arquivo))
        throw std::runtime_error(("the scripts' archive " + arquivo + " is missing").toStdString());
    QProcess tar;
    tar.setWorkingDirectory(pasta.path());
    tar.start(QStringLiteral("tar"), {QStringLiteral("-xzf"), arquivo});
    // waitForFinished also returns false when tar could not be started or takes over a minute.
    if (!tar.waitForFinished(60000) || tar.exitStatus() != QProcess::NormalExit || tar.exitCode() != 0)
        throw std::runtime_error(("tar -xzf " + arquivo).toStdString() + ": " + tar.readAllStandardError().toStdString());
    if (!QFileInfo(pasta.path() + QStringLiteral("/db/migrations")).isDir())
        throw std::runtime_error(("the archive " + arquivo + " holds no db/migrations").toStdString());
    return pasta.path() + QStringLiteral("/db");
}

void GravarScript(const QString& raiz, const QString& nome, const QByteArray& sql)
{
    QFile f(raiz + u'/' + nome);
    if (!f.open(QIODevice::WriteOnly) || f.write(sql) != sql.size())
        throw std::runtime_error(("cannot write " + f.fileName()).toStdString());
}

void EditarScript(const QString& raiz, const QString& nome, const QByteArray& antes, const QByteArray& depois)
{
    QFile f(raiz + u'/' + nome);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + f.fileName()).toStdString());
    QByteArray sql = f.readAll();
    f.close();
    if (!sql.contains(antes))
        throw std::runtime_error(("not in " + f.fileName() + ": ").toStdString() + antes.toStdString());
    // Every occurrence of `antes` is replaced, not just the first.
    GravarScript(raiz, nome, sql.replace(antes, depois));
}

QString ConteudoTabelas(pg::Connection& c, const QStringList& tabelas)
{
    QStringList nomes = tabelas;
    if (nomes.isEmpty()) {
        // The escaped underscore is literal in the pattern, so a table named "schemas" is still
        // included.
        const pg::Result r = c.exec("select tablename from pg_tables where schemaname = 'public' "
                                    "and tablename not like 'schema\\_%' order by tablename");
        for (int i = 0; i < r.rows(); ++i)
            nomes << r.text(i, 0);
    }
    // One statement reads all the tables, so the digests belong to the same moment. Rows are
    // sorted as text, which makes their physical order irrelevant, and coalesce gives an empty
    // table the digest of '' instead of null.
    QByteArrayList partes;
    for (int i = 0; i < nomes.size(); ++i)
        partes << "select " + QByteArray::number(i) + " as n, md5(coalesce(string_agg(x::text, '|' order by "
                                                       "x::text), '')) as v from public."
                      + pg::Connection::quoteIdentifier(nomes[i]) + " x";
    const pg::Result r = c.exec(partes.join(" union all ") + " order by n");
    QStringList conteudo;
    // Row i belongs to nomes[i] because the query numbers its parts and sorts by that number;
    // union all alone promises no order.
    for (int i = 0; i < r.rows(); ++i)
        conteudo << nomes[i] + u'=' + r.text(i, 1);
    return conteudo.join(u';');
}

} // namespace tavoren::test
