/*
 * Sets up the supplier list from a table of parameters and control names, hands it to the base
 * form and then gives the registration date's control its starting value.
 */
#include "UnFormRelListaForn.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // All three combos send their index from 0, grouping and order included: "Geral" and "Razão
    // Social" go out as 0, not 1.
    static const std::vector<TParametroRelatorio> p = {
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_UF", "EditUF", C::Texto},
        {"P_MUN", "EditMun", C::Codigo},
        {"P_FORNBLOQ", "cbSTAForn", C::Indice},
        {"P_AGRUP", "cbGrupo", C::Indice},
        {"P_ORDEM", "cbOrdem", C::Indice},
        {"P_DTQD", "cbCad", C::SimNao},
        {"P_DTDE", "dtCadDe", C::Data},
        {"P_DTATE", "dtCadAte", C::Data},
        {"P_FORN", "EditForn", C::Codigo},
        // the supplier kind's letters
        {"P_RA", "EditRA", C::Texto},
    };
    return p;
}

} // namespace

TFormRelListaForn::TFormRelListaForn(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelListaForn(), Parametros(), QStringLiteral("tv_lista_fornecedor"));
    Filtros.Iniciar({{"cbCad", 1}});
}

} // namespace tavoren
