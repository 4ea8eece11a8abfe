// The entry update screen's components in screen order; the behaviour is in UnAtuEntr.cpp (docs/screens.md).

#include "UnAtuEntr.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

// The screen is described as data rather than built here: each component takes a name, and Em
// stores a pointer to a TFormAtuEntr member, not to an object, so no form has to exist when this
// runs. AoClicar takes the click handlers the same way. One description can therefore serve any
// number of form instances. A member renamed or retyped in the class has to be changed here too,
// and the compiler reports it; a component or column name is plain text and gets no such check.
const TDeclaracaoTela& DeclaracaoFormAtuEntr()
{
    using F = TFormAtuEntr;
    // Built on the first call and kept from then on. The order of the entries is the layout: each
    // Grupo or Painel holds what follows up to its Fim, while Linha has none, so an entry moved
    // past a Fim lands in another container. The first text of each grid column is a field name;
    // those of DBGridFornNF are the names SQLListaEntradas selects, such as nfcod, dtentrada and
    // the blank check. The items of rgSituacao stand in the order of Situacao(), 0 for "Pendente"
    // and 1 for "Atualizado", so swapping them would swap the meaning.
    static const TDeclaracaoTela t{
        Tela("FormAtuEntr", "Atualização de Entradas").Dimensoes(1200, 680).Margens(4),
        Grupo("GroupBoxFiltros", "Filtros"),
          Edit("EditForCod", "Fornecedor").Em(&F::EditForCod)
              .Lookup(Lookups::FornecedorEntradaPendente, "bbFor", {{"EditForDes", 3}})
              .Marca("fornecedor").MarcaBotoes("fornecedor"),
          Rotulo("LabelDti", "De"), SeletorData("Dti").Em(&F::Dti), Rotulo("LabelDtf", "Até"),
          SeletorData("Dtf").Em(&F::Dtf), Check("cbQualquerdata", "", "Qualquer data").Em(&F::cbQualquerdata),
          Opcoes("rgSituacao", "", "Situação").Itens({"Pendente", "Atualizado"}),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick).Em(&F::tbSelecionar),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxNotas", "Notas Fiscais").Esticada(),
          tavoren::Grade("DBGridFornNF", "nf",
                         {{"check", " ", 20}, {"nfcod", "Código", 70}, {"nfnum", "NF.Num", 70}, {"nfserie", "Série", 45},
                          {"nfopnfcod", "Cód.Operação", 80}, {"opnfdes", "Operação", 160},
                          {"nfdtemi", "Dt.Emissão", 80}, {"nfvl", "Vl.Total", 90}, {"nfparcod", "Cód.Forn", 70},
                          {"pardes", "Fornecedor", 220}, {"dtentrada", "Entrada", 110}, {"usuario", "Usuário", 120}})
              .Colunas(4).Esticada().Em(&F::DBGridFornNF),
          Linha(),
          Rotulo("LabelLegendaNotas", "Legenda - Status:"),
          Rotulo("LabelNotaCara", "Nota com Produto mais Caro").Estilo("color: red"),
          Rotulo("LabelLotePendente", "Lançamento de Lote Pendente").Estilo("color: #808080"),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxItens", "Ítens da Nota").Esticada(),
          tavoren::Grade("DBGridItens", "nfi",
                         {{"nfiprocod", "Cód.Pro", 60}, {"prodes", "Produto", 200}, {"proref", "Referência", 80},
                          {"uvedes", "Embalagem", 90}, {"uveun", "UN", 35}, {"qtde", "Qtde", 60},
                          {"nfivl", "Vl.Total", 80}, {"vlnf", "Vl.Unit", 70}, {"vlfrete", "Vl.Frete", 65},
                          {"vlfreteconhecfrete", "Vl.C.Frete", 65}, {"vlipi", "Vl.IPI", 60}, {"vlst", "Vl.ST", 60},
                          {"vloutrasdesp", "Outras Desp", 70}, {"vloutrasdespforn", "Outras Desp Forn", 90},
                          {"nfivldesc", "Desc", 60}, {"nficustocompra", "Custo Compra", 80},
                          {"nfisugprcustocompraant", "Custo Anterior", 80},
                          {"percvariacaocustocompra", "% Variação Custo", 90}, {"vlcredicmsunit", "Créd. ICMS", 70},
                          {"vlcredpiscofinsunit", "Créd. Pis Cofins", 90}, {"nficustoreal", "Custo Contábil", 80},
                          {"nfisugprstp", "% STP", 55}, {"nfisugprmargatual", "%Mg Atual", 65},
                          {"nfisugprvlvendasug", "Pr.Venda.Sug", 80}, {"nfisugprvlvendaatual", "Pr.Venda.Atual", 85},
                          {"percvariacaoprecovenda", "% Variação Preço", 90}})
              .Colunas(4).Esticada().Em(&F::DBGridItens),
          Linha(),
          Rotulo("LabelLegendaItens", "Legenda - Status:"),
          Rotulo("LabelMaisCaro", "Produto mais caro").Estilo("color: red"),
          Rotulo("LabelMaisBarato", "Produto mais Barato").Estilo("color: green"),
          Espaco(),
        Fim(),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbLiberar", "&Liberar").LarguraMinima(80).AoClicar(&F::tbLiberarClick).Em(&F::tbLiberar),
          Botao("tbSugestao", "&Impr.Sugestão").LarguraMinima(90).AoClicar(&F::tbSugestaoClick).Em(&F::tbSugestao),
          Check("cbAtualizarCustos", "", "Atualizar Custos").Em(&F::cbAtualizarCustos),
          Check("chkLevantamentoST", "", "Levantamento de ST").Em(&F::chkLevantamentoST),
          Espaco(),
        Fim(),
    };
    // The reference stays valid after the return because the object is static; a plain local would
    // leave the caller with a dangling one.
    return t;
}

} // namespace tavoren
