/*
 * Sets up the accumulated sales report: a table pairs the filters with the report's parameters,
 * and the constructor hands it to the base and clears the presentation. No edit takes several
 * codes here, so the codes go singly.
 */
#include "UnFormRelVenAcum.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_SUP", "EditSup", C::Codigo},
        {"P_CATRCA", "EditCatRCA", C::Codigo},
        {"P_RCA", "EditRCA", C::Representante},
        {"P_FORN", "EditForn", C::Codigo},
        {"P_CLI", "EditCli", C::Codigo},
        {"P_GRUPOCLI", "EditGrupoCli", C::Codigo},
        {"P_AV", "EditAV", C::Codigo},
        {"P_LOC", "EditLoc", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditScat", C::Codigo},
        {"P_MARCA", "EditMarca", C::Codigo},
        {"P_FAM", "EditFam", C::Codigo},
        {"P_PRO", "EditPro", C::Codigo},
        {"P_APP", "EditApp", C::Codigo},
        // no presentation chosen: 0
        {"P_APR", "cbApresentacao", C::IndiceMais1},
        {"P_CLASSIF", "cbOrdem", C::IndiceMais1},
        {"P_PDV", "EditPDV", C::Codigo},
        {"P_PROMOTOR", "EditPromotor", C::Codigo},
    };
    return p;
}

} // namespace

TFormRelVenAcum::TFormRelVenAcum(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    // The empty list means no multiple choice. "EditRCA" names the edit that is locked to the
    // representative's own code, and the table reads that same edit with the Representante
    // encoding.
    MontarRelatorio(DeclaracaoFormRelVenAcum(), Parametros(), QStringLiteral("tv_venda_acumulada"), {}, "EditRCA");
    // Index -1 leaves the presentation unselected, which IndiceMais1 sends as 0.
    Filtros.Iniciar({{"cbApresentacao", -1}});
}

} // namespace tavoren
