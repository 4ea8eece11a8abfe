#pragma once
// What the order slips (layouts 2, 3, 4, 5 and 7) print alike: the installment lines, the observation, the supply
// responsibility line, the order and nickname of the item that opens a form, and their item statements.

#include "FormularioTexto.h"

namespace tavoren {

// The installments of the invoice (its query from the first), `PorLinha` to a line, the entries after the first
// 8 blanks apart; the line under construction is written even when empty, so a count that fills its lines ends with
// an empty one. No installments: no line.
QStringList LinhasParcelasPedido(TQuery& Parcelas, int PorLinha);

// The invoice's observation word-wrapped at 131 (line ends as blanks, empty lines kept); at most `Maximo` lines
// (0: all).
QStringList LinhasObservacaoPedido(const TNotaFormulario& Nota, int Maximo = 0);

// Per run: "abastece" - the logged-in company prints the supply responsibility line (conf_usa_abastecimento).
void PrepararAbastecimentoExecucao(TNotaFormulario& Nota);
// Per invoice: "loccod" and "locdes" - the client's locality; "abastecimento" - the supply line ("RESP. ABAST.:
// CLIENTE ", "... ENTREGADOR " or the employee's code and name), empty unless the run's "abastece".
void PrepararNotaPedido(TNotaFormulario& Nota);

// Per form: "pedido" - the order of the item the items stand at (the first on the first form, the one that opens a
// later form; 0 without items) and, with `Apelido`, "apelido" - that order's nickname in the invoice's company.
void PrepararPedidoFormulario(TNotaFormulario& Nota, bool Apelido);

// The items statement of the slips: the frame's columns, `Colunas` after them, the product view's row of the
// item's packaging in the invoice's company (a quantity of 0 gives a unit value of 0), the tax group joined when
// `Legenda`; grouped products last.
QString SQLItensPedido(const QString& Colunas, bool Legenda);

// The order of the invoice's first item with its seller's trade name, the remote code and the mobile.
QString SQLPedidoVendedorPedido();
// What every slip of 2, 4 and 7 runs by: no message lines after the items, its count in the slips' words, the CFOP
// text of the item rows, the frame's client and installments, the items (SQLItensPedido) and the first item's order
// (SQLPedidoVendedorPedido).
void RegrasPedido(TRegrasFormulario& Regras, const QString& ColunasItens, bool Legenda);
// The item line of slips 4 and 7, no field cut: the quantity by `MascaraQuantidade`, description, unit, code,
// reference, unit value, total and CFOP.
std::vector<TCampoFormulario> CamposItemPedido(const char* MascaraQuantidade);

// The frame's client and installment statements (the installments with their document kind).
QString SQLClientePedido();
QString SQLParcelasPedido();

// The observation block at the end of a slip: two blank lines, " Observacao:", a blank line and the observation's
// lines (at most `Maximo`, 0: all).
std::vector<TCampoFormulario> CamposObservacaoPedido(int Maximo = 0);

// The texts the slips share.
QString SeparadorPedido(QChar Caractere = u'='); // 127 of the character
QString OperacaoPedido(const TNotaFormulario& Nota);  // opnfcod + "-" + opnfdes
QString VendedorPedido(const TNotaFormulario& Nota);  // "VENDEDOR: " + code + " - " + trade name
QString LocalidadePedido(const TNotaFormulario& Nota); // "LOCALIDADE: " + code + " - " + name
QString NumeroPedido(const TNotaFormulario& Nota, const char* Nome, const char* Mascara);

} // namespace tavoren
