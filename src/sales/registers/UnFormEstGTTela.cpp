// The special tax groups screen and its group "Tributações Especiais": the components in screen order. The
// behaviour is in UnFormEstGT.cpp (docs/screens.md).

#include "UnFormEstGT.h"

#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Describes the form's fixed part, a toolbar and the product box, and separately the entry group
// that the form creates and places below them. Member pointers connect the components to the
// classes in UnFormEstGT.h.
const TDeclaracaoTela& DeclaracaoFormEstGT()
{
    using F = TFormEstGT;
    // GroupBoxProduto has no Em: the form's constructor fetches it by this name, so the text must
    // match there. EditProCod is hidden and carries the chosen product's code.
    static const TDeclaracaoTela t{
        Tela("FormEstGT", "Manutenção dos Grupos de Tributações Especiais").Dimensoes(720, 520).Margens(4),
        Painel("ToolBar1"),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxProduto", "Produto").Colunas(4),
          Edit("EditProCod").Oculto().Em(&F::EditProCod),
          Descricao("EditProDes").Colunas(4).Em(&F::EditProDes),
        Fim(),
        Linha(),
    };
    return t;
}

// Both states use the same register, each with its own button and description. The panel looks up
// EditGTDes and EditDestinoDes by name, so renaming them here breaks it.
const TDeclaracaoTela& DeclaracaoTributacoesEspeciais()
{
    using P = TPainelTributacoesEspeciais;
    using namespace Lookups;
    // Origin, destination and group appear in the order they are typed, and the grid's first two
    // columns are the fields that Localizar searches.
    static const TDeclaracaoTela t{
        Edit("EditOrigem", "U.F. de Origem").Tamanho(2).LarguraMaxima(60).Em(&P::EditOrigem)
            .Lookup(Estado, "bbOrigem", {{"EditOrigemDes", 2}}),
        Linha(),
        Edit("EditDestino", "U.F. de Destino").Tamanho(2).LarguraMaxima(60).Em(&P::EditDestino)
            .Lookup(Estado, "bbDestino", {{"EditDestinoDes", 2}}),
        Linha(),
        Edit("EditGT", "Gr. Tributação").Tamanho(6).LarguraMaxima(80).Em(&P::EditGT)
            .Lookup(GrupoTributacao, "bbGT", {{"EditGTDes", 2}}),
        Linha(),
        tavoren::Grade("DBGrid1", "tabela",
                       {{"estgtufsiglaorig", "Origem", 60}, {"estgtufsigladest", "Destino", 60},
                        {"estgtgtcod", "Tributação", 80}, {"GTDes", "Descrição", 300}})
            .Colunas(4),
    };
    return t;
}

} // namespace tavoren
