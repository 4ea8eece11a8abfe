/*
 * Sends eight code filters, client, product, hierarchy, family and brand, to the future delivery
 * report through the base form; no period is among the parameters.
 */
#include "UnFormRelEntrFut.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        {"P_CLI", "EditCli", C::Codigo},
        {"P_PRO", "EditPro", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditScat", C::Codigo},
        {"P_FAM", "EditFam", C::Codigo},
        {"P_MARCA", "EditMarca", C::Codigo},
    };
    return p;
}

} // namespace

TFormRelEntrFut::TFormRelEntrFut(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    // The table and the declaration meet only by component name: renaming an edit in one requires
    // the same change in the other.
    MontarRelatorio(DeclaracaoFormRelEntrFut(), Parametros(), QStringLiteral("tv_entrega_futura"));
}

} // namespace tavoren
