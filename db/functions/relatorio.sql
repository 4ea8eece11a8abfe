-- The report server's addresses, from the company's configuration (conf_jasper_*: the configuration screen's
-- "Relatórios Jasper" tab, the one source).

-- Percent-encoding of a text's UTF-8 bytes: letters, digits and "-._~" pass, every other byte is %XX (a blank %20).
create or replace function f_codificar_url(texto text) returns text
language sql immutable strict as $$
    select coalesce(string_agg(case when b between 48 and 57 or b between 65 and 90 or b between 97 and 122
                                         or b in (45, 46, 95, 126)
                                    then chr(b) else '%' || upper(lpad(to_hex(b), 2, '0')) end, '' order by i), '')
      from (select i, get_byte(convert_to(texto, 'UTF8'), i) as b
              from generate_series(0, octet_length(convert_to(texto, 'UTF8')) - 1) as i) as bytes
$$;

-- The address of a report of a company: "http://<ip>[:<port>]/<path>?db=<database>&relatorio=<report>" followed by
-- each parameter of the text "NAME=value&NAME=value". An "&" starts the next parameter only when a name and "="
-- follow it, so a value may hold one; names and values are percent-encoded. A company without the server's address
-- is refused with the message that says where to set it.
create or replace function f_retornar_url_jasperreader(p_empresa integer, p_relatorio text, p_parametros text)
returns text
language plpgsql stable as $$
declare
    v_ip text;
    v_porta text;
    v_caminho text;
    v_banco text;
    v_endereco text;
    v_parametro text;
    v_pos integer;
begin
    select trim(coalesce(conf_jasper_ip, '')), trim(coalesce(conf_jasper_porta, '')),
           trim(both '/' from trim(coalesce(conf_jasper_caminho, ''))), trim(coalesce(conf_jasper_banco, ''))
      into v_ip, v_porta, v_caminho, v_banco
      from conf where confempparcod = p_empresa;
    if coalesce(v_ip, '') = '' then
        raise exception using message = 'Os relatórios Jasper não estão configurados no sistema.' || chr(13) || chr(10)
            || 'Acesse a rotina "Parametros" na aba "Relatórios Jasper" para realizar a configuração.' || chr(13)
            || chr(10) || 'Preencha o campo "IP Servidor".';
    end if;
    v_endereco := case when v_ip ~* '^https?://' then rtrim(v_ip, '/') else 'http://' || v_ip end
        || case when v_porta <> '' then ':' || v_porta else '' end
        || case when v_caminho <> '' then '/' || v_caminho else '' end
        || '?db=' || f_codificar_url(v_banco) || '&relatorio=' || f_codificar_url(coalesce(p_relatorio, ''));
    for v_parametro in select regexp_split_to_table(coalesce(p_parametros, ''), '&(?=[A-Za-z_][A-Za-z0-9_]*=)') loop
        continue when v_parametro = '';
        v_pos := strpos(v_parametro, '=');
        if v_pos = 0 then
            v_endereco := v_endereco || '&' || f_codificar_url(v_parametro) || '=';
        else
            v_endereco := v_endereco || '&' || f_codificar_url(left(v_parametro, v_pos - 1)) || '='
                || f_codificar_url(substr(v_parametro, v_pos + 1));
        end if;
    end loop;
    return v_endereco;
end
$$;
