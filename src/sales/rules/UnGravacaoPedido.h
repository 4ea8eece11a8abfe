#pragma once
// The part of an order's save that runs inside its transaction: the order and client rows locked and the status and
// credit re-read there, the stock rows locked before attendance, each line attended by its own key under the stock
// lock and the sales restriction, the totals summed by the server, and est.estqtderes moved by this order's
// difference. Two workstations saving orders of one client or for the last units of one product are thereby served
// one after the other. Money never passes through a double: lines and totals are computed in numeric by the server,
// and the installment and discount splits work in cents. See docs/orderentry.md.

#include "UnReservaEstoque.h"
#include "framework/data/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace tavoren {

class TQuery;

// A save refused inside the transaction (the order moved on, credit exceeded): the caller rolls back and shows it.
class EGravacaoPedido : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TOpcoesGravacaoPedido {
    QString StatusEscolhido;       // the status chosen on the screen
    QString StatusLembrado;        // the status the screen remembered when the order was shown
    bool Novo = false;             // a new order
    bool AlterarMapeado = false;   // ALTERAR_PEDIDO_MAPEADO
    // The counter's rule: a line beyond free stock takes what free stock covers (held + free) instead of only what
    // it held.
    bool AtenderParcial = false;
    // Payment-type kinds (tc.tctdoc) paid on the spot, which skip the credit check.
    QStringList TiposSemCredito = {QStringLiteral("DH")};
};

class TGravacaoPedido {
public:
    TGravacaoPedido(int Pedido, int Empresa, const TOpcoesGravacaoPedido& Opcoes, TDatabase& Banco = dbkuo());

    // First, before the screen writes anything: locks the order's row, re-reads its status (refusing an order that
    // was excluded, invoiced or, without the right, mapped meanwhile), locks the client's row and keeps the stored
    // lines' reservation. The lines removed during the alteration (set apart, SepararItemPedido) are deleted here
    // with their discount requests, their reservation kept with the others' so that AtualizarReserva frees it.
    void Bloquear();
    // After the lines and header are written: locks the products' stock rows, attends each line, sums the totals.
    // True when a line was cut by a sales restriction.
    bool AtenderItens();
    // The client's credit, read under the client's lock, against the order's attended value; throws EGravacaoPedido.
    void VerificarCredito();
    // est.estqtderes moves by the difference between the reservation kept by Bloquear and the lines now.
    void AtualizarReserva();
    // After AtualizarReserva: each line captured when the edit began (CapturarItensPedido, before any line was
    // written) and no longer among the order's lines is logged in pvix. A new order logs nothing.
    void RegistrarItensExcluidos(const TListaItensPedido& ItensCapturados);
    // With discount requests in use (confusasolicitautorizdesc "S"): pvbloq "S" while a request of the order is
    // pending or denied, else "N". Gives the message to show after the save ('' when not blocked). Also the
    // representative's supervisor copied into the order.
    QString AtualizarBloqueioESupervisor();

    QString StatusOperacao() const { return m_statusOperacao; }

private:
    // The order's status and its lines, read on the save's connection; with `ComSeparadas` also the lines set
    // apart during the alteration (column "separada").
    void abrirPedidoItens(TQuery& Pedido, TQuery& Itens, bool ComSeparadas = false);
    void abrirItens(TQuery& Itens, bool ComSeparadas = false);

    int m_pedido, m_empresa;
    TOpcoesGravacaoPedido m_opcoes;
    TDatabase& m_banco;
    int m_cliente = 0;
    QString m_statusArmazenado, m_statusOperacao;
    TListaReserva m_reserva;
    // The attended quantity of each product and packaging as stored before this save.
    QMap<TChaveEmbalagem, double> m_atendidoAntes;
};

// The order's supervisor: its representative's (an order without a representative kept as it is).
void AtribuirSupervisorPedido(TDatabase& Banco, int Pedido, int Empresa);
// The order's open status history row closed (now).
void FecharStatusAbertoPedido(TDatabase& Banco, int Empresa, int Pedido);
// The order's freight spread over its lines (f_ratear_frete_pedido).
void RatearFretePedido(TDatabase& Banco, int Pedido);
// The order's totals from its lines, in numeric by the server: pvvt, pvvtate and pvvtatecar the lines' ordered,
// attended and loaded quantities times pvivv; pvvltotal and pvvltotalate those plus the freight, pvvltotalatecar
// plus the freight and the insurance.
void RecalcularTotaisPedido(TDatabase& Banco, int Empresa, int Pedido);
// Each line's tax-substitution (f_retornar_st) and IPI values following its sale value (pvivlven), in the client's
// book in the company, the IPI index of its price row.
void AtualizarImpostosItensPedido(TDatabase& Banco, int Empresa, int Pedido);
// The client's latest order (cli.cliultpvcod).
void GravarUltimoPedidoCliente(TDatabase& Banco, int Cliente, int Pedido);
// The automatic block (a returned cheque, an overdue installment) switched on for the client (cli.clibloqauto "S"),
// as every order's save leaves it.
void MarcarBloqueioAutomaticoCliente(TDatabase& Banco, int Cliente);
// The order's typing situation (pvsit: "DIGITANDO", "APROVADO" ...) written to its row.
void GravarSituacaoPedido(TDatabase& Banco, int Pedido, int Empresa, const QString& Situacao);
// Whether the order is in typing (pvsit "DIGITANDO"): a new order not saved yet, or one taken into alteration and
// neither saved nor given up since - also when the workstation typing it died and its edit mark went with the
// connection. Such an order is not approved, nor offered to or taken by a load: what it holds was never saved whole.
bool PedidoEmDigitacao(int Pedido, int Empresa, TDatabase& Banco);
inline constexpr const char* kRecusaPedidoEmDigitacao =
    "Este pedido ainda está em digitação: só pode ser aprovado depois de gravado.";
// The condition of an order row (alias-free columns of pv) that is not in typing.
inline constexpr const char* kPedidoForaDeDigitacao = "coalesce(pvsit, '') <> 'DIGITANDO'";

// ---- the order's discount ------------------------------------------------------------------------------------------

// A discount on the whole order spread over its lines, in numeric by the server: each line's sale value falls by the
// order's rate (the discount over the table value), the first line taking what the lines' total misses of the
// table value less the discount at the cent; pvvldesc takes the discount and the totals the freight plus that net
// value. "Não há nenhum valor a ser descontado" without lines; a discount not below the table value is refused with
// "Só é possível conceder um desconto menor que o valor do pedido". The discount is text ("10.00"), never a double.
void AplicarDescontoCabecalho(int Pedido, int Empresa, const QString& Desconto, TDatabase& Banco = dbkuo());

// ---- installments -----------------------------------------------------------------------------------------------

// An order's installment in cents; a name of its own, the finance services' installment (TParcelaGerada) being
// another type.
struct TParcelaPedido {
    int Numero = 0;
    qint64 Centavos = 0;
    QDate Vencimento;
};
// Count installments of a total, due the first date plus the interval times 0, 1, 2 ...; values by DividirParcelas.
QList<TParcelaPedido> GerarParcelas(int Quantidade, int Intervalo, const QDate& PrimeiroVencimento, qint64 Total);

// ---- money in cents --------------------------------------------------------------------------------------------

// "1.234,56", "1234.56" or "300" to cents, halves away from zero at the third place; throws ConversionError.
qint64 ParaCentavos(const QString& Valor);
// Cents as "1234.56" (for binding into numeric).
QString DeCentavos(qint64 Centavos);
// a * b / c to the nearest whole, halves away from zero (c > 0): a rate in hundredths of a percent of a value in
// cents, or the rate one value is of another.
qint64 MultiplicarDividir(qint64 a, qint64 b, qint64 c);
// A total split into n installments of whole cents: the first takes what the division leaves (100,00 in 3 gives
// 33,34 / 33,33 / 33,33).
QList<qint64> DividirParcelas(qint64 Total, int Parcelas);
// A discount spread over line values in proportion to each, rounded to the cent, the largest line taking what the
// rounding leaves, so that the lines fall by exactly the discount. Gives the lines' new values.
QList<qint64> RatearDesconto(const QList<qint64>& Valores, qint64 Desconto);

} // namespace tavoren
