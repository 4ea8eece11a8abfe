#pragma once
// The analysis and release of a blind check of a picked order or load. The analysis reads the check's picking list
// per product and packaging beside the counted quantity, spreads each count over the order items as their loaded
// quantity (in order and product order: the first item of a product absorbs the remainder) and lets the
// supervisor correct it. The release, in one transaction on the connection handed in: the orders locked in code
// order, then the load; refused when the load or an order is already released, or when the counts or the attended
// quantities changed since the analysis was read; then the loaded quantities, the orders' volumes and totals and the
// release flags are written, all under the check's own company. A refusal or failure leaves nothing written.

#include "UnConferenciaCega.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace tavoren {

QString TituloAnaliseConfCega(); // "ANÁLISE DE CONFERÊNCIA CEGA [v15.04.09.02]"

struct TProdutoAnalise {
    QString CodigoBarras, Descricao, DescricaoEmbalagem;
    int Produto = 0, Embalagem = 0;
    QVariant Separada;    // counted (cciqtde); null when not counted
    double Romaneio = 0;  // sum of the attended quantities
    bool Diferente = false; // the count differs from the loaded quantities stored when read
    double Contada() const { return Separada.isNull() ? 0 : Separada.toDouble(); }
};

struct TItemAnalise {
    int Pedido = 0, Sequencia = 0, Produto = 0, Embalagem = 0;
    QString Status;
    double Pedida = 0, Atendida = 0, AtendidaCarga = 0;
};

struct TPedidoVolume {
    int Pedido = 0;
    int Volume = 0;
};

struct TAnaliseConfCega {
    TConfCega Conf;
    QList<TProdutoAnalise> Produtos; // by barcode, product, packaging
    QList<TItemAnalise> Itens;       // attended above 0, by order, product, packaging, line
    QList<TPedidoVolume> Volumes;    // the check's orders, volume 0
};

// Any company's live check (the analysis lists every company's checks): `Empresa` the check's own.
TConsultaBusca BuscaAnaliseConfCega(bool PorCarregamento);
TAnaliseConfCega CarregarAnaliseConfCega(TDatabase& Banco, int Checagem, int Empresa);

// The counted quantity of every product spread over its items (nothing for a product counted above its picking
// list or with nothing picked).
void RatearItens(TAnaliseConfCega& Analise);
// The supervisor's loaded quantity of an item: refused above the attended quantity.
void AlterarQuantidadeCarga(TAnaliseConfCega& Analise, int Indice, double Quantidade);
// The volumes (per order: `VolumePedido` typed, empty refused) and the apportionment, in that order; the refusal's
// Campo is "volume" (the order in `Pedido`) or "produto" (the row in `Linha`).
class TRecusaLiberacao : public TRecusaConfCega {
public:
    TRecusaLiberacao(const QString& Mensagem, const QString& Campo, int Pedido = 0, int Linha = -1);
    int Pedido = 0, Linha = -1;
};
void ValidarLiberacao(const TAnaliseConfCega& Analise, const QString& VolumePedido = QString());
// Writes the release (see above). `VolumePedido` the typed volume of a check per order.
void LiberarConfCega(TDatabase& Banco, const TAnaliseConfCega& Analise, int Usuario,
                     const QString& VolumePedido = QString());

} // namespace tavoren
