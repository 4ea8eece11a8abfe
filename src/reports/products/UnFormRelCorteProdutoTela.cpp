// FormRelCorteProduto's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelCorteProduto.cpp.

#include "UnFormRelCorteProduto.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Built on the first call and kept until the program ends, so the reference handed to
// MontarRelatorio stays valid for every instance of the form.
const TDeclaracaoTela& DeclaracaoFormRelCorteProduto()
{
    using namespace Lookups;
    using F = TFormRelCorteProduto;
    // The group opened in the first list is closed by the Fim() after Esticar(), so the rows
    // joined in between lie inside it and the format rows come after. "EditScat" is passed because
    // the parameter table reads that spelling. The table sends cbOrdem by position plus one
    // ("Produto" 1, "Vl. Falta" 2, "Vl. Corte" 3), so reordering the items changes what the report
    // receives.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelCorteProduto", "Relatório de Corte de Produto").Dimensoes(720, 560).Margens(4),
         Faixa("Panel5", "RELATÓRIO DE CORTE DE PRODUTO").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", nullptr),
        {Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditSup", "Supervisor", SupervisorAtivo, "bbSup", "EditSupDes"), Linha(),
         CodigoRel("EditRCA", "Vendedor", Vendedor, "bbRCA", "EditRCADes"), Linha(),},
        HierarquiaRel("EditScat"),
        {CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),
         CodigoRel("EditMarca", "Marca", Marca, "bbMarca", "EditMarcaDes"), Linha(),
         CodigoRel("EditFam", "Família", Familia, "bbFam", "EditFamDes"), Linha(),
         Combo("cbOrdem", "", "Ordenar por:").Itens({"Produto", "Vl. Falta", "Vl. Corte"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
