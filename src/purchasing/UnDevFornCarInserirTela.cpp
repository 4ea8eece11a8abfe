// The manual return items dialog's components; the behaviour is in UnDevFornCarInserir.cpp.

#include "UnDevFornCarInserir.h"
#include "framework/widgets/DBGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tavoren {

// The constructor hands this declaration to Construir, which creates the controls in the order
// listed. Em ties a control to the form member that the dialog's code uses, so a control without
// its Em would leave that pointer null. The read-only boxes are filled by the search or by
// MostraDados; the user types just the product code and the quantity.
const TDeclaracaoTela& DeclaracaoFormDevFornCarInserir()
{
    using F = TFormDevFornCarInserir;
    // Built once, on the first call, and shared by later dialogs. Grupo and Painel stay open until
    // their Fim, so moving an entry across a Fim changes its container. The grid's field names
    // must exist in kSqlProd.
    static const TDeclaracaoTela t{
        Tela("FormDevFornCarInserir", "Inserir Produtos Manualmente").Dimensoes(820, 480).Margens(4),
        Grupo("GroupBoxProd", "").Colunas(8),
          Edit("EditProCod", "Produto").LarguraMaxima(90).Em(&F::EditProCod),
          Botao("bbPro", "...").Em(&F::bbPro),
          Edit("EditProDes", "").SomenteLeitura().Colunas(5).Em(&F::EditProDes),
          Linha(),
          Edit("EditRef", "Referência").SomenteLeitura().Em(&F::EditRef),
          Edit("EditCodForn", "Cod. Forn.").SomenteLeitura().Em(&F::EditCodForn),
          Edit("EditEmb", "Embalagem").SomenteLeitura().Em(&F::EditEmb),
          Linha(),
          Edit("EditQtdeDisp", "Qtde. Disp.").SomenteLeitura().Em(&F::EditQtdeDisp),
          Edit("EditQtdeDispDevol", "Qtde. Disp. Devol.").SomenteLeitura().Em(&F::EditQtdeDispDevol),
          Edit("EditQtdeEntr", "Qtde. Entr.").Em(&F::EditQtdeEntr),
        Fim(),
        Linha(),
        Grupo("GroupBoxLista", "Produtos inseridos").Colunas(8),
          tavoren::Grade("DBGridNFEntr", "prod",
                         {{"nfiprocod", "Cód.Prod", 60}, {"prodes", "Produto", 240}, {"nfiuvedes", "Embalagem", 90},
                          {"proref", "Ref", 70}, {"fpecodproforn", "Cód.Forn", 80}, {"qtde_disp", "Qtde. Disp.", 80},
                          {"nfiqtde", "Qtde.", 70}})
              .Colunas(8).Esticada().Em(&F::DBGridNFEntr),
        Fim(),
        Linha(),
        Painel("PanelBotoes").Colunas(8),
          Comando("bbLimpar", "Limpar Tabela").Em(&F::bbLimpar),
          Espaco(),
          Comando("bbOK", "OK").Em(&F::bbOK),
          Comando("bbCancel", "&Cancelar").Em(&F::bbCancel),
        Fim(),
    };
    return t;
}

} // namespace tavoren
