// The proposal's label dialog: every component and its place. Behaviour: UnFormCestaPropEtiq.cpp.

#include "UnFormCestaPropEtiq.h"

#include "framework/widgets/DBGrid.h"

#include <QPlainTextEdit>

namespace tavoren {

// Built once, on the first call, and shared by later ones. The grid's "layouts" must match the
// source name the constructor passes to Construir, and each Em names the member that receives the
// control; the constructor uses those pointers right afterwards, so none may be dropped.
const TDeclaracaoTela& DeclaracaoFormCestaPropEtiq()
{
    using F = TFormCestaPropEtiq;
    static const TDeclaracaoTela t{
        Tela("FormCestaPropEtiq", "Impressão de Etiqueta").Dimensoes(520, 380).Margens(4),
        Grade("DBGridLayouts", "layouts", {{"lecod", "Código", 70}, {"ledes", "Layout", 300}})
            .Colunas(4).Esticada().Em(&F::DBGridLayouts),
        Linha(),
        Edit("EditCodigo", "Proposta").SomenteLeitura().LarguraMaxima(90).Em(&F::EditCodigo),
        Edit("EditQtde", "Quantidade").LarguraMaxima(80).Em(&F::EditQtde),
        Comando("BtnImprimir", "&Imprimir").AoClicar(&F::tbImprimirClick),
        Linha(),
        Memo("MemoLog", "", "").Colunas(4).Em(&F::MemoLog),
    };
    return t;
}

} // namespace tavoren
