/*
 * Declares the price update screen: a title band, a button bar ending in the code label, and one
 * read-only company field. Em stores the label and the field in the form's members, while the
 * buttons are found by the names given here.
 */
#include "UnFormAtuPre.h"

#include <QLabel>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormAtuPre()
{
    using F = TFormAtuPre;
    // Built on the first call and kept, which makes the returned reference valid for later forms
    // too.
    static const TDeclaracaoTela d{
        Tela("FormAtuPre", "Atualização de Preços").Dimensoes(560, 200).Margens(4),
        Faixa("PanelTitulo", "Atualização de preços").Colunas(4), Linha(),
        Painel("PanelBarra"),
          Botao("tbAtualizar", "&Atualizar").LarguraMinima(80)
              .Dica("Atualiza Valores de Venda (Força de Vendas e Telemarketing)").AoClicar(&F::tbAtualizarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
          Rotulo("PanelCodigo", " Código => 00000000 ").Em(&F::PanelCodigo),
        Fim(), Linha(),
        Edit("EditEmpDes", "Empresa").SomenteLeitura().Colunas(3).Em(&F::EditEmpDes), Linha(),
        Esticar(),
    };
    return d;
}

} // namespace tavoren
