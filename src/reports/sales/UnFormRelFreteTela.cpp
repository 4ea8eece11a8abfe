// FormRelFrete's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelFrete.cpp.

#include "UnFormRelFrete.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelFrete()
{
    using namespace Lookups;
    using F = TFormRelFrete;
    // The group gbEmissao opens in the second list and closes with the first Fim() of the fourth,
    // so it holds just the DatasRel rows between them. The company, supplier and charge filters
    // then go back into GroupBox1, which the Fim() after Esticar() closes. Swapping these lists
    // would put filters into the wrong group.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelFrete", "Relatório de Frete").Dimensoes(640, 340).Margens(4),
         Faixa("Panel5", "RELATÓRIO DE FRETE").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Grupo("gbEmissao", "Dt.Emissão").Colunas(6)},
        DatasRel("", "Dti", "Dtf", nullptr),
        {Fim(), Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),
         CodigoRel("EditCob", "Cobrança", TipoCobranca, "bbCob", "EditCobDes"), Linha(),},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
