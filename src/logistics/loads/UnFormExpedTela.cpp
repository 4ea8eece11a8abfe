// The expedition's components in screen order, over the sales data module's load record; the behaviour is in
// UnFormExped.cpp (docs/screens.md).

#include "UnFormExped.h"

namespace tavoren {

// Returns a complete group, from Grupo to Fim, so it can be spliced between other lists. Its
// fields name no source and rely on the Fonte of the Tela entry. The query behind that source must
// offer the aliases CarsDataHora, Qtde, Valor, Peso and Volume, as the one in TFormImprMapaNF
// does.
std::vector<TItem> GrupoDadosCarga()
{
    return {
        Grupo("GroupBoxCarga", "Carregamento").Colunas(6),
          Campo("DBEditCarga", "carcod", "Carregamento").SomenteLeitura(),
          Campo("DBEditData", "CarsDataHora", "Data").SomenteLeitura().LarguraMinima(130),
          Campo("DBEditQtde", "Qtde", "Qtde Pedidos").SomenteLeitura(),
          Linha(),
          Campo("DBEditValor", "Valor", "Valor").SomenteLeitura(),
          Campo("DBEditPeso", "Peso", "Peso").SomenteLeitura(),
          Campo("DBEditVolume", "Volume", "Volume").SomenteLeitura(),
          Linha(),
          Campo("DBEditSta", "carsta", "Status").SomenteLeitura(),
        Fim(),
    };
}

const TDeclaracaoTela& DeclaracaoFormExped()
{
    using F = TFormExped;
    // The "Expedir" button is the one tied to a member, because the form switches it on and off;
    // the others need just their click handler.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormExped", "Expedição de Carregamentos").Dimensoes(640, 260).Margens(4).Fonte("car"),
        Painel("PanelBarra"),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick),
          Botao("tbExpedir", "&Expedir").LarguraMinima(70).AoClicar(&F::tbExpedirClick).Em(&F::tbExpedir),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
          Rotulo("PanelCodigo", "").LarguraMinima(160),
        Fim(),
        Linha(),
    }, GrupoDadosCarga(), {Esticar()}});
    return t;
}

} // namespace tavoren
