-- The employees of a payroll: one row per payroll and employee, rewritten whole (deleted, inserted) at every save
-- of the payroll and deleted with it, in the payroll's transaction. The simple payroll writes the first group of
-- values, the complete payroll the second; amounts and rates at four places, as every amount.
create table if not exists folhai (
    folhaifolhacod                    integer not null references folha (folhacod),
    folhaifunparcod                   integer not null,
    folhaicentrocustocod              integer,
    folhaivalida                      char(1) not null default 'N' check (folhaivalida in ('S', 'N')),
    folhaiadiantsalario               numeric(15, 4),
    folhaisalarioliq                  numeric(15, 4),
    folhaiobs                         varchar(254),
    -- simple
    folhaisalario                     numeric(15, 4),
    folhaiadicional                   numeric(15, 4),
    folhaiajudacusto                  numeric(15, 4),
    folhaidesconto                    numeric(15, 4),
    -- complete
    folhaivlsalario                   numeric(15, 4),
    folhaivlsalariocivil              numeric(15, 4),
    folhaivlsalariofam                numeric(15, 4),
    folhaivlgratificacao              numeric(15, 4),
    folhaivlquinquenio                numeric(15, 4),
    folhaipercinsalubridade           numeric(15, 4),
    folhaivlhoraextra                 numeric(15, 4),
    folhaivlassiduidade               numeric(15, 4),
    folhaivladicionalnoturno          numeric(15, 4),
    folhaivldescansosemanalremunerado numeric(15, 4),
    folhaivlcomissao                  numeric(15, 4),
    folhaipercinss                    numeric(15, 4),
    folhaipercvaletransp              numeric(15, 4),
    folhaipercvaleref                 numeric(15, 4),
    folhaipercvalealim                numeric(15, 4),
    folhaivlmensalidsind              numeric(15, 4),
    folhaivlpensaoalimenticia         numeric(15, 4),
    folhaivlfalta                     numeric(15, 4),
    folhaipercirrf                    numeric(15, 4),
    folhaivldescirrf                  numeric(15, 4),
    folhaivldependirrf                numeric(15, 4),
    folhaipercfgts                    numeric(15, 4),
    folhaipercinssempregador          numeric(15, 4),
    folhaivlvaletranspempregador      numeric(15, 4),
    folhaivlvalerefempregador         numeric(15, 4),
    folhaivlvalealimempregador        numeric(15, 4),
    primary key (folhaifolhacod, folhaifunparcod)
);

-- A payroll is open ('A') until its payables are generated ('G').
do $$
begin
    if not exists (select 1 from pg_constraint where conname = 'folha_folhasta') then
        alter table folha add constraint folha_folhasta check (folhasta in ('A', 'G'));
    end if;
end $$;

-- The accounts and the collection type that automatic postings use: one row (key 1) shared by every company. The
-- payroll reads its accounts here; the rest waits for the account configuration screen.
create table if not exists confconta (
    confcontacod integer primary key check (confcontacod = 1)
);
alter table confconta add column if not exists confcontafolhacontacod          integer;
alter table confconta add column if not exists confcontavalecontacod           integer;
alter table confconta add column if not exists confcontaestornocheqdev         integer;
alter table confconta add column if not exists confcontaanteciptittaxa         integer;
alter table confconta add column if not exists confcontatransfcxcontacod       integer;
alter table confconta add column if not exists confcontadifcxcontrcontacod     integer;
alter table confconta add column if not exists cfcfolhasalariocontacod         integer;
alter table confconta add column if not exists cfcfolhasalariofamcontacod      integer;
alter table confconta add column if not exists cfcfolhagratificacaocontacod    integer;
alter table confconta add column if not exists cfcfolhainsalubridadecontacod   integer;
alter table confconta add column if not exists cfcfolhainssempregadorcontacod  integer;
alter table confconta add column if not exists cfcfolhafgtscontacod            integer;
alter table confconta add column if not exists cfcfolhavtempregadorcontacod    integer;
alter table confconta add column if not exists cfcfolhavrempregadorcontacod    integer;
alter table confconta add column if not exists cfcfolhavaempregadorcontacod    integer;
alter table confconta add column if not exists cfcfolhaquinqueniocontacod      integer;
alter table confconta add column if not exists confcontaboliof                 integer;
alter table confconta add column if not exists confcontaboljuros               integer;
alter table confconta add column if not exists confcontaboltaxa                integer;
alter table confconta add column if not exists confconta_tc_sobra              integer;
alter table confconta add column if not exists confconta_tc_falta              integer;
alter table confconta add column if not exists confcontataxacartao             integer;
alter table confconta add column if not exists cfcfolhainssfuncionariocontacod integer;
alter table confconta add column if not exists cfcfolhatccod                   integer;

-- The entries a payroll generated or tied to itself (its advance vouchers).
create index if not exists cpr_cprfolhacod on cpr (cprfolhacod) where cprfolhacod is not null;
