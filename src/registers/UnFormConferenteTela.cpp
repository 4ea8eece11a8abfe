// The checker register's screen: every component, its field, caption, page and lookup, in screen order.
// The behaviour is in UnFormConferente.cpp.

#include "UnFormConferente.h"

#include "CatalogoLookups.h"
#include "LinhasParceiro.h"

namespace tavoren {

// Returns the same object on each call, so the address that the form's constructor stores in
// Declaracao stays valid until the program ends.
const TDeclaracaoTela& DeclaracaoFormConferente()
{
    using F = TFormConferente;
    using namespace Lookups;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar(
        {{Tela("FormConferente", "Conferência").Dimensoes(760, 600).Fonte("papel"),
          Dado("conferenteparcod").TituloCampo("Código").Exibicao("00000000")},
         BarraCadastroParceiro(),
         {Faixa("PanelTitulo", "CONFERÊNCIA").Colunas(9), Linha(), Abas("PageControl1"),
          Pagina("TabConferente", "Conferente")},
         LinhasParceiro({.Obrigatorios = {"parcnpjcpf", "pardes", "parfan", "parmuncod", "parpaiscod"},
                         .Site = false,
                         .Situacao = false}),
         {Campo("DBEditPais", "parpaiscod", "País").Fonte("par").Obrigatorio()
              .Lookup(Pais, "sbPais", {{"EditPaisDes", 3}}).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEditCR", "conferentecrcod", "Categoria").Obrigatorio()
              .Lookup(CategoriaComissao, "sbCR", {{"EditCRDes", 3}}).MarcaBotoes("edicao"),
          Linha(),
          Opcoes("RGSituacao", "", "Situação").Colunas(2).Itens({"Ativo", "Inativo"}).Em(&F::RGSituacao)
              .Marca("edicao"),
          Esticar(),
          Fim(),

          Pagina("TabRelacao", "Relação"),
          Edit("EditFiltroCR", "Categoria").Em(&F::EditFiltroCR)
              .Lookup(CategoriaComissao, "sbFiltroCR", {{"EditFiltroCRDes", 2}}),
          Opcoes("RGFiltroSituacao", "", "Situação").Colunas(2).Itens({"Todos ", "Ativo", "Inativo"})
              .Em(&F::RGFiltroSituacao),
          Botao("bbSelecionar", "&Selecionar").AoClicar(&F::bbSelecionarClick),
          Botao("bbExportar", "Exportar").AoClicar(&F::bbExportarClick),
          Botao("bbImprimir", "Imprimir").AoClicar(&F::bbImprimirClick),
          Linha(),
          tavoren::Grade("DBGridRelacao", "relacao",
                         {{"parcod", "Código", 70}, {"pardes", "Nome", 220}, {"parcnpjcpf", "CNPJ/CPF", 120},
                          {"parcel", "Celular", 100}, {"crcod", "Cód.", 50}, {"crdes", "Categoria", 150}})
              .Colunas(9).Esticada().Em(&F::DBGridRelacao),
          Linha(),
          Rotulo("PanelTotal", "Qtde Total: 0").Colunas(3).Em(&F::PanelTotal),
          Fim(),
          Fim()}});
    return t;
}

} // namespace tavoren
