// The category managers register's components in screen order; the behaviour is in UnFormGCE.cpp
// (docs/screens.md).

#include "UnFormGCE.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/CompCtrl.h"

namespace tavoren {

namespace {

// Returns an adjustment that limits the text length. The limit is captured by value, since the
// function runs after this call has ended; the component must be a QLineEdit for the cast to hold.
auto Maximo(int caracteres)
{
    return [caracteres](QWidget* w) { static_cast<QLineEdit*>(w)->setMaxLength(caracteres); };
}

} // namespace

// TFormGCE depends on names and tags given here: its constructor looks up bbFun and bbCat, and
// "edicao" marks the buttons it switches with the state. Em stores the component in the form's
// member, so dropping it would leave DBEdit6 or DBEdit3 null where the form uses them. The limits
// keep codes small: 8 digits end at 99999999, inside a 32-bit int, and 4 digits at 9999.
const TDeclaracaoTela& DeclaracaoFormGCE()
{
    using F = TFormGCE;
    using namespace Lookups;
    // Tag "edicao": the search buttons, enabled while editing.
    static const TDeclaracaoTela t{
        Tela("FormGCE", "Manutenção de Gerentes de Categorias").Dimensoes(760, 330).Margens(6),
        Faixa("PanelTitulo", "Gerente de Categoria").Colunas(8),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(8).Em(&F::PanelCodigo),
        Linha(),
        Grupo("GroupBoxFuncionario", "Funcionário").Colunas(8),
          Campo("DBEdit6", "gcefunparcod", "Código").LarguraMaxima(90).Ajuste(Maximo(8)).Em(&F::DBEdit6)
              .Lookup(Funcionario, "bbFun", {{"EditGCEDes", 5}}).MarcaBotoes("edicao"),
          Linha(),
          Campo("DBEdit4", "gceddvcat", "Dias de Venda").Dica("Giro da Categoria de Produtos").LarguraMaxima(90)
              .Ajuste(Maximo(4)).Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarNumerico(); }),
          Campo("DBEdit5", "gcemgprevcat", "Margem Prevista").LarguraMaxima(90)
              .Ajuste([](QWidget* w) { TCompCtrl::Create(w)->FiltrarDecimal(); }),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxCategorias", "Categorias").Colunas(8),
          Campo("DBEdit3", "gcecatcod", "Cat............").LarguraMaxima(90).Ajuste(Maximo(4)).Em(&F::DBEdit3)
              .Lookup(CategoriaHierarquia, "bbCat", {{"EditCatDes", 2}, {"EditDepPDes", 2}, {"EditSecPDes", 2}})
              .MarcaBotoes("edicao"),
        Fim(),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
