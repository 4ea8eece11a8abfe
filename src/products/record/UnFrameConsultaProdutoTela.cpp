// The product registers' consultation tab: every component, its caption and place. The behaviour is in
// UnFrameConsultaProduto.cpp; how to read this: docs/screens.md.

#include "UnFrameConsultaProduto.h"

#include "framework/search/CatalogoLookups.h"
#include "products/wholesale/UnFrameExtratoMovimentacao.h"

#include <QDateEdit>

namespace tavoren {

// Several controls here are reached from UnFrameConsultaProduto.cpp by name instead of through a
// member: EditForCod, the EditRel code edits and the hierarchy's descriptions and buttons.
// Renaming one means changing the filter table or kNiveis there as well. The command buttons run
// methods of the frame through pointers to members, and the combos, date edits and tabs the code
// needs are handed to it by Em.
const TDeclaracaoTela& DeclaracaoFrameConsultaProduto()
{
    using F = TFrameConsultaProduto;
    using namespace Lookups;
// One level of the hierarchy on its own line: code edit, button, description. It opens no
// container, so it needs no Fim. The button has neither a click nor a lookup here because the
// constructor gives the three controls to the hierarchy object, which treats the four levels
// together; this is what sets them apart from the family or supplier edits, each with a Lookup of
// its own.
#define NIVEL(edit, titulo, botao, descricao)                                                                         \
    Edit(edit, titulo).LarguraMaxima(90), Botao(botao, "..."), Descricao(descricao).Colunas(3), Linha()
    // The code relies on positions in this list. "Resultados" must stay the second page of
    // PageControl4, since a selection switches to index 1, and the items of cbTipoForn and
    // cbDispVenda are told apart by index, so a new item belongs at the end and needs a case in
    // SQLListagem. Grid columns name fields of the two statements, aliases included: the rate is
    // aliqicms, not gtaliqicms, and the invoice nature is opnf. The sources relpro and extlote are
    // the keys the constructor passes when building.
    static const TDeclaracaoTela t{
        Tela("FrameConsultaProduto", "").Fonte("relpro"),
        Abas("PageControl3").Esticada().Em(&F::PageControl3),
        Pagina("TabRelacao", "Relação"),
          Painel("PanelRelacao"),
            Comando("bbSelVend", "&Selecionar").AoClicar(&F::bbSelVendClick),
            Comando("BitBtn2", "Imprimir").AoClicar(&F::BitBtn2Click),
            Comando("BitBtn1", "&Exportar").AoClicar(&F::BitBtn1Click),
            Rotulo("Panel20", "").Em(&F::Panel20), Espaco(),
          Fim(), Linha(),
          Abas("PageControl4").Esticada().Em(&F::PageControl4),
          Pagina("TabFiltros", "Filtros"),
            Grupo("GroupBoxFornecedores", "Fornecedores").Colunas(6),
              Edit("EditForCod", "Principal").LarguraMaxima(90)
                  .Lookup(FornecedorDeProduto, "bbForCod", {{"EditForDes", 3}}),
              Combo("cbTipoForn", "", "Tipo").Itens({"Todos", "Principal", "Alternativo"}, {}).Em(&F::cbTipoForn),
            Fim(), Linha(),
            Grupo("GroupBoxDepartamentalizacao", "Departamentalização").Colunas(6),
              NIVEL("EditRelDepCod", "Departamento", "bbRelDep", "EditRelDepDes"),
              NIVEL("EditRelSecpCod", "Seção", "bbRelSecp", "EditRelSecpDes"),
              NIVEL("EditRelCatCod", "Categoria", "bbRelCat", "EditRelCatDes"),
              NIVEL("EditRelScatCod", "SubCategoria", "bbRelScat", "EditRelScatDes"),
            Fim(), Linha(),
            Grupo("GroupBoxOutros", "Outros").Colunas(6),
              Combo("cbDispVenda", "", "Disponível p/ Força de Vendas").Itens({"Indiferente", "Sim", "Não"}, {})
                  .Em(&F::cbDispVenda), Linha(),
              Edit("EditRelCeCod", "Cat. Comissão").LarguraMaxima(90)
                  .Lookup(ComissaoProduto, "bbRelCe", {{"EditRelCeDes", 3}}), Linha(),
              Edit("EditRelAppCod", "Aplicação").LarguraMaxima(90)
                  .Lookup(Aplicacao, "bbRelApp", {{"EditRelAppDes", 3}}), Linha(),
              Edit("EditRelFamCod", "Família").LarguraMaxima(90).Lookup(Familia, "bbRelFam", {{"EditRelFamDes", 3}}),
            Fim(),
            Esticar(),
          Fim(),
          Pagina("TabResultados", "Resultados"),
            tavoren::Grade("GridAbaPro", "relpro",
                           {{"procod", "Cod.Prod", 60}, {"proref", "Referência", 80}, {"prodes", "Descrição", 220},
                            {"uvedes", "Embalagem", 100}, {"uveun", "UND", 40}, {"proembmaster", "Emb.Master", 60},
                            {"aliqicms", "Aliq.ICMS", 60}, {"st", "ST", 30}, {"deppcod", "Cod.Dep.", 50},
                            {"deppdes", "Departamento", 120}, {"secpcod", "Cod.Sec.", 50}, {"secpdes", "Seção", 120},
                            {"catcod", "Cod.Categ.", 50}, {"catdes", "Categoria", 120}, {"scatcod", "Cód.Sub.", 50},
                            {"scatdes", "Subcategoria", 120}, {"proncm", "NCM", 80}, {"fpeforparcod", "Cod.Forn.", 60},
                            {"fornecedor", "Fornecedor", 160}})
                .SomenteLeitura().Esticada(),
          Fim(),
          Fim(),
        Fim(),
        Pagina("TabExtrato", "Extrato movimentação"),
          Controle<TFrameFormProConsultaExtratoMovimentacao>("FrameFormProConsultaExtratoMovimentacao1").Esticada()
              .Em(&F::FrameFormProConsultaExtratoMovimentacao1),
        Fim(),
        Pagina("TabExtratoLote", "Extrato movimentação de lote"),
          Grupo("GroupBoxPeriodoLote", "Período"),
            SeletorData("DTPExtLoteIni").Em(&F::DTPExtLoteIni), Rotulo("LabelAteLote", "a"),
            SeletorData("DTPExtLoteFim").Em(&F::DTPExtLoteFim),
            Comando("bbSelExtLote", "&Selecionar").AoClicar(&F::bbSelExtLoteClick),
            Comando("bbImprExtLote", "&Imprimir").AoClicar(&F::bbImprExtLoteClick),
            Espaco(),
          Fim(), Linha(),
          tavoren::Grade("DBGrid1", "extlote",
                         {{"nfdtemi", "Dt.Emissão", 80}, {"nfnum", "Nota Fiscal", 70}, {"opnf", "Natureza", 70},
                          {"clicod", "Cód.Cli", 60}, {"clides", "Cliente/Fornecedor", 200}, {"mundes", "Município", 140},
                          {"lote", "Lote", 260}, {"qtentr", "Entrada", 70}, {"qtsaida", "Saída", 70}})
              .SomenteLeitura().Esticada(),
        Fim(),
        Fim(),
    };
#undef NIVEL
    // The same list serves the frame in both registers: it is created on the first call, never
    // altered, and refers to members of the class instead of to one frame, so each frame gets its
    // own controls from it. Filter values and dates therefore belong in the constructor, which
    // runs for each frame.
    return t;
}

} // namespace tavoren
