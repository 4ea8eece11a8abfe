// The basket proposal screen: its components in screen order; the behaviour is in UnFormCestaProp.cpp.

#include "UnFormCestaProp.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

// Supplies the whole proposal screen as data. Controls and handlers appear as pointers to members
// of F, so the table holds nothing of a particular form, and a control given with Em is reachable
// from the form's code through that member. Controls declared without Em, such as tbBuscar or the
// status legends, have no member set here and can be reached only by the name in their first
// argument.
const TDeclaracaoTela& DeclaracaoFormCestaProp()
{
    using F = TFormCestaProp;
    // The order of the entries is the layout: Linha starts a new row, and each Painel, Abas or
    // Pagina stays open until its own Fim. The tabs are nested two deep, so the three Fim in a row
    // after the reservation fields close TabReserva, PageControlProposta and TabProposta, in that
    // order; dropping one would put the sales tab inside the proposal. The second text of a grid
    // is the key of its data source and the first text of a column is a field name, so renaming
    // either side alone leaves the grid without its data.
    static const TDeclaracaoTela t{
        Tela("FormCestaProp", "Proposta de Cesta Básica").Dimensoes(1100, 700).Margens(4),
        Faixa("PanelTitulo", "PROPOSTA CESTA BÁSICA").Colunas(14),
        Linha(),
        Painel("ToolBar1").Colunas(14),
          Botao("tbNovo", "&Novo").Em(&F::tbNovo).AoClicar(&F::tbNovoClick),
          Botao("tbAlterar", "&Alterar").Em(&F::tbAlterar).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").Em(&F::tbGravar).AoClicar(&F::tbGravarClick),
          Botao("tbExcluir", "&Excluir").Em(&F::tbExcluir).AoClicar(&F::tbExcluirClick),
          Botao("tbBuscar", "&Buscar").AoClicar(&F::tbBuscarClick),
          Botao("tbSalvarComo", "Salv.Como").Em(&F::tbSalvarComo).AoClicar(&F::tbSalvarComoClick),
          Botao("tbImprimir", "&Impr.Prop").Em(&F::tbImprimir).AoClicar(&F::tbImprimirClick),
          Botao("tbImprimirValor", "Impr.Prop.$").Em(&F::tbImprimirValor).AoClicar(&F::tbImprimirValorClick),
          Botao("tbAprovar", "A&provar").Em(&F::tbAprovar).AoClicar(&F::tbAprovarClick),
          Botao("tbDesaprovar", "Desaprovar").Em(&F::tbDesaprovar).AoClicar(&F::tbDesaprovarClick),
          Botao("tbProduzir", "Produzir").Em(&F::tbProduzir).AoClicar(&F::tbProduzirClick),
          Botao("tbEtiquetas", "Etiquetas").Em(&F::tbEtiquetas).AoClicar(&F::tbEtiquetasClick),
          Botao("tbImprimirProducao", "Impr.Prod").Em(&F::tbImprimirProducao).AoClicar(&F::tbImprimirProducaoClick),
          Botao("tbSair", "&Sair").Em(&F::tbSair).AoClicar(&F::tbSairClick),
        Fim(),
        Linha(),
        Abas("PageControl").Colunas(14).Esticada().Em(&F::PageControl),
          Pagina("TabProposta", "Proposta"),
            Rotulo("PanelCodigo", " Código => ").Colunas(2).Em(&F::PanelCodigo),
            Rotulo("LabelStatus", "").Colunas(2).Em(&F::LabelStatus),
            Linha(),
            Abas("PageControlProposta").Colunas(14).Esticada().Em(&F::PageControlProposta),
              Pagina("TabDados", "Proposta"),
                Edit("EditDescricao", "Descrição").Colunas(4).Em(&F::EditDescricao),
                Linha(),
                Edit("EditLivro", "Livro de Preço").LarguraMaxima(90).Em(&F::EditLivro)
                    .Lookup(Lookups::LivroPreco, "bbLivro", {{"EditLivroDes", 2}}),
                Linha(),
                Edit("EditCobranca", "Cobrança").LarguraMaxima(90).Em(&F::EditCobranca)
                    .Lookup(Lookups::TipoCobrancaComercial, "bbCobranca", {{"EditCobrancaDes", 2}}),
                Linha(),
                Edit("EditPlano", "Plano de Pagamento").LarguraMaxima(90).Em(&F::EditPlano)
                    .Lookup(Lookups::PlanoPagamentoDisponivel, "bbPlano", {{"EditPlanoDes", 2}}),
                Linha(),
                Combo("ComboCadCli", "", "Cliente")
                    .Itens({"Proposta realizada para um cliente carteira", "Cliente não cadastrado"})
                    .Colunas(2).Em(&F::ComboCadCli),
                Edit("EditCliente", "Cliente Carteira").LarguraMaxima(90).Em(&F::EditCliente)
                    .Lookup(Lookups::ClienteAtivo, "bbCliente", {{"EditClienteDes", 2}}),
                Linha(),
                Edit("EditClienteNome", "Nome").Colunas(2).Em(&F::EditClienteNome),
                Edit("EditClienteCnpj", "CNPJ").Em(&F::EditClienteCnpj),
                Edit("EditClienteEmail", "E-mail").Minusculas().Em(&F::EditClienteEmail),
                Linha(),
                Edit("EditClienteUf", "UF").LarguraMaxima(50).Em(&F::EditClienteUf)
                    .Lookup(Lookups::Estado, "bbClienteUf", {{"EditClienteUfDes", 1}}),
                // The municipality's and the reference basket's buttons check what their lists need first.
                Edit("EditClienteMun", "Município").LarguraMaxima(90).Em(&F::EditClienteMun)
                    .ComBotao("bbClienteMun", "...", &F::bbClienteMunClick),
                Descricao("EditClienteMunDes").Colunas(2).Em(&F::EditClienteMunDes),
                Linha(),
                Edit("EditClienteFone", "Fone").Em(&F::EditClienteFone),
                Edit("EditClienteContato", "Contato").Em(&F::EditClienteContato),
                Linha(),
                Combo("ComboCadPro", "", "Itens")
                    .Itens({"Considerar itens da proposta para CADASTRAR nova cesta.",
                            "Considerar itens da proposta para ATUALIZAR composição da cesta referência."})
                    .Colunas(3).Em(&F::ComboCadPro),
                Edit("EditCesta", "Cesta Referência").LarguraMaxima(90).Em(&F::EditCesta)
                    .ComBotao("bbCesta", "...", &F::bbCestaClick),
                Descricao("EditCestaDes").Colunas(2).Em(&F::EditCestaDes),
                Comando("BtnCarregarCesta", "Carregar Itens").AoClicar(&F::CarregarCestaReferencia),
                Linha(),
                Edit("EditValor", "Vl.Proposta").SomenteLeitura().Dinheiro().Em(&F::EditValor),
                Edit("EditPercDesc", "%Desc").LarguraMaxima(90).Em(&F::EditPercDesc).AoSair(&F::EditPercDescExit),
                Edit("EditValorVenda", "Vl.Ven").Dinheiro().Em(&F::EditValorVenda).AoSair(&F::EditValorVendaExit),
                Linha(),
                tavoren::Grade("DBGridCenarios", "cenarios",
                               {{"linha", " ", 60}, {"c1", "+3%", 75}, {"c2", "+2%", 75}, {"c3", "+1%", 75},
                                {"c4", "0%", 75}, {"c5", "-1%", 75}, {"c6", "-2%", 75}, {"c7", "-3%", 75}})
                    .Colunas(6).Em(&F::DBGridCenarios),
                Esticar(),
              Fim(),
              Pagina("TabItens", "Itens da Proposta"),
                Edit("EditProCod", "Produto").LarguraMaxima(90).AoSair(&F::EditProCodExit).Em(&F::EditProCod)
                    .ComBotao("bbPro", "...", &F::bbProClick),
                Descricao("EditProDes").Colunas(3).Em(&F::EditProDes),
                Edit("EditPreco", "Preço").SomenteLeitura().Dinheiro().LarguraMaxima(100).Em(&F::EditPreco),
                Edit("EditDisponivel", "Estoque").SomenteLeitura().LarguraMaxima(80).Em(&F::EditDisponivel),
                Edit("EditQtde", "Qtde").LarguraMaxima(80).Em(&F::EditQtde),
                Linha(),
                tavoren::Grade("DBGridItens", "itens",
                               {{"cbpropiprocod", "Código", 70}, {"prodes", "Descrição", 300},
                                {"cbpropiqtde", "Qtde", 70}, {"cbpropivl", "Vl.Unit", 90, ColunaDinheiro},
                                {"linha", "Vl.Total", 90, ColunaDinheiro}, {"venda", "Vl.Ven", 90, ColunaDinheiro},
                                {"estqtdedisp", "Estoque", 70}})
                    .Colunas(12).Esticada().Em(&F::DBGridItens),
                Linha(),
                Rotulo("LabelItens", "Itens: 0").Colunas(2).Em(&F::LabelItens),
                Rotulo("LabelValores", "").Colunas(4).Em(&F::LabelValores),
                Rotulo("LabelSemEstoque", "Sem estoque").Estilo("color: #ff8000"),
                Rotulo("LabelSemPreco", "Sem Preço").Estilo("color: #0080ff"),
              Fim(),
              Pagina("TabObs", "Obs"),
                Memo("MemoObs", "", "Observações").Colunas(4).Em(&F::MemoObs),
                Linha(),
                Memo("MemoObsSep", "", "Observações para Separação").Colunas(4).Em(&F::MemoObsSep),
                Linha(),
                Memo("MemoObsNF", "", "Observações para Nota Fiscal").Colunas(4).Em(&F::MemoObsNF),
              Fim(),
              Pagina("TabReserva", "Consulta Reserva"),
                Edit("EditReservaPro", "Produto").LarguraMaxima(90).Em(&F::EditReservaPro)
                    .Lookup(Lookups::ProdutoEstoqueEmpresa, "bbReservaPro", {{"EditReservaProDes", 3}}),
                Comando("BtnConsultarReserva", "Consultar").AoClicar(&F::ConsultarReservaClick),
                Linha(),
                tavoren::Grade("DBGridReserva", "reserva",
                               {{"data", "Data", 120}, {"vendedor", "Vendedor", 140}, {"op", "OP", 70},
                                {"qtdecb", "Qtde.CB", 70}, {"qtdemp", "Qtde.MP", 70}, {"cliente", "Cliente", 180},
                                {"cesta", "Cesta Básica", 180}})
                    .Colunas(8).Esticada().Em(&F::DBGridReserva),
                Linha(),
                Edit("EditEstFisico", "Físico").SomenteLeitura().LarguraMaxima(90).Em(&F::EditEstFisico),
                Edit("EditEstBloqueado", "Bloqueado (Entr)").SomenteLeitura().LarguraMaxima(90)
                    .Em(&F::EditEstBloqueado),
                Edit("EditEstReservado", "Reservado (Ven)").SomenteLeitura().LarguraMaxima(90)
                    .Em(&F::EditEstReservado),
                Edit("EditEstDivergencia", "Divergência (Sep)").SomenteLeitura().LarguraMaxima(90)
                    .Em(&F::EditEstDivergencia),
                Edit("EditEstPendente", "Pendente (Dev)").SomenteLeitura().LarguraMaxima(90).Em(&F::EditEstPendente),
                Edit("EditEstDisponivel", "DISPONÍVEL").SomenteLeitura().LarguraMaxima(90)
                    .Em(&F::EditEstDisponivel),
              Fim(),
            Fim(),
          Fim(),
          Pagina("TabVendas", "Vendas Acumuladas"),
            Edit("EditVendasEmpresa", "Empresa").LarguraMaxima(90).Em(&F::EditVendasEmpresa)
                .Lookup(Lookups::Empresa, "bbVendasEmpresa", {{"EditVendasEmpresaDes", 2}}),
            Edit("EditVendasInicio", "De").LarguraMaxima(100).Em(&F::EditVendasInicio),
            Edit("EditVendasFim", "Até").LarguraMaxima(100).Em(&F::EditVendasFim),
            Combo("ComboApresentacao", "", "Apresentação").Em(&F::ComboApresentacao),
            Combo("ComboClassificacao", "", "Classificação").Itens({"Alfabética", "Maior Participação"})
                .Em(&F::ComboClassificacao),
            Comando("BtnSelecionarVendas", "&Selecionar").AoClicar(&F::SelecionarVendasClick),
            Linha(),
            tavoren::Grade("DBGridVendas", "vendas",
                           {{"descricao", "Descrição", 220}, {"part", "Part.%", 70}, {"vl_fat", "Faturado", 110, ColunaDinheiro},
                            {"custo_fat", "Custo", 100, ColunaDinheiro}, {"vl_dc", "Devolução", 100, ColunaDinheiro},
                            {"vl_ven_apurada", "Venda Apurada", 110, ColunaDinheiro}, {"vl_bo", "Bonificação", 100, ColunaDinheiro},
                            {"vl_tr", "Troca", 90, ColunaDinheiro}, {"vl_canc", "Cancelado", 90, ColunaDinheiro}})
                .Colunas(6).Esticada().Em(&F::DBGridVendas),
          Fim(),
          Pagina("TabHistorico", "Histórico de Compras do Cliente"),
            Edit("EditHistEmpresa", "Empresa").LarguraMaxima(90).Em(&F::EditHistEmpresa)
                .Lookup(Lookups::Empresa, "bbHistEmpresa", {{"EditHistEmpresaDes", 2}}),
            Edit("EditHistInicio", "De").LarguraMaxima(100).Em(&F::EditHistInicio),
            Edit("EditHistFim", "Até").LarguraMaxima(100).Em(&F::EditHistFim),
            Comando("BtnSelecionarHistorico", "&Selecionar").AoClicar(&F::SelecionarHistoricoClick),
            Linha(),
            tavoren::Grade("DBGridHistorico", "historico",
                           {{"parcod", "Cliente", 60}, {"pardes", "Nome", 180}, {"dtemi", "Emissão", 90},
                            {"empresa", "Empresa", 60}, {"nfnum", "Nota", 70}, {"nfserie", "Série", 50},
                            {"valor", "Valor", 100, ColunaDinheiro}, {"nfsta", "Status", 50},
                            {"opnfcod", "Operação", 60}, {"opnfdes", "Descrição", 160}, {"tipo", "Tipo", 50}})
                .Colunas(6).Esticada().Em(&F::DBGridHistorico),
            Linha(),
            tavoren::Grade("DBGridHistoricoItens", "historicoitens",
                           {{"procod", "Código", 70}, {"prodes", "Descrição", 260}, {"un", "Un", 50},
                            {"qtde", "Qtde", 70}, {"vlunit", "Vl.Unit", 90, ColunaDinheiro},
                            {"valor", "Valor", 100, ColunaDinheiro}})
                .Colunas(6).Esticada().Em(&F::DBGridHistoricoItens),
          Fim(),
        Fim(),
    };
    // The table is built during the first call and lives until the program ends, so a caller may
    // keep the reference. A change to it needs to be made in the initialiser above, since it is
    // const once built.
    return t;
}

} // namespace tavoren
