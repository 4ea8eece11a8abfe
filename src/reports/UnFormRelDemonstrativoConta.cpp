/*
 * Passes the screen declaration, the parameter table and the report name to the base form, with no
 * handlers of its own.
 */
#include "UnFormRelDemonstrativoConta.h"

namespace tavoren {

namespace {

using C = TCodificacao;

// The report's parameters in the order it reads them.
const std::vector<TParametroRelatorio>& Parametros()
{
    // No parameter for "any date" exists, as the screen declares its period without that check
    // box. P_USU has no component, hence the null name. P_APR is a plain position: "Grupo de
    // Conta" is 0.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_GRUPOCONTA", "EditGC", C::Codigo},
        {"P_CONTA", "EditConta", C::Codigo},
        {"P_APR", "cbApresentacao", C::Indice},
        {"P_USU", nullptr, C::Usuario},
    };
    return p;
}

} // namespace

TFormRelDemonstrativoConta::TFormRelDemonstrativoConta(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelDemonstrativoConta(), Parametros(), QStringLiteral("tv_demonstrativo_conta"), {});
}

} // namespace tavoren
