// The basket production entry and its order dialog: every component and its place. Behaviour: UnFormCestaEP.cpp.

#include "UnFormCestaEP.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tavoren {

// Returns the layout of the entry screen as one declaration. Em hands each built component to a
// member of TFormCestaEP, and AoClicar ties a button to one of its methods, so renaming a member
// or a method there means changing it here too.
const TDeclaracaoTela& DeclaracaoFormCestaEP()
{
    using F = TFormCestaEP;
    // A function-local static: the declaration is built on the first call and the same object is
    // returned afterwards, so the reference stays valid. Painel and Grupo each open a container
    // that the next Fim closes, and a missing Fim would put the following components in the wrong
    // one. The grid reads the source named "opi", and its column names must be the field names of
    // the loaded baskets, with opiqtdeate as the typed one.
    static const TDeclaracaoTela t{
        Tela("FormCestaEP", "Entrada de Produção").Dimensoes(900, 560).Margens(4),
        Faixa("PanelTitulo", "ENTRADA DE PRODUÇÃO DE CESTA BÁSICA [V15.5.18.1]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).Em(&F::tbImprimir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Em(&F::tbAjuda),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Painel("PanelCabecalho"),
          Edit("EditCodigo", "Código").LarguraMaxima(90).SomenteLeitura().Em(&F::EditCodigo),
          Edit("EditData", "Dt. Lanc.").LarguraMaxima(150).SomenteLeitura().Em(&F::EditData),
          Edit("EditFuncionario", "Funcionário").Colunas(3).SomenteLeitura().Em(&F::EditFuncionario),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupProdutos", "Produtos").Esticada().Em(&F::GroupProdutos),
          tavoren::Grade("DBGrid3", "opi",
                         {{"opiprocod", "Codigo", 80}, {"prodes", "Descrição", 320}, {"uvedes", "Embalagem", 120},
                          {"opiqtde", "Qtde", 90}, {"opiqtdeate", "Qtde Atendida", 110}})
              .Esticada().Em(&F::DBGrid3),
        Fim(),
        Linha(),
        Memo("Mobs", "", "Observação").Colunas(6).AlturaMaxima(70).Em(&F::Mobs),
    };
    return t;
}

// Layout of the order search, built once like the one above. Its filters act on the form's
// methods: one check box has its own handler, the other calls Selecionar directly, and leaving the
// basket code runs EditProCodExit.
const TDeclaracaoTela& DeclaracaoFormCestaEPBusca()
{
    using F = TFormCestaEPBusca;
    // The name "loc" given to Fonte is repeated by the grid, and the two must stay equal. The
    // client code is resolved by the ClienteAtivo lookup, which names EditCliDes for the
    // description. The close button casts the screen it receives and does nothing when it is
    // another type.
    static const TDeclaracaoTela t{
        Tela("FormCestaEPBusca", "Busca Ordem de Produção").Dimensoes(1100, 560).Margens(4).Fonte("loc"),
        Faixa("PanelTitulo", "BUSCA ORDEM DE PRODUÇÃO [V15.5.26.1]").Colunas(8),
        Linha(),
        Grupo("GroupFiltro", "Filtro").Colunas(8),
          Check("cbProposta", "", "Possui proposta").Em(&F::cbProposta).AoClicar(&F::cbPropostaClick),
          Check("cbMinhas", "", "Minhas propostas").Em(&F::cbMinhas).AoClicar(&F::Selecionar),
          Edit("EditProCod", "Cesta Básica").LarguraMaxima(90).Em(&F::EditProCod).AoSair(&F::EditProCodExit),
          Descricao("EditProDes").Colunas(2).Em(&F::EditProDes),
          Edit("EditCliCod", "Cliente").LarguraMaxima(90).Em(&F::EditCliCod)
              .Lookup(Lookups::ClienteAtivo, "bbCli", {{"EditCliDes", 2}}),
        Fim(),
        Linha(),
        Grade("DBGridB", "loc",
              {{"cbpropcod", "Cód.Prop", 70}, {"opcod", "OP", 70}, {"cbpropcadhorario", "Horário", 120},
               {"cbpropdes", "Cesta", 200}, {"cbpropvl", "Valor", 90, ColunaDinheiro}, {"cbproppercdesc", "%Desc", 70},
               {"cbpropvlven", "Vl.Ven", 90, ColunaDinheiro}, {"qtitens", "Qt.Itens", 60}, {"cliente", "Cliente", 180},
               {"vendedor", "Vendedor", 140}})
            .Colunas(8).Esticada().Em(&F::DBGridB),
        Linha(),
        Comando("BtnFechar", "&Fechar").AoClicar([](QObject* tela, QWidget*) {
            if (auto* f = dynamic_cast<TFormCestaEPBusca*>(tela))
                f->close();
        }),
    };
    return t;
}

} // namespace tavoren
