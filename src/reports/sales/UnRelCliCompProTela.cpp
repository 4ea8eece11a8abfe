// The sales by client and product screen: every component, its caption and place. The behaviour is in
// UnRelCliCompPro.cpp.

#include "UnRelCliCompPro.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Builds the declaration on the first call and returns that same object from then on. It holds no
// form instance: fields and click handlers are given as pointers to members of TFrmRelCliCompPro,
// so one declaration can serve any number of open forms.
const TDeclaracaoTela& DeclaracaoFrmRelCliCompPro()
{
    using F = TFrmRelCliCompPro;
    using namespace Lookups;
    // The list is read in order, and each Painel or Grupo stays open until its own Fim(), so a
    // control moved past a Fim() changes container. The order of RadioGroup1's items also matters,
    // because ItemTipo() reports the choice as the item's position.
    static const TDeclaracaoTela t{
        Tela("FrmRelCliCompPro", "Vendas Geral").Dimensoes(760, 380).Margens(4),
        Painel("ToolBar1"),
          Botao("ToolButton1", "&Imprimir").LarguraMinima(80).AoClicar(&F::ToolButton1Click),
          Botao("tbExportar", "Exportar").LarguraMinima(80).AoClicar(&F::tbExportarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Opcoes("RadioGroup1", "", "Tipo").Itens({QStringLiteral("Clientes X Produtos"), QStringLiteral("Produtos X Clientes")})
            .ColunasItens(2).Em(&F::RadioGroup1),
        Grupo("GroupBox1", "Período"),
          SeletorData("Dti").Em(&F::Dti), Rotulo("Label1", "a"), SeletorData("Dtf").Em(&F::Dtf),
          Check("CheckQualquerData", "", "Qualquer Data").Em(&F::CheckQualquerData),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBox2", "Filtros").Colunas(4),
          Edit("EditCli", "Cliente").LarguraMaxima(90).Em(&F::EditCli)
              .Lookup(ClienteNaoInativo, "bbCli", {{"EditCliDes", 2}}),
          Linha(),
          Edit("EditPro", "Produto").LarguraMaxima(90).Em(&F::EditPro)
              .Lookup(ProdutoSegmentoVenda, "bbPro", {{"EditProDes", 1}, {"Edit2", 1}}),
          Linha(),
          Edit("EditForCod", "Fornecedor").LarguraMaxima(90).Em(&F::EditForCod)
              .Lookup(FornecedorDeProduto, "bbForn", {{"EditForDes", 2}}),
          Linha(),
          Edit("Edit3", "Qtde Acima de :").LarguraMaxima(90).Em(&F::Edit3),
          Espaco(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
