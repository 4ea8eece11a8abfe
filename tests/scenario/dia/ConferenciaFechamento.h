#pragma once
// The month's end fiscal files read back by the month (tests/scenario/dia/FechamentoFiscalMes.cpp), written from
// their record rules and never from their writers: the ROI file, the text book by CFOP, the REA and the
// confrontation's critique report. Each checker returns what it found wrong, one text per fault; an empty list means the file holds.

#include <QByteArray>
#include <QMap>
#include <QStringList>

namespace tavoren::cenario {

// The ROI file: CR LF after every line, 126 characters each, record 10 first and 11 second, then 50, 52, 53, 54 and
// 75 in that order, one record 90 last whose counts (10, 11, 50, 52, 53, 54, 75), total and trailing "1" are the
// file's own.
QStringList ConferirROI(const QByteArray& arquivo);

// The book by CFOP as its desktop file holds it: each group row as "cfop rate contabil base tax exempt others" (the
// rate as printed, amounts in cents), and in `faltas` a missing or unreadable total line or one whose columns are
// not the sums of the rows.
QStringList LerLivroCFOP(const QByteArray& arquivo, QStringList& faltas);

// The REA by month, CFOP and item as its desktop file holds it: each group row of the debits and of the credits as
// "MM/YYYY cfop item base icms" (amounts in cents, an empty item leaving no blank of its own), and the net of its
// "TOTAL :" line. In `faltas` an unreadable amount, and a missing "Debito :", "Credito :" or "TOTAL :" line or one
// that is not the sum of its section's rows (the total: the debits less the credits).
struct TLivroREA {
    QStringList debitos, creditos;
    qint64 base = 0, icms = 0;
};
TLivroREA LerREA(const QByteArray& arquivo, QStringList& faltas);

// The notes the confrontation's critique report names under each of its headings ("DIVERGENCIA DE VALORES",
// "NOTA NAO ENCONTRADA NO ARQUIVO", ...), each as "number/series", in the order of the report, once each.
QMap<QString, QStringList> NotasCriticadas(const QByteArray& relatorio);

} // namespace tavoren::cenario
