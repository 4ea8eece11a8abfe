#pragma once
// The separation maps the print manager prints (operations "MAPA_SEP_CAR" and "MAPA_SEP_PED"): the text map
// "Mapa para separacao de produtos" of the loads or orders a filter names, on the frame of the text maps
// (UnMapaSeparacaoTexto.h), written to "Mapa.txt" for "<Arquivo>". It only reads the database. See docs/maps.md.

#include "printing/manager/FiltroImpressao.h"

#include <QByteArray>
#include <QString>

namespace tavoren {

// The "MAPA_SEP_PED" dispatcher by the layout's key: "tv_mapa_sep_ped_lay01" prints the map below, "lay02" to
// "lay04" the maps per order (MapaPedidoTexto.h); any other key prints nothing.
void ImprimirMapaSeparacaoPedido(const QString& Chave, const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos);

// The map of the loads (P_CARCOD, P_EMP) or, with no load filter, of the orders (P_PVCOD) of the logged-in company:
// asks for the printer (Cancel: nothing), refuses a load no longer mappable ("Este carregamento não mais está
// disponível para mapeamento.", warning) and shows "Erro na Impressão!..." (information) for a failure of the output.
// A name the map does not take throws EFiltroImpressao before anything is asked.
void ImprimirMapaSeparacaoCarregamento(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos);

// The bytes the map writes to `Porta`, without writing them. Throws what its queries throw.
QByteArray TextoMapaSeparacaoCarregamento(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos,
                                          const QString& Porta);

} // namespace tavoren
