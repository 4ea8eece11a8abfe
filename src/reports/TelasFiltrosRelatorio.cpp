#include "TelasFiltrosRelatorio.h"

#include "UnFormCriacaoFiltrosJasper.h"
#include "UnFormFiltroJasperArquivo.h"
#include "UnFormImpr.h"
#include "UnFormNavegador.h"
#include "UnFormRelCPagAberto.h"
#include "UnFormRelCPagCentroCusto.h"
#include "UnFormRelCPagGrupoConta.h"
#include "UnFormRelCPagQuitado.h"
#include "UnFormRelCPagResumo.h"
#include "UnFormRelCRecebAberto.h"
#include "UnFormRelCRecebQuitado.h"
#include "UnFormRelCRecebResumo.h"
#include "UnFormRelDebCred.h"
#include "UnFormRelDemonstrativoConta.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"

#include <memory>

namespace tavoren {

void InstalarTelasFiltrosRelatorio()
{
    RegistrarClasseTela(QStringLiteral("TFormRelCPagAberto"), [] { return new TFormRelCPagAberto; });
    RegistrarClasseTela(QStringLiteral("TFormRelCRecebAberto"), [] { return new TFormRelCRecebAberto; });
    RegistrarClasseTela(QStringLiteral("TFormRelCRecebQuitado"), [] { return new TFormRelCRecebQuitado; });
    RegistrarClasseTela(QStringLiteral("TFormRelCRecebResumo"), [] { return new TFormRelCRecebResumo; });
    RegistrarClasseTela(QStringLiteral("TFormRelCPagQuitado"), [] { return new TFormRelCPagQuitado; });
    RegistrarClasseTela(QStringLiteral("TFormRelCPagCentroCusto"), [] { return new TFormRelCPagCentroCusto; });
    RegistrarClasseTela(QStringLiteral("TFormRelCPagGrupoConta"), [] { return new TFormRelCPagGrupoConta; });
    RegistrarClasseTela(QStringLiteral("TFormRelCPagResumo"), [] { return new TFormRelCPagResumo; });
    RegistrarClasseTela(QStringLiteral("TFormRelDemonstrativoConta"), [] { return new TFormRelDemonstrativoConta; });
    RegistrarClasseTela(QStringLiteral("TFormRelDebCred"), [] { return new TFormRelDebCred; });
    RegistrarClasseTela(QStringLiteral("TFormNavegador"), [] { return new TFormNavegador; });
    RegistrarClasseTela(QStringLiteral("TFormCriacaoFiltrosJasper"), [] { return new TFormCriacaoFiltrosJasper; });
    RegistrarClasseTela(QStringLiteral("TFormFiltroJasperArquivo"), [] { return new TFormFiltroJasperArquivo; });
    // A user report's key ("rel<code>") opens its filter screen from the report's row.
    DefinirAberturaRelatorioUsuario([](int Codigo, const QString& Descricao) -> QWidget* {
        auto f = std::make_unique<TFormFiltroJasperArquivo>();
        f->AbrirRelatorio(Codigo, Descricao);
        return f.release();
    });
    InstalarTelaListagemImpressao();
}

} // namespace tavoren
