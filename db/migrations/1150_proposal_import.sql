-- Proposals a client received before ordering, as the proposal import of the order screen reads them, and one live
-- order per proposal.
create table if not exists pi (
    picod          integer primary key,
    pinum          integer,
    piempparcod    integer not null,
    piparcod       integer references par (parcod),
    picliparcod    integer references par (parcod),
    picadhorario   timestamp default now(),
    picadusuparcod integer,
    pivl           numeric(15, 4) default 0,
    pista          varchar(2) not null default 'AP',
    piobs          text
);
create sequence if not exists seq_pi;
create index if not exists pi_cliente on pi (piempparcod, picliparcod) where pista = 'AA';

create table if not exists pii (
    piipicod       integer not null references pi (picod),
    piipiempparcod integer not null,
    piiseq         integer not null default 1,
    piiprocod      integer not null,
    piiqtde        numeric(15, 4) not null default 0,
    piivl          numeric(15, 4) default 0,
    primary key (piipicod, piiseq)
);

-- Two stations importing one proposal both find it free; the second order's header is refused by this key, so a
-- proposal feeds one order that is not excluded.
create unique index if not exists pv_proposta on pv (pvpropcod) where pvpropcod > 0 and pvsta <> 'EX';

-- The order observation an imported proposal brings: a text of the company, not a flag.
alter table conf alter column confpvobsprop drop default;
alter table conf alter column confpvobsprop type text using case when confpvobsprop in ('N', 'S') then '' else
    confpvobsprop end;
alter table conf alter column confpvobsprop set default '';
