// FormRelProConvert's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelProConvert.cpp.

#include "UnFormRelProConvert.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelProConvert()
{
    using namespace Lookups;
    using F = TFormRelProConvert;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelProConvert", "Relatório de Conversão de Estoque").Dimensoes(640, 320).Margens(4),
         Faixa("Panel5", "RELATÓRIO DE CONVERSÃO DE ESTOQUE").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", "cbQualquerdata"),
        {Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditOp", "OP", OrdemProducao, "bbOp", "EditOpDes"), Linha(),},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
