#pragma once
// The basket sales order's record as the order screen keeps it: its one line (pvicb) and the order's totals, with the
// computations that keep them consistent - the price of the line (f_preco, every argument bound), the line's
// discount and sale price, the line written into the rows, the order totals and the order discount spread over the
// rows. Values are exact decimals: money in millionths of the currency (the sale price keeps six places, so that
// after an order discount the first row's corrected price brings the rows to the order total at the cent), quantities
// and multipliers in ten-thousandths, percentages in ten-thousandths of a percent (5 % = 50000). Every rounding is to
// the nearest with a half going to the even neighbour. Nothing here writes the database: the rows reach it with the
// order's save.

#include <QList>
#include <QStringList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace tavoren {

class TDatabase;

// One row of pvicb.
struct TLinhaCesta {
    int Empresa = 0, Pedido = 0, Produto = 0, Embalagem = 0;
    QString DescricaoEmbalagem, Unidade;
    QString Sigla;                   // appsigla of the product's stock row ("CB" a basket); shown, not stored
    qint64 Multiplicador = 0;        // pviuvemult, ten-thousandths
    qint64 Quantidade = 0;           // pviqtde, ten-thousandths
    qint64 QuantidadeAtendida = 0;   // pviqtdeate
    qint64 QuantidadeCarga = 0;      // pviqtdeatecar
    qint64 ValorTabela = 0;          // pvivltab, millionths
    qint64 ValorVenda = 0;           // pvivlven, millionths
    qint64 ValorTotal = 0;           // pvivltotal: quantity x sale price as the line was entered
    qint64 CustoCompra = 0, CustoReal = 0;
};

// The order's values besides its rows.
struct TPedidoCesta {
    QList<TLinhaCesta> Linhas;
    qint64 ValorTotal = 0;              // pvvltotal
    qint64 ValorTotalAtendido = 0;      // pvvltotalate
    qint64 ValorTotalAtendidoCarga = 0; // pvvltotalatecar
    qint64 ValorDesconto = 0;           // pvvldesc
    qint64 SubTotal = 0;                // the "Sub.Total" box: the rows' total before the order discount
    QString TextoPercentualDesconto;    // the totals' "%Desc" box after the totals are recomputed ("0" or '')
    qint64 SaldoFlexivel = 0;           // the rep's flexible balance (f_calc_debcred "FCC")
    // "Disponível": the flexible balance less the order discount.
    qint64 Disponivel() const { return SaldoFlexivel - ValorDesconto; }
};

// ---- exact values ------------------------------------------------------------------------------------------------

inline constexpr qint64 kUnidadeValor = 1000000;     // 1,00 in millionths
inline constexpr qint64 kUnidadeQuantidade = 10000;  // 1 in ten-thousandths
inline constexpr qint64 kUnidadePercentual = 10000;  // 1 % in ten-thousandths of a percent

// A typed number ("2,5", "1.234,56", "18"): ',' the decimal separator, thousands dots dropped, to four places;
// nothing when it is not a number. The value in the unit given (kUnidadeValor or kUnidadeQuantidade).
std::optional<qint64> LerNumeroCesta(const QString& Texto, qint64 Unidade);
// A value in millionths as the screens show it, "#0.00" ("17,10") or "#,##0.00" ("1.234,56"), the cent by the
// nearest with a half to even.
QString TextoValorCesta(qint64 Valor, bool Milhares = false);
// A value in millionths to cents, a half to even.
qint64 CentavosValorCesta(qint64 Valor);
// Sale price (millionths) times quantity (ten-thousandths), in millionths.
qint64 ValorQuantidadeCesta(qint64 Valor, qint64 Quantidade);

// ---- the row's calculated fields -----------------------------------------------------------------------------------

// vldesc: table price less sale price.
qint64 ValorDescontoLinhaCesta(const TLinhaCesta& Linha);
// percdesc: vldesc over the table price x 100, empty when the table price is not above zero.
std::optional<qint64> PercentualDescontoLinhaCesta(const TLinhaCesta& Linha);
// vlunit: the sale price over the packaging's multiplier, the sale price itself for a multiplier not above zero.
qint64 ValorUnitarioLinhaCesta(const TLinhaCesta& Linha);

// ---- price and discount of the line --------------------------------------------------------------------------------

// D = (P - V) x 100 / P (0 for a table price not above zero); negative for an increase.
qint64 DescontoAplicadoCesta(qint64 ValorTabela, qint64 ValorVenda);
// V = P x (1 - D / 100).
qint64 ValorVendaDescontoCesta(qint64 ValorTabela, qint64 DescontoAplicado);
// "Vl.Unit": the sale price over the packaging's unit divisor, the sale price itself for a divisor not above zero.
qint64 ValorUnitarioDivisorCesta(qint64 ValorVenda, qint64 Divisor);
// The range shown inside the increase refusal: "Vl. Min. : " (1 - %Desc / 100) x P, a line break, "Vl. Max. : "
// P x (1 + %Aum / 100), both "#,##0.00".
QString FaixaPrecoCesta(qint64 ValorTabela, qint64 PercentualDesconto, qint64 PercentualAumento);

// ---- the price load ----------------------------------------------------------------------------------------------

// The current price row: what one read of the price function gives for a product and packaging of the client's
// price book. No row: every value empty and Encontrado false.
struct TPrecoProdutoCesta {
    bool Encontrado = false;
    qint64 ValorTabelaArredondado = 0; // round(fprvltab, 2)
    qint64 PercentualDescontoTabela = 0;
    qint64 ValorVenda = 0;             // round(fprvlven, 2)
    qint64 PercentualDesconto = 0;     // fprpercdesc: what the seller may give
    qint64 PercentualAumento = 0;      // fprpercaumtab
    int Promocao = 0;
    QString Mensagem;
    qint64 EstoqueDisponivel = 0;      // free stock in sale packagings, ten-thousandths
    qint64 DivisorUnitario = 0;        // uvedivunit, ten-thousandths
    qint64 Multiplicador = 0;          // uvemult
    qint64 CustoCompra = 0, CustoReal = 0;
    qint64 ValorTabela = 0;            // fprvltab, not rounded
    QString Sigla;
};

// The price of a product and packaging for the order: the client's price book ("select f_livro_do_cliente(:0,:1)")
// and one row of the price function for that book, rep, client, plan and collection type joined with the product,
// its stock row in the company and its packaging available for sale. Every value is bound. A packaging whose
// multiplier is 0 gives no available stock rather than a division by zero.
struct TConsultaPrecoCesta {
    int Empresa = 0, Representante = 0, Cliente = 0, Plano = 0, Cobranca = 0;
    QString Produto, Embalagem; // as typed (0 when not a number)
};
int LivroClienteCesta(TDatabase& Banco, int Cliente, int Empresa);
TPrecoProdutoCesta CarregarPrecoProduto(TDatabase& Banco, const TConsultaPrecoCesta& Consulta);

// ---- the item line and the rows ----------------------------------------------------------------------------------

// The item line's edits as typed or filled.
struct TItemLinhaCesta {
    QString Produto, Embalagem; // the product key and the (hidden) packaging code
    QString DescricaoEmbalagem, Unidade, Sigla;
    QString ValorProduto;       // "Vl.Produto", P
    QString ValorVenda;         // "Vl.Venda", V
    QString DescontoAplicado;   // "%Desc.Aplicado", D
    QString ValorUnitario;      // "Vl.Unit"
    QString Quantidade, Estoque, PercentualDesconto, PercentualAumento;
};

// The line's edits filled from a price row: "Sigla", "Vl.Produto" (the unrounded table price), "Vl.Venda", the
// applied discount, "Quantidade" ("1" when empty), "Estoque", "%Desc", "%Aum" and "Vl.Unit".
void PreencherLinhaPrecoCesta(TItemLinhaCesta& Linha, const TPrecoProdutoCesta& Preco);
// Leaving "Vl.Venda" (D recomputed) or "%Desc.Aplicado" (V recomputed) with a table price above zero: an empty
// value becomes "0"; "Vl.Unit" follows. Nothing for a table price not above zero.
void SairValorVendaCesta(TItemLinhaCesta& Linha, const TPrecoProdutoCesta& Preco);
void SairDescontoAplicadoCesta(TItemLinhaCesta& Linha, const TPrecoProdutoCesta& Preco);

// The line written into the rows (the row of the same product and packaging edited, else one added) with the price
// row's multiplier and costs, then the totals recomputed. The index of the row.
int GravarItemCesta(TPedidoCesta& Pedido, const TItemLinhaCesta& Linha, const TPrecoProdutoCesta& Preco, int Empresa);

// The order totals from the rows: pvvltotal = sum of sale price x quantity, the attended totals likewise, the
// subtotal the same; any order discount given before goes back to zero (the discounted prices stay in the rows).
void RecalcularTotaisPedido(TPedidoCesta& Pedido);

// An order discount of `Valor` (millionths) and `Percentual` (ten-thousandths of a percent): pvvltotal = subtotal -
// Valor, each row's sale price the table price less the percentage, and, when the rows then miss pvvltotal at the
// cent, the first row with a quantity absorbs the difference in its sale price. pvivltotal is not touched.
void AplicarDescontoPedido(TPedidoCesta& Pedido, qint64 Valor, qint64 Percentual);
// The amount of a percentage typed in the totals: Q x subtotal / 100, to the cent.
qint64 ValorDescontoPercentualCesta(qint64 SubTotal, qint64 Percentual);
// The percentage of an amount typed in "(R$)Desc": R / subtotal x 100, to the hundredth of a percent as shown.
qint64 PercentualDescontoValorCesta(qint64 SubTotal, qint64 Valor);

// ---- the stored order -------------------------------------------------------------------------------------------

// The rows of an order as the screen shows them: pvicb joined with the product's stock row in the order's company and
// its application (appsigla); a row whose product has no stock row there is not shown. Also the product's
// description of each row, in the order of the rows.
QList<TLinhaCesta> LerLinhasCesta(TDatabase& Banco, int Pedido, int Empresa, QStringList* Descricoes = nullptr);

// The order's three texts (pvobsped, pvobsmapa, pvobsnf) as loaded, and as edited since.
struct TObservacoesPedidoCesta {
    QString Pedido, Mapeamento, NotaFiscal;
    QString PedidoCarregado, MapeamentoCarregado, NotaFiscalCarregada;
};
// Each read with its own statement; an order number not above zero empties the three and what was loaded.
void CarregarObservacoes(TDatabase& Banco, int Pedido, int Empresa, TObservacoesPedidoCesta& Observacoes);
// Inside the order's save: each text that differs from the one loaded is written, and becomes the one loaded.
void GravarObservacoes(TDatabase& Banco, int Pedido, int Empresa, TObservacoesPedidoCesta& Observacoes);

} // namespace tavoren
