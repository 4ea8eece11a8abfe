#pragma once
// A drawn report read back: the text of a PDF's pages as pdftotext lays them out, runs of blanks made one.
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace tavoren::test {

// Pages `Primeira` to `Ultima` (0: to the last).
inline QString TextoPdf(const QString& Pdf, int Primeira = 1, int Ultima = 0)
{
    QStringList argumentos{QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(Primeira)};
    if (Ultima > 0)
        argumentos << QStringLiteral("-l") << QString::number(Ultima);
    argumentos << Pdf << QStringLiteral("-");
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), argumentos);
    texto.waitForFinished(30000);
    return QString::fromUtf8(texto.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("[ \t]+")),
                                                                    QStringLiteral(" "));
}

} // namespace tavoren::test
