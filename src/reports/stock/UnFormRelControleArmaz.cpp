/*
 * Connects the storage control filters to their report: the table pairs each report parameter with
 * a component name and a coding, and the constructor hands it to MontarRelatorio with the screen
 * declaration.
 */
#include "UnFormRelControleArmaz.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // The names must match the components' own; P_AGRUP goes by index, so it depends on cbAgrup's
    // item order.
    static const std::vector<TParametroRelatorio> p = {
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_QTDIAS", "EditQtDias", C::Texto},
        {"P_NF", "EditNF", C::Texto},
        {"P_FORN", "EditForn", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditSCat", C::Codigo},
        {"P_MARCA", "EditMarca", C::Codigo},
        {"P_FAM", "EditFam", C::Codigo},
        {"P_APP", "EditApp", C::Codigo},
        {"P_AGRUP", "cbAgrup", C::Indice},
    };
    return p;
}

} // namespace

TFormRelControleArmaz::TFormRelControleArmaz(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelControleArmaz(), Parametros(), QStringLiteral("tv_controle_armazenagem"));
}

} // namespace tavoren
