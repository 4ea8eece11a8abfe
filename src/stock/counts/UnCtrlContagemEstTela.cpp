// The stock count control screen's components in screen order; the behaviour is in UnCtrlContagemEst.cpp
// (docs/screens.md).

#include "UnCtrlContagemEst.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>

namespace tavoren {

namespace {

using F = TFrmCtrlContagemEst;

} // namespace

// Builds one filter as a narrow code edit with its lookup button and description. The name given
// here is more than a label: LerFiltroContagem finds the edit by it, and a name it does not find
// there reads as 0, which looks the same as an unused filter. A new code filter therefore needs
// both an entry in the declaration and a line in that function. EditProCod is built here too, but
// TFrmCtrlContagemEst::Filtro() reads it, because it can hold several products.
TItem FiltroContagem(const char* nome, const char* legenda, const TLookupTela& lookup, const char* botao,
                     const char* descricao)
{
    // The tag is what AtualizarModoTela uses to enable or disable the filters together. It is set
    // on the edit and again for the lookup's button, so that a product or supplier cannot be
    // picked through the button while the edit itself is disabled.
    return Edit(nome, legenda).LarguraMaxima(70).Lookup(lookup, botao, {{descricao, 2}}).Marca("filtros")
        .MarcaBotoes("filtros");
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid and later calls give the same object. The form's constructor uses it twice: first for the
// field definitions of the ctrl query, then to build the widgets. The names ctrl, itens and lotes
// must match the data sources handed to Construir there.
const TDeclaracaoTela& DeclaracaoFrmCtrlContagemEst()
{
    using namespace Lookups;
    // Entries run in screen order, and each Painel, Grupo or Divisao lasts until its own Fim. Em
    // stores the built widget in the form's member and AoClicar ties a button or check to a
    // method. The order of Itens carries meaning, since the code compares indexes: 1 in
    // rgCamposVazios zeroes the stock, and 1 and 2 in rgCondicao select positive and zero or
    // negative stock. Grid columns name fields of the item and lot selects. Dado entries such as
    // inv_sta declare header fields without an edit.
    static const TDeclaracaoTela t{
        Tela("FrmCtrlContagemEst", "Controle da Contagem de Estoque").Dimensoes(1200, 720).Margens(4).Fonte("ctrl"),
        Faixa("PanelTitulo", "CONTROLE DA CONTAGEM DE ESTOQUE [v24.08.19.01]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbAbrir", "&Abrir").LarguraMinima(70).AoClicar(&F::tbAbrirClick).Em(&F::tbAbrir),
          Botao("tbGravar", "&Finalizar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbImpListaProdutos", "&Lista de Produtos").LarguraMinima(110).AoClicar(&F::tbImpListaProdutosClick)
              .Em(&F::tbImpListaProdutos),
          Botao("tbImprInventario", "&Inventário").LarguraMinima(80).AoClicar(&F::tbImprInventarioClick)
              .Em(&F::tbImprInventario),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxContagem", ""),
          Campo("DBEditContagem", "inv_id", "Contagem").LarguraMaxima(80).SomenteLeitura(),
          Campo("DBEditAbertura", "inv_dt", "Data de Abertura").Exibicao("dd/mm/yyyy hh:nn:ss").Largura(150)
              .SomenteLeitura(),
          Campo("DBEditUsuario", "pardes", "Usuário que Liberou").Tamanho(60).SomenteLeitura(),
          Campo("DBEditSituacao", "situacao", "Situação").Tamanho(60).LarguraMinima(240).SomenteLeitura(),
          Campo("DBEditUltima", "inv_ultcont", "Ultima Contagem").LarguraMaxima(60).SomenteLeitura(),
          Dado("inv_sta"), Dado("inv_parcial"), Dado("inv_empparcod").TituloCampo("Empresa"),
          Espaco(),
        Fim(),
        Linha(),
        Opcoes("rgCamposVazios", "", "Campos Vazios").Itens({"Não Zerar Estoque", "Zerar Estoque"}).Em(&F::rgCamposVazios),
        Check("cbParcial", "", "Inventário ROTATIVO").AoClicar(&F::cbParcialClick).Em(&F::cbParcial).Marca("filtros"),
        Espaco(),
        Linha(),
        Grupo("GroupBoxFiltros", "Filtros").Em(&F::GroupBoxFiltros),
          FiltroContagem("EditFornCod", "Forn. Principal", Fornecedor, "sbForn", "EditFornDes"),
          FiltroContagem("EditAppCod", "Aplicação", Aplicacao, "sbApp", "EditAppDes"),
          FiltroContagem("EditDepCod", "Departamento", DepartamentoProduto, "sbDep", "EditDepDes"),
          Linha(),
          FiltroContagem("EditSecCod", "Seção", SecaoDepartamento, "sbSec", "EditSecDes"),
          FiltroContagem("EditCatCod", "Categoria", CategoriaHierarquia, "sbCat", "EditCatDes"),
          FiltroContagem("EditSCatCod", "SubCategoria", SubCategoria, "sbSCat", "EditSCatDes"),
          Linha(),
          FiltroContagem("EditMarcaCod", "Marcas", Marca, "sbMarca", "EditMarcaDes"),
          FiltroContagem("EditFamCod", "Família", Familia, "sbFam", "EditFamDes"),
          FiltroContagem("EditProCod", "Produto", ProdutoEstoqueEmpresa, "sbPro", "EditProDes"),
          Linha(),
          Check("cbDispVen", "", "Somente os disponíveis para venda.").Em(&F::cbDispVen).Marca("filtros"),
          Opcoes("rgCondicao", "", "Condição do estoque").Itens({"Todos", "Estoque Positivo", "Estoque Zero/Negativo"})
              .ColunasItens(3).Em(&F::rgCondicao),
          Espaco(),
        Fim(),
        Linha(),
        Divisao("SplitterGrades"),
          Grupo("GroupBoxProdutos", "Produtos").Esticada(),
            tavoren::Grade("DBGridItens", "itens",
                           {{"i_proid", "Código", 60}, {"prodes", "Descrição", 240}, {"uvedes", "Embalagem", 90},
                            {"proref", "Ref", 80}, {"uvecodbar", "Cod.barras", 110}, {"i_qtde1", "Contagem 1", 80},
                            {"i_qtde2", "Contagem 2", 80}, {"i_qtdecont", "Contábil", 80},
                            {"dif_contagem", "Dif. Contagens", 90}, {"estqtde", "Qtde Estoque", 85},
                            {"i_dif_estoque", "Dif. estoque", 85}, {"i_dif_estoque_cont", "Dif. estoque cont.", 105},
                            {"nomeusu1", "Usuário da Contagem 1", 140}, {"nomeusu2", "Usuário da Contagem 2", 140},
                            {"i_estqtde", "Inv. Estoque", 85}, {"i_estqtdebloq", "Inv. Bloqueada", 90},
                            {"i_estqtdepend", "Inv. Pendente", 90}, {"i_estqtderes", "Inv. Reservada", 90},
                            {"i_estqtdiverg", "Inv Diverg.", 80}})
                .Esticada().Em(&F::DBGridItens),
          Fim(),
          Grupo("GroupBoxLotes", "Lotes"),
            tavoren::Grade("DBGridLotes", "lotes",
                           {{"illotecod", "Código", 60}, {"lotedes", "Descrição", 220}, {"lotepartida", "Partida", 100},
                            {"ilqtde1", "Contagem 1", 80}, {"ilqtde2", "Contagem 2", 80}, {"ilqtdecont", "Contábil", 80},
                            {"difcontagem", "Dif. Contagens", 90}, {"estloteqtde", "Qtde Estoque", 85},
                            {"ildifestoque", "Dif. Estoque", 85}})
                .Esticada().Em(&F::DBGridLotes),
          Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
