/*
 * Builds the stock position filter screen and sends one set of filters to four outputs. The
 * constructor gives the screen declaration and the print manager's table to MontarRelatorio; the
 * three click handlers pass a table of their own and a report name to ImprimirCom. A table row
 * ties a report parameter to a component by name and says how its value is encoded, so those names
 * must agree with the screen declaration.
 */
#include "UnFormRelPosicaoEstoque.h"

namespace tavoren {

namespace {

using C = TCodificacao;

// "&Imprimir", the print manager's text.
const std::vector<TParametroRelatorio>& Parametros()
{
    // This is the table with P_UVE, the packaging choice, and the one that sends the date as
    // DataCurta; the two viewer tables have no P_UVE and send the date as Data.
    static const std::vector<TParametroRelatorio> p = {
        // "text or 0": the print manager gets "0" for an empty code
        {"P_FORN", "EditForn", C::Codigo},
        {"P_DTDE", "Dti", C::DataCurta},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditSCat", C::Codigo},
        {"P_MARCA", "EditMarca", C::Codigo},
        {"P_FAM", "EditFam", C::Codigo},
        {"P_PRO", "EditPro", C::Codigo},
        {"P_APP", "EditApp", C::Codigo},
        {"P_UVE", "ComboUve", C::Indice},
        {"P_AGRUP", "cbAgrup", C::Indice},
        {"P_ORDEM", "cbOrdem", C::IndiceMais1},
        {"P_TIPOFORN", "cbTipoForn", C::Indice},
        {"P_FORADELINHA", "cbForaDeLinha", C::Indice},
        {"P_SITEST", "rgSitEstoque", C::Indice},
    };
    return p;
}

// "&Lote" and "&Broker".
const std::vector<TParametroRelatorio>& ParametrosVisualizador()
{
    // "&Lote" and "&Broker" share this table, so a change here reaches both reports. The grouping
    // goes as the plain list index: "Geral" is 0 and "Fornecedor" is 1.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_FORN", "EditForn", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditSCat", C::Codigo},
        {"P_MARCA", "EditMarca", C::Codigo},
        {"P_FAM", "EditFam", C::Codigo},
        {"P_APP", "EditApp", C::Codigo},
        {"P_PRO", "EditPro", C::Codigo},
        {"P_AGRUP", "cbAgrup", C::Indice},
        {"P_ORDEM", "cbOrdem", C::IndiceMais1},
        {"P_TIPOFORN", "cbTipoForn", C::Indice},
        {"P_FORADELINHA", "cbForaDeLinha", C::Indice},
        {"P_SITEST", "rgSitEstoque", C::Indice},
    };
    return p;
}

// "&Contabil": the grouping from 1.
const std::vector<TParametroRelatorio>& ParametrosContabil()
{
    // Differs from the viewer's table in P_AGRUP alone: here "Geral" goes as 1 and "Fornecedor" as
    // 2.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_EMP", "EditEmp", C::Codigo},
        {"P_FORN", "EditForn", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditSCat", C::Codigo},
        {"P_MARCA", "EditMarca", C::Codigo},
        {"P_FAM", "EditFam", C::Codigo},
        {"P_APP", "EditApp", C::Codigo},
        {"P_PRO", "EditPro", C::Codigo},
        {"P_AGRUP", "cbAgrup", C::IndiceMais1},
        {"P_ORDEM", "cbOrdem", C::IndiceMais1},
        {"P_TIPOFORN", "cbTipoForn", C::Indice},
        {"P_FORADELINHA", "cbForaDeLinha", C::Indice},
        {"P_SITEST", "rgSitEstoque", C::Indice},
    };
    return p;
}

} // namespace

TFormRelPosicaoEstoque::TFormRelPosicaoEstoque(QWidget* parent) : TFormBaseRelFiltros(parent)
{
    MontarRelatorio(DeclaracaoFormRelPosicaoEstoque(), Parametros(), {}, {}, nullptr, QStringLiteral("POSICAO_ESTOQUE"));
    Filtros.Iniciar({{"cbTipoForn", 1}});
}

void TFormRelPosicaoEstoque::bbImprimirLoteClick()
{
    ImprimirCom(ParametrosVisualizador(), QStringLiteral("tv_posicao_estoque_lote"));
}

void TFormRelPosicaoEstoque::bbImprimirContClick()
{
    ImprimirCom(ParametrosContabil(), QStringLiteral("tv_posicao_estoque_cont"));
}

void TFormRelPosicaoEstoque::bbImpBrokerClick()
{
    ImprimirCom(ParametrosVisualizador(), QStringLiteral("tv_posicao_estoque_broker"));
}

} // namespace tavoren
