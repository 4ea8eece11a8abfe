-- Entry numbers per company: every company registered before the company register made its seq_cpr<code> gets it
-- now, started after the highest entry number the company already has.
do $$
declare
    v_emp integer;
    v_max integer;
begin
    for v_emp in select empparcod from emp loop
        execute format('create sequence if not exists %I', 'seq_cpr' || v_emp);
        select max(cprcod) into v_max from cpr where cprempparcod = v_emp;
        if v_max is not null then
            execute format('select setval(%L, greatest(%s, (select last_value from %I)))',
                           'seq_cpr' || v_emp, v_max, 'seq_cpr' || v_emp);
        end if;
    end loop;
end $$;

-- Payrolls, one per month and year for all companies (13 and 14: the 13th salary of November and December); the
-- months still free are those of vw_folhasdisponiveis.
create table if not exists folha (
    folhacod          serial primary key,
    folhacadusuparcod integer,
    folhacadhorario   timestamp,
    folhaaltusuparcod integer,
    folhaalthorario   timestamp,
    folhades          varchar(80) not null,
    folhames          integer     not null check (folhames between 1 and 14),
    folhaano          integer     not null,
    folhasta          char(1)     not null default 'A',
    folhacontacod     integer,
    folhatccod        integer,
    folhadtvenc       timestamp
);
create unique index if not exists folha_mes_ano on folha (folhaano, folhames);
