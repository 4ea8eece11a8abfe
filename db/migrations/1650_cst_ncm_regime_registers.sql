-- The registers of the codes the tax rules name: CST (a row identity beside its code), NCM (a row identity from its
-- own sequence, the number still the key others use) and tax regimes (keys from a sequence, the SPED code of the
-- regime from the CCSA table).

alter table cst add column if not exists cstid serial;
create unique index if not exists cst_cstid_key on cst (cstid);

create sequence if not exists ncm_codigo_seq;
alter table ncm add column if not exists ncmcod integer;
alter table ncm alter column ncmcod set default nextval('ncm_codigo_seq');
update ncm set ncmcod = nextval('ncm_codigo_seq') where ncmcod is null;
alter table ncm alter column ncmcod set not null;
create unique index if not exists ncm_ncmcod_key on ncm (ncmcod);
-- A line of text the register's edit writes (a text column reads as a memo); the edit takes 150 characters, rows
-- already longer keep theirs.
alter table ncm alter column ncmdes type varchar;

create table if not exists ccsa (
    ccsacod  varchar(2) primary key,
    ccsades  varchar(254) not null default '',
    ccsatipo varchar(2) not null default ''
);

alter table regtrib alter column regtribdes type varchar(80);
alter table regtrib add column if not exists regtribccsacod varchar(2) references ccsa (ccsacod);
create sequence if not exists regtrib_regtribcod_seq;
select setval('regtrib_regtribcod_seq', greatest(3, coalesce((select max(regtribcod) from regtrib), 0)));

-- A rule names one concrete state on each side: a row without one would never be found by a reader.
alter table trib drop constraint if exists trib_ufs_check;
alter table trib add constraint trib_ufs_check check (btrim(tribuforig) <> '' and btrim(tribufdest) <> ''
                                                      and btrim(tribncm) <> '') not valid;
