// The daily sales summary's components in screen order; the behaviour is in UnVenAcumulada.cpp.

#include "UnVenAcumulada.h"

#include "framework/routines/FaixaValorTela.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// The declaration is built on the first call and kept for the rest of the run, so the returned
// reference stays valid and later forms reuse it. It holds names and member functions, not
// controls, which are made anew for each form.
const TDeclaracaoTela& DeclaracaoFormVenAcumulada()
{
    using F = TFormVenAcumulada;
    using namespace Lookups;
    // The order here is the nesting: a group holds what follows it up to its Fim(). Juntar places
    // the value range items between the two lists, which is why the second one begins with a
    // Fim(). No control is bound to a member, so UnVenAcumulada.cpp reaches them by these names,
    // and a renamed control must be renamed there too.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormVenAcumulada", "Consultar Nota Fiscal").Dimensoes(1000, 640).Margens(4).Fonte("pai"),
        Painel("PanelBarra").Colunas(10),
          Botao("ToolButton3", "&Selecionar").LarguraMinima(80).AoClicar(&F::ToolButton3Click),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxData", "Data").Colunas(3),
          SeletorData("Dti"),
          SeletorData("Dtf"),
          Combo("ComboData", "").Itens({"Dt. Lançamento", "Dt. Emissão", "Dt. Saída"}),
        Fim(),
        Grupo("GroupBoxApresentacao", "Apresantação").Colunas(2),
          Combo("CBApresentacao", "").Itens({"teste"}),
        Fim(),
        Grupo("GroupBoxOrdem", "Ordenar por").Colunas(2),
          Check("CheckBox1", "", "Crescente"),
        Fim(),
        Linha(),
        Grupo("GroupBoxFiltros", "Filtros").Colunas(10),
          Edit("Editnfnum", "Número").LarguraMaxima(120),
          Edit("EditSerie", "Série").LarguraMaxima(50),
          Edit("Edit2", "Espécie").LarguraMaxima(50),
          Edit("EditContrato", "Código do Contrato").LarguraMaxima(120),
          Linha(),
          Edit("Editpar", "Parceiro").LarguraMaxima(80).Lookup(ParceiroNaturezaNota, "bbPar", {{"EditparDes", 3}}),
          Edit("EditOpnfCod", "Operação de NF").LarguraMaxima(80)
              .Lookup(OperacaoFiscal, "bbOpnf", {{"EditOPNFDes", 3}}),
          Linha(),
          }, GrupoFaixaValor("GroupBoxValor", "Valor da Nota Fiscal"), {
        Fim(),
        Linha(),
        Grupo("GroupBoxResultados", "Resultados").Colunas(10).Esticada(),
          tavoren::Grade("DBGrid2", "pai", {}).Esticada(),
        Fim(),
    }});
    return t;
}

} // namespace tavoren
