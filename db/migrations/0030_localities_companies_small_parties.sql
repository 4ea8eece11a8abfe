-- Localities, routes, market places, regionals and sales areas; municipalities, states and countries as registers;
-- the company row with its accountant, tax profile and pricing figures; the small party roles (supplier
-- representatives, promoters, supervisors, checkers) and client groupings; and the columns the deletion guards of
-- these registers look for. Tables other subsystems own are created only when missing, with the columns read here.

-- Twin columns: one fact of a row under two names, both kept, a trigger copying whichever twin a statement wrote
-- into the other; its arguments are the pairs (column, twin, column, twin ...). The same function as the sales
-- orders' migration makes (which replaces it with this text): the supervisor's twins below need it first.
create or replace function f_gemeas() returns trigger
language plpgsql as $$
declare
    novo    jsonb := to_jsonb(new);
    antigo  jsonb := case when tg_op = 'UPDATE' then to_jsonb(old) end;
    copia   jsonb := '{}';
    a       text;
    b       text;
begin
    for i in 0 .. tg_nargs - 2 by 2 loop
        a := tg_argv[i];
        b := tg_argv[i + 1];
        if tg_op = 'INSERT' then
            if novo -> b = 'null' and novo -> a <> 'null' then
                copia := copia || jsonb_build_object(b, novo -> a);
            elsif novo -> a = 'null' and novo -> b <> 'null' then
                copia := copia || jsonb_build_object(a, novo -> b);
            end if;
        elsif novo -> a is distinct from antigo -> a and novo -> b is not distinct from antigo -> b then
            copia := copia || jsonb_build_object(b, novo -> a);
        elsif novo -> b is distinct from antigo -> b and novo -> a is not distinct from antigo -> a then
            copia := copia || jsonb_build_object(a, novo -> b);
        end if;
    end loop;
    if copia <> '{}' then
        new := jsonb_populate_record(new, copia);
    end if;
    return new;
end;
$$;

-- ---- geography ----------------------------------------------------------------------------------------------------

create table if not exists tufreg (
    tufregcod integer primary key,
    tufregdes varchar(40) not null default ''
);
insert into tufreg (tufregcod, tufregdes) values
    (1, 'Norte'), (2, 'Nordeste'), (3, 'Sudeste'), (4, 'Sul'), (5, 'Centro-Oeste')
on conflict do nothing;

create table if not exists cont (
    contcod integer primary key,
    contdes varchar(40) not null default ''
);

alter table uf add column if not exists ufie        varchar(20);
alter table uf add column if not exists ufconv      varchar(20);
alter table uf add column if not exists uftufregcod integer references tufreg (tufregcod);
alter table uf add column if not exists ufmen       text;
-- The IBGE's state code begins with the region's.
update uf set uftufregcod = ufcodibge / 10 where uftufregcod is null and ufcodibge / 10 between 1 and 5;

alter table pais add column if not exists paispop         numeric(15, 4);
alter table pais add column if not exists paismoe         varchar(20);
alter table pais add column if not exists paiscontcod     integer references cont (contcod);
alter table pais add column if not exists paiscodsiscomex integer;
create sequence if not exists seq_pais;
select setval('seq_pais', coalesce((select max(paiscod) from pais), 0) + 1, false);

-- Codes of the reference's municipalities are their IBGE codes; new ones come after the highest.
create sequence if not exists seq_mun;
select setval('seq_mun', coalesce((select max(muncod) from mun), 0) + 1, false);
-- One name per state. The register also refuses a name that differs only in case or accents before it saves; the
-- key settles two workstations saving the same name at once.
alter table mun add constraint mun_uf_nome unique (munufsigla, mundes);

-- ---- the delivery plan ----------------------------------------------------------------------------------------------

create table if not exists prac (
    praccod integer primary key,
    pracdes varchar(40) not null default ''
);
create sequence if not exists seq_prac;
create sequence if not exists seq_rota;

alter table loc add column if not exists locpraccod integer references prac (praccod);
alter table loc add column if not exists locmuncod  integer references mun (muncod);
alter table loc add column if not exists locrotacod integer references rota (rotacod);
alter table loc add column if not exists locseq     integer;
alter table loc add column if not exists locdist    integer;
-- A position in a route's visiting order belongs to one locality.
alter table loc add constraint loc_rota_sequencia unique (locrotacod, locseq);
create sequence if not exists seq_loc;

-- A regional is headed by one supervisor, who heads no other.
create table if not exists reg (
    regcod       integer primary key,
    regfunparcod integer not null references par (parcod)
);
alter table reg add constraint reg_supervisor_unico unique (regfunparcod);
create sequence if not exists seq_reg;

alter table area_venda alter column av_descricao type varchar(80);
create sequence if not exists seq_area_venda;

-- ---- client groupings -------------------------------------------------------------------------------------------

alter table cliente_grupo alter column cg_descricao type varchar(80);
alter table cliente_grupo add column if not exists cg_sigla varchar(10);
create sequence if not exists seq_cliente_grupo;

create sequence if not exists seq_ra;

alter table pcred add column if not exists pcredorg char(2);
create sequence if not exists seq_pcred;

-- ---- companies ---------------------------------------------------------------------------------------------------

-- A company's state registration as substitute taxpayer.
alter table par add column if not exists pariest varchar(20);

alter table benef add column if not exists benefredaliqentrada numeric(15, 4);
alter table benef add column if not exists benefredaliqsaida   numeric(15, 4);

-- A company row stands on its own unless it says it is a branch (the register starts a new company as one).
alter table emp add column if not exists empsta                    char(1) default 'M';
alter table emp add column if not exists empmatrizempparcod        integer references emp (empparcod);
alter table emp add column if not exists empcontdes                varchar(40);
alter table emp add column if not exists empcontcrc                varchar(20);
alter table emp add column if not exists empconttel                varchar(15);
alter table emp add column if not exists emp_cont_nome             varchar(60);
alter table emp add column if not exists emp_cont_cnpj             varchar(18);
alter table emp add column if not exists emp_cont_cpf              varchar(14);
alter table emp add column if not exists emp_cont_crc              varchar(20);
alter table emp add column if not exists emp_cont_uf               char(2);
alter table emp add column if not exists emp_cont_cep              char(10);
alter table emp add column if not exists emp_cont_rua              varchar(60);
alter table emp add column if not exists emp_cont_bairro           varchar(40);
alter table emp add column if not exists emp_cont_fone             varchar(15);
alter table emp add column if not exists emp_cont_fax              varchar(15);
alter table emp add column if not exists emp_cont_email            varchar(50);
alter table emp add column if not exists emp_cont_ie               varchar(20);
alter table emp add column if not exists emp_cont_muncod           integer;
alter table emp add column if not exists empdestacaripistdevolforn char(1);
alter table emp add column if not exists emp_sped_ramo             integer;
alter table emp add column if not exists emp_sped_perfil           char(1);
alter table emp add column if not exists emp_tipobeneffiscal       char(1);
alter table emp add column if not exists emp_ind_apur_contr_cred   integer;
alter table emp add column if not exists emp_cod_inc_trib          integer;
alter table emp add column if not exists emp_cod_tipo_cont         integer;
alter table emp add column if not exists emp_ind_apro_cred         integer;
alter table emp add column if not exists empspedtipoativid         integer;
alter table emp add column if not exists emp_crt                   integer;
alter table emp add column if not exists empvlcustofixomensal      numeric(15, 4);
alter table emp add column if not exists empvlnimb                 numeric(15, 4);
alter table emp add column if not exists empvlfattrimestral        numeric(15, 4);
alter table emp add column if not exists empvlnimbmax              numeric(15, 4);
alter table emp add column if not exists empvlestproxtrimestre     numeric(15, 4);
alter table emp add column if not exists empbenefcod               integer references benef (benefcod);

-- ---- small party roles ----------------------------------------------------------------------------------------------

create table if not exists cr (
    crcod integer primary key,
    crdes varchar(60) not null default ''
);

alter table prom add column if not exists promcrcod integer references cr (crcod);

-- The supervisor's party code has two names: supparcod here, sup_parcod where orders and the sales data module
-- read it.
create table if not exists supervisor (
    supparcod integer primary key references par (parcod)
);
alter table supervisor add column if not exists sup_parcod integer;
alter table supervisor add column if not exists supcrcod   integer references cr (crcod);
update supervisor set sup_parcod = supparcod where sup_parcod is null;
create unique index if not exists supervisor_sup_parcod on supervisor (sup_parcod);
create trigger supervisor_gemeas before insert or update on supervisor
    for each row execute function f_gemeas('supparcod', 'sup_parcod');

create table if not exists conferente (
    conferenteparcod integer primary key references par (parcod),
    conferentecrcod  integer not null references cr (crcod)
);

-- ---- what the deletion guards look for ------------------------------------------------------------------------

create table if not exists fcr (
    fcrforparcod integer,
    fcrempparcod integer,
    fcrcatcod    integer
);
alter table fcr add column if not exists fcrrepparcod integer;
create index if not exists fcr_fcrrepparcod on fcr (fcrrepparcod);
create index if not exists fcr_fcrempparcod on fcr (fcrempparcod);

create table if not exists pc (
    pccod integer primary key
);
alter table pc add column if not exists pcempparcod integer;
alter table pc add column if not exists pcrepparcod integer;
create index if not exists pc_pcrepparcod on pc (pcrepparcod);

create table if not exists nf (
    nfcod integer primary key
);
alter table nf add column if not exists nfsupparcod integer;
create index if not exists nf_nfsupparcod on nf (nfsupparcod);
alter table pv add column if not exists pvsupparcod integer;
create index if not exists pv_pvsupparcod on pv (pvsupparcod);
alter table rca add column if not exists rcasupparcod integer;
