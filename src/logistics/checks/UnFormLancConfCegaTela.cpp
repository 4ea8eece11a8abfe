// The picking blind check's counting screen in screen order; the behaviour is in UnFormLancConfCega.cpp.

#include "UnFormLancConfCega.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace tavoren {

// Declares both document groups, though the form's constructor shows just one of them. Their code
// fields share EditDocumentoExit, which works on whichever field EditDocumento() returns, so both
// must keep that handler and their Em() binding. EditUveCod is hidden yet essential: it carries
// the packaging code from the identified product to LancarItem, and its being empty tells
// EditProdutoExit to identify a product.
const TDeclaracaoTela& DeclaracaoFormLancConfCega()
{
    using F = TFormLancConfCega;
    // Several texts here are tied to other code. The source name "cci" must agree between Fonte,
    // the grid and the map the constructor passes to Construir. The grid's column names are fields
    // of the QCCI query: cciprocod and cciqtde come from cci, uvecodbar, prodes and uvedes from
    // the joined tables or cci.*. The name EditQtde is also used by the constructor, which looks
    // for "Label_EditQtde" to hide the label with the field.
    static const TDeclaracaoTela t{
        Tela("FormLancConfCega", "Lançamento de Conferência Cega").Dimensoes(900, 620).Margens(4).Fonte("cci"),
        Faixa("PanelTitulo", "LANÇAMENTO DE CONFERÊNCIA CEGA [v15.10.07.01]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxCarregamento", "Carregamento").Em(&F::GroupBoxCarregamento),
          Edit("EditCarCod", "Código").LarguraMaxima(90).AoSair(&F::EditDocumentoExit).Em(&F::EditCarCod),
          Edit("EditCarData", "Data").SomenteLeitura().Em(&F::EditCarData),
          Edit("EditCarPedidos", "Qtde. de Pedidos").SomenteLeitura().Em(&F::EditCarPedidos),
          Linha(),
          Edit("EditCarValor", "Valor").SomenteLeitura().Dinheiro().Em(&F::EditCarValor),
          Edit("EditCarPeso", "Peso").SomenteLeitura().Em(&F::EditCarPeso),
          Edit("EditCarSta", "Status").SomenteLeitura().Em(&F::EditCarSta),
          Edit("EditCarEntregas", "Qtde. de Entregas").SomenteLeitura().Em(&F::EditCarEntregas),
        Fim(),
        Linha(),
        Grupo("GroupBoxPedido", "Pedido").Em(&F::GroupBoxPedido),
          Edit("EditPvCod", "Código").LarguraMaxima(90).AoSair(&F::EditDocumentoExit).Em(&F::EditPvCod),
          Edit("EditPvCli", "Cliente").SomenteLeitura().LarguraMaxima(80).Em(&F::EditPvCli),
          Descricao("EditPvCliDes").Colunas(3).Em(&F::EditPvCliDes),
          Linha(),
          Edit("EditPvData", "Data").SomenteLeitura().Em(&F::EditPvData),
          Edit("EditPvValor", "Valor").SomenteLeitura().Dinheiro().Em(&F::EditPvValor),
          Edit("EditPvSta", "Status").SomenteLeitura().Em(&F::EditPvSta),
        Fim(),
        Linha(),
        Grupo("PanelItem", "Item").Em(&F::PanelItem),
          Edit("EditProduto", "Produto").LarguraMaxima(140).AoSair(&F::EditProdutoExit).Em(&F::EditProduto),
          Descricao("EditProDes").Colunas(3).Em(&F::EditProDes),
          Descricao("EditUveDes").Em(&F::EditUveDes),
          Edit("EditUveCod", "").Oculto().Em(&F::EditUveCod),
          Edit("EditQtde", "Quantidade").LarguraMaxima(90).Em(&F::EditQtde),
        Fim(),
        Linha(),
        Grupo("GroupBoxProdutos", "Produtos").Esticada(),
          tavoren::Grade("DBGridProdutos", "cci",
                         {{"uvecodbar", "Cód. Barras", 120}, {"cciprocod", "Produto", 70}, {"prodes", "Descrição", 280},
                          {"uvedes", "Embalagem", 110}, {"cciqtde", "Qtde", 80}})
              .Esticada().Em(&F::DBGridProdutos),
        Fim(),
    };
    // Every call returns the same object, so a change to the declaration affects each form built
    // from it.
    return t;
}

} // namespace tavoren
