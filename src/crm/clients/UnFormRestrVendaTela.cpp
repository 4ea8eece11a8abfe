// The quantity restrictions: components in screen order; the behaviour is in UnFormRestrVenda.cpp.

#include "UnFormRestrVenda.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

// The screen is described here as data, and each Em(&F::...) names the form member that receives
// the built control, so behaviour code can use EditQtde or DBGrid1 directly. The grid takes its
// rows from the source called "restr" and is read-only: quantities and days are typed in EditQtde
// and EditDias.
const TDeclaracaoTela& DeclaracaoFormRestrVenda()
{
    using F = TFormRestrVenda;
    // Built once, at the first call, and shared by later forms. For that reason the click lambdas
    // receive the form as t instead of capturing one, and cast it to TFormRestrVenda unchecked, so
    // this declaration may only build that class. tbGravarClick goes through a lambda that drops
    // its bool.
    static const TDeclaracaoTela t{
        Tela("FormRestrVenda", "Restrição de Produtos").Dimensoes(900, 560).Margens(4),
        Painel("ToolBar1"),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).Em(&F::tbAlterar).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).Em(&F::tbGravar)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->tbGravarClick(); }),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->close(); }),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "RESTRIÇÃO DE VENDA [v20.04.02.01]").Colunas(8),
        Linha(),
        Grupo("GroupBoxEntrada", "").Colunas(8),
          Edit("EditProcod", "Produto").LarguraMaxima(80).Em(&F::EditProcod)
              .Lookup(Lookups::ProdutoEmbalagemRestricao, "sbProduto",
                      {{"EditUvecod", 1}, {"EditProdes", 3}, {"EditUvedes", 1}, {"EditUn", 1}, {"EditMult", 1}})
              .AoSair(&F::EditProcodExit),
          Linha(),
          Edit("EditQtde", "Qtde").LarguraMaxima(90).Em(&F::EditQtde),
          Edit("EditDias", "Dias").LarguraMaxima(60).Em(&F::EditDias),
          Espaco(),
        Fim(),
        Linha(),
        Grade("DBGrid1", "restr",
              {{"restrvendaprocod", "Cod.", 60}, {"proref", "Ref.", 90}, {"prodes", "Produto", 300},
               {"prouvedes", "Embalagem", 150}, {"restrvendaqtde", "Qtde", 80}, {"restrvendadias", "Dias", 60}})
            .Colunas(8).Esticada().SomenteLeitura().Em(&F::DBGrid1),
    };
    return t;
}

} // namespace tavoren
