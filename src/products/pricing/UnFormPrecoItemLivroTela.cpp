/*
 * Declares the components of the price book item dialog as one list, which TFormPrecoItemLivro's
 * constructor hands to TFormPrecoItemold to be built. Items stand in screen order, and a Grupo
 * stays open until its Fim. The calculations look edits up by the names given here, so a rename
 * has to be made on both sides.
 */
#include "UnFormPrecoItemLivro.h"
#include "UnPartesPrecoItem.h"

namespace tavoren {

// The header groups, then the entry, the selling cost and the prices side by side, then the distribution and the
// presentation price: it fits a 1366x768 screen with its frame.
const TDeclaracaoTela& DeclaracaoFormPrecoItemLivro()
{
    static const TDeclaracaoTela d = [] {
        std::vector<TItem> t{Tela("FormPrecoItemLivro", "Preficificar Item [v19.09.17.01]").Margens(2)};
        for (auto parte : {LinhasCabecalhoPrecoItem(), LinhasEntradaPrecoItem(true, false)})
            t.insert(t.end(), parte.begin(), parte.end());
        t.push_back(Grupo("GroupBoxComercializacao", "Custo de Comercialização").Colunas(1));
        t.insert(t.end(), {Rotulo("", ""), Rotulo("", "%"), Rotulo("", "R$"), Linha()});
        LinhasFiguras(t, FigurasImpostosVenda(), true);
        LinhasFiguras(t, FigurasDespesasVenda(), true);
        t.insert(t.end(), {Rotulo("lbPrevisao", "Previsão"), Linha()});
        LinhasFiguras(t,
                      {{"+ Desp. Fixa", "EditVlDespFixa", "EditPercDespFixa", true},
                       {"+ IRPJ", "EditVlIRPJ", "EditPercIRPJ", true},
                       {"+ CSLL", "EditVlCSLL", "EditPercCSLL", true}},
                      true);
        t.push_back(Fim());
        t.push_back(Grupo("GroupBoxPrecos", "Preços").Colunas(1));
        LinhasFiguras(t, FigurasPrecosApresentacao(true), true);
        t.push_back(Fim());
        t.push_back(Linha());
        // Left empty on purpose: the TFormPrecoItemold constructor finds this group by name and
        // puts the distribution bar in it.
        t.push_back(Grupo("GroupBoxDistribuicao", "Distribuição").Colunas(2));
        t.push_back(Fim());
        // No AoMudar here: the TFormPrecoItemLivro constructor connects the buttons itself, to a
        // markup-driven recalculation.
        t.push_back(Opcoes("rgAprValores", "", "Apresentar valores para STP em relação:")
                        .Itens({"Preço Ideal", "Preço Futuro", "Preço Atual"}));
        return TDeclaracaoTela(std::move(t));
    }();
    return d;
}

} // namespace tavoren
