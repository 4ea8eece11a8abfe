// The goal administration: its components in screen order; the behaviour is in UnFormMeta.cpp.

#include "UnFormMeta.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

// The names "grupos" and "itens" are keys for the data sources supplied when the screen is built,
// and the field names must match the columns of those datasets. The group grid is declared
// read-only; the item grid is not, so any restriction on typing goals has to come from the form's
// code. Both group boxes have an empty title and are bound to the form, which leaves their
// captions within its reach.
const TDeclaracaoTela& DeclaracaoFormMeta()
{
    using F = TFormMeta;
    // Banner and goal box span 6 columns, and the grids below share the same width: 2 for groups
    // plus 4 for items. Changing one span means adjusting the other to keep the row aligned. In
    // ComboTipoPremio the percentage is entry 0 and the value entry 1, so code going by index
    // depends on that order. The description is limited to 254 characters.
    static const TDeclaracaoTela t{
        Tela("FormMeta", "Administração de Metas").Dimensoes(900, 640).Margens(4),
        Painel("ToolBar1"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).Em(&F::tbNovo).AoClicar(&F::tbNovoClick),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).Em(&F::tbAlterar).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).Em(&F::tbGravar)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->tbGravarClick(); }),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).Em(&F::tbExcluir).AoClicar(&F::tbExcluirClick),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).Em(&F::tbBuscar).AoClicar(&F::tbBuscarClick),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->close(); }),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "ADMINISTRAÇÃO DE METAS").Colunas(6),
        Linha(),
        Rotulo("PanelCodigo", "").Colunas(2).Em(&F::PanelCodigo),
        Edit("EditCodigo").Oculto().Em(&F::EditCodigo).Lookup(Lookups::MetaTipos, "bbMeta", {{"EditMetaDes", 2}}),
        Linha(),
        Grupo("GroupBoxMeta", "Meta").Colunas(6),
          Rotulo("LabelVigencia", "Vigência"),
          SeletorData("DataIni").Em(&F::DataIni),
          Rotulo("LabelVigenciaAte", "até"),
          SeletorData("DataFim").Em(&F::DataFim),
          Check("CheckAtiva", "", "Ativa").Em(&F::CheckAtiva),
          Linha(),
          Edit("EditDescricao", "Descrição").Colunas(5).Tamanho(254).Em(&F::EditDescricao),
          Linha(),
          Edit("EditValorPremio", "Valor Prêmio").LarguraMaxima(100).Em(&F::EditValorPremio),
          Combo("ComboTipoPremio", "", "Tipo Prêmio").Itens({"% - Percentual", "$ - Valor"}).Em(&F::ComboTipoPremio),
          Edit("EditNumeroDias", "Número de Dias").LarguraMaxima(80).Em(&F::EditNumeroDias),
        Fim(),
        Linha(),
        Grupo("GroupBoxGrupo", "").Colunas(2).Em(&F::GroupBoxGrupo),
          Grade("DBGridGrupo", "grupos", {{"grupocod", "Código", 70}, {"grupodes", "Descrição", 200},
                                          {"qtdeitem", "Itens", 50}})
              .Colunas(2).Esticada().SomenteLeitura().Em(&F::DBGridGrupo),
        Fim(),
        Grupo("GroupBoxItem", "").Colunas(4).Em(&F::GroupBoxItem),
          Grade("DBGridItem", "itens",
                {{"itemcod", "Código", 70}, {"itemdes", "Descrição", 220}, {"metaiobjvl", "Valor", 90},
                 {"metaiobjqt", "Qtde", 80}, {"metaiobjpeso", "Peso", 80}, {"metaiobjlitro", "Litro", 80}})
              .Colunas(4).Esticada().Em(&F::DBGridItem),
        Fim(),
    };
    return t;
}

} // namespace tavoren
