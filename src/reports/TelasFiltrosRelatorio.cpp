#include "TelasFiltrosRelatorio.h"

#include "UnFormRelCPagAberto.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

void InstalarTelasFiltrosRelatorio()
{
    RegistrarClasseTela(QStringLiteral("TFormRelCPagAberto"), [] { return new TFormRelCPagAberto; });
}

} // namespace tavoren
