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

} // namespace tavoren
