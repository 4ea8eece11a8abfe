// The damaged goods screen's components; the behaviour is in UnAvarias.cpp (docs/screens.md).

#include "UnAvarias.h"

#include "framework/search/CatalogoLookups.h"

#include <QLineEdit>

namespace tavoren {

namespace {

using F = TFormAvarias;

// Makes the boxes that only display a figure. The pending quantity is declared without it, since
// the user types there.
TItem Quantidade(const char* nome, const char* legenda, QLineEdit* F::*membro)
{
    return Edit(nome, legenda).SomenteLeitura().LarguraMaxima(110).Em(membro);
}

} // namespace

// The product lookup drives the screen: it writes EditProDes, whose change makes the form load the
// stock, and EditMult, both fetched by name in the form's constructor. The six quantity boxes must
// each be bound to their member, because the form clears and fills them in a loop without checking
// for null.
const TDeclaracaoTela& DeclaracaoFormAvarias()
{
    // Built once, on the first call, and shared by later windows.
    static const TDeclaracaoTela t{
        Tela("FormAvarias", "Avarias").Dimensoes(760, 300).Margens(4).Fonte("avarias"),
        Painel("PanelBarra"),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxProduto", "Produto"),
          Edit("EditProCod", "Produto").Tamanho(8).LarguraMaxima(90).AoEntrar(&F::EditProCodEnter)
              .Lookup(Lookups::ProdutoSegmento, "bbPro", {{"EditProDes", 4}, {"EditMult", 1}}).Em(&F::EditProCod),
          Linha(),
          Quantidade("EditQtde", "Qtde", &F::EditQtde),
          Quantidade("EditQtdeRes", "Qtde Reservada", &F::EditQtdeRes),
          Quantidade("EditQtdeBloq", "Qtde Bloqueada", &F::EditQtdeBloq),
          Linha(),
          Quantidade("EditQtdeDiverg", "Qtde Divergente", &F::EditQtdeDiverg),
          Quantidade("EditQtdeDisp", "Qtde Disponível", &F::EditQtdeDisp),
          Edit("EditQtdePend", "Qtde Pendente").LarguraMaxima(110).Em(&F::EditQtdePend),
          Espaco(),
        Fim(),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
