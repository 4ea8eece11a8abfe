/*
 * Sends the filters of the price evolution report, with one parameter, the year, worked out by
 * this form instead of the base. The constructor builds the screen, then adjusts its components
 * and installs the callback that supplies the year or stops the report.
 */
#include "UnFormRelEvolPrVenda.h"

#include "framework/widgets/EventosMensagem.h"

#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        // the year; nothing at all without a product
        {"P_ANO", "Dti", C::Proprio},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_PRO", "EditPro", C::Codigo},
        {"P_SUP", "EditSup", C::Codigo},
        {"P_RCA", "EditRCA", C::Codigo},
        {"P_AV", "EditAV", C::Codigo},
        {"P_GRUPOCLI", "EditGrupoCli", C::Codigo},
        {"P_CLI", "EditCli", C::Codigo},
        {"P_LOC", "EditLoc", C::Codigo},
        {"P_RA", "EditRA", C::Codigo},
        {"P_VISAO", "cbVisao", C::IndiceMais1},
        {"P_APR", "cbApresentacao", C::IndiceMais1},
        {"P_CLASSIF", "cbOrdem", C::Indice},
    };
    return p;
}

} // namespace

TFormRelEvolPrVenda::TFormRelEvolPrVenda(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelEvolPrVenda(), Parametros(), QStringLiteral("tv_evolucao_preco_venda"));
    // Starts on the second item, "Cliente", as positions count from 0.
    Filtros.Iniciar({{"cbApresentacao", 1}});
    // Has to follow MontarRelatorio, which builds the components; the declaration must keep "Dti"
    // a date edit, since the pointer is used unchecked.
    auto* ano = findChild<QDateEdit*>(QStringLiteral("Dti"));
    ano->setDisplayFormat(QStringLiteral("yyyy"));
    Filtros.ValorProprio = [this, ano](const TParametroRelatorio&) -> std::optional<QString> {
        // Empty or non-numeric text converts to 0, so it is refused just like a code of zero or
        // less.
        if (findChild<QLineEdit*>(QStringLiteral("EditPro"))->text().trimmed().toLongLong() <= 0) {
            MostrarMensagem(QStringLiteral("É necessário informar o produto para emissão do relatório."), tmInformacao);
            return std::nullopt;
        }
        return ano->date().toString(QStringLiteral("yyyy"));
    };
}

} // namespace tavoren
