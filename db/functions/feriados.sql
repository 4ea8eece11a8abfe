-- Holidays and working days, the one rule the workstation (VerificarFeriado, ObterProximoDiaUtil) and the database's
-- postings (the due dates of an invoice's installments) both follow: a fixed holiday of that day and month (every
-- year, or bound to the date's year), a dated holiday of feriadosmv, or the second Sunday of a month marked '2D'.
create or replace function f_feriado(p_data date)
returns boolean
language sql stable as $$
    select exists (select 1 from feriados
                    where fer_dia = cast(extract(day from p_data) as integer)::text
                      and fer_mes = cast(extract(month from p_data) as integer)::text
                      and (fer_ano is null or fer_ano = '' or fer_ano = cast(extract(year from p_data) as integer)::text))
        or exists (select 1 from feriadosmv where fermv_data >= p_data and fermv_data < p_data + 1)
        or (extract(isodow from p_data) = 7
            and extract(day from p_data) = 15 - extract(isodow from date_trunc('month', p_data))
            and exists (select 1 from feriados
                         where fer_fixo = 'S' and fer_dia = '2D'
                           and fer_mes = cast(extract(month from p_data) as integer)::text
                           and (fer_ano is null or fer_ano = ''
                                or fer_ano = cast(extract(year from p_data) as integer)::text)));
$$;

-- Monday to Friday, and not a holiday when p_feriados is set.
create or replace function f_dia_util(p_data date, p_feriados boolean)
returns boolean
language sql stable as $$
    select extract(isodow from p_data) <= 5 and not (p_feriados and f_feriado(p_data));
$$;

-- The first date on or after p_data that f_dia_util accepts (ten years of holidays in a row would be a broken
-- calendar: the search stops there).
create or replace function f_proximo_dia_util(p_data date, p_feriados boolean)
returns date
language plpgsql stable as $$
declare
    d date := p_data;
begin
    for i in 1 .. 3660 loop
        exit when f_dia_util(d, p_feriados);
        d := d + 1;
    end loop;
    return d;
end;
$$;
