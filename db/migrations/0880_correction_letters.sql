-- Correction letters of invoices and of service orders: one nfcce row per letter, numbered 1, 2 ... within the
-- invoice or the service order it corrects, and one nfccei row per corrected field with the value before, the value
-- after and the sentence the printed letter shows. A service letter names its service order and no invoice. The
-- event columns are the tax authority's answer, for letters sent as NF-e events.

alter table nfcce alter column nfccenfcod drop not null;
alter table nfcce add column if not exists nfcceservcod      integer;
alter table nfcce add column if not exists nfcceacao         text;
alter table nfcce add column if not exists nfccecorgao       integer;
alter table nfcce add column if not exists nfccenseqevento   integer;
alter table nfcce add column if not exists nfcceinfevento_id varchar(254);
alter table nfcce add column if not exists nfccechnfe        varchar(60);
alter table nfcce add column if not exists nfccetpevento     varchar(15);
alter table nfcce add column if not exists nfccexevento      text;
-- A letter corrects an invoice or a service order, never both, never neither.
alter table nfcce drop constraint if exists nfcce_documento;
alter table nfcce add constraint nfcce_documento
    check ((nfccenfcod is not null) <> (nfcceservcod is not null));
-- Two stations recording a letter of one document at once never take the same number.
create unique index if not exists nfcce_numero_nota on nfcce (nfccenfcod, nfcceseq) where nfccenfcod is not null;
create unique index if not exists nfcce_numero_servico on nfcce (nfcceservcod, nfcceseq)
    where nfcceservcod is not null;

alter table nfccei add column if not exists nfcceiseq            integer;
alter table nfccei add column if not exists nfcceiitem           varchar(60);
alter table nfccei add column if not exists nfcceiitemcod        integer;
alter table nfccei add column if not exists nfcceiitemdes        varchar(60);
alter table nfccei add column if not exists nfcceivaloranterior  text;
alter table nfccei add column if not exists nfcceivaloratual     text;
alter table nfccei add column if not exists nfcceinfccecodorigem integer;
create unique index if not exists nfccei_linha on nfccei (nfcceinfccecod, nfcceiseq);
