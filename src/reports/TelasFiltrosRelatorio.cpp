#include "TelasFiltrosRelatorio.h"

#include "UnFormCriacaoFiltrosJasper.h"
#include "UnFormFiltroJasperArquivo.h"
#include "UnFormImpr.h"
#include "UnFormNavegador.h"
#include "UnFormRelCPagAberto.h"
#include "framework/dispatch/UnDespacho.h"
#include "framework/dispatch/UnTelas.h"

#include <memory>

namespace tavoren {

void InstalarTelasFiltrosRelatorio()
{
    RegistrarClasseTela(QStringLiteral("TFormRelCPagAberto"), [] { return new TFormRelCPagAberto; });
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
