/*
 * Opens the shared invoice picker for one client and one service order, turning a negative order
 * code into 0, the value of an order not stored yet.
 */
#include "UnFormPVServIncluirNF.h"

#include <algorithm>

namespace tavoren {

TFormPVServIncluirNF::TFormPVServIncluirNF(int Cliente, int Servico, const QStringList& NotasListadas, QWidget* parent)
    : TFormIncluirNotas(DeclaracaoFormPVServIncluirNF(), QStringLiteral("Incluir Notas"), NotasListadas, Cliente,
                        {.OrdemServico = std::max(Servico, 0)}, parent)
{
}

} // namespace tavoren
