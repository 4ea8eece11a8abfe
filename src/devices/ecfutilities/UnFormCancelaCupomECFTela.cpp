/*
 * Declares the layout of the coupon cancellation screen and binds its controls to the form's
 * pointers and click handlers. The coupon and invoice fields are read-only because the form's code
 * fills them, and the reason memo is the one place to type.
 */
#include "UnFormCancelaCupomECF.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormCancelaCupomECF()
{
    using F = TFormCancelaCupomECF;
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. It holds pointers to members, not to a form, which lets one declaration serve any
    // number of instances.
    static const TDeclaracaoTela d{
        Tela("FormCancelaCupomECF", "Cancelameto de Cupom Fiscal").Dimensoes(560, 360).Margens(4),
        Faixa("PanelTitulo", "CANCELAMENTO DE CUPOM FISCAL").Colunas(6),
        Linha(),
        Painel("PanelBarra").Colunas(6),
          Botao("tbCancelar", "&Cancelar Cupom").LarguraMinima(110).AoClicar(&F::tbCancelarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").Dica("Retorna").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxCupom", "Último Cupom").Colunas(6),
          Edit("EditCupom", "Nº Cupom").SomenteLeitura().Em(&F::EditCupom),
          Edit("EditNota", "Nº Nota").SomenteLeitura().Em(&F::EditNota),
          Edit("EditSerie", "Série").SomenteLeitura().Em(&F::EditSerie),
          Linha(),
          Edit("EditParCod", "Cliente").SomenteLeitura().Em(&F::EditParCod),
          Edit("EditParDes", "").SomenteLeitura().Colunas(3).LarguraMinima(240).Em(&F::EditParDes),
          Linha(),
          Edit("EditValor", "Valor").SomenteLeitura().Dinheiro().Em(&F::EditValor),
        Fim(),
        Linha(),
        Grupo("GroupBoxMotivo", "Motivo").Colunas(6).Esticada(),
          Memo("MemoMotivo", "", "").Em(&F::MemoMotivo).Esticada(),
        Fim(),
    };
    return d;
}

} // namespace tavoren
