/*
 * Declares the recalculation screen as one static description: title, button bar, period and
 * answer, which the form's constructor passes to Construir.
 */
#include "UnFormReCalcCom.h"

#include <QDateEdit>
#include <QPlainTextEdit>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormReCalcCom()
{
    using F = TFormReCalcCom;
    // The bindings of DTPInicial, DTPFinal and MemoRetorno fill pointers that the constructor uses
    // straight after Construir; without one of them it would dereference null.
    static const TDeclaracaoTela d{
        Tela("FormReCalcCom", "Recalcular Comissões").Dimensoes(520, 340).Margens(4),
        Faixa("PanelTitulo", "RECALCULAR COMISSÕES").Colunas(4), Linha(),
        Painel("PanelBarra"),
          Botao("tbCalcular", "&Calcular").LarguraMinima(80).AoClicar(&F::tbCalcularClick),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxPeriodo", "Período").Colunas(4),
          Rotulo("LabelInicial", "Data Inicial"), SeletorData("DTPInicial").Em(&F::DTPInicial),
          Rotulo("LabelFinal", "Data Final"), SeletorData("DTPFinal").Em(&F::DTPFinal),
        Fim(), Linha(),
        Grupo("GroupBoxRetorno", "Retorno"),
          Controle<QPlainTextEdit>("MemoRetorno").Em(&F::MemoRetorno).Esticada(),
        Fim(),
    };
    return d;
}

} // namespace tavoren
