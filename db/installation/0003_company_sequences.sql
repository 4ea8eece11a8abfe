-- The installation's company gets the number sequences the company register makes for every new company (its
-- entries, orders and price lists are numbered per company); the migrations that make them for the companies already
-- registered run before this company exists.
do $$
declare
    v_emp integer;
begin
    for v_emp in select empparcod from emp loop
        execute format('create sequence if not exists %I', 'seq_pc' || v_emp);
        execute format('create sequence if not exists %I', 'seq_cpr' || v_emp);
        execute format('create sequence if not exists %I', 'seq_pv' || v_emp);
    end loop;
end $$;
