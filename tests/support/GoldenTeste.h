#pragma once
// A text compared with its golden file: with TAVOREN_GRAVAR_GOLDEN set, the file is written anew from the text first
// (to record a changed layout on purpose); the comparison is made either way. Goldens written by hand are compared
// by ConferirGoldenEscrito, which never writes.

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QLocale>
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

// A day as the prints write it ("28 de dezembro de 2026"), in their Windows-1252.
inline QByteArray DataPorExtenso(const QDate& dia)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(dia, QStringLiteral("dd 'de' MMMM 'de' yyyy")).toLatin1();
}

// The text with `para` in place of each `de` (today's date, say), each line keeping its width: the difference in
// length is taken from, or given to, the line's longest run of spaces, where its layout pads the field. A golden
// then holds on any day, whatever the length of the day's name.
inline QByteArray TrocarMantendoLargura(QByteArray texto, const QByteArray& de, const QByteArray& para)
{
    for (qsizetype i = texto.indexOf(de); i >= 0; i = texto.indexOf(de, i + para.size())) {
        texto.replace(i, de.size(), para);
        const qsizetype inicio = texto.lastIndexOf('\n', i) + 1;
        qsizetype fim = texto.indexOf('\n', i);
        if (fim < 0)
            fim = texto.size();
        qsizetype run = -1, tamanho = 0;
        for (qsizetype j = inicio; j < fim;) {
            qsizetype k = j;
            while (k < fim && texto[k] == ' ')
                ++k;
            if (k - j > tamanho)
                run = j, tamanho = k - j;
            j = k == j ? j + 1 : k;
        }
        const qsizetype diferenca = para.size() - de.size();
        if (run < 0 || tamanho <= diferenca)
            continue;
        if (diferenca > 0)
            texto.remove(run, diferenca);
        else
            texto.insert(run, QByteArray(-diferenca, ' '));
        if (run < i)
            i -= diferenca;
    }
    return texto;
}

inline void ConferirGoldenEscrito(const QByteArray& obtido, const QString& caminho)
{
    EXPECT_TRUE(GoldenEscritoConfere(obtido, caminho));
}

} // namespace tavoren::test
