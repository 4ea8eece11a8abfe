/*
 * Shows the outcome of a barcode lookup on a panel of four edits and tells the caller whether a
 * product with one definite packaging was settled. A failed lookup resets the entry, an ambiguous
 * one goes through a choice list, and both the direct and the chosen result end in the same
 * filling of the panel.
 */
#include "IdentificacaoCodigoBarras.h"

#include "EventosPesquisa.h"
#include "framework/search/ConsultaBusca.h"

#include <QApplication>
#include <QLineEdit>

namespace tavoren {

bool MostrarProdutoCodigoBarras(const TPainelCodigoBarras& Painel, TProdutoCodigoBarras& p, const QString& NaoPresente,
                                const QString& Origem, const QString& Condicao, const QVariantList& Valores,
                                const std::function<TProdutoCodigoBarras(int Embalagem)>& LerEmbalagem)
{
    if (!p.Encontrado) {
        Painel.Produto->clear();
        Painel.Descricao->setText(NaoPresente);
        Painel.DescricaoEmbalagem->clear();
        QApplication::beep();
        Painel.Produto->setFocus();
        return false;
    }
    // Packaging 0 marks a product still lacking a definite packaging. The choice lands in local
    // edits, so giving up leaves the panel as it was.
    if (p.Embalagem == 0) {
        QLineEdit produto, embalagem;
        const TConsultaBusca lista({TColunaBusca("procod", "Código"), TColunaBusca("uvecod", "EmbCod"),
                                    TColunaBusca("prodes", "Descrição"), TColunaBusca("uvedes", "Embalagem"),
                                    TColunaBusca("uvecodbar", "Código_Barras"), TColunaBusca("proref", "Referência")},
                                   Origem, Condicao, Valores, 2);
        // toInt gives 0 for empty text, so a list closed without a packaging code also ends here.
        if (!MostrarPesquisa(nullptr, {&produto, &embalagem}, {}, lista, false, true, true) ||
            embalagem.text().toInt() <= 0)
            return false;
        // Replaces the caller's p even when the packaging is not found.
        p = LerEmbalagem(embalagem.text().toInt());
        if (!p.Encontrado)
            return false;
    }
    Painel.Produto->setText(QString::number(p.Produto));
    Painel.Descricao->setText(p.Descricao);
    Painel.Embalagem->setText(QString::number(p.Embalagem));
    Painel.DescricaoEmbalagem->setText(p.DescricaoEmbalagem);
    return true;
}

} // namespace tavoren
