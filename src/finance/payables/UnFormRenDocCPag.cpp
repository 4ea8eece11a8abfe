/*
 * Adapts the shared renegotiation screen to payables by handing its base a policy and texts, and
 * by overriding how a new title's installment text is made.
 */
#include "UnFormRenDocCPag.h"

namespace tavoren {

TFormRenDocCPag::TFormRenDocCPag(QWidget* parent)
    : TFormRenDoc(TPoliticaRenegociacao::Pagar(),
                  {.Titulo = QStringLiteral("Renegocição de Títulos a Pagar"),
                   .PerguntaBaixa = QStringLiteral("Deseja abrir a rotina Baixa de Contas a Pagar para realizar a "
                                                   "operação?"),
                   .SemTituloBaixa = QStringLiteral("Selecione um documento para ser baixado."),
                   .BaixaEmTelaNova = true},
                  parent)
{
    setObjectName(QStringLiteral("FormRenDocCPag"));
}

// Uses the installments of the ticked titles.
QString TFormRenDocCPag::ParcelaNovoTitulo()
{
    return ParcelasMarcadas();
}

} // namespace tavoren
