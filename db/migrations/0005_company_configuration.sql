-- The company configuration row: every setting the configuration screen keeps and the settings other parts read
-- from it, then the side tables kept with it (printers, printing services, the default client with its price
-- books and collection types, the collection rule, and the point-of-sale settings and terminals).
-- Flags hold 'S' or 'N'. Columns that another part may have added first are added only when missing.

alter table conf add column if not exists confdirinst varchar(100);
alter table conf add column if not exists confportaria char(1) default 'N';
alter table conf add column if not exists confwebporta varchar(254);
alter table conf add column if not exists confdirlogoinicial varchar(254);
alter table conf add column if not exists conffatdsaid char(1) default 'N';
alter table conf add column if not exists confefetivarauto char(1) default 'N';
alter table conf add column if not exists conf_faturar_end_cad char(1) default 'N';
alter table conf add column if not exists conf_parcdiasemana char(1) default 'N';
alter table conf add column if not exists conf_parcferiado char(1) default 'N';
alter table conf add column if not exists conf_imprromcontato char(1) default 'N';
alter table conf add column if not exists conf_perc_fat_cpf numeric(15,4);
alter table conf add column if not exists conf_perm_alt_tipo_frete char(1) default 'N';
alter table conf add column if not exists conf_tipo_frete_padrao integer;
alter table conf add column if not exists conf_valida_pv_nfe char(1) default 'N';
alter table conf add column if not exists conf_div_st_parcelas char(1) default 'N';
alter table conf add column if not exists confdpc date;
alter table conf add column if not exists conftm numeric(15,4);
alter table conf add column if not exists confmfitemaitemmax numeric(15,4);
alter table conf add column if not exists confmfitemaitemmin numeric(15,4);
alter table conf add column if not exists confmfnfanf numeric(15,4);
alter table conf add column if not exists confmfparcnf numeric(15,4);
alter table conf add column if not exists confprorrogauto char(1) default 'N';
alter table conf add column if not exists conf_critica_tfrete char(1) default 'N';
alter table conf add column if not exists conf_nf_trib char(1) default 'N';
alter table conf add column if not exists conf_nf_permite_lancar_valor_in char(1) default 'N';
alter table conf add column if not exists confimpsummapsep char(1) default 'N';
alter table conf add column if not exists confmappv char(1) default 'N';
alter table conf add column if not exists confmappvlay integer;
alter table conf add column if not exists confquebraend char(1) default 'N';
alter table conf add column if not exists confimpobsmapsep char(1) default 'N';
alter table conf add column if not exists confimpmapauto char(1) default 'N';
alter table conf add column if not exists confmapcarlay integer;
alter table conf add column if not exists confcarregpvsta varchar(1);
alter table conf add column if not exists confimprunidlp char(1) default 'N';
alter table conf add column if not exists conf_lp_n_contr char(1) default 'N';
alter table conf add column if not exists conf_lp_impr_codigo_barras char(1) default 'N';
alter table conf add column if not exists conf_tx_juros numeric(15,4);
alter table conf add column if not exists conf_mora numeric(15,4);
alter table conf add column if not exists conflay_etiq_codbarras integer;
alter table conf add column if not exists conflay_etiq_volumes integer;
alter table conf add column if not exists conflay_etiq_maladireta integer;
alter table conf add column if not exists conflayduplicata integer;
alter table conf add column if not exists confspedformulaprecocompra integer;
alter table conf add column if not exists confaltprectbf char(1) default 'N';
alter table conf add column if not exists conf_sug_dtpag_venc char(1) default 'N';
alter table conf add column if not exists conf_sug_valor_juros char(1) default 'N';
alter table conf add column if not exists conf_pc_usa_gc_rep char(1) default 'N';
alter table conf add column if not exists conf_usa_apoio char(1) default 'N';
alter table conf add column if not exists conf_ini_expediente time;
alter table conf add column if not exists conf_fim_expediente time;
alter table conf add column if not exists conf_usa_agrupamento char(1) default 'N';
alter table conf add column if not exists conf_usa_conversao_de_emb char(1) default 'N';
alter table conf add column if not exists conf_permite_dupli_codbarras char(1) default 'N';
alter table conf add column if not exists conf_conversao_de_emb_auto char(1) default 'N';
alter table conf add column if not exists confgerarcodbarauto char(1) default 'N';
alter table conf add column if not exists conf_agrupa_retorno_banco char(1) default 'N';
alter table conf add column if not exists conf_agrup_doc_baixa char(1) default 'N';
alter table conf add column if not exists conf_permite_agrup_cob_dist char(1) default 'N';
alter table conf add column if not exists confdiscrlancxmv char(1) default 'N';
alter table conf add column if not exists conf_alt_cx_func char(1) default 'N';
alter table conf add column if not exists conf_clidtnasc_required char(1) default 'N';
alter table conf add column if not exists conf_esv_docnn char(1) default 'N';
alter table conf add column if not exists conf_sug_dtpag_venc_receber char(1) default 'N';
alter table conf add column if not exists conf_alt_comp_est_ant char(1) default 'N';
alter table conf add column if not exists conf_exibe_ipi_tabela_preco char(1) default 'N';
alter table conf add column if not exists conf_exibe_ean_tabela_preco char(1) default 'N';
alter table conf add column if not exists confexeexport varchar(40);
alter table conf add column if not exists conflayoutrom integer;
alter table conf add column if not exists conf_usa_controledelote char(1) default 'N';
alter table conf add column if not exists conftravaprodutosemestoque char(1) default 'N';
alter table conf add column if not exists conftravaprodutosemestoquecont char(1) default 'N';
alter table conf add column if not exists conf_usa_clicodcliimpor char(1) default 'N';
alter table conf add column if not exists conf_usa_forncodfornimpor char(1) default 'N';
alter table conf add column if not exists confmenu integer default 1;
alter table conf add column if not exists conf_usa_cobranca_em_carteira char(1) default 'N';
alter table conf add column if not exists conf_perm_cpr_nfdev char(1) default 'N';
alter table conf add column if not exists conf_ab_bo_debito_extra char(1) default 'N';
alter table conf add column if not exists conf_ab_tr_debito_extra char(1) default 'N';
alter table conf add column if not exists conf_total_parcial integer;
alter table conf add column if not exists conf_tipo_meta integer;
alter table conf add column if not exists conf_tipo_conf_cega integer;
alter table conf add column if not exists conf_usa_conf_cega char(1) default 'N';
alter table conf add column if not exists conf_modo_produto integer;
alter table conf add column if not exists confsubpvap char(1) default 'N';
alter table conf add column if not exists confclipz varchar(1);
alter table conf add column if not exists confdiasatraso integer;
alter table conf add column if not exists confchlimcredpzmaior integer;
alter table conf add column if not exists confimprascauto char(1) default 'N';
alter table conf add column if not exists confimpbolauto char(1) default 'N';
alter table conf add column if not exists conf_critica_deb_cred char(1) default 'N';
alter table conf add column if not exists conf_cestabasica char(1) default 'N';
alter table conf add column if not exists conf_usa_bonificacao char(1) default 'N';
alter table conf add column if not exists conf_usa_clicabecas_gado char(1) default 'N';
alter table conf add column if not exists conf_usa_vende_pra_cpf char(1) default 'N';
alter table conf add column if not exists confvenvispedoutven char(1) default 'N';
alter table conf add column if not exists conf_usa_cortes char(1) default 'N';
alter table conf add column if not exists conf_altera_pp char(1) default 'N';
alter table conf add column if not exists conf_emi_msg_pp_dife char(1) default 'N';
alter table conf add column if not exists confpercdescpv numeric(15,4);
alter table conf add column if not exists conf_usa_qtde_frac char(1) default 'N';
alter table conf add column if not exists confpvstadisp varchar(254);
alter table conf add column if not exists conf_per_alt_pv_map varchar(254) default 'N';
alter table conf add column if not exists conf_pv_usu_gerente integer;
alter table conf add column if not exists conf_usa_pv_usu_gerente char(1) default 'N';
alter table conf add column if not exists conf_ecf_usa_gaveta char(1) default 'N';
alter table conf add column if not exists confbloqgrupocliente char(1) default 'N';
alter table conf add column if not exists confusasolicitautorizdesc char(1) default 'N';
alter table conf add column if not exists confpvpermiteuverepetida char(1) default 'N';
alter table conf add column if not exists conf_usa_bloq_pv char(1) default 'N';
alter table conf add column if not exists conf_usa_pv_orc char(1) default 'N';
alter table conf add column if not exists conf_lay_col_disp_pvi integer;
alter table conf add column if not exists conf_cli_pvvarejo integer;
alter table conf add column if not exists conf_rca_pvvarejo integer;
alter table conf add column if not exists conf_opnf_pvvarejo integer;
alter table conf add column if not exists conf_tc_pvvarejo integer;
alter table conf add column if not exists conf_sug_desc_pvi char(1) default 'N';
alter table conf add column if not exists conf_pv_altera_rca char(1) default 'N';
alter table conf add column if not exists conf_pvvarejo_tc_disp integer;
alter table conf add column if not exists conf_pv_permite_alterar_caixa char(1) default 'N';
alter table conf add column if not exists conf_cx_pvvarejo integer;
alter table conf add column if not exists conf_pp_pvvarejo integer;
alter table conf add column if not exists conf_apel_obrig_pvvarejo char(1) default 'N';
alter table conf add column if not exists conf_efetiva_pvvarejo char(1) default 'N';
alter table conf add column if not exists confusafvnocaixabalcao char(1) default 'N';
alter table conf add column if not exists confusadesdobramentocxbalcao char(1) default 'N';
alter table conf add column if not exists conflpecf integer;
alter table conf add column if not exists conflpclpecf integer;
alter table conf add column if not exists confnfrave char(1) default 'N';
alter table conf add column if not exists confsif varchar(254);
alter table conf add column if not exists conflayrascunho integer;
alter table conf add column if not exists conf_usa_nfe char(1) default 'N';
alter table conf add column if not exists confimprdescnf char(1) default 'N';
alter table conf add column if not exists confenviarcodbarsefaz char(1) default 'N';
alter table conf add column if not exists confnfenviaeanprincipal char(1) default 'N';
alter table conf add column if not exists confdifcustoentrada numeric(15,4);
alter table conf add column if not exists confusafretecustoentr char(1) default 'N';
alter table conf add column if not exists confusaipicustoentr char(1) default 'N';
alter table conf add column if not exists confusastcustoentr char(1) default 'N';
alter table conf add column if not exists confusaoutrasdespcustoentr char(1) default 'N';
alter table conf add column if not exists confusaoutrasdespforncustoentr char(1) default 'N';
alter table conf add column if not exists conf_atualiza_custo_empresas char(1) default 'N';
alter table conf add column if not exists confusaentradacega char(1) default 'N';
alter table conf add column if not exists conf_cadastra_pro_nf_entr char(1) default 'N';
alter table conf add column if not exists conf_lay_impr_op integer;
alter table conf add column if not exists conf_jasper_ip varchar(254);
alter table conf add column if not exists conf_jasper_porta varchar(254);
alter table conf add column if not exists conf_jasper_caminho varchar(254);
alter table conf add column if not exists conf_jasper_banco varchar(254);
alter table conf add column if not exists conffantasiarazao varchar(1) default 'R';
alter table conf add column if not exists conf_tipo_dt_emi_remessa integer;
alter table conf add column if not exists conf_fv_perc_min numeric(15,4);
alter table conf add column if not exists conf_fv_perc_max numeric(15,4);
alter table conf add column if not exists conf_fv_recusa_lim_cred char(1) default 'N';
alter table conf add column if not exists conf_fv_sempre_pendente char(1) default 'N';
alter table conf add column if not exists conf_fv_sempre_bloqueado char(1) default 'N';
alter table conf add column if not exists conf_fv_usa_pp_cli_padrao char(1) default 'N';
alter table conf add column if not exists conf_fv_recusa_item_sem_est char(1) default 'N';
alter table conf add column if not exists conf_fv_vende_bo_opnf_n_contab char(1) default 'N';
alter table conf add column if not exists conf_fv_pv_clibloq char(1) default 'N';
alter table conf add column if not exists confcondicaocortepvfv varchar(1);
alter table conf add column if not exists confvincularboniftroca char(1) default 'N';
alter table conf add column if not exists conf_fv_doc_mult_emp char(1) default 'N';
alter table conf add column if not exists conf_b2b_sempre_pendente char(1) default 'N';
alter table conf add column if not exists conf_usa_abastecimento char(1) default 'N';
alter table conf add column if not exists conf_livro_cli_dados_gerenciais char(1) default 'N';
alter table conf add column if not exists conf_permite_cpf_repetido char(1) default 'N';
alter table conf add column if not exists confbloqclisemvenda integer;
alter table conf add column if not exists confbloqmotefetpend integer;
alter table conf add column if not exists confcxefetautomatica integer;
alter table conf add column if not exists confcontadebtransfcx integer;
alter table conf add column if not exists confcontacredtransfcx integer;
alter table conf add column if not exists confusadtentregaparagerarfin char(1) default 'N';
alter table conf add column if not exists confusaautorizacaocpag char(1) default 'N';
alter table conf add column if not exists conftipometa varchar(40);
alter table conf add column if not exists conf_regua_host varchar(50);
alter table conf add column if not exists conf_regua_porta varchar(10);
alter table conf add column if not exists conf_regua_email varchar(50);
alter table conf add column if not exists conf_regua_from varchar(50);
alter table conf add column if not exists conf_regua_assunto varchar(50);
alter table conf add column if not exists conf_regua_email_senha varchar(50);
alter table conf add column if not exists conf_ordem_map integer default 1;
alter table conf add column if not exists confhorarioinireceberfv varchar(10);
alter table conf add column if not exists confhorariofimreceberfv varchar(10);
alter table conf add column if not exists conf_regua_ssl char(1) default 'N';
alter table conf add column if not exists conf_regua_tsl char(1) default 'N';
alter table conf add column if not exists confmensnf text;
alter table conf add column if not exists conf_obs_romaneio varchar(254);
alter table conf add column if not exists confpvsemest char(1) default 'N';
alter table conf add column if not exists confversao varchar(20);
alter table conf add column if not exists confvalorboleto numeric(15,4);
alter table conf add column if not exists conf_lanca_conta_abatimento char(1) default 'N';
alter table conf add column if not exists conf_usa_dv_kuo char(1) default 'N';
alter table conf add column if not exists conf_usa_dv_kuo_pro char(1) default 'N';
alter table conf add column if not exists conf_usa_dv_kuo_par char(1) default 'N';
alter table conf add column if not exists conf_usavalminped_desk char(1) default 'N';
alter table conf add column if not exists conf_travaef char(1) default 'N';
alter table conf add column if not exists conf_imprimenotag char(1) default 'N';
alter table conf add column if not exists conf_escolhe_impressora char(1) default 'N';
alter table conf add column if not exists conf_balcao_nf_escolhe_impr char(1) default 'N';
alter table conf add column if not exists conf_mostra_desc_itens_nfe char(1) default 'N';
alter table conf add column if not exists conf_fv_recusa_pv_acima_limite_ char(1) default 'N';
alter table conf add column if not exists conf_mensagem_fatura_pedido varchar(254);
alter table conf add column if not exists confusaratualizentrada char(1) default 'N';
alter table conf add column if not exists confusaratualizprecofuturo char(1) default 'N';
alter table conf add column if not exists confanosintegra integer;
alter table conf add column if not exists confmessintegra integer;
alter table conf add column if not exists confconvsintegra varchar(1);
alter table conf add column if not exists confnatsintegra varchar(1);
alter table conf add column if not exists conffinsintegra varchar(1);
alter table conf add column if not exists confespsintegra varchar(10);
alter table conf add column if not exists confmodnfsintegra varchar(10);
alter table conf add column if not exists confmodnfdevsintegra varchar(10);
alter table conf add column if not exists confdirsintegra varchar(254);
alter table conf add column if not exists confdtisintegra date;
alter table conf add column if not exists confdtfsintegra date;
alter table conf add column if not exists confsintegraparcial char(1) default 'N';
alter table conf add column if not exists conf_sint_data_nf_sai char(1) default 'N';
alter table conf add column if not exists confnatlfiscais varchar(60);
alter table conf add column if not exists confesplfiscais varchar(10);
alter table conf add column if not exists confdtilfiscais date;
alter table conf add column if not exists confdtflfiscais date;
alter table conf add column if not exists confpaginalfiscais integer;
alter table conf add column if not exists conf_cert_num_serie varchar(254);
alter table conf add column if not exists conf_danfe_lay integer;
alter table conf add column if not exists conf_dir_arq_pdf varchar(254);
alter table conf add column if not exists conf_dir_arq_xml varchar(254);
alter table conf add column if not exists conf_grava_xml_bd char(1) default 'N';
alter table conf add column if not exists conf_nfe_uf varchar(2);
alter table conf add column if not exists conf_arq_logo varchar(254);
alter table conf add column if not exists conf_email_text text;
alter table conf add column if not exists conf_nfe_cof_ref_prod char(1) default 'N';
alter table conf add column if not exists conf_nivel_maximo_cc integer;
alter table conf add column if not exists conf_precisa_refazer char(1) default 'N';
alter table conf add column if not exists confalterarcobplpgpedidopromocaocxbalcao char(1) default 'N';
alter table conf add column if not exists confcontaestornoantecip integer;
alter table conf add column if not exists confcontataxacartao integer;
alter table conf add column if not exists confcontatroco integer;
alter table conf add column if not exists confformpreco integer;
alter table conf add column if not exists conflaycntuetiq integer;
alter table conf add column if not exists conflpcod integer;
alter table conf add column if not exists confnumcasadecpreco integer;
alter table conf add column if not exists confpermitirrefduplicada char(1) default 'N';
alter table conf add column if not exists confpvobsprop char(1) default 'N';

create table impressora (
    impr_id    serial primary key,
    impr_nome  varchar(254),
    impr_porta varchar(254)
);

-- The printer of each printing service and layout of a company.
create table esi (
    esiempparcod integer     not null,
    esiserv      char(2)     not null,
    esilay       integer     not null,
    esiimp       varchar(60) not null,
    primary key (esiempparcod, esiserv, esilay)
);

-- What a newly registered client receives: one row for the whole installation.
create table confclipadrao (
    ccpcod         serial primary key,
    ccpvllim       numeric(15, 4),
    ccpdiasvenclim integer,
    ccpplpgcod     integer,
    ccppzmax       integer,
    ccpbloq        char(1) default 'N',
    ccpbloqobs     text,
    ccpnegociacao  char(1) default 'N',
    ccpvlminped    numeric(15, 4),
    ccpvlminbol    numeric(15, 4),
    ccpdespbol     numeric(15, 4)
);

create table confclipadraolp (
    ccplpempparcod integer not null,
    ccplpuf        char(2) not null default '',
    ccplplpcod     integer not null,
    primary key (ccplpempparcod, ccplpuf, ccplplpcod)
);

create table confclipadraotc (
    ccptctccod integer primary key,
    ccptcseq   integer
);

-- The collection rule of a company: one message per number of days.
create table confreguacob (
    confreguacob_cod       serial primary key,
    confreguacob_empparcod integer not null,
    confreguacob_dias      integer not null,
    confreguacob_mensagem  text,
    confreguacob_sms       char(140),
    unique (confreguacob_empparcod, confreguacob_dias)
);

create schema if not exists pdv;

create table pdv.conf (
    conf_id                    serial primary key,
    conf_pdvempparcod          integer not null unique,
    conf_pdvusagaveta          char(1) default 'N',
    conf_pdvusabalanca         char(1) default 'N',
    conf_pdvusaconcentrador    char(1) default 'N',
    conf_pdvusatef             char(1) default 'N',
    conf_pdvpreviewdanfe       char(1) default 'N',
    conf_pdvusarca             char(1) default 'N',
    conf_pdvusaclientecart     char(1) default 'N',
    conf_pdvimprimeped         char(1) default 'N',
    conf_pdvpermitefecharcaixa char(1) default 'N',
    conf_pdvusabuscaproduto    char(1) default 'N',
    conf_pdvusasincronismo     char(1) default 'N',
    conf_pdvenvcont            char(1) default 'N',
    conf_pdvambientedesc       char(1) default 'C',
    conf_pdvopnfnf             integer,
    conf_pdvopnfdoc            integer,
    conf_pdvnfessltype         varchar(80),
    conf_pdvnfesslcryptlib     varchar(80),
    conf_pdvnfesslhttplib      varchar(80),
    conf_pdvnfessllib          varchar(80),
    conf_pdvnfesslxmlsignlib   varchar(80)
);

-- The terminals of a store; pdvpass is the password of the terminal's local database.
create table pdv.pdv (
    pdvcod       serial primary key,
    pdvdes       varchar(60),
    pdvnum       varchar(4),
    pdvcxcod     integer,
    pdvclipadrao integer,
    pdvip        varchar(60),
    pdvdb        varchar(60),
    pdvporta     varchar(8),
    pdvlojacod   integer not null,
    pdvusu       varchar(60),
    pdvpass      varchar(60)
);
create index pdv_loja on pdv.pdv (pdvlojacod);

-- Price books and collection types as far as the configuration uses them; their registers extend them.
create table if not exists lp (
    lpcod integer primary key,
    lpdes varchar(60) not null default '',
    lpuf  char(2) not null default ''
);

create table if not exists tc (
    tccod integer primary key,
    tcdes varchar(60) not null default '',
    tccom char(1) not null default 'S'
);
