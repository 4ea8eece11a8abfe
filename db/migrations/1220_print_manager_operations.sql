-- The print manager's operations and their layouts: a layout is a report of the report viewer ("J") or a native
-- layout of the program (any other type), whose file names the layout's key; "S" marks the operation's default.
-- The rows of the first table of layouts move here, as reports.
create table if not exists operacaogerimpr (
    opgerimprcodigo serial primary key,
    opgerimprsigla  varchar(120) not null unique
);

create table if not exists gerimpr (
    gerimprcodigo          serial primary key,
    gerimprrelatorio       varchar(120) not null,
    gerimprarquivo         varchar(120) not null,
    gerimpropgerimprcodigo integer not null references operacaogerimpr (opgerimprcodigo),
    gerimprtipo            char(1) not null default 'J',
    gerimprpadrao          char(1) not null default 'N',
    unique (gerimpropgerimprcodigo, gerimprarquivo)
);

do $$
begin
    if to_regclass('gerimpr_layout') is not null then
        insert into operacaogerimpr (opgerimprsigla)
            select distinct gilopcod from gerimpr_layout order by gilopcod
            on conflict do nothing;
        insert into gerimpr (gerimprrelatorio, gerimprarquivo, gerimpropgerimprcodigo, gerimprtipo, gerimprpadrao)
            select gildes, gilrelatorio, opgerimprcodigo, 'J', 'N'
              from gerimpr_layout join operacaogerimpr on opgerimprsigla = gilopcod
             order by gilcod
            on conflict do nothing;
        drop table gerimpr_layout;
    end if;
end;
$$;

-- The separation maps the program prints itself.
insert into operacaogerimpr (opgerimprsigla) values ('MAPA_SEP_CAR'), ('MAPA_SEP_PED') on conflict do nothing;
insert into gerimpr (gerimprrelatorio, gerimprarquivo, gerimpropgerimprcodigo, gerimprtipo, gerimprpadrao)
    select 'Mapa de separação do carregamento', 'tv_mapa_sep_car', opgerimprcodigo, 'N', 'S'
      from operacaogerimpr where opgerimprsigla = 'MAPA_SEP_CAR'
    union all
    select 'Mapa de separação dos pedidos', 'tv_mapa_sep_ped_lay01', opgerimprcodigo, 'N', 'S'
      from operacaogerimpr where opgerimprsigla = 'MAPA_SEP_PED'
    on conflict do nothing;

-- The order's observation for the separation map under both of its names: a twin kept in step by the order's twin
-- trigger (0150_sales_orders.sql), which now carries the pair pvobsmap <-> pvobsmapa.
alter table pv add column if not exists pvobsmap text;
update pv set pvobsmap = pvobsmapa where pvobsmap is null and pvobsmapa is not null;
drop trigger if exists pv_gemeas on pv;
create trigger pv_gemeas before insert or update on pv for each row execute function f_gemeas(
    'pvcadhorario', 'pvdlanc', 'pvdtprog', 'pvdprog', 'pvrcaparcod', 'pvparcod', 'pvrcaauxparcod', 'pvrcaaltparcod',
    'pvvlfrete', 'pvfrete', 'pvvlseguro', 'pv_seguro', 'pvindice', 'pv_indice', 'pvobsnf', 'pvobs',
    'pvfvcodrem', 'pvcodrem', 'pvfvresposta', 'pvretornofv', 'pvecfcpf', 'pv_cnpjcpf_ecf',
    'pvecfnumserie', 'pv_numserieecf', 'pvobsmap', 'pvobsmapa');
