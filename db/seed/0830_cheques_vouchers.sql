-- Returned cheques and vouchers: the collection types a returned cheque and a voucher are booked under (neither
-- offered for sale), the common reasons a bank returns a cheque (the first presentation without funds may be
-- presented again, the second and a stopped cheque may not: "DR"), and the account vouchers are booked on, named in
-- the account configuration. Each only where the database has none of its own: a type of that kind, a reason of that
-- alínea, an account named in the configuration; a code the distributor took makes the row take the next free one.
do $$
declare
    v_tipo record;
    v_motivo record;
    v_conta integer;
begin
    for v_tipo in select * from (values (830, 'CHEQUE DEVOLVIDO', 'CHDV'), (831, 'VALE', 'VL')) as t (codigo, descricao, tipo)
    loop
        if not exists (select 1 from tc where tctdoc = v_tipo.tipo) then
            insert into tc (tccod, tcdes, tctdoc, tccom, tcpzmediomin, tcpzmediomax, tcbaidoc, tccancdoc, tclancx)
            values (case when exists (select 1 from tc where tccod = v_tipo.codigo)
                         then (select max(tccod) + 1 from tc) else v_tipo.codigo end,
                    v_tipo.descricao, v_tipo.tipo, 'N', 0, 180, 'N', 'N', 'S');
        end if;
    end loop;

    for v_motivo in
        select * from (values
            (11, 'SEM FUNDOS - 1ª APRESENTAÇÃO', null, 'CHEQUE SEM FUNDOS NA PRIMEIRA APRESENTAÇÃO'),
            (12, 'SEM FUNDOS - 2ª APRESENTAÇÃO', 'DR', 'CHEQUE SEM FUNDOS NA SEGUNDA APRESENTAÇÃO'),
            (21, 'SUSTADO OU REVOGADO', 'DR', 'CHEQUE SUSTADO OU REVOGADO PELO EMITENTE')) as m (alinea, descricao, sigla, motivo)
    loop
        if not exists (select 1 from tdvch where tdvchalinea = v_motivo.alinea) then
            insert into tdvch (tdvchcod, tdvchdes, tdvchsigla, tdvchalinea, tdvchmotivo)
            values (case when exists (select 1 from tdvch where tdvchcod = v_motivo.alinea)
                         then (select max(tdvchcod) + 1 from tdvch) else v_motivo.alinea end,
                    v_motivo.descricao, v_motivo.sigla, v_motivo.alinea, v_motivo.motivo);
        end if;
    end loop;

    -- The reasons' register draws its codes from seq_tdvch: past the codes written here.
    if (select max(tdvchcod) from tdvch) > (select last_value from seq_tdvch) then
        perform setval('seq_tdvch', (select max(tdvchcod) from tdvch));
    end if;

    insert into confconta (confcontacod) values (1) on conflict (confcontacod) do nothing;
    if exists (select 1 from confconta where confcontacod = 1 and coalesce(confcontavalecontacod, 0) <= 0) then
        v_conta := f_conta_padrao(830, 'VALES A FUNCIONÁRIOS', 'D', 830);
        -- Offered by the voucher's account list: an account of staff.
        update conta set contaclassif = 'FUNCIONARIO' where conta_id = v_conta and contaclassif is null;
        update confconta set confcontavalecontacod = v_conta where confcontacod = 1;
    end if;
end $$;
