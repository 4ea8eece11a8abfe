// FormRelSugestaoCompra's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelSugestaoCompra.cpp.

#include "UnFormRelSugestaoCompra.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

#include <QSpinBox>

namespace tavoren {

// One description, built on the first call, serves the forms opened later. HierarquiaRel is called
// without a name here, and the table reads the subcategory from "EditSCat"; the accumulated sales
// screen passes its own spelling.
const TDeclaracaoTela& DeclaracaoFormRelSugestaoCompra()
{
    using namespace Lookups;
    using F = TFormRelSugestaoCompra;
    // The last piece closes GroupBox1 and then opens a panel with the print button alone, in place
    // of the FormatoRel row of the other screens, since the print manager chooses the output.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelSugestaoCompra", "Relatório Sugestão de Compra").Dimensoes(780, 600).Margens(4),
         Faixa("Panel5", "RELATÓRIO SUGESTÃO DE COMPRA [v23.02.16.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        HierarquiaRel(),
        {CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),
         CodigoRel("EditMarca", "Marca", MarcaEmLinha, "bbMarca", "EditMarcaDes"), Linha(),
         CodigoRel("EditFam", "Família", Familia, "bbFam", "EditFamDes"), Linha(),
         CodigoRel("EditPro", "Produto", ProdutoPrecoEmpresa, "bbPro", "EditProDes"), Linha(),
         CodigoRel("EditApp", "Aplicação", Aplicacao, "bbApp", "EditAppDes"), Linha(),
         Combo("cbCondicao", "", "Condição")
             .Itens({"Todos", "Somente produtos com sugestão de compra", "Somente protudos com excesso"}).Colunas(3),
         Linha(),
         Opcoes("rgEmbalagem", "", "Embalagem").Itens({"Principal", "Alternativa"}).Colunas(2).ColunasItens(2),
         Rotulo("LabelAno", "Ano:"),
         Controle("dtAno", [] {
             // The range is needed before the constructor sets the year: a QSpinBox goes from 0 to
             // 99 by default and would clamp 2024 to 99. The lambda makes a new widget on each
             // call, because the static description is shared.
             auto* s = new QSpinBox;
             s->setRange(1900, 9999);
             return s;
         })},
        {Esticar(), Fim(), Linha(),
         Painel("Panel2").Colunas(6),
           Espaco(),
           Comando("bbImprimir", "&Imprimir").LarguraMinima(90).AoClicar(&F::bbImprimirClick),
         Fim()},
    });
    return t;
}

} // namespace tavoren
