-- The financial documents: account entries with their installments, one title per installment with its status
-- history and link, the apportionment of an entry; and the money side they move: cash desks, cash movements with
-- their status history and types. Amounts are exact decimals (numeric). Earlier migrations created some of these
-- tables with the columns they read; the rest is added here.

create schema if not exists sd;

-- ---- account entries --------------------------------------------------------------------------------------------

create table if not exists cpr (
    cprcod integer primary key
);
alter table cpr add column if not exists cprempparcod      integer not null default 0;
alter table cpr add column if not exists cprtipo           char(3);
alter table cpr add column if not exists cprmodg           char(2);
alter table cpr add column if not exists cprparcod         integer;
alter table cpr add column if not exists cprdocnum         integer;
alter table cpr add column if not exists cprdocserie       varchar(10);
alter table cpr add column if not exists cprprev           char(1);
alter table cpr add column if not exists cprprovisionado   char(1) not null default 'N';
alter table cpr add column if not exists cprdemi           timestamp;
alter table cpr add column if not exists cprdlan           timestamp;
alter table cpr add column if not exists cprvt             numeric(15, 4) not null default 0;
alter table cpr add column if not exists cprvtpg           numeric(15, 4) not null default 0;
alter table cpr add column if not exists cprobs            varchar(250);
alter table cpr add column if not exists cprfunparcod      integer;
alter table cpr add column if not exists cprnat            char(1);
alter table cpr add column if not exists cprrcaparcod      integer;
alter table cpr add column if not exists cprdevparcod      integer;
alter table cpr add column if not exists cpr_cart_codigo   integer;
alter table cpr add column if not exists cpr_conta_id      integer;
alter table cpr add column if not exists cpr_cc_id         integer;
alter table cpr add column if not exists cpr_ccc_id        integer;
alter table cpr add column if not exists cprccpcgcccod     integer;
alter table cpr add column if not exists cprccpcgpcgcod    integer;
alter table cpr add column if not exists cprpcgcod         integer;
alter table cpr add column if not exists cpr_d_competencia date;
alter table cpr add column if not exists cpr_notafiscal    text;
alter table cpr add column if not exists cprnfcod          integer;
alter table cpr add column if not exists cprservcod        integer;
alter table cpr add column if not exists cprctecod         integer;
alter table cpr add column if not exists cprfolhacod       integer;
alter table cpr add column if not exists cprsta            char(1);

-- Entry numbers run per company: the key is the company and the number.
do $$
begin
    if (select array_agg(a.attname::text order by a.attname)
          from pg_constraint c
          join pg_attribute a on a.attrelid = c.conrelid and a.attnum = any (c.conkey)
         where c.conrelid = 'cpr'::regclass and c.contype = 'p') = array['cprcod'] then
        alter table cpr drop constraint cpr_pkey;
        alter table cpr add primary key (cprempparcod, cprcod);
    end if;
end $$;
create index if not exists cpr_documento on cpr (cprempparcod, cprtipo, cprdocnum, cprdocserie, cprparcod);

create table if not exists cprpg (
    cprpgcprempparcod integer not null,
    cprpgcprcod       integer not null,
    cprpgcod          integer not null,
    primary key (cprpgcprempparcod, cprpgcprcod, cprpgcod)
);
alter table cprpg add column if not exists cprpgparc            varchar(250);
alter table cprpg add column if not exists cprpgdvenc           date;
alter table cprpg add column if not exists cprpgdvenco          date;
alter table cprpg add column if not exists cprpgv               numeric(15, 4) not null default 0;
alter table cprpg add column if not exists cprpgmultav          numeric(15, 4) not null default 0;
alter table cprpg add column if not exists cprpgmultaperc       numeric(15, 4) not null default 0;
alter table cprpg add column if not exists cprpgmoradiav        numeric(15, 4) not null default 0;
alter table cprpg add column if not exists cprpgmoradiaperc     numeric(15, 4) not null default 0;
alter table cprpg add column if not exists cprpgdescv           numeric(15, 4) not null default 0;
alter table cprpg add column if not exists cprpgdescperc        numeric(15, 4) not null default 0;
alter table cprpg add column if not exists cprpgtccod           integer;
alter table cprpg add column if not exists cprpgtccodo          integer;
alter table cprpg add column if not exists cprpgobs             text;
alter table cprpg add column if not exists cprpgsta             char(1);
alter table cprpg add column if not exists cprpgcodo            integer;
alter table cprpg add column if not exists cprpgefetcod         integer;
alter table cprpg add column if not exists cprpgdbai            date;
alter table cprpg add column if not exists cprpgvbai            numeric(15, 4);
alter table cprpg add column if not exists cprpgdpag            date;
alter table cprpg add column if not exists cprpgfunparcod       integer;
alter table cprpg add column if not exists cprpgbancod          integer;
alter table cprpg add column if not exists cprpgag              varchar(10);
alter table cprpg add column if not exists cprpgcc              varchar(10);
alter table cprpg add column if not exists cprpgnumdoc          varchar(18);
alter table cprpg add column if not exists cprpgsit             char(2);
alter table cprpg add column if not exists cprpgdsit            timestamp;
alter table cprpg add column if not exists cprpgobssit          text;
alter table cprpg add column if not exists cprpgcxcod           integer;
alter table cprpg add column if not exists cprpgtdvchcod        integer;
alter table cprpg add column if not exists cprpgreapdvch        char(1);
alter table cprpg add column if not exists cprpgdevv            numeric(15, 4);
alter table cprpg add column if not exists cprpgnn              varchar(30);
alter table cprpg add column if not exists cprpgstsequifax      char(1);
alter table cprpg add column if not exists cprpg_d_lanc         timestamp;
alter table cprpg add column if not exists cprpg_d_competencia  date;
alter table cprpg add column if not exists cprpg_arq_remessa    varchar(80);
alter table cprpg add column if not exists cprpgarqremessa      varchar(80);
alter table cprpg add column if not exists cprpgobsbol          varchar(254);
alter table cprpg add column if not exists cprpg_email_enviado  char(1);
alter table cprpg add column if not exists cprpgcedparcod       integer;
alter table cprpg add column if not exists cprpgcedbolagced     varchar(10);
alter table cprpg add column if not exists cprpgcedbolccced     varchar(10);
alter table cprpg add column if not exists cprpgcedboldvag      integer;
alter table cprpg add column if not exists cprpgcedboldvcc      integer;

-- ---- titles -----------------------------------------------------------------------------------------------------

create table if not exists doc (
    docempparcod integer not null,
    doccod       integer not null,
    primary key (docempparcod, doccod)
);
alter table doc add column if not exists doctipo              varchar(3);
alter table doc add column if not exists docsta               char(2);
alter table doc add column if not exists docdsta              timestamp;
alter table doc add column if not exists docfunparcod         integer;
alter table doc add column if not exists docdlan              timestamp;
alter table doc add column if not exists docdemi              date;
alter table doc add column if not exists docdvenc             date;
alter table doc add column if not exists docdvenco            date;
alter table doc add column if not exists docv                 numeric(15, 4) not null default 0;
alter table doc add column if not exists doctccod             integer;
alter table doc add column if not exists docnum               varchar(20);
alter table doc add column if not exists docbancod            integer;
alter table doc add column if not exists docag                varchar(10);
alter table doc add column if not exists doccc                varchar(15);
alter table doc add column if not exists docdesc              numeric(15, 4) not null default 0;
alter table doc add column if not exists docjuros             numeric(15, 4) not null default 0;
alter table doc add column if not exists docdescb             numeric(15, 4) not null default 0;
alter table doc add column if not exists docjurosb            numeric(15, 4) not null default 0;
alter table doc add column if not exists docmultab            numeric(15, 4) not null default 0;
alter table doc add column if not exists docdpag              date;
alter table doc add column if not exists docdbai              date;
alter table doc add column if not exists docdevparcod         integer;
alter table doc add column if not exists docrcaparcod         integer;
alter table doc add column if not exists doctdvchcod          integer;
alter table doc add column if not exists docobs               varchar(254);
alter table doc add column if not exists docobsbol            varchar(254);
alter table doc add column if not exists docsit               char(1);
alter table doc add column if not exists docdsit              timestamp;
alter table doc add column if not exists docnn                varchar(30);
alter table doc add column if not exists doc_d_competencia    date;
alter table doc add column if not exists doc_cart_codigo      integer not null default 1;
alter table doc add column if not exists doc_conta_id         integer;
alter table doc add column if not exists doc_cc_id            integer;
alter table doc add column if not exists docimpresso          char(1);
alter table doc add column if not exists docnominal           varchar(254);
alter table doc add column if not exists doc_notafiscal       varchar(20);
alter table doc add column if not exists doc_valor_protesto   numeric(15, 4);
alter table doc add column if not exists doc_orgao_protesto   varchar(254);
alter table doc add column if not exists docprotestodt        timestamp;
alter table doc add column if not exists docprotestousuparcod integer;
alter table doc add column if not exists doc_arq_remessa      varchar(80);
alter table doc add column if not exists doc_sispag_tipo_pag  varchar(2);
alter table doc add column if not exists doc_sispag_forma_pag varchar(2);
alter table doc add column if not exists doc_sispag_ban_fav   integer;
alter table doc add column if not exists doc_sispag_ag_fav    varchar(10);
alter table doc add column if not exists doc_sispag_cc_fav    varchar(10);
alter table doc add column if not exists doc_sispag_dac_fav   varchar(1);
alter table doc add column if not exists doc_sispag_dvcb      char(1);
alter table doc add column if not exists doc_sispag_fator_venc integer;
alter table doc add column if not exists doc_sispag_campo_livre varchar(25);
alter table doc add column if not exists doc_pagdoc_id        integer;
alter table doc add column if not exists doc_bol_carteira     varchar(10);
alter table doc add column if not exists doc_bol_carteira_aux varchar(10);
alter table doc add column if not exists doc_bol_ocorrencia   char(2);
alter table doc add column if not exists doccxmvcod           integer;
alter table doc add column if not exists doc_numcontrato      varchar(254);
alter table doc add column if not exists doclanccredcli       numeric(15, 4);
alter table doc add column if not exists docbaicredcli        numeric(15, 4);
alter table doc add column if not exists docbordcod           integer not null default 0;
alter table doc add column if not exists doccedparcod         integer;
alter table doc add column if not exists doccedbolagced       varchar(10);
alter table doc add column if not exists doccedbolccced       varchar(10);
alter table doc add column if not exists doccedboldvag        integer;
alter table doc add column if not exists doccedboldvcc        integer;
alter table doc add column if not exists doc_vale             varchar(254);
alter table doc add column if not exists doc_agrup            integer;
alter table doc add column if not exists doc_cx_ef            integer;
alter table doc add column if not exists doccarcod            integer;
alter table doc add column if not exists docefetcxcod         integer;
alter table doc add column if not exists docefetusuparcod     integer;
alter table doc add column if not exists docefetdt            timestamp;
alter table doc add column if not exists docdonocxcod         integer;
alter table doc add column if not exists docdonousuparcod     integer;
alter table doc add column if not exists docdonodt            timestamp;
alter table doc add column if not exists doctaxacartao        numeric(15, 4);
alter table doc add column if not exists docprovisionado      char(1) not null default 'N';
alter table doc add column if not exists docantecipdt         timestamp;
alter table doc add column if not exists docantecipusuparcod  integer;
alter table doc add column if not exists doctaxaantecip       numeric(15, 4);
alter table doc add column if not exists doccustoddt          timestamp;
alter table doc add column if not exists doccustodusuparcod   integer;
alter table doc add column if not exists docdepositdt         timestamp;
alter table doc add column if not exists docdepositusuparcod  integer;
alter table doc add column if not exists doccheqdevdt         timestamp;
alter table doc add column if not exists doccheqdevusuparcod  integer;
alter table doc add column if not exists docavalistaparcod    integer;
alter table doc add column if not exists docrenparcod         integer;
alter table doc add column if not exists doctroco             numeric(15, 4);
-- The installment label holds "2 / 3" and renegotiation numbers. The titles view reads the column; the function
-- files make it again after the migrations.
drop view if exists sd.vw_creceb;
alter table doc alter column docparc type varchar(250);
create index if not exists doc_situacao on doc (docempparcod, docsta, docdvenc);

create sequence if not exists seq_doc;
create sequence if not exists seq_agrupdoc;
select setval('seq_doc', greatest((select max(doccod) from doc), 1), (select max(doccod) from doc) is not null);

-- One row per status a title entered; columns in this order (rows are inserted by position).
create table if not exists docs (
    docsdocempparcod integer   not null,
    docsdoccod       integer   not null,
    docsdocsta       char(2)   not null,
    docsd            timestamp not null,
    docsfunparcod    integer,
    primary key (docsdocempparcod, docsdoccod, docsdocsta, docsd)
);

-- An installment's titles over time.
create table if not exists cde (
    cdecprpgcprempparcod integer not null,
    cdecprpgcprcod       integer not null,
    cdecprpgcod          integer not null,
    cdedoccod            integer not null,
    primary key (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod)
);
create index if not exists cde_titulo on cde (cdecprpgcprempparcod, cdedoccod);

create sequence if not exists seq_rateio_conta;
create table if not exists rateio_conta (
    rc_id           integer primary key default nextval('seq_rateio_conta'),
    rc_cprcod       integer not null,
    rc_cprempparcod integer not null,
    rc_conta_id     integer,
    rc_cc_id        integer not null,
    rc_perc         numeric(15, 4) not null default 0,
    rc_vl           numeric(15, 4) not null default 0,
    rc_doccod       integer,
    rc_obs          varchar(254)
);
create index if not exists rateio_conta_lancamento on rateio_conta (rc_cprempparcod, rc_cprcod);

-- ---- cash desks and movements -----------------------------------------------------------------------------------

alter table cx add column if not exists cxempparcod integer;
alter table cx add column if not exists cxbancod    integer;
alter table cx add column if not exists cxag        varchar(10);
alter table cx add column if not exists cxdvag      integer;
alter table cx add column if not exists cxcc        varchar(10);
alter table cx add column if not exists cxdvcc      integer;
alter table cx add column if not exists cxsigla     char(2);
alter table cx add column if not exists cxcheque    integer;
alter table cx add column if not exists cxtipo      varchar(20) not null default 'CAIXA';
create sequence if not exists seq_cx;
select setval('seq_cx', greatest((select max(cxcod) from cx), 1), (select max(cxcod) from cx) is not null);

create sequence if not exists seq_tcxmv;
create table if not exists tcxmv (
    tcxmvcod   integer primary key default nextval('seq_tcxmv'),
    tcxmvdes   varchar(60) not null,
    tcxmvsigla char(5)     not null
);
create index if not exists tcxmv_sigla on tcxmv (tcxmvsigla);

create sequence if not exists seq_cxmv;
create table if not exists cxmv (
    cxmvempparcod integer not null,
    cxmvcod       integer not null,
    primary key (cxmvempparcod, cxmvcod)
);
alter table cxmv add column if not exists cxmvtcxmvcod       integer;
alter table cxmv add column if not exists cxmvnumdoc         varchar(18);
alter table cxmv add column if not exists cxmvsta            char(1) not null default 'B';
alter table cxmv add column if not exists cxmvtipo           char(1);
alter table cxmv add column if not exists cxmvcxcod          integer;
alter table cxmv add column if not exists cxmvdlanc          timestamp;
alter table cxmv add column if not exists cxmvdsis           timestamp;
alter table cxmv add column if not exists cxmvv              numeric(15, 4) not null default 0;
alter table cxmv add column if not exists cxmvfunparcod      integer;
alter table cxmv add column if not exists cxmvobs            text;
alter table cxmv add column if not exists cxmvdoccod         integer;
alter table cxmv add column if not exists cxmv_conta_id      integer;
alter table cxmv add column if not exists cxmv_cc_id         integer;
alter table cxmv add column if not exists cxmv_d_conc        date;
alter table cxmv add column if not exists cxmvtccod          integer;
alter table cxmv add column if not exists cxmv_legado        char(1);
alter table cxmv add column if not exists cxmvparcod         integer;
alter table cxmv add column if not exists cxmvcarcod         integer;
alter table cxmv add column if not exists cxmvcheckdt        timestamp;
alter table cxmv add column if not exists cxmvcheckusuparcod integer;
alter table cxmv add column if not exists cxmvcxmvofxcod     integer;
create index if not exists cxmv_titulo on cxmv (cxmvempparcod, cxmvdoccod);
create index if not exists cxmv_caixa_dia on cxmv (cxmvcxcod, cxmv_d_conc);

-- Status history of a movement; columns in this order (some writers insert by position).
create table if not exists cxmvs (
    cxmvscxmvempparcod integer   not null,
    cxmvscxmvcod       integer   not null,
    cxmvscxmvsta       char(1)   not null,
    cxmvsdhi           timestamp not null,
    cxmvsdhf           timestamp,
    cxmvsobs           text,
    cxmvsparcod        integer
);
create index if not exists cxmvs_movimento on cxmvs (cxmvscxmvempparcod, cxmvscxmvcod);

-- The types the settlement, reversal, advance and renegotiation rules find by acronym.
insert into tcxmv (tcxmvdes, tcxmvsigla)
select v.des, v.sigla
  from (values ('EFETIVACAO DE PARCELAS', 'EF'), ('BAIXA DE CONTAS A RECEBER', 'BR'),
               ('BAIXA DE CONTAS A PAGAR', 'BP'), ('ESTORNO DE LANCAMENTO', 'EL'),
               ('ANTECIPACAO DE RECEBIVEIS', 'AR'), ('JUROS DE ANTECIPACAO', 'JAR'),
               ('DESCONTO DE ANTECIPACAO', 'DAR'), ('CUSTODIA DE CHEQUES', 'CR'),
               ('JUROS DE CUSTODIA', 'JCR'), ('DESCONTO DE CUSTODIA', 'DCR'),
               ('ANTECIPACAO POR BOLETO', 'ANBO'), ('ANTECIPACAO POR CHEQUE', 'ANCH'),
               ('ANTECIPACAO POR CARTAO', 'ANCR'), ('CHEQUE DEVOLVIDO', 'CHDV'), ('VALE', 'VL'),
               ('RENEGOCIACAO', 'RN'), ('TRANSFERENCIA ENTRE CAIXAS', 'TR')) v (des, sigla)
 where not exists (select 1 from tcxmv t where t.tcxmvsigla = v.sigla);

-- The reversal accounts, found by description and kind: 'E' money back in, 'S' money back out.
alter table conta add column if not exists conta_tipo   char(1);
alter table conta add column if not exists conta_status char(1) not null default 'A';
insert into conta (conta_id, conta_descricao, conta_tipo)
select (select coalesce(max(conta_id), 0) from conta) + row_number() over (order by v.ordem), v.des, v.tipo
  from (values (1, 'ESTORNO BAIXA', 'E'), (2, 'ESTORNO BAIXA', 'S'),
               (3, 'ESTORNO DE CUSTODIA DE CHEQUE', 'E'),
               (4, 'ESTORNO DE CUSTODIA DE CHEQUE', 'S')) v (ordem, des, tipo)
 where not exists (select 1 from conta c where c.conta_descricao = v.des and c.conta_tipo = v.tipo);

-- A closed day of a cash desk is fixed: no movement enters it, and none of its movements changes value, status, day
-- or desk. The desk's row is locked for share, so a closing (which locks it for update) and a movement on the day it
-- closes take turns instead of both passing.
create or replace function f_cxmv_dia_fechado() returns trigger
language plpgsql as $$
declare
    v_fechado date;
begin
    if tg_op = 'UPDATE'
       and new.cxmvv is not distinct from old.cxmvv and new.cxmvsta is not distinct from old.cxmvsta
       and new.cxmvcxcod is not distinct from old.cxmvcxcod
       and new.cxmv_d_conc is not distinct from old.cxmv_d_conc
       and new.cxmvdlanc is not distinct from old.cxmvdlanc then
        return new;
    end if;
    if tg_op = 'UPDATE' then
        perform 1 from cx where cxcod = old.cxmvcxcod for share;
        select max(cxfdfech)::date into v_fechado from cxf where cxfcxcod = old.cxmvcxcod;
        if coalesce(old.cxmv_d_conc, old.cxmvdlanc::date) <= v_fechado then
            raise exception 'Caixa % fechado em %: o movimento % não pode ser alterado', old.cxmvcxcod,
                to_char(v_fechado, 'DD/MM/YYYY'), old.cxmvcod using errcode = 'check_violation';
        end if;
    end if;
    perform 1 from cx where cxcod = new.cxmvcxcod for share;
    select max(cxfdfech)::date into v_fechado from cxf where cxfcxcod = new.cxmvcxcod;
    if coalesce(new.cxmv_d_conc, new.cxmvdlanc::date) <= v_fechado then
        raise exception 'Data de Lançamento não permitida. Caixa fechado para a Data : %',
            to_char(coalesce(new.cxmv_d_conc, new.cxmvdlanc::date), 'DD/MM/YYYY') using errcode = 'check_violation';
    end if;
    return new;
end $$;

drop trigger if exists cxmv_dia_fechado on cxmv;
create trigger cxmv_dia_fechado before insert or update on cxmv
    for each row execute function f_cxmv_dia_fechado();
