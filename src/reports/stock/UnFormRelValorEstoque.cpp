/*
 * Builds the stock value filter screen and links its filters to one report through a parameter
 * table.
 */
#include "UnFormRelValorEstoque.h"

namespace tavoren {

namespace {

using C = TCodificacao;

const std::vector<TParametroRelatorio>& Parametros()
{
    // The grouping list has no "Geral" item, so adding 1 makes "Fornecedor" 1 and "Marca" 6.
    static const std::vector<TParametroRelatorio> p = {
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_FORN", "EditForn", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditSCat", C::Codigo},
        {"P_MARCA", "EditMarca", C::Codigo},
        {"P_FAM", "EditFam", C::Codigo},
        {"P_APP", "EditApp", C::Codigo},
        {"P_AGRUP", "cbAgrup", C::IndiceMais1},
        {"P_ORDEM", "cbOrdem", C::IndiceMais1},
    };
    return p;
}

} // namespace

TFormRelValorEstoque::TFormRelValorEstoque(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelValorEstoque(), Parametros(), QStringLiteral("tv_valor_estoque"));
    // Index 3 is "Maior Participação", which the table then sends as P_ORDEM 4.
    Filtros.Iniciar({{"cbOrdem", 3}});
}

} // namespace tavoren
