// The title summary tab: every component, its caption and place. The behaviour is in UnFrameFormCPRPagResumo.cpp;
// how to read this: docs/screens.md.

#include "UnFrameFormCPRPagResumo.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosTela.h"

#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

namespace tavoren {

// Describes the tab as a flat list in which Tela, Grupo and Fim give the nesting. It is built on
// the first call and shared by every frame, so it holds pointers to members and handlers of the
// class, not the widgets of one instance.
const TDeclaracaoTela& DeclaracaoFrameFormCPRPagResumo()
{
    using F = TFrameFormCPRPagResumo;
    using namespace Lookups;
    // These two capture nothing and work on the widget passed to them, which lets one static
    // declaration serve many frames.
    const auto destacar = [](QObject*, QWidget* w) { DestacarCorCampo(w); };
    const auto restaurar = [](QObject*, QWidget* w) { RestaurarCorCampo(w); };
    // Order is layout here: a Grupo takes what follows until its Fim, so each added group needs
    // its own. The entries of ComboResAgrupar are read by position as TAgrupamentoResumo and must
    // change together with that enum. The grid lists no columns, as these vary with the grouping;
    // the frame sets their titles after each selection.
    static const TDeclaracaoTela t{
        Tela("FrameFormCPRPagResumo", "").Fonte("res"),
        Grupo("GroupBoxFiltro", "Filtro"),
          Edit("EditResParCod", "Parceiro").Tamanho(8).LarguraMaxima(80).Em(&F::EditResParCod)
              .Lookup(ParceiroRazaoFantasia, "bbResPar", {{"EditResParDes", 4}, {"EditResParDesFan", 3}}),
          Linha(),
          Edit("EditResCobCod", "Tipo de Cobrança").Tamanho(3).LarguraMaxima(80).Em(&F::EditResCobCod)
              .Lookup(TipoCobrancaBaixa, "bbResCob", {{"EditResCobDes", 4}}),
          Espaco(),
          Linha(),
          Grupo("GroupBoxData", "Data").Colunas(3),
            SeletorData("DtiResI").Em(&F::DtiResI).AoEntrar(destacar).AoSair(restaurar),
            Rotulo("LabelResA", "a"),
            SeletorData("DtiResF").Em(&F::DtiResF).AoEntrar(destacar).AoSair(restaurar),
          Fim(),
          Grupo("GroupBoxAgrupar", "Agrupar").Colunas(2),
            Combo("ComboResAgrupar", "")
                .Itens({"Tipo de Cobrança", "Dia a Dia", "Mês a Mês", "Ano a Ano"})
                .Em(&F::ComboResAgrupar).AoEntrar(destacar).AoSair(restaurar),
          Fim(),
          Comando("bbResSel", "&Selecionar").AoClicar(&F::bbResSelClick),
          Comando("BitBtn5", "Exportar").AoClicar(&F::BitBtn5Click),
          Espaco(),
        Fim(),
        Linha(),
        Rotulo("Label30", "").Em(&F::Label30).Colunas(2),
        Linha(),
        tavoren::Grade("DBGrid2", "res", {}).Em(&F::DBGrid2).LarguraMinima(560).Esticada(),
        Grupo("GroupBoxGrafico", "Gráfico").LarguraMinima(380),
          Controle<QChartView>("DBChart1").Em(&F::DBChart1).Esticada(),
        Fim(),
    };
    // The reference stays valid after the call because t is static.
    return t;
}

} // namespace tavoren
