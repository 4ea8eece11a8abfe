#pragma once
// The counter cash desk's work on the database, apart from its screen: the statements of the waiting orders and
// their items, handing an order back to the seller, writing the cashier's corrections, re-pricing an item for a new
// plan, the overdue-titles check and invoicing an order. Writers take the order's row first and go on only while it
// waits at the cash desk ("MP"), so two cashiers never act on one order twice. See docs/countercash.md.

#include "framework/data/Database.h"
#include "framework/data/Decimal.h"

#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

namespace tavoren {

class TDataSet;

// An order that no longer waits at the cash desk (invoiced or handed back by another workstation meanwhile).
class EPedidoForaDoCaixa : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ---- the list -------------------------------------------------------------------------------------------------

// The waiting orders (status "MP" of the channels admitted) and the approved counter orders blocked for a discount
// authorisation, newest first; `:0` is the company unless `todasEmpresas`.
QString SQLPedidosCaixaBalcao(bool incluirFV, bool todasEmpresas);
// The items of the waiting orders ("MP"), with `alterado` 'N'; `:0` as above.
QString SQLItensCaixaBalcao(bool incluirFV, bool todasEmpresas);
// Sales-force orders ("FV") come to the cash desk unless the company's confusafvnocaixabalcao is 'N'.
bool UsaFVNoCaixaBalcao(int Empresa);

// ---- handing back ---------------------------------------------------------------------------------------------

enum class TDevolucao { Devolvida, Faturado, ForaDoCaixa };
// Back to the seller ("AA", with who and when, and the history row), only while the order is "MP".
TDevolucao DevolverPedidoVendedor(TDatabase& Banco, int Empresa, int Pedido, int Usuario);

// ---- corrections ----------------------------------------------------------------------------------------------

// A re-priced line, by its key (pviseq): two lines of one product and packaging keep their own totals.
struct TItemCorrigido {
    int Sequencia = 0;
    TDecimal VlTab, VlVen, VlTotal, VlST, VlIPI;
};

struct TCorrecoesPedido {
    int Empresa = 0;
    int Pedido = 0;
    std::optional<int> Cliente, Cobranca, Plano, Operacao; // set when changed
    QList<TItemCorrigido> Itens;                           // re-priced items
};

// Writes the corrections under the order's lock, in one transaction; throws EPedidoForaDoCaixa when the order no
// longer waits at the cash desk (nothing written).
void GravarCorrecoesPedido(TDatabase& Banco, const TCorrecoesPedido& Correcoes);

struct TItemPreco {
    int Cliente = 0, Empresa = 0, Vendedor = 0, Plano = 0, Cobranca = 0;
    int Produto = 0, Embalagem = 0;
    TDecimal Qtde, QtdeAtendida;
    TDecimal VlTabAntigo, VlVenAntigo;
};

// An item re-priced for the order's new plan: the book's table price rounded to cents, the sale price keeping the
// old discount ratio (sale = table x old sale / old table; an item without an old table price takes the table price),
// its total, and ST and IPI rounded to cents with ties to even. Nothing when the book has no price for the item.
struct TPrecoRecalculado {
    TDecimal VlTab, VlVen, VlTotal, VlST, VlIPI;
    TDecimal TabelaVezesQtde, VendaVezesAtendida; // for the order's totals
};
std::optional<TPrecoRecalculado> RecalcularPrecoItem(const TItemPreco& Item);
// a x b at four places, a tie to the even neighbour.
TDecimal MultiplicarDecimal(TDecimal a, TDecimal b);

// ---- invoicing ------------------------------------------------------------------------------------------------

// The order's client has an open receivable title, of a collection kind that is not card, cash or other, due at
// least the company's confdiasatraso days before the server's date; "CONSUMIDOR FINAL" never does. Orders paid by
// such a kind (`Cobranca`) are never checked.
bool ClienteComParcelaEmAtraso(int Empresa, int Cliente, int Cobranca);

struct TNotaBalcao {
    int NfCod = 0;
    QString Especie; // opnfesp of the invoice's operation
};
// The species of an invoice's operation (opnfesp, trimmed; '' for an unknown invoice).
QString EspecieNota(TDatabase& Banco, int Nota);

// Invoices a waiting order in one transaction: the number table and the order's row locked, the order still "MP"
// and not blocked (else EPedidoForaDoCaixa "O pedido <n> já foi faturado." or the block's message), the
// authorisation number stored when given, the operation `Operacao` written into the order when above 0,
// f_realizar_faturamento, then f_tratar_reserva of `EmpresaSessao`. A refusal of the database is committed as it
// stands (the number and the reservations stay) and then thrown as "Erro no faturamento: <text>".
TNotaBalcao FaturarPedidoBalcao(TDatabase& Banco, int Empresa, int Pedido, const QString& Autorizacao, int Usuario,
                                int EmpresaSessao, int Operacao = 0);

// The species and status of the row's operation (`opnfcod`) into its `opnfesp` and `opnfsta`, which colour the
// list; the row is left in edit (the lists are never saved).
void AtualizarEspecieOperacao(TDataSet& Pedido);

// Throws std::runtime_error "A operação <n> não está cadastrada." for an operation the installation lacks.
void ExigirOperacaoCadastrada(TDatabase& Banco, int Operacao);

} // namespace tavoren
