// "Relatório Demonstrativo de Conta": every component, its caption and place. The behaviour is in the family's base
// (UnFormBaseRelFiltros.cpp) and UnFormRelDemonstrativoConta.cpp; how to read this: docs/screens.md.

#include "UnFormRelDemonstrativoConta.h"

#include "LinhasRelFiltros.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelDemonstrativoConta()
{
    using namespace Lookups;
    using F = TFormRelDemonstrativoConta;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelDemonstrativoConta", "Relatório Demonstrativo de Conta").Dimensoes(780, 640).Margens(4),
         Faixa("Panel5", "RELATÓRIO DEMONSTRATIVO DE CONTA[v21.04.30.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", nullptr),
        {Linha(),
         Combo("cbApresentacao", "", "Apresentação").Itens({"Grupo de Conta", "Classificação de Conta"}),
         Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"),
         Linha(),
         CodigoRel("EditGC", "Grupo Conta", GrupoConta, "bbGC", "EditGCDes"),
         Linha(),
         CodigoRel("EditConta", "Conta", ContaAtiva, "bbConta", "EditContaDes"),
         Linha()},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
