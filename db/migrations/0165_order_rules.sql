-- The order rules: the per-book channel prices and the channel column-price tables they price from, the discount
-- authorisation requests and the special discounts, what the checks of an order read of other registers, and the
-- gift campaigns the product search marks.

-- ---- prices of the books ------------------------------------------------------------------------------------------

-- The sale price of a product in a book, per sales channel; one row per book and product.
create table if not exists tabelas_preco (
    tp_lp_codigo          integer not null,
    tp_pro_codigo         integer not null,
    primary key (tp_lp_codigo, tp_pro_codigo)
);
alter table tabelas_preco add column if not exists tp_preco_venda        numeric(15, 4) not null default 0;
alter table tabelas_preco add column if not exists tp_preco_venda_balcao numeric(15, 4) not null default 0;
alter table tabelas_preco add column if not exists tp_preco_venda_forca  numeric(15, 4) not null default 0;
alter table tabelas_preco add column if not exists tp_preco_venda_telem  numeric(15, 4) not null default 0;
alter table tabelas_preco add column if not exists tp_disp               char(1) not null default 'S';
alter table tabelas_preco add column if not exists tp_desconto_produto   numeric(15, 4) not null default 0;
alter table tabelas_preco add column if not exists tp_acrescimo_produto  numeric(15, 4) not null default 0;
alter table tabelas_preco add column if not exists tp_perc_cred_extra    numeric(15, 4) not null default 0;
alter table tabelas_preco add column if not exists tp_stp                numeric(15, 4) not null default 0;
alter table tabelas_preco add column if not exists tp_mg_ideal           numeric(15, 4) not null default 0;
alter table tabelas_preco add column if not exists tp_comissao           numeric(15, 4) not null default 0;
alter table tabelas_preco add column if not exists tp_percncontricms     numeric(15, 4) not null default 0;
alter table tabelas_preco add column if not exists tp_marjprinc          numeric(15, 4) not null default 0;
alter table tabelas_preco add column if not exists tp_dua                numeric(15, 4) not null default 0;

-- The channel column-price tables: per book, product and packaging sub-segment the price of one packaging in each
-- price column of the books, the column of code n named tp_cl_<n>; each channel has a twin "_ncontr" for clients
-- that are not ICMS taxpayers. The channels are the order channels (telemarketing TL and OP, counter BL, sales
-- force FV and AV); the program names no other table from a channel code. The database keeps their rows; a price
-- column without its column here prices 0.
do $$
declare
    tabela text;
    coluna record;
begin
    foreach tabela in array array['tp_tl', 'tp_op', 'tp_bl', 'tp_fv', 'tp_av',
                                  'tp_tl_ncontr', 'tp_op_ncontr', 'tp_bl_ncontr', 'tp_fv_ncontr', 'tp_av_ncontr']
    loop
        execute format('create table if not exists %I (tp_cl_lpcod integer not null, tp_cl_procod integer not null, '
                       'tp_cl_ssegcod integer not null, primary key (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod))',
                       tabela);
        for coluna in select clpcod from clp where clpcod >= 0 loop
            execute format('alter table %I add column if not exists %I numeric(15, 4)', tabela,
                           'tp_cl_' || coluna.clpcod);
        end loop;
    end loop;
end;
$$;

-- ---- discount authorisation requests -------------------------------------------------------------------------------

alter table descpv add column if not exists descpvcadusuparcod    integer;
alter table descpv add column if not exists descpvcadhorario      timestamp;
alter table descpv add column if not exists descpvacao            text;
alter table descpv add column if not exists descpvvlmin           numeric(15, 4) not null default 0;
alter table descpv add column if not exists descpvvlminsolicitado numeric(15, 4) not null default 0;
alter table descpv add column if not exists descpvparecerhorario  timestamp;
alter table descpv add column if not exists descpvparecerobs      varchar(254);
alter table descpv alter column descpvparecerusuparcod set default 0;
alter table descpv alter column descpvpviprocod set default 0;
alter table descpv alter column descpvpviseq set default 0;

-- One request per scope: an order's order-level request, and one item-level request per product and line of an
-- order. Asking again replaces the request; two workstations asking at once leave one. Rows an earlier version left
-- twice keep the newest.
delete from descpv d
 where descpvtipo = 'P'
   and exists (select 1 from descpv n where n.descpvtipo = 'P' and n.descpvpvcod = d.descpvpvcod
                                        and n.descpvcod > d.descpvcod);
delete from descpv d
 where descpvtipo = 'I'
   and exists (select 1 from descpv n where n.descpvtipo = 'I' and n.descpvpvcod = d.descpvpvcod
                                        and n.descpvpviprocod is not distinct from d.descpvpviprocod
                                        and n.descpvpviseq is not distinct from d.descpvpviseq
                                        and n.descpvcod > d.descpvcod);
update descpv set descpvpviprocod = 0 where descpvpviprocod is null;
update descpv set descpvpviseq = 0 where descpvpviseq is null;
alter table descpv alter column descpvpviprocod set not null;
alter table descpv alter column descpvpviseq set not null;
create unique index if not exists descpv_pedido_unica on descpv (descpvpvcod) where descpvtipo = 'P';
create unique index if not exists descpv_item_unica on descpv (descpvpvcod, descpvpviprocod, descpvpviseq)
    where descpvtipo = 'I';

-- Special discounts granted beforehand to a representative, a client and a payment plan (0 or none: any).
create table if not exists descontopv (
    descpvcod          serial primary key,
    descpvcadusuparcod integer,
    descpvcadhorario   timestamp,
    descpvaltusuparcod integer,
    descpvalthorario   timestamp,
    descpvacao         text,
    descpvsta          char(1) not null default 'D',
    descpvrcaparcod    integer,
    descpvcliparcod    integer,
    descpvplpgcod      integer,
    descpvperc         numeric(15, 4) not null check (descpvperc > 0)
);

-- ---- what the checks read ----------------------------------------------------------------------------------------

-- Per company and fiscal operation: 'S' when the operation may be sold to individuals (a CPF).
alter table eol add column if not exists eol_vende_cpf char(1) default 'N';

-- Gift campaigns: the product search marks the products of a campaign running today.
create table if not exists brinde (
    brindecod   integer primary key,
    brindedes   varchar(100) not null default '',
    brindedtini timestamp,
    brindedtfim timestamp
);
create table if not exists brindei (
    brindeibrindecod integer not null,
    brindeiprocod    integer not null,
    primary key (brindeibrindecod, brindeiprocod)
);
create index if not exists brindei_produto on brindei (brindeiprocod);
