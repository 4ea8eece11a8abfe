// The basket composition register's components in screen order; the behaviour is in UnCesta.cpp.

#include "UnCesta.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

// The entries are the layout, in screen order: a panel or group runs up to its `Fim()`, `Em` names
// the form pointer that receives the widget and `AoClicar` the method run by a click. `tbSair` has
// no method here because the form's constructor connects it. The grid finds its data by the name
// "itens", which must equal the key the constructor passes to `Construir` with `DsItens`.
const TDeclaracaoTela& DeclaracaoFormCesta()
{
    using F = TFormCesta;
    // Static, so the reference returned stays valid after the call and the list is built once. It
    // can serve several forms because it holds pointers to members, not to the widgets of one
    // instance.
    static const TDeclaracaoTela t{
        Tela("FormCesta", "Manutenção de Cesta Básica").Dimensoes(760, 560).Margens(4),
        Faixa("PanelTitulo", "MANUTENÇÃO DE CESTA BÁSICA"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbListagem", "&Listar").LarguraMinima(70).AoClicar(&F::tbListagemClick).Em(&F::tbListagem),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Painel("PanelCesta"),
          Rotulo("LabelCodigo", "Código: ").Em(&F::LabelCodigo),
          Edit("DBEditProdes", "Descrição").Colunas(4).LarguraMinima(420).Em(&F::EditDescricao),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBox2", "Itens da Cesta Básica").Em(&F::GroupBox2),
          Edit("EditProCod", "Código").LarguraMaxima(90).AoSair(&F::EditProCodExit).Em(&F::EditProCod),
          Botao("bbPro", "...").AoClicar(&F::bbProClick).Em(&F::bbPro),
          Descricao("EditProDes").Colunas(3).Em(&F::EditProDes),
          Edit("EditQt", "Qtde").LarguraMaxima(80).Em(&F::EditQt),
          Espaco(),
        Fim(),
        Linha(),
        tavoren::Grade("DBGridCP", "itens",
                       {{"cbiitemprocod", "Código", 80}, {"prodes", "Produto", 420}, {"cbiqtde", "Qtde", 80}})
            .Esticada().Em(&F::DBGridCP),
        Linha(),
        Rotulo("LabelNumItens", "Núm.Itens: 0").Em(&F::LabelNumItens),
    };
    return t;
}

} // namespace tavoren
