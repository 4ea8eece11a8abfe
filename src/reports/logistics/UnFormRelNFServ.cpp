/*
 * Prepares the service invoice filters for the print manager, so the constructor passes an empty
 * report name and the operation REL_NF_SERV instead.
 */
#include "UnFormRelNFServ.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // The code tables follow the order of the items: the second item of rgSta, "Cancelado", goes
    // as EX.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTQD", "cbQualquerdata", C::SimNao},
        {"P_TPDT", "cbTipoDt", C::Indice},
        {"P_DTDE", "Dti", C::DataCurta},
        {"P_DTATE", "Dtf", C::DataCurta},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_CLI", "EditCli", C::Codigo},
        {"P_PREST", "EditPrest", C::Codigo},
        {"P_PROSERV", "EditProServ", C::Codigo},
        {"P_OPNF", "EditOpnf", C::Codigo},
        {"P_AGRUP", "cbAgrup", C::Indice},
        {"P_STA", "rgSta", C::TabelaCodigo, {QStringLiteral("FT"), QStringLiteral("EX"), QStringLiteral("'0'")}},
        // the first four items as their own text
        {"P_TPFRETE", "cbTipoFrete", C::TabelaCodigo, {{}, {}, {}, {}, QStringLiteral("4")}},
    };
    return p;
}

} // namespace

TFormRelNFServ::TFormRelNFServ(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelNFServ(), Parametros(), {}, {}, nullptr, QStringLiteral("REL_NF_SERV"));
    // Starts at item 4, "Não se aplica", which the table above codes as 4.
    Filtros.Iniciar({{"cbTipoFrete", 4}});
}

} // namespace tavoren
