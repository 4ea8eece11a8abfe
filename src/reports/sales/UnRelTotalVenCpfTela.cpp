// The total of sales to individuals: its tool bar and period. Behaviour: UnRelTotalVenCpf.cpp.

#include "UnRelTotalVenCpf.h"

namespace tavoren {

// Ties the period screen to TFormRelTotalVenCPF: Em stores the two date editors in DtmI and DtmF,
// and AoClicar names the member functions the buttons run.
const TDeclaracaoTela& DeclaracaoFormRelTotalVenCPF()
{
    using F = TFormRelTotalVenCPF;
    // Built at the first call and shared by later ones. Date, label, date and spacer fill the
    // group's four columns.
    static const TDeclaracaoTela t{
        Tela("FormRelTotalVenCPF", "Reltório Total de Vendas para CPF").Dimensoes(420, 160).Margens(4),
        Painel("ToolBar1").Colunas(4),
          Botao("ToolButton1", "&Imprimir").LarguraMinima(70).AoClicar(&F::ToolButton1Click),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxPeriodo", "Período").Colunas(4),
          SeletorData("DtmI").Em(&F::DtmI), Rotulo("LabelA", "a"), SeletorData("DtmF").Em(&F::DtmF), Espaco(),
        Fim(),
        Linha(),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
