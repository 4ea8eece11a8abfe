// The load listing's components; the behaviour is in UnFormLCar.cpp (docs/screens.md).

#include "UnFormLCar.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// The lookup names EditCargaNumero as a companion field, and TFormLCar's constructor finds it by
// that text to listen for changes. Renaming it here requires the same change there, or the grids
// lose their trigger.
const TDeclaracaoTela& DeclaracaoFormLCar()
{
    using F = TFormLCar;
    using namespace Lookups;
    // The keys "clientes" and "itens" must match those given to Construir, and the column fields
    // must match the selected names, including the alias "descricao" built by QItens. Three Fim
    // calls close the two groups and then the division around them.
    static const TDeclaracaoTela t{
        Tela("FormLCar", "Listagem de Carregamentos").Dimensoes(1000, 640).Margens(4),
        Edit("EditCarga", "Informe o Carregamento:").Tamanho(8).LarguraMaxima(100).Em(&F::EditCarga)
            .Lookup(CarregamentoMapeado, "bbListagem", {{"EditCargaNumero"}, {"EditCargaStatus"}}),
        Espaco(),
        Linha(),
        Divisao("DivisaoGrades").Esticada(),
          Grupo("GroupBoxClientes", "Clientes").Esticada(),
            tavoren::Grade("DBGridClientes", "clientes", {{"cliparcod", "Código", 70}, {"pardes", "Descrição", 320}})
                .Esticada().Em(&F::DBGridClientes),
          Fim(),
          Grupo("GroupBoxItens", "Itens").Esticada(),
            tavoren::Grade("DBGridItens", "itens",
                           {{"nfinfnum", "Nota", 70}, {"nfinfserie", "Série", 40}, {"nfippcod", "Pedido", 70},
                            {"proref", "Ref.", 80}, {"nfipprocod", "Prod.", 60}, {"descricao", "Descrição", 360},
                            {"nfipuveun", "Unid.", 45}, {"nfiqtde", "Qtde.", 70}})
                .Esticada().Em(&F::DBGridItens),
          Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
