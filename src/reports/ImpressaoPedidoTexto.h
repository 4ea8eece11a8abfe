#pragma once
// An order printed as text for a matrix printer, 135 columns: "Pedido de Venda" with the company's city and the
// day, the order's header (seller, plan, payment type, operation, client), its items and its total. Pages hold 36
// lines, the header counting as eight: before the 29th item of a page a form feed (not into the desktop file) and
// the header again. The printer gets its set-up first (draft, 12 cpi, condensed, 1/6" lines, no skip over the
// perforation); the desktop file ("<Arquivo>", "Pedido.txt") gets no control byte.

#include <QByteArray>
#include <QList>
#include <QString>

namespace tavoren {

class TDataSet;
class TImpressaoTexto;

struct TCabecalhoPedidoTexto {
    QString Pedido, Lancamento, Vendedor, FormaPagamento, Cobranca, Operacao, Cliente, Documento, Fantasia, Inscricao;
    double Total = 0;
};
// An item's columns, as they print.
struct TItemPedidoTexto {
    QString Codigo, Descricao, Unidade, ValorUnitario, Quantidade, Total;
    QString Referencia; // printed only by the layout with the reference column
};

// The header of an order's row under the names the prints' queries give: pvcod, pvdlanc, vendedor, ppdes (the
// payment), tcdes, opnfdes, parcod and cliente (the client), parcnpjcpf, parfan, parierg, pvvt.
TCabecalhoPedidoTexto CabecalhoPedidoTexto(const TDataSet& Pedido);

// The printer's set-up bytes of the order's print.
QByteArray PreparacaoPedidoTexto();
// "<company's city>, dd de <month> de yyyy" on the server's date.
QString CidadeDataPedido(int Empresa);
// Writes the set-up, the pages and the total into the run (which the caller closes). With `ComReferencia` a "Ref."
// column of 10 follows the code and the description narrows to 45.
void EscreverPedidoTexto(TImpressaoTexto& Saida, const QString& CidadeData, const TCabecalhoPedidoTexto& Cabecalho,
                         const QList<TItemPedidoTexto>& Itens, bool ComReferencia = false);

} // namespace tavoren
