-- The finance type registers refuse to delete a type or an account in use. Their checks read the using rows before
-- the delete; the foreign keys below refuse the delete of a collection or bonus type even when another workstation
-- committed a purchase-order bonus naming it after the check ran. They are added NOT VALID: an upgraded database may
-- hold old rows naming a type that no longer exists, which are kept as they are; every new row and every delete is
-- checked.

-- Purchase-order bonuses: the collection type and the bonus type of a bonus, and the collection type its lines take.
create table if not exists pctbon (
    pctbonpcempparcod integer,
    pctbonpccod       integer not null,
    pctbontccod       integer,
    pctbontboncod     integer
);
create index if not exists pctbon_pedido on pctbon (pctbonpcempparcod, pctbonpccod);
create index if not exists pctbon_tc on pctbon (pctbontccod);
create index if not exists pctbon_tbon on pctbon (pctbontboncod);
alter table pcib add column if not exists pcibpctbontccod integer;
create index if not exists pcib_tc on pcib (pcibpctbontccod);

create index if not exists cprpg_tc on cprpg (cprpgtccod);
create index if not exists tbon_conta on tbon (tbon_conta_id);
create index if not exists opnf_conta on opnf (opnf_conta_id);
create index if not exists cpr_conta on cpr (cpr_conta_id);
create index if not exists cxmv_conta on cxmv (cxmv_conta_id);

do $$
declare
    r record;
begin
    for r in select * from (values
        ('pcib_pcibpctbontccod_fkey', 'pcib', 'pcibpctbontccod', 'tc', 'tccod'),
        ('pctbon_pctbontccod_fkey', 'pctbon', 'pctbontccod', 'tc', 'tccod'),
        ('pctbon_pctbontboncod_fkey', 'pctbon', 'pctbontboncod', 'tbon', 'tboncod')
    ) as f (nome, tabela, coluna, alvo, chave)
    loop
        if not exists (select 1 from pg_constraint where conname = r.nome) then
            execute format('alter table %I add constraint %I foreign key (%I) references %I (%I) not valid',
                           r.tabela, r.nome, r.coluna, r.alvo, r.chave);
        end if;
    end loop;
end $$;

-- The collection types an account's installments name and the accounts the bonus types, fiscal operations, account
-- entries and cash movements name cannot take a foreign key yet: existing rows name types and accounts that were
-- never registered. A delete of one still in use is refused by the database as a foreign key would refuse it (state
-- 23503, naming the using table), so a use committed after the register's check ran still refuses the delete.
-- Arguments: the deleted row's key column, then pairs of using table and column.
create or replace function f_recusar_exclusao_em_uso() returns trigger
language plpgsql as $$
declare
    chave integer := (to_jsonb(old) ->> tg_argv[0])::integer;
    i     integer := 1;
    usado boolean;
begin
    while i < tg_nargs loop
        execute format('select exists (select 1 from %I where %I = $1)', tg_argv[i], tg_argv[i + 1])
            into usado using chave;
        if usado then
            raise exception 'a linha % de % ainda é usada por %', chave, tg_table_name, tg_argv[i]
                using errcode = 'foreign_key_violation', table = tg_argv[i];
        end if;
        i := i + 2;
    end loop;
    return old;
end $$;

drop trigger if exists tc_em_uso on tc;
create trigger tc_em_uso before delete on tc for each row
    execute function f_recusar_exclusao_em_uso('tccod', 'cprpg', 'cprpgtccod');
drop trigger if exists conta_em_uso on conta;
create trigger conta_em_uso before delete on conta for each row
    execute function f_recusar_exclusao_em_uso('conta_id', 'tbon', 'tbon_conta_id', 'opnf', 'opnf_conta_id', 'cpr',
                                               'cpr_conta_id', 'cxmv', 'cxmv_conta_id');
