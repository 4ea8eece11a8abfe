/*
 * Ties the open payables filters to their report: the constructor gives MontarRelatorio the
 * screen, the parameter table, the report's name and the edits that take several codes. Everything
 * after that is left to the base class.
 */
#include "UnFormRelCPagAberto.h"

namespace tavoren {

namespace {

using C = TCodificacao;

// The report's parameters in the order it reads them.
const std::vector<TParametroRelatorio>& Parametros()
{
    // Each entry names a component declared in UnFormRelCPagAbertoTela.cpp. The match is by text,
    // so the compiler does not notice when only one side is renamed.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTQD", "cbQualquerdata", C::SimNao},
        {"P_TPDT", "cbTipoDt", C::Indice},
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigos},
        {"P_PAR", "EditPar", C::Codigo},
        {"P_USUFUN", "EditFun", C::Codigo},
        {"P_SIT", "rgTipoConta", C::Indice},
        {"P_CONTA", "EditConta", C::Codigos},
        {"P_COB", "EditCob", C::Codigo},
        {"P_NF", "EditNF", C::Texto},
        {"P_DOCNUM", "EditDocCheque", C::Texto},
        {"P_VL", "EditValor", C::Contendo},
        {"P_OBS", "EditObs", C::Contendo},
        {"P_AGRUP", "cbGrupo", C::Indice},
        {"P_CLASSIF", "cbOrdem", C::Indice},
        {"P_CLASSIFORDEM", "cbClassifOrdem", C::Crescente},
        {"P_SITCONTA", "rgSitConta", C::Indice},
        {"P_CC", "EditCentroCustoCod", C::Codigo},
        {"P_GRUPOCLI", "EditGrupoCli", C::Codigo},
        // "Todos" is "0"; every other item is sent as its own text.
        {"P_TCTDOC", "cbTipoCobranca", C::TabelaCodigo, {QStringLiteral("0")}},
    };
    return p;
}

} // namespace

TFormRelCPagAberto::TFormRelCPagAberto(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    // The edits listed here are the ones the table codes as Codigos; a change to one list belongs
    // in the other too.
    MontarRelatorio(DeclaracaoFormRelCPagAberto(), Parametros(), QStringLiteral("tv_conta_pag_aberto"),
                    {QStringLiteral("EditEmp"), QStringLiteral("EditConta")});
}

} // namespace tavoren
