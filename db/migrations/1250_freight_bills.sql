-- Freight bills: a carrier's transport service as a fiscal document (cfrete), linked to the invoices it carried
-- (nf.nfconhecfretecod) and paid or received in its installments (cfpg), whose payable or receivable is the
-- finance's. Money in numeric; a bill is one per company, carrier, series and number, and one per company and key.

create sequence if not exists seq_cfrete;

create table if not exists cfrete (
    cfrete_id                   integer primary key,
    cfrete_empparcod            integer not null,
    cfrete_tipo                 char(1) not null default 'E',
    cfrete_conhecimento         integer not null,
    cfrete_serie                varchar(5) not null default '',
    cfrete_subserie             varchar(5),
    cfrete_modelo               varchar(5),
    cfrete_chave                varchar(254),
    cfrete_formulario           varchar(40),
    cfrete_situacao             char(1),
    cfrete_demi                 date,
    cfrete_dlan                 date,
    cfrete_opnfcod              integer,
    cfrete_cfop                 varchar(10),
    cfrete_fornecedor_cod       integer not null,
    cfrete_remetente_cod        integer,
    cfrete_destinatario_cod     integer,
    cfrete_consignatario_des    varchar(80),
    cfrete_consignatario_end    varchar(80),
    cfrete_consignatario_cid    varchar(80),
    cfrete_consignatario_uf     varchar(2),
    cfrete_consignatario_cep    varchar(20),
    cfrete_consignatario_inscr  varchar(20),
    cfrete_consignatario_cnpjcpf varchar(20),
    cfrete_redespacho           varchar(80),
    cfrete_redespacho_end       varchar(80),
    cfrete_redespacho_cid       varchar(40),
    cfrete_redespacho_cep       varchar(10),
    cfrete_redespacho_uf        varchar(2),
    cfrete_frete                char(1),
    cfrete_veimarca             varchar(20),
    cfrete_veiplaca             varchar(8),
    cfrete_veilocal             varchar(40),
    cfrete_veiuf                varchar(2),
    cfrete_peso                 numeric(15, 4),
    cfrete_pesoaferido          numeric(15, 4),
    cfrete_cubagem              varchar(80),
    cfrete_valornotas           numeric(15, 2),
    cfrete_volumes              numeric(15, 4),
    cfrete_especie              varchar(10),
    cfrete_idetiqueta           varchar(80),
    cfrete_previagem            varchar(80),
    cfrete_usuario              varchar(80),
    cfrete_frota                varchar(80),
    cfrete_rota                 varchar(80),
    cfrete_dt_agendamento       date,
    cfrete_obs                  varchar(254),
    cfrete_comp_peso            numeric(15, 2),
    cfrete_comp_tas             numeric(15, 2),
    cfrete_comp_gris            numeric(15, 2),
    cfrete_comp_fvalor          numeric(15, 2),
    cfrete_comp_cat             numeric(15, 2),
    cfrete_comp_desp            numeric(15, 2),
    cfrete_comp_itr             numeric(15, 2),
    cfrete_comp_pedagio         numeric(15, 2),
    cfrete_comp_suframa         numeric(15, 2),
    cfrete_comp_subtotal        numeric(15, 2),
    cfrete_comp_totalserv       numeric(15, 2),
    cfrete_cst                  varchar(3),
    cfrete_comp_bcicms          numeric(15, 2),
    cfrete_comp_aliqicms        numeric(15, 4),
    cfrete_comp_vicms           numeric(15, 4),
    cfrete_comp_isento          numeric(15, 2),
    cfrete_comp_outros          numeric(15, 2),
    cfrete_cstpiscofinscod      varchar(2),
    cfrete_vl_bc_pis            numeric(15, 2),
    cfrete_aliq_pis             numeric(15, 4),
    cfrete_vl_pis               numeric(15, 4),
    cfrete_vl_bc_cofins         numeric(15, 2),
    cfrete_aliq_cofins          numeric(15, 4),
    cfrete_vl_cofins            numeric(15, 4)
);
create unique index if not exists cfrete_documento_uk
    on cfrete (cfrete_empparcod, cfrete_fornecedor_cod, cfrete_serie, cfrete_conhecimento);
create unique index if not exists cfrete_chave_uk
    on cfrete (cfrete_empparcod, cfrete_chave) where coalesce(cfrete_chave, '') <> '';

create table if not exists cfpg (
    cfpg_cfrete_id integer not null references cfrete (cfrete_id) on delete cascade,
    cfpgcod        integer not null,
    cfpgv          numeric(15, 2) not null default 0,
    cfpgdvenc      date,
    cfpgtccod      integer,
    primary key (cfpg_cfrete_id, cfpgcod)
);

create index if not exists nf_conhecfrete_idx on nf (nfconhecfretecod) where nfconhecfretecod is not null;

-- A PIS/COFINS CST may require a rate on a document and may lock the rate it gives.
alter table cstpiscofins add column if not exists cstpiscofins_aliq_obrigatoria char(1) not null default 'N';
alter table cstpiscofins add column if not exists cstpiscofins_aliq_editavel    char(1) not null default 'S';
