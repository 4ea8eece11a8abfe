// FormRelRelacaoPerdas's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelRelacaoPerdas.cpp.

#include "UnFormRelRelacaoPerdas.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelRelacaoPerdas()
{
    using namespace Lookups;
    using F = TFormRelRelacaoPerdas;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelRelacaoPerdas", "Relatório Relação de Perdas - Produção").Dimensoes(720, 520).Margens(4),
         Faixa("Panel5", "RELATÓRIO RELAÇÃO DE PERDAS - PRODUÇÃO").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", nullptr),
        {Linha()},
        HierarquiaRel(),
        {CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),
         CodigoRel("EditMarca", "Marca", Marca, "bbMarca", "EditMarcaDes"), Linha(),
         CodigoRel("EditFam", "Família", Familia, "bbFam", "EditFamDes"), Linha(),
         Combo("cbOrdem", "", "Ordenar por:").Itens({"Produto", "Quantidade", "Custo"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
