// RelComissaoLiquidez's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnRelComissaoLiquidez.cpp.

#include "UnRelComissaoLiquidez.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// The declaration is built on the first call and kept, so the returned reference stays valid while
// the program runs.
const TDeclaracaoTela& DeclaracaoRelComissaoLiquidez()
{
    using namespace Lookups;
    using F = TRelComissaoLiquidez;
    // The pieces are joined in the order they appear on screen. The ids Dti, Dtf, EditEmp and
    // EditRca are the ones the parameter table in UnRelComissaoLiquidez.cpp names, so a rename
    // here has to be made there too.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("RelComissaoLiquidez", "Relatório de Comissão por Liquidez").Dimensoes(600, 320).Margens(4),
         Faixa("Panel5", "RELATÓRIO COMISSÃO POR LIQUIDEZ [v24.02.20.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", nullptr),
        {Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditRca", "RCA", VendedorQualquer, "bbRca", "EditRcaDes"), Linha(),},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>({Comando("bbImprimirDoc", "&Imprimir Det.").LarguraMinima(90).AoClicar(&F::bbImprimirDocClick)}),
    });
    return t;
}

} // namespace tavoren
