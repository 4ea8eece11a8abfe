// The month's second week at the service desk.
#include "MesDistribuidora.h"

namespace tavoren::cenario {

void TMesDistribuidora::SemanaAtendimento()
{
}

void TMesDistribuidora::conciliarAtendimento()
{
}

QStringList TMesDistribuidora::relatorioAtendimento() const
{
    return {};
}

} // namespace tavoren::cenario
