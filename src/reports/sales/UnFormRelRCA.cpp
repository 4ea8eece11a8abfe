/*
 * Sets up the representatives' list: a table pairs the filters with the report's parameters, and
 * the constructor hands it to the base.
 */
#include "UnFormRelRCA.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        // the codes ticked in "VÁRIOS" reach the report
        {"P_SUP", "EditSup", C::Codigos},
        {"P_RCA", "EditRca", C::Codigos},
        {"P_CATRCA", "EditCR", C::Codigos},
        {"P_UF", "cbUF", C::Texto},
        {"P_RCABLOQ", "rgSituacao", C::Indice},
    };
    return p;
}

} // namespace

TFormRelRCA::TFormRelRCA(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    // The edits named here are the ones the table reads as Codigos; keep the two in step.
    MontarRelatorio(DeclaracaoFormRelRCA(), Parametros(), QStringLiteral("tv_lista_rca"),
                    {QStringLiteral("EditSup"), QStringLiteral("EditCR"), QStringLiteral("EditRca")});
}

} // namespace tavoren
