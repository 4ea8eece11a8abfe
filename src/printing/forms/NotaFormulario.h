#pragma once
// What the invoice forms of layouts 13, 15, 16 and 25 print alike: the form mark, the totals' and documents' texts,
// the substitute taxpayer's registration, the installments three to a line, the collection type the installments
// stand at, the sold values of a "VV" operation and its unconditional-discount line.

#include "FormularioTexto.h"

namespace tavoren {

// "FOLHA 01/02" (the form and the forms of the invoice).
QString FolhaNota(const TNotaFormulario& Nota);
// A party's CPF or CNPJ masked; none when it has none (an invoice without a load has no carrier).
QString DocumentoNota(const TField& Campo);
QString DinheiroNota(double Valor); // "#,##0.00"
// Stars where the totals of a continued form would be.
QString EstrelasNota(int Quantidade);

// Operation 214 prints its addressee block without the exit's date and the print time (a Quando of those rows).
bool ComSaidaNota(const TNotaFormulario& Nota);

// Per invoice: "ufie" - the company's registration as substitute taxpayer in the state of the client's delivery
// municipality (a party that is not a client: of its own).
void PrepararSubstitutoNota(TNotaFormulario& Nota);

// The installments (their query from the first) three to a line, each entry nfnum-cprpgcod, value ("#,##0.00 ")
// and due date right-aligned in the widths given; at most three lines (nine installments), none without any.
QStringList LinhasParcelasNota(const TNotaFormulario& Nota, int Numero, int Valor, int Vencimento);
// The installments `PorLinha` to a line, at most `Linhas` lines: each entry its code left-aligned in `Codigo`, its
// due date (with "-" and the form of payment, fpgto, when `ComForma`) centred in `Vencimento` and its value
// ("#,##0.00 ") centred in `Valor`.
QStringList LinhasParcelasCodigoNota(const TNotaFormulario& Nota, int PorLinha, int Linhas, bool ComForma, int Codigo,
                                     int Vencimento, int Valor);
// Entries of `Consulta` from its first row, `PorLinha` to a line and at most `Linhas` lines (the rest left out), each
// the text `Entrada` gives at its row (with its sequence from 1); a line not full ends the list; the query is left
// at its first row.
QStringList LinhasEntradasNota(TQuery& Consulta, int PorLinha, int Linhas, const std::function<QString(int)>& Entrada);

// Per form: "inscricao" - the addressee's state registration: the producer's where the party has one (the client
// statement selecting par_inscr_produtor), except for an "AC" operation whose order (of the item the items stand
// at) asks for the ordinary one (pv_acompanhamento_inscrestadual 'S').
void PrepararInscricaoProdutorNota(TNotaFormulario& Nota);

// The document kind (tctdoc) of the installment at which a block of `Impressas` installments leaves the query: the
// next one, or the last when there are no more ('' without installments).
QString TipoCobrancaNota(const TNotaFormulario& Nota, int Impressas);

// A "VV" operation prints its items at their sold value (nfi_val_vendido, times the quantity as the total).
bool VendaVendidoNota(const TNotaFormulario& Nota);
QString UnitarioNota(const TNotaFormulario& Nota);
QString TotalItemNota(const TNotaFormulario& Nota);
QString TotalGrupoNota(const TNotaFormulario& Nota);
// Per invoice: "desconto" - for a "VV" operation what its items were sold for above their stored totals (0 for the
// other types).
void PrepararDescontoVendidoNota(TNotaFormulario& Nota);
// With a discount the message lines become an empty line and " Desconto Incondicional : " with it.
void MensagemDescontoNota(TNotaFormulario& Nota, QStringList& Mensagens);

// The order of the invoice's last item with its seller, the client's order and the remote code (15, 16).
QString SQLPedidoRemotoNota();
// The statements of the forms that group their items (15, 16): the slips' client and installments, the items with
// their tax legend, grouping and sold value, and the last item's order (SQLPedidoRemotoNota).
void ConsultasNotaAgrupada(TRegrasFormulario& Regras);

} // namespace tavoren
