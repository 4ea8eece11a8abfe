// The bank reconciliation window: every component, its caption and place. The behaviour is in UnFormExtOFX.cpp; how
// to read this: docs/screens.md.

#include "UnFormExtOFX.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Describes the reconciliation window as data: read-only fields for the movement, the grid of
// statement groups and the two command buttons. Definir fills the fields through the members bound
// by Em, and the grid reads the source "ofx", a name that must match the one the constructor gives
// to Construir. The desk code goes to a hidden field.
const TDeclaracaoTela& DeclaracaoFormExtOFX()
{
    using F = TFormExtOFX;
    // Check must remain the first column, since the constructor uses column 0 for marks. The field
    // names are those the form reads or formats, such as cxmvofxdtposted and restante, so renaming
    // one here means changing the form too.
    static const TDeclaracaoTela t{
        Tela("FormExtOFX", "Conciliação de Movimentação de Caixa").Dimensoes(640, 420).Margens(4).Fonte("ofx"),
        Grupo("GroupBoxMovimento", "Movimento"),
          Edit("EditCod", "Cód").SomenteLeitura().LarguraMaxima(80).Em(&F::EditCod),
          Edit("EditParceiro", "Parceiro").SomenteLeitura().Colunas(3).Em(&F::EditParceiro),
          Linha(),
          Edit("EditTipo", "Tipo").SomenteLeitura().LarguraMaxima(80).Em(&F::EditTipo),
          Edit("EditValor", "Valor").SomenteLeitura().Dinheiro().LarguraMaxima(110).Alinhamento(Qt::AlignRight)
              .Em(&F::EditValor),
          Edit("EditDtComp", "Dt.Comp.").SomenteLeitura().LarguraMaxima(90).Em(&F::EditDtComp),
          Edit("EditTipoCob", "Tipo Cob.").SomenteLeitura().LarguraMaxima(60).Em(&F::EditTipoCob),
          Edit("EditCaixa").Oculto().Em(&F::EditCaixa),
        Fim(),
        Linha(),
        tavoren::Grade("DBGridOFX", "ofx",
                       {{"check", " ", 20}, {"cxmvofxdtposted", "Dt.Comp.", 85}, {"cxmvofxtrntype", "Tipo", 40},
                        {"valor", "Valor", 110}, {"conciliado", "Conciliado", 110}, {"restante", "Restante", 110}})
            .Esticada().Em(&F::DBGridOFX),
        Linha(),
        Painel("PanelBotoes"),
          Espaco(),
          Comando("bbConciliar", "&Conciliar").LarguraMinima(90).AoClicar(&F::bbConciliarClick),
          Comando("bbSair", "&Sair").LarguraMinima(90).AoClicar(&F::bbSairClick),
        Fim(),
    };
    return t;
}

} // namespace tavoren
