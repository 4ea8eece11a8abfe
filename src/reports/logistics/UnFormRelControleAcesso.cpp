/*
 * Feeds four codes and a grouping choice to the access report through the base class; there are no
 * dates and no parameter with code of its own.
 */
#include "UnFormRelControleAcesso.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_FUNCOD", "EditUsu", C::Codigo},
        {"P_AMB", "EditAmb", C::Codigo},
        {"P_ROT", "EditRot", C::Codigo},
        {"P_GRUPO", "cbGrupo", C::IndiceMais1},
    };
    return p;
}

} // namespace

TFormRelControleAcesso::TFormRelControleAcesso(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelControleAcesso(), Parametros(), QStringLiteral("tv_controle_acesso"));
}

} // namespace tavoren
