-- What the settlement screens read of the chart of accounts: an account's group and code, whether the entry and
-- settlement screens offer it, and the account groups.
create table if not exists grupo_conta (
    gc_id        integer primary key,
    gc_descricao varchar(254) not null,
    gc_codigo    varchar(40),
    gc_gp_id     integer
);
alter table conta add column if not exists conta_codigo          varchar(40);
alter table conta add column if not exists conta_conta_contabil  varchar(40);
alter table conta add column if not exists conta_gc_id           integer;
alter table conta add column if not exists conta_showtela_cpr    char(1) not null default 'S';
