/*
 * Maps one query row to a product record by column position, so the query's column order must
 * match.
 */
#include "ProdutoCodigoBarras.h"

namespace tavoren {

TProdutoCodigoBarras LerProdutoCodigoBarras(const QVariantList& r)
{
    TProdutoCodigoBarras p;
    if (r.isEmpty() || r.value(0).toInt() == 0)
        return p;
    // value() gives an invalid QVariant past the end, so a short row leaves zeros and empty texts.
    p.Encontrado = true;
    p.Produto = r.value(0).toInt();
    p.Descricao = r.value(1).toString();
    p.Embalagem = r.value(2).toInt();
    p.DescricaoEmbalagem = r.value(3).toString();
    p.CodigoBarras = r.value(4).toString();
    p.Embalagens = r.value(5).toInt();
    if (p.Embalagens > 1) {
        p.Embalagem = 0;
        p.DescricaoEmbalagem.clear();
    }
    return p;
}

} // namespace tavoren
