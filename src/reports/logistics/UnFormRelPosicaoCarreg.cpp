/*
 * Sets up the loading position screen: the constructor gives the base class the declared layout,
 * the table that ties filters to report parameters and the report's name, then sets the status
 * boxes' starting marks.
 */
#include "UnFormRelPosicaoCarreg.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // The second entry is a component's name in the screen's declaration; rename both together.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_MOT", "EditMot", C::Codigo},
        {"P_SIT_MT", "chkMT", C::Marca1},
        {"P_SIT_MP", "chkMP", C::Marca1},
        {"P_SIT_PEND", "chkPend", C::Marca1},
        {"P_SIT_EFET", "chkEfet", C::Marca1},
        {"P_SIT_EX", "chkEX", C::Marca1},
        {"P_CLASSIF", "cbOrdem", C::Indice},
    };
    return p;
}

} // namespace

TFormRelPosicaoCarreg::TFormRelPosicaoCarreg(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelPosicaoCarreg(), Parametros(), QStringLiteral("tv_posicao_carregamento"));
    Filtros.Iniciar({{"chkMT", 1}, {"chkMP", 1}, {"chkPend", 1}, {"chkEfet", 1}, {"chkEX", 1}});
}

} // namespace tavoren
