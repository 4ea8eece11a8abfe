#pragma once
// The transport data of orders and invoices: the statements the transport screens list with (every value bound) and
// their writes. Orders: volumes and weights of one order, the carrier, delivery freight and delivery date of many
// (each under its own company). Invoices: volumes, weights and species of one invoice (refused once its NF-e is
// authorised, checked by the update itself), the lots of its items with its exit data in one transaction, and the
// driver of the marked invoices in one transaction. The volume labels of a matrix printer. No widgets.

#include "framework/data/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

namespace tavoren {

class TImpressaoMatricial;

// A write the rules refuse: the message is the user's.
class ETransporte : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ---- orders ------------------------------------------------------------------------------------------------------

// One row per order of a company (:0 order, :1 company): its volumes and weights and the proposed weights, the stored
// ones when above 0, else the sum over its items of the packaging's weight times the quantity served.
QString SQLVolumesPedido();
// The search of the volume screen: the company's orders (:1) neither invoiced nor deleted with an outgoing operation,
// whose code starts like :0.
QString SQLBuscaVolumesPedido(int Empresa);
void GravarVolumesPedido(int Pedido, int Empresa, double Volumes, double PesoBruto, double PesoLiquido);

struct TFiltroTranspPedido {
    bool QualquerData = false;
    int TipoData = 0; // 0 "Dt. Lançamento" (pvcadhorario), 1 "Dt. Entrega" (pvdtentrega)
    QDate Inicio, Fim;
    int Transportadora = 0;
    int Entrega = 0; // 0 "Todos", 1 "Informada", 2 "Não Informada"
    QStringList Status; // codes ticked ("AP", "FT" ...); none: no order
};
// Every company's orders by the filter, one row each (weights as SQLVolumesPedido proposes them).
QString SQLPedidosTransporte(const TFiltroTranspPedido& Filtro, QVariantList& Valores);
// The code of a status item: the text before its " -" ("AP  - Aceito Pendente" gives "AP").
QString CodigoStatusPedido(const QString& Item);

struct TTransportePedido {
    int Pedido = 0;
    int Empresa = 0;
    QVariant Transportadora; // null: none
    QVariant Frete;
    QVariant Entrega;
};
// All rows in one transaction, each order by its own code and company; a carrier that is not an active carrier
// ("TR") is refused naming the order and nothing is written.
void GravarTransportePedidos(const QList<TTransportePedido>& Pedidos);

// ---- invoices ----------------------------------------------------------------------------------------------------

inline constexpr const char* kMensagemNotaAutorizada =
    "Essa nota não pode ser alterada pois já foi enviada para receita.";
// An NF-e (model "55") whose record holds an authorisation protocol.
bool NotaAutorizada(int Nota);
// Volumes, weights and species of one invoice; an NF-e authorised meanwhile is refused (kMensagemNotaAutorizada) by
// the update's own condition, so nothing changes.
void GravarVolumesNota(int Nota, double Volumes, double PesoBruto, double PesoLiquido, const QString& Especie);

// The lot control: the invoice by its natural key.
struct TChaveNota {
    int Empresa = 0;
    int Parceiro = 0;
    int Numero = 0;
    QString Serie;
};
struct TLoteItem {
    int Produto = 0;
    int Embalagem = 0; // nfipuvessegcod
    QString Lote;
};
// The exit data and then the lots, in one transaction; an error undoes both and goes on to the caller.
void GravarLotesNota(const TChaveNota& Nota, const QVariant& DataSaida, const QVariant& PesoBruto,
                     const QVariant& PesoLiquido, const QVariant& Volumes, const QList<TLoteItem>& Lotes);
// The lot sheet's project: more than 12 items take the long one.
QString ProjetoControleLote(int Itens);

struct TFiltroCtrlTransp {
    int Numero = 0;
    QString Serie;
    int Cliente = 0, Motorista = 0, Carga = 0;
    bool QualquerData = true;
    int TipoData = 0; // 0 nfdlan, 1 nfdemi, 2 nfdsai
    QDate Inicio, Fim;
    int CondicaoValor = 0; // 0 ">=", 1 "<", 2 between
    QString Valor1, Valor2; // as typed; empty: not given
    int Ordem = 0; // 0 nfdlan, 1 nfdemi, 2 nfdsai, 3 nfparcod, 4 nfpvcarcod
    bool Crescente = true;
};
// Every company's sales invoices not cancelled, by the filter. A value that is not a number is refused (ETransporte).
QString SQLNotasCtrlTransp(const TFiltroCtrlTransp& Filtro, QVariantList& Valores);
// The driver of the invoices given, in one transaction: any failure leaves every invoice as it was.
void AlterarMotoristaNotas(int Motorista, const QList<TChaveNota>& Notas);

// ---- volume labels -------------------------------------------------------------------------------------------------

struct TEtiquetaVolume {
    int Numero = 0;
    QString Fantasia, Rua, Bairro, Cidade;
    int Volumes = 0;
    int Colunas = 1;
    bool PrimeiraImpressao = false; // the first row in the short form
};
// ESC x NUL, ESC P, ESC SI, ESC O, ESC 0, ESC J 2: the labels' set-up (never into the file).
const QByteArray& SequenciaEtiquetaVolume();
// The rows of labels of 56-character columns; the last row holds only the labels left.
void ImprimirEtiquetasVolume(TImpressaoMatricial& Saida, const TEtiquetaVolume& Etiqueta);

} // namespace tavoren
