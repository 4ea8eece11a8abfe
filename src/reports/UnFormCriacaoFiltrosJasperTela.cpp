// The report filter designer's components in screen order; the behaviour is in UnFormCriacaoFiltrosJasper.cpp.

#include "UnFormCriacaoFiltrosJasper.h"

#include "framework/search/CatalogoLookups.h"

#include <QTableWidget>

namespace tavoren {

// The names here are a contract with the behaviour file, which finds DBEdit1, SbDir1, bbMenu,
// EditMenuDes and the filter buttons by these strings and skips one it does not find. Renaming one
// therefore loses its focus, hint or enabling without an error. The members filled through Em are
// mostly used without a null test.
const TDeclaracaoTela& DeclaracaoFormCriacaoFiltrosJasper()
{
    using F = TFormCriacaoFiltrosJasper;
    // Built on the first call and shared by later ones. The panel PanelPreview, not the page named
    // TbSPreview, fills the member TbSPreview, so the preview's filters are built inside that
    // panel. MemoMultLinha is bound to no field, because its text travels through the value cell
    // of sgAtributos.
    static const TDeclaracaoTela t{
        Tela("FormCriacaoFiltrosJasper", "Manutenção de Filtros de Relatórios").Dimensoes(1000, 700).Margens(4),
        Faixa("PanelTitulo", "FILTROS DE RELATÓRIOS [v16.02.03.01]").Colunas(2),
        Linha(),
        Grupo("GroupBox2", "Informações").Colunas(2),
          Campo("DBEdit1", "relatoriodes", "Nome").Colunas(4).Minusculas(),
          Linha(),
          Campo("DBEdit2", "relatorioarqjasper", "Arquivo Jasper").Colunas(4).Minusculas()
              .ComBotao("SbDir1", "...", &F::SbDir1Click),
          Linha(),
          Campo("DBEditMenuCod", "menugrupo", "Menu Pai").Fonte("menu").LarguraMaxima(80)
              .Ajuste([](QWidget* w) { if (auto* e = qobject_cast<QLineEdit*>(w)) e->setMaxLength(6); })
              .Lookup(Lookups::GrupoMenu, "bbMenu", {{"EditMenuDes", 3}}),
        Fim(),
        Linha(),
        Grupo("gbFiltros", "Filtros").Colunas(1).Em(&F::gbFiltros),
          Controle<QTableWidget>("vlParametros").Colunas(4).Em(&F::vlParametros),
          Linha(),
          Comando("bbNovo", "Novo").AoClicar(&F::NovoFiltro1Click),
          Comando("bbExcluir", "Excluir").AoClicar(&F::bbExcluirClick),
          Comando("bbSubir", "Subir").AoClicar(&F::bbSubirClick),
          Comando("bbDescer", "Descer").AoClicar(&F::bbDescerClick),
        Fim(),
        Grupo("gbAtributos", "Atributos").Colunas(1).Em(&F::gbAtributos),
          Controle<QTableWidget>("sgAtributos").Em(&F::sgAtributos),
          Linha(),
          Grupo("gbMultiLinha", "Texto Multi-Linha").Em(&F::gbMultiLinha),
            Memo("MemoMultLinha", "", "").Minusculas().Em(&F::MemoMultLinha),
          Fim(),
        Fim(),
        Linha(),
        Abas("PageControl1").Colunas(2).Esticada(),
        Pagina("TbSPreview", "Pré-Visualização"),
          Painel("PanelPreview").Esticada().Em(&F::TbSPreview),
          Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
