#pragma once
// The separation (picking) map of a cargo load, in the company's layout (conf.confmapcarlay), and the mark that
// records the load and its orders as mapped ("MP"), together in one transaction. Layout 0 is the text map
// (UnMapaSeparacaoTexto.h), layout 5 the report map (UnDMMapa.h); the other layouts are refused with their number
// until they are built. See docs/maps.md.

#include "framework/data/UnControleTransacao.h"

#include <QString>

namespace tavoren {

// What the report map lists: the loaded items of the loads' orders, or the items of the loads' invoices (a load
// built from invoices).
enum class TItensMapa { Pedidos, Notas };

// Prints the map of `Cargas` (a load code, or codes separated by commas, of the logged-in company) or, with no
// load, of `Pedidos` (order codes separated by commas, with or without surrounding parentheses), then marks them,
// in one transaction. A text layout prints one load a run: a list prints each load of the company in it in turn,
// in code order, to the one printer chosen. Any failure rolls everything back and is shown: "Problema no
// mapeamento! Contate o suporte técnico." + line break + the error's text (warning). Codes reach SQL only as bound
// arrays.
void ImprimirMapaSeparacao(const QString& Cargas, const QString& Pedidos, TItensMapa Itens = TItensMapa::Pedidos);

// The mark, inside the caller's transaction: the given loads locked (code order); when none of them has an "MP"
// history row yet, each becomes "MP" with its row "Carregamento Mapeado." (f_mudar_status_carga); then every order
// of those loads (or the given orders, without a load) that is "AA", "FN", "MT", "MP" or "AB" becomes "MP". The
// lock makes two workstations mapping one load write one "MP" row.
void MarcarCarregamentoMapeado(const QString& Cargas, const QString& Pedidos,
                               TDatabase& Banco = TControleTransacao::ObterDatabase());

// The order statuses a map moves to "MP", as an SQL list: " ('AA','FN','MT','MP','AB') ".
QString ObterStatusPedidoMapeamento();

// The codes of a list such as "(0,1234, 1240)" as the text of an integer array ("0,1234,1240") for
// cast(string_to_array(:n, ',') as integer[]); anything but digits and commas is refused (std::invalid_argument).
QString ListaCodigos(const QString& Lista);

} // namespace tavoren
