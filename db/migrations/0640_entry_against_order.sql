-- Goods entry against purchase orders: the entry note's header columns of that screen (access key, capture log,
-- protocol of the supplier's authorisation, the returning party), its items' vendor charge and suggested price,
-- and its installments (nfpg), keyed by the note's natural key and numbered 1..n by due date.
alter table nf add column if not exists nfnfechave                      varchar(60);
alter table nf add column if not exists nfdevpar                        integer;
alter table nf add column if not exists nf_html_importacao              text;
alter table nf add column if not exists nfs_ws_retorno_infprot_nprot    varchar(254);
alter table nf add column if not exists nfs_ws_retorno_infprot_dhrecbto varchar(254);
alter table nf add column if not exists nfs_ws_retorno_infprot_msg      varchar(254);
alter table nf add column if not exists nfs_ws_retorno_infprot_tpamb    varchar(10);
alter table nf add column if not exists nfs_ws_retorno_infprot_veraplic varchar(30);
alter table nf add column if not exists nfs_ws_retorno_infprot_digval   varchar(50);
alter table nf add column if not exists nfs_ws_retorno_infprot_cstat    varchar(10);

alter table nfi add column if not exists nfivendor numeric(15, 4) not null default 0;
alter table nfi add column if not exists nfivvsug  numeric(15, 4) not null default 0;

create table if not exists nfpg (
    nfpgnfempparcod integer not null,
    nfpgnfparcod    integer not null,
    nfpgnfnum       integer not null,
    nfpgnfserie     varchar(4) not null,
    nfpgcod         integer not null,
    nfpgtccod       integer,
    nfpgv           numeric(15, 2) not null default 0,
    nfpgdvenc       date,
    primary key (nfpgnfempparcod, nfpgnfparcod, nfpgnfnum, nfpgnfserie, nfpgcod)
);

-- The item's other expenses and hand-distributed expenses of the goods entry's set, twins of the other set's (the
-- release and the fiscal books read those), and its bonus percentages.
alter table nfi add column if not exists nfivodesp    numeric(15, 4);
alter table nfi add column if not exists nfivdespnrat numeric(15, 4);
alter table nfi add column if not exists nfipercbonpr numeric(15, 4);
alter table nfi add column if not exists nfipercbonfi numeric(15, 4);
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
    'nfivcredicmssn', 'nfivlcredicmssn', 'nfipis', 'nfialiqpis', 'nficofins', 'nfialiqcofins',
    'nfivodesp', 'nfivloutrasdesp', 'nfivdespnrat', 'nfivldespnrat');

-- The cost an entry replaced, kept beside the entry cost it wrote.
alter table est add column if not exists estcustoant numeric(15, 4) not null default 0;
