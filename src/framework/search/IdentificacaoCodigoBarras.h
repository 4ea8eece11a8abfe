#pragma once
// The entry panel of a blind count, where a scanned barcode names a product among a document's items (an entry
// invoice, a picked order or load). What the scan found is shown the same way on every such screen.

#include "framework/data/ProdutoCodigoBarras.h"

#include <QString>
#include <QVariantList>

#include <functional>

class QLineEdit;

namespace tavoren {

struct TPainelCodigoBarras {
    QLineEdit *Produto = nullptr, *Descricao = nullptr, *Embalagem = nullptr, *DescricaoEmbalagem = nullptr;
};

// Not found: the product edit cleared, `NaoPresente` in the description, the packaging description cleared, the
// error beep and the focus back on the product; false. Several sale packagings with the barcode: the list of the
// product's sale packagings among the items ("Código", "EmbCod", "Descrição", "Embalagem", "Código_Barras",
// "Referência"; `Origem` and `Condicao` with their `Valores` from marker :1 on, the product among them) and the
// chosen one read back by `LerEmbalagem`; false when none is chosen. Then the panel shows the product and its
// packaging; true. `p` holds what was identified.
bool MostrarProdutoCodigoBarras(const TPainelCodigoBarras& Painel, TProdutoCodigoBarras& p, const QString& NaoPresente,
                                const QString& Origem, const QString& Condicao, const QVariantList& Valores,
                                const std::function<TProdutoCodigoBarras(int Embalagem)>& LerEmbalagem);

} // namespace tavoren
