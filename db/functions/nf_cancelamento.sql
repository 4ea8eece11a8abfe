-- Cancelling an outgoing invoice: undoes what invoicing posted (f_lancar_nota), inside the caller's transaction.
-- Loaded after faturamento.sql, whose two-argument form this file replaces.
--
-- The invoice row is locked first, so of two workstations cancelling one invoice the second waits and then finds it
-- cancelled. Refused: an invoice already 'EX', one whose receivable has a title settled ('BA', or with a settlement
-- date) or renegotiated ('RN'). Done: the stock and the batches the invoice took come back through entry
-- movements (same stock kind, product order: the lock order of invoicing); the receivable's installments become
-- 'X' and their titles 'EX' (with their status row); the invoice 'EX' with its status row, whose remark is the
-- reason; the reason, user and time in the invoice's NF-e record (made when the invoice has none). The order is the
-- caller's to exclude.
create or replace function f_cancelar_nf(p_nfcod integer, p_usuario integer, p_motivo text) returns integer
language plpgsql volatile as $$
declare
    n     nf;
    o     opnf;
    i     record;
    l     record;
    hist  text;
    tit   integer;
begin
    select * into n from nf where nfcod = p_nfcod for update;
    if not found then
        raise exception 'Nota fiscal % não encontrada.', p_nfcod;
    end if;
    if n.nfsta = 'EX' then
        raise exception 'Esta nota fical já está cancelada';
    end if;
    select * into o from opnf where opnfcod = n.nfopnfcod;
    hist := 'Cancelamento da Nota Fiscal ' || n.nfnum || '/' || coalesce(trim(n.nfserie), '');

    -- The receivable's titles, locked before they are judged.
    select d.doccod into tit
      from cpr
      join cde on cdecprpgcprempparcod = cprempparcod and cdecprpgcprcod = cprcod
      join doc d on d.docempparcod = cdecprpgcprempparcod and d.doccod = cdedoccod
     where cprnfcod = p_nfcod and cprtipo = 'CRC'
       and (d.docsta in ('BA', 'RN') or (d.docdbai is not null and d.docsta <> 'EX'))
     order by d.doccod
     limit 1
       for update of d;
    if tit is not null then
        raise exception 'Nota fiscal % possui título baixado ou renegociado (título %): estorne-o antes de cancelar a nota.',
            n.nfnum, tit;
    end if;

    if coalesce(o.opnf_nao_mov_est, 'N') <> 'S' then
        for i in select nfiprocod, nfiuvecod, coalesce(nfiuvedes, '') as uvedes,
                        coalesce(nfiuveun, nfipuveun) as uveun, coalesce(nfiuvemult, nfipuvemult, 1) as mult, nfiqtde
                   from nfi where nfinfcod = p_nfcod
                  order by nfiprocod, nfiseq
        loop
            perform f_insert_estmv(n.nfempparcod, i.nfiprocod, i.nfiuvecod, i.uvedes, i.uveun, i.mult, 'E',
                                   o.opnfsta, i.nfiqtde, 'Cancelamento', hist, n.nfnum, p_usuario, n.nfparcod,
                                   n.nfopnfcod, 'NF');
        end loop;
        for l in select nfiloteprocod, nfiloteuvecod, coalesce(nfiloteuvedes, '') as uvedes, nfiloteuveun,
                        nfilotelotecod, nfiloteqtde
                   from nfilote
                  where nfilotenfcod = p_nfcod and nfilotelotecod is not null
                  order by nfiloteprocod, nfilotelotecod
        loop
            perform f_insert_estlotemv(n.nfempparcod, l.nfiloteprocod, l.nfiloteuvecod, l.uvedes, l.nfiloteuveun, 1,
                                       l.nfilotelotecod, 'E', o.opnfsta, l.nfiloteqtde, 'Cancelamento', hist,
                                       n.nfnum, p_usuario);
        end loop;
    end if;

    for i in select d.docempparcod, d.doccod
               from cpr
               join cde on cdecprpgcprempparcod = cprempparcod and cdecprpgcprcod = cprcod
               join doc d on d.docempparcod = cdecprpgcprempparcod and d.doccod = cdedoccod
              where cprnfcod = p_nfcod and cprtipo = 'CRC' and coalesce(d.docsta, '') <> 'EX'
              group by d.docempparcod, d.doccod
              order by d.doccod
    loop
        update doc set docsta = 'EX', docdsta = localtimestamp
         where docempparcod = i.docempparcod and doccod = i.doccod;
        insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)
        values (i.docempparcod, i.doccod, 'EX', localtimestamp, p_usuario)
        on conflict do nothing;
    end loop;
    update cprpg set cprpgsta = 'X'
      from cpr
     where cprnfcod = p_nfcod and cprtipo = 'CRC'
       and cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and coalesce(cprpgsta, '') <> 'X';

    update nf set nfsta = 'EX', nfaltusuparcod = p_usuario, nfalthorario = now() where nfcod = p_nfcod;
    update nfs set nfsdhf = now()
     where nfsnfempparcod = n.nfempparcod and nfsnfparcod = n.nfparcod and nfsnfnum = n.nfnum
       and nfsnfserie = coalesce(n.nfserie, '') and nfsdhf is null;
    insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsparcod, nfsobs)
    values (n.nfempparcod, n.nfparcod, n.nfnum, coalesce(n.nfserie, ''), 'EX', now(), p_usuario,
            left(nullif(p_motivo, ''), 254));

    update nfe set nfecancusuparcod = p_usuario, nfecancdthorario = now(), nfecancmotivo = p_motivo
     where nfe_nfcod = p_nfcod;
    if not found then
        insert into nfe (nfe_nfcod, nfecadusuparcod, nfecadhorario, nfenfempparcod, nfenfparcod, nfenfnum,
                         nfenfserie, nfecancusuparcod, nfecancdthorario, nfecancmotivo)
        values (p_nfcod, p_usuario, now(), n.nfempparcod, n.nfparcod, n.nfnum, n.nfserie, p_usuario, now(),
                p_motivo);
    end if;
    return p_nfcod;
end;
$$;

create or replace function f_cancelar_nf(p_nfcod integer, p_usuario integer) returns integer
language plpgsql volatile as $$
begin
    return f_cancelar_nf(p_nfcod, p_usuario, '');
end;
$$;
