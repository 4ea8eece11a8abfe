#include "ScriptsTeste.h"

#include "CaminhosTeste.h"

#include <QDir>
#include <QDirIterator>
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
        const QString destino = pasta.path() + origem.mid(1);
        QDir().mkpath(QFileInfo(destino).absolutePath());
        QFile::copy(origem, destino);
    }
    for (const char* sub : {"migrations", "functions", "seed"})
        QDir().mkpath(pasta.path() + QStringLiteral("/db/") + QLatin1String(sub));
    return pasta.path() + QStringLiteral("/db");
}

QString ScriptsDoCommit(const QTemporaryDir& pasta, const char* commit)
{
    QProcess git;
    git.setWorkingDirectory(CaminhoFonte(""));
    git.setStandardOutputFile(pasta.filePath(QStringLiteral("db.tar")));
    git.start(QStringLiteral("git"), {QStringLiteral("archive"), QString::fromLatin1(commit), QStringLiteral("db")});
    if (!git.waitForFinished(60000) || git.exitStatus() != QProcess::NormalExit || git.exitCode() != 0)
        throw std::runtime_error(QStringLiteral("git archive %1 db in %2: %3")
                                     .arg(QLatin1String(commit), CaminhoFonte(""),
                                          QString::fromLocal8Bit(git.readAllStandardError()) + git.errorString())
                                     .toStdString());
    QProcess tar;
    tar.setWorkingDirectory(pasta.path());
    tar.start(QStringLiteral("tar"), {QStringLiteral("-xf"), QStringLiteral("db.tar")});
    if (!tar.waitForFinished(60000) || tar.exitCode() != 0)
        throw std::runtime_error("tar -xf db.tar: " + tar.readAllStandardError().toStdString());
    return pasta.path() + QStringLiteral("/db");
}

void GravarScript(const QString& raiz, const QString& nome, const QByteArray& sql)
{
    QFile f(raiz + u'/' + nome);
    if (!f.open(QIODevice::WriteOnly) || f.write(sql) != sql.size())
        throw std::runtime_error(("cannot write " + f.fileName()).toStdString());
}

} // namespace tavoren::test
