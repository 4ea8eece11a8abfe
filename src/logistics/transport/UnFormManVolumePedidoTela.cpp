// The order volumes' components in screen order; the behaviour is in UnFormManVolumePedido.cpp (docs/screens.md).

#include "UnFormManVolumePedido.h"

#include "framework/widgets/CompCtrl.h"

#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

// The declaration is built on the first call and shared afterwards. The form uses it twice:
// Campos("pv") gives QPV its field definitions, and Construir creates the widgets. A "pv" field
// renamed here must therefore also match the names read in AfterScroll and tbGravarClick.
const TDeclaracaoTela& DeclaracaoFormManVolumePedido()
{
    using F = TFormManVolumePedido;
    // Shared by the three boxes the user may type in: volumes, net weight and gross weight.
    const auto decimal = [](QWidget* w) { TCompCtrl::Create(w)->FiltrarDecimal(); };
    // The weight boxes are bound to f_pvpesoliq and f_pvpesobruto, the same fields tbGravarClick
    // reads, and not to pvpesoliq and pvpesobruto, which are declared as data only. The order
    // number is padded to six digits, so 42 shows as 000042. The Em entries fill the form's
    // pointers, which its code needs for the buttons and the customer's name.
    static const TDeclaracaoTela t{
        Tela("FormManVolumePedido", "Manutenção de Volumes").Dimensoes(820, 520).Margens(4).Fonte("pv"),
        Faixa("PanelTitulo", "MANUTENÇÃO DE VOLUMES DO PEDIDO").Colunas(12),
        Linha(),
        Painel("PanelBarra").Colunas(12),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Dado("pvempparcod").TituloCampo("Empresa"), Dado("pvcanal").TituloCampo("Canal"), Dado("pvsta"), Dado("pvpesobruto"), Dado("pvpesoliq"),
        Campo("DBEditPedido", "pvcod", "Pedido").SomenteLeitura().Exibicao("000000"),
        Campo("DBEditCliente", "pvcliparcod", "Cliente").SomenteLeitura(),
        Edit("EditCliente", "").Colunas(3).SomenteLeitura().Em(&F::EditCliente),
        Linha(),
        Campo("DBEditData", "pvcadhorario", "Data").SomenteLeitura().Exibicao("dd/mm/yyyy"),
        Campo("DBEditTotal", "pvvltotal", "Total").SomenteLeitura().Dinheiro(),
        Linha(),
        Campo("DBEditVolumes", "pvvol", "Volumes").Ajuste(decimal),
        Campo("DBEditPesoLiq", "f_pvpesoliq", "Peso Líquido").Exibicao("#,##0.000").Ajuste(decimal),
        Campo("DBEditPesoBruto", "f_pvpesobruto", "Peso Bruto").Exibicao("#,##0.000").Ajuste(decimal),
        Linha(),
        Grade("DBGridItens", "pvi",
              {{"procod", "Cód.Pro", 60}, {"prodes", "Produto", 260}, {"uvedes", "Embalagem", 100},
               {"pviqtde", "Qtde", 60}, {"pvivlven", "Valor", 80}, {"pvivltotal", "Vl Total", 90}})
            .Colunas(12).Esticada(),
    };
    return t;
}

} // namespace tavoren
