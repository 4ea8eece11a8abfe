// The exchange of a basket component and its dialog: every component and its place. Behaviour: UnCestaTroca.cpp.

#include "UnCestaTroca.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace tavoren {

// Builds the main exchange screen as one flat list read from top to bottom. Painel and Grupo open
// a container that stays open until its Fim, and Linha starts a new row, so a lost Fim would put
// the later controls in the wrong box. Em stores the created control in the named pointer of the
// form, and AoClicar ties the button to a method. All the Edit fields are SomenteLeitura: the user
// changes nothing here directly, only through the buttons and the component grid.
const TDeclaracaoTela& DeclaracaoFormCestaTroca()
{
    using F = TFormCestaTroca;
    // Static, so the table is built on the first call and every later call gets the same object.
    // The texts "opi" and "opimp" are keys, not controls: whoever builds the screen must supply a
    // data source under each, as TFormCestaEP does with {"opi", &DsOPI}. The first text of each
    // column is a field name and must match a field of that source.
    static const TDeclaracaoTela t{
        Tela("FormCestaTroca", "Alterar Item de Produção de Cesta Básica").Dimensoes(1000, 640).Margens(4),
        Faixa("PanelTitulo", "ALTERAR ITEM DE PRODUÇÃO DE CESTA BÁSICA [V13.10.3.1]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Em(&F::tbAjuda),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupOrdem", "Ordem de Produção"),
          Edit("EditCodigo", "Código").LarguraMaxima(90).SomenteLeitura().Em(&F::EditCodigo),
          Edit("EditData", "Dt. Lanc.").LarguraMaxima(150).SomenteLeitura().Em(&F::EditData),
          Edit("EditFuncionario", "Funcionário").Colunas(2).SomenteLeitura().Em(&F::EditFuncionario),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupCesta", "Cesta Básica"),
          Edit("EditCliente", "Cliente").Colunas(2).SomenteLeitura().Em(&F::EditCliente),
          Edit("EditLivro", "Livro").SomenteLeitura().Em(&F::EditLivro),
          Edit("EditPlano", "Plano Pg.").SomenteLeitura().Em(&F::EditPlano),
          Edit("EditCobranca", "Cobrança").SomenteLeitura().Em(&F::EditCobranca),
        Fim(),
        Linha(),
        Grupo("GroupCestas", "Cesta").Esticada(),
          tavoren::Grade("DBGrid3", "opi",
                         {{"opiprocod", "Codigo", 80}, {"prodes", "Descrição", 320}, {"uvedes", "Embalagem", 120},
                          {"opiqtde", "Qtde", 80}, {"opiqtdeate", "Qtde Atendida", 100}})
              .Esticada().Em(&F::DBGrid3),
        Fim(),
        Linha(),
        Grupo("GroupItens", "Itens da Cesta").Esticada(),
          tavoren::Grade("DBGrid1", "opimp",
                         {{"opimpprocod", "Código", 80}, {"prodes", "Descrição", 280}, {"uvedes", "Embalagem", 100},
                          {"uveun", "Un", 40}, {"opimpqtde", "Qtde", 70}, {"opimpvl", "Valor", 90, ColunaDinheiro},
                          {"opimppercdesc", "% Desc", 70}, {"opimpvlven", "Vl Venda", 90, ColunaDinheiro}})
              .Esticada().Em(&F::DBGrid1),
        Fim(),
    };
    return t;
}

// Builds the dialog that replaces one component. The upper group only shows the product being
// replaced. In the lower one, the Edit fields open to typing are EditProCod, EditVlVen and
// EditQtde; the packaging, the table value and the total are SomenteLeitura and have to be filled
// by the form.
const TDeclaracaoTela& DeclaracaoFormCestaTrocaItem()
{
    using F = TFormCestaTrocaItem;
    // The grid reads the source keyed "itens", and its seven columns use the field names listed
    // beside QueryItens in the header; a field renamed in one place must be renamed in the other.
    // Leaving EditProCod runs EditProCodExit, so the product is looked up before the user reaches
    // value and quantity.
    static const TDeclaracaoTela t{
        Tela("FormCestaTrocaItem", "Alterar Item").Dimensoes(900, 560).Margens(4),
        Faixa("PanelTitulo", "ALTERAR ITEM [13.10.3.2]"),
        Linha(),
        Grupo("GroupOriginal", "Produto a ser trocado"),
          Edit("EditOrigCodigo", "Código").LarguraMaxima(80).SomenteLeitura().Em(&F::EditOrigCodigo),
          Edit("EditOrigDes", "Descrição").Colunas(2).SomenteLeitura().Em(&F::EditOrigDes),
          Edit("EditOrigEmb", "Embalagem").SomenteLeitura().Em(&F::EditOrigEmb),
          Linha(),
          Edit("EditOrigVlTab", "Valor Tab").Dinheiro().SomenteLeitura().Em(&F::EditOrigVlTab),
          Edit("EditOrigVlVen", "Valor Ven").Dinheiro().SomenteLeitura().Em(&F::EditOrigVlVen),
          Edit("EditOrigQtde", "Qtde").SomenteLeitura().Em(&F::EditOrigQtde),
          Edit("EditOrigTotal", "Total").Dinheiro().SomenteLeitura().Em(&F::EditOrigTotal),
        Fim(),
        Linha(),
        Grupo("GroupItens", "Itens da Cesta Básica").Esticada(),
          Edit("EditProCod", "Produto").LarguraMaxima(80).AoSair(&F::EditProCodExit).Em(&F::EditProCod),
          Botao("bbPro", "...").AoClicar(&F::bbProClick),
          Descricao("EditProDes").Colunas(2).Em(&F::EditProDes),
          Edit("EditEmb", "Embalagem").SomenteLeitura().Em(&F::EditEmb),
          Linha(),
          Edit("EditVlTab", "Valor Tab").Dinheiro().SomenteLeitura().Em(&F::EditVlTab),
          Edit("EditVlVen", "Valor Ven").Dinheiro().Em(&F::EditVlVen),
          Edit("EditQtde", "Qtde").Em(&F::EditQtde),
          Edit("EditTotal", "Total").Dinheiro().SomenteLeitura().Em(&F::EditTotal),
          Linha(),
          tavoren::Grade("DBGridItens", "itens",
                         {{"codigo", "Código", 70}, {"prodes", "Produto", 260}, {"uvedes", "Embalagem", 100},
                          {"valortab", "Vl. Tab", 80, ColunaDinheiro}, {"valorven", "Vl Ven", 80, ColunaDinheiro},
                          {"qtde", "Qtde", 60}, {"total", "Total", 80, ColunaDinheiro}})
              .Colunas(4).Esticada().Em(&F::DBGridItens),
          Linha(),
          Rotulo("LabelNumItens", "Núm.Itens: 0").Em(&F::LabelNumItens),
          Rotulo("LabelValor", "Valor: ").Em(&F::LabelValor),
          Comando("BtnFinalizar", "Finalizar Troca").AoClicar([](QObject* tela, QWidget*) {
              // The handler receives the screen as a plain QObject, so it is cast back to the
              // dialog first; for another type the cast gives null and the click does nothing.
              if (auto* f = dynamic_cast<TFormCestaTrocaItem*>(tela))
                  f->FinalizarTroca();
          }),
        Fim(),
    };
    // Returning a reference is valid because the static table lives until the program ends.
    return t;
}

} // namespace tavoren
