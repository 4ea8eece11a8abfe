-- The tax-rule registers and the cost-centre tree: the columns their screens keep, the tax group's twins, and the
-- foreign keys that keep a row while anything names it (a deletion the screens' own tests do not look for, or one
-- racing a use another station commits, is refused by the database and named by the screen).

-- ---- CFOP ---------------------------------------------------------------------------------------------------------

alter table cfop alter column cfopdes type text;
alter table cfop alter column cfopnat set default 'E';
update cfop set cfop_devolucao = null where cfop_devolucao = cfopcod or cfop_devolucao = 0;
alter table cfop add constraint cfop_devolucao_outro check (cfop_devolucao <> cfopcod);
alter table cfop add constraint cfop_devolucao_fk foreign key (cfop_devolucao) references cfop (cfopcod) not valid;

-- ---- tax benefits and CEST codes ----------------------------------------------------------------------------------

create sequence if not exists seq_beneficios;
select setval('seq_beneficios', greatest((select max(ben_id) from beneficios), 1),
              (select max(ben_id) from beneficios) is not null);
alter table beneficios alter column ben_id set default nextval('seq_beneficios');
alter table beneficios add column if not exists ben_dtini date;
alter table beneficios add column if not exists ben_dtfim date;
alter table beneficios add column if not exists ben_obs   varchar(254);

alter table cest add column if not exists cestitem varchar(10);

-- ---- tax groups ---------------------------------------------------------------------------------------------------

create sequence if not exists seq_gt;
select setval('seq_gt', greatest((select max(gtcod) from gt), 1), (select max(gtcod) from gt) is not null);

alter table gt alter column gtdes type varchar(150);
alter table gt add column if not exists gtmodalidbcicms          integer;
alter table gt add column if not exists gtfcpaliqicms            numeric(15, 4);
alter table gt add column if not exists gtstmodalidbcicms        integer;
alter table gt add column if not exists gtfcpaliqicmsst          numeric(15, 4);
alter table gt add column if not exists gtperccredicmssn         numeric(15, 4);
alter table gt add column if not exists gtncontribcfopcod        integer;
alter table gt add column if not exists gtncontribcstcod         varchar(4);
alter table gt add column if not exists gtncontribmodalidbcicms  integer;
alter table gt add column if not exists gtncontribaliqicms       numeric(15, 4);
alter table gt add column if not exists gtncontribpercredbc      numeric(15, 4);
alter table gt add column if not exists gtncontribaliqefet       numeric(15, 4);
alter table gt add column if not exists gtncontribcsosncod       integer;
alter table gt add column if not exists gtncontribperccredicmssn numeric(15, 4);
alter table gt add column if not exists gt_ben_id_nao_contr      integer;
alter table gt add column if not exists gtecfcfopcod             integer;
alter table gt add column if not exists gtecfcstcod              varchar(4);
alter table gt add column if not exists gtecfaliqicms            numeric(15, 4);
alter table gt add column if not exists gtecfletraaliqpdv        varchar(4);
alter table gt add column if not exists gtaliqissqn              numeric(15, 4);
alter table gt add column if not exists gtmensagem               varchar(254);
alter table gt add column if not exists gtpercdescisencaocond    numeric(15, 4);
alter table gt alter column gtmens type varchar(254);
alter table gt alter column gtcstcod type varchar(4);

-- The register names the facts the invoicing reads under names of its own: both are real columns of the one row,
-- kept in step by f_gemeas (migration 0150). The pairs, register <-> invoicing:
--   gtcstcod              <-> gtcst                      ICMS situation of a contributor
--   gtpercredbc           <-> gtpercrbcicms              base reduction
--   gtmodalidbcicms       <-> gtmodbcicms                base modality
--   gtstmodalidbcicms     <-> gtmodbcicmsret             ST base modality
--   gtstaliqicms          <-> gtaliqicmsret              ST rate
--   gtstiva               <-> gtaliqiva                  ST margin (MVA)
--   gtstpercredbc         <-> gtpercrbcicmsret           ST base reduction
--   gtperccredicmssn      <-> gtpcredsn                  Simples Nacional credit
--   gtmensagem            <-> gtmens                     the group's message
--   gtncontribcfopcod     <-> gtcfopncontricms           CFOP of a non-contributor
--   gtncontribcstcod      <-> gtcstncontricms            ICMS situation of a non-contributor
--   gtncontribmodalidbcicms <-> gtmodbcicmsncontr        base modality of a non-contributor
--   gtncontribaliqicms    <-> gtaliqicmsncontricms       rate of a non-contributor
--   gtncontribpercredbc   <-> gtpercrbcicmsncontricms    base reduction of a non-contributor
--   gtpercdescisencaocond <-> gt_perc_desconto_isencao   exemption discount
-- The register's rates that the pricing reads as numbers keep 0 for none (gt_zeros, after the twins): their defaults
-- go, so that a row inserted with the invoicing's name alone reaches them through the twin.
alter table gt alter column gtpercredbc drop default;
alter table gt alter column gtstaliqicms drop default;
alter table gt alter column gtstiva drop default;
alter table gt alter column gtstpercredbc drop default;
alter table gt alter column gtaliqicms drop default;
alter table gt alter column gtaliqefet drop default;
alter table gt alter column gtperccredicmsbenef drop default;
alter table gt alter column gtbenefredaliqsaida drop default;
alter table gt alter column gtbenefredaliqentrada drop default;

-- What a database already holds: where one twin is empty (or the register's rate still its old default 0) it takes
-- the other's.
update gt set
    gtcst = coalesce(gtcst, gtcstcod), gtcstcod = coalesce(gtcstcod, gtcst),
    gtpercrbcicms = coalesce(gtpercrbcicms, gtpercredbc),
    gtpercredbc = case when gtpercredbc = 0 and gtpercrbcicms is not null then gtpercrbcicms else gtpercredbc end,
    gtmodalidbcicms = coalesce(gtmodalidbcicms, gtmodbcicms), gtmodbcicms = coalesce(gtmodbcicms, gtmodalidbcicms),
    gtstmodalidbcicms = coalesce(gtstmodalidbcicms, gtmodbcicmsret),
    gtmodbcicmsret = coalesce(gtmodbcicmsret, gtstmodalidbcicms),
    gtaliqicmsret = coalesce(gtaliqicmsret, gtstaliqicms),
    gtstaliqicms = case when gtstaliqicms = 0 and gtaliqicmsret is not null then gtaliqicmsret else gtstaliqicms end,
    gtaliqiva = coalesce(gtaliqiva, gtstiva),
    gtstiva = case when gtstiva = 0 and gtaliqiva is not null then gtaliqiva else gtstiva end,
    gtpercrbcicmsret = coalesce(gtpercrbcicmsret, gtstpercredbc),
    gtstpercredbc = case when gtstpercredbc = 0 and gtpercrbcicmsret is not null then gtpercrbcicmsret
                         else gtstpercredbc end,
    gtperccredicmssn = coalesce(gtperccredicmssn, gtpcredsn), gtpcredsn = coalesce(gtpcredsn, gtperccredicmssn),
    gtmensagem = coalesce(gtmensagem, gtmens), gtmens = coalesce(gtmens, gtmensagem),
    gtncontribcfopcod = coalesce(gtncontribcfopcod, gtcfopncontricms),
    gtcfopncontricms = coalesce(gtcfopncontricms, gtncontribcfopcod),
    gtncontribcstcod = coalesce(gtncontribcstcod, gtcstncontricms),
    gtcstncontricms = coalesce(gtcstncontricms, gtncontribcstcod),
    gtncontribmodalidbcicms = coalesce(gtncontribmodalidbcicms, gtmodbcicmsncontr),
    gtmodbcicmsncontr = coalesce(gtmodbcicmsncontr, gtncontribmodalidbcicms),
    gtncontribaliqicms = coalesce(gtncontribaliqicms, gtaliqicmsncontricms),
    gtaliqicmsncontricms = coalesce(gtaliqicmsncontricms, gtncontribaliqicms),
    gtncontribpercredbc = coalesce(gtncontribpercredbc, gtpercrbcicmsncontricms),
    gtpercrbcicmsncontricms = coalesce(gtpercrbcicmsncontricms, gtncontribpercredbc),
    gtpercdescisencaocond = coalesce(gtpercdescisencaocond, gt_perc_desconto_isencao),
    gt_perc_desconto_isencao = coalesce(gt_perc_desconto_isencao, gtpercdescisencaocond);

drop trigger if exists gt_gemeas on gt;
create trigger gt_gemeas before insert or update on gt for each row execute function f_gemeas(
    'gtcstcod', 'gtcst', 'gtpercredbc', 'gtpercrbcicms', 'gtmodalidbcicms', 'gtmodbcicms',
    'gtstmodalidbcicms', 'gtmodbcicmsret', 'gtstaliqicms', 'gtaliqicmsret', 'gtstiva', 'gtaliqiva',
    'gtstpercredbc', 'gtpercrbcicmsret', 'gtperccredicmssn', 'gtpcredsn', 'gtmensagem', 'gtmens',
    'gtncontribcfopcod', 'gtcfopncontricms', 'gtncontribcstcod', 'gtcstncontricms',
    'gtncontribmodalidbcicms', 'gtmodbcicmsncontr', 'gtncontribaliqicms', 'gtaliqicmsncontricms',
    'gtncontribpercredbc', 'gtpercrbcicmsncontricms', 'gtpercdescisencaocond', 'gt_perc_desconto_isencao');

create or replace function f_gt_zeros() returns trigger
language plpgsql as $$
begin
    new.gtaliqicms := coalesce(new.gtaliqicms, 0);
    new.gtaliqefet := coalesce(new.gtaliqefet, 0);
    new.gtpercredbc := coalesce(new.gtpercredbc, 0);
    new.gtstiva := coalesce(new.gtstiva, 0);
    new.gtstaliqicms := coalesce(new.gtstaliqicms, 0);
    new.gtstpercredbc := coalesce(new.gtstpercredbc, 0);
    new.gtperccredicmsbenef := coalesce(new.gtperccredicmsbenef, 0);
    new.gtbenefredaliqsaida := coalesce(new.gtbenefredaliqsaida, 0);
    new.gtbenefredaliqentrada := coalesce(new.gtbenefredaliqentrada, 0);
    return new;
end;
$$;
drop trigger if exists gt_zeros on gt;
create trigger gt_zeros before insert or update on gt for each row execute function f_gt_zeros();

-- ---- cost centres -------------------------------------------------------------------------------------------------

create unique index if not exists centro_custo_codigo on centro_custo (cc_codigo) where coalesce(cc_codigo, '') <> '';

-- ---- what names the rows ------------------------------------------------------------------------------------------

-- "None" is NULL in the columns the keys guard (readers take coalesce(..., 0) alike).
update opnf set opnfgtcode = null where opnfgtcode = 0;
update opnf set opnfgtcodi = null where opnfgtcodi = 0;
update opnf set opnfcfopcode = null where opnfcfopcode = 0;
update opnf set opnfcfopcodi = null where opnfcfopcodi = 0;
update opnf set opnfcfopcodincontricms = null where opnfcfopcodincontricms = 0;
update opnf set opnf_cc_id = null where opnf_cc_id = 0;
update estgt set estgtgtcod = null where estgtgtcod = 0;
update gt set gtcfopcod = null where gtcfopcod = 0;
update gt set gtncontribcfopcod = null, gtcfopncontricms = null where gtncontribcfopcod = 0;
update gt set gtecfcfopcod = null where gtecfcfopcod = 0;
update gt set gt_ben_id = null where gt_ben_id = 0;
update gt set gt_ben_id_nao_contr = null where gt_ben_id_nao_contr = 0;
update cli set clibeneficio = null where clibeneficio = 0;

-- Not validated on what a database already holds: a row that names a code long gone stays as it is.
alter table estgt add constraint estgt_gt_fk foreign key (estgtgtcod) references gt (gtcod) not valid;
alter table opnf add constraint opnf_gt_estadual_fk foreign key (opnfgtcode) references gt (gtcod) not valid;
alter table opnf add constraint opnf_gt_interestadual_fk foreign key (opnfgtcodi) references gt (gtcod) not valid;
-- The groups' CFOPs may be checked at the end of a transaction that brings both (a new installation's groups come
-- before the national table's seed).
alter table gt add constraint gt_cfop_fk foreign key (gtcfopcod) references cfop (cfopcod) deferrable not valid;
alter table gt add constraint gt_cfop_ncontrib_fk foreign key (gtncontribcfopcod) references cfop (cfopcod)
    deferrable not valid;
alter table gt add constraint gt_cfop_ecf_fk foreign key (gtecfcfopcod) references cfop (cfopcod) not valid;
alter table opnf add constraint opnf_cfop_estadual_fk foreign key (opnfcfopcode) references cfop (cfopcod) not valid;
alter table opnf add constraint opnf_cfop_interestadual_fk foreign key (opnfcfopcodi) references cfop (cfopcod)
    not valid;
alter table opnf add constraint opnf_cfop_ncontrib_fk foreign key (opnfcfopcodincontricms) references cfop (cfopcod)
    not valid;
alter table gt add constraint gt_beneficio_fk foreign key (gt_ben_id) references beneficios (ben_id) not valid;
alter table gt add constraint gt_beneficio_ncontrib_fk foreign key (gt_ben_id_nao_contr) references beneficios (ben_id)
    not valid;
alter table cli add constraint cli_beneficio_fk foreign key (clibeneficio) references beneficios (ben_id) not valid;
alter table ben_trib add constraint ben_trib_beneficio_fk foreign key (ben_trib_ben_id) references beneficios (ben_id)
    not valid;
alter table opnf add constraint opnf_centro_custo_fk foreign key (opnf_cc_id) references centro_custo (cc_id) not valid;
