/*
 * Passes the screen declaration, the parameter table and the report name to the base form, which
 * leaves this form without behaviour of its own.
 */
#include "UnFormRelDebCred.h"

namespace tavoren {

namespace {

using C = TCodificacao;

// The report's parameters in the order it reads them.
const std::vector<TParametroRelatorio>& Parametros()
{
    // P_CLASSIF counts from 1: "Dt.Base" goes as 1, "Vendedor" as 2 and "Saldo" as 3.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTQD", "cbQualquerdata", C::SimNao},
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_SUP", "EditSup", C::Codigo},
        {"P_RCA", "EditRCA", C::Codigo},
        {"P_CLASSIF", "cbOrdem", C::IndiceMais1},
    };
    return p;
}

} // namespace

TFormRelDebCred::TFormRelDebCred(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelDebCred(), Parametros(), QStringLiteral("tv_debito_credito"), {});
}

} // namespace tavoren
