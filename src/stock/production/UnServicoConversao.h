#pragma once
// Stock conversion between products: origins of a final product (proconvert: final units per origin unit) taken out
// of stock and the converted quantity of the final product put in, recorded as a production order already produced
// ("PD", written through TDMOP) with one item of the total and one raw-material row per origin. See
// docs/production.md.
//
// Everything in one transaction: the stock rows of the origins and of the final product locked in product order,
// each origin's quantity checked against its free stock under that lock (so two stations converting the last units
// take turns and the second is refused), the movements through the stock functions, the final product's costs, the
// reservations recomputed (f_tratar_reserva). A refusal or failure leaves nothing written.

#include <QList>
#include <QString>

namespace tavoren {

class TDatabase;

struct TOrigemConversao {
    int Produto = 0;
    double Quantidade = 0; // base units of the origin converted; 0 leaves it out
};
struct TConversaoEstoque {
    int Empresa = 0, Usuario = 0;
    int ProdutoFinal = 0;
    QString Rotina; // the screen's heading, the movements' routine text
    QList<TOrigemConversao> Origens;
};
struct TResultadoConversao {
    int Ordem = 0;
    double Total = 0; // final units received
    QList<TOrigemConversao> Origens; // those converted, as given
};

// The origins with a quantity above zero converted (none: "Informe a quantidade em pelo menos um dos itens"); an
// origin the conversion table does not give for the final product, or above its free stock, is refused by name.
// The final product receives the sum of quantity x multiplier in one movement; its purchase cost, accounting cost
// and last entry value become the origins' ones weighted by the final units each origin gave (one origin: its own).
TResultadoConversao ConverterEstoque(TDatabase& Banco, const TConversaoEstoque& Conversao);

// The movements' history texts.
QString HistoricoSaidaConversao();
QString HistoricoEntradaConversao();

} // namespace tavoren
