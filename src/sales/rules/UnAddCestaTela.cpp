// The basket dialog: every component, its caption and lookup. The behaviour is in UnAddCesta.cpp.

#include "UnAddCesta.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Returns one declaration that is shared by all dialogs. It names fields and handlers through
// pointers to members, so it holds nothing that belongs to a particular dialog instance.
const TDeclaracaoTela& DeclaracaoFrmAddCesta()
{
    using F = TFrmAddCesta;
    using namespace Lookups;
    // Built once, at the first call, because it is a static local. Leaving the basket code runs
    // AbrirItensCesta, so the grid is loaded from the code field, while the quantity field carries
    // no exit handler and is left for the button's handler.
    static const TDeclaracaoTela t{
        Tela("FrmAddCesta", "Incluir Cesta").Dimensoes(640, 420).Margens(4),
        Painel("Panel1"),
          Edit("EditCesta", "Cesta").LarguraMaxima(70).Lookup(Cesta, "bbCesta", {{"EditCestaDes", 3}})
              .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarNumerico(); }).AoSair(&F::AbrirItensCesta)
              .Em(&F::EditCesta),
          Linha(),
          Edit("EditQtde", "Qtde").LarguraMaxima(70).Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarNumerico(); })
              .Em(&F::EditQtde),
          Botao("SbIncluir", "&Incluir no Pedido").LarguraMinima(120).AoClicar(&F::SbIncluirClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBox1", "Produtos"),
          Grade("DBGrid1", "cesta",
                {{"chk", "X", 24}, {"ci_pro_id", "Produto", 70}, {"prodes", "Descrição", 320}, {"ci_qtde", "Qtde", 70}})
              .Em(&F::DBGrid1).Esticada(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
