-- The main account groups, the top level of the chart of finance accounts: each group of accounts names one through
-- grupo_conta.gc_gp_id, now a foreign key, so a main group in use cannot be deleted even while a group of accounts
-- naming it is being added on another workstation (the register's check alone cannot see that insert).
create table if not exists grupo_princ (
    gp_id        integer primary key,
    gp_descricao varchar(60) not null,
    gp_codigo    varchar(10)
);
create sequence if not exists seq_gp;

-- An upgraded chart may name main groups that were never registered here: each such group is registered under its
-- own number, so no group of accounts loses its link; a number of 0 or less meant "none".
update grupo_conta set gc_gp_id = null where gc_gp_id <= 0;
insert into grupo_princ (gp_id, gp_descricao)
select distinct gc_gp_id, 'GRUPO PRINCIPAL ' || gc_gp_id
  from grupo_conta
 where gc_gp_id is not null
   and not exists (select 1 from grupo_princ where gp_id = gc_gp_id);
select setval('seq_gp', greatest((select max(gp_id) from grupo_princ), 1), (select max(gp_id) from grupo_princ) is not null);

do $$
begin
    if not exists (select 1 from pg_constraint where conname = 'grupo_conta_gc_gp_id_fkey') then
        alter table grupo_conta add constraint grupo_conta_gc_gp_id_fkey
            foreign key (gc_gp_id) references grupo_princ (gp_id);
    end if;
end $$;
create index if not exists grupo_conta_gp on grupo_conta (gc_gp_id);
