-- Collection types, accounts and cost centres still used cannot be deleted. The delete triggers of their registers
-- (f_recusar_exclusao_em_uso) read the using rows, but a use written by another workstation and not yet committed is
-- invisible to them, so the delete went through and the use committed naming a deleted code. Each using row now takes
-- the row it names FOR KEY SHARE as it is written, as a foreign key would: a delete waits for that use's transaction
-- and its trigger then sees the use and refuses, naming the using table; a use written while a delete holds the row
-- waits for it and, the row gone, is refused too. A code that was never registered is left alone, as the old rows and
-- the outside writers have them (no foreign key can be declared over those).

-- Arguments: triples of the written row's column, the named table and its key column.
create or replace function f_travar_registro_usado() returns trigger
language plpgsql as $$
declare
    i        integer := 0;
    codigo   integer;
    anterior integer;
    existe   boolean;
    travados integer;
begin
    while i + 2 < tg_nargs loop
        codigo := (to_jsonb(new) ->> tg_argv[i])::integer;
        if tg_op = 'UPDATE' then
            anterior := (to_jsonb(old) ->> tg_argv[i])::integer;
        end if;
        if coalesce(codigo, 0) <> 0 and (tg_op = 'INSERT' or codigo is distinct from anterior) then
            execute format('select exists (select 1 from %I where %I = $1)', tg_argv[i + 1], tg_argv[i + 2])
                into existe using codigo;
            if existe then
                execute format('select 1 from %I where %I = $1 for key share', tg_argv[i + 1], tg_argv[i + 2])
                    using codigo;
                get diagnostics travados = row_count;
                if travados = 0 then
                    raise exception 'o código % de % foi excluído em outra estação', codigo, tg_argv[i + 1]
                        using errcode = 'foreign_key_violation', table = tg_table_name;
                end if;
            end if;
        end if;
        i := i + 3;
    end loop;
    return new;
end $$;

drop trigger if exists cprpg_trava_usados on cprpg;
create trigger cprpg_trava_usados before insert or update of cprpgtccod on cprpg for each row
    execute function f_travar_registro_usado('cprpgtccod', 'tc', 'tccod');
drop trigger if exists tbon_trava_usados on tbon;
create trigger tbon_trava_usados before insert or update of tbon_conta_id on tbon for each row
    execute function f_travar_registro_usado('tbon_conta_id', 'conta', 'conta_id');
drop trigger if exists opnf_trava_usados on opnf;
create trigger opnf_trava_usados before insert or update of opnf_conta_id on opnf for each row
    execute function f_travar_registro_usado('opnf_conta_id', 'conta', 'conta_id');
drop trigger if exists cpr_trava_usados on cpr;
create trigger cpr_trava_usados before insert or update of cpr_conta_id, cpr_cc_id on cpr for each row
    execute function f_travar_registro_usado('cpr_conta_id', 'conta', 'conta_id', 'cpr_cc_id', 'centro_custo', 'cc_id');
drop trigger if exists cxmv_trava_usados on cxmv;
create trigger cxmv_trava_usados before insert or update of cxmv_conta_id, cxmv_cc_id on cxmv for each row
    execute function f_travar_registro_usado('cxmv_conta_id', 'conta', 'conta_id', 'cxmv_cc_id', 'centro_custo',
                                             'cc_id');
drop trigger if exists doc_trava_usados on doc;
create trigger doc_trava_usados before insert or update of doc_cc_id on doc for each row
    execute function f_travar_registro_usado('doc_cc_id', 'centro_custo', 'cc_id');
drop trigger if exists centro_custo_trava_usados on centro_custo;
create trigger centro_custo_trava_usados before insert or update of cc_pai_id on centro_custo for each row
    execute function f_travar_registro_usado('cc_pai_id', 'centro_custo', 'cc_id');

-- The cost centre's own delete guard in the database, as the other two registers have theirs (the fiscal
-- operations name it by a foreign key already).
create index if not exists cxmv_cc on cxmv (cxmv_cc_id);
create index if not exists cpr_cc on cpr (cpr_cc_id);
create index if not exists doc_cc on doc (doc_cc_id);
create index if not exists centro_custo_pai on centro_custo (cc_pai_id);
drop trigger if exists centro_custo_em_uso on centro_custo;
create trigger centro_custo_em_uso before delete on centro_custo for each row
    execute function f_recusar_exclusao_em_uso('cc_id', 'cxmv', 'cxmv_cc_id', 'cpr', 'cpr_cc_id', 'doc', 'doc_cc_id',
                                               'centro_custo', 'cc_pai_id');
