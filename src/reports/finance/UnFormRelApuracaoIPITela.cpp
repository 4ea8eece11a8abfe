// FormRelApuracaoIPI's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelApuracaoIPI.cpp.

#include "UnFormRelApuracaoIPI.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelApuracaoIPI()
{
    using namespace Lookups;
    using F = TFormRelApuracaoIPI;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelApuracaoIPI", "Relatório Apuração de IPI").Dimensoes(600, 300).Margens(4),
         Faixa("Panel5", "RELATÓRIO APURAÇÃO DE IPI").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", nullptr),
        {Linha(), CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
