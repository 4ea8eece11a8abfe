-- The import invoice: the declaration file an invoice was read from (a file is taken by one live invoice only), the
-- volumes' numbering, and per item its import declaration, addition, exporter, customs clearance, import tax and
-- Siscomex fee, with the IPI base.
alter table nf add column if not exists nfarquivoxml varchar(100);
alter table nf add column if not exists nfnumeracaovolume varchar(60);
create index if not exists nf_arquivoxml on nf (nfarquivoxml) where nfarquivoxml is not null;
alter table nfi add column if not exists nfiimpvlsiscomex       numeric(15,4);
alter table nfi add column if not exists nfiimpdecimportnum     varchar(12);
alter table nfi add column if not exists nfiimpdecimportdt      timestamp;
alter table nfi add column if not exists nfiimpcodexportador    varchar(60);
alter table nfi add column if not exists nfiimpufdesembaraco    varchar(2);
alter table nfi add column if not exists nfiimplocaldesembaraco varchar(60);
alter table nfi add column if not exists nfiimpdtdesembaraco    timestamp;
alter table nfi add column if not exists nfiimpbcii             numeric(15,4);
alter table nfi add column if not exists nfiimpvlii             numeric(15,4);
alter table nfi add column if not exists nfiimpaliqii           numeric(15,4);
alter table nfi add column if not exists nfiimpnumadicao        varchar(10);
alter table nfi add column if not exists nfibcipi               numeric(15,4);
