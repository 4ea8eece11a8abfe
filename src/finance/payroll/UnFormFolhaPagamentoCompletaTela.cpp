// The complete payroll screen: every component in screen order; the behaviour is in UnFormFolhaPagamentoCompleta.cpp.

#include "UnFormFolhaPagamentoCompleta.h"

namespace tavoren {

// Joins the shared payroll panel, this screen's grid and the shared totals panel into one
// declaration, which Montar turns into components. The field names matter beyond display:
// CamposEntrada opens those starting with "funfolha" or "folhai", so "funfolhapercinss" can be
// typed while "vlInss" beside it only shows a result.
const TDeclaracaoTela& DeclaracaoFormFolhaPagamentoCompleta()
{
    using F = TFormFolhaPagamentoBase;
    // Built on the first call and kept for the life of the program, so later screens reuse it.
    // PainelFolhaPagamento(false) leaves out the payment type. "chk" has to remain the first grid
    // column, because Montar marks rows through column 0, and the five total captions must keep
    // the order of the list the constructor passes to Montar, as both are matched by position.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {{Tela("FormFolhaPagamentoCompleta", "Manutenção de Folhas de Pagamento").Dimensoes(1200, 660).Margens(4)
              .Fonte("folha")},
         PainelFolhaPagamento(false),
         {Grupo("GroupBoxItens", "Funcionários").Colunas(2).Esticada(),
            Grade("DBGridItens", "ifolha",
                  {{"chk", " ", 20}, {"funempparcod", "Empresa", 55}, {"funparcod", "Cód.Func", 60},
                   {"pardes", "Funcionário", 200}, {"funfolhavlsalario", "R$ Salário", 85},
                   {"folhaivlsalariocivil", "R$ Salário Civil", 105}, {"folhaivldescansosemanalremunera", "R$ Descanso Rem.", 115},
                   {"folhaivlcomissao", "R$ Comissão", 85}, {"funfolhavlsalariofam", "R$ Salário Família", 120},
                   {"funfolhavlgratificacao", "R$ Gratificação", 105}, {"funfolhavlquinquenio", "R$ Quinquenio", 100},
                   {"funfolhaajudacusto", "R$ Ajuda Custo", 100}, {"funfolhapercinsalubridade", "% Insalubridade", 105},
                   {"vlInsalubridade", "R$ Insalubridade", 110}, {"folhaivlhoraextra", "Vl.Hora.Extra", 85},
                   {"folhaivlassiduidade", "Vl.Assiduidade", 90}, {"folhaivladicionalnoturno", "Vl.Adic.Noturno", 105},
                   {"folhaivlfalta", "R$ Falta", 70}, {"funfolhapercinss", "% INSS", 60}, {"vlInss", "R$ INSS", 75},
                   {"folhaipercinssempregador", "% INSS Empregador", 125},
                   {"vlInssEmpregador", "R$ INSS Empregador", 130}, {"funfolhapercvaletransp", "% VT. Desc", 70},
                   {"vlValeTransporte", "R$ VT. Desc", 75}, {"folhaivlvaletranspempregador", "Vl VT Empregador", 115},
                   {"funfolhapercvaleref", "% VR. Desc", 70}, {"vlValeRef", "R$ VR. Desc", 75},
                   {"folhaivlvalerefempregador", "Vl VR Empregador", 115}, {"funfolhapercvalealim", "% VA. Desc", 70},
                   {"vlValeAlim", "R$ VA. Desc", 75}, {"folhaivlvalealimempregador", "Vl VA Empregador", 115},
                   {"funfolhavlmensalidsind", "R$ Sindicato", 80}, {"adiantsalario", "Adiantamentos", 95},
                   {"folhaivldescirrf", "R$ Dedução IRRF", 110}, {"folhaivlpensaoalimenticia", "R$ Pensão Alim.", 105},
                   {"folhaivldependirrf", "R$ Depend IRRF", 105}, {"funfolhapercirrf", "% IRRF", 60},
                   {"vlIRRF", "R$ IRRF", 75}, {"salarioLiq", "Salário Liq.", 90}, {"funfolhapercfgts", "% FGTS", 60},
                   {"vlFGTS", "R$ FGTS", 75}, {"folhaiobs", "Observação", 200}})
                .Em(&F::DBGridItens).Esticada(),
          Fim()},
         TotaisFolhaPagamento({"Total Salário:", "Total Recebimentos:", "Total Descontos:", "Total Adiantamento:",
                               "Total Salário Líquido:"})});
    // The reference stays valid after the call because the object is static; callers share it and
    // must not expect a copy of their own.
    return t;
}

} // namespace tavoren
