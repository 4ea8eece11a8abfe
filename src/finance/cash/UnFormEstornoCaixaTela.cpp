// The bulk reversal of cash movements: every component, its caption and place. The behaviour is in
// UnFormEstornoCaixa.cpp; how to read this: docs/screens.md.

#include "UnFormEstornoCaixa.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Describes the reversal screen as data: a button bar, a filter with period and desk, and the grid
// of movements. The form's constructor passes it to Construir, where Em ties a control to a member
// pointer of the form and AoClicar ties a button to a method. The source name "cxmv" must match
// the one given to Construir, and the grid's field names must match the column aliases of the
// query in bbSelecionarClick.
const TDeclaracaoTela& DeclaracaoFormEstornoCaixa()
{
    using F = TFormEstornoCaixa;
    // Check has to stay the first grid column: the constructor takes column 0 as the mark and
    // makes the others read-only.
    static const TDeclaracaoTela t{
        Tela("FormEstornoCaixa", "Estorno de Caixa").Dimensoes(900, 560).Margens(4).Fonte("cxmv"),
        Painel("PanelBarra"),
          Botao("bbSelecionar", "&Selecionar").LarguraMinima(70).AoClicar(&F::bbSelecionarClick),
          Botao("bbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::bbGravarClick).Em(&F::bbGravar),
          Botao("bbAjuda", "A&juda").LarguraMinima(70),
          Botao("bbSair", "&Sair").LarguraMinima(70).AoClicar(&F::bbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Rotulo("LabelDtLanc", "Dt.Lançamento"), SeletorData("DTPInicio").Em(&F::DTPInicio), Rotulo("LabelA", "a"),
          SeletorData("DTPFim").Em(&F::DTPFim),
          Edit("EditCxCod", "Caixa").LarguraMaxima(80).Em(&F::EditCxCod)
              .Lookup(Lookups::Caixa, "sbCx", {{"EditCxDes", 2}}),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxDocumentos", "Documentos a Estornar").Esticada(),
          tavoren::Grade("DBGridCxmv", "cxmv",
                         {{"check", " ", 20}, {"cxmvdlanc", "Dt.Emissão", 85}, {"cxmvcod", "Cód.Lanç", 70},
                          {"historico", "Histórico", 300}, {"cxmvv", "Valor", 90}, {"tipo", "Tipo", 40},
                          {"cxcod", "ID.Caixa", 60}, {"cxdes", "Caixa", 160}})
              .Esticada().Em(&F::DBGridCxmv),
        Fim(),
    };
    return t;
}

} // namespace tavoren
