// The order carriers' components in screen order; the behaviour is in UnFormTranspPedido.cpp (docs/screens.md).

#include "UnFormTranspPedido.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace tavoren {

// Built on the first call and kept for later ones. The constructor passes it to Construir, where
// "pv" is tied to DsPedidos. The form uses most of the pointers filled by the Em entries without a
// null check, so removing one of those entries, or its control, breaks the constructor, Filtro or
// DefinirModoEdicao. ListaStatus is declared empty here; the constructor adds its items.
const TDeclaracaoTela& DeclaracaoFormTranspPedido()
{
    using F = TFormTranspPedido;
    using namespace Lookups;
    // Combo items are read by position in Filtro, so their order is part of the filter: in
    // ComboTipoData 0 is the entry date and 1 the delivery date, and in ComboEntrega 0 is all, 1
    // informed and 2 not informed. An item inserted in the middle would shift the meaning of those
    // after it. Grid columns are matched by field name instead: pvtranspparcod receives the
    // lookup, and the names in kEditaveis decide which columns can be unlocked.
    static const TDeclaracaoTela t{
        Tela("FormTranspPedido", "Transporte de Pedidos").Dimensoes(1200, 720).Margens(4),
        Faixa("PanelTitulo", "TRANSPORTE DE PEDIDOS").Colunas(12),
        Linha(),
        Painel("PanelBarra").Colunas(12),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(70).AoClicar(&F::tbSelecionarClick).Em(&F::tbSelecionar),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxPeriodo", "Período").Colunas(6),
          Combo("ComboTipoData", "", "").Itens({"Dt. Lançamento", "Dt. Entrega"}).Em(&F::ComboTipoData),
          SeletorData("DTPInicio").Em(&F::DTPInicio),
          SeletorData("DTPFim").Em(&F::DTPFim),
          Check("CheckQualquerData", "", "Qualquer Data").Em(&F::CheckQualquerData),
          Linha(),
          Edit("EditTransp", "Transportadora").LarguraMaxima(90).Em(&F::EditTransp)
              .Lookup(TransportadoraRazao, "bbTransp", {{"EditTranspDes", 3}}),
          Linha(),
          Combo("ComboEntrega", "", "Dt. Entrega").Itens({"Todos", "Informada", "Não Informada"})
              .Em(&F::ComboEntrega),
          Esticar(),
        Fim(),
        Grupo("GroupBoxStatus", "Status").Colunas(6),
          Check("CheckMarcar", "", "Marcar/Desmarcar").AoClicar(&F::CheckMarcarClick).Em(&F::CheckMarcar),
          Linha(),
          Controle<QListWidget>("ListaStatus").AlturaMaxima(110).Em(&F::ListaStatus),
        Fim(),
        Linha(),
        tavoren::Grade("DBGridPedidos", "pv",
                       {{"pvcod", "Pedido", 60}, {"pvcliparcod", "Cód. Cliente", 70}, {"pardes", "Cliente", 200},
                        {"locdes", "Localidade", 140}, {"pvvltotal", "Vl Total", 80}, {"pesobruto", "Peso Bruto", 80},
                        {"tccod", "Cod. Cob.", 60}, {"tcdes", "Cobrança", 120},
                        {"pvtranspparcod", "Cód. Transp.", 70}, {"transpdes", "Transportadora", 180},
                        {"pvvlfreteentrega", "Vl. Frete", 80}, {"pvdtentrega", "Dt. Entrega", 80},
                        {"opnfcod", "Cód. Operação", 70}, {"opnftopnfcod", "Tipo Operação", 70},
                        {"pvcadhorario", "Dt. Lanc.", 120}})
            .Colunas(12).Esticada().Em(&F::DBGridPedidos),
    };
    return t;
}

} // namespace tavoren
