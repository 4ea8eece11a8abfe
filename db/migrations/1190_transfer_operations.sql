-- The operations a transfer between two companies of the group may take: one row per ordered pair, a main operation
-- and two alternatives. A pair is always two different companies.

create table if not exists tribtransf (
    tribtransforigempparcod  integer not null,
    tribtransfdestempparcod  integer not null,
    tribtransfprincopnfcod   integer,
    tribtransfalternopnfcod  integer,
    tribtransfalter2nopnfcod integer,
    tribtransfcadusuparcod   integer,
    tribtransfcadhorario     timestamp,
    tribtransfacao           varchar(254),
    primary key (tribtransforigempparcod, tribtransfdestempparcod),
    constraint tribtransf_empresas_diferentes check (tribtransforigempparcod <> tribtransfdestempparcod)
);
