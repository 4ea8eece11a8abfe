/*
 * Sets up the loan contract report from a table that ties its parameters to screen controls by
 * name; the base form receives it with the declaration and the report's name.
 */
#include "UnFormRelListaClienteComodato.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTQD", "cbQualquerdata", C::SimNao},
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_COMODCOD", "EditComodCod", C::Texto},
        {"P_CLI", "EditCli", C::Codigo},
        {"P_PROCOMODCOD", "EditPro", C::Codigo},
        {"P_RCA", "EditRCA", C::Codigo},
        {"P_LOC", "EditLoc", C::Codigo},
        {"P_UF", "EditUF", C::Texto},
        {"P_MUN", "EditMun", C::Codigo},
        {"P_ROTA", "EditRota", C::Codigo},
        {"P_RA", "EditRA", C::Codigo},
        {"P_GRUPOCLI", "EditGrupoCli", C::Codigo},
        {"P_AV", "EditAV", C::Codigo},
        {"P_COMODSIT", "cbComodSit", C::Indice},
        {"P_ORDEM", "cbOrdem", C::IndiceMais1},
    };
    return p;
}

} // namespace

TFormRelListaClienteComodato::TFormRelListaClienteComodato(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelListaClienteComodato(), Parametros(), QStringLiteral("tv_lista_contrato_comodato"));
}

} // namespace tavoren
