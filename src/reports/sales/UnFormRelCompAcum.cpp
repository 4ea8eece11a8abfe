/*
 * Sets up the accumulated purchases report from a table that ties its parameters to screen
 * controls by name; the base form does the rest, and only the presentation gets a starting value
 * here.
 */
#include "UnFormRelCompAcum.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_FORN", "EditForn", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditScat", C::Codigo},
        {"P_MARCA", "EditMarca", C::Codigo},
        {"P_FAM", "EditFam", C::Codigo},
        {"P_PRO", "EditPro", C::Codigo},
        {"P_APP", "EditApp", C::Codigo},
        // no presentation chosen: -1
        {"P_APR", "cbApresentacao", C::Indice},
        {"P_CLASSIF", "cbOrdem", C::Indice},
    };
    return p;
}

} // namespace

TFormRelCompAcum::TFormRelCompAcum(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelCompAcum(), Parametros(), QStringLiteral("tv_compra_acumulada"));
    // Comes after MontarRelatorio because it names a control of the declaration passed there. In a
    // combo box -1 means no entry is selected, which keeps it apart from 0, the first entry
    // "Categoria".
    Filtros.Iniciar({{"cbApresentacao", -1}});
}

} // namespace tavoren
