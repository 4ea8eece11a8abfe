#pragma once
// The channel column-price tables: per book, product and packaging sub-segment, the price of one packaging in each
// price column of the books. The table of a channel is "tp_" + the channel in lower case ("_ncontr" for clients
// that are not ICMS taxpayers), the column of price column n "tp_cl_" + n. Both names come from data, so a table is
// taken only from the channels that have one (migration 0165) and a column only when the table has it in the
// catalogue; callers write nothing else into SQL. The database keeps their rows.

#include <QString>

namespace tavoren {

// The channels that have a column-price table: "TL", "OP", "BL", "FV", "AV".
bool CanalComTabelaPreco(const QString& Canal);
// "tp_<channel>" (lower case), with "_ncontr" for a client that is not an ICMS taxpayer; '' for a channel that has
// no table.
QString TabelaPrecoCanal(const QString& Canal, bool NaoContribuinte);
// True for the name of a channel column-price table.
bool TabelaPrecoCanalValida(const QString& Tabela);
// "tp_cl_<n>" when the table has that price column; '' when it has not (or the table is not a channel's).
QString ObterColunaPrecoTabela(const QString& Tabela, int Coluna);

} // namespace tavoren
