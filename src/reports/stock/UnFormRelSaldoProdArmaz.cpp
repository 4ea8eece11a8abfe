/*
 * Builds the storage balance filter screen, whose single report takes its parameters from one
 * table. The constructor passes the declaration, the table and the report name to MontarRelatorio,
 * then sets the starting values.
 */
#include "UnFormRelSaldoProdArmaz.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // P_TPDT counts from 1, so "Entrada" goes as 1 and "Saída" as 2; P_AGRUP keeps the plain
    // index, where "Geral" is 0.
    static const std::vector<TParametroRelatorio> p = {
        {"P_TPDT", "cbTipoData", C::IndiceMais1},
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        // the screen offers "Qualquer data": the report is told
        {"P_DTQD", "cbQualquerdata", C::SimNao},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_FORN", "EditForn", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditSCat", C::Codigo},
        {"P_MARCA", "EditMarca", C::Codigo},
        {"P_FAM", "EditFam", C::Codigo},
        {"P_APP", "EditApp", C::Codigo},
        {"P_AGRUP", "cbAgrup", C::Indice},
        {"P_ORDEM", "cbOrdem", C::IndiceMais1},
        {"P_SALDOPOSITIVO", "chkEstPositivo", C::SimNao},
    };
    return p;
}

} // namespace

TFormRelSaldoProdArmaz::TFormRelSaldoProdArmaz(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelSaldoProdArmaz(), Parametros(), QStringLiteral("tv_saldo_prod_armaz"));
    // The positive balance box starts ticked.
    Filtros.Iniciar({{"chkEstPositivo", 1}});
}

} // namespace tavoren
