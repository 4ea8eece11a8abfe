-- The fiscal operation register shows and keeps every column of an operation: the switches the ordering, invoicing
-- and entry screens read, its accounting code and its observation; the columns it does not show are read and
-- written back unchanged.
alter table opnf add column if not exists opnfcc               integer;
alter table opnf add column if not exists opnfdispfv           char(1);
alter table opnf add column if not exists opnfusaentregafutura char(1);
alter table opnf add column if not exists opnfusaipinoicms     char(1);
alter table opnf add column if not exists opnf_fat_auto        char(1);
alter table opnf add column if not exists opnfobs              text;
alter table opnf add column if not exists opnfccpcgcccod       integer;
alter table opnf add column if not exists opnfccpcgpcgcod      integer;
alter table opnf add column if not exists opnfpcgcod           integer;
alter table opnf add column if not exists opnf_ccc_id          integer;
alter table opnf add column if not exists opnfcorresp          integer;
alter table opnf add column if not exists opnforigem           char(1);
alter table opnf add column if not exists opnf_vende_pra_cpf   char(1);
