#include "UnFormRelMapaVendaFilial.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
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

} // namespace

TFormRelMapaVendaFilial::TFormRelMapaVendaFilial(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelMapaVendaFilial(), Parametros(), QStringLiteral("tv_mapa_venda_filial"),
                    {QStringLiteral("EditEmp"), QStringLiteral("EditDepp")});
    Filtros.Iniciar({{"cbSituacao", 2}});
}

} // namespace tavoren
