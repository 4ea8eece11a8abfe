// The proposal's product search: every component and its place. Behaviour: UnFormCestaPropBuscaPro.cpp.

#include "UnFormCestaPropBuscaPro.h"

namespace tavoren {

// Gives the builder one shared description of this window. It names members through F, never a
// form instance, so a single table can serve each window opened.
const TDeclaracaoTela& DeclaracaoFormCestaPropBuscaPro()
{
    using F = TFormCestaPropBuscaPro;
    // Built on the first call only. The first text of each column is the field name expected from
    // the data set bound under "loc"; the second is its heading.
    static const TDeclaracaoTela t{
        Tela("FormCestaPropBuscaPro", "Busca Produto").Dimensoes(1000, 520).Margens(4).Fonte("loc"),
        Grade("DBGridB", "loc",
              {{"procod", "Código", 70}, {"prodes", "Produto", 300}, {"uvedes", "Embalagem", 100},
               {"proembmaster", "Master", 60}, {"estdisp", "Estoque", 70}, {"vlven", "Pr.Venda", 90, ColunaDinheiro},
               {"vlvenunit", "Pr.Unit", 90, ColunaDinheiro}, {"percdesc", "%Flex", 60}})
            .Colunas(6).Esticada().Em(&F::DBGridB),
        Linha(),
        Rotulo("LabelPromocao", "Promoção").Estilo("color: #008000"),
        Rotulo("LabelCampanha", "Campanha").Estilo("color: #008080"),
        Rotulo("LabelFlexivel", "%Desc Flexível"),
        Rotulo("LabelSemEstoque", "Sem estoque").Estilo("color: #800000"),
        Esticar(),
    };
    // The reference stays valid after the call because t is static.
    return t;
}

} // namespace tavoren
