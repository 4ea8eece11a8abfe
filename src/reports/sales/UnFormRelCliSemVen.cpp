/*
 * Shows the clients without sales as a page of the report server inside the form. The constructor
 * puts the filters on the base's panel and prepares them; a click then turns them into parameters,
 * switches to the result page and shows the report there.
 */
#include "UnFormRelCliSemVen.h"

#include "framework/widgets/EventosMensagem.h"
#include "reports/UnRelatorioJasper.h"

namespace tavoren {

namespace {

using C = TCodificacao;

// Every code as a whole number (0 when empty or none).
const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        {"P_EMP", "EditEmp", C::Inteiro},
        {"P_SUP", "EditSup", C::Inteiro},
        {"P_RCA", "EditRca", C::Representante},
        {"P_CATRCA", "EditCR", C::Inteiro},
        {"P_FORN", "EditForn", C::Inteiro},
        {"P_DEPP", "EditDepp", C::Inteiro},
        {"P_SECP", "EditSecp", C::Inteiro},
        {"P_CAT", "EditCat", C::Inteiro},
        {"P_SCAT", "EditSCat", C::Inteiro},
        {"P_MARCA", "EditMarca", C::Inteiro},
        {"P_FAM", "EditFam", C::Inteiro},
        {"P_GRUPOCLI", "EditGrupoCli", C::Inteiro},
        {"P_LOC", "EditLoc", C::Inteiro},
        {"P_AV", "EditAV", C::Inteiro},
        {"P_DIA", "cbDiasSemVenda", C::Texto},
    };
    return p;
}

} // namespace

TFormRelCliSemVen::TFormRelCliSemVen(QWidget* parent) : TFormBaseRelJasper(parent)
{
    setWindowTitle(QStringLiteral("Cliente Sem Vendas [v15.07.01.01]"));
    Tela.Construir(Panel2, DeclaracaoFormRelCliSemVen());
    // Comes after Construir because the table refers to components by name. The empty list stands
    // where the fields taking several codes would be named; "EditRca" is the representative's
    // field.
    Filtros.Preparar(this, Parametros(), {}, "EditRca");
    PageControl1->setCurrentWidget(TabSheet1);
}

void TFormRelCliSemVen::tbGerarClick()
{
    // Read before the base changes the page: when the filters give no parameters, the click ends
    // with the form as it was.
    const auto linhas = Filtros.Montar(TCaminhoRelatorio::Servidor);
    if (!linhas)
        return;
    TFormBaseRelJasper::tbGerarClick();
    try {
        TRelatorioWebBrowser r(QStringLiteral("tv_cliente_sem_venda"));
        for (const auto& [nome, valor] : *linhas)
            r.AdicionarParametro(nome, valor);
        Exibir(r);
    } catch (const ERelatorioNaoConfigurado& e) {
        // Only the unconfigured server is handled here; other exceptions pass on to the caller.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

} // namespace tavoren
