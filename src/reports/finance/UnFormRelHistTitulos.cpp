/*
 * Declares which control feeds which parameter of the title history report and passes the table to
 * the base along with the layout and report name.
 */
#include "UnFormRelHistTitulos.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // The last four rows are coded Texto, unlike the company, partner and charge codes above them.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_DTQD", "cbQualquerdata", C::SimNao},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_CLI", "EditCli", C::Codigo},
        {"P_TC", "EditTcCod", C::Codigo},
        {"P_DOC", "EditDoc", C::Texto},
        {"P_NOSSONUM", "EditNossoNum", C::Texto},
        {"P_TITULO", "EditNumTitulo", C::Texto},
        {"P_PARC", "EditParc", C::Texto},
    };
    return p;
}

} // namespace

TFormRelHistTitulos::TFormRelHistTitulos(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelHistTitulos(), Parametros(), QStringLiteral("tv_historico_titulos"));
}

} // namespace tavoren
