#pragma once
// The price rules every order screen shares: the price column of a client's payment plan, the price of a packaging
// for a client in a channel (with or without its promotion), the SQL pieces the product lists embed, the re-pricing
// of an order's lines and the limits of item and order discounts. No state: each routine reads what it needs on the
// program's connection.
//
// Prices come from the channel column-price tables: "tp_" + the channel ("tp_tl", ..., "_ncontr" for a client that
// is not an ICMS taxpayer) and, in each, the column "tp_cl_" + n of price column n. Both names come from data, so
// a channel is taken only from the order channels that have a table (a quote in it names nothing) and a column only
// when the table has it: anything else prices 0. Every value of a statement is bound. See docs/orderrules.md.

#include "framework/data/ComandoSQL.h"
#include "products/policies/UnTabelasPrecoCanal.h"

#include <QString>

namespace tavoren {

class TDataSet;

// The column-price table of a channel for a client (TabelaPrecoCanal): "tp_<channel>" in lower case, with "_ncontr"
// when the client's clicontricms is "N"; '' for a channel that has none.
QString ObterTabelaPrecoCanal(const QString& Canal, int Cliente);
// The channel's price of the stock unit in tabelas_preco: tp_preco_venda_telem on "TL", tp_preco_venda_balcao on
// any other channel.
QString ColunaPrecoCanal(const QString& Canal);

// The price column of a client's payment plan: the client's special plan's column (clipp), else the plan's own
// (pp.ppclpcod); a special plan without a column (0) falls back too.
int ObterColunaPrecoPlano(int Cliente, int Plano);
// The price column of a payment plan (pp.ppclpcod; 0 for an unknown plan).
int ColunaPrecoPlano(int Plano);
// The column of the client's special plan (clipp; 0 without one).
int ColunaPlanoEspecialCliente(int Cliente, int Plano);
// The product's discount in the book's price table, while the product is offered there (0 otherwise).
double DescontoTabelaProduto(int Livro, int Produto);

struct TCondicaoPrecoPlano {
    int Coluna = 0;
    int Prorrogacao = 0; // extension days
};
// Column and extension days of a client's plan in a price book: the client's special plan's, else the book's
// column of the plan (its extension days), else the plan's column with 0 days.
TCondicaoPrecoPlano ObterCondicaoPrecoPlano(int Cliente, int Plano, int Livro);

// The sale price of one packaging (product, sub-segment) in a book, channel and price column:
//   no promotion for the sale (or no price row)      the column's price;
//   a promotion, AplicarPromocao off                  the channel's price of the stock unit;
//   a fixed-price promotion                           the promotion's price;
//   a percentage                                      channel price x multiplier x (1 + packaging difference %)
//                                                     x (1 - promotion %).
// Computed in the database's exact decimals.
double CalcularPrecoVendaProduto(const QString& Canal, int Cliente, int Livro, bool AplicarPromocao,
                                 int Representante, int Plano, int SubSegmento, int Produto, int Coluna);
// The same for a packaging known by its sub-segment or its code (uvecod): one with a sub-segment as above; one
// without (made on the product register, absent from the column-price tables) at its price in the book as the order
// entry prices it (f_preco with the payment type): the table price, with AplicarPromocao the promotion's price
// when one applies. 0 when the book does not price it.
double CalcularPrecoVendaEmbalagem(const QString& Canal, int Cliente, int Livro, bool AplicarPromocao,
                                   int Representante, int Plano, int TipoCobranca, int SubSegmento, int Embalagem,
                                   int Produto, int Coluna);

// The price of a packaging in one column of a table; 0 without a row, without the column or for a table that is
// not a channel's.
double ObterPrecoColunaTabela(int Livro, int Produto, int SubSegmento, const QString& Tabela, int Coluna);

// The product lists' price expression "(case ... end) as valor": with a percentage promotion (P x uvemult) x (1 -
// valor_promo/100), with a fixed one valor_promo x uvemult, otherwise the column tp_cl_<n> of the joined
// MontarSQLPrecoColuna. `PrecoCanal` is one of the tabelas_preco channel prices (ColunaPrecoCanal); anything else
// throws std::invalid_argument.
QString SQLValorPromocao(const QString& PrecoCanal, int Coluna);

// The sub-select of one book's column prices that the product lists join as "t": tp_cl_lpcod, tp_cl_procod,
// tp_cl_ssegcod and tp_cl_<n> (0 when the table has no such column; no rows for a channel without a table).
TTrechoSQL MontarSQLPrecoColuna(const QString& Canal, int Cliente, int Livro, int Coluna);
// "cast(case when popcod > 0 then 'S' else 'N' end as varchar(1))  as Tem_Promocao", the lists' promotion mark.
QString SQLTemPromocao();

// Every line of an order (pviprocod, pviuvessegcod) gets in pvivv its price in the column of the client's plan, in
// the client's book (f_livro_do_cliente), with no promotion; a line without a price row gets 0. A line of a packaging
// without a sub-segment that names its code (pviuvecod, when the dataset has it) gets its table price in the book
// (CalcularPrecoVendaEmbalagem without the promotion).
void RecalcularPrecosItens(TDataSet& Itens, int Cliente, int Plano, const QString& Canal);

// An order discount within the client's limit: always with `Verificar` off, else not above the limit.
bool DescontoDentroDoLimite(bool Verificar, double Desconto, double Limite);
// An item discount allowed: when the plan is one of the client's special plans, not above that plan's limit;
// otherwise not above the largest of the product's discount in the book (tp_desconto_produto), the two
// representatives' limits and, with `UsaLimiteCliente`, the client's limit.
bool DescontoItemPermitido(int Cliente, int Plano, int Livro, bool UsaLimiteCliente, double LimiteCliente,
                           double LimiteRepresentante, double LimiteRepresentanteUsuario, double LimitePlanoEspecial,
                           double Desconto, int Produto);

// Flags every company's column-price tables for rebuilding (conf_precisa_refazer 'S').
void MarcarPrecisaRefazer();

} // namespace tavoren
