/*
 * Ties the payables by cost centre filters to their report. The constructor passes MontarRelatorio
 * the screen, which UnFormRelCPagFamilia.cpp declares, along with the parameter table below, the
 * report's name and the edits that take several codes.
 */
#include "UnFormRelCPagCentroCusto.h"

namespace tavoren {

namespace {

using C = TCodificacao;

// The report's parameters in the order it reads them.
const std::vector<TParametroRelatorio>& Parametros()
{
    // Names ending in 1 belong to the first date filter and those ending in 2 to the second.
    // P_TPDT2 is coded IndiceMais1 where P_TPDT1 is Indice, so the two date selectors are numbered
    // differently and must not be made alike.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTQD1", "cbQualquerdata1", C::SimNao},
        {"P_TPDT1", "cbTipoDt1", C::Indice},
        {"P_DTDE1", "Dti1", C::Data},
        {"P_DTATE1", "Dtf1", C::Data},
        {"P_DTQD2", "cbQualquerdata2", C::SimNao},
        {"P_TPDT2", "cbTipoDt2", C::IndiceMais1},
        {"P_DTDE2", "Dti2", C::Data},
        {"P_DTATE2", "Dtf2", C::Data},
        {"P_EMP", "EditEmp", C::Codigos},
        {"P_PAR", "EditPar", C::Codigo},
        {"P_TC", "EditCob", C::Codigo},
        {"P_FUNCBAI", "EditFuncB", C::Codigo},
        {"P_CXB", "EditCXB", C::Codigos},
        {"P_CONTA", "EditConta", C::Codigos},
        {"P_NF", "EditNF", C::Texto},
        {"P_DOCNUM", "EditDocCheque", C::Texto},
        {"P_VL", "EditValor", C::Contendo},
        {"P_OBS", "EditObs", C::Contendo},
        {"P_CLASSIF", "cbOrdem", C::Indice},
        {"P_CLASSIFORDEM", "cbClassifOrdem", C::Crescente},
        {"P_CC", "EditCentroCustoCod", C::Codigo},
        {"P_NOTAINI", "EditNfIni", C::Texto},
        {"P_NOTAFIM", "EditNfFim", C::Texto},
        {"P_SITCONTA", "rgSitConta", C::Indice},
        {"P_CCRINI", "EditCCRIni", C::Texto},
        {"P_CCRFIM", "EditCCRFim", C::Texto},
    };
    return p;
}

} // namespace

TFormRelCPagCentroCusto::TFormRelCPagCentroCusto(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    // The three edits listed are the ones the table codes as Codigos; the two lists have to agree.
    MontarRelatorio(DeclaracaoFormRelCPagCentroCusto(), Parametros(), QStringLiteral("tv_conta_pag_centro_custo"), {QStringLiteral("EditEmp"), QStringLiteral("EditCXB"), QStringLiteral("EditConta")});
}

} // namespace tavoren
