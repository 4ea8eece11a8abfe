// The product label screen's components in screen order; the behaviour is in UnFormImprEtiq.cpp.

#include "UnFormImprEtiq.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Builds the screen once, on the first call, and hands out the same object afterwards. Nesting
// follows the order of the entries: a Painel or Grupo stays open until its Fim(), so a control
// moved across a Fim() changes container, and a Fim() dropped shifts what comes after it.
const TDeclaracaoTela& DeclaracaoFormImprEtiq()
{
    using F = TFormImprEtiq;
    // Handlers are member pointers, so a renamed method stops the build, while control names and
    // grid columns are plain strings that the compiler does not compare with anything. The grid's
    // keys (procod, uvecodbar, proref, prodes, qtde) are field names and must match the data set
    // shown. Buttons without AoClicar, such as bbPro, get no action from this declaration.
    static const TDeclaracaoTela t{
        Tela("FormImprEtiq", "Impressão de Etiquetas Zebra").Dimensoes(900, 600).Margens(4).Fonte("lista"),
        Painel("PanelBarra"),
          Botao("tbImprimir", "Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick),
          Botao("tbAjuda", "Ajuda").LarguraMinima(70),
          Botao("tbSair", "Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxLayout", "Layout"),
          Edit("EditLayCod", "Layout Etiq.").LarguraMaxima(70)
              .Lookup(Lookups::LayoutEtiqueta, "sbLayout", {{"EditLayDes", 3}}),
          Edit("EditIntervalo", "Intervalo").LarguraMaxima(50),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("PanelProduto", "Produto"),
          Edit("EditProCod", "Produto").LarguraMaxima(110).AoSair(&F::EditProCodExit),
          Botao("bbPro", "C.B."),
          Botao("bbseta", ">").AoClicar(&F::bbsetaClick),
          Botao("sbPro", "...").AoClicar(&F::sbProClick),
          Descricao("EditProDes").Colunas(3),
          Linha(),
          Edit("EditUveCod", "Emb.").LarguraMaxima(70),
          Descricao("EditUveDes").Colunas(2),
          Edit("EditNumCopias", "Num. Cópias").LarguraMaxima(60),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxLista", "Lista de produtos").Esticada(),
          tavoren::Grade("DBGridLista", "lista",
                         {{"procod", "Código", 70}, {"uvecodbar", "Cód. Barras", 120}, {"proref", "Refenrência", 100},
                          {"prodes", "Descrição", 300}, {"qtde", "Quantidade", 80}})
              .Esticada(),
        Fim(),
        Linha(),
        Grupo("GroupBoxComandos", "Comandos da impressora"),
          Memo("MemoComandos", "").AlturaMaxima(140).SomenteLeitura(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
