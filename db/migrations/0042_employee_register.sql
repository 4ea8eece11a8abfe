-- The employee register and its small tables: job functions with their occupation codes, the employment row's
-- contract and payroll columns, and the tables the deletion guards read, created only when missing.

create table if not exists cbo (
    cbocod integer primary key,
    cbodes varchar(200)
);

create sequence if not exists seq_func;
select setval('seq_func', greatest((select max(funccod) from func), 0) + 1, false);
alter table func add column if not exists funcsigla     char(2);
alter table func add column if not exists funccbocod    integer references cbo (cbocod);
alter table func add column if not exists func_desconto numeric(15, 4);
create index if not exists func_funccbocod on func (funccbocod);

select setval('seq_depe', greatest((select max(depecod) from depe), 0) + 1, false);

alter table fun add column if not exists funcentrocustocod            integer;
alter table fun add column if not exists funadmissao                  date;
alter table fun add column if not exists fundemissao                  date;
alter table fun add column if not exists fundentdoc                   date;
alter table fun add column if not exists fundtnasc                    date;
alter table fun add column if not exists funmatricula                 varchar(20);
alter table fun add column if not exists funpis                       varchar(20);
alter table fun add column if not exists functps                      varchar(20);
alter table fun add column if not exists funsindicato                 varchar(80);
alter table fun add column if not exists funbancod                    integer;
alter table fun add column if not exists funag                        varchar(10);
alter table fun add column if not exists funagdv                      varchar(10);
alter table fun add column if not exists funcc                        varchar(10);
alter table fun add column if not exists funccdv                      varchar(10);
alter table fun add column if not exists funfili                      varchar(254);
alter table fun add column if not exists fundcad                      timestamp;
alter table fun add column if not exists funusucad                    integer;
alter table fun add column if not exists fundalt                      timestamp;
alter table fun add column if not exists funusualt                    integer;
alter table fun add column if not exists funcodoperadorpdv            integer;
alter table fun add column if not exists funfolhasalario              numeric(15, 4);
alter table fun add column if not exists funfolhaadicional            numeric(15, 4);
alter table fun add column if not exists funfolhaajudacusto           numeric(15, 4);
alter table fun add column if not exists funfolhadesconto             numeric(15, 4);
alter table fun add column if not exists funfolhavlsalario            numeric(15, 4);
alter table fun add column if not exists funfolhavlsalariofam         numeric(15, 4);
alter table fun add column if not exists funfolhavlgratificacao       numeric(15, 4);
alter table fun add column if not exists funfolhavlquinquenio         numeric(15, 4);
alter table fun add column if not exists funfolhavlcomissao           numeric(15, 4);
alter table fun add column if not exists funfolhavldescansosemanal    numeric(15, 4);
alter table fun add column if not exists funfolhapercinsalubridade    numeric(15, 4);
alter table fun add column if not exists funfolhapercfgts             numeric(15, 4);
alter table fun add column if not exists funfolhapercinss             numeric(15, 4);
alter table fun add column if not exists funfolhapercirrf             numeric(15, 4);
alter table fun add column if not exists funfolhapercvaletransp       numeric(15, 4);
alter table fun add column if not exists funfolhapercvaleref          numeric(15, 4);
alter table fun add column if not exists funfolhapercvalealim         numeric(15, 4);
alter table fun add column if not exists funfolhavlmensalidsind       numeric(15, 4);
alter table fun add column if not exists funfolhavldescirrf           numeric(15, 4);
alter table fun add column if not exists funfolhavldependirrf         numeric(15, 4);
alter table fun add column if not exists funfolhaivlpensaoalimenticia numeric(15, 4);
alter table fun add column if not exists fungerarfolha                char(1) default 'N';
alter table fun add column if not exists fungerarvale                 char(1) default 'N';
alter table fun add column if not exists funvladiantamento            numeric(15, 4);
alter table fun add column if not exists funvlvaletransporte          numeric(15, 4);
alter table fun add column if not exists funvlvalerefeicao            numeric(15, 4);
alter table fun add column if not exists funvlvalealimentacao         numeric(15, 4);
alter table fun add column if not exists funvlvaleoutros              numeric(15, 4);
create index if not exists fun_secao on fun (funsecedepecod, funsececod);

-- What the deletion guards look for.
create table if not exists gce (
    gcefunparcod integer not null
);
create index if not exists gce_gcefunparcod on gce (gcefunparcod);
alter table pc add column if not exists pccadusuparcod integer;
alter table pc add column if not exists pcaltusuparcod integer;
alter table nf add column if not exists nfcadusuparcod integer;
alter table nf add column if not exists nfaltusuparcod integer;
alter table cpr add column if not exists cprfunparcod integer;
create index if not exists cpr_cprfunparcod on cpr (cprfunparcod);
