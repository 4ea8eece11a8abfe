#pragma once
// A product named by a scanned barcode among a document's items (the blind counts of an entry invoice and of a
// picked order or load), read from a row of procod, prodes, uvecod, uvedes, uvecodbar and the number of the
// product's sale packagings with that barcode among the items. With more than one the user chooses the packaging:
// Embalagem 0 and no packaging description until then.

#include <QString>
#include <QVariantList>

namespace tavoren {

struct TProdutoCodigoBarras {
    bool Encontrado = false;
    int Produto = 0, Embalagem = 0;
    QString Descricao, DescricaoEmbalagem, CodigoBarras;
    int Embalagens = 0;
};

// An empty row, or one without a product, is not found.
TProdutoCodigoBarras LerProdutoCodigoBarras(const QVariantList& Linha);

} // namespace tavoren
