#pragma once
// The product typed in an order's item entry, by the search mode: "Pro." a product code, "Ref." a reference,
// "C.B." a packaging's bar code. Only packagings for sale of products for sale in the company are found. The
// typed text is bound, never pasted.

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

// The search column of a mode: "procod", "proref" or "uvecodbar" (any other mode searches by code).
QString ColunaBuscaProduto(const QString& Modo);
// The mode after `Modo`: "Pro." -> "Ref." -> "C.B." -> "Pro."; anything else gives "Pro.".
QString ProximoModoBuscaProduto(const QString& Modo);
TProdutoItem LocalizarProdutoItem(const QString& Modo, const QString& Texto, int Empresa);

// The price row of a packaging in the client's book (f_preco): table and sale values as text with two places (never a
// double), the discount the seller may give. Found false without a book or a price.
struct TPrecoItem {
    bool Encontrado = false;
    QString VlTabela, VlVenda;
    double PercDesc = 0;
};
TPrecoItem LerPrecoItem(int Empresa, int Cliente, int Representante, int Plano, int TipoCobranca, int Produto,
                        int Embalagem);
// A line appended to the order (the next sequence) with its packaging's description, unit, multiplier and
// sub-segment; quantity and values as text, the total computed by the server. Gives the line's sequence.
int IncluirItemPedido(int Pedido, int Empresa, int Produto, int Embalagem, const QString& Quantidade,
                      const QString& VlTabela, const QString& VlVenda);
// A line of the order taken again: quantity and values as text, the total computed by the server, the sequence kept.
void AlterarItemPedido(int Pedido, int Empresa, int Sequencia, const QString& Quantidade, const QString& VlTabela,
                       const QString& VlVenda);
// The line of that sequence removed from the order.
void ExcluirItemPedido(int Pedido, int Empresa, int Sequencia);

} // namespace tavoren
