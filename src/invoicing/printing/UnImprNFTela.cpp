// The invoice print screen's components in screen order; the behaviour is in UnImprNF.cpp.

#include "UnImprNF.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tavoren {

// Describes the layout and wiring that the form's constructor hands to Construir. Captions here
// are those of the reprint; FormShow replaces the title, the banner and the print button's texts
// once the mode is known. Names count as well as bindings: tbImprimirClick finds "PanelFormulas"
// by its text, so renaming it here means changing it there too.
const TDeclaracaoTela& DeclaracaoFormImprNF()
{
    using F = TFormImprNF;
    // Built once, on the first call, and shared by every instance of the form. It therefore holds
    // pointers to members, not to widgets, and must not carry anything that belongs to one
    // instance. Each panel or group stays open until its own Fim, so a moved or dropped Fim
    // changes the parent of what follows.
    static const TDeclaracaoTela t{
        Tela("FormImprNF", "ReImprimir Notas Fiscais de Venda").Dimensoes(560, 380).Margens(4),
        Faixa("Panel1", "REIMPRESSÃO DE NOTAS FISCAIS").Colunas(6).Em(&F::Panel1),
        Linha(),
        Painel("PanelBarra").Colunas(6),
          Botao("tbImprimir", "&ReImprimir").Dica("Reimprime Notas Fiscais").LarguraMinima(80)
              .AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Em(&F::tbAjuda),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Painel("PanelFormulas").Colunas(6),
          Edit("EditCar", "Carregamento:").Colunas(4).Em(&F::EditCar),
          Botao("bbLCar", "...").Dica("Listagem de Carregamentos").AoClicar(&F::bbLCarClick).Em(&F::bbLCar),
          Linha(),
          Edit("EditPed", "Pedido:").Colunas(4).Em(&F::EditPed),
          Botao("bbLPed", "...").Dica("Listagem de Pedidos").AoClicar(&F::bbLPedClick).Em(&F::bbLPed),
          Linha(),
          Edit("EditNum", "Nota Fiscal:").Colunas(4).Em(&F::EditNum),
          Botao("bbLNum", "...").Dica("Listagem de Notas Fiscais").AoClicar(&F::bbLNumClick).Em(&F::bbLNum),
          Linha(),
          Edit("EditSerie", "Série").Minusculas().Em(&F::EditSerie),
          Check("CheckTodas", "", "Todas").AoClicar(&F::CheckTodasClick).Em(&F::CheckTodas),
          Edit("EditAux").Oculto().Em(&F::EditAux),
          Linha(),
          Rotulo("Label4", "Separe com ponto-e-vírgula os números e/ou intervalos a serem impressos. Ex.: ?-4; 6; "
                           "12-20; 25-?").Colunas(6),
          Linha(),
          Rotulo("Label5", "Assim o sistema selecionará os menores que 4, igual a 6, entre 12 e 20 e os maiores que "
                           "25.").Colunas(6),
        Fim(),
        Linha(),
        Grupo("GroupMemo", "Motivo da Reimpressão").Colunas(6).Esticada().Em(&F::GroupMemo),
          Memo("Memo1", "").Em(&F::Memo1),
        Fim(),
    };
    // Returning a reference is fine because the static lives until the program ends.
    return t;
}

} // namespace tavoren
