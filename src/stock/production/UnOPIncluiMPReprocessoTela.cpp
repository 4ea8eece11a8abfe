// The reprocessing raw-material dialog's components; the behaviour is in UnOPIncluiMPReprocesso.cpp.

#include "UnOPIncluiMPReprocesso.h"

#include <QLineEdit>

namespace tavoren {

// Handlers and targets are given as pointers to members, not to an object, so one declaration
// serves every instance of the dialog. Em names the member that receives the created control; the
// three buttons have none because the class keeps no pointer to them.
const TDeclaracaoTela& DeclaracaoFormOPIncluiMPReprocesso()
{
    using F = TFormOPIncluiMPReprocesso;
    // Built on the first call and reused afterwards. EditUveCod and EditProRef are declared as
    // ordinary fields with empty captions; the constructor hides them.
    static const TDeclaracaoTela t{
        Tela("FormOPIncluiMPReprocesso", "Incluir Matéria Prima de Reprocesso").Dimensoes(640, 220).Margens(4),
        Faixa("PanelTitulo", "INCLUIR MATERIA PRIMA DE REPROCESSO [v17.06.28.01]"),
        Linha(),
        Edit("EditProCod", "Produto").LarguraMaxima(90).AoSair(&F::EditProCodExit).Em(&F::EditProCod),
        Botao("bbPro", "...").AoClicar(&F::bbProClick),
        Descricao("EditProDes").Colunas(3).Em(&F::EditProDes),
        Linha(),
        Edit("EditUveDes", "Embalagem").SomenteLeitura().Em(&F::EditUveDes),
        Edit("EditUN", "UN").LarguraMaxima(50).SomenteLeitura().Em(&F::EditUN),
        Edit("EditQtdeDisp", "Qtde Reprocesso Disp.").LarguraMaxima(110).SomenteLeitura().Em(&F::EditQtdeDisp),
        Edit("EditEstCustoCompra", "Custo Compra").LarguraMaxima(100).SomenteLeitura().Em(&F::EditEstCustoCompra),
        Edit("EditQtdeEquivalente", "Qtde Equivalente").LarguraMaxima(110).Em(&F::EditQtdeEquivalente),
        Edit("EditUveCod", "").Em(&F::EditUveCod),
        Edit("EditProRef", "").Em(&F::EditProRef),
        Linha(),
        Espaco(),
        Comando("bbOK", "&OK").AoClicar(&F::bbOKClick),
        Comando("bbCancelar", "&Cancelar").AoClicar(&F::bbCancelarClick),
    };
    return t;
}

} // namespace tavoren
