// The deletion dialog's components in screen order; the behaviour is in UnFormExc.cpp (docs/screens.md).

#include "UnFormExc.h"

namespace tavoren {

// Em() stores each created control in the matching TFormExc member, so those pointers are null
// until the constructor has called Construir. EditMotDes is read-only because it is handed to the
// reason lookup together with EditMot and bbMot. No control names a table field, so the entries
// stay in the widgets until ToolButton5Click reads them.
const TDeclaracaoTela& DeclaracaoFormExc()
{
    using F = TFormExc;
    static const TDeclaracaoTela t{
        Tela("FormExc", "Confirma Exclusão").Dimensoes(520, 300).Margens(4),
        Faixa("PanelTitulo", "Confirmação de Exclusão").Colunas(4),
        Linha(),
        Edit("EditMot", "Motivo").LarguraMaxima(90).Em(&F::EditMot),
        Botao("bbMot", "...").Dica("Listagem de Motivos de Exclusão").Em(&F::bbMot),
        Edit("EditMotDes").Colunas(2).SomenteLeitura().Em(&F::EditMotDes),
        Linha(),
        Memo("Memo1", "", "Observação").Colunas(4).Em(&F::Memo1),
        Linha(),
        Painel("PanelBotoes").Colunas(4),
          Espaco(),
          Botao("ToolButton5", "&Confirmar").LarguraMinima(80).AoClicar(&F::ToolButton5Click),
          Botao("tbAjuda", "A&juda").LarguraMinima(80),
          Botao("tbSair", "Cancela&r").LarguraMinima(80).AoClicar(&F::tbSairClick),
        Fim(),
    };
    return t;
}

} // namespace tavoren
