/*
 * Declares the window as one stretched grid, whose column keys must match the aliases mes, ano and
 * qtde of QueryQtde.
 */
#include "UnFrmQtdePV.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFrmQtdePV()
{
    using F = TFrmQtdePV;
    static const TDeclaracaoTela d{
        Tela("FrmQtdePV", "Qtde de Pedidos e Venda").Dimensoes(340, 360).Margens(4),
        Grade("DBGrid1", "qtde", {{"mes", "Mês", 60}, {"ano", "Ano", 70}, {"qtde", "Qtde de Pedidos", 130}})
            .Em(&F::DBGrid1)
            .Esticada(),
    };
    return d;
}

} // namespace tavoren
