/*
 * Sets up the discount report, which goes out as a print manager operation: the viewer report's
 * name is left empty and the operation's name is given instead. The click handler wraps the base
 * form's printing to turn exceptions into a message.
 */
#include "UnFormRelDesc.h"

#include "framework/widgets/EventosMensagem.h"

#include <exception>

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        {"P_TDT", "cbTipoDt", C::IndiceMais1},
        {"P_DTDE", "Dti", C::DataCurta},
        {"P_DTATE", "Dtf", C::DataCurta},
        {"P_DTQD", "cbQualquerdata", C::SimNao},
        // empty filters stay empty in the print manager's text
        {"P_EMP", "EditEmp", C::CodigoVazio},
        {"P_CLI", "EditCli", C::CodigoVazio},
        {"P_GRUPOCLI", "EditGCli", C::CodigoVazio},
        {"P_NF", "EditNota", C::Texto},
        {"P_CLASSIF", "cbOrdem", C::IndiceMais1},
    };
    return p;
}

} // namespace

TFormRelDesc::TFormRelDesc(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelDesc(), Parametros(), {}, {}, nullptr, QStringLiteral("RELATORIO_DESCONTO"));
}

void TFormRelDesc::bbImprimirClick()
{
    // The base class must be named in the call, or the method would call itself without end. The
    // exception is caught here because Qt does not support one leaving a click handler.
    try {
        TFormBaseRelFiltros::bbImprimirClick();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

} // namespace tavoren
