#pragma once
// A text compared with its golden file: with TAVOREN_GRAVAR_GOLDEN set, the file is written anew from the text first
// (to record a changed layout on purpose); the comparison is made either way. Goldens written by hand are compared
// by ConferirGoldenEscrito, which never writes.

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

// A golden written by hand, as the independent expectation of a file's layout: only ever read, whatever the
// environment says, so the program's output can never become its own expectation.
inline testing::AssertionResult GoldenEscritoConfere(const QByteArray& obtido, const QString& caminho)
{
    QFile golden(caminho);
    if (!golden.open(QIODevice::ReadOnly))
        return testing::AssertionFailure() << "no golden " << caminho.toStdString();
    const QByteArray esperado = golden.readAll();
    if (obtido == esperado)
        return testing::AssertionSuccess();
    qsizetype i = 0;
    while (i < obtido.size() && i < esperado.size() && obtido[i] == esperado[i])
        ++i;
    return testing::AssertionFailure() << caminho.toStdString() << " differs at byte " << i << ":\n"
                                       << obtido.toStdString();
}

inline void ConferirGoldenEscrito(const QByteArray& obtido, const QString& caminho)
{
    EXPECT_TRUE(GoldenEscritoConfere(obtido, caminho));
}

} // namespace tavoren::test
