#pragma once
// The database's side of a confrontation: the logged-in company's invoices of the period (and, for entries, its
// freight bills), each invoice item one line, summed per key as the file's lines are. Each reader is one statement
// (the items with their invoices), the period and the company bound; they write nothing. A database error passes
// on.
//
// Item amounts: accounting value = total + apportioned expenses + IPI + retained tax + freight + insurance -
// apportioned and not apportioned discounts - discount; ICMS = the item's own rate x its base; others = others +
// apportioned expenses + IPI + retained tax + freight + insurance. Exits: an item without a rate takes its invoice's
// highest.

#include "LancamentoLivro.h"
#include "LeitoresLivro.h"

namespace tavoren {

// Entry invoices (not cancelled) and freight bills, under the entries key.
void LerBancoEntradas(const TContextoConfronto& contexto, const TPeriodoConfronto& periodo, TListaLancamentos& lista);
// Exit invoices (not cancelled), under the exits key.
void LerBancoSaidas(const TContextoConfronto& contexto, const TPeriodoConfronto& periodo, TListaLancamentos& lista);
// Exit invoices, cancelled ones with situation "EX", with their day and the state of their addressee, under the
// layout's key.
void LerBancoSaidasRTF(const TContextoConfronto& contexto, const TPeriodoConfronto& periodo, TChaveLancamento chave,
                       TListaLancamentos& lista);

} // namespace tavoren
