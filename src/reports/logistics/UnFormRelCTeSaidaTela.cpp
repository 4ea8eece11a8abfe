// FormRelCTeSaida's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelCTeSaida.cpp.

#include "UnFormRelCTeSaida.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelCTeSaida()
{
    using namespace Lookups;
    using F = TFormRelCTeSaida;
    // cbTipoDt stands just before the dates, inside GroupBox1, as it says which date the period
    // applies to.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelCTeSaida", "Relatório - Listagem de CTe de Saída").Dimensoes(680, 400).Margens(4),
         Faixa("Panel5", "RELATÓRIO LISTAGEM DE CTE DE SAÍDA [v16.6.30.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Combo("cbTipoDt", "", "Tipo de Data").Itens({"Dt.Emissão", "Dt.Vencimento"})},
        DatasRel("", "Dti", "Dtf", "cbQualquerdata"),
        {Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditCli", "Cliente", Cliente, "bbCli", "EditCliDes"), Linha(),
         Combo("cbSta", "", "Situação").Itens({"Todos", "AUTORIZADO", "CANCELADO", "INUTILIZADO", "DENEGADO"}),
         Combo("cbOrdem", "", "Ordenar por").Itens({"Nº CTE", "Dt.Emissão"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
