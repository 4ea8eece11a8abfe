// The promotions screen: every component, its field, caption, place and lookup, in screen order. The behaviour is
// in UnFormPromocao.cpp; how to read this: docs/screens.md.

#include "UnFormPromocao.h"

#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Builds the screen as one nested list in which Grupo, Abas, Pagina and PanelProduto stay open
// until their Fim() and Linha() starts the next row, so a component moved without its Linha() or
// Fim() shifts what follows. Itens pairs captions and stored values by position: "Por Produto"
// stores P in promtipo, while "Percentual (%)" stores P in promtipovalor, so the same letter means
// different things in the two columns. A new choice needs an entry at the same place in both
// lists. DBEditValor carries the numerico tag but not condicao, unlike the two choices beside it.
const TDeclaracaoTela& DeclaracaoFormPromocao()
{
    using F = TFormPromocao;
    using namespace Lookups;
    // Tags: "condicao" the condition edits and "pesquisa" their buttons (usable while inserting only), "produto" the
    // product panel's edits and buttons (likewise), "numerico" digits and comma only.
    static const TDeclaracaoTela t{
        Tela("FormPromocao", "Administração de Promoção").Dimensoes(900, 660).Margens(6).Fonte("promocao"),
        Faixa("PanelTitulo", "ADMINISTRAÇÃO DE PROMOÇÃO [v25.01.27.01]").Colunas(8), Linha(),
        Grupo("GroupBoxCabecalho", "").Colunas(8),
          Rotulo("PanelCodigo", "").Colunas(4).Em(&F::PanelCodigo),
          Check("DBCheckBoxAtiva", "promsta", "Ativa").Itens({}, {"A", "I"}).Colunas(2).SomenteLeitura(), Linha(),
          Grupo("GroupBoxVigencia", "Vigência").Colunas(3),
            SeletorData("DTPini").Em(&F::DTPini), Rotulo("LabelA", "a"),
            SeletorData("DTPfim").Em(&F::DTPfim),
          Fim(), Linha(),
          Campo("DBEdit1", "promdes", "Descrição").Colunas(7).Marca("maiusculas").Em(&F::DBEdit1), Linha(),
          Opcoes("DBRadioGroupTipo", "promtipo", "Tipo").Colunas(2).Itens({"Geral", "Por Produto"}, {"G", "P"})
              .Marca("condicao"),
          Opcoes("DBRadioGroupTipoValor", "promtipovalor", "Tipo do Valor").Colunas(4)
              .Itens({"Percentual (%)", "Percentual Aplicado (%)", "Preço Fixo (R$)"}, {"P", "A", "F"})
              .Marca("condicao"),
          Campo("DBEditValor", "promvalor", "Valor/%").LarguraMaxima(90).Marca("numerico"),
        Fim(), Linha(),
        Abas("PageControl1").Colunas(8),
          Pagina("TabSheet1", "Condições Gerais"),
            Campo("DBEditEmp", "promempparcod", "Empresa").TituloCampo("Empresa").LarguraMaxima(90).Marca("condicao")
                .Lookup(Empresa, "bbEmp", {{"EditEmpDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
            Campo("DBEditLP", "promlivrocod", "Livro de Preço").LarguraMaxima(90).Marca("condicao")
                .Lookup(LivroPreco, "bbLP", {{"EditLPDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
            Campo("DBEditLoc", "promloccod", "Localidade").LarguraMaxima(90).Marca("condicao")
                .Lookup(Localidade, "bbLoc", {{"EditLocDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
            Campo("DBEditSup", "promsupparcod", "Supervisor").LarguraMaxima(90).Marca("condicao")
                .Lookup(SupervisorAtivo, "bbSup", {{"EditSupDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
            Campo("DBEditRca", "promrcaparcod", "Vendedor").LarguraMaxima(90).Marca("condicao")
                .Lookup(Vendedor, "bbRca", {{"EditRcaDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
            Campo("DBEditRA", "promracod", "Ramo de Atividade").LarguraMaxima(90).Marca("condicao")
                .Lookup(RamoAtividade, "bbRA", {{"EditRADes", 4}}).MarcaBotoes("pesquisa"), Linha(),
            Campo("DBEditCli", "promcliparcod", "Cliente").TituloCampo("Cliente").LarguraMaxima(90).Marca("condicao")
                .Lookup(Cliente, "bbCli", {{"EditCliDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
            Campo("DBEditPlpg", "promplpgcod", "Plano de Pagamento").LarguraMaxima(90).Marca("condicao")
                .Lookup(PlanoPagamento, "bbPlpg", {{"EditPlpgDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
            Campo("DBEditCob", "promtccod", "Cobrança").LarguraMaxima(90).Marca("condicao")
                .Lookup(TipoCobranca, "bbCob", {{"EditCobDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
            Campo("DBEditDepp", "promdeppcod", "Departamento").LarguraMaxima(90).Marca("condicao")
                .Lookup(DepartamentoProduto, "bbDepp", {{"EditDeppDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
            Campo("DBEditSecp", "promsecpcod", "Seção").LarguraMaxima(90).Marca("condicao")
                .Lookup(SecaoDepartamento, "bbSecp", {{"EditSecpDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
            Campo("DBEditCat", "promcatcod", "Categoria").LarguraMaxima(90).Marca("condicao")
                .Lookup(CategoriaHierarquia, "bbCat", {{"EditCatDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
            Campo("DBEditSCat", "promscatcod", "Sub-Categoria").LarguraMaxima(90).Marca("condicao")
                .Lookup(SubCategoria, "bbSCat", {{"EditSCatDes", 4}}).MarcaBotoes("pesquisa"), Linha(),
            Campo("DBEditGrupoCli", "promgrupoclicod", "Grupo Cliente").LarguraMaxima(90).Marca("condicao")
                .Lookup(GrupoCliente, "bbGrupoCli", {{"EditGrupoCliDes", 4}}).MarcaBotoes("pesquisa"),
            Esticar(),
          Fim(),
          Pagina("TabSheet2", "Promoção por Produto"),
            Grupo("PanelProduto", "").Colunas(8),
              Edit("EditProCod", "Produto").LarguraMaxima(90).Marca("produto").Em(&F::EditProCod),
              Botao("bbPro", "...").Marca("produto"),
              Descricao("EditProDes").Colunas(4).Em(&F::EditProDes), Linha(),
              Edit("EditUveCod", "Embalagem").LarguraMaxima(90).Marca("produto").Em(&F::EditUveCod),
              Botao("bbUVE", "...").Marca("produto"),
              Descricao("EditUveDes").Colunas(4).Em(&F::EditUveDes), Linha(),
              Edit("EditValorTabela", "Valor tabela").Dinheiro().LarguraMaxima(90).SomenteLeitura().Em(&F::EditValorTabela),
              Edit("EditValor", "Valor").LarguraMaxima(90).Marca("produto").Marca("numerico").Em(&F::EditValor),
              Edit("EditValorFinal", "Valor Final").Dinheiro().LarguraMaxima(90).SomenteLeitura().Em(&F::EditValorFinal),
              Espaco(),
            Fim(), Linha(),
            Grade("DBGridProdutos", "promocaoi",
                  {{"promiprocod", "Cód.Pro", 70}, {"prodes", "Produto", 260}, {"promiuvecod", "Cod. Emb.", 70},
                   {"uvedes", "Embalagem", 140}, {"promivalortab", "Valor Tab.", 90}, {"promivalor", "Valor", 80},
                   {"promivalorfinal", "Valor Final", 90}})
                .Colunas(8).SomenteLeitura(),
          Fim(),
        Fim(),
    };
    // The list is a function static, built on the first call and shared by later ones, so it must
    // hold nothing that belongs to one open form. That is why Em() takes pointers to members such
    // as &F::EditValor, which name a place in the class and not in an object. The edits of
    // PanelProduto name no field, unlike the Campo entries: what is typed there reaches promocaoi
    // through the form's own code, and a renamed member or component has to be followed there too.
    // The grid shows the promocaoi rows and is read-only.
    return t;
}

} // namespace tavoren
