-- The manifest invoices' operation of a new installation: 212, a sale of goods made outside the establishment that is
-- only recorded (no stock, no receivable). Its buyers are the configuration's defaults, parties 1 and 2, until the
-- distributor registers its generic in-state and interstate buyers and points the configuration at them.
insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr, opnf_nao_mov_est)
values (212, 'VENDA FORA DO ESTABELECIMENTO', 'S', 'A', 'VE', 'C', 'NF', 'N', 'S')
on conflict do nothing;
