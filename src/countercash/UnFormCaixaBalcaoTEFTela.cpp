// The card-payment cash desk's list: components in screen order; the behaviour is in UnFormCaixaBalcaoTEF.cpp.

#include "UnFormCaixaBalcaoTEF.h"

namespace tavoren {

// Shared by the instances of the form: built on the first call, it holds pointers to members and
// no widgets.
const TDeclaracaoTela& DeclaracaoFormCaixaBalcaoTEF()
{
    using F = TFormCaixaBalcaoTEF;
    // Column order matters to UnFormCaixaBalcaoTEF.cpp, which finds the editable column by
    // position: counting from zero, cliente is 0, pvsta 8 and opnfcod 9, the value of ColOperacao.
    // A column inserted before opnfcod would make the wrong one editable unless that constant
    // moves too.
    static const TDeclaracaoTela t{
        Tela("FormCaixaBalcaoTEF", "Caixa Balcão TEF").Dimensoes(1100, 640).Margens(4).Fonte("pv"),
        Faixa("PanelTitulo", "CAIXA BALCÃO TEF").Colunas(4),
        Linha(),
        Painel("PanelBarra").Colunas(4),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick),
          Botao("tbSair", "&Sair").LarguraMinima(80).Dica("Retorna").AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxPedidos", "Pedidos aguardando o caixa").Colunas(4).Esticada(),
          tavoren::Grade("DBGrid1", "pv",
                {{"cliente", "Cliente", 200}, {"pvcadhorario", "Dt.Lan", 120}, {"pvcod", "Pedido", 65},
                 {"pvvltotal", "Total", 80}, {"pvvltotalate", "Vl.Atendido", 80}, {"cob", "Cob", 40},
                 {"plpg", "Pl.Pg", 110}, {"pvcarcod", "Carreg", 55}, {"pvsta", "Sta", 35},
                 {"opnfcod", "Cód.Op", 60}, {"opnfdes", "Operação", 150}, {"fantasia", "Fantasia", 150},
                 {"rca", "Vendedor", 150}, {"localidade", "Localidade", 120}, {"cidade", "Cidade", 120},
                 {"uf", "UF", 30}})
              .Em(&F::DBGrid1).Colunas(4).Esticada(),
        Fim(),
    };
    // The static object outlives the call, so the reference stays valid.
    return t;
}

} // namespace tavoren
