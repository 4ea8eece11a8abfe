#pragma once
// Promissory notes (notas promissórias): the debtor's written promise to pay an installment or a title to the
// company that holds it, as text on a continuous form (layout 0) or through the report "tv_promissoria" (layout 1).
// The amount in words is the note's legal text. The selection of the printing screen is one statement with every
// filter bound; it is not limited to the logged company: each note names the row's company. Printing marks nothing.
//
// A note row, by name: empcod, clicod, codigo, nfnum, dtvenc, valor, rcacod, rcafan.

#include "framework/data/ComandoSQL.h"
#include "framework/data/DataSet.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace tavoren {

class TImpressaoTexto;

QStringList LayoutsPromissoria();
// The printer's set-up of the text layout: draft, 12 cpi, 1/8" lines, pages of 29 lines, no skip.
QByteArray SequenciaPromissoria();

// Prints the rows of `Dados` from the first (every row when `CampoMarca` is empty, else those marked "X") in
// layout `Layout`: 0 the text note, any other number nothing. A note ends in a form feed, except in the desktop
// file. The company and the debtor of each note are read from the database (each once a run).
void ImprimirPromissorias(TImpressaoTexto& Saida, TDataSet& Dados, int Layout, const QString& CampoMarca);

// The inkjet layout's parameter: "0" and the code of every marked row, by commas ("0,17,25").
QString CodigosPromissorias(TDataSet& Dados, const QString& CampoMarca);

struct TFiltrosPromissoria {
    bool Efetivados = true; // titles ("E"); otherwise installments not yet titles ("A")
    QString Numero;         // part of the document text
    int Cliente = 0, Cobranca = 0, Carga = 0;
    bool QualquerData = false;
    bool PorVencimento = false; // "Dt. Vencimento"; otherwise "Dt. Emissão"
    QDate Inicio, Fim;
    int Ordem = 0; // "Nota Fiscal", "Dt. Venc.", "Cliente"
};

// Receivable installments ("CRC", "CRO", status "A") and open receivable titles (not "RN", "EX", "BA"), with the
// debtor's billing address and the representative; the invoice of an installment is its entry's (cprnfcod), and
// optional. No row marked. The order by document reads a document that is not a number after the numbered ones.
TTrechoSQL SQLSelecaoPromissorias(const TFiltrosPromissoria& Filtros);

} // namespace tavoren
