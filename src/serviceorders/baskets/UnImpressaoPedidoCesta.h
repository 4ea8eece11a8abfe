#pragma once
// "&Impr.&Pedido" of the basket sales order: the printer type asked (EscolherTipoImpressora); an inkjet print through
// the report project "PV.RAV" (TDMImpressao::ExecutarProjetoRave) with "Cidade", "Data" and "FormaPag", a matrix
// print as the sales order's text (EscreverPedidoTexto, reports/ImpressaoPedidoTexto.h) to the chosen port, or to
// "Pedido.txt" on the desktop for "<Arquivo>". The items are the order's derived items joined with their packaging by
// the packaging code they carry (pviuvecod). Nothing is written to the database.

#include <QString>

namespace tavoren {

class ITipoImpressora;
class TDataSet;
class TQuery;

// The order's header as the prints read it (pvcod, pvdlanc, vendedor, ppdes: the payment plan, tcdes, opnfdes,
// parcod, cliente, parcnpjcpf, parfan, parierg, pvvt); empty when the order or one of its names is missing.
void AbrirCabecalhoPedidoCesta(TQuery& Cabecalho, int Pedido, int Empresa);
// Its items: procod, prodes, uveun, pviqtde, valorunit, total.
void AbrirItensPedidoCesta(TQuery& Itens, int Pedido, int Empresa);

// The text print to a port, or to the desktop file for "<Arquivo>".
void ImprimirPedidoCestaTexto(int Pedido, int Empresa, const QString& Porta);
// The graphic print ("PV.RAV").
void ImprimirPedidoCestaGrafico(int Pedido, int Empresa);

// The whole of the button: "Nestas condições não há o que ser impresso." without an order; the type asked of
// `Tela`, which answers through `Tipo` once the dialog closes. True when something was printed.
bool ImprimirPedidoCesta(ITipoImpressora& Tela, const QString& Tipo, int Pedido, int Empresa);

} // namespace tavoren
