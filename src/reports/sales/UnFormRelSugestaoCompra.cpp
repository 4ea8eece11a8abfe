/*
 * Sets up the purchase suggestion, which prints through the print manager and not through a named
 * report. The constructor passes the table with an empty report name and the manager's operation.
 * It then sets the opening packing and year.
 */
#include "UnFormRelSugestaoCompra.h"

#include "framework/data/EventosConsulta.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    static const std::vector<TParametroRelatorio> p = {
        // empty filters stay empty in the print manager's text
        {"P_FORN", "EditForn", C::CodigoVazio},
        {"P_EMP", "EditEmp", C::CodigosVazio},
        {"P_DEPP", "EditDepp", C::CodigoVazio},
        {"P_SECP", "EditSecp", C::CodigoVazio},
        {"P_CAT", "EditCat", C::CodigoVazio},
        {"P_SCAT", "EditSCat", C::CodigoVazio},
        {"P_MARCA", "EditMarca", C::CodigoVazio},
        {"P_FAM", "EditFam", C::CodigoVazio},
        {"P_PRO", "EditPro", C::CodigoVazio},
        {"P_APP", "EditApp", C::CodigoVazio},
        {"P_CONDICAO", "cbCondicao", C::IndiceMais1},
        {"P_EMBALAGEM", "rgEmbalagem", C::Indice},
        {"P_ANO", "dtAno", C::Inteiro},
    };
    return p;
}

} // namespace

TFormRelSugestaoCompra::TFormRelSugestaoCompra(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelSugestaoCompra(), Parametros(), {}, {QStringLiteral("EditEmp")}, nullptr,
                    QStringLiteral("SUGESTAO_COMPRA"));
    // Opens on "Alternativa", index 1, and on the server's year, so a wrong clock on the
    // workstation does not change the default. dtAno must already accept a four-digit year.
    Filtros.Iniciar({{"rgEmbalagem", 1}, {"dtAno", ObterDataHoraServidor().date().year()}});
}

} // namespace tavoren
