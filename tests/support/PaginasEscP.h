#pragma once
// What a matrix printer makes of a text print, for the tests of the text layouts: the set-up codes sent before the
// first line (ESC x 0, ESC M ... as their names), the pages cut at each form feed, each page's lines (CR LF ended,
// Windows-1252) with the double-width codes shown as "<SO>" and "<DC4>", and whether each form feed was followed by
// a line end.

#include "framework/routines/ImpressaoTexto.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tavoren::test {

struct TImpressoEscP {
    QStringList Configuracao;     // "ESC x 0", "ESC M", "ESC SI", "ESC 2", "ESC O", "ESC + 66" ...
    QList<QStringList> Paginas;   // a page after each form feed; the last is what follows the last one
    int Avancos = 0;              // form feeds
    int AvancosComLinha = 0;      // form feeds followed by CR LF
    // Every line of every page, in order.
    QStringList Linhas() const
    {
        QStringList l;
        for (const QStringList& p : Paginas)
            l << p;
        return l;
    }
};

inline TImpressoEscP LerEscP(const QByteArray& bytes)
{
    TImpressoEscP r;
    const auto byte = [&bytes](qsizetype i) { return i < bytes.size() ? bytes[i] : '\0'; };
    qsizetype i = 0;
    // The set-up codes before the first line.
    while (i + 1 < bytes.size() && bytes[i] == '\x1b') {
        const char c = bytes[i + 1];
        switch (c) {
        case 'x': r.Configuracao << QStringLiteral("ESC x %1").arg(int(byte(i + 2))); i += 3; break;
        case '+': r.Configuracao << QStringLiteral("ESC + %1").arg(int(byte(i + 2))); i += 3; break;
        case 'C': r.Configuracao << QStringLiteral("ESC C %1").arg(int(byte(i + 2))); i += 3; break;
        case 'J': r.Configuracao << QStringLiteral("ESC J %1").arg(int(byte(i + 2))); i += 3; break;
        case '3': r.Configuracao << QStringLiteral("ESC 3 %1").arg(int(byte(i + 2))); i += 3; break;
        case '!': r.Configuracao << QStringLiteral("ESC ! %1").arg(int(byte(i + 2))); i += 3; break;
        case '\x0f': r.Configuracao << QStringLiteral("ESC SI"); i += 2; break;
        case '\x12': r.Configuracao << QStringLiteral("ESC DC2"); i += 2; break;
        default: r.Configuracao << QStringLiteral("ESC ") + QLatin1Char(c); i += 2; break;
        }
    }
    QStringList pagina;
    QByteArray linha;
    for (; i < bytes.size(); ++i) {
        const char b = bytes[i];
        if (b == '\x0c') {
            if (!linha.isEmpty())
                pagina << TextoDeWindows1252(linha);
            linha.clear();
            r.Paginas << pagina;
            pagina.clear();
            ++r.Avancos;
            if (bytes.mid(i + 1, 2) == "\r\n") {
                ++r.AvancosComLinha;
                i += 2;
            }
        } else if (b == '\r' && byte(i + 1) == '\n') {
            pagina << TextoDeWindows1252(linha);
            linha.clear();
            ++i;
        } else if (b == '\x0e') {
            linha += "<SO>";
        } else if (b == '\x14') {
            linha += "<DC4>";
        } else {
            linha += b;
        }
    }
    if (!linha.isEmpty())
        pagina << TextoDeWindows1252(linha);
    if (!pagina.isEmpty() || r.Paginas.isEmpty())
        r.Paginas << pagina;
    return r;
}

// The text a page shows from a column (counted from 1) for `Largura` characters: the double-width codes and the ESC
// commands written inside the line (ESC 2 before a client block, ESC J at the top of a later form...) take no column
// on paper and are left out. What a probe of a position table reads. Line and page count from 1; '' past the page's
// end.
inline QString TextoEm(const TImpressoEscP& Impresso, int Pagina, int Linha, int Coluna, int Largura)
{
    if (Pagina < 1 || Pagina > Impresso.Paginas.size() || Linha < 1 || Linha > Impresso.Paginas[Pagina - 1].size())
        return QString();
    QString l = Impresso.Paginas[Pagina - 1][Linha - 1];
    l.remove(QStringLiteral("<SO>")).remove(QStringLiteral("<DC4>"));
    for (qsizetype i = l.indexOf(QChar(0x1b)); i >= 0; i = l.indexOf(QChar(0x1b), i)) {
        // The commands with an argument byte (ESC J n, ESC 3 n, ESC + n, ESC C n, ESC ! n, ESC x n) take three.
        const bool argumento = i + 1 < l.size() && QStringLiteral("J3+C!x").contains(l[i + 1]);
        l.remove(i, argumento ? 3 : 2);
    }
    return l.mid(Coluna - 1, Largura);
}

} // namespace tavoren::test
