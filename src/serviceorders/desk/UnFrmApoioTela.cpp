// The service desk: every component, its field, caption and place, in screen order. The behaviour is in
// UnFrmApoio.cpp; how to read this: docs/screens.md.

#include "UnFrmApoio.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFrmApoio()
{
    using F = TFrmApoio;
    static const TDeclaracaoTela t{
        Tela("FrmApoio", "Apoio - Vardel Gestão").Dimensoes(1200, 720).Margens(4).Fonte("pv"),
        Painel("ToolBar1").Colunas(10),
          Botao("tbNovo", "&Novo").LarguraMinima(70).Em(&F::tbNovo).AoClicar(&F::tbNovoClick),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).Em(&F::tbAlterar).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).Em(&F::tbGravar).AoClicar(&F::tbGravarClick),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).Em(&F::tbExcluir),
          Botao("tbRejeitar", "Rejeitar").LarguraMinima(70),
          Botao("tbBuscar", "&Buscar Ped.").LarguraMinima(80).Em(&F::tbBuscar).AoClicar(&F::tbBuscarClick),
          Botao("tbPedido", "&Pedido").LarguraMinima(70),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxAtendimento", "Atendimento").Colunas(10).Esticada(),
          Abas("PageControlPrincipal").Colunas(10).Esticada().Em(&F::PageControlPrincipal),
            Pagina("TabCliente", "Cliente").Fonte("par"),
              Painel("ToolBarCliente").Colunas(1),
                Botao("tbclinovo", "&Novo").LarguraMinima(70).Em(&F::tbclinovo).AoClicar(&F::tbclinovoClick),
                Linha(),
                Botao("tbclialterar", "&Alterar").LarguraMinima(70).Em(&F::tbclialterar)
                    .AoClicar(&F::tbclialterarClick),
                Linha(),
                Botao("tbclibuscar", "&Buscar").LarguraMinima(70).Em(&F::tbclibuscar).AoClicar(&F::tbclibuscarClick),
                Linha(), Esticar(),
              Fim(),
              Painel("PainelCliente").Colunas(9).Esticada(),
                Rotulo("PanelCodigoCliente", " Código => 00000000").Colunas(3).Em(&F::PanelCodigoCliente), Linha(),
                Abas("PageControlCliente").Colunas(9).Esticada().Em(&F::PageControlCliente),
                  Pagina("TabCadastro", "Cadastro"),
                    Campo("DBEditParCNPJCPF", "parcnpjcpf", "CNPJ/CPF").SomenteLeitura().Colunas(2),
                    Campo("DBEditParDes", "pardes", "Razão Social").SomenteLeitura().Colunas(4), Linha(),
                    Campo("DBEditParFan", "parfan", "Nome Fantasia").SomenteLeitura().Colunas(4),
                    Campo("DBEditParFone", "parfone", "Telefone").SomenteLeitura().Colunas(2), Linha(),
                    Combo("CBBeneficio", "", "Benefício Fiscal").Colunas(4).Em(&F::CBBeneficio),
                    Rotulo("LabelCabecasGado", "Qtde. de Funcionarios").Em(&F::LabelCabecasGado),
                    Campo("DBEditCabecasGado", "cli_cabecas_gado", "").Fonte("cli").SomenteLeitura(), Linha(),
                    Edit("EditLimiteDisponivel", "Limite Disponível").Dinheiro().SomenteLeitura().Em(&F::EditLimiteDisponivel),
                    Esticar(),
                  Fim(),
                  Pagina("TabEnderecos", "Endereços"), Esticar(), Fim(),
                  Pagina("TabReferencias", "Referências"), Esticar(), Fim(),
                  Pagina("TabExtrato", "Extrato do Cliente"),
                    Abas("PageControlExtrato").Esticada().Em(&F::PageControlExtrato),
                      Pagina("TabHistNotas", "Histórico de Notas"), Esticar(), Fim(),
                      Pagina("TabHistPedidos", "Histórico de Pedidos"), Esticar(), Fim(),
                      Pagina("TabExtratoFinanceiro", "Extrato Financeiro"), Esticar(), Fim(),
                      Pagina("TabPedidosPendentes", "Pedidos Pendentes"), Esticar(), Fim(),
                    Fim(),
                  Fim(),
                  Pagina("TabGerencial", "Gerencial"), Esticar(), Fim(),
                  Pagina("TabVisitasCliente", "Visitas"), Esticar(), Fim(),
                Fim(),
              Fim(),
            Fim(),
            Pagina("TabPedido", "Pedido"),
              Rotulo("PanelCodigoPedido", " Código => 00000000").Colunas(3).Em(&F::PanelCodigoPedido), Linha(),
              Combo("CBSituacao", "", "Situação").Colunas(3).Em(&F::CBSituacao),
              Combo("CBCanal", "", "Canal de Atendimento").Colunas(3).Em(&F::CBCanal), Linha(),
              Campo("DBEditVendedor", "pvparcod", "Vendedor").LarguraMaxima(90).Em(&F::DBEditVendedor)
                  .Lookup(Lookups::Vendedor, "bbVendedor", {{"EditVendedorDes", 3}}).AoSair(&F::DBEditVendedorExit),
              Linha(),
              Campo("DBEditPlano", "pvppcod", "Plano de Pagamento").LarguraMaxima(90).Em(&F::DBEditPlano)
                  .Lookup(Lookups::PlanoPagamentoCliente, "bbPlano", {{"EditPlanoDes", 2}}).AoSair(&F::DBEditPlanoExit),
              Campo("DBEditTipoCobranca", "pvtccod", "Tipo de Cobrança").LarguraMaxima(90).Em(&F::DBEditTipoCobranca)
                  .Lookup(Lookups::TipoCobranca, "bbTipoCobranca", {{"EditTipoCobrancaDes", 2}}),
              Linha(),
              Campo("DBEditProgramado", "pvdprog", "Programado Para:").Mascara("99/99/9999").LarguraMaxima(100),
              Campo("DBEditPedCli", "pvpedcli", "Pedido do Cliente").Tamanho(40).LarguraMaxima(160),
              Campo("DBEditCod", "pvcodrem", "Cód. Remoto").Tamanho(8).LarguraMaxima(90),
              Campo("DBEdit55", "pvfrete", "Frete").Dinheiro().LarguraMaxima(100)
                  .Dica("Este valor de desconto será aplicado proporcionalmente nos Itens da Nota Fiscal"),
              Campo("DBEdit56", "pv_seguro", "Seguro").Dinheiro().LarguraMaxima(100)
                  .Dica("Este valor de desconto será aplicado proporcionalmente nos Itens da Nota Fiscal"),
              Linha(),
              Grupo("GroupBoxItens", "Itens do Pedido").Colunas(10),
                Edit("Editcodpro", "Produto").LarguraMinima(80).LarguraMaxima(90).Em(&F::Editcodpro).AoSair(&F::EditcodproExit),
                Botao("bbPro", "Pro.").Em(&F::bbPro).AoClicar(&F::bbProClick),
                Botao("bbseta", ">").Em(&F::bbseta).AoClicar(&F::bbsetaClick),
                Edit("EditProDes", "").Colunas(4).SomenteLeitura().Em(&F::EditProDes),
                Edit("EditEmb").Oculto().Em(&F::EditEmb),
                Edit("EditEstoque", "Estoque").SomenteLeitura().Em(&F::EditEstoque),
                Botao("bbJustificar", "?").Dica("Origem do preço").Em(&F::bbJustificar).AoClicar(&F::bbJustificarClick),
                Linha(),
                Edit("EditVUn", "Valor Unitário").Dinheiro().LarguraMinima(75).SomenteLeitura().Em(&F::EditVUn),
                Edit("EditValor", "Valor").Dinheiro().LarguraMinima(75).SomenteLeitura().Em(&F::EditValor),
                Edit("EditPromocao", "Promoção").SomenteLeitura().Em(&F::EditPromocao),
                Edit("Editdesc", "% desc.").SomenteLeitura().Em(&F::Editdesc),
                Edit("Editaum", "% aum.").SomenteLeitura().Em(&F::Editaum),
                Linha(),
                Edit("EditVunvend", "Valor Venda").Dinheiro().LarguraMinima(75).Em(&F::EditVunvend).AoSair(&F::EditVunvendExit),
                Edit("EditDesconto", "Desc. %").Em(&F::EditDesconto).AoSair(&F::EditDescontoExit),
                Edit("EditQtde", "Quantidade").Em(&F::EditQtde),
                Edit("Edit11", "Qtde. Bon.").Em(&F::Edit11),
                Edit("Edit10", "Desc. Valor de Bon.").Em(&F::Edit10),
                Botao("bbSimular", "Ativar").Dica("Simular Movimentação de Estoque").Em(&F::bbSimular)
                    .AoClicar(&F::bbSimularClick),
              Fim(),
              Linha(),
              Grade("DBGrid7", "pvi",
                    {{"pviprocod", "Código", 70}, {"pviuveun", "Emb.", 50}, {"pvivv", "Valor Tab.", 85, ColunaDinheiro},
                     {"pvivvate", "Valor Un. Ate", 85, ColunaDinheiro}, {"pviqtde", "Qtde. Ped", 70},
                     {"pviqtdeate", "Qtde. Ate", 70}})
                  .Colunas(10).Esticada().Em(&F::DBGrid7),
              Linha(),
              Edit("EditValorTabela", "Valor de Tabela").Dinheiro().SomenteLeitura().Em(&F::EditValorTabela),
              Edit("EditPercDesconto", "%Desconto").Em(&F::EditPercDesconto).AoEntrar(&F::EditPercDescontoEnter)
                  .AoSair(&F::EditPercDescontoExit),
              Campo("DBEditDesconto", "pvdesc", "(-)Desconto").Dinheiro().Em(&F::DBEditDesconto)
                  .AoEntrar(&F::DBEditDescontoEnter).AoSair(&F::DBEditDescontoExit),
              Linha(),
              Memo("MemoObsNF", "pvobs", "Observação p/ Nota Fiscal").Colunas(2).AlturaMaxima(60),
              Memo("MemoDadosCob", "pvdadoscob", "Dados para a Cobrança").Colunas(2).AlturaMaxima(60),
              Memo("MemoObsPV", "pvobspv", "Comentário do Pedido").Colunas(2).AlturaMaxima(60),
              Memo("MemoObsMapa", "pvobsmap", "Observação p/ Mapa").Colunas(2).AlturaMaxima(60),
              Esticar(),
            Fim(),
            Pagina("TabVisitas", "Visitas"),
              Combo("ComboAtend", "", "Atendimento").Itens({"", "Ativo", "Passivo"}).Colunas(2).Em(&F::ComboAtend),
              Combo("ComboStatus", "", "Status da Visita").Itens({"", "Reagendar", "Realizada", "Tentativa"}).Colunas(2)
                  .Em(&F::ComboStatus),
              Linha(),
              Memo("MemoObsVisita", "", "Observação da Visita").Colunas(6).Em(&F::MemoObsVisita),
              Esticar(),
            Fim(),
            Pagina("TabProspect", "Prospect - Retorno"),
              Combo("CBVendedorProspect", "", "Vendedor").Colunas(4).Em(&F::CBVendedorProspect),
              Esticar(),
            Fim(),
          Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
