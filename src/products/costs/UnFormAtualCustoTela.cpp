/*
 * Lays out the single-product cost update window as a static declaration: toolbar, input group and
 * a read-only memo for the answer, bound to the members and click handlers of TFormAtualCusto.
 */
#include "UnFormAtualCusto.h"

#include "framework/search/CatalogoLookups.h"

#include <QDateEdit>

namespace tavoren {

// The constructor passes the result to Construir, which needs the names and bindings given here.
const TDeclaracaoTela& DeclaracaoFormAtualCusto()
{
    using F = TFormAtualCusto;
    // EditProDes comes from the product Lookup, and the constructor looks it up under exactly that
    // name, so renaming it here means renaming it there.
    static const TDeclaracaoTela d{
        Tela("FormAtualCusto", "Atualizar Custo").Dimensoes(620, 360).Margens(4),
        Painel("PanelBarra"),
          Botao("tbCalcular", "&Atualizar Custo").LarguraMinima(110).AoClicar(&F::tbCalcularClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxDados", "Dados"),
          Edit("EditProCod", "Produto").Em(&F::EditProCod)
              .Lookup(Lookups::ProdutoVendaEmpresa, "bbPro", {{"EditProDes", 4}}),
          Linha(),
          Edit("EditCusto", "Valor").Em(&F::EditCusto).Dinheiro(2, 4), Linha(),
          Rotulo("LabelInicio", "Data Inicial"), Controle<QDateEdit>("Dtinicio").Em(&F::Dtinicio), Linha(),
          Rotulo("LabelFim", "Data Final"), Controle<QDateEdit>("Dtfim").Em(&F::Dtfim),
        Fim(), Linha(),
        Grupo("GroupBoxRetorno", "Retorno").Esticada(),
          Memo("MemoRetorno", "", "").Em(&F::MemoRetorno).SomenteLeitura().Esticada(),
        Fim(),
    };
    return d;
}

} // namespace tavoren
