#pragma once
// The product typed in an order's item entry, by the search mode: "Pro." a product code, "Ref." a reference,
// "C.B." a packaging's bar code. Only packagings for sale of products for sale in the company are found. The
// typed text is bound, never pasted.

#include "framework/search/ModoBuscaProduto.h"

#include <QList>
#include <QString>

namespace tavoren {

struct TProdutoItem {
    int Produto = 0; // 0: none found
    QString Descricao;
    int Embalagem = 0;
    QString EmbalagemDes, Unidade;
    int Master = 0;
    // The product's packagings for sale (in bar-code mode, those carrying the code): one is taken directly,
    // several go to the product search.
    int Embalagens = 0;
};

// A representative with a product restriction (rcapro) finds only its own products.
TProdutoItem LocalizarProdutoItem(const QString& Modo, const QString& Texto, int Empresa, int Representante = 0);

// The price row of a packaging in the client's book (f_preco): table and sale values as text with two places (never a
// double), the discount the seller may give. Found false without a book or a price.
struct TPrecoItem {
    bool Encontrado = false;
    QString VlTabela, VlVenda;
    double PercDesc = 0;
    double PercAum = 0;        // the increase the seller may give
    int Promocao = 0;          // the promotion that priced it
    int Livro = 0;             // the client's price book
    QString IndiceIPI = QStringLiteral("0"); // the IPI as a fraction of the sale value, as text
    int DivisorUnidade = 0;    // units in one packaging
    double EstoqueGerencial = 0; // free managerial stock, in packagings
    double EstoqueContabil = 0;  // accounting stock, in packagings
    QString Mensagem;            // the price's origin (fprmens)
};
TPrecoItem LerPrecoItem(int Empresa, int Cliente, int Representante, int Plano, int TipoCobranca, int Produto,
                        int Embalagem);
// Whether the product has the tax data an order line needs: a tax group as the invoice resolves it (the order's
// operation's own, else by product, else by NCM, for the company's regime from the company's state to the book's:
// f_grupo_tributacao_produto), a PIS/COFINS situation in the company, an NCM.
struct TTributacaoItem {
    bool Estadual = false, Federal = false, Ncm = false;
};
TTributacaoItem VerificarTributacaoItem(int Empresa, int Operacao, int Livro, int Produto);
// The first of that tax data the product lacks, as the order screens tell it ("Produto sem Tributação ICMS." with the
// client's state and the NCM, "Produto sem Tributação Federal.", "Produto sem NCM."); '' when it has them all.
QString RecusaTributacaoItem(int Empresa, int Operacao, int Cliente, int Livro, int Produto);
// The state of a party, through its municipality ('' when it has none).
QString UFParceiro(int Parceiro);

// What a line carries besides quantity and values: the book its tax-substitution value is computed in (f_retornar_st),
// the IPI index, the promotion and quantity-discount policy that priced it and the allowed discount (pvidescflex).
struct TComplementoItem {
    int Livro = 0;
    QString IndiceIPI = QStringLiteral("0");
    int Promocao = 0;
    int DescontoQuantidade = 0;
    QString PercDescFlex = QStringLiteral("0");
};

// A line appended to the order (the next sequence) with its packaging's description, unit, multiplier and
// sub-segment; quantity and values as text, the total computed by the server. Gives the line's sequence.
int IncluirItemPedido(int Pedido, int Empresa, int Produto, int Embalagem, const QString& Quantidade,
                      const QString& VlTabela, const QString& VlVenda, const TComplementoItem& Complemento = {});
// A line of the order taken again: quantity and values as text, the total computed by the server, the sequence kept.
void AlterarItemPedido(int Pedido, int Empresa, int Sequencia, const QString& Quantidade, const QString& VlTabela,
                       const QString& VlVenda, const TComplementoItem& Complemento = {});
// The line's tax-substitution value: f_retornar_st of the line total (quantity x sale value) and the quantity, as
// text with four places; '0' without a book.
QString ValorSTItem(int Empresa, int Livro, int Produto, const QString& Quantidade, const QString& VlVenda);
// An order's fiscal operation: its status ("G", "C", "GC") and type ("VE", "VV" ...), empty for an unknown one.
struct TOperacaoPedido {
    QString Status, Tipo;
};
TOperacaoPedido LerOperacaoPedido(int Operacao);
// True when the order has lines stored.
bool PedidoTemLinhas(int Pedido, int Empresa);
// The line of that sequence removed from the order.
void ExcluirItemPedido(int Pedido, int Empresa, int Sequencia);
// A line removed from an existing order under alteration: it leaves the order's lines but is only set apart (pvir),
// still holding its reservation and its discount requests; the save deletes it (TGravacaoPedido::Bloquear), giving
// the alteration up puts it back (DevolverItensSeparados). Its sequence is not given to a new line meanwhile.
void SepararItemPedido(int Pedido, int Empresa, int Sequencia);
// The order's lines set apart put back among its lines as they were.
void DevolverItensSeparados(int Pedido, int Empresa);

// The order's lines priced again for another plan (or payment type), in numeric by the server: each line's table value
// from f_preco in the client's book, its sale value keeping the line's discount ratio against it, its total, ST
// (f_retornar_st) and IPI following. A line the price function no longer prices is left as it was.
void RecalcularPrecosItens(int Pedido, int Empresa, int Cliente, int Representante, int Plano, int TipoCobranca);
// The order's special-discount promotions ("(DESCONTO ESPECIAL)", of one day) moved to the order's plan and payment
// type.
void MoverPromocoesDescontoEspecial(int Pedido, int Empresa, int Plano, int TipoCobranca);

// ---- quantity discount ------------------------------------------------------------------------------------------

// A band of a product's active quantity-discount policy: from De to Ate packagings, a fixed sale value (Valor, when
// above 0, as text with two places) or a rate (Taxa, in percent).
struct TFaixaDescontoQtde {
    int Politica = 0;
    int De = 0, Ate = 0;
    double Taxa = 0;
    QString Valor;
    bool ValorFixo() const;
};
struct TContextoDescontoQtde {
    int Produto = 0, Embalagem = 0, Empresa = 0, Localidade = 0, Plano = 0, Praca = 0, Livro = 0, PrazoMedio = 0;
};
// The bands valid today for the product and packaging, where each of the policy's company, locality, plan, praça
// and book, when set, is the order's, and its average-term limit, when set, reaches the plan's; by quantity.
QList<TFaixaDescontoQtde> LerFaixasDescontoQuantidade(const TContextoDescontoQtde& Contexto);
// The first band holding `Quantidade`, or nullptr.
const TFaixaDescontoQtde* FaixaDaQuantidade(const QList<TFaixaDescontoQtde>& Faixas, double Quantidade);

} // namespace tavoren
