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
