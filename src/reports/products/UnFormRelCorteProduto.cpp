/*
 * Pairs each report parameter with the filter component that feeds it and hands this table, the
 * screen declaration and the report name to the base form, whose behaviour is used unchanged.
 */
#include "UnFormRelCorteProduto.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // The second column must match, letter for letter, a component name of the screen declaration,
    // here also "EditScat" with its small c.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_SUP", "EditSup", C::Codigo},
        {"P_RCA", "EditRCA", C::Codigo},
        {"P_FORN", "EditForn", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditScat", C::Codigo},
        {"P_MARCA", "EditMarca", C::Codigo},
        {"P_FAM", "EditFam", C::Codigo},
        {"P_ORDEM", "cbOrdem", C::IndiceMais1},
    };
    return p;
}

} // namespace

TFormRelCorteProduto::TFormRelCorteProduto(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelCorteProduto(), Parametros(), QStringLiteral("tv_corte_produto"));
}

} // namespace tavoren
