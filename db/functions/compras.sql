-- Purchase orders. The order screen writes its own column set of pc, pci and pcpg; the goods entry reads the other.
-- The entry's set is derived here from the screen's whenever a statement writes the screen's values (an insert, or
-- an update that changes one of them), so an order typed on the order screen reaches goods entry with its values:
--   item:   pciprcompra = pcivl x pciqtde (the item's purchase value), pciprcompraun = pcivlun, and each cost
--           component per supplier package x pciqtde: freight, IPI, ST (pci_subtrib_subtrib), other and supplier
--           expenses together (pci_custo_outras_desp), discount (pci_valor_vdesc), ICMS credit (pci_credicms, its
--           rate pci_credicms_perc); with an ICMS credit the purchase value is its base (pci_valor_vbcicms) at that
--           rate (pcialiqicms, pcivicms); PIS and COFINS credits as pcipis/pcicofins of their shared rate.
--   header: pcvt = pcvt_bruto = pcvltotal, the totals of freight, IPI, ST, other and supplier expenses, discount and
--           ICMS into their pcvt_ twins, pcvt_prcontabil = products + freight + IPI + ST + expenses - discount (what
--           the supplier's invoice will total), pcdlan and pcdemi from the creation, pc_opnfsta from the operation.
--   installment: pcpgvalor = pcpgvl, pcpgdvenc = pcpgdtvenc, pcpgpz = days from the order's creation to the due
--           date, pcpgperc = its share of the order's accounting total in percent (the header is saved first).
-- Columns the goods entry owns (quantities entered, its status and stamps) are never touched.

create or replace function f_pc_conjunto_entrada() returns trigger
language plpgsql as $$
begin
    if tg_op = 'UPDATE'
       and (new.pcvltotal, new.pcvlfrete, new.pcvlipi, new.pcvlst, new.pcvloutrasdesp, new.pcvldespforn,
            new.pcvldesc, new.pcvlicms, new.pcopnfcod, new.pccadhorario)
           is not distinct from
           (old.pcvltotal, old.pcvlfrete, old.pcvlipi, old.pcvlst, old.pcvloutrasdesp, old.pcvldespforn,
            old.pcvldesc, old.pcvlicms, old.pcopnfcod, old.pccadhorario) then
        return new;
    end if;
    new.pcvt := coalesce(new.pcvltotal, 0);
    new.pcvt_bruto := new.pcvt;
    new.pcvt_custo_frete := coalesce(new.pcvlfrete, 0);
    new.pcvt_custo_vipi := coalesce(new.pcvlipi, 0);
    new.pcvt_subtrib := coalesce(new.pcvlst, 0);
    new.pcvt_custo_outras_desp := coalesce(new.pcvloutrasdesp, 0) + coalesce(new.pcvldespforn, 0);
    new.pcvt_vdesc := coalesce(new.pcvldesc, 0);
    new.pcvt_vicms := coalesce(new.pcvlicms, 0);
    new.pcvt_prcontabil := new.pcvt + new.pcvt_custo_frete + new.pcvt_custo_vipi + new.pcvt_subtrib
                           + new.pcvt_custo_outras_desp - new.pcvt_vdesc;
    new.pcdlan := coalesce(new.pcdlan, new.pccadhorario);
    new.pcdemi := coalesce(new.pcdemi, cast(new.pccadhorario as date));
    new.pc_opnfsta := (select trim(opnfsta) from opnf where opnfcod = new.pcopnfcod);
    return new;
end;
$$;

create or replace function f_pci_conjunto_entrada() returns trigger
language plpgsql as $$
declare
    q numeric := coalesce(new.pciqtde, 0);
begin
    if tg_op = 'UPDATE'
       and (new.pciqtde, new.pcivl, new.pcivlun, new.pcivlfrete, new.pcivlipi, new.pcivlst, new.pcivloutrasdesp,
            new.pcivloutrasdespforn, new.pcivldesc, new.pcivlcredicms, new.pciperccredicms,
            new.pciperccredpiscofins, new.pcivlcredpiscofins)
           is not distinct from
           (old.pciqtde, old.pcivl, old.pcivlun, old.pcivlfrete, old.pcivlipi, old.pcivlst, old.pcivloutrasdesp,
            old.pcivloutrasdespforn, old.pcivldesc, old.pcivlcredicms, old.pciperccredicms,
            old.pciperccredpiscofins, old.pcivlcredpiscofins) then
        return new;
    end if;
    new.pciprcompra := round(coalesce(new.pcivl, 0) * q, 4);
    new.pciprcompraun := coalesce(new.pcivlun, 0);
    new.pciprbruto := new.pciprcompra;
    new.pci_custo_frete := round(coalesce(new.pcivlfrete, 0) * q, 4);
    new.pci_custo_vipi := round(coalesce(new.pcivlipi, 0) * q, 4);
    new.pci_subtrib_subtrib := round(coalesce(new.pcivlst, 0) * q, 4);
    new.pci_valor_vbcicmsret := case when coalesce(new.pcivlst, 0) > 0 then new.pciprcompra else 0 end;
    new.pci_custo_outras_desp := round((coalesce(new.pcivloutrasdesp, 0) + coalesce(new.pcivloutrasdespforn, 0)) * q, 4);
    new.pci_valor_vdesc := round(coalesce(new.pcivldesc, 0) * q, 4);
    new.pci_perc_desc := coalesce(new.pcipercdesc, 0);
    new.pci_credicms := round(coalesce(new.pcivlcredicms, 0) * q, 4);
    new.pci_credicms_perc := coalesce(new.pciperccredicms, 0);
    if coalesce(new.pciperccredicms, 0) > 0 then
        new.pcialiqicms := new.pciperccredicms;
        new.pci_valor_vbcicms := new.pciprcompra;
        new.pcivicms := new.pci_credicms;
        new.pci_valor_visento := 0;
    else
        new.pcialiqicms := 0;
        new.pci_valor_vbcicms := 0;
        new.pcivicms := 0;
        new.pci_valor_visento := new.pciprcompra;
    end if;
    new.pcipis_percred := coalesce(new.pciperccredpiscofins, 0);
    new.pcicofins_percred := coalesce(new.pciperccredpiscofins, 0);
    new.pcimultentr := coalesce(nullif(new.pcimultentr, 0), new.pciuvemult, 1);
    return new;
end;
$$;

create or replace function f_pcpg_conjunto_entrada() returns trigger
language plpgsql as $$
declare
    total  numeric;
    criado date;
begin
    if tg_op = 'UPDATE'
       and (new.pcpgvl, new.pcpgdtvenc) is not distinct from (old.pcpgvl, old.pcpgdtvenc) then
        return new;
    end if;
    select pcvt_prcontabil, cast(pccadhorario as date) into total, criado from pc where pccod = new.pcpgpccod;
    new.pcpgvalor := coalesce(new.pcpgvl, 0);
    new.pcpgdvenc := new.pcpgdtvenc;
    new.pcpgpz := coalesce(new.pcpgdtvenc - criado, 0);
    new.pcpgperc := case when coalesce(total, 0) > 0 then round(new.pcpgvalor / total * 100, 6) else 0 end;
    return new;
end;
$$;

-- "Salvar Como" of the purchase order consultation: a copy of the order p_pedido as a new open order ('AA') of the
-- same company, under a code from pc_pccod_seq, created by p_usuario now, with the same items and installments; the
-- company's stock on order then counts it (f_tratar_estoquecompra). The copy keeps every value of the source; what
-- starts again is what a new order starts with: no alteration, nothing entered yet, the entry's stamps derived anew
-- from the new creation, the programmed delivery not before today and each installment due as many days after the
-- new creation as it was after the source's. One statement, so one transaction. Returns the new code.
create or replace function f_pedido_compra_salvar_como(p_pedido integer, p_usuario integer) returns integer
language plpgsql volatile as $$
declare
    origem pc%rowtype;
    novo   integer;
    agora  timestamp := localtimestamp(0);
begin
    select * into origem from pc where pccod = p_pedido;
    if not found then
        raise exception 'Pedido de compra % não encontrado.', p_pedido;
    end if;
    novo := nextval('pc_pccod_seq');
    insert into pc
    select (jsonb_populate_record(null::pc, to_jsonb(origem) || jsonb_build_object(
               'pccod', novo, 'pcsta', 'AA', 'pccadusuparcod', p_usuario, 'pccadhorario', agora,
               'pcaltusuparcod', null, 'pcalthorario', null, 'pcacao', 'CÓPIA DO PEDIDO ' || p_pedido,
               'pcdtprog', greatest(origem.pcdtprog, cast(agora as date)),
               'pcdlan', null, 'pcdemi', null, 'pcdue', null, 'pcstab', null,
               'pcqtdetitensent', 0, 'pcvtent', 0, 'pcqtdetitensentb', 0, 'pcvtentb', 0))).*;
    insert into pci
    select (jsonb_populate_record(null::pci, to_jsonb(i) || jsonb_build_object(
               'pcipccod', novo, 'pcicadusuparcod', p_usuario, 'pcicadhorario', agora,
               'pcialtusuparcod', null, 'pcialthorario', null, 'pcipcsta', null, 'pciqtdeent', 0, 'pcidue', null))).*
      from pci i
     where i.pcipccod = p_pedido;
    insert into pcpg
    select (jsonb_populate_record(null::pcpg, to_jsonb(g) || jsonb_build_object(
               'pcpgpccod', novo,
               'pcpgdtvenc', cast(agora as date) + (g.pcpgdtvenc - cast(coalesce(origem.pccadhorario, agora) as date))))).*
      from pcpg g
     where g.pcpgpccod = p_pedido
     order by g.pcpgcod;
    perform f_tratar_estoquecompra(origem.pcempparcod);
    return novo;
end;
$$;
