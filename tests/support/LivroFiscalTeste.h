#pragma once
// An accounting office's book print written by a test, at the columns the fiscal confrontation reads (its readers:
// src/fiscalbooks/confrontation/LeitoresLivro.h): a line of texts placed at their columns, and the lines of the
// exits book in "PRN" (the "FOLHA" line with the month, a note line per note, CFOP and rate, the period's total).
// The file itself as the office hands it over: Windows-1252, CR LF.

#include "framework/routines/ImpressaoTexto.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace tavoren::test {

// A line with each text starting at its 1-based column, blanks between, padded with blanks to `largura`.
inline QString LinhaColunas(std::initializer_list<std::pair<int, QString>> campos, int largura = 0)
{
    QString s;
    for (const auto& [coluna, texto] : campos) {
        if (s.size() < coluna - 1)
            s += QString(coluna - 1 - s.size(), u' ');
        s = s.left(coluna - 1) + texto + s.mid(coluna - 1 + texto.size());
    }
    if (s.size() < largura)
        s += QString(largura - s.size(), u' ');
    return s;
}
// A text right-aligned to end at column `fim`.
inline std::pair<int, QString> AteColuna(int fim, const QString& texto) { return {fim - int(texto.size()) + 1, texto}; }

// The exits book in "PRN": the page heading with the book's month (columns 60 to 64, "mm/yy").
inline QString FolhaSaidasPrn(const QDate& mes)
{
    return LinhaColunas({{1, QStringLiteral("FOLHA 001")}, {24, QStringLiteral("REGISTRO DE SAIDAS")},
                         {60, mes.toString(QStringLiteral("MM/yy"))}});
}
// A note line of the exits book in "PRN" (amounts as the book prints them, "1.234,56").
inline QString NotaSaidaPrn(int numero, const QString& serie, const QString& valor, int cfop, const QString& base,
                            const QString& aliquota, const QString& icms, const QString& isento = QStringLiteral("0,00"),
                            const QString& outros = QStringLiteral("0,00"))
{
    return LinhaColunas({{1, QStringLiteral("NF")}, {6, serie}, {10, QString::number(numero).rightJustified(6, u'0')},
                         AteColuna(72, valor), {74, QString::number(cfop)}, AteColuna(108, base),
                         AteColuna(115, aliquota), AteColuna(130, icms), AteColuna(145, isento),
                         AteColuna(161, outros)});
}
inline QString TotalPeriodo() { return LinhaColunas({{25, QStringLiteral("TOTAL DO PERIODO")}}); }

// Writes the lines as the office's file; false when it cannot be written.
inline bool GravarLivroFiscal(const QString& caminho, const QStringList& linhas)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly)
           && f.write(TextoWindows1252(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))) >= 0;
}

} // namespace tavoren::test
