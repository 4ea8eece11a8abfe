-- The invoice tables completed: header nf, items nfi, batches nfilote, status history nfs, the NF-e record nfe and
-- the service note's nfeserv, the print layouts and the batch columns the sales invoicing reads. Earlier migrations
-- made these tables with the columns their readers needed; here every column of both families is added.
--
-- Two families of columns describe one invoice: the first keyed by the natural key (company, partner, number,
-- series) and written by the workstation's invoicing, the second keyed by nfcod and written by the database's
-- invoicing and the newer screens. Where both name one fact they are twins (f_gemeas, migration 0150): both real
-- columns, whichever a statement wrote copied into the other. The pairs, once (first family <-> second family):
--   nf   nfdemi <-> nfdtemi, nfdsai <-> nfdtsai, nfhsai <-> nfhrsai, nfdlan <-> nfdtlan, nfvc <-> nfvl,
--        nfvp <-> nfvlpro, nfvicms <-> nfvlicms, nfbcicmssub <-> nfbcicmsst, nfvicmssub <-> nfvlicmsst,
--        nfvf <-> nfvlfrete, nfvs <-> nfvlseguro, nfvodesc <-> nfvldesc, nfvodesp <-> nfvloutrasdesp,
--        nfvipi <-> nfvlipi, nfvisento <-> nfvlisento, nfvoutros <-> nfvloutros, nftf <-> nftipofrete,
--        nfpesob <-> nfpesobruto, nfpesol <-> nfpesoliq, nffunparcod <-> nfcadusuparcod,
--        nfpvcarcod <-> nfcarcod, nfpvcarcodorig <-> nfcarcodorig, nfrcaaltparcod <-> nfrcaauxparcod,
--        nfmotcod <-> nfmotparcod, nfopnfesp <-> nfespecie
--   nfi  nfipprocod <-> nfiprocod, nfivt <-> nfivl, nfivdesc <-> nfivldesc, nfivdesprat <-> nfivldesprat,
--        nfi_frete <-> nfivlfrete, nfi_seguro <-> nfivlseguro, nfivv <-> nfivlunit, nfivtab <-> nfivltabunit,
--        nfigtcst <-> nficstcod, nfigtcsosncod <-> nficsosncod, nfigtcfopcod <-> nficfopcod,
--        nfivbcicms <-> nfibcicms, nfivisento <-> nfivlisento, nfivoutros <-> nfivloutros,
--        nfigtpauta <-> nfivlpautaicms, nfigtpercrbcicms <-> nfipercredbcicms, nfivbcicmsret <-> nfibcicmsst,
--        nfivret <-> nfivlicmsst, nfigtaliqicmsret <-> nfialiqicmsst, nfigtaliqiva <-> nfialiqiva,
--        nfigtpercrbcicmsret <-> nfipercredbcicmsst, nfigtpautaret <-> nfivlpautaicmsst, nfivipi <-> nfivlipi,
--        nfipercipi <-> nfialiqipi, nfiipi_cst <-> nficstipicod, nfipcredsn <-> nfialiqcredsn,
--        nfivcredicmssn <-> nfivlcredicmssn, nfipis <-> nfialiqpis, nficofins <-> nfialiqcofins
--   nfilote nfiltnfnum <-> nfilotenfnum, nfiltnfserie <-> nfilotenfserie, nfiltnfparcod <-> nfilotenfparcod,
--        nfiltnfempparcod <-> nfilotenfempparcod, nfiltprocod <-> nfiloteprocod, nfiltid <-> nfilotelotecod,
--        nfiltqtde <-> nfiloteqtde
--   nfe  nfenfcod <-> nfe_nfcod
--   lote ltid <-> lotecod, ltprocod <-> loteprocod, ltnumero <-> lotepartida, ltvalidade <-> lotedtvenc
-- Shared by both families under one name: nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfmodelo,
-- nftccod, nfrcaparcod, nfsupparcod, nftranspcod, nfveicod, nfobs, nfbcicms, nfvol; nfinf*, nfiqtde,
-- nfialiqicms, nfipuveun, nfipuvemult. Not twins: nfppcod (payment term, pp) and nfplpgcod (payment plan, plpg);
-- nfipuvessegcod (the packaging's sub-segment) and nfiuvecod (the packaging).
-- Amounts are numeric: item amounts are rounded once to the cent and header totals are the sums of the items'.

-- ---- nf ----------------------------------------------------------------------------------------------------------

create sequence if not exists nf_nfcod_seq;
select setval('nf_nfcod_seq', greatest((select coalesce(max(nfcod), 0) from nf), 1),
              (select coalesce(max(nfcod), 0) from nf) > 0);
alter table nf alter column nfcod set default nextval('nf_nfcod_seq');

-- first family
alter table nf add column if not exists nfdemi             date;
alter table nf add column if not exists nfdsai             date;
alter table nf add column if not exists nfhsai             time;
alter table nf add column if not exists nfdlan             date;
alter table nf add column if not exists nfhlan             time;
alter table nf add column if not exists nfopnfesp          char(4);
alter table nf add column if not exists nfvp               numeric(15, 4);
alter table nf add column if not exists nfbcicms           numeric(15, 4);
alter table nf add column if not exists nfvicms            numeric(15, 4);
alter table nf add column if not exists nfbcicmssub        numeric(15, 4);
alter table nf add column if not exists nfvicmssub         numeric(15, 4);
alter table nf add column if not exists nfvf               numeric(15, 4);
alter table nf add column if not exists nfvs               numeric(15, 4);
alter table nf add column if not exists nfvodesp           numeric(15, 4);
alter table nf add column if not exists nfvodesc           numeric(15, 4);
alter table nf add column if not exists nfvipi             numeric(15, 4);
alter table nf add column if not exists nfvisento          numeric(15, 4);
alter table nf add column if not exists nfvoutros          numeric(15, 4);
alter table nf add column if not exists nf_vvinculado      numeric(15, 4);
alter table nf add column if not exists nftf               char(1);
alter table nf add column if not exists nfpesol            numeric(15, 4);
alter table nf add column if not exists nffunparcod        integer;
alter table nf add column if not exists nfqtdediasp        integer;
alter table nf add column if not exists nfpvcarcodorig     integer;
alter table nf add column if not exists nfrcaaltparcod     integer;
alter table nf add column if not exists nf_av_codigo       integer;
alter table nf add column if not exists nf_cg_codigo       integer;
alter table nf add column if not exists nfveicod           integer;
alter table nf add column if not exists nfmotcod           integer;
alter table nf add column if not exists nfppcod            integer;
alter table nf add column if not exists nf_tipo_venda      char(1);
alter table nf add column if not exists nf_qtde_cestas     integer;
alter table nf add column if not exists nf_p_form          char(1);
alter table nf add column if not exists nf_freteret_cod    integer;
alter table nf add column if not exists nf_freteret_valor  numeric(15, 4);
alter table nf add column if not exists nf_freteret_icms   numeric(15, 4);
alter table nf add column if not exists nf_cnpjcpf_ecf     varchar(20);
alter table nf add column if not exists nf_apelido         varchar(80);
alter table nf add column if not exists nf_numserieecf     varchar(254);
alter table nf add column if not exists nfmodelo           varchar(10) default '55';
alter table nf add column if not exists nfobs              text;
alter table nf add column if not exists nfe_texto_xml      text;

-- second family
alter table nf add column if not exists nfalthorario       timestamp;
alter table nf add column if not exists nfhrsai            time;
alter table nf add column if not exists nfespecie          char(4);
alter table nf add column if not exists nfbcicms           numeric(15, 4);
alter table nf add column if not exists nfvlicms           numeric(15, 4);
alter table nf add column if not exists nfbcicmsst         numeric(15, 4);
alter table nf add column if not exists nfvlicmsst         numeric(15, 4);
alter table nf add column if not exists nfvldesc           numeric(15, 4);
alter table nf add column if not exists nfvloutrasdesp     numeric(15, 4);
alter table nf add column if not exists nfvlipi            numeric(15, 4);
alter table nf add column if not exists nfvlisento         numeric(15, 4);
alter table nf add column if not exists nfvloutros         numeric(15, 4);
alter table nf add column if not exists nftipofrete        char(1);
alter table nf add column if not exists nfpesobruto        numeric(15, 4);
alter table nf add column if not exists nfpesoliq          numeric(15, 4);
alter table nf add column if not exists nfnumvol           numeric(15, 4);
alter table nf add column if not exists nfrcaauxparcod     integer;
alter table nf add column if not exists nfcarcodorig       integer;
alter table nf add column if not exists nfordcar           integer;
alter table nf add column if not exists nfmotparcod        integer;
alter table nf add column if not exists nfconhecfretecod   integer;
alter table nf add column if not exists nfpccod            integer;
alter table nf add column if not exists nfdevolnum         integer;
alter table nf add column if not exists nfdevolserie       varchar(4);
alter table nf add column if not exists nfdevolnfcod       integer;
alter table nf add column if not exists nfmotivdevolnfcod  integer;
alter table nf add column if not exists nf_num_cupom       integer;
alter table nf add column if not exists nf_conta_id        integer;
alter table nf add column if not exists nf_cc_id           integer;
alter table nf add column if not exists nfufsigla          char(2);
alter table nf add column if not exists nfmuncod           integer;
alter table nf add column if not exists nfoutrasnfesit     char(2);

-- An own invoice's number is taken once per company, model and series (partner-issued ones repeat across
-- partners). Zero is the number of an item not yet numbered by its header.
create unique index if not exists nf_numero_proprio on nf (nfempparcod, nfmodelo, nfserie, nfnum)
    where nftipoemissao = 'P' and nfnum > 0;
create index if not exists nf_chave on nf (nfempparcod, nfparcod, nfnum, nfserie);
create index if not exists nf_nfdevolnfcod on nf (nfdevolnfcod) where nfdevolnfcod is not null;

drop trigger if exists nf_gemeas on nf;
create trigger nf_gemeas before insert or update on nf for each row execute function f_gemeas(
    'nfdemi', 'nfdtemi', 'nfdsai', 'nfdtsai', 'nfhsai', 'nfhrsai', 'nfdlan', 'nfdtlan', 'nfvc', 'nfvl',
    'nfvp', 'nfvlpro', 'nfvicms', 'nfvlicms', 'nfbcicmssub', 'nfbcicmsst', 'nfvicmssub', 'nfvlicmsst',
    'nfvf', 'nfvlfrete', 'nfvs', 'nfvlseguro', 'nfvodesc', 'nfvldesc', 'nfvodesp', 'nfvloutrasdesp',
    'nfvipi', 'nfvlipi', 'nfvisento', 'nfvlisento', 'nfvoutros', 'nfvloutros', 'nftf', 'nftipofrete',
    'nfpesob', 'nfpesobruto', 'nfpesol', 'nfpesoliq', 'nffunparcod', 'nfcadusuparcod',
    'nfpvcarcod', 'nfcarcod', 'nfpvcarcodorig', 'nfcarcodorig', 'nfrcaaltparcod', 'nfrcaauxparcod',
    'nfmotcod', 'nfmotparcod', 'nfopnfesp', 'nfespecie');

-- ---- nfi ---------------------------------------------------------------------------------------------------------

-- A first-family item names its invoice by the natural key only; its nfinfcod is found from the header.
alter table nfi alter column nfinfcod drop not null;

-- first family
alter table nfi add column if not exists nfippcod               integer;
alter table nfi add column if not exists nfipprocod             integer;
alter table nfi add column if not exists nfipuvessegcod         integer;
alter table nfi add column if not exists nfipuveun              varchar(10);
alter table nfi add column if not exists nfipuvemult            numeric(15, 4);
alter table nfi add column if not exists nfi_qtde_bon           numeric(15, 4);
alter table nfi add column if not exists nfivt                  numeric(15, 4);
alter table nfi add column if not exists nfivdesc               numeric(15, 4);
alter table nfi add column if not exists nfivdesprat            numeric(15, 4);
alter table nfi add column if not exists nfi_frete              numeric(15, 4);
alter table nfi add column if not exists nfi_seguro             numeric(15, 4);
alter table nfi add column if not exists nfivv                  numeric(15, 4);
alter table nfi add column if not exists nfivtab                numeric(15, 4);
alter table nfi add column if not exists nficre                 numeric(15, 4);
alter table nfi add column if not exists nfipvcfi               numeric(15, 4);
alter table nfi add column if not exists nfipvcme               numeric(15, 4);
alter table nfi add column if not exists nfipvcmf               numeric(15, 4);
alter table nfi add column if not exists nfipvccb               numeric(15, 4);
alter table nfi add column if not exists nfi_val_vendido        numeric(15, 4);
alter table nfi add column if not exists nfi_vvinculado         numeric(15, 4);
alter table nfi add column if not exists nfigtcod               integer;
alter table nfi add column if not exists nfigtcst               varchar(4);
alter table nfi add column if not exists nfigtcsosncod          integer;
alter table nfi add column if not exists nfigtcfopcod           integer;
alter table nfi add column if not exists nfigtmens              varchar(250);
alter table nfi add column if not exists nfimodbcicms           integer;
alter table nfi add column if not exists nfigtpercrbcicms       numeric(15, 4);
alter table nfi add column if not exists nfigtpauta             numeric(15, 4);
alter table nfi add column if not exists nfivbcicms             numeric(15, 4);
alter table nfi add column if not exists nfivisento             numeric(15, 4);
alter table nfi add column if not exists nfivoutros             numeric(15, 4);
alter table nfi add column if not exists nfimodbcicmsret        integer;
alter table nfi add column if not exists nfigtpautaret          numeric(15, 4);
alter table nfi add column if not exists nfigtaliqiva           numeric(15, 4);
alter table nfi add column if not exists nfigtpercrbcicmsret    numeric(15, 4);
alter table nfi add column if not exists nfigtaliqicmsret       numeric(15, 4);
alter table nfi add column if not exists nfivbcicmsret          numeric(15, 4);
alter table nfi add column if not exists nfivret                numeric(15, 4);
alter table nfi add column if not exists nfivipi                numeric(15, 4);
alter table nfi add column if not exists nfiipi_cst             varchar(3);
alter table nfi add column if not exists nfipercipi             numeric(15, 4);
alter table nfi add column if not exists nfipcredsn             numeric(15, 4);
alter table nfi add column if not exists nfivcredicmssn         numeric(15, 4);
alter table nfi add column if not exists nfipis                 numeric(15, 4);
alter table nfi add column if not exists nfipis_cst             varchar(4);
alter table nfi add column if not exists nfipis_aliqvalor       numeric(15, 4);
alter table nfi add column if not exists nfipis_percred         numeric(15, 4);
alter table nfi add column if not exists nficofins              numeric(15, 4);
alter table nfi add column if not exists nficofins_cst          varchar(4);
alter table nfi add column if not exists nficofins_aliqvalor    numeric(15, 4);
alter table nfi add column if not exists nficofins_percred      numeric(15, 4);
alter table nfi add column if not exists nfipercredpiscofins    numeric(15, 4);
alter table nfi add column if not exists nficcsa                varchar(2);
alter table nfi add column if not exists nfiitem                varchar(4);
alter table nfi add column if not exists nfialiqtare            numeric(15, 4);
alter table nfi add column if not exists nfiforparcod           integer;
alter table nfi add column if not exists nficecod               integer;
alter table nfi add column if not exists nfipcrcecrcod          integer;
alter table nfi add column if not exists nfipcrceperccom        numeric(15, 4);
alter table nfi add column if not exists nfipcrcepercdesc       numeric(15, 4);
alter table nfi add column if not exists nfipcrcepercded        numeric(15, 4);
alter table nfi add column if not exists nfipcrcepercinter      numeric(15, 4);
alter table nfi add column if not exists nfipcrcepercmin        numeric(15, 4);
alter table nfi add column if not exists nfipcrcecarencia       integer;
alter table nfi add column if not exists nfipaltcrcecrcod       integer;
alter table nfi add column if not exists nfipaltcrceperccom     numeric(15, 4);
alter table nfi add column if not exists nfipaltcrcepercdesc    numeric(15, 4);
alter table nfi add column if not exists nfipaltcrcepercded     numeric(15, 4);
alter table nfi add column if not exists nfipaltcrcepercinter   numeric(15, 4);
alter table nfi add column if not exists nfipaltcrcepercmin     numeric(15, 4);
alter table nfi add column if not exists nfipaltcrcecarencia    integer;
alter table nfi add column if not exists nfipcrtcperccom        numeric(15, 4);
alter table nfi add column if not exists nfipcrtcpercdesc       numeric(15, 4);
alter table nfi add column if not exists nfipcrtcpercded        numeric(15, 4);
alter table nfi add column if not exists nfi_lpclp_perc_com     numeric(15, 4);
alter table nfi add column if not exists nfi_tp_perc_cred_extra numeric(15, 4);
alter table nfi add column if not exists nfi_orig_uvessegcod    integer;
alter table nfi add column if not exists nfi_orig_uveun         varchar(10);
alter table nfi add column if not exists nfi_orig_uvemult       numeric(15, 4);
alter table nfi add column if not exists nfi_orig_qtde          numeric(15, 4);
alter table nfi add column if not exists nfi_orig_qtdeate       numeric(15, 4);
alter table nfi add column if not exists nfi_orig_qtdeatecar    numeric(15, 4);
alter table nfi add column if not exists nfi_orig_vv            numeric(15, 4);
alter table nfi add column if not exists nfi_orig_vvate         numeric(15, 4);
alter table nfi add column if not exists nfi_cesta_id           integer;

-- second family
alter table nfi add column if not exists nficadusuparcod        integer;
alter table nfi add column if not exists nficadhorario          timestamp;
alter table nfi add column if not exists nfialtusuparcod        integer;
alter table nfi add column if not exists nfialthorario          timestamp;
alter table nfi add column if not exists nfiseq                 integer;
alter table nfi add column if not exists nfiqtdedevolpend       numeric(15, 4);
alter table nfi add column if not exists nfivltabunit           numeric(15, 4);
alter table nfi add column if not exists nfivldesprat           numeric(15, 4);
alter table nfi add column if not exists nfivlvensug            numeric(15, 4);
alter table nfi add column if not exists nficfopcod             integer;
alter table nfi add column if not exists nficstcod              varchar(4);
alter table nfi add column if not exists nficsosncod            integer;
alter table nfi add column if not exists nfialiqcredsn          numeric(15, 4);
alter table nfi add column if not exists nfivlcredicmssn        numeric(15, 4);
alter table nfi add column if not exists nfivlpautaicms         numeric(15, 4);
alter table nfi add column if not exists nfipercredbcicms       numeric(15, 4);
alter table nfi add column if not exists nfibcicmsst            numeric(15, 4);
alter table nfi add column if not exists nfivlpautaicmsst       numeric(15, 4);
alter table nfi add column if not exists nfipercredbcicmsst     numeric(15, 4);
alter table nfi add column if not exists nfialiqicmsst          numeric(15, 4);
alter table nfi add column if not exists nfialiqiva             numeric(15, 4);
alter table nfi add column if not exists nfialiqicmsentr        numeric(15, 4);
alter table nfi add column if not exists nfialiqipi             numeric(15, 4);
alter table nfi add column if not exists nfivlpautaipi          numeric(15, 4);
alter table nfi add column if not exists nficstipicod           varchar(3);
alter table nfi add column if not exists nficstpiscofinscod     varchar(3);
alter table nfi add column if not exists nfialiqpis             numeric(15, 4);
alter table nfi add column if not exists nfivlpautapis          numeric(15, 4);
alter table nfi add column if not exists nfialiqcofins          numeric(15, 4);
alter table nfi add column if not exists nfivlpautacofins       numeric(15, 4);
alter table nfi add column if not exists nfivlisento            numeric(15, 4);
alter table nfi add column if not exists nfivloutros            numeric(15, 4);
alter table nfi add column if not exists nfidifalpercicmsdest   numeric(15, 4);
alter table nfi add column if not exists nfidifalvlicmsdest     numeric(15, 4);
alter table nfi add column if not exists nfipuvecod             integer;
alter table nfi add column if not exists nfipuvedes             varchar(60);
alter table nfi add column if not exists nfipqtde               numeric(15, 4);
alter table nfi add column if not exists nfipvlunit             numeric(15, 4);
alter table nfi add column if not exists nfipvltabunit          numeric(15, 4);
alter table nfi add column if not exists nfiuvenf               char(1);
alter table nfi add column if not exists nfiqtdedevolreprocesso numeric(15, 4);
alter table nfi add column if not exists nfibcpis               numeric(15, 4);
alter table nfi add column if not exists nfibccofins            numeric(15, 4);
alter table nfi add column if not exists nfibcicmsefet          numeric(15, 4);
alter table nfi add column if not exists nfibcfcp               numeric(15, 4);
alter table nfi add column if not exists nfifcpaliqicms         numeric(15, 4);
alter table nfi add column if not exists nfifcpvlqicms          numeric(15, 4);
alter table nfi add column if not exists nfibcfcpst             numeric(15, 4);
alter table nfi add column if not exists nfifcpaliqicmsst       numeric(15, 4);
alter table nfi add column if not exists nfifcpvlqicmsst        numeric(15, 4);
alter table nfi add column if not exists nficbenef              char(10);
alter table nfi add column if not exists nfiinfadprod           varchar(254);
alter table nfi add column if not exists nfioutrasnfesit        char(2);

create index if not exists nfi_chave on nfi (nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie);

-- A first-family item or batch row gets its invoice's nfcod from the header it names (the header is written
-- first); a row whose number is still 0 waits for its header's save to renumber it.
create or replace function f_nfi_nfcod() returns trigger
language plpgsql as $$
begin
    if new.nfinfcod is null and coalesce(new.nfinfnum, 0) > 0 then
        select nfcod into new.nfinfcod
          from nf
         where nfempparcod = new.nfinfempparcod and nfparcod = new.nfinfparcod and nfnum = new.nfinfnum
           and nfserie = new.nfinfserie
         order by nfcod desc
         limit 1;
    end if;
    return new;
end;
$$;

drop trigger if exists nfi_gemeas on nfi;
create trigger nfi_gemeas before insert or update on nfi for each row execute function f_gemeas(
    'nfipprocod', 'nfiprocod', 'nfivt', 'nfivl', 'nfivdesc', 'nfivldesc', 'nfivdesprat', 'nfivldesprat',
    'nfi_frete', 'nfivlfrete', 'nfi_seguro', 'nfivlseguro', 'nfivv', 'nfivlunit', 'nfivtab', 'nfivltabunit',
    'nfigtcst', 'nficstcod', 'nfigtcsosncod', 'nficsosncod', 'nfigtcfopcod', 'nficfopcod',
    'nfivbcicms', 'nfibcicms', 'nfivisento', 'nfivlisento', 'nfivoutros', 'nfivloutros',
    'nfigtpauta', 'nfivlpautaicms', 'nfigtpercrbcicms', 'nfipercredbcicms', 'nfivbcicmsret', 'nfibcicmsst',
    'nfivret', 'nfivlicmsst', 'nfigtaliqicmsret', 'nfialiqicmsst', 'nfigtaliqiva', 'nfialiqiva',
    'nfigtpercrbcicmsret', 'nfipercredbcicmsst', 'nfigtpautaret', 'nfivlpautaicmsst', 'nfivipi', 'nfivlipi',
    'nfipercipi', 'nfialiqipi', 'nfiipi_cst', 'nficstipicod', 'nfipcredsn', 'nfialiqcredsn',
    'nfivcredicmssn', 'nfivlcredicmssn', 'nfipis', 'nfialiqpis', 'nficofins', 'nfialiqcofins');
-- Runs after the twins (triggers fire in name order): the natural key is complete by then.
drop trigger if exists nfi_nfcod on nfi;
create trigger nfi_nfcod before insert or update on nfi for each row execute function f_nfi_nfcod();

-- ---- nfs ---------------------------------------------------------------------------------------------------------

-- The series has four characters, as the invoice's.
alter table nfs alter column nfsnfserie type varchar(4);

-- ---- nfilote and the batches --------------------------------------------------------------------------------------

alter table lote add column if not exists ltid            integer;
alter table lote add column if not exists ltprocod        integer;
alter table lote add column if not exists ltempparcod     integer;
alter table lote add column if not exists ltnumero        varchar(254);
alter table lote add column if not exists ltclassificacao varchar(254);
alter table lote add column if not exists ltvalidade      date;
alter table lote add column if not exists ltestoque       numeric(15, 4) not null default 0;
update lote set ltid = lotecod, ltprocod = loteprocod, ltnumero = lotepartida, ltvalidade = lotedtvenc
 where ltid is null;
drop trigger if exists lote_gemeas on lote;
create trigger lote_gemeas before insert or update on lote for each row execute function f_gemeas(
    'ltid', 'lotecod', 'ltprocod', 'loteprocod', 'ltnumero', 'lotepartida', 'ltvalidade', 'lotedtvenc');
create index if not exists lote_empresa_produto on lote (ltprocod, ltempparcod);

alter table nfilote alter column nfilotelotecod drop not null;
alter table nfilote add column if not exists nfiltnfnum           integer;
alter table nfilote add column if not exists nfiltnfserie         varchar(4);
alter table nfilote add column if not exists nfiltnfparcod        integer;
alter table nfilote add column if not exists nfiltnfempparcod     integer;
alter table nfilote add column if not exists nfiltprocod          integer;
alter table nfilote add column if not exists nfiltuvessegcod      integer;
alter table nfilote add column if not exists nfiltuvemult         integer;
alter table nfilote add column if not exists nfiltid              integer;
alter table nfilote add column if not exists nfiltnumero          varchar(254);
alter table nfilote add column if not exists nfiltqtde            numeric(15, 4);
alter table nfilote add column if not exists nfiltclassificacao   varchar(254);
alter table nfilote add column if not exists nfiltvalidade        date;
alter table nfilote add column if not exists nfilotenfempparcod   integer;
alter table nfilote add column if not exists nfilotenfparcod      integer;
alter table nfilote add column if not exists nfilotenfnum         integer;
alter table nfilote add column if not exists nfilotenfserie       varchar(4);
alter table nfilote add column if not exists nfiloteuvecod        integer;
alter table nfilote add column if not exists nfiloteuvedes        varchar(60);
alter table nfilote add column if not exists nfiloteuveun         varchar(10);
alter table nfilote add column if not exists nfiloteuvemult       numeric(15, 4);
alter table nfilote add column if not exists nfiloteqtdedevolpend numeric(15, 4);
alter table nfilote add column if not exists nfiloteuvenf         char(1);
alter table nfilote add column if not exists nfilotecadusuparcod  integer;
alter table nfilote add column if not exists nfilotecadhorario    timestamp;
create index if not exists nfilote_nota on nfilote (nfilotenfcod);
create index if not exists nfilote_chave on nfilote (nfiltnfempparcod, nfiltnfparcod, nfiltnfnum, nfiltnfserie);

create or replace function f_nfilote_nfcod() returns trigger
language plpgsql as $$
begin
    if new.nfilotenfcod is null and coalesce(new.nfilotenfnum, 0) > 0 then
        select nfcod into new.nfilotenfcod
          from nf
         where nfempparcod = new.nfilotenfempparcod and nfparcod = new.nfilotenfparcod
           and nfnum = new.nfilotenfnum and nfserie = new.nfilotenfserie
         order by nfcod desc
         limit 1;
    end if;
    return new;
end;
$$;
drop trigger if exists nfilote_gemeas on nfilote;
create trigger nfilote_gemeas before insert or update on nfilote for each row execute function f_gemeas(
    'nfiltnfnum', 'nfilotenfnum', 'nfiltnfserie', 'nfilotenfserie', 'nfiltnfparcod', 'nfilotenfparcod',
    'nfiltnfempparcod', 'nfilotenfempparcod', 'nfiltprocod', 'nfiloteprocod', 'nfiltid', 'nfilotelotecod',
    'nfiltqtde', 'nfiloteqtde');
drop trigger if exists nfilote_nfcod on nfilote;
create trigger nfilote_nfcod before insert or update on nfilote for each row execute function f_nfilote_nfcod();

-- ---- nfe ---------------------------------------------------------------------------------------------------------

alter table nfe add column if not exists nfenfcod              integer;
alter table nfe add column if not exists nfecadusuparcod       integer;
alter table nfe add column if not exists nfecadhorario         timestamp;
alter table nfe add column if not exists nfealtusuparcod       integer;
alter table nfe add column if not exists nfealthorario         timestamp;
alter table nfe add column if not exists nfenfempparcod        integer;
alter table nfe add column if not exists nfenfparcod           integer;
alter table nfe add column if not exists nfenfnum              integer;
alter table nfe add column if not exists nfenfserie            varchar(4);
alter table nfe add column if not exists nfechave              varchar(254);
alter table nfe add column if not exists nfe_xml_id            varchar(254);
alter table nfe add column if not exists nfe_texto_xml         text;
alter table nfe add column if not exists nfe_infprot_id        varchar(254);
alter table nfe add column if not exists nfe_infprot_dhrecbto  varchar(254);
alter table nfe add column if not exists nfe_infprot_msg       varchar(254);
alter table nfe add column if not exists nfe_infprot_tpamb     varchar(10);
alter table nfe add column if not exists nfe_infprot_veraplic  varchar(30);
alter table nfe add column if not exists nfe_infprot_digval    varchar(50);
alter table nfe add column if not exists nfe_infprot_cstat     varchar(10);
alter table nfe add column if not exists nfe_infprot_recibo    varchar(254);
alter table nfe add column if not exists nfe_danfe             char(1);
alter table nfe add column if not exists nfe_infcanc_nprot     varchar(254);
alter table nfe add column if not exists nfe_infcanc_dhrecbto  varchar(254);
alter table nfe add column if not exists nfe_infcanc_msg       varchar(254);
alter table nfe add column if not exists nfe_infinut_dhrecbto  varchar(254);
alter table nfe add column if not exists nfe_infinut_msg       varchar(254);
alter table nfe add column if not exists nfe_infdeneg_dhrecbto varchar(254);
alter table nfe add column if not exists nfe_infdeneg_msg      varchar(254);
alter table nfe add column if not exists nfechave_dpec         varchar(254);
alter table nfe add column if not exists nfe_xml_id_dpec       varchar(254);
alter table nfe add column if not exists nfe_dpec_id           varchar(254);
alter table nfe add column if not exists nfe_dpec_veraplic     varchar(254);
alter table nfe add column if not exists nfe_dpec_xmotivo      varchar(254);
alter table nfe add column if not exists nfe_dpec_nregdpec     varchar(254);
alter table nfe add column if not exists nfe_dpec_xml_procdpec text;
alter table nfe add column if not exists nfechave_fsda         varchar(254);
alter table nfe add column if not exists nfe_xml_id_fsda       varchar(254);
alter table nfe add column if not exists nfe_html_importacao   text;
alter table nfe add column if not exists nfecancusuparcod      integer;
alter table nfe add column if not exists nfecancdthorario      timestamp;
alter table nfe add column if not exists nfecancmotivo         text;
update nfe set nfenfcod = nfe_nfcod where nfenfcod is null;
drop trigger if exists nfe_gemeas on nfe;
create trigger nfe_gemeas before insert or update on nfe for each row execute function f_gemeas(
    'nfenfcod', 'nfe_nfcod');
create index if not exists nfe_chave_nota on nfe (nfenfempparcod, nfenfparcod, nfenfnum, nfenfserie);
create index if not exists nfe_nfechave on nfe (nfechave);

-- ---- nfeserv -----------------------------------------------------------------------------------------------------

alter table nfeserv add column if not exists nfeservnfempparcod          integer;
alter table nfeserv add column if not exists nfeservnfparcod             integer;
alter table nfeserv add column if not exists nfeservnfnum                integer;
alter table nfeserv add column if not exists nfeservnfserie              varchar(4);
alter table nfeserv add column if not exists nfeservchave                varchar(254);
alter table nfeserv add column if not exists nfeserv_xml_id              varchar(254);
alter table nfeserv add column if not exists nfeserv_texto_xml           text;
alter table nfeserv add column if not exists nfeserv_infprot_id          varchar(254);
alter table nfeserv add column if not exists nfeserv_infprot_dhrecbto    varchar(254);
alter table nfeserv add column if not exists nfeserv_infprot_msg         varchar(254);
alter table nfeserv add column if not exists nfeserv_infprot_recibo      varchar(254);
alter table nfeserv add column if not exists nfeserv_infprot_tpamb       varchar(10);
alter table nfeserv add column if not exists nfeserv_infprot_veraplic    varchar(30);
alter table nfeserv add column if not exists nfeserv_infprot_digval      varchar(50);
alter table nfeserv add column if not exists nfeserv_infprot_cstat       varchar(10);
alter table nfeserv add column if not exists nfeserv_infcanc_nprot       varchar(254);
alter table nfeserv add column if not exists nfeserv_infcanc_dhrecbto    varchar(254);
alter table nfeserv add column if not exists nfeserv_infcanc_msg         varchar(254);
alter table nfeserv add column if not exists nfeserv_infinut_nprot       varchar(254);
alter table nfeserv add column if not exists nfeserv_infdeneg_nprot      varchar(254);
alter table nfeserv add column if not exists nfeserv_infdeneg_dhrecbto   varchar(254);
alter table nfeserv add column if not exists nfeserv_infdeneg_msg        varchar(254);
create index if not exists nfeserv_chave on nfeserv (nfeservchave);

-- ---- numbering and print layouts ---------------------------------------------------------------------------------

create table if not exists lay (
    laycod integer primary key,
    laydes varchar(60) not null default ''
);
