-- Routines of the product record.

-- The barcode of a packaging made from a code: for 'EAN13' a restricted-circulation number (GS1 prefix 2, for use
-- inside the company) of thirteen digits: '2', the code's digits left-padded with zeros to eleven, and the
-- modulo-10 check digit. The product registers pass the product and packaging codes, five digits each (a packaging
-- whose codes do not fit: '1' and its own code in ten), so no two packagings share a generated barcode. A code of
-- more than eleven significant digits is refused, never cut.
create or replace function f_gerar_codbar(p_codigo text, p_tipo text)
returns varchar
language plpgsql immutable as $$
declare
    digitos text := ltrim(regexp_replace(coalesce(p_codigo, ''), '[^0-9]', '', 'g'), '0');
    numero  text;
    soma    integer := 0;
begin
    if upper(coalesce(p_tipo, '')) <> 'EAN13' then
        raise exception 'Tipo de código de barras não suportado: %', p_tipo;
    end if;
    if length(digitos) > 11 then
        raise exception 'Código % longo demais para um código de barras EAN-13.', p_codigo;
    end if;
    numero := '2' || lpad(digitos, 11, '0');
    -- weights 1 and 3 from the left over the twelve digits
    for i in 1 .. 12 loop
        soma := soma + substr(numero, i, 1)::integer * (case when i % 2 = 0 then 3 else 1 end);
    end loop;
    return numero || ((10 - soma % 10) % 10)::text;
end;
$$;

-- The quantity of a product available to an order in a company: the physical stock less reserved, blocked, pending
-- and divergent; for an operation of status 'C' (which reserves nothing and moves the accounting stock) the
-- accounting stock. In units of the product's packaging of that sub-segment (divided by its multiplier, when the
-- packaging exists), except for kind 'UN', in base units. No stock row gives 0; a negative result means none.
-- The packaging of an order or invoice line: the one it names; a line naming none, the first packaging of its
-- product's sub-segment in the company (or shared by every company).
create or replace function f_embalagem_da_linha(p_uvecod integer, p_procod integer, p_ssegcod integer,
                                                p_empresa integer)
returns integer
language sql stable as $$
    select coalesce(p_uvecod, (select min(uvecod) from uve
                                where uveprocod = p_procod and uvessegcod = p_ssegcod
                                  and coalesce(uveestempparcod, p_empresa) = p_empresa))
$$;

create or replace function f_qtdedisp(p_procod integer, p_ssegcod integer, p_empparcod integer, p_esp text,
                                      p_tipo text)
returns numeric
language sql stable as $$
    select coalesce((
        select case when p_tipo = 'UN' then disponivel
                    else disponivel / coalesce((select nullif(uvemult, 0) from uve
                                                 where uveprocod = p_procod and uvessegcod = p_ssegcod
                                                 order by uvecod limit 1), 1) end
          from (select case when p_esp = 'C' then estqtdecont
                            else estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg end as disponivel
                  from est
                 where estempparcod = p_empparcod and estprocod = p_procod) e), 0)
$$;

-- The availability of a packaging: by its sub-segment as f_qtdedisp reads it when it has one, otherwise (a packaging
-- made on the product register) in its own multiplier.
create or replace function f_qtdedisp_embalagem(p_uvecod integer, p_empparcod integer, p_esp text, p_tipo text)
returns numeric
language sql stable as $$
    select case when u.uvessegcod is not null
                then f_qtdedisp(u.uveprocod, u.uvessegcod, p_empparcod, p_esp, p_tipo)
                when p_tipo = 'UN' then f_qtdedisp(u.uveprocod, null, p_empparcod, p_esp, 'UN')
                else f_qtdedisp(u.uveprocod, null, p_empparcod, p_esp, 'UN') / coalesce(nullif(u.uvemult, 0), 1) end
      from uve u where u.uvecod = p_uvecod
$$;

-- Product codes free for a typed code: from seq_pro's last value down to 1, those no product and no stock row of
-- any company uses, the highest first, at most p_limite of them whose text is like p_padrao (null: any). Read from
-- the list the triggers of pro and est keep (pro_codigo_livre, every free code up to its mark) backwards along its
-- key; above the mark (a few codes, as a rule) each code is looked up, the series made lazily in the select list
-- and highest first, so the limit stops it. One statement, its plan kept by plpgsql across calls (inlined as an sql
-- function, the caller's statement was planned anew on every call, which cost more than the bare select).
create or replace function f_codigos_livres_produto(p_padrao text, p_limite integer)
returns setof integer
language plpgsql stable as $$
begin
    return query
    select codigo from (
        (select s.g as codigo
           from (select generate_series((select cast(coalesce(last_value, 0) as integer) from seq_pro),
                                        (select ate from pro_codigo_livre_marca) + 1, -1) as g) s
          where (p_padrao is null or cast(s.g as text) like p_padrao)
            and not exists (select 1 from pro where procod = s.g)
            and not exists (select 1 from est where estprocod = s.g)
          limit greatest(coalesce(p_limite, 0), 0))
        union all
        (select l.codigo from pro_codigo_livre l
          where l.codigo <= (select coalesce(last_value, 0) from seq_pro)
            and (p_padrao is null or cast(l.codigo as text) like p_padrao)
          order by l.codigo desc
          limit greatest(coalesce(p_limite, 0), 0))
    ) c
    order by codigo desc
    limit greatest(coalesce(p_limite, 0), 0);
end;
$$;

-- A typed product code is free: between 1 and seq_pro's last value, and used by no product and no stock row.
create or replace function f_codigo_produto_livre(p_codigo integer)
returns boolean
language sql stable as $$
    select p_codigo between 1 and (select coalesce(last_value, 0) from seq_pro)
       and not exists (select 1 from pro where procod = p_codigo)
       and not exists (select 1 from est where estprocod = p_codigo);
$$;

-- The cost of one product over a period (the screen "Atualizar Custo"): the company's sale items of the product
-- (nfi of the company's outgoing invoices not deleted, issued from p_inicio to p_fim, both days included) take
-- p_custo as their real and purchase cost (nficustoreal, nficustocompra), so the margins and commissions of those
-- sales are read on it; the stock row keeps its costs. Answers one row: codigo 1 and the message of what was
-- written, or codigo 0 and the refusal (an unknown user, a product without a stock row in the company, a cost of 0
-- or less, a period whose start is after its end), with nothing written.
create or replace function f_atualizar_custo(p_usuario integer, p_empresa integer, p_produto integer,
                                             p_custo numeric, p_inicio date, p_fim date,
                                             out codigo integer, out mens text)
language plpgsql as $$
declare
    itens integer;
begin
    codigo := 0;
    if not exists (select 1 from usu where usufunparcod = p_usuario) then
        mens := 'Usuário ' || coalesce(p_usuario::text, '') || ' não encontrado.';
        return;
    end if;
    if not exists (select 1 from est where estprocod = p_produto and estempparcod = p_empresa) then
        mens := 'Produto ' || coalesce(p_produto::text, '') || ' não encontrado na empresa '
                || coalesce(p_empresa::text, '') || '.';
        return;
    end if;
    if p_custo is null or p_custo <= 0 then
        mens := 'Informe um custo maior que zero.';
        return;
    end if;
    if p_inicio is null or p_fim is null or p_inicio > p_fim then
        mens := 'A data inicial deve ser igual ou anterior à data final.';
        return;
    end if;
    update nfi set nficustoreal = p_custo, nficustocompra = p_custo
      from nf join opnf on opnfcod = nf.nfopnfcod
     where nfi.nfinfcod = nf.nfcod and nfi.nfiprocod = p_produto and nf.nfempparcod = p_empresa
       and opnf.opnfnat = 'S' and coalesce(nf.nfsta, '') <> 'EX'
       and nf.nfdtemi >= p_inicio and nf.nfdtemi < p_fim + 1;
    get diagnostics itens = row_count;
    codigo := 1;
    mens := 'Custo ' || p_custo::text || ' gravado em ' || itens || ' item(ns) de venda do produto ' || p_produto
            || ' de ' || to_char(p_inicio, 'DD/MM/YYYY') || ' a ' || to_char(p_fim, 'DD/MM/YYYY') || '.';
end;
$$;
