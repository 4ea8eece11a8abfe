// The month's third week: the prints.
#include "MesDistribuidora.h"

namespace tavoren::cenario {

void TMesDistribuidora::SemanaImpressao()
{
}

void TMesDistribuidora::conciliarImpressao()
{
}

QStringList TMesDistribuidora::relatorioImpressao() const
{
    return {};
}

} // namespace tavoren::cenario
