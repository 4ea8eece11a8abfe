/*
 * Sets up the sales map by giving the shared base a screen description, a parameter table and a
 * report name. The table pairs each report parameter with a filter component and an encoding, and
 * the branches' map uses it too.
 */
#include "UnFormRelMapaVenda.h"

namespace tavoren {

const std::vector<TParametroRelatorio>& ParametrosRelatorioMapaVenda()
{
    using C = TCodificacao;
    // The codes 0, P and T follow the order of cbTipoFrota's items.
    static const std::vector<TParametroRelatorio> p = {
        {"P_TPDT", "cbTipoDt", C::IndiceMais1},
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigos},
        {"P_CLI", "EditCli", C::Codigo},
        {"P_LOC", "EditLoc", C::Codigo},
        {"P_RCA", "EditRCA", C::Codigo},
        {"P_MOT", "EditMot", C::Codigo},
        {"P_PLACA", "EditVei", C::Codigo},
        {"P_GRUPOCLI", "EditGrupoCli", C::Codigo},
        {"P_STA", "cbSituacao", C::IndiceMais1},
        {"P_DEPP", "EditDepp", C::Codigos},
        {"P_TIPOFROTA", "cbTipoFrota", C::TabelaCodigo, {QStringLiteral("0"), QStringLiteral("P"), QStringLiteral("T")}},
        {"P_CLASSIF", "cbOrdem", C::Indice},
    };
    return p;
}

TFormRelMapaVenda::TFormRelMapaVenda(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelMapaVenda(), ParametrosRelatorioMapaVenda(), QStringLiteral("tv_mapa_venda"),
                    {QStringLiteral("EditEmp"), QStringLiteral("EditDepp")});
    // Opens on "Todas": index 2, which IndiceMais1 sends as 3.
    Filtros.Iniciar({{"cbSituacao", 2}});
}

} // namespace tavoren
