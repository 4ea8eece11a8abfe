#include "UnFormConf.h"

#include "ClienteSMTP.h"
#include "CompCtrl.h"
#include "ControlesDados.h"
#include "DBGrid.h"
#include "Database.h"
#include "EventosConsulta.h"
#include "EventosMensagem.h"
#include "EventosPermissao.h"
#include "EventosTela.h"
#include "EventosTexto.h"
#include "FormatoNumero.h"
#include "PastaPrograma.h"
#include "ProvedorRespostas.h"
#include "UnCriadorLookup.h"
#include "UnDMConf.h"
#include "UnPainelGRID.h"
#include "UnExcecaoDataSet.h"
#include "Sessao.h"
#include "VerificacoesDataSet.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tavoren {

namespace {

// One control of a configuration column: tab, group ('' none), column, kind, caption, codes.
// Kinds: F flag S/N, T text, N number, I integer, D date, H time, P secret text, R options "code=caption;...",
// C list of values "a;b".
struct TItemConf {
    const char* aba;
    const char* grupo;
    const char* coluna;
    char tipo;
    const char* legenda;
    const char* codigos;
};

const TItemConf kItens[] = {
    {"Configurações", "Instalação", "confdirinst", 'T', "Diretório de Instalação :", ""},
    {"Configurações", "Instalação", "confportaria", 'F', "Utilizar Portaria", ""},
    {"Configurações", "Instalação", "confwebporta", 'T', "Porta de Acesso (web):", ""},
    {"Configurações", "Instalação", "confdirlogoinicial", 'T', "Diretório Logo Tela Inicial:", ""},
    {"Configurações", "Faturamento", "conffatdsaid", 'F', "Faturar Vencimento a partir da Data de Saída", ""},
    {"Configurações", "Faturamento", "confexccarmap", 'F', "Excluir Carregamento Mapeado", ""},
    {"Configurações", "Faturamento", "confefetivarauto", 'F', "Efetivar Automaticamente", ""},
    {"Configurações", "Faturamento", "conf_faturar_end_cad", 'F', "Faturar por endereço de cadastro", ""},
    {"Configurações", "Faturamento", "conf_parcdiasemana", 'F', "Parcelar apenas em dias de Semana", ""},
    {"Configurações", "Faturamento", "conf_parcferiado", 'F', "Não parcelar em Feriado", ""},
    {"Configurações", "Faturamento", "conf_imprromcontato", 'F', "Imprimir Romaneio com informações dos Contatos", ""},
    {"Configurações", "Faturamento", "conf_perc_fat_cpf", 'N', "Limite de Faturamento mensal para CPF (%)", ""},
    {"Configurações", "Faturamento", "conf_perm_alt_tipo_frete", 'F', "Permite alterar tipo de frete", ""},
    {"Configurações", "Faturamento", "conf_tipo_frete_padrao", 'R', "Tipo de Frete Padrão - Pedido Varejo", "0=CIF;1=FOB"},
    {"Configurações", "Faturamento", "conf_valida_pv_nfe", 'F', "Validar Pedidos NFE", ""},
    {"Configurações", "Faturamento", "conf_div_st_parcelas", 'F', "Divide ST igualmente entre as parcelas", ""},
    {"Configurações 2", "Calculo de Custo", "confdpc", 'D', "Data da Próxima Correção Monetária", ""},
    {"Configurações 2", "Calculo de Custo", "conftm", 'N', "Taxa Mensal para Correção Monetária", ""},
    {"Configurações 2", "Entrada de Nota Fiscal", "confmfitemaitemmax", 'N', "Máxima de Fechamento da NF Item a Item", ""},
    {"Configurações 2", "Entrada de Nota Fiscal", "confmfitemaitemmin", 'N', "Mínima de Fechamento da NF Item a Item", ""},
    {"Configurações 2", "Entrada de Nota Fiscal", "confmfnfanf", 'N', "Fechamento Total da NF", ""},
    {"Configurações 2", "Entrada de Nota Fiscal", "confmfparcnf", 'N', "Fechamento das Parcelas da NF", ""},
    {"Configurações 2", "Entrada de Nota Fiscal", "confprorrogauto", 'F', "Prorrogar automaticamente os vencimentos de NF em atraso", ""},
    {"Configurações 2", "Entrada de Nota Fiscal", "conf_critica_tfrete", 'F', "Critica Tipo de Frete", ""},
    {"Configurações 2", "Entrada de Nota Fiscal", "conf_nf_trib", 'F', "Controlar Tributação de Ítens", ""},
    {"Configurações 2", "Entrada de Nota Fiscal", "conf_nf_permite_lancar_valor_in", 'F', "Permite lançar valor incorreto no quadro", ""},
    {"Configurações 2", "Mapa de Separação", "confimpsummapsep", 'F', "Imprimir sumário", ""},
    {"Configurações 2", "Mapa de Separação", "confmappv", 'F', "Mapear Por Pedido", ""},
    {"Configurações 2", "Mapa de Separação", "confmappvlay", 'I', "Layout do Mapa por Pedido:", ""},
    {"Configurações 2", "Mapa de Separação", "confquebraend", 'F', "Quebrar página por endereçamento", ""},
    {"Configurações 2", "Mapa de Separação", "confimpobsmapsep", 'F', "Imprimir Observação", ""},
    {"Configurações 2", "Mapa de Separação", "confimpmapauto", 'F', "Imprimir Mapa Automaticamente", ""},
    {"Configurações 2", "Mapa de Separação", "confmapcarlay", 'I', "Layout do Mapa por Carregamento:", ""},
    {"Configurações 2", "Mapa de Separação", "confcarregpvsta", 'R', "Método de Carregamento", "A=Pedidos \"AA\" sem mapa e sem carregamento;M=Pedidos \"AA\" com mapa e sem carregamento;F=Pedidos \"FT\" sem carregamento"},
    {"Configurações 2", "Livro de Preço", "confimprunidlp", 'F', "Imprimir Linha de Unidade", ""},
    {"Configurações 2", "Livro de Preço", "conf_lp_n_contr", 'F', "Imprimi Coluna Não Contribuinte", ""},
    {"Configurações 2", "Livro de Preço", "conf_lp_impr_codigo_barras", 'F', "Imprimi Coluna Codigo de Barras", ""},
    {"Configurações 2", "Monetário", "conf_tx_juros", 'N', "Taxa de Juros:", ""},
    {"Configurações 2", "Monetário", "conf_mora", 'N', "Mora:", ""},
    {"Configurações 2", "LayOut's de Etiquetas", "conflay_etiq_codbarras", 'I', "Cod.Barras:", ""},
    {"Configurações 2", "LayOut's de Etiquetas", "conflay_etiq_volumes", 'I', "Volumes:", ""},
    {"Configurações 2", "LayOut's de Etiquetas", "conflay_etiq_maladireta", 'I', "Maladireta:", ""},
    {"Configurações 2", "", "conflayduplicata", 'R', "LayOut de Impressão de Duplicatas", "0=Layout Formulario Contínuo;1=Layout Pré-Impresso 1;2=Layout Pré-Impresso 2;3=Layout Pré-Impresso 3;4=Layout Jato de Tinta"},
    {"Configurações 2", "", "confspedformulaprecocompra", 'R', "Composição de Preço de Venda", "1=Valor total do item = (VLNF - DESC + VLIPI + VLST + DESP_ACESSORIAS + SEGURO + FRETE);2=Valor total do item = (VLNF - DESC)"},
    {"Configurações 2", "Precificação", "confaltprectbf", 'F', "Permite alterar Preço (Tmk, Bl, Fv)", ""},
    {"Configurações 3", "Baixa de Contas a Pagar", "conf_sug_dtpag_venc", 'F', "Sugere o Vencimento como Data de Pagamento", ""},
    {"Configurações 3", "Baixa de Contas a Pagar", "conf_sug_valor_juros", 'F', "Sugere valor com juros aplicados", ""},
    {"Configurações 3", "Pedido de Compra", "conf_pc_usa_gc_rep", 'F', "Usa Gerente de Compra e Representante", ""},
    {"Configurações 3", "Apoio", "conf_usa_apoio", 'F', "Usa Apoio", ""},
    {"Configurações 3", "Apoio", "conf_ini_expediente", 'H', "Início do expediente", ""},
    {"Configurações 3", "Apoio", "conf_fim_expediente", 'H', "Fim do expediente", ""},
    {"Configurações 3", "Produto", "conf_usa_agrupamento", 'F', "Usa Agrupamento", ""},
    {"Configurações 3", "Produto", "conf_usa_conversao_de_emb", 'F', "Usa conversão de embalagens", ""},
    {"Configurações 3", "Produto", "conf_permite_dupli_codbarras", 'F', "Permite o mesmo código de barras para mais de um produto", ""},
    {"Configurações 3", "Produto", "conf_conversao_de_emb_auto", 'F', "Converte embalagens automaticamente", ""},
    {"Configurações 3", "Produto", "confgerarcodbarauto", 'F', "Gerar Código de Barras Automático", ""},
    {"Configurações 3", "Boletos", "conf_agrupa_retorno_banco", 'F', "Agrupa Retorno para o Banco", ""},
    {"Configurações 3", "Caixa", "conf_agrup_doc_baixa", 'F', "Agrupa Lançamento na Baixa de Doc.", ""},
    {"Configurações 3", "Caixa", "conf_permite_agrup_cob_dist", 'F', "Permite Agrupar com Cobranças Distintas", ""},
    {"Configurações 3", "Caixa", "confdiscrlancxmv", 'F', "Discrimina Mov. Caixa", ""},
    {"Configurações 3", "Caixa", "conf_alt_cx_func", 'F', "Permite Alterar Caixa do Funcionário", ""},
    {"Configurações 3", "Parceiro", "conf_clidtnasc_required", 'F', "Torna Data de Nasc. Campo Obrigatório", ""},
    {"Configurações 3", "Renegociação", "conf_esv_docnn", 'F', "Esvazia 'Nosso Número' na renegociação", ""},
    {"Configurações 3", "Baixa de Contas a Receber", "conf_sug_dtpag_venc_receber", 'F', "Sugere o Vencimento como Data de Pagamento", ""},
    {"Configurações 3", "Baixa de Contas a Receber", "conf_sug_valor_juros", 'F', "Sugere valor com juros aplicados", ""},
    {"Configurações 3", "Estorno de Antecipação", "conf_alt_comp_est_ant", 'F', "Permite Alterar a data de competência do estorno", ""},
    {"Configurações 3", "Tabela de Preço", "conf_exibe_ipi_tabela_preco", 'F', "Exibe IPI", ""},
    {"Configurações 3", "Tabela de Preço", "conf_exibe_ean_tabela_preco", 'F', "Exibe EAN", ""},
    {"Configurações 4", "Contabilidade", "confexeexport", 'T', "Executável Exportação:", ""},
    {"Configurações 4", "Romaneio", "conflayoutrom", 'R', "LayOut do Romaneio", "1=LayOut 1;2=LayOut 2;3=LayOut 3;4=LayOut 4;5=LayOut 5;6=LayOut 6;7=LayOut 7;8=LayOut 8;9=LayOut 9;10=LayOut 10;11=LayOut 11;12=LayOut 12"},
    {"Configurações 4", "Estoque e armazenamento", "conf_usa_controledelote", 'F', "Usa Controle de Lote", ""},
    {"Configurações 4", "Estoque e armazenamento", "conftravaprodutosemestoque", 'F', "Trava venda para produto sem estoque (Gerencial)", ""},
    {"Configurações 4", "Estoque e armazenamento", "conftravaprodutosemestoquecont", 'F', "Trava venda para produto sem estoque (Contábil)", ""},
    {"Configurações 4", "Importação", "conf_usa_clicodcliimpor", 'F', "Usa Código do cliente antigo - para importação", ""},
    {"Configurações 4", "Importação", "conf_usa_forncodfornimpor", 'F', "Usa Código do forncedor antigo - para importação", ""},
    {"Configurações 4", "", "confmenu", 'R', "LayOut do Menu Principal", "1=LayOut 1;2=LayOut 2"},
    {"Configurações 4", "Efetivação", "conf_usa_cobranca_em_carteira", 'F', "Usa cobrança em carteira", ""},
    {"Configurações 4", "Devolução para Fornecedor", "conf_perm_cpr_nfdev", 'F', "Permite Lançar Contas a Receber", ""},
    {"Configurações 4", "Cliente", "conf_ab_bo_debito_extra", 'F', "Abater Bonificações do Crédito do RCA", ""},
    {"Configurações 4", "Cliente", "conf_ab_tr_debito_extra", 'F', "Abater Trocas do Crédito do RCA", ""},
    {"Configurações 4", "Comercial", "conf_trab_sabado", 'F', "Trabalha aos Sábados", ""},
    {"Configurações 4", "Comercial", "conf_total_parcial", 'R', "Pagamento da META", "0=Total;1=Parcial"},
    {"Configurações 4", "Comercial", "conf_tipo_meta", 'R', "Tipo de Meta por Negócio", "0=Empresa;1=Departamento;2=Distribuição"},
    {"Configurações 4", "Conferência Cega", "conf_tipo_conf_cega", 'R', "Tipos", "0=Por Pedido;1=Por Carregamento"},
    {"Configurações 4", "Conferência Cega", "conf_usa_conf_cega", 'F', "Utiliza conferência cega", ""},
    {"Configurações 4", "Conferência Cega", "conf_modo_produto", 'R', "Modo Inserção dos Itens", "0=Informa a quantidade;1=Acumula a quantidade"},
    {"Pedido de Venda", "", "confsubpvap", 'F', "Submete Pedido de Venda a Aprovação", ""},
    {"Pedido de Venda", "", "confclipz", 'R', "Prazo de Venda do Cliente", "X=Prazo Máximo;M=Prazo Médio"},
    {"Pedido de Venda", "", "confdiasatraso", 'I', "Qtde. Dias Atraso para Bloquear pedido", ""},
    {"Pedido de Venda", "", "confchlimcredpzmaior", 'I', "Prazo Max. P/Credito", ""},
    {"Pedido de Venda", "", "confimprascauto", 'F', "Imprimir Rascunho Automaticamente", ""},
    {"Pedido de Venda", "", "confimpbolauto", 'F', "Imprimir Boleto Automaticamente", ""},
    {"Pedido de Venda", "", "conf_critica_deb_cred", 'F', "Critica Débito/Crédito", ""},
    {"Pedido de Venda", "", "conf_cestabasica", 'F', "Usa Cesta Básica", ""},
    {"Pedido de Venda", "", "conf_usa_bonificacao", 'F', "Usa Bonificação", ""},
    {"Pedido de Venda", "", "conf_usa_clicabecas_gado", 'F', "Usa Cabeças de gado", ""},
    {"Pedido de Venda", "", "conf_usa_vende_pra_cpf", 'F', "Usa Bloqueio em Venda pra CPF", ""},
    {"Pedido de Venda", "", "confvenvispedoutven", 'F', "Vendedor vizualiza os pedidos de outro vendedor", ""},
    {"Pedido de Venda", "", "conf_usa_cortes", 'F', "Usa Controle de Cortes", ""},
    {"Pedido de Venda", "", "conf_altera_pp", 'F', "Altera Plano de Pagamento", ""},
    {"Pedido de Venda", "", "conf_emi_msg_pp_dife", 'F', "Emite mensagem p/ plano de pagamento diferente do máximo", ""},
    {"Pedido de Venda", "", "confpercdescpv", 'N', "Perc Máx de desconto no valor total do pedido", ""},
    {"Pedido de Venda", "", "conf_usa_qtde_frac", 'F', "Usa quantidade fracionada", ""},
    {"Pedido de Venda", "", "confpvstadisp", 'T', "Status dos Pedidos disponíveis", ""},
    {"Pedido de Venda", "", "conf_per_alt_pv_map", 'F', "Permite alterar pedido Mapeado", ""},
    {"Pedido de Venda", "", "conf_pv_usu_gerente", 'I', "Usuário Gerente", ""},
    {"Pedido de Venda", "", "conf_usa_pv_usu_gerente", 'F', "Utiliza validação do Gerente", ""},
    {"Pedido de Venda", "", "conf_ecf_usa_gaveta", 'F', "Usa Gaveta (ECF)", ""},
    {"Pedido de Venda", "", "confbloqgrupocliente", 'F', "Usa Bloqueio de Grupo de Cliente", ""},
    {"Pedido de Venda", "", "confusasolicitautorizdesc", 'R', "Usa Solicitação de Autorização de Desconto", "S=Sim;N=Não"},
    {"Pedido de Venda", "", "confpvpermiteuverepetida", 'F', "Usa Embalagem Repetida", ""},
    {"Pedido de Venda", "", "conf_usa_bloq_pv", 'F', "Usa Bloqueio de pedido", ""},
    {"Pedido de Venda", "", "conf_usa_pv_orc", 'F', "Inicia o pedido em ORÇAMENTO", ""},
    {"Pedido de Venda", "TeleMarkting", "conf_lay_col_disp_pvi", 'R', "LayOut de Busca de Produtos (Colunas exibidas)", "0=LayOut 1 - Código, Embalagem, Descrição, Referência, qtde, qtde. reservada , qtde. bloqueada, qtde. Divergente, Estoque Disp.;1=LayOut 2 - Código, Embalagem, Descrição, Referência, Estoque Disp, Cod. barras, Preço."},
    {"Pedido de Venda", "Balcão", "conf_cli_pvvarejo", 'I', "Cliente Padrão", ""},
    {"Pedido de Venda", "Balcão", "conf_rca_pvvarejo", 'I', "R.C.A. Padrão", ""},
    {"Pedido de Venda", "Balcão", "conf_opnf_pvvarejo", 'I', "Operação de Venda Padrão", ""},
    {"Pedido de Venda", "Balcão", "conf_tc_pvvarejo", 'I', "Cob Padrão", ""},
    {"Pedido de Venda", "Balcão", "conf_sug_desc_pvi", 'F', "Sugere Desconto no preço do Produto", ""},
    {"Pedido de Venda", "Balcão", "conf_pv_altera_rca", 'F', "Permite alterar RCA", ""},
    {"Pedido de Venda", "Balcão", "conf_pvvarejo_tc_disp", 'R', "Tipo de Conbrança Disponível", "0=Todos;1=Apenas do Cliente em questão"},
    {"Pedido de Venda", "Balcão", "conf_pv_permite_alterar_caixa", 'F', "Permite alterar o caixa", ""},
    {"Pedido de Venda", "Balcão", "conf_cx_pvvarejo", 'I', "Caixa Padrão", ""},
    {"Pedido de Venda", "Balcão", "conf_pp_pvvarejo", 'I', "Plano Padrão", ""},
    {"Pedido de Venda", "Balcão", "conf_apel_obrig_pvvarejo", 'F', "Apelido Obrigatório", ""},
    {"Pedido de Venda", "Balcão", "conf_efetiva_pvvarejo", 'F', "Efetiva na Tela Balcão", ""},
    {"Pedido de Venda", "Balcão", "confusafvnocaixabalcao", 'F', "Usa FV no Caixa Balcão", ""},
    {"Pedido de Venda", "Balcão", "confusadesdobramentocxbalcao", 'F', "Força efetivação no caixa balcão", ""},
    {"Pedido de Venda", "PDV", "conflpecf", 'I', "Livro de Preços", ""},
    {"Pedido de Venda", "PDV", "conflpclpecf", 'I', "Coluna", ""},
    {"Notas Fiscais - Saída", "", "confnfrave", 'F', "Usa Nota Fiscal Rave", ""},
    {"Notas Fiscais - Saída", "", "confsif", 'T', "Observação S.I.F. :", ""},
    {"Notas Fiscais - Saída", "", "conflayrascunho", 'R', "LayOut da Impressão do Rascunho", "1=LayOut 1;2=LayOut 2;3=LayOut 3;4=LayOut 4;5=LayOut 5;6=LayOut 6;7=LayOut 7;8=LayOut 8"},
    {"Notas Fiscais - Saída", "", "conf_usa_nfe", 'F', "Usa Nota Fiscal Eletrônica", ""},
    {"Notas Fiscais - Saída", "", "confimprdescnf", 'F', "Imprimir desconto aplicado na venda no DANFE", ""},
    {"Notas Fiscais - Saída", "", "confenviarcodbarsefaz", 'F', "Envia Cod.Bar. para SEFAZ", ""},
    {"Notas Fiscais - Saída", "", "confnfenviaeanprincipal", 'F', "Imprimir Cod.Bar da Embalagem Principal no DANFE", ""},
    {"Notas Fiscais - Entrada", "Custos", "confdifcustoentrada", 'N', "Perc. de diferença no custo aceito:", ""},
    {"Notas Fiscais - Entrada", "Custos", "confusafretecustoentr", 'F', "Usa Frete", ""},
    {"Notas Fiscais - Entrada", "Custos", "confusaipicustoentr", 'F', "Usa IPI", ""},
    {"Notas Fiscais - Entrada", "Custos", "confusastcustoentr", 'F', "Usa Subst. Tributária", ""},
    {"Notas Fiscais - Entrada", "Custos", "confusaoutrasdespcustoentr", 'F', "Usa Outras Despesas", ""},
    {"Notas Fiscais - Entrada", "Custos", "confusaoutrasdespforncustoentr", 'F', "Usa Outras Despesas Fornecedor", ""},
    {"Notas Fiscais - Entrada", "Custos", "conf_atualiza_custo_empresas", 'F', "Alimenta custo em todas as empresas", ""},
    {"Notas Fiscais - Entrada", "Entrada Cega", "confusaentradacega", 'F', "Usa Entrada Cega", ""},
    {"Notas Fiscais - Entrada", "", "conf_cadastra_pro_nf_entr", 'F', "Cadastra Produto na entrada", ""},
    {"Produção", "Ordem de Produção", "conf_lay_impr_op", 'R', "LayOut da Impressão da Ordem de Produção", "0=LayOut 1 - Impressão Matricial;1=LayOut 2 - Impressão Jato de Tinta"},
    {"Relatórios Jasper", "", "conf_jasper_ip", 'T', "Endereço IP", ""},
    {"Relatórios Jasper", "", "conf_jasper_porta", 'T', "Porta", ""},
    {"Relatórios Jasper", "", "conf_jasper_caminho", 'T', "Caminho", ""},
    {"Relatórios Jasper", "", "conf_jasper_banco", 'T', "Banco de Dados", ""},
    {"Relatórios Jasper", "", "conffantasiarazao", 'R', "Representação Cliente", "R=Razão;F=Fantasia"},
    {"Boleto Laser", "", "conf_tipo_dt_emi_remessa", 'R', "Tipo de Data Emissão Remessa", "0=Dt Lanc - Modificável em Renegociação/Efetivação;1=Dt Emi - Dt. Emissão da Nota"},
    {"Força de Vendas", "", "conf_fv_perc_min", 'N', "Margem Mínima de Preço", ""},
    {"Força de Vendas", "", "conf_fv_perc_max", 'N', "Margem Máxima de Preço", ""},
    {"Força de Vendas", "", "conf_fv_recusa_lim_cred", 'F', "Recusa Pedido por Limite de Crédito Excedido", ""},
    {"Força de Vendas", "", "conf_fv_sempre_pendente", 'F', "Recebe Pedido Sempre Pendente", ""},
    {"Força de Vendas", "", "conf_fv_sempre_bloqueado", 'F', "Recebe Pedido Sempre Bloqueado", ""},
    {"Força de Vendas", "", "conf_fv_usa_pp_cli_padrao", 'F', "Usa Plano de Pag Padrão (Máximo) do Cliente", ""},
    {"Força de Vendas", "", "conf_fv_recusa_item_sem_est", 'F', "Recusa Item sem Estoque", ""},
    {"Força de Vendas", "", "conf_fv_vende_bo_opnf_n_contab", 'F', "Vende com Boleto em operações 'G'", ""},
    {"Força de Vendas", "", "conf_fv_pv_clibloq", 'F', "Aceita Pedido(Pendente) para Cliente Bloqueado", ""},
    {"Força de Vendas", "", "confcondicaocortepvfv", 'R', "No caso de ocorrer Cortes", "A=Mantém o status obtido no processamento anterior (A);P=Aceita o pedido como pendente (P);R=Recusa o pedido (R)"},
    {"Força de Vendas", "", "confvincularboniftroca", 'R', "Vincular Bonificação/Troca", "S=Sim;N=Não"},
    {"Força de Vendas", "", "conf_fv_doc_mult_emp", 'F', "Recusa pedido com financeiro aberto em multiplas empresas", ""},
    {"Força de Vendas", "B2B", "conf_b2b_sempre_pendente", 'F', "Recebe Pedido Sempre Pendente", ""},
    {"Cliente", "", "conf_usa_abastecimento", 'F', "Usa Abastecimento de Mercadoria", ""},
    {"Cliente", "", "conf_livro_cli_dados_gerenciais", 'F', "Usa Senha Livro preço/Dados Gerenciais", ""},
    {"Cliente", "", "conf_permite_cpf_repetido", 'F', "Permite cadastrar cliente com mesmo CNPJ/CPF", ""},
    {"Cliente", "", "confbloqgrupocliente", 'R', "Bloquear Grupo de Cliente", "S=Sim;N=Não"},
    {"Cliente", "Bloquear Cliente Sem Venda", "confbloqclisemvenda", 'I', "Bloquear cliente por:", ""},
    {"Carregamento", "", "confbloqmotefetpend", 'I', "Bloqueia motorista com acerto pendente a", ""},
    {"Financeiro", "Efetivação Automática", "confefetivarauto", 'R', "Ativar Efetivação Automática", "S=Sim;N=Não"},
    {"Financeiro", "Efetivação Automática", "confcxefetautomatica", 'I', "Caixa Para Efetivação Automática", ""},
    {"Financeiro", "Contas de Transferencia entre caixas", "confcontadebtransfcx", 'I', "Débito", ""},
    {"Financeiro", "Contas de Transferencia entre caixas", "confcontacredtransfcx", 'I', "Crédito", ""},
    {"Financeiro", "", "confusadtentregaparagerarfin", 'R', "Usar Data De Entrega p/ Gerar Financeiro", "S=Sim;N=Não"},
    {"Contas a Pagar", "", "confusaautorizacaocpag", 'R', "Usa Autorização de Contas a Pagar", "S=Sim;N=Não"},
    {"Meta", "", "conftipometa", 'R', "Tipo de Meta", "EMPRESA_VENDEDOR=Meta Vendedor;VENDEDOR_DISTRIBUICAO=Meta Vendedor por Distribuição;VENDEDOR_CATEGORIA=Meta Vendedor por Categoria"},
    {"Regua de cobrança", "E-mail", "conf_regua_host", 'T', "Host", ""},
    {"Regua de cobrança", "E-mail", "conf_regua_porta", 'T', "Porta", ""},
    {"Regua de cobrança", "E-mail", "conf_regua_email", 'T', "Usuário", ""},
    {"Regua de cobrança", "E-mail", "conf_regua_from", 'T', "De:", ""},
    {"Regua de cobrança", "E-mail", "conf_regua_assunto", 'T', "Assunto", ""},
    {"Regua de cobrança", "E-mail", "conf_regua_email_senha", 'P', "Senha", ""},
    {"Regua de cobrança", "E-mail", "conf_regua_ssl", 'C', "SSL", "S;N"},
    {"Regua de cobrança", "E-mail", "conf_regua_tsl", 'C', "TLS", "S;N"},
};

// Controls the screens and their handlers know by name.
const char* NomeEspecial(const QString& coluna)
{
    static const std::pair<const char*, const char*> nomes[] = {
        {"confdirinst", "DBEdit1"},           {"confdirlogoinicial", "DBEdit9"},
        {"confmappv", "DBCheckBox6"},         {"conf_agrup_doc_baixa", "DBCheckBox4"},
        {"conf_permite_agrup_cob_dist", "DBCheckBox23"}};
    for (const auto& [c, n] : nomes)
        if (coluna == QLatin1String(c))
            return n;
    return nullptr;
}

// Controls whose keys reach them unchanged (no upper case, no Enter as Tab): paths, database names, passwords
// and the SMS text.
bool TeclasLivres(const QWidget* w)
{
    if (!w)
        return false;
    static const char* const nomes[] = {"conf_jasper_caminho", "conf_jasper_banco", "ccptcseq", "pdvpass",
                                        "EditSMS", "conf_regua_email_senha"};
    for (const char* n : nomes)
        if (w->objectName() == QLatin1String(n))
            return true;
    return false;
}

QStringList Numeros(int ate)
{
    QStringList l;
    for (int i = 0; i <= ate; ++i)
        l << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return l;
}

} // namespace

TGanchosFormConf& GanchosFormConf()
{
    static TGanchosFormConf g;
    return g;
}

TFormConf::TFormConf(TDMConf* dm, QWidget* parent) : TFormBase(parent), m_dm(dm ? dm : DMConf())
{
    if (!m_dm)
        throw std::logic_error("TFormConf: the configuration data module does not exist");
    setObjectName(QStringLiteral("FormConf"));
    setWindowTitle(QStringLiteral("Configurações do Sistema"));
    resize(860, 640);
    CriarControles();

    // Rights: inserting and deleting configuration rows are never offered; altering follows the menu entry.
    m_podeAlterar = GanchosFormConf().PodeAlterar ? GanchosFormConf().PodeAlterar(this)
                                                  : ObterPermissoesTela(QStringLiteral("ie")).Alterar;

    m_dm->TelaAposRolar = [this] { AposRolar(); };
    m_dm->TelaEstadoMudou = [this] { EstadoMudou(); };
    m_dm->TelaNovoRegistro = [this] {
        if (auto* e = findChild<QWidget*>(QStringLiteral("DBEdit1")))
            e->setFocus();
    };
    m_dm->TelaAntesGravar = [this] { ValidarAntesGravar(); };
    EstadoMudou();
}

TFormConf::~TFormConf()
{
    // The data module's handlers skip the screen from now on.
    m_dm->TelaAposRolar = nullptr;
    m_dm->TelaEstadoMudou = nullptr;
    m_dm->TelaNovoRegistro = nullptr;
    m_dm->TelaAntesGravar = nullptr;
}

QWidget* TFormConf::Pagina(const QString& aba)
{
    if (QWidget* p = m_paginas.value(aba))
        return p;
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("Tab_") + QString::number(m_paginas.size()));
    auto* l = new QVBoxLayout(p);
    l->addStretch(1);
    rolagem->setWidget(p);
    PageControl1->addTab(rolagem, aba);
    m_paginas.insert(aba, p);
    return p;
}

QGroupBox* TFormConf::Grupo(const QString& aba, const QString& grupo)
{
    const QString chave = aba + QLatin1Char('|') + grupo;
    if (QGroupBox* g = m_grupos.value(chave))
        return g;
    QWidget* p = Pagina(aba);
    auto* g = new QGroupBox(grupo);
    new QFormLayout(g);
    auto* l = static_cast<QVBoxLayout*>(p->layout());
    l->insertWidget(l->count() - 1, g);
    m_grupos.insert(chave, g);
    return g;
}

void TFormConf::CriarControles()
{
    auto* raiz = new QVBoxLayout(AreaCliente());
    auto* barra = new QHBoxLayout;
    auto botao = [&](QPushButton*& b, const char* nome, const QString& texto) {
        b = new QPushButton(texto);
        b->setObjectName(QString::fromLatin1(nome));
        barra->addWidget(b);
    };
    botao(tbNovo, "tbNovo", QStringLiteral("&Novo"));
    botao(tbAlterar, "tbAlterar", QStringLiteral("&Alterar"));
    botao(tbGravar, "tbGravar", QStringLiteral("&Gravar"));
    botao(tbExcluir, "tbExcluir", QStringLiteral("&Excluir"));
    botao(tbSair, "tbSair", QStringLiteral("&Sair"));
    barra->addStretch(1);
    raiz->addLayout(barra);
    connect(tbAlterar, &QPushButton::clicked, this, [this] { tbAlterarClick(); });
    connect(tbGravar, &QPushButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbSair, &QPushButton::clicked, this, [this] { tbSairClick(); });

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1);

    TDataSource* ds = &m_dm->DsConf;
    QSet<QString> usados;
    for (const TItemConf& it : kItens) {
        const QString coluna = QString::fromUtf8(it.coluna);
        const QString legenda = QString::fromUtf8(it.legenda);
        QString nome = coluna;
        if (const char* especial = NomeEspecial(coluna))
            nome = QString::fromLatin1(especial);
        if (usados.contains(nome))
            nome += QStringLiteral("_2");
        usados.insert(nome);

        const QString grupo = QString::fromUtf8(it.grupo);
        QGroupBox* g = Grupo(QString::fromUtf8(it.aba), grupo.isEmpty() ? QStringLiteral(" ") : grupo);
        auto* form = static_cast<QFormLayout*>(g->layout());
        QWidget* controle = nullptr;
        switch (it.tipo) {
        case 'F': {
            auto* c = new TDBCheckBox;
            c->setText(legenda);
            c->SetDataSource(ds);
            c->SetDataField(coluna);
            form->addRow(c);
            controle = c;
            break;
        }
        case 'R': {
            auto* r = new TDBRadioGroup(legenda);
            r->setObjectName(nome);
            QStringList itens, valores;
            for (const QString& par : QString::fromUtf8(it.codigos).split(u';')) {
                const int p = par.indexOf(u'=');
                valores << par.left(p);
                itens << par.mid(p + 1);
            }
            r->SetItems(itens, valores);
            r->SetDataSource(ds);
            r->SetDataField(coluna);
            form->addRow(r);
            controle = r;
            break;
        }
        case 'C': {
            auto* c = new TDBComboBox;
            const QStringList valores = QString::fromUtf8(it.codigos).split(u';');
            c->SetItems(valores, valores);
            c->SetDataSource(ds);
            c->SetDataField(coluna);
            auto* rotulo = new QLabel(legenda);
            rotulo->setObjectName(QStringLiteral("Label_") + nome);
            form->addRow(rotulo, c);
            controle = c;
            break;
        }
        default: {
            auto* e = new TDBEdit;
            e->SetDataSource(ds);
            e->SetDataField(coluna);
            auto* rotulo = new QLabel(legenda);
            rotulo->setObjectName(QStringLiteral("Label_") + nome);
            if (it.tipo == 'P') {
                e->setEchoMode(QLineEdit::Password);
                e->setPlaceholderText(QStringLiteral("(não alterada)"));
            }
            if (it.tipo == 'N')
                TCompCtrl::Create(e)->FiltrarDecimal();
            else if (it.tipo == 'I')
                TCompCtrl::Create(e)->FiltrarNumerico();
            else
                TCompCtrl::Create(e);
            if (EhColunaLookup(coluna)) {
                form->addRow(rotulo, LinhaLookup(e, coluna));
            } else if (coluna == QLatin1String("confdirinst") || coluna == QLatin1String("confdirlogoinicial")) {
                auto* linha = new QWidget;
                auto* hl = new QHBoxLayout(linha);
                hl->setContentsMargins(0, 0, 0, 0);
                hl->addWidget(e);
                auto* b = new QToolButton;
                b->setText(QStringLiteral("..."));
                hl->addWidget(b);
                if (coluna == QLatin1String("confdirinst")) {
                    SbDir = b;
                    b->setObjectName(QStringLiteral("SbDir"));
                    connect(b, &QToolButton::clicked, this, [this] { SbDirClick(); });
                } else {
                    SbDir1 = b;
                    b->setObjectName(QStringLiteral("SbDir1"));
                    connect(b, &QToolButton::clicked, this, [this] { SbDir1Click(); });
                }
                form->addRow(rotulo, linha);
            } else {
                form->addRow(rotulo, e);
            }
            controle = e;
            break;
        }
        }
        controle->setObjectName(nome);
        controle->setProperty("coluna", coluna);
    }

    // Map order, stored as the list position plus one.
    {
        auto* form = static_cast<QFormLayout*>(Grupo(QStringLiteral("Configurações 2"),
                                                     QStringLiteral("Mapa de Separação"))->layout());
        ComboOrdemMapa = new QComboBox;
        ComboOrdemMapa->setObjectName(QStringLiteral("ComboOrdemMapa"));
        ComboOrdemMapa->addItems({QStringLiteral("Endereço - Descrição"),
                                  QStringLiteral("Endereço - Referência - Descrição")});
        form->addRow(new QLabel(QStringLiteral("Ordem do Mapa:")), ComboOrdemMapa);
    }
    // Memos written by their own statements.
    {
        auto* g = Grupo(QStringLiteral("Notas Fiscais - Saída"), QStringLiteral("Obs. da Nota Fiscal"));
        MemoMensNF = new QPlainTextEdit;
        MemoMensNF->setObjectName(QStringLiteral("MemoMensNF"));
        static_cast<QFormLayout*>(g->layout())->addRow(MemoMensNF);
        g = Grupo(QStringLiteral("Configurações 4"), QStringLiteral("Obs. do Romaneio"));
        MemoObsRomaneio = new QPlainTextEdit;
        MemoObsRomaneio->setObjectName(QStringLiteral("MemoObsRomaneio"));
        static_cast<QFormLayout*>(g->layout())->addRow(MemoObsRomaneio);
    }
    // The sales-force reception interval: hours, minutes and seconds of its start and end.
    {
        auto* g = Grupo(QStringLiteral("Força de Vendas"), QStringLiteral("Intervalo de Recepção de Pedidos"));
        auto lista = [](QComboBox*& c, const char* nome, int ate) {
            c = new QComboBox;
            c->setObjectName(QString::fromLatin1(nome));
            c->addItems(Numeros(ate));
            c->setCurrentIndex(-1);
        };
        auto linha = [&](const QString& rotulo, QComboBox*& h, const char* nh, QComboBox*& m, const char* nm,
                         QComboBox*& s, const char* ns) {
            lista(h, nh, 23);
            lista(m, nm, 59);
            lista(s, ns, 59);
            auto* w = new QWidget;
            auto* hl = new QHBoxLayout(w);
            hl->setContentsMargins(0, 0, 0, 0);
            hl->addWidget(h);
            hl->addWidget(m);
            hl->addWidget(s);
            hl->addStretch(1);
            static_cast<QFormLayout*>(g->layout())->addRow(new QLabel(rotulo), w);
        };
        linha(QStringLiteral("Início:"), cbHoraIniFV, "cbHoraIniFV", cbMinIniFV, "cbMinIniFV", cbSegIniFV,
              "cbSegIniFV");
        linha(QStringLiteral("Fim:"), cbHoraFimFV, "cbHoraFimFV", cbMinFimFV, "cbMinFimFV", cbSegFimFV, "cbSegFimFV");
    }
    // Printers and the printer of each printing service.
    {
        QWidget* p = Pagina(QStringLiteral("Impressões automáticas"));
        auto* l = static_cast<QVBoxLayout*>(p->layout());
        DBGridImpressora = new TDBGrid(&m_dm->DsImpressora);
        DBGridImpressora->setObjectName(QStringLiteral("DBGridImpressora"));
        DBGridImpressora->AdicionarColuna(QStringLiteral("impr_nome"), QStringLiteral("Nome"), 250);
        DBGridImpressora->AdicionarColuna(QStringLiteral("impr_porta"), QStringLiteral("Porta"), 250);
        DBGridEsi = new TDBGrid(&m_dm->DsEsi);
        DBGridEsi->setObjectName(QStringLiteral("DBGridEsi"));
        l->insertWidget(l->count() - 1, DBGridImpressora);
        l->insertWidget(l->count() - 1, DBGridEsi);
    }
    // The default client, its price books and collection types.
    {
        const QString aba = QStringLiteral("Cliente Padrão");
        auto* g = Grupo(aba, QStringLiteral("Cliente Padrão"));
        auto* form = static_cast<QFormLayout*>(g->layout());
        {
            auto* e = new TDBEdit(&m_dm->DsConfCliPadrao, QStringLiteral("ccpplpgcod"));
            e->setObjectName(QStringLiteral("ccpplpgcod"));
            form->addRow(new QLabel(QStringLiteral("Plano")), LinhaLookup(e, QStringLiteral("ccpplpgcod")));
        }
        const std::pair<const char*, const char*> campos[] = {
            {"ccpvllim", "Valor do Limite"}, {"ccpdiasvenclim", "Qtde Dias"},
            {"ccppzmax", "Prazo Max."}, {"ccpvlminped", "Vl. Min. Pedido"}, {"ccpvlminbol", "Vl. Min. Boleto"},
            {"ccpdespbol", "Vl. Despesas"}};
        for (const auto& [coluna, legenda] : campos) {
            auto* e = new TDBEdit(&m_dm->DsConfCliPadrao, QString::fromLatin1(coluna));
            e->setObjectName(QString::fromLatin1(coluna));
            const bool decimal = QByteArray(coluna).startsWith("ccpv") || QByteArray(coluna) == "ccpdespbol";
            if (decimal)
                TCompCtrl::Create(e)->FiltrarDecimal();
            else
                TCompCtrl::Create(e)->FiltrarNumerico();
            form->addRow(new QLabel(QString::fromUtf8(legenda)), e);
        }
        for (const auto& [coluna, legenda] : {std::pair{"ccpbloq", "Bloqueado"}, std::pair{"ccpnegociacao", "Em Negociação"}}) {
            auto* c = new TDBCheckBox;
            c->setObjectName(QString::fromLatin1(coluna));
            c->setText(QString::fromUtf8(legenda));
            c->SetDataSource(&m_dm->DsConfCliPadrao);
            c->SetDataField(QString::fromLatin1(coluna));
            form->addRow(c);
        }
        auto* obs = new TDBMemo;
        obs->setObjectName(QStringLiteral("ccpbloqobs"));
        obs->SetDataSource(&m_dm->DsConfCliPadrao);
        obs->SetDataField(QStringLiteral("ccpbloqobs"));
        TCompCtrl::Create(obs)->FiltrarMaiuscula();
        form->addRow(new QLabel(QStringLiteral("Obs. Bloqueio")), obs);
        DBGridCliPadraoLP = new TDBGrid(&m_dm->DsConfCliPadraoLP);
        DBGridCliPadraoLP->setObjectName(QStringLiteral("DBGridCliPadraoLP"));
        DBGridCliPadraoLP->AdicionarColuna(QStringLiteral("ccplplpcod"), QStringLiteral("Livro de Preço"), 120);
        DBGridCliPadraoLP->AdicionarColuna(QStringLiteral("ccplpuf"), QStringLiteral("UF"), 40);
        form->addRow(DBGridCliPadraoLP);
        DBGridCliPadraoTC = new TDBGrid(&m_dm->DsConfCliPadraoTC);
        DBGridCliPadraoTC->setObjectName(QStringLiteral("DBGridCliPadraoTC"));
        DBGridCliPadraoTC->AdicionarColuna(QStringLiteral("ccptctccod"), QStringLiteral("Código"), 70);
        DBGridCliPadraoTC->AdicionarColuna(QStringLiteral("tcdes"), QStringLiteral("Descrição"), 250)->SetReadOnly(true);
        DBGridCliPadraoTC->AdicionarColuna(QStringLiteral("ccptcseq"), QStringLiteral("Sequência"), 70);
        form->addRow(DBGridCliPadraoTC);
    }
    // The collection rule editor.
    {
        QWidget* p = Pagina(QStringLiteral("Regua de cobrança"));
        auto* l = static_cast<QVBoxLayout*>(p->layout());
        GroupBox45 = new QGroupBox(QStringLiteral("Régua"));
        GroupBox45->setObjectName(QStringLiteral("GroupBox45"));
        auto* form = new QFormLayout(GroupBox45);
        EditDias = new QLineEdit;
        EditDias->setObjectName(QStringLiteral("EditDias"));
        TCompCtrl::Create(EditDias)->FiltrarNumerico();
        MemoRegua = new QPlainTextEdit;
        MemoRegua->setObjectName(QStringLiteral("MemoRegua"));
        EditSMS = new QLineEdit;
        EditSMS->setObjectName(QStringLiteral("EditSMS"));
        EditSMS->setMaxLength(140);
        form->addRow(new QLabel(QStringLiteral("Dias")), EditDias);
        form->addRow(new QLabel(QStringLiteral("Mensagem")), MemoRegua);
        form->addRow(new QLabel(QStringLiteral("SMS")), EditSMS);
        DBGridRegua = new TDBGrid(&m_dm->DsConfReguaCob);
        DBGridRegua->setObjectName(QStringLiteral("DBGridRegua"));
        DBGridRegua->SetReadOnly(true);
        DBGridRegua->AdicionarColuna(QStringLiteral("confreguacob_dias"), QStringLiteral("Dias"), 60);
        DBGridRegua->AdicionarColuna(QStringLiteral("confreguacob_mensagem"), QStringLiteral("Mensagem"), 350);
        DBGridRegua->AdicionarColuna(QStringLiteral("confreguacob_sms"), QStringLiteral("SMS"), 250);
        DBGridRegua->OnDblClick = [this](TDBGrid&) { DBGridReguaDblClick(); };
        form->addRow(DBGridRegua);
        bbTestar = new QPushButton(QStringLiteral("Testar"));
        bbTestar->setObjectName(QStringLiteral("bbTestar"));
        connect(bbTestar, &QPushButton::clicked, this, [this] { bbTestarClick(); });
        l->insertWidget(l->count() - 1, GroupBox45);
        l->insertWidget(l->count() - 1, bbTestar);
        TEventosControle::De(EditDias)->OnExit = [this](QWidget*) { EditDiasExit(); };
        TEventosControle::De(EditSMS)->OnKeyPress = [this](QWidget*, QChar& k) { EditSMSKeyPress(k); };
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* depois) {
            if (antes && GroupBox45->isAncestorOf(antes) && !(depois && GroupBox45->isAncestorOf(depois)))
                GroupBox45Exit();
        });
    }
    // Point-of-sale settings and terminals.
    {
        const QString aba = QStringLiteral("PDV");
        auto* form = static_cast<QFormLayout*>(Grupo(aba, QStringLiteral("Configurações do PDV"))->layout());
        const std::pair<const char*, const char*> flags[] = {
            {"conf_pdvusagaveta", "Usa gaveta"}, {"conf_pdvusabalanca", "Usa balança"},
            {"conf_pdvusaconcentrador", "Usa concentrador"}, {"conf_pdvusatef", "UsaTEF"},
            {"conf_pdvpreviewdanfe", "Usa preview DANFE"}, {"conf_pdvusarca", "Usa RCA"},
            {"conf_pdvusaclientecart", "Usa cliente carteira"}, {"conf_pdvimprimeped", "Imprime pedido"},
            {"conf_pdvpermitefecharcaixa", "Permite fechar caixa com documentos não enviados"},
            {"conf_pdvusabuscaproduto", "Usa busca de produtos"}, {"conf_pdvusasincronismo", "Usa sincronismo"},
            {"conf_pdvenvcont", "Envia contigência automaticamente"}};
        for (const auto& [coluna, legenda] : flags) {
            auto* c = new TDBCheckBox;
            c->setObjectName(QString::fromLatin1(coluna));
            c->setText(QString::fromUtf8(legenda));
            c->SetDataSource(&m_dm->DsPDV);
            c->SetDataField(QString::fromLatin1(coluna));
            form->addRow(c);
        }
        auto* amb = new TDBRadioGroup(QStringLiteral("Tipo de desconto"));
        amb->setObjectName(QStringLiteral("conf_pdvambientedesc"));
        amb->SetItems({QStringLiteral("Cabeçalho"), QStringLiteral("Item")}, {QStringLiteral("C"), QStringLiteral("P")});
        amb->SetDataSource(&m_dm->DsPDV);
        amb->SetDataField(QStringLiteral("conf_pdvambientedesc"));
        form->addRow(amb);
        const std::pair<const char*, const char*> textos[] = {
            {"conf_pdvopnfnf", "OPNF NFce"}, {"conf_pdvopnfdoc", "OPNF PV"}, {"conf_pdvnfessltype", "SSLType"},
            {"conf_pdvnfesslcryptlib", "SSLCryptLib"}, {"conf_pdvnfesslhttplib", "SSLHttpLib"},
            {"conf_pdvnfessllib", "SSLLib"}, {"conf_pdvnfesslxmlsignlib", "SSLXmlSignLib"}};
        for (const auto& [coluna, legenda] : textos) {
            auto* e = new TDBEdit(&m_dm->DsPDV, QString::fromLatin1(coluna));
            e->setObjectName(QString::fromLatin1(coluna));
            if (EhColunaLookup(QString::fromLatin1(coluna))) {
                form->addRow(new QLabel(QString::fromUtf8(legenda)), LinhaLookup(e, QString::fromLatin1(coluna)));
            } else {
                TCompCtrl::Create(e);
                form->addRow(new QLabel(QString::fromUtf8(legenda)), e);
            }
        }
        DBGridPDVi = new TDBGrid(&m_dm->DsPDVi);
        DBGridPDVi->setObjectName(QStringLiteral("DBGridPDVi"));
        const std::pair<const char*, const char*> colunas[] = {
            {"pdvdes", "Descrição"}, {"pdvnum", "Número"}, {"pdvcxcod", "Caixa"}, {"pdvclipadrao", "Cliente Padrão"},
            {"pdvip", "Endereço"}, {"pdvdb", "Banco de Dados"}, {"pdvporta", "Porta"}, {"pdvusu", "Usuário"},
            {"pdvpass", "Senha"}};
        for (const auto& [coluna, titulo] : colunas)
            DBGridPDVi->AdicionarColuna(QString::fromLatin1(coluna), QString::fromUtf8(titulo), 100);
        form->addRow(DBGridPDVi);
    }

    CriarLookups();
    CriarPaineis();

    if (auto* c = findChild<TDBCheckBox*>(QStringLiteral("DBCheckBox6")))
        connect(c, &QCheckBox::toggled, this, [this] { DBCheckBox6Click(); });
    if (auto* c = findChild<TDBCheckBox*>(QStringLiteral("DBCheckBox4")))
        connect(c, &QCheckBox::clicked, this, [this] { DBCheckBox4Click(); });
    if (auto* c = findChild<TDBCheckBox*>(QStringLiteral("DBCheckBox23")))
        connect(c, &QCheckBox::clicked, this, [this] { DBCheckBox23Click(); });
    if (auto* c = findChild<TDBCheckBox*>(QStringLiteral("conf_alt_cx_func")))
        connect(c, &QCheckBox::clicked, this, [this] { DBCheckBox4Click(); });
    DBCheckBox6Click();
}

// ---- code lookups and entry panels ----------------------------------------------------------------------------

namespace {

// The lookups of the code edits: by-code and listing SELECTs (empty listing: built from table, key and
// description by TCriadorSQL).
struct TLookupConf {
    const char* coluna;
    const char* porCodigo;
    const char* listagem;
};

const char* const kSQLOpnfCodigo =
    "select opnfdes || ' - ' || opnfsta from opnf where opnfcod = :0 and opnfnat = 'S' and opnftopnfcod in "
    "('VE', 'VV') and opnfsta <> 'C' and opnfsit <> 'I'";
const char* const kSQLOpnfListagem =
    "select opnfcod, opnfdes || ' - ' || opnfsta as Descrição from opnf where opnfnat = 'S' and opnftopnfcod in "
    "('VE', 'VV') and opnfsta <> 'C' and opnfsit <> 'I' and opnfdes || ' - ' || opnfsta like :0 order by 2";

const TLookupConf kLookups[] = {
    {"conf_pv_usu_gerente", "select pardes from par join usu on usufunparcod=:0 and usufunparcod=parcod",
     "select usufunparcod,pardes as Descrição from par join usu on usufunparcod=parcod where cast(pardes as "
     "varchar(254)) like :0 order by pardes"},
    {"conf_cli_pvvarejo", "select pardes from par join cli on cliparcod=:0 and cliparcod=parcod",
     "select cliparcod,pardes as Descrição from par join cli on cliparcod=parcod join mun on muncod=parmuncod "
     "where cast(pardes as varchar(254)) like :0 order by pardes"},
    {"conf_rca_pvvarejo", "select pardes from par join rca on parcod=:0 and parsit='A' and rcaparcod=parcod",
     "select rcaparcod,pardes as Descrição,parcnpjcpf as CPF from par join rca on Cast(pardes as VarChar(254)) "
     "like :0 and parsit='A' and rcaparcod=parcod order by pardes"},
    {"conf_opnf_pvvarejo", kSQLOpnfCodigo, kSQLOpnfListagem},
    {"conf_pdvopnfnf", kSQLOpnfCodigo, kSQLOpnfListagem},
    {"conf_pdvopnfdoc", kSQLOpnfCodigo, kSQLOpnfListagem},
    {"conf_tc_pvvarejo", "select tcdes from tc where tccod=:0 and tccom = 'S' ",
     "select tccod,tcdes as Descrição from tc where tccom = 'S' and cast(tcdes as varchar(254)) like :0 order by "
     "tcdes"},
    {"conf_cx_pvvarejo", "cx", "cxcod"},
    {"confcxefetautomatica", "cx", "cxcod"},
    {"conf_pp_pvvarejo", "plpg", "plpgcod"},
    {"ccpplpgcod", "plpg", "plpgcod"},
    {"conflpecf", "lp", "lpcod"},
};

const TLookupConf* LookupDe(const QString& coluna)
{
    for (const TLookupConf& l : kLookups)
        if (coluna == QLatin1String(l.coluna))
            return &l;
    return nullptr;
}

TObterSQLEvento CallbackLookup(const TLookupConf& l)
{
    const QString a = QString::fromUtf8(l.porCodigo), b = QString::fromUtf8(l.listagem);
    if (!a.startsWith(QLatin1String("select"))) {
        const QString descricao = a + QStringLiteral("des as descricao");
        return TCriadorSQL(a, b, descricao).Callback();
    }
    return [a, b](QWidget*, quint8 tipo, QString& sql) {
        if (tipo == 1)
            sql = a;
        else if (tipo == 2)
            sql = b;
    };
}

} // namespace

bool TFormConf::EhColunaLookup(const QString& coluna) const
{
    return LookupDe(coluna) != nullptr;
}

QWidget* TFormConf::LinhaLookup(QLineEdit* codigo, const QString& coluna)
{
    auto* linha = new QWidget;
    auto* hl = new QHBoxLayout(linha);
    hl->setContentsMargins(0, 0, 0, 0);
    codigo->setMaximumWidth(90);
    hl->addWidget(codigo);
    auto* botao = new QToolButton;
    botao->setText(QStringLiteral("..."));
    botao->setObjectName(QStringLiteral("bb_") + coluna);
    hl->addWidget(botao);
    auto* descricao = new QLineEdit;
    descricao->setObjectName(QStringLiteral("Edit_") + coluna + QStringLiteral("_des"));
    descricao->setReadOnly(true);
    descricao->setFocusPolicy(Qt::NoFocus);
    hl->addWidget(descricao, 1);
    m_lookupsPendentes.append({codigo, descricao, botao, coluna});
    return linha;
}

void TFormConf::CriarLookups()
{
    for (const TLookupPendente& p : m_lookupsPendentes) {
        const TLookupConf* l = LookupDe(p.coluna);
        if (!l)
            continue;
        new TCriadorLookup(p.codigo, {p.descricao}, p.botao, CallbackLookup(*l));
        m_botoesLookup << p.botao;
    }
}

void TFormConf::PreencherDescricoes()
{
    for (const TLookupPendente& p : m_lookupsPendentes) {
        const TLookupConf* l = LookupDe(p.coluna);
        auto* codigo = qobject_cast<TDBEdit*>(p.codigo.data());
        TField* f = codigo ? codigo->Field() : nullptr;
        QString texto;
        if (l && f && !f->IsNull() && f->AsInteger() != 0) {
            QString sql;
            CallbackLookup(*l)(p.codigo, 1, sql);
            try {
                const QVariant v = AbrirConsultaValor(sql, f->AsInteger());
                texto = v.typeId() == QMetaType::QVariantList ? v.toList().value(0).toString() : v.toString();
            } catch (const std::exception&) {
                texto.clear(); // a register not installed yet: no description
            }
        }
        if (p.descricao)
            p.descricao->setText(texto);
    }
}

void TFormConf::CriarPaineis()
{
    // The default client's collection types: code (with its lookup), description and sequence.
    {
        auto* g = Grupo(QStringLiteral("Cliente Padrão"), QStringLiteral("Tipos de Cobrança"));
        auto* hl = new QHBoxLayout;
        EditCodTC = new QLineEdit;
        EditCodTC->setObjectName(QStringLiteral("EditCodTC"));
        auto* botao = new QToolButton;
        botao->setObjectName(QStringLiteral("bbTC"));
        botao->setText(QStringLiteral("..."));
        EditDesTC = new QLineEdit;
        EditDesTC->setObjectName(QStringLiteral("EditDesTC"));
        EditDesTC->setReadOnly(true);
        EditSeqTC = new QLineEdit;
        EditSeqTC->setObjectName(QStringLiteral("ccptcseq"));
        for (QWidget* w : {static_cast<QWidget*>(EditCodTC), static_cast<QWidget*>(botao),
                           static_cast<QWidget*>(EditDesTC), static_cast<QWidget*>(EditSeqTC)})
            hl->addWidget(w);
        static_cast<QFormLayout*>(g->layout())->addRow(hl);
        auto* lookup = new TCriadorLookup(EditCodTC, {EditDesTC}, botao, CallbackLookup(kLookups[6]));
        m_botoesLookup << botao;
        PainelTC = new TPainelGRID(DBGridCliPadraoTC);
        TQuery& q = m_dm->QConfCliPadraoTC;
        m_preparaPainelTC = [this, &q] {
            if (!q.Active() || m_painelTCPronto)
                return;
            PainelTC->AdicionarCampo(&q[QStringLiteral("ccptctccod")], EditCodTC, 0);
            PainelTC->AdicionarCampo(&q[QStringLiteral("tcdes")], EditDesTC, 1);
            PainelTC->AdicionarCampo(&q[QStringLiteral("ccptcseq")], EditSeqTC, 2);
            m_painelTCPronto = true;
        };
        PainelTC->DefinirLookup(lookup);
        m_paineisCampos << EditCodTC << botao << EditSeqTC;
    }
    // The point-of-sale terminals.
    {
        auto* g = Grupo(QStringLiteral("PDV"), QStringLiteral("Terminais"));
        auto* form = static_cast<QFormLayout*>(g->layout());
        const std::pair<const char*, const char*> campos[] = {
            {"pdvnum", "Número"}, {"pdvdes", "Descrição"}, {"pdvcxcod", "Caixa"},
            {"pdvclipadrao", "Cliente Padrão"}, {"pdvip", "Endereço"}, {"pdvdb", "Banco de Dados"},
            {"pdvporta", "Porta"}, {"pdvusu", "Usuário"}, {"pdvpass", "Senha"}};
        for (const auto& [campo, legenda] : campos) {
            auto* e = new QLineEdit;
            e->setObjectName(QStringLiteral("EditPDV_") + QString::fromLatin1(campo));
            if (QByteArray(campo) == "pdvpass") {
                e->setObjectName(QStringLiteral("pdvpass"));
                e->setEchoMode(QLineEdit::Password);
            }
            form->addRow(new QLabel(QString::fromUtf8(legenda)), e);
            m_camposPDV << qMakePair(QString::fromLatin1(campo), e);
            m_paineisCampos << e;
        }
        PainelPDV = new TPainelGRID(DBGridPDVi);
        m_preparaPainelPDV = [this] {
            TQuery& q = m_dm->QueryPDVi;
            if (!q.Active() || m_painelPDVPronto)
                return;
            for (int i = 0; i < m_camposPDV.size(); ++i)
                PainelPDV->AdicionarCampo(&q[m_camposPDV[i].first], m_camposPDV[i].second,
                                          i == 0 ? 0 : (i == m_camposPDV.size() - 1 ? 2 : 1));
            m_painelPDVPronto = true;
        };
    }
}

// ---- handlers --------------------------------------------------------------------------------------------------

void TFormConf::FormShow()
{
    TFormBase::FormShow();
    try {
        m_dm->QueryConf.Open(Sessao().Empresa);
        PrepararTela(this, nullptr);
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
    PageControl1->setCurrentIndex(0);
    EstadoMudou();
}

void TFormConf::FormKeyPress(QChar& Key)
{
    if (TeclasLivres(QApplication::focusWidget()))
        return;
    TFormBase::FormKeyPress(Key);
}

void TFormConf::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(&m_dm->QueryConf, Key, Shift, this, nullptr);
}

void TFormConf::FormClose(TCloseAction& Action)
{
    if (!FecharTela(this, &m_dm->QueryConf)) {
        Action = TCloseAction::caNone;
        return;
    }
    m_dm->QImpressora.Close();
    TFormBase::FormClose(Action);
}

void TFormConf::tbAlterarClick()
{
    if (!m_podeAlterar)
        return;
    try {
        m_dm->QueryConf.Edit();
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormConf::tbSairClick()
{
    close();
}

void TFormConf::ValidarAntesGravar()
{
    TField& perc = m_dm->QueryConf[QStringLiteral("conf_perc_fat_cpf")];
    const QString rotulo = QStringLiteral("percentual de limite de faturamento para CPF");
    const double v = perc.AsFloat();
    if (v < 0)
        throw TExcecaoDataSet(QStringLiteral("O valor de: ") + rotulo + QStringLiteral(" deve ser maior que ")
                                  + FormatFloat(QStringLiteral("#,##0.00"), 0),
                              &perc);
    if (v > 100)
        throw TExcecaoDataSet(QStringLiteral("O valor de: ") + rotulo + QStringLiteral(" deve ser menor que ")
                                  + FormatFloat(QStringLiteral("#,##0.00"), 100),
                              &perc);
}

void TFormConf::GravarMemos()
{
    const int empresa = m_dm->QueryConf[QStringLiteral("confempparcod")].AsInteger();
    if (MemoMensNF->toPlainText() != m_mensNFCarregada)
        ExecutarComando(QStringLiteral("update conf set confmensnf = :0 where confempparcod = :1"),
                        QVariantList{MemoMensNF->toPlainText(), empresa});
    if (MemoObsRomaneio->toPlainText() != m_obsRomaneioCarregada)
        ExecutarComando(QStringLiteral("update conf set conf_obs_romaneio = :0 where confempparcod = :1"),
                        QVariantList{MemoObsRomaneio->toPlainText(), empresa});
}

void TFormConf::tbGravarClick()
{
    TDataSet& q = m_dm->QueryConf;
    try {
        if (q.IsEditing()) {
            q[QStringLiteral("conf_ordem_map")].SetAsInteger(ComboOrdemMapa->currentIndex() + 1);
            auto hora = [](QComboBox* h, QComboBox* m, QComboBox* s) {
                if (h->currentIndex() < 0 || m->currentIndex() < 0 || s->currentIndex() < 0)
                    return QString();
                return h->currentText() + u':' + m->currentText() + u':' + s->currentText();
            };
            q[QStringLiteral("confhorarioinireceberfv")].SetAsString(hora(cbHoraIniFV, cbMinIniFV, cbSegIniFV));
            q[QStringLiteral("confhorariofimreceberfv")].SetAsString(hora(cbHoraFimFV, cbMinFimFV, cbSegFimFV));
        }
        m_dm->Gravar(this, [this] { GravarMemos(); });
        m_mensNFCarregada = MemoMensNF->toPlainText();
        m_obsRomaneioCarregada = MemoObsRomaneio->toPlainText();

        const QString logo = AbrirConsultaValor(QStringLiteral("select confdirlogoinicial from conf where confempparcod=:0"),
                                                Sessao().Empresa)
                                 .toString();
        if (GanchosFormConf().MostrarLogoInicial)
            GanchosFormConf().MostrarLogoInicial(!logo.isEmpty() && QFileInfo(logo).isFile() ? logo : QString());
    } catch (const EAbort&) {
    } catch (const TExcecaoDataSet& e) {
        if (e.Campo())
            e.Campo()->FocusControl();
        MostrarMensagem(e.message(), tmAdvertencia);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    EstadoMudou();
}

void TFormConf::AposRolar()
{
    TDataSet& q = m_dm->QueryConf;
    const bool temLinha = q.Active() && !q.IsEmpty();
    const int empresa = temLinha ? q[QStringLiteral("confempparcod")].AsInteger() : 0;
    m_mensNFCarregada = temLinha ? AbrirConsultaValor(QStringLiteral("select confmensnf from conf where confempparcod = :0"),
                                                      empresa).toString()
                                 : QString();
    m_obsRomaneioCarregada =
        temLinha ? AbrirConsultaValor(QStringLiteral("select conf_obs_romaneio from conf where confempparcod = :0"),
                                      empresa).toString()
                 : QString();
    MemoMensNF->setPlainText(m_mensNFCarregada);
    MemoObsRomaneio->setPlainText(m_obsRomaneioCarregada);
    ComboOrdemMapa->setCurrentIndex(temLinha ? q[QStringLiteral("conf_ordem_map")].AsInteger() - 1 : -1);

    // "HH:MM:SS" into three lists; another form leaves the lists empty.
    auto hora = [](const QString& t, QComboBox* h, QComboBox* m, QComboBox* s) {
        const bool ok = t.size() == 8 && t[2] == u':' && t[5] == u':';
        h->setCurrentIndex(ok ? h->findText(t.mid(0, 2)) : -1);
        m->setCurrentIndex(ok ? m->findText(t.mid(3, 2)) : -1);
        s->setCurrentIndex(ok ? s->findText(t.mid(6, 2)) : -1);
    };
    hora(temLinha ? q[QStringLiteral("confhorarioinireceberfv")].AsString() : QString(), cbHoraIniFV, cbMinIniFV,
         cbSegIniFV);
    hora(temLinha ? q[QStringLiteral("confhorariofimreceberfv")].AsString() : QString(), cbHoraFimFV, cbMinFimFV,
         cbSegFimFV);

    PreencherDescricoes();
    if (m_preparaPainelTC)
        m_preparaPainelTC();
    if (m_preparaPainelPDV)
        m_preparaPainelPDV();

    // The stored password is never shown; the edit only says whether one is stored.
    if (auto* senha = findChild<QLineEdit*>(QStringLiteral("conf_regua_email_senha")))
        senha->setPlaceholderText(temLinha && !q[QStringLiteral("conf_regua_email_senha")].IsNull()
                                          && !q[QStringLiteral("conf_regua_email_senha")].AsString().isEmpty()
                                      ? QStringLiteral("(senha gravada)")
                                      : QString());
}

void TFormConf::EstadoMudou()
{
    TDataSet& q = m_dm->QueryConf;
    const bool editando = q.Active() && q.IsEditing();
    const bool alterando = q.Active() && q.State() == TDataSetState::dsEdit;
    AtualizarBarraFerramentas(&m_dm->DsConf, this, false, m_podeAlterar, false);
    SbDir->setEnabled(editando);
    SbDir1->setEnabled(editando);
    ComboOrdemMapa->setEnabled(editando);
    MemoMensNF->setReadOnly(!editando);
    MemoObsRomaneio->setReadOnly(!editando);
    const QColor info = QApplication::palette().color(QPalette::ToolTipBase);
    for (TDBGrid* g : {DBGridImpressora, DBGridEsi}) {
        g->SetReadOnly(!editando);
        for (int i = 0; i < g->ColumnCount(); ++i)
            g->Columns(i)->SetColor(editando ? QColor() : info);
    }
    for (QComboBox* c : {cbHoraIniFV, cbMinIniFV, cbSegIniFV, cbHoraFimFV, cbMinFimFV, cbSegFimFV})
        c->setEnabled(alterando);
    DBGridCliPadraoTC->SetReadOnly(!alterando);
    for (QWidget* w : m_botoesLookup)
        w->setEnabled(alterando);
    for (QWidget* w : m_paineisCampos)
        w->setEnabled(alterando);
}

void TFormConf::SbDirClick()
{
    const QString pasta = QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione o Diretório"),
                                                            m_dm->QueryConf[QStringLiteral("confdirinst")].AsString());
    if (!pasta.isEmpty() && m_dm->QueryConf.IsEditing())
        m_dm->QueryConf[QStringLiteral("confdirinst")].SetAsString(pasta);
}

void TFormConf::SbDir1Click()
{
    QFileDialog dlg(this, QStringLiteral("Selecione o Logo"), PastaPrograma(),
                    QStringLiteral("Arquivos JPG (*.jpg);;Todos os Arquivos (*.*)"));
    dlg.setDefaultSuffix(QStringLiteral("jpg"));
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (ProvedorRespostas().ExecutarModal(dlg) != 1 || dlg.selectedFiles().isEmpty())
        return;
    if (m_dm->QueryConf.IsEditing())
        m_dm->QueryConf[QStringLiteral("confdirlogoinicial")].SetAsString(dlg.selectedFiles().first());
}

void TFormConf::bbTestarClick()
{
    TDataSet& q = m_dm->QueryConf;
    if (!q.Active() || q.IsEmpty())
        return;
    try {
        const QString corpo = AbrirConsultaValor(
            QStringLiteral("select confreguacob_mensagem from confreguacob where confreguacob_empparcod = :0 limit 1"),
            Sessao().Empresa).toString();
        auto texto = [&q](const char* c) { return q[QString::fromLatin1(c)].AsString(); };
        const bool ssl = texto("conf_regua_ssl") == QLatin1String("S");
        const bool tls = texto("conf_regua_tsl") == QLatin1String("S");
        if (GanchosFormConf().EnviarEmailTeste) {
            GanchosFormConf().EnviarEmailTeste(texto("conf_regua_host"), texto("conf_regua_porta"),
                                               texto("conf_regua_email"), texto("conf_regua_email_senha"),
                                               texto("conf_regua_from"), texto("conf_regua_assunto"), ssl, tls, corpo);
        } else {
            TMensagemEmail m;
            m.Host = texto("conf_regua_host");
            bool ok = false;
            m.Porta = texto("conf_regua_porta").trimmed().toInt(&ok);
            if (!ok || m.Porta <= 0)
                m.Porta = ssl ? 465 : 25;
            m.Usuario = texto("conf_regua_email");
            m.Senha = texto("conf_regua_email_senha");
            m.De = texto("conf_regua_from");
            m.NomeRemetente = texto("conf_regua_assunto");
            m.Assunto = texto("conf_regua_assunto");
            m.Para = {m.Usuario}; // the configured user's own address
            m.Corpo = corpo;
            m.SSL = ssl;
            m.TLS = tls;
            m.ConfirmacaoLeitura = true;
            EnviarEmail(m);
        }
        MostrarMensagem(QStringLiteral("E-mail de teste enviado."), tmInformacao);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormConf::DBCheckBox6Click()
{
    auto* c = findChild<QCheckBox*>(QStringLiteral("DBCheckBox6"));
    const bool visivel = c && c->isChecked();
    if (auto* e = findChild<QWidget*>(QStringLiteral("confmappvlay")))
        e->setVisible(visivel);
    if (auto* l = findChild<QWidget*>(QStringLiteral("Label_confmappvlay")))
        l->setVisible(visivel);
}

void TFormConf::DBCheckBox4Click()
{
    // Unchecking "Agrupa Lançamento na Baixa de Doc." or "Permite Alterar Caixa do Funcionário" unchecks
    // "Permite Agrupar com Cobranças Distintas".
    TDataSet& q = m_dm->QueryConf;
    if (!q.IsEditing())
        return;
    if (q[QStringLiteral("conf_agrup_doc_baixa")].AsString() != QLatin1String("S")
        || q[QStringLiteral("conf_alt_cx_func")].AsString() != QLatin1String("S"))
        if (q[QStringLiteral("conf_permite_agrup_cob_dist")].AsString() == QLatin1String("S"))
            q[QStringLiteral("conf_permite_agrup_cob_dist")].SetAsString(QStringLiteral("N"));
}

void TFormConf::DBCheckBox23Click()
{
    // Checking "Permite Agrupar com Cobranças Distintas" checks "Agrupa Lançamento na Baixa de Doc.".
    TDataSet& q = m_dm->QueryConf;
    if (q.IsEditing() && q[QStringLiteral("conf_permite_agrup_cob_dist")].AsString() == QLatin1String("S"))
        q[QStringLiteral("conf_agrup_doc_baixa")].SetAsString(QStringLiteral("S"));
}

// ---- collection rule editor ------------------------------------------------------------------------------------

void TFormConf::EditDiasExit()
{
    const QString dias = ExtrairDigitos(EditDias->text());
    if (dias.isEmpty())
        return;
    TDataSet& r = m_dm->QueryConfReguaCob;
    if (!r.Active() || !r.Locate(QStringLiteral("confreguacob_dias"), dias.toInt()))
        return;
    const QString resposta = PerguntarRegistroExistente();
    if (resposta == QLatin1String("mrAlterar")) {
        MemoRegua->setPlainText(r[QStringLiteral("confreguacob_mensagem")].AsString());
        EditSMS->setText(r[QStringLiteral("confreguacob_sms")].AsString());
    } else if (resposta == QLatin1String("mrExcluir")) {
        r.Delete();
        EditDias->clear();
    }
}

void TFormConf::EditSMSKeyPress(QChar& Key)
{
    if (Key != QChar(13))
        return;
    Key = QChar();
    const QString dias = ExtrairDigitos(EditDias->text());
    if (dias.isEmpty())
        return;
    TDataSet& r = m_dm->QueryConfReguaCob;
    try {
        if (!r.Active())
            r.Open();
        if (r.Locate(QStringLiteral("confreguacob_dias"), dias.toInt()))
            r.Edit();
        else
            r.Append();
        r[QStringLiteral("confreguacob_dias")].SetAsInteger(dias.toInt());
        r[QStringLiteral("confreguacob_mensagem")].SetAsString(MemoRegua->toPlainText());
        r[QStringLiteral("confreguacob_sms")].SetAsString(EditSMS->text());
        r.Post();
    } catch (const std::exception& e) {
        if (r.IsEditing())
            r.Cancel();
        TratarExcecaoAplicacao(this, e);
        return;
    }
    EditDias->clear();
    MemoRegua->clear();
    EditSMS->clear();
}

void TFormConf::DBGridReguaDblClick()
{
    TDataSet& r = m_dm->QueryConfReguaCob;
    if (!r.Active() || r.IsEmpty())
        return;
    EditDias->setText(r[QStringLiteral("confreguacob_dias")].AsString());
    EditDias->setFocus();
    EditDiasExit();
}

void TFormConf::GroupBox45Exit()
{
    EditDias->clear();
    MemoRegua->clear();
    EditSMS->clear();
}

} // namespace tavoren
