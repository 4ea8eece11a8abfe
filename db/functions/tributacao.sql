-- Taxes of an invoice item, written once for both invoicing paths: the database's invoicing (faturamento.sql) and the
-- workstation's, which asks these functions per order line and stores what they return. Amounts are rounded once, to
-- the cent with halves to the even cent, and an invoice's totals are the sums of its items' rounded amounts, so the
-- NF-e's totals always equal the sum of its items.

-- Rounding to `p_casas` places with a half going to the even digit (1.005 -> 1.00, 1.015 -> 1.02).
create or replace function f_arredondar_par(p_valor numeric, p_casas integer default 2) returns numeric
language plpgsql immutable as $$
declare
    escala numeric := power(10::numeric, p_casas);
    x      numeric := p_valor * escala;
    t      numeric := trunc(x);
begin
    if p_valor is null then
        return null;
    end if;
    if abs(x - t) = 0.5 then
        return round(case when mod(t, 2) = 0 then t else t + sign(x) end / escala, p_casas);
    end if;
    return round(p_valor, p_casas);
end;
$$;

-- The state of a company (its party's municipality).
create or replace function f_uf_empresa(p_empresa integer) returns text
language plpgsql stable as $$
begin
    return (select munufsigla from par join mun on muncod = parmuncod where parcod = p_empresa);
end;
$$;

-- The origin of an operation between a party and a company for its CFOP (`cfop.cfoporig`): 'E' when the party's state
-- is the company's, 'F' when the party has no state or is abroad ("EX"), 'I' for another state.
create or replace function f_origem_cfop(p_parceiro integer, p_empresa integer) returns char(1)
language plpgsql stable as $$
declare
    uf_parceiro text := coalesce(trim(f_uf_empresa(p_parceiro)), '');
begin
    if uf_parceiro = coalesce(trim(f_uf_empresa(p_empresa)), '') then
        return 'E';
    end if;
    return case when uf_parceiro in ('', 'EX') then 'F' else 'I' end;
end;
$$;

-- The tax regime a company's products are taxed under: its own, else the first. The order's item check and the pricing
-- dialogs read it here; the pricing screen's statements apply the same rule to the company row they join
-- (coalesce(emp.empregtribcod, 1)), where a call per row would slow the selection.
create or replace function f_regime_tributacao(p_empresa integer) returns integer
language sql stable as $$
    select coalesce((select empregtribcod from emp where empparcod = p_empresa), 1);
$$;

-- The group of the tax rules for a product the company sells to a state, under the company's regime from the
-- company's state: the product's own rule, else its NCM's; 0 when neither exists.
create or replace function f_grupo_regra_tributacao(p_empresa integer, p_produto integer, p_ufdest text)
returns integer
language sql stable as $$
    select coalesce((select tribprogtcod from tribpro
                      where tribproprocod = p_produto and tribproregtribcod = f_regime_tributacao(p_empresa)
                        and tribprouforig = f_uf_empresa(p_empresa) and tribproufdest = p_ufdest),
                    (select tribgtcod from trib join pro on tribncm = proncm
                      where procod = p_produto and tribregtribcod = f_regime_tributacao(p_empresa)
                        and tribuforig = f_uf_empresa(p_empresa) and tribufdest = p_ufdest), 0);
$$;

-- The tax group a product takes when the company sells it under an operation to a state, as the notes resolve it: the
-- operation's own group when it imposes one (in-state or interstate), else the product's rule, else its NCM's, under
-- the company's regime from the company's state. 0 when there is none.
create or replace function f_grupo_tributacao_produto(p_empresa integer, p_opnfcod integer, p_produto integer,
                                                      p_ufdest text) returns integer
language plpgsql stable as $$
declare
    o      opnf;
    uforig text := f_uf_empresa(p_empresa);
    reg    integer := f_regime_tributacao(p_empresa);
    grupo  integer;
begin
    select * into o from opnf where opnfcod = p_opnfcod;
    if o.opnfgt = 'S' then
        grupo := case when coalesce(uforig, '') <> coalesce(p_ufdest, '') then o.opnfgtcodi else o.opnfgtcode end;
    end if;
    if coalesce(grupo, 0) = 0 then
        grupo := f_grupo_regra_tributacao(p_empresa, p_produto, p_ufdest);
    end if;
    return coalesce(grupo, 0);
end;
$$;

-- The destination state of an invoice to a client under an operation: the order's state for a manifest operation
-- ('MF'), the delivery municipality's for 'AC', otherwise the registration municipality's when the company invoices
-- to the registered address (conf_faturar_end_cad), else the delivery one's; a client without a delivery
-- municipality takes the registration one.
create or replace function f_uf_destino(p_empresa integer, p_cliente integer, p_opnfcod integer, p_ufmf text)
returns text
language plpgsql stable as $$
declare
    tipo text := (select trim(opnftopnfcod) from opnf where opnfcod = p_opnfcod);
    ent  text := (select munufsigla from cli join mun on muncod = climuncodent where cliparcod = p_cliente);
    cad  text := (select munufsigla from par join mun on muncod = parmuncod where parcod = p_cliente);
begin
    if tipo = 'MF' then
        return p_ufmf;
    elsif tipo = 'AC' then
        return coalesce(ent, cad);
    elsif (select conf_faturar_end_cad from conf where confempparcod = p_empresa) = 'S' then
        return coalesce(cad, ent);
    end if;
    return coalesce(ent, cad);
end;
$$;

-- The tax group and CFOP of an order line. The group: the operation's (in-state or interstate) when it sets its own;
-- else the client's tax benefit for the product; else the product's group for the route (estgt); else the product's
-- own: the fiscal-coupon group for a coupon species (none configured is refused), the manifest groups for a manifest
-- operation, otherwise the tax rules' group (f_grupo_regra_tributacao), else the in-state or interstate group. The CFOP: the operation's when it sets its own (interstate
-- by the client's kind), else the group's for the client's kind.
create or replace function f_grupo_tributacao_item(p_empresa integer, p_cliente integer, p_opnfcod integer,
                                                   p_produto integer, p_ufdest text,
                                                   out nfigtcod integer, out nfigtcfopcod integer)
language plpgsql stable as $$
declare
    o       opnf;
    inter   boolean := coalesce(f_uf_empresa(p_empresa), '') <> coalesce(p_ufdest, '');
    contrib boolean := coalesce((select clicontricms from cli where cliparcod = p_cliente), '') = 'S';
    ben     integer := (select clibeneficio from cli where cliparcod = p_cliente);
    uforig  text := f_uf_empresa(p_empresa);
begin
    select * into o from opnf where opnfcod = p_opnfcod;
    nfigtcod := 0;
    if o.opnfgt = 'S' then
        nfigtcod := coalesce(case when inter then o.opnfgtcodi else o.opnfgtcode end, 0);
    end if;
    if nfigtcod = 0 and ben is not null then
        nfigtcod := coalesce((select case when inter then ben_trib_gtinter else ben_trib_gtest end
                                from ben_trib where ben_trib_pro_id = p_produto and ben_trib_ben_id = ben), 0);
    end if;
    if nfigtcod = 0 then
        nfigtcod := coalesce((select estgtgtcod from estgt
                               where estgtestempparcod = p_empresa and estgtestprocod = p_produto
                                 and estgtufsiglaorig = uforig and estgtufsigladest = p_ufdest), 0);
    end if;
    if nfigtcod = 0 then
        if coalesce(trim(o.opnftopnfcod), '') = 'MF' then
            nfigtcod := coalesce((select case when inter then estgtcodmi else estgtcodme end from est
                                   where estempparcod = p_empresa and estprocod = p_produto), 0);
        elsif coalesce(trim(o.opnfesp), '') = 'CF' then
            nfigtcod := coalesce((select estgtcodecf from est
                                   where estempparcod = p_empresa and estprocod = p_produto), 0);
            if nfigtcod = 0 then
                raise exception 'É necessário configurar um grupo de tributação ECF para o produto: %', p_produto;
            end if;
        else
            -- The tax rules (by product, else by NCM) before the product's own in-state or interstate group.
            nfigtcod := f_grupo_regra_tributacao(p_empresa, p_produto, p_ufdest);
            if nfigtcod = 0 then
                nfigtcod := coalesce((select case when inter then estgtcodi else estgtcode end from est
                                       where estempparcod = p_empresa and estprocod = p_produto), 0);
            end if;
        end if;
    end if;
    if coalesce(o.opnfcfop, '') = 'S' then
        nfigtcfopcod := coalesce(case when not inter then o.opnfcfopcode
                                      when contrib then o.opnfcfopcodi
                                      else o.opnfcfopcodincontricms end, 0);
    else
        nfigtcfopcod := coalesce((select case when contrib then gtcfopcod else gtcfopncontricms end
                                    from gt where gtcod = nfigtcod), 0);
    end if;
end;
$$;

-- The taxes of one invoice item: value `p_valortotal` (quantity x unit price) of `p_qtde` packages of a product sold
-- to a client under an operation, with the tax group and CFOP chosen for the line (f_grupo_tributacao_item). The
-- columns are named as the invoice item's (nfi), so a caller stores each under its own name:
-- - ICMS of the client's kind: exempt (value to nfivisento), reduced base, pauta (per unit, times the quantity) or
--   plain rate; a rate of 0 sends the value to "outros"; then IPI (not on an exempt item);
-- - Simples Nacional credit (contributors, fiscal operations);
-- - ICMS ST (fiscal operations with an ST rate): base the ST pauta times the quantity, or the value (with IPI when
--   the group's formula says so) reduced by the ST base percentage and raised by the MVA; value the ST rate on it
--   less the item's own ICMS (may be negative);
-- - PIS and COFINS of the operation or of the product, with their amounts; the product's CCSA and TARE item and rate;
-- - the exemption discount of the group (gt_perc_desconto_isencao) raising the item value and its discount.
create or replace function f_calcular_impostos_item(p_empresa integer, p_cliente integer, p_opnfcod integer,
                                                    p_produto integer, p_ufdest text, p_gtcod integer,
                                                    p_cfop integer, p_valortotal numeric, p_qtde numeric)
returns table (nfigtcod integer, nfigtcfopcod integer, nfigtcst varchar, nfigtcsosncod integer, nfigtmens varchar,
               nfimodbcicms integer, nfigtpercrbcicms numeric, nfigtpauta numeric,
               nfivt numeric, nfivdesc numeric, nfivbcicms numeric, nfialiqicms numeric, nfivlicms numeric,
               nfivisento numeric, nfivoutros numeric,
               nfivipi numeric, nfiipi_cst varchar, nfipercipi numeric, nfipcredsn numeric, nfivcredicmssn numeric,
               nfimodbcicmsret integer, nfigtpautaret numeric, nfigtaliqiva numeric, nfigtpercrbcicmsret numeric,
               nfigtaliqicmsret numeric, nfivbcicmsret numeric, nfivret numeric,
               nfipis numeric, nfipis_cst varchar, nfipis_aliqvalor numeric, nfipis_percred numeric,
               nficofins numeric, nficofins_cst varchar, nficofins_aliqvalor numeric, nficofins_percred numeric,
               nfibcpis numeric, nfivlpis numeric, nfibccofins numeric, nfivlcofins numeric,
               nficcsa varchar, nfiitem varchar, nfialiqtare numeric)
language plpgsql stable as $$
#variable_conflict use_column
declare
    g        gt;
    o        opnf;
    e        est;
    contrib  boolean := coalesce((select clicontricms from cli where cliparcod = p_cliente), '') = 'S';
    fiscal   boolean;
    vt       numeric := f_arredondar_par(coalesce(p_valortotal, 0));
    q        numeric := coalesce(p_qtde, 0);
    isento   boolean;
    percbc   numeric;
    pauta    numeric;
    aliq     numeric;
    percipi  numeric;
    aliqst   numeric;
    pautast  numeric;
    formula  integer;
    percst   numeric;
    mva      numeric;
    d        numeric;
    bst      numeric;
begin
    select * into g from gt where gtcod = p_gtcod;
    select * into o from opnf where opnfcod = p_opnfcod;
    select * into e from est where estempparcod = p_empresa and estprocod = p_produto;
    fiscal := coalesce(trim(o.opnfsta), '') in ('C', 'GC');

    nfigtcod := coalesce(p_gtcod, 0);
    nfigtcfopcod := coalesce(p_cfop, 0);
    nfigtcst := case when contrib then g.gtcst else g.gtcstncontricms end;
    nfigtcsosncod := g.gtcsosncod;
    nfigtmens := g.gtmens;
    nfimodbcicms := case when contrib then g.gtmodbcicms else g.gtmodbcicmsncontr end;
    isento := coalesce(case when contrib then g.gtisento else g.gtisentoncontricms end, 'N') = 'S';
    percbc := coalesce(case when contrib then g.gtpercrbcicms else g.gtpercrbcicmsncontricms end, 0);
    pauta := coalesce(case when contrib then g.gtpauta else g.gtpautancontricms end, 0);
    aliq := coalesce(case when contrib then g.gtaliqicms else g.gtaliqicmsncontricms end, 0);
    percipi := coalesce(case when contrib then g.gtpercipi else g.gtpercipincontricms end, 0);
    aliqst := coalesce(case when contrib then g.gtaliqicmsret else g.gtaliqicmsretncontr end, 0);
    pautast := coalesce(case when contrib then g.gtpautaret else g.gtpautaretncontr end, 0);
    formula := coalesce(case when contrib then g.gt_formula_st else g.gt_formula_stncontr end, 0);
    percst := coalesce(case when contrib then g.gtpercrbcicmsret else g.gtpercrbcicmsretncontr end, 0);
    mva := coalesce(case when contrib then g.gtaliqiva else g.gtaliqivancontr end, 0);
    nfigtpercrbcicms := percbc;
    nfigtpauta := pauta;

    -- item value and the exemption discount
    d := case when coalesce(g.gt_perc_desconto_isencao, 0) > 0
              then f_arredondar_par(vt * g.gt_perc_desconto_isencao / 100) else 0 end;
    nfivt := vt + d;
    nfivdesc := d;

    -- ICMS
    nfivbcicms := 0;
    nfialiqicms := 0;
    nfivlicms := 0;
    nfivisento := 0;
    nfivoutros := 0;
    nfivipi := 0;
    nfiipi_cst := null;
    nfipercipi := 0;
    if isento then
        nfivisento := nfivt;
    else
        if aliq > 0 then
            nfivbcicms := f_arredondar_par(case when percbc > 0 then vt * percbc / 100
                                                when pauta > 0 then q * pauta
                                                else vt end);
            nfialiqicms := aliq;
            nfivlicms := f_arredondar_par(aliq / 100 * nfivbcicms);
            if percbc > 0 then
                nfivoutros := vt - nfivbcicms;
            end if;
        else
            nfivoutros := nfivt;
        end if;
        nfipercipi := percipi;
        nfiipi_cst := case when contrib then g.gtipi_cst else g.gtipi_cstncontricms end;
        nfivipi := f_arredondar_par(percipi / 100 * nfivt);
    end if;

    -- Simples Nacional credit
    nfipcredsn := 0;
    nfivcredicmssn := 0;
    if contrib and fiscal then
        nfipcredsn := coalesce(g.gtpcredsn, 0);
        nfivcredicmssn := f_arredondar_par(nfipcredsn * vt / 100);
    end if;

    -- ST: the contributor's parameters are kept whatever the client's kind
    nfimodbcicmsret := g.gtmodbcicmsret;
    nfigtpautaret := coalesce(g.gtpautaret, 0);
    nfigtaliqiva := coalesce(g.gtaliqiva, 0);
    nfigtpercrbcicmsret := coalesce(g.gtpercrbcicmsret, 0);
    nfigtaliqicmsret := coalesce(g.gtaliqicmsret, 0);
    nfivbcicmsret := 0;
    nfivret := 0;
    if fiscal and aliqst > 0 then
        if pautast > 0 then
            bst := q * pautast;
        else
            bst := vt + case when formula <> 0 then nfivipi else 0 end;
            if percst > 0 then
                bst := bst * percst / 100;
            end if;
            bst := bst * (1 + mva / 100);
        end if;
        nfivbcicmsret := f_arredondar_par(bst);
        nfivret := f_arredondar_par(aliqst / 100 * bst - nfialiqicms / 100 * nfivbcicms);
    end if;

    -- PIS and COFINS: of the operation when it sets them, else of the product; a value per unit wins over a rate.
    -- Without CSTs of their own the product's PIS/COFINS situation (what its register keeps) is the items' CST, so
    -- that no invoice item goes out without one.
    if o.opnfpiscofins = 'S' then
        nfipis := o.opnfpis;  nfipis_cst := o.opnfpis_cst;
        nfipis_aliqvalor := o.opnfpis_aliqvalor;  nfipis_percred := o.opnfpis_percred;
        nficofins := o.opnfcofins;  nficofins_cst := o.opnfcofins_cst;
        nficofins_aliqvalor := o.opnfcofins_aliqvalor;  nficofins_percred := o.opnfcofins_percred;
    else
        nfipis := e.estpis;  nfipis_cst := coalesce(nullif(trim(e.estpis_cst), ''), e.estcstpiscofinscod);
        nfipis_aliqvalor := e.estpis_aliqvalor;  nfipis_percred := e.estpis_percred;
        nficofins := e.estcofins;  nficofins_cst := coalesce(nullif(trim(e.estcofins_cst), ''), e.estcstpiscofinscod);
        nficofins_aliqvalor := e.estcofins_aliqvalor;  nficofins_percred := e.estcofins_percred;
    end if;
    nfibcpis := f_arredondar_par(vt * (1 - coalesce(nfipis_percred, 0) / 100));
    nfivlpis := f_arredondar_par(case when coalesce(nfipis_aliqvalor, 0) > 0 then q * nfipis_aliqvalor
                                      else nfibcpis * coalesce(nfipis, 0) / 100 end);
    nfibccofins := f_arredondar_par(vt * (1 - coalesce(nficofins_percred, 0) / 100));
    nfivlcofins := f_arredondar_par(case when coalesce(nficofins_aliqvalor, 0) > 0 then q * nficofins_aliqvalor
                                         else nfibccofins * coalesce(nficofins, 0) / 100 end);
    nficcsa := e.estccsa;

    -- TARE of the Federal District: the in-state rate when the company's state is the destination
    nfiitem := e.estitem;
    nfialiqtare := coalesce((select case when f_uf_empresa(p_empresa) = p_ufdest then tare_df_aliq_icms_tare_e
                                         else tare_df_aliq_icms_tare_i end
                               from tare_df where tare_df_item = e.estitem), 0);
    return next;
end;
$$;

-- The ICMS retained on an invoice's freight for the route from the company's state: base the invoice total times the
-- route's percentage, ICMS the route's rate on it; nothing for a route without a percentage.
create or replace function f_calcular_frete_retido(p_empresa integer, p_ufdest text, p_vc numeric,
                                                   out nf_freteret_cod integer, out nf_freteret_valor numeric,
                                                   out nf_freteret_icms numeric)
language plpgsql stable as $$
declare
    r freteret;
begin
    select * into r from freteret where freteret_uforig = f_uf_empresa(p_empresa) and freteret_ufdest = p_ufdest;
    nf_freteret_valor := 0;
    nf_freteret_icms := 0;
    if coalesce(r.freteret_percbc, 0) > 0 then
        nf_freteret_cod := r.freteretcod;
        nf_freteret_valor := f_arredondar_par(coalesce(p_vc, 0) * r.freteret_percbc / 100);
        nf_freteret_icms := f_arredondar_par(nf_freteret_valor * coalesce(r.freteret_aliq, 0) / 100);
    end if;
end;
$$;
