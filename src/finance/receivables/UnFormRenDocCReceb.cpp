/*
 * Sets up the shared renegotiation screen for receivables by handing its base the receivables
 * policy, the title and the settlement question; the behaviour is inherited.
 */
#include "UnFormRenDocCReceb.h"

namespace tavoren {

TFormRenDocCReceb::TFormRenDocCReceb(QWidget* parent)
    : TFormRenDoc(TPoliticaRenegociacao::Receber(),
                  {.Titulo = QStringLiteral("Renegocição de Títulos a Receber"),
                   .PerguntaBaixa = QStringLiteral("Deseja abrir a rotina Baixa de Contas a Receber para realizar a "
                                                   "operação?")},
                  parent)
{
    setObjectName(QStringLiteral("FormRenDocCReceb"));
}

} // namespace tavoren
