// The month's end: the payables in the open, the Sintegra file and the electronic fiscal book.
#include "MesDistribuidora.h"

namespace tavoren::cenario {

void TMesDistribuidora::FimDoMes()
{
}

void TMesDistribuidora::conciliarFechamento()
{
}

QStringList TMesDistribuidora::relatorioFechamento() const
{
    return {};
}

} // namespace tavoren::cenario
