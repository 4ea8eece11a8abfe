#pragma once
// Due-date extension letters: when goods bought arrive late, the payable installments of the entry invoice are
// extended by the invoice's days (nf.nfqtdediasp) and the supplier is told by letter, one per invoice, listing each
// extended installment (an active one whose cprpgcodo names the replaced one, status "D", of the same entry) with
// its old and new due dates. Pages of 62 lines: a line past the page starts a new one after a form feed. Reads only.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace tavoren {

class TImpressaoTexto;

inline constexpr int kLinhasPaginaCarta = 62;
// The printer's set-up of each copy: draft, 12 cpi, ESC 0x12, 1/6" lines; into the desktop file too.
QByteArray SequenciaCarta();

// The entry invoices of the company launched between the dates with days of extension; with `Itens` (the ranges of
// ValidarFormula) only the invoice numbers they name. Ordered by number.
TTrechoSQL SQLSelecaoCartas(int Empresa, const QDate& Inicio, const QDate& Fim, const QStringList& Itens);

// One letter for every row of `Notas` (nfnum, nfserie, nfparcod), dated `Data`, each ended by a form feed.
void EscreverCartas(TImpressaoTexto& Saida, TDataSet& Notas, const QDateTime& Data);

// The run of letters to the port the printer dialog gave, `Copias` times, each copy its own run with its set-up;
// "<Arquivo>" writes "CartaProrrogacao.txt" on the desktop and opens it.
void ImprimirCartas(const QString& Porta, int Copias, TDataSet& Notas, const QDateTime& Data);

} // namespace tavoren
