// FormRelDesc's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelDesc.cpp.

#include "UnFormRelDesc.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelDesc()
{
    using namespace Lookups;
    using F = TFormRelDesc;
    // The dates stand between two braced lists because DatasRel supplies a list of its own; its
    // last argument names the "any date" control that the parameter table reads as P_DTQD. In
    // place of FormatoRel the form declares its own Panel2, with no choice of format. Its button
    // takes the handler from F, this form's class, and that puts the warning on errors in the path
    // of the click.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelDesc", "Relatório de Apuração de Desconto").Dimensoes(700, 420).Margens(4),
         Faixa("Panel5", "RELATÓRIO DE APURAÇÃO DE DESCONTO").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Combo("cbTipoDt", "", "Tipo de Data").Itens({"Dt.Emissão", "Dt.Lançamento"})},
        DatasRel("", "Dti", "Dtf", "cbQualquerdata"),
        {Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditCli", "Cliente", Cliente, "bbCli", "EditCliDes"), Linha(),
         CodigoRel("EditGCli", "Grupo de Clientes", GrupoCliente, "bbGCli", "EditGCliDes"), Linha(),
         Edit("EditNota", "Nota Fiscal").LarguraMaxima(120),
         Combo("cbOrdem", "", "Ordenação").Itens({"Dt.Emissão", "Dt.Lançamento", "Cliente", "Filial", "Nota Fiscal"})},
        {Esticar(), Fim(), Linha(),
         Painel("Panel2").Colunas(6),
           Espaco(),
           Comando("bbImprimir", "&Imprimir").LarguraMinima(90).AoClicar(&F::bbImprimirClick),
         Fim()},
    });
    return t;
}

} // namespace tavoren
