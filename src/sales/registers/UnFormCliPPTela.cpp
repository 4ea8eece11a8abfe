// The clients' special payment plans screen and its group "Colunas Especiais": the components in screen order.
// The behaviour is in UnFormCliPP.cpp (docs/screens.md).

#include "UnFormCliPP.h"

#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Builds the two static layout tables of the screen, one for the whole form and one for its entry
// group. A table is a flat list read in order: Painel, Grupo, Abas and Pagina open a container, a
// matching Fim closes it, and Linha ends a row. Em ties a component to a member pointer of the
// class, AoClicar ties a button to a method, and Lookup adds a search button with its description
// fields. Nothing here touches data; the grids only name their source and its fields.
const TDeclaracaoTela& DeclaracaoFormCliPP()
{
    using F = TFormCliPP;
    using namespace Lookups;
    // Built once, on the first call, and kept for the run. It holds pointers to members of F, not
    // to a form object, so one table can serve several instances. Each Fim must pair with its
    // opener: the last two close TabClientes and then PageControl1, and one too few would nest
    // whatever follows in the wrong container. The strings "relcli" and "pp" name the data sources
    // of the grids, and the first text of each column is a field name, so a renamed field in the
    // query has to be renamed here too.
    static const TDeclaracaoTela t{
        Tela("FormCliPP", "Manutenção dos Planos de Pagamentos do Cliente").Dimensoes(1100, 680).Margens(4),
        Painel("ToolBar1"),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Faixa("PanelTitulo", "Planos de Pagamento do Cliente"),
        Linha(),
        Abas("PageControl1").Esticada().Em(&F::PageControl1),
        Pagina("TabPlanos", "Planos"),
          Rotulo("PanelCodigo", "").LarguraMinima(160).Em(&F::PanelCodigo),
          Edit("EditAux").Oculto().Em(&F::EditAux),
          Descricao("EditCliDes").Colunas(5).Em(&F::EditCliDes),
          Linha(),
        Fim(),
        Pagina("TabClientes", "Clientes / PP Especiais"),
          Grupo("GroupBoxFiltros", "Filtros").Colunas(2).Formulario(),
            Edit("EditVen2", "Vendedor").LarguraMaxima(90).Em(&F::EditVen2)
                .Lookup(RepresentanteAvalista, "bbVen2", {{"EditVen2Des", 3}}),
            Linha(),
            Edit("EditLocCod", "Localidade").LarguraMaxima(90).Em(&F::EditLocCod)
                .Lookup(Localidade, "bbLoc", {{"EditLocDes", 3}}),
            Linha(),
            Edit("EditRotaCod", "Rota").LarguraMaxima(90).Em(&F::EditRotaCod)
                .Lookup(Rota, "bbRota", {{"EditRotaDes", 3}}),
            Linha(),
            Edit("EditTcCod", "Tipo de Cobrança").LarguraMaxima(90).Em(&F::EditTcCod)
                .Lookup(TipoCobrancaTitulosPagar, "bbTc", {{"EditTcDes", 3}}),
            Linha(),
            Edit("EditRaCod", "Ramo Atividade").LarguraMaxima(90).Em(&F::EditRaCod)
                .Lookup(RamoAtividade, "bbRa", {{"EditRaDes", 3}}),
            Linha(),
            Edit("EditRelAv", "Area de Venda").LarguraMaxima(90).Em(&F::EditRelAv)
                .Lookup(AreaVenda, "bbRelAv", {{"EditRelAvDes", 3}}),
            Linha(),
            Painel("PanelFiltrosBotoes"),
              Comando("bbSelecionar", "&Selecionar").LarguraMinima(100).AoClicar(&F::bbSelecionarClick),
              Comando("bbImprCob", "Imprimir").LarguraMinima(100).AoClicar(&F::bbImprCobClick),
              Espaco(),
            Fim(),
          Fim(),
          Linha(),
          Grupo("GroupBoxClientes", "Clientes").Colunas(2).Esticada(),
            tavoren::Grade("DBGridCli", "relcli",
                           {{"cliparcod", "Cliente", 70}, {"pardes", "Nome", 220}, {"parfan", "Fantasia", 150},
                            {"parfone", "Fone", 90}, {"cliducomp", "Ult.Compra.", 80}, {"mundes", "Município", 130},
                            {"munufsigla", "UF", 30}, {"locdes", "Localização", 130}, {"parcel", "Celular", 90},
                            {"clilimdvenc", "Dt. Venc.", 80}, {"clilim", "Limite", 80}, {"cliracod", "Ramo", 50},
                            {"rades", "Ramo de Atividade", 150}, {"clipz", "Prazo Max.", 70}})
                .Esticada(),
          Fim(),
          Linha(),
          Grupo("GroupBoxPP", "PP Especiais").Colunas(2).Esticada(),
            tavoren::Grade("DBGridPP", "pp",
                           {{"ppdes", "Plano de Pagamento", 200}, {"clpdes", "Coluna do Livro de Preços", 180},
                            {"clpqtdedias", "Dias", 50}, {"clipptipo", "Tipo", 40},
                            {"clippparc", "Condições (Parc.)", 130}, {"clipppercfin", "Perc. Fin.", 70},
                            {"clippdesc", "Desc.", 60}, {"clippprorrog", "Prorrog.", 60}})
                .Esticada(),
          Fim(),
        Fim(),
        Fim(),
    };
    // The reference points to the static table, so it stays valid after the call and nothing is
    // copied.
    return t;
}

// Lays out the entry group on its own, without Tela or a container, because
// TPainelColunasEspeciais has its own members to fill. The lookup of Edit2 fills two fields, the
// column's description and EditQtdeDias, while that of Edit1 fills only EditPPDes.
const TDeclaracaoTela& DeclaracaoColunasEspeciais()
{
    using P = TPainelColunasEspeciais;
    using namespace Lookups;
    // Place on the screen follows the order of this list, not the numbers in the names: Edit8
    // stands beside Edit4, before Edit5. The grid reads the source "tabela" and its columns follow
    // the order of the edits, with the looked-up descriptions in place of the codes. Grade is
    // written with its namespace so that the names brought in from Lookups cannot make the call
    // ambiguous.
    static const TDeclaracaoTela t{
        Edit("Edit1", "Plano").Tamanho(8).LarguraMaxima(90).Em(&P::Edit1)
            .Lookup(PlanoPagamentoLocalidade, "bbPP", {{"EditPPDes", 4}}),
        Linha(),
        Edit("Edit2", "Coluna").Tamanho(8).LarguraMaxima(90).Em(&P::Edit2)
            .Lookup(ColunaLivroPreco, "bbCLP", {{"EditCLPDes", 3}, {"EditQtdeDias", 1}}),
        Linha(),
        Edit("Edit3", "Tipo").LarguraMaxima(90).Em(&P::Edit3),
        Edit("Edit4", "Condições (Parc.)").Tamanho(40).Colunas(2).Em(&P::Edit4),
        Edit("Edit8", "Prazo Médio").Tamanho(4).LarguraMaxima(90).Em(&P::Edit8),
        Linha(),
        Edit("Edit5", "% C. Fin.").LarguraMaxima(90).Em(&P::Edit5),
        Edit("Edit6", "% Desc.").LarguraMaxima(90).Em(&P::Edit6),
        Edit("Edit7", "Qtde. Dias Prorr.").Tamanho(4).LarguraMaxima(90).Em(&P::Edit7),
        Linha(),
        tavoren::Grade("DBGridCol", "tabela",
                       {{"CliPPPPDes", "Plano de Pagamento", 200}, {"CliPPCLPDes", "Coluna do Livro de Preços", 180},
                        {"CliPPCLPQtdeDias", "Dias", 50}, {"clipptipo", "Tipo", 40},
                        {"clippparc", "Condições (Parc.)", 130}, {"clipp_pp_pz_medio", "Prazo Médio", 80},
                        {"clipppercfin", "Perc. Fin.", 70}, {"clippdesc", "Desc.", 60},
                        {"clippprorrog", "Prorrog.", 60}})
            .Colunas(8),
    };
    // Same lifetime as the table above: one object for all callers.
    return t;
}

} // namespace tavoren
