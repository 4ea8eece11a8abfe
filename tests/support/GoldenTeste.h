#pragma once
// A text compared with its golden file: with TAVOREN_GRAVAR_GOLDEN set, the file is written anew from the text first
// (to record a changed layout on purpose); the comparison is made either way.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace tavoren::test {

inline void ConferirGolden(const QByteArray& obtido, const QString& caminho)
{
    QFile golden(caminho);
    if (qEnvironmentVariableIsSet("TAVOREN_GRAVAR_GOLDEN") && golden.open(QIODevice::WriteOnly))
        golden.write(obtido);
    golden.close();
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << caminho.toStdString();
    EXPECT_EQ(obtido, golden.readAll()) << caminho.toStdString();
}

} // namespace tavoren::test
