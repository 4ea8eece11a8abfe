-- The fiscal book screens: the ICMS reimbursement value a product's stock row carries, and the ICMS assessment's
-- operation in the print manager with a default layout, so a new installation's "Registro de Apuração do ICMS"
-- prints.
alter table est add column if not exists estvressarc numeric(14, 4);

insert into operacaogerimpr (opgerimprsigla) values ('APURACAO_ICMS') on conflict do nothing;
insert into gerimpr (gerimprrelatorio, gerimprarquivo, gerimpropgerimprcodigo, gerimprtipo, gerimprpadrao)
    select 'Registro de Apuração do ICMS', 'tv_fiscal_icms_apuracao', opgerimprcodigo, 'J', 'S'
      from operacaogerimpr where opgerimprsigla = 'APURACAO_ICMS'
    on conflict do nothing;
