#include "TelasFiltrosRelatorio.h"

#include "UnFormImpr.h"
#include "UnFormNavegador.h"
#include "UnFormRelCPagAberto.h"
#include "framework/dispatch/UnTelas.h"

namespace tavoren {

void InstalarTelasFiltrosRelatorio()
{
    RegistrarClasseTela(QStringLiteral("TFormRelCPagAberto"), [] { return new TFormRelCPagAberto; });
    RegistrarClasseTela(QStringLiteral("TFormNavegador"), [] { return new TFormNavegador; });
    InstalarTelaListagemImpressao();
}

} // namespace tavoren
