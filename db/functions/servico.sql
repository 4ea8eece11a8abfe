-- Invoicing of a service order into a service note (see docs/service-nfe.md).
--
-- The note is numbered from el like every invoice: the number table is locked first (EXCLUSIVE, as the database's
-- invoicing of orders does), the number drawn by f_elseqserie inside the caller's transaction, so a rollback gives
-- it back and two workstations number one after the other.

-- Invoices service order p_servcod of company p_empresa: status 'FT', the note's number and series, the items'
-- ISSQN base and value where they have none (base = item total), the order's NF-e record (nfeserv, made when
-- missing, with the company, client, number and series), and, for an operation that makes a receivable, the entry
-- 'CRC' (cprservcod = the order) with the order's installments (servplpg), else one installment on the issue date.
-- One row: (order, number, series, '') on success; (0, 0, '', reason) on refusal or error, the function's own work
-- undone.
create or replace function f_realizar_faturamento_nfs(p_usuario integer, p_empresa integer, p_servcod integer,
                                                      p_tcbol integer, p_demi date, p_dsai timestamptz)
returns table (codigo integer, numero integer, serie varchar, mensagem text)
language plpgsql volatile as $$
#variable_conflict use_column
declare
    s      serv;
    o      opnf;
    seq    text;
    conta  integer;
    total  numeric;
    parcs  integer;
    texto  text;
    num    integer;
    ser    varchar;
    cfop   integer;
begin
    lock table el in exclusive mode;
    select * into s from serv where servcod = p_servcod and servempparcod = p_empresa for update;
    if not found then
        return query select 0, 0, cast('' as varchar), 'Serviço ' || p_servcod || ' não encontrado.';
        return;
    end if;
    if s.servsta = 'FT' then
        return query select 0, 0, cast('' as varchar),
                            'Serviço ' || p_servcod || ' já faturado: Nota Fiscal ' || coalesce(s.servnfnum, 0) || '.';
        return;
    end if;
    if coalesce(s.servsta, '') not in ('AA', 'SA') then
        return query select 0, 0, cast('' as varchar),
                            'Serviço ' || p_servcod || ' não pode ser faturado no status ' || coalesce(s.servsta, '') || '.';
        return;
    end if;
    if not exists (select 1 from servi where serviservcod = p_servcod) then
        return query select 0, 0, cast('' as varchar), 'Serviço ' || p_servcod || ' não possui itens.';
        return;
    end if;
    begin
        select * into o from opnf where opnfcod = s.servopnfcod;
        if s.servsta = 'SA' and coalesce(s.servnfnum, 0) > 0 then
            -- An order entered with the number and series the partner typed keeps them.
            num := s.servnfnum;
            ser := s.servnfserie;
        else
            texto := f_elseqserie(p_empresa, s.servopnfcod);
            num := cast(split_part(texto, ';', 1) as integer);
            ser := split_part(texto, ';', 2);
        end if;
        -- The screen types no tax columns: an item without them takes the operation's CFOP (by the client's state
        -- against the company's) and its PIS/COFINS, so the note can be issued.
        cfop := case when f_uf_destino(p_empresa, s.servcliparcod, s.servopnfcod, null)
                              is not distinct from f_uf_empresa(p_empresa) then o.opnfcfopcode
                     when (select clicontricms from cli where cliparcod = s.servcliparcod) = 'N'
                          and coalesce(o.opnfcfopcodincontricms, 0) > 0 then o.opnfcfopcodincontricms
                     else o.opnfcfopcodi end;
        update servi
           set servibasecalc = coalesce(servibasecalc, servivltotal),
               servivlissqn = coalesce(servivlissqn,
                                       round(coalesce(servibasecalc, servivltotal) * coalesce(servialiqissqn, 0) / 100, 2)),
               servicfopcod = coalesce(servicfopcod, nullif(cfop, 0))
         where serviservcod = p_servcod;
        if coalesce(o.opnfpiscofins, 'N') = 'S' and coalesce(trim(o.opnfpis_cst), '') <> '' then
            update servi
               set servicstpiscofinscod = lpad(trim(o.opnfpis_cst), 2, '0'),
                   servialiqpis = coalesce(o.opnfpis, 0),
                   servivlpis = round(servivltotal * coalesce(o.opnfpis, 0) / 100, 2),
                   servialiqcofins = coalesce(o.opnfcofins, 0),
                   servivlcofins = round(servivltotal * coalesce(o.opnfcofins, 0) / 100, 2)
             where serviservcod = p_servcod and coalesce(servicstpiscofinscod, '') = '';
        end if;
        select coalesce(sum(servivltotal), 0) into total from servi where serviservcod = p_servcod;
        update serv
           set servsta = 'FT', servnfnum = num, servnfserie = ser, servvltotal = total,
               servcadhorario = coalesce(servcadhorario, p_dsai), servaltusuparcod = p_usuario, servalthorario = now()
         where servcod = p_servcod;
        insert into nfeserv (nfeservservcod, nfeservnfempparcod, nfeservnfparcod, nfeservnfnum, nfeservnfserie)
        values (p_servcod, p_empresa, s.servcliparcod, num, ser)
        on conflict (nfeservservcod) do update
           set nfeservnfempparcod = excluded.nfeservnfempparcod, nfeservnfparcod = excluded.nfeservnfparcod,
               nfeservnfnum = excluded.nfeservnfnum, nfeservnfserie = excluded.nfeservnfserie;

        if coalesce(o.opnfcpr, 'N') = 'S' and total > 0 then
            seq := 'seq_cpr' || p_empresa;
            if to_regclass(seq) is null then
                execute format('create sequence if not exists %I', seq);
            end if;
            conta := nextval(seq);
            insert into cpr (cprempparcod, cprcod, cprtipo, cprmodg, cprparcod, cprdevparcod, cprdocnum, cprdocserie,
                             cprservcod, cprprev, cprdemi, cprdlan, cprvt, cprvtpg, cprobs, cprfunparcod, cprnat,
                             cpr_conta_id, cpr_cc_id, cpr_d_competencia, cpr_notafiscal)
            values (p_empresa, conta, 'CRC', 'SE', s.servcliparcod, s.servcliparcod, num, ser, p_servcod, 'N', p_demi,
                    now(), total, 0, 'Nota de Serviço ' || num || '/' || coalesce(ser, ''), p_usuario, 'C',
                    o.opnf_conta_id, o.opnf_cc_id, p_demi, cast(num as text));
            select count(*) into parcs from servplpg where servplpgpvcod = p_servcod;
            if parcs > 0 then
                insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgparc, cprpgdvenc, cprpgdvenco,
                                   cprpgv, cprpgdescv, cprpgtccod, cprpgtccodo, cprpgsta, cprpgcodo, cprpgfunparcod,
                                   cprpgnumdoc, cprpg_d_lanc, cprpg_d_competencia)
                select p_empresa, conta, i, i || '/' || parcs, p.servplpgdtvenc, p.servplpgdtvenc, p.servplpgv, 0,
                       coalesce(nullif(p.servplpgtccod, 0), s.servtccod), coalesce(nullif(p.servplpgtccod, 0), s.servtccod),
                       'A', i - 1, p_usuario, num || '-' || i, now(), p_demi
                  from (select *, cast(row_number() over (order by servplpgparc) as integer) as i
                          from servplpg where servplpgpvcod = p_servcod) p;
            else
                insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgparc, cprpgdvenc, cprpgdvenco,
                                   cprpgv, cprpgdescv, cprpgtccod, cprpgtccodo, cprpgsta, cprpgcodo, cprpgfunparcod,
                                   cprpgnumdoc, cprpg_d_lanc, cprpg_d_competencia)
                values (p_empresa, conta, 1, '1/1', p_demi, p_demi, total, 0, s.servtccod, s.servtccod, 'A', 0,
                        p_usuario, num || '-1', now(), p_demi);
            end if;
        end if;
    exception when others then
        return query select 0, 0, cast('' as varchar), sqlerrm;
        return;
    end;
    return query select p_servcod, num, ser, cast('' as text);
end;
$$;
