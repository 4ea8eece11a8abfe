// The service desk: every component, its field, caption and place, in screen order. The behaviour is in
// UnFrmApoio.cpp; how to read this: docs/screens.md.

#include "UnFrmApoio.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace tavoren {

// Describes the whole service desk window as one ordered list of builder calls and hands that list
// out by reference. Containers such as Painel, Grupo, Abas and Pagina open a level that a later
// Fim closes, so the position of an entry decides its parent. Em ties a component to a TFrmApoio
// member, while AoClicar, AoSair and AoEntrar tie its events to TFrmApoio methods. Fonte names a
// data source at three levels: "pv" on the screen, "par" on the client page and "cli" on single
// fields. The visit code reads several combos and tabs by index, so their order here is part of
// its logic.
const TDeclaracaoTela& DeclaracaoFrmApoio()
{
    using F = TFrmApoio;
    // Built once, on the first call, and the language makes that initialisation thread-safe. Keep
    // each opener paired with its Fim when moving entries, because a lost one shifts the parent of
    // what follows. Order matters inside entries too: ComboSitVisitas and ComboSitProspect need
    // "Pendentes" at 0 and "Realizadas" at 1, and ComboDataProspect passes its index on as the
    // date column. TabCliente and TabCadastro must stay first in their tab sets, since serving a
    // visit selects page 0 of both. In RGEntregaSabado the two lists pair by position: "Sim" with
    // "S", "Não" with "N".
    static const TDeclaracaoTela t{
        Tela("FrmApoio", "Apoio - Vardel Gestão").Dimensoes(1200, 720).Margens(4).Fonte("pv"),
        Painel("ToolBar1").Colunas(10),
          Botao("tbNovo", "&Novo").LarguraMinima(70).Em(&F::tbNovo).AoClicar(&F::tbNovoClick),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).Em(&F::tbAlterar).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).Em(&F::tbGravar).AoClicar(&F::tbGravarClick),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbRejeitar", "Rejeitar").LarguraMinima(70),
          Botao("tbBuscar", "&Buscar Ped.").LarguraMinima(80).Em(&F::tbBuscar).AoClicar(&F::tbBuscarClick),
          Botao("tbPedido", "&Pedido").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbPedido),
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
                    Campo("DBEditParCNPJCPF", "parcnpjcpf", "C.N.P.J./C.P.F.").Tamanho(18).Colunas(2),
                    Campo("DBEditParIE", "parierg", "Insc. Estadual").Tamanho(20).Colunas(2),
                    Campo("DBEditParProdutor", "par_inscr_produtor", "Insc. Produtor Rural").Tamanho(50).Colunas(2),
                    Linha(),
                    Campo("DBEditParDes", "pardes", "Razão Social / Nome").Tamanho(80).Colunas(4),
                    Campo("DBEditParFan", "parfan", "Fantasia").Tamanho(80).Colunas(4), Linha(),
                    Campo("DBEditParRua", "parrua", "Rua / Fazenda").Tamanho(60).Colunas(4),
                    Campo("DBEditParBai", "parbai", "Bairro").Tamanho(60).Colunas(2),
                    Linha(),
                    Campo("DBEditParMun", "parmuncod", "Cidade").Exibicao("00000").LarguraMaxima(80)
                        .Lookup(Lookups::Municipio, "bbMunPar", {{"EditMunParDes", 3}, {"EditMunParUF", 1}}),
                    Campo("DBEditParCEP", "parcep", "C.E.P.").Tamanho(10).Mascara("99999-999;1;_"),
                    Linha(),
                    Campo("DBEditParFone", "parfone", "Fone").Tamanho(15),
                    Campo("DBEditParFax", "parfax", "Fax").Tamanho(15),
                    Campo("DBEditParCel", "parcel", "Celular").Tamanho(15),
                    Campo("DBEditParEmail", "paremail", "e-mail").Tamanho(50).Colunas(2),
                    Campo("DBEditParWww", "parwww", "www").Tamanho(50).Colunas(2), Linha(),
                    Campo("DBEditContato", "clicontato", "Contato").Fonte("cli").Tamanho(40).Colunas(2),
                    Campo("DBEditNascimento", "clidnasc", "Dt. Nascimento").Fonte("cli").Mascara("!99/99/9999;1;_"),
                    Campo("DBEditHorario", "clihoraent", "Horário de Entrega").Fonte("cli").Tamanho(40).Colunas(2),
                    Rotulo("LabelCabecasGado", "Qtde. de Funcionarios").Em(&F::LabelCabecasGado),
                    Campo("DBEditCabecasGado", "cli_cabecas_gado", "").Fonte("cli"), Linha(),
                    Campo("DBEditLocalidade", "cliloccod", "Localidade").Fonte("cli").LarguraMaxima(80)
                        .Lookup(Lookups::Localidade, "bbLocalidade", {{"EditLocalidadeDes", 2}}),
                    Campo("DBEditRamo", "cliracod", "Ramo de Atividade").Fonte("cli").Exibicao("00000").LarguraMaxima(80)
                        .Lookup(Lookups::RamoAtividade, "bbRamo", {{"EditRamoDes", 2}}),
                    Linha(),
                    Campo("DBEditOutraAtividade", "cli_outra_atividade", "Outra Atividade").Fonte("cli").Tamanho(254)
                        .Colunas(4),
                    Check("CheckContribuinte", "clicontricms", "Contribuinte ICMS").Fonte("cli"),
                    Opcoes("RGEntregaSabado", "clientsab", "Aceita Entregas aos Sábados").Fonte("cli")
                        .Itens({"Sim", "Não"}, {"S", "N"}).ColunasItens(2),
                    Linha(),
                    Campo("DBEditArea", "cli_av_codigo", "Área de Venda").Fonte("cli").SomenteLeitura().LarguraMaxima(80)
                        .Lookup(Lookups::AreaVenda, "bbArea", {{"EditAreaDes", 2}}),
                    Campo("DBEditGrupo", "cli_cg_codigo", "Grupo").Fonte("cli").SomenteLeitura().LarguraMaxima(80)
                        .Lookup(Lookups::GrupoCliente, "bbGrupo", {{"EditGrupoDes", 2}}),
                    Linha(),
                    Combo("CBBeneficio", "", "Benefício Fiscal").Colunas(2).Em(&F::CBBeneficio),
                    Combo("CBSatisfacao", "", "Nível de satisfação")
                        .Itens({"Muito insatisfeito", "Insatisfeito", "Satisfeito", "Muito satisfeito"})
                        .Colunas(2).Em(&F::CBSatisfacao),
                    Edit("EditLimiteDisponivel", "Limite Disponível").Dinheiro().SomenteLeitura().LarguraMinima(100)
                        .Em(&F::EditLimiteDisponivel),
                    Linha(),
                    Grupo("GroupBoxObsCli", "Observações do Cadastro do Cliente").Colunas(3),
                      Memo("MemoObsCli", "").Colunas(3).AlturaMaxima(70).Em(&F::MemoObsCli),
                    Fim(),
                    Grupo("GroupBoxComentarioVisita", "Comentários desta Visita").Colunas(6),
                      Grade("DBGridComentario", "comentario", {{"vc_c_data", "Data", 130}, {"vc_id", "Nº", 50}})
                          .Colunas(2).AlturaMaxima(80),
                      Rotulo("LabelAutorComentarioVisita", "").Colunas(2).Em(&F::LabelAutorComentarioVisita),
                      Rotulo("LabelAutorRespostaVisita", "").Colunas(2).Em(&F::LabelAutorRespostaVisita),
                      Linha(),
                      Memo("MemoComentarioVisita", "", "Comentário").Colunas(3).AlturaMaxima(60).SomenteLeitura()
                          .Em(&F::MemoComentarioVisita),
                      Memo("MemoRespostaVisita", "", "Resposta").Colunas(3).AlturaMaxima(60).SomenteLeitura()
                          .Em(&F::MemoRespostaVisita),
                    Fim(),
                    Esticar(),
                  Fim(),
                  Pagina("TabEnderecos", "Endereços"),
                    Grupo("GroupBoxEntrega", "Endereço de Entrega").Colunas(6),
                      Campo("DBEditRuaEnt", "cliruaent", "Rua / Fazenda").Fonte("cli").Tamanho(60).Colunas(3),
                      Campo("DBEditBaiEnt", "clibaient", "Bairro").Fonte("cli").Tamanho(60).Colunas(2),
                      Campo("DBEditCepEnt", "clicepent", "C.E.P.").Fonte("cli").Tamanho(10).Mascara("99999-999;1;_"),
                      Linha(),
                      Campo("DBEditMunEnt", "climuncodent", "Cidade").Fonte("cli").Exibicao("00000").LarguraMaxima(80)
                          .Lookup(Lookups::Municipio, "bbMunEnt", {{"EditMunEntDes", 2}, {"EditMunEntUF", 1}}),
                      Linha(),
                      Campo("DBEditFoneEnt", "clifoneent", "Fone").Fonte("cli").Tamanho(15),
                      Campo("DBEditFaxEnt", "clifaxent", "Fax").Fonte("cli").Tamanho(15),
                      Campo("DBEditContEnt", "clicontent", "Contato").Fonte("cli").Tamanho(40).Colunas(2),
                      Botao("sbCopiaEnd", "Copiar Endereço de Cadastro").AoClicar(&F::sbCopiaEndClick),
                      Linha(),
                      Memo("MemoRefEnt", "", "Referência").Colunas(5).AlturaMaxima(45).Em(&F::MemoRefEnt),
                    Fim(), Linha(),
                    Grupo("GroupBoxCobranca", "Endereço de Cobrança").Colunas(6),
                      Campo("DBEditRuaCob", "cliruacob", "Rua / Fazenda").Fonte("cli").Tamanho(60).Colunas(3),
                      Campo("DBEditBaiCob", "clibaicob", "Bairro").Fonte("cli").Tamanho(60).Colunas(2),
                      Campo("DBEditCepCob", "clicepcob", "C.E.P.").Fonte("cli").Tamanho(10).Mascara("99999-999;1;_"),
                      Linha(),
                      Campo("DBEditMunCob", "climuncodcob", "Cidade").Fonte("cli").Exibicao("00000").LarguraMaxima(80)
                          .Lookup(Lookups::Municipio, "bbMunCob", {{"EditMunCobDes", 2}, {"EditMunCobUF", 1}}),
                      Linha(),
                      Campo("DBEditFoneCob", "clifonecob", "Fone").Fonte("cli").Tamanho(15),
                      Campo("DBEditFaxCob", "clifaxcob", "Fax").Fonte("cli").Tamanho(15),
                      Campo("DBEditContCob", "clicontcob", "Contato").Fonte("cli").Tamanho(40).Colunas(2),
                      Botao("sbCopia", "Copiar Endereço de Entrega").AoClicar(&F::sbCopiaClick),
                      Linha(),
                      Memo("MemoRefCob", "", "Referência").Colunas(5).AlturaMaxima(45).Em(&F::MemoRefCob),
                    Fim(),
                    Esticar(),
                  Fim(),
                  Pagina("TabReferencias", "Referências"),
                    Grupo("GroupBoxRefComerciais", "Comerciais / Pessoais").Colunas(6).Esticada(),
                      Grade("DBGridRef", "clir",
                            {{"clirtipo", "Tipo", 60}, {"clircontato", "Contato", 220}, {"clirfone", "Fone", 110},
                             {"clircel", "Celular", 110}, {"cliremail", "e-mail", 220}})
                          .Colunas(6).Esticada().Em(&F::DBGridRef),
                    Fim(), Linha(),
                    Grupo("GroupBoxRefBancarias", "Bancárias").Colunas(6).Esticada(),
                      Grade("DBGridBan", "cliban",
                            {{"clibanbancod", "Código", 60}, {"bandes", "Descrição", 200}, {"clibanag", "Agência", 80},
                             {"clibancc", "Conta", 90}, {"clibanfone", "Fone", 110}, {"clibancontato", "Contato", 200}})
                          .Colunas(6).Esticada().Em(&F::DBGridBan),
                    Fim(),
                  Fim(),
                  Pagina("TabExtrato", "Extrato do Cliente"),
                    Abas("PageControlExtrato").Esticada().Em(&F::PageControlExtrato),
                      Pagina("TabHistNotas", "Histórico de Notas"), Esticar(), Fim(),
                      Pagina("TabHistPedidos", "Histórico de Pedidos"), Esticar(), Fim(),
                      Pagina("TabExtratoFinanceiro", "Extrato Financeiro"), Esticar(), Fim(),
                      Pagina("TabPedidosPendentes", "Pedidos Pendentes"), Esticar(), Fim(),
                    Fim(),
                  Fim(),
                  Pagina("TabGerencial", "Gerencial"),
                    Grupo("GroupBoxTiposCobranca", "Tipos de Cobrança").Colunas(2),
                      Grade("DBGridCliTC", "clitc", {{"clitctccod", "Código", 60}, {"tcdes", "Descrição", 200},
                                                     {"clitcseq", "Sequência", 70}}).Colunas(2),
                    Fim(),
                    Grupo("GroupBoxRCAsAlternativos", "R.C.A.s Alternativos").Colunas(2),
                      Grade("DBGridCliRCA", "clirca", {{"clircarcaparcod", "Código", 60}, {"pardes", "Descrição", 200}})
                          .Colunas(2),
                    Fim(),
                    Grupo("GroupBoxProtecoes", "Proteções ao Crédito").Colunas(2),
                      Grade("DBGridCliPCred", "clipcred", {{"clipcredpcredcod", "Código", 60},
                                                           {"pcreddes", "Descrição", 160}, {"obs", "Obs.", 200}})
                          .Colunas(2),
                    Fim(),
                    Esticar(),
                  Fim(),
                  Pagina("TabVisitasCliente", "Visitas"),
                    Grade("DBGridVisitaCli", "visitacli",
                          {{"visitas_data_realizacao", "Data de Realização", 130},
                           {"vendedor_realizou", "Vendedor que Realizou", 180}, {"visitas_cod_pedido", "Pedido", 70},
                           {"natureza", "Natureza", 70}, {"tentativa", "Tentativa", 70}})
                        .Colunas(4).Em(&F::DBGridVisitaCli),
                    Memo("MemoObsVisitaCli", "", "Observação").Colunas(2).SomenteLeitura().Em(&F::MemoObsVisitaCli),
                    Linha(),
                    Grade("DBGridComentarios", "comentarios", {{"vc_c_data", "Data", 130}, {"vc_id", "Nº", 50}})
                        .Colunas(2).Em(&F::DBGridComentarios),
                    Rotulo("LabelAutorComentario", "").Colunas(2).Em(&F::LabelAutorComentario),
                    Rotulo("LabelAutorResposta", "").Colunas(2).Em(&F::LabelAutorResposta),
                    Linha(),
                    Memo("MemoComentario", "", "Comentário").Colunas(3).SomenteLeitura().Em(&F::MemoComentario),
                    Memo("MemoResposta", "", "Resposta").Colunas(3).SomenteLeitura().Em(&F::MemoResposta),
                    Esticar(),
                  Fim(),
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
                  .Lookup(Lookups::TipoCobrancaVendaCliente, "bbTipoCobranca", {{"EditTipoCobrancaDes", 2}})
                  .AoSair(&F::DBEditTipoCobrancaExit),
              Linha(),
              Campo("DBEditOperacao", "pvopnfcod", "Operação").LarguraMaxima(90)
                  .Lookup(Lookups::OperacaoApoio, "bbOperacao", {{"EditOperacaoDes", 3}}),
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
              Memo("MemoObsVisita", "", "Observação da Visita").Colunas(6).AlturaMaxima(60).Em(&F::MemoObsVisita),
              Linha(),
              Grupo("GroupBoxFiltroVisitas", "Visitas do Usuário").Colunas(8),
                SeletorData("DataVisitasIni").Em(&F::DataVisitasIni),
                SeletorData("DataVisitasFim").Em(&F::DataVisitasFim),
                Combo("ComboSitVisitas", "", "Situação").Itens({"Pendentes", "Realizadas"}).Em(&F::ComboSitVisitas),
                Edit("EditAreaVisitas", "Área de Venda").LarguraMaxima(70).Em(&F::EditAreaVisitas)
                    .Lookup(Lookups::AreaVendaCarteira, "bbAreaVisitas", {{"EditAreaVisitasDes", 1}}),
                Edit("EditGrupoVisitas", "Grupo").LarguraMaxima(70).Em(&F::EditGrupoVisitas)
                    .Lookup(Lookups::GrupoClienteCarteira, "bbGrupoVisitas", {{"EditGrupoVisitasDes", 1}}),
                Linha(),
                Edit("EditCidadeVisitas", "Cidade").LarguraMaxima(70).Em(&F::EditCidadeVisitas)
                    .Lookup(Lookups::Municipio, "bbCidadeVisitas", {{"EditCidadeVisitasDes", 2}, {"EditCidadeVisitasUF", 1}}),
                Botao("btSelecionarVisitas", "&Selecionar").AoClicar(&F::FiltrarVisitas),
              Fim(), Linha(),
              Grade("DBGridVisitas", "visitas",
                    {{"data_agendamento", "Data Agendamento", 95}, {"cliente", "Cliente", 60}, {"razao", "Razao", 200},
                     {"visitas_nat", "Natureza", 60}, {"tipo", "Tipo", 70}, {"visitas_dlan", "Lançamento", 120},
                     {"visitas_data_realizacao", "Data da Realização", 120},
                     {"vendedor_realizou", "Vendedor Realizou", 150}, {"visitas_cod_pedido", "Pedido de Venda", 80},
                     {"obs", "Obs.", 200}, {"tentativa", "Tentativa", 60}})
                  .Colunas(8).Esticada().Em(&F::DBGridVisitas),
              Linha(),
              Rotulo("LabelTotalVisitas", "Total de visitas: 0").Colunas(3).Em(&F::LabelTotalVisitas),
            Fim(),
            Pagina("TabProspect", "Prospect - Retorno"),
              Combo("CBVendedorProspect", "", "Vendedor").Colunas(3).Em(&F::CBVendedorProspect),
              Combo("ComboDataProspect", "", "Data").Itens({"Dt. Lançamento", "Dt. Agendamento", "Dt. Realização"})
                  .Em(&F::ComboDataProspect),
              SeletorData("DataProspectIni").Em(&F::DataProspectIni),
              SeletorData("DataProspectFim").Em(&F::DataProspectFim),
              Combo("ComboSitProspect", "", "Situação").Itens({"Pendentes", "Realizadas"}).Em(&F::ComboSitProspect),
              Linha(),
              Edit("EditCidadeProspect", "Cidade").LarguraMaxima(70).Em(&F::EditCidadeProspect)
                  .Lookup(Lookups::Municipio, "bbCidadeProspect", {{"EditCidadeProspectDes", 2}, {"EditCidadeProspectUF", 1}}),
              Botao("btSelecionarProspect", "&Selecionar").AoClicar(&F::FiltrarProspects),
              Linha(),
              Grade("DBGridProspect", "prospect",
                    {{"visitas_dlan", "Lançamento", 120}, {"visitas_data_agendamento", "Data Agendamento", 120},
                     {"visitas_nat", "Natureza", 60}, {"tipo", "Tipo", 70}, {"cliente", "Cliente", 60},
                     {"razao", "Razao", 200}, {"qtdev", "Qtde Visitas", 70}, {"vendedor", "Vendedor", 150},
                     {"visitas_data_realizacao", "Dt. Realização", 120}, {"vendedor_realizou", "Realizou", 150},
                     {"obs", "Obs.", 200}, {"tentativa", "Tentativa", 60}})
                  .Colunas(8).Esticada().Em(&F::DBGridProspect),
              Linha(),
              Rotulo("LabelTotalProspect", "Total de visitas: 0").Colunas(3).Em(&F::LabelTotalProspect),
            Fim(),
          Fim(),
        Fim(),
    };
    // The reference stays valid after the return because the object is static, and repeated calls
    // give the same object. It is const, so callers share one description and cannot adjust it for
    // a single window.
    return t;
}

} // namespace tavoren
