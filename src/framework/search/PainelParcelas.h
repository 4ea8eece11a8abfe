#pragma once
// The installment panel of a fiscal document's screen (the CT-e, the freight bill), declared and wired once: the
// edits "Parcela" (EditParcela, the key), "Cobrança" (EditTCParc, with its description EditTCParcDes), "Valor"
// (EditValorParc, money) and "Vencimento" (EditVencimento) above the installments' grid, every edit and the lookup's
// button under one mark so the screen enables them together. Enter on the due date writes the row (TPainelGRID);
// the value takes a decimal; a double click on the grid while the document is being edited asks whether to alter or
// delete the row. The screen's own FormKeyPress leaves Enter on EditVencimento to the panel.

#include "framework/widgets/DeclaracaoTela.h"

#include <functional>
#include <memory>
#include <vector>

namespace tavoren {

class TConstrutorTela;
class TDBGrid;
class TPainelGRID;
class TQuery;

// The installments' columns: number, charge type, value and due date; the charge type's description is "tcdes".
struct TColunasParcela {
    const char* Numero;
    const char* Cobranca;
    const char* Valor;
    const char* Vencimento;
};

// The edits, then the grid `Grade` over the data source `Fonte`. With `Grupo` the edits stand in a group box of that
// name titled "Parcela".
std::vector<TItem> ItensParcelas(const char* Grupo, const char* Marca, const char* Grade, const char* Fonte,
                                 const TColunasParcela& Colunas);

// The panel over the built screen's edits and grid. `Editando`: whether the document is being edited.
std::unique_ptr<TPainelGRID> LigarPainelParcelas(const TConstrutorTela& Componentes, const char* Grade,
                                                 TQuery& Parcelas, const TColunasParcela& Colunas,
                                                 std::function<bool()> Editando);

} // namespace tavoren
