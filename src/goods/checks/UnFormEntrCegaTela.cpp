// The blind entry check's components in screen order; the behaviour is in UnFormEntrCega.cpp.

#include "UnFormEntrCega.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace tavoren {

// The description is a static local, so it is built on the first call and the later calls get a
// reference to the same object. It holds no widget and no state of a particular window: the
// controls come into being when a form's Componentes builds them from it, and member pointers such
// as &F::tbGravar are resolved against that form.
const TDeclaracaoTela& DeclaracaoFormEntrCega()
{
    using F = TFormEntrCega;
    // Entries take effect in the order written: Painel and Grupo hold what follows until their
    // Fim(), and Linha() starts a new row, so a lost Fim() would draw the next group inside the
    // open one. Em() names the form's pointer that receives the control; tbSair has none because
    // the class keeps no pointer to it. EditNota and EditUveCod are hidden, carrying codes the
    // clerk is not shown. Each grid triple gives column, title and width.
    static const TDeclaracaoTela t{
        Tela("FormEntrCega", "Entrada Cega").Dimensoes(900, 600).Margens(4).Fonte("itens"),
        Faixa("PanelTitulo", "ENTRADA CEGA [v18.11.06.01]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbAprovar", "&Aprovar").LarguraMinima(70).AoClicar(&F::tbAprovarClick).Em(&F::tbAprovar),
          Botao("tbImprimir", "&Imprimir Espelho").LarguraMinima(110).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxNota", "Nota Fiscal"),
          Edit("EditNota", "").Oculto().Em(&F::EditNota),
          Edit("EditNumero", "Número").SomenteLeitura().Em(&F::EditNumero),
          Edit("EditSerie", "Série").SomenteLeitura().Em(&F::EditSerie),
          Edit("EditCliente", "Cliente").SomenteLeitura().Em(&F::EditCliente),
          Descricao("EditClienteDes").Colunas(3).Em(&F::EditClienteDes),
          Linha(),
          Edit("EditData", "Data").SomenteLeitura().Em(&F::EditData),
          Edit("EditValor", "Valor").SomenteLeitura().Dinheiro().Em(&F::EditValor),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("PanelItem", "Item").Em(&F::PanelItem),
          Edit("EditProduto", "Produto").LarguraMaxima(140).AoSair(&F::EditProdutoExit).Em(&F::EditProduto),
          Descricao("EditProDes").Colunas(3).Em(&F::EditProDes),
          Descricao("EditUveDes").Em(&F::EditUveDes),
          Edit("EditUveCod", "").Oculto().Em(&F::EditUveCod),
          Linha(),
          Edit("EditQtdeDevol", "Qtde. Devol.").LarguraMaxima(90).Em(&F::EditQtdeDevol),
          Edit("EditQtdeConfer", "Qtde. Confer.").LarguraMaxima(90).Em(&F::EditQtdeConfer),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxProdutos", "Produtos").Esticada(),
          tavoren::Grade("DBGridProdutos", "itens",
                         {{"uvecodbar", "Cód. Barras", 120}, {"entrcegaiprocod", "Produto", 70}, {"prodes", "Descrição", 260},
                          {"uvedes", "Embalagem", 110}, {"entrcegaiqtdenf", "Qtde. Nota", 80},
                          {"entrcegaiqtdedevol", "Qtde. Dev.", 80}, {"entrcegaiqtdeconfer", "Qtde. Conf.", 80}})
              .Esticada().Em(&F::DBGridProdutos),
        Fim(),
    };
    return t;
}

} // namespace tavoren
