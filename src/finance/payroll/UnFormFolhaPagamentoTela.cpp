// The simple payroll screen: every component in screen order; the behaviour is in UnFormFolhaPagamento.cpp.

#include "UnFormFolhaPagamento.h"

namespace tavoren {

// Same structure as the complete screen, with a shorter grid and the payment type line, requested
// by passing true to PainelFolhaPagamento.
const TDeclaracaoTela& DeclaracaoFormFolhaPagamento()
{
    using F = TFormFolhaPagamentoBase;
    // Created once, on the first call. The six captions become LabelTotal1 to LabelTotal6, so
    // their order has to match the totals given to Montar, and "chk" must stay the first column
    // for the row marks to work.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {{Tela("FormFolhaPagamento", "Manutenção de Folhas de Pagamento").Dimensoes(1000, 640).Margens(4)
              .Fonte("folha")},
         PainelFolhaPagamento(true),
         {Grupo("GroupBoxItens", "Funcionários - F2 para ajustes em percentuais").Colunas(2).Esticada(),
            Grade("DBGridItens", "ifolha",
                  {{"chk", " ", 20}, {"funparcod", "Cód.Func", 60}, {"pardes", "Funcionário", 220},
                   {"funfolhasalario", "Salário Base", 90}, {"funfolhaadicional", "Adicional Fixo", 90},
                   {"funfolhaajudacusto", "Adicional Variável", 120}, {"funfolhadesconto", "Desconto", 80},
                   {"adiantsalario", "Adiantamentos", 95}, {"salarioLiq", "Salário Liq.", 90},
                   {"folhaiobs", "Observação", 200}})
                .Em(&F::DBGridItens).Esticada(),
          Fim()},
         TotaisFolhaPagamento({"Total Salário:", "Total Adicional:", "Total Ajuda de Custo:", "Total Desconto:",
                               "Total Adiantamento:", "Total Salário Líquido:"})});
    // Returning a reference is sound only because the declaration is static.
    return t;
}

} // namespace tavoren
