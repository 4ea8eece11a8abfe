#pragma once
// The separation (picking) map of a cargo load, in the company's layout (conf.confmapcarlay), and the mark that
// records the load and its orders as mapped ("MP"). Layouts 0 to 4 and 11 are text maps (UnMapaSeparacaoTexto.h),
// layouts 5 to 10 the report maps (UnDMMapa.h); any other number says it does not exist. The map comes
// first, with no transaction open while its dialog or preview waits; the mark is one short transaction after it,
// and only for the loads that got a map. See docs/maps.md.

#include "framework/data/UnControleTransacao.h"

#include <QString>

namespace tavoren {

// What the report map lists: the loaded items of the loads' orders, or the items of the loads' invoices (a load
// built from invoices).
enum class TItensMapa { Pedidos, Notas };

// Prints the map of `Cargas` (a load code, or codes separated by commas, of the logged-in company) and then marks
// what was mapped: a cancelled printer dialog, a layout that does not exist (its number in a warning), a refused or
// failed text map mark nothing. A text layout prints one load a run: a list prints each load of the company in it in
// turn, in code order, to the one printer chosen, and marks the loads that printed. `Pedidos` (order codes, with or
// without parentheses) is printed on the report maps. Any error is shown: "Problema no mapeamento! Contate o suporte
// técnico." + line break + the error's text (warning), the mark rolled back. Codes reach SQL only as bound arrays.
void ImprimirMapaSeparacao(const QString& Cargas, const QString& Pedidos, TItensMapa Itens = TItensMapa::Pedidos);

// The mark, inside the caller's transaction: the loads' orders locked, then the loads (invoicing's order, code
// order each); each load judged on its own with its status re-read: one with no "MP" history row yet becomes "MP"
// with its row "Carregamento Mapeado." (f_mudar_status_carga), one in "EX", "AT" or "EF" is left with its orders;
// then every order of the other loads (or the given orders, without a load) that is "AA", "FN", "MT", "MP" or "AB"
// becomes "MP". The lock makes two workstations mapping one load write one "MP" row.
void MarcarCarregamentoMapeado(const QString& Cargas, const QString& Pedidos,
                               TDatabase& Banco = TControleTransacao::ObterDatabase());

// The order statuses a map moves to "MP", as an SQL list: " ('AA','FN','MT','MP','AB') ".
QString ObterStatusPedidoMapeamento();

// The codes of a list such as "(0,1234, 1240)" as the text of an integer array ("0,1234,1240") for
// cast(string_to_array(:n, ',') as integer[]); anything but digits and commas is refused (std::invalid_argument).
QString ListaCodigos(const QString& Lista);

} // namespace tavoren
