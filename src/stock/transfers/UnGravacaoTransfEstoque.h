#pragma once
// A transfer of goods between two companies of the group (TFormTransfEstoque): the origin's outgoing invoice ("FT")
// and the destination's entry invoice ("NA", same number and series, the transfer operation's corresponding entry
// operation), written in one transaction on the connection handed in (joining the caller's when one runs):
//   1. the checks of the header (species, the entry operation, its CFOP for the pair of states and its PIS/COFINS
//      situation, items), before anything is written;
//   2. the number and series from the origin's numbering of the operation (f_seqnf, the el row: a failed save gives
//      the number back), the keys from nf_nfcod_seq;
//   3. the lots of the lot-controlled items drawn in product order (f_apontar_lote, the lote rows), then the stock
//      rows of both companies locked in (company, product) order: transfers A to B and B to A at once wait for each
//      other instead of deadlocking;
//   4. the outgoing invoice, its NF-e row (keys only), items and lot rows; the goods out of the origin's stock (and
//      pending stock under an operation that keeps it) and its lots, through the stock functions;
//   5. the entry invoice with its NF-e row, items (the outgoing values, the entry operation's CFOP and PIS/COFINS
//      situation) and lot rows; the goods into the destination's stock and its lots, blocked until released, through
//      EntrarEstoqueNotas, the destination's blocked stock of those products then brought to what its entries hold
//      (f_tratar_bloqueada);
//   6. under an entry operation that keeps pending stock, the entry invoice released at once in its own company
//      (TServicoAtualizacaoEntrada, on the transaction controller's connection, which must then be the one handed
//      in): exactly this transfer's blocked quantities are freed.
// A refusal or any failure leaves nothing written. See docs/stock.md.

#include "UnImpostosTransferencia.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <stdexcept>

#include <functional>

namespace tavoren {

class TDatabase;

// "TRANSFERENCIA DE MERCADORIA [v24.06.28.01]": the screen's heading and every movement's routine text.
QString RotinaTransferenciaEstoque();

// Refused with the user's text; `Campo` names the control to focus ("EditQtde", "Edit10", "DBEditEmpDestCod" ...).
class TRecusaTransferencia : public std::runtime_error {
public:
    explicit TRecusaTransferencia(const QString& Mensagem, const QString& Campo = QString());
    QString Campo;
};

// The transfer operation's settings and those of its entry operation for the pair of companies.
struct TOperacaoTransferencia {
    int Codigo = 0;
    QString Status, Especie, Tipo;   // opnfsta, opnfesp, opnftopnfcod
    bool EstoquePendente = false;    // opnfestpend 'S'
    bool ExigePedido = false;        // opnfcped 'S'
    int Entrada = 0;                 // opnfcorresp
    QString StatusEntrada, EspecieEntrada, TipoEntrada;
    bool EstoquePendenteEntrada = false;
    int CFOPEntrada = 0;             // interstate when the companies' states differ, else in-state
    QString CSTPisCofinsEntrada;     // opnfpis_cst, trimmed
};
TOperacaoTransferencia LerOperacaoTransferencia(TDatabase& Banco, int Operacao, int Origem, int Destino);

// A company's state (its party's municipality's).
QString EstadoEmpresa(TDatabase& Banco, int Empresa);

// An item as the screen writes it: product and packaging, Quantidade packages of Multiplicador base units at Valor
// per base unit, its principal packaging and its taxes.
struct TItemTransferencia {
    int Produto = 0, Embalagem = 0;
    QString DescricaoEmbalagem, Unidade;
    TDecimal Multiplicador, Quantidade, Valor;
    int EmbalagemPrincipal = 0;
    QString DescricaoPrincipal, UnidadePrincipal, UnidadeNF;
    TDecimal MultiplicadorPrincipal;
    TImpostosItemTransferencia Impostos;
    TDecimal CustoTotal() const { return Quantidade * Valor; } // nficustoreal, the grid's "Custo Total"
};

struct TTransferenciaEstoque {
    int Origem = 0, Destino = 0, Operacao = 0, Usuario = 0;
    QString Modelo = QStringLiteral("55");    // "55" NF-e or "01" form
    QString TipoFrete = QStringLiteral("0");  // "0" sender, "1" receiver, "2" third party
    int Transportadora = 0, Veiculo = 0;
    QString Observacao;
    QDateTime Inicio;                         // when the transfer was started: the outgoing invoice's dates
    QDate Emissao, Saida;                     // the issue and exit dates when other than the start's
    // Asked when the exit is more than three days after the issue: true goes on (none: the save stops).
    std::function<bool(const QString& Pergunta)> Confirmar;
    QList<TItemTransferencia> Itens;
};

// The free stock of a product in the origin for a transfer, in base units: without the pending stock taken off
// when the operation keeps pending stock.
double DisponivelTransferencia(TDatabase& Banco, int Origem, int Produto, bool ContaPendentes);

// The checks of an item before it is written, in the screen's order; TRecusaTransferencia with the first failure.
// The availability is compared in base units (packages times multiplier against the free base units), and only
// under an operation that moves the sale stock.
void ConferirItemTransferencia(TDatabase& Banco, const TTransferenciaEstoque& Transferencia,
                               const TOperacaoTransferencia& Operacao, int Produto, const QString& QuantidadeTexto,
                               TDecimal Multiplicador, bool PermiteFracionada);

// The item with its principal packaging, value and taxes, for the origin, the destination and the operation.
TItemTransferencia MontarItemTransferencia(TDatabase& Banco, const TTransferenciaEstoque& Transferencia, int Produto,
                                           int Embalagem, TDecimal Quantidade, TDecimal Valor);

// The header's totals: products (Σ value) and invoice (Σ value + freight, insurance, ST, IPI, other expenses - discount).
// The invoice's totals (nfvlpro, nfvl and its tax box), each item's figures to the cent.
struct TTotaisTransferencia {
    TDecimal Produtos, Nota, BaseICMS, ICMS, BaseST, ST, IPI;
};
TTotaisTransferencia TotaisTransferencia(const QList<TItemTransferencia>& Itens);

struct TTransferenciaGravada {
    int Nota = 0, Entrada = 0, Numero = 0;
    QString Serie;
};
// The header's checks (operations, items, dates against the server's clock), then both invoices and their stock in
// one transaction.
TTransferenciaGravada GravarTransferenciaEstoque(TDatabase& Banco, const TTransferenciaEstoque& Transferencia);

} // namespace tavoren
