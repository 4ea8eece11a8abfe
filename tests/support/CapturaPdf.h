#pragma once
// Page 1 of a PDF for the project's docs, when TAVOREN_CAPTURA names a folder: <folder>/<nome>, rendered by
// pdftoppm at 110 dpi.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

namespace tavoren::test {

inline void CapturarPaginaPdf(const QString& Arquivo, const QString& Nome)
{
    const QString pasta = qEnvironmentVariable("TAVOREN_CAPTURA");
    if (pasta.isEmpty())
        return;
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    ASSERT_FALSE(programa.isEmpty()) << "pdftoppm not found (scripts/install-deps installs it)";
    const QString base = QDir(pasta).filePath(QFileInfo(Nome).completeBaseName());
    EXPECT_EQ(QProcess::execute(programa, {QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-png"),
                                           QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                           QStringLiteral("-l"), QStringLiteral("1"), Arquivo, base}),
              0);
}

} // namespace tavoren::test
