-- The last columns of a cash movement: its acceptance mark and the issued cheque that paid a transfer (0 when none).
alter table cxmv add column if not exists cxmv_aceite         char(1);
alter table cxmv add column if not exists cxmv_cheq_id_transf integer;
