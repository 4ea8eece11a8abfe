// The order reversal's components in screen order; the behaviour is in UnFormEstPed.cpp (docs/screens.md).

#include "UnFormEstPed.h"

namespace tavoren {

// The description is built on the first call, and the reference stays valid until the program
// ends. Its names are contracts with the form: "pv" is the key the constructor maps to DsPv and
// passes to Campos for the field definitions, and "PanelCodigo" is looked up by that name at run
// time.
const TDeclaracaoTela& DeclaracaoFormEstPed()
{
    using F = TFormEstPed;
    // tbEstornar is the one control bound with Em, since the form switches it on and off.
    static const TDeclaracaoTela t{
        Tela("FormEstPed", "ESTORNO DE PEDIDOS").Dimensoes(600, 260).Margens(4).Fonte("pv"),
        Dado("pvcod").TituloCampo("Código").Exibicao("000000"),
        Dado("pvempparcod").TituloCampo("Empresa"),
        Painel("PanelBarra"),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick),
          Botao("tbEstornar", "&Estornar").LarguraMinima(70).AoClicar(&F::tbEstornarClick).Em(&F::tbEstornar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
          Rotulo("PanelCodigo", "").LarguraMinima(120),
        Fim(),
        Linha(),
        Campo("DBEditCliente", "pardes", "Cliente").SomenteLeitura().Colunas(3),
        Linha(),
        Campo("DBEditStatus", "pvsta", "Status").SomenteLeitura(),
        Campo("DBEditValor", "pvvt", "Valor").SomenteLeitura().Exibicao("#,##0.00"),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
