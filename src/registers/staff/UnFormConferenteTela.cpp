// The checker register's screen: every component, its field, caption, page and lookup, in screen order.
// The behaviour is in UnFormConferente.cpp.

#include "UnFormConferente.h"

#include "framework/search/CatalogoLookups.h"
#include "registers/LinhasParceiro.h"

namespace tavoren {

// Joins the register's own items with the shared blocks in screen order. The page "TabConferente"
// and the tab control are opened here but closed inside PaginaRelacaoParceiros, so that block
// stays last and no Fim() is added before it.
const TDeclaracaoTela& DeclaracaoFormConferente()
{
    using namespace Lookups;
    // Fields belong to the role row by default, through Fonte("papel"); the country names "par"
    // because it is a party column. The grid's columns must be returned by Selecao in
    // UnFormConferente.cpp, so a new column is added in both places.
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
          Linha()},
         PaginaRelacaoParceiros({{"parcod", "Código", 70}, {"pardes", "Nome", 220}, {"parcnpjcpf", "CNPJ/CPF", 120},
                                 {"parcel", "Celular", 100}, {"crcod", "Cód.", 50}, {"crdes", "Categoria", 150}})});
    return t;
}

} // namespace tavoren
