-- Internal messages, news, and the movable feasts generated once per year whatever the number of stations.

create sequence if not exists mensagem_mens_cod_seq;
create table if not exists mensagem (
    mens_cod     integer primary key default nextval('mensagem_mens_cod_seq'),
    mens_dtlan   timestamp,
    mens_de      integer,
    mens_assunto varchar(254),
    mens_texto1  text
);
alter table mensagem add column if not exists mens_texto2 varchar(254);
alter table mensagem add column if not exists mens_texto3 varchar(254);
alter table mensagem add column if not exists mens_texto4 varchar(254);
alter table mensagem add column if not exists mens_texto5 varchar(254);

-- A recipient holds one row per message.
delete from mens_para a using mens_para b
 where a.ctid > b.ctid and a.menspara_mens_cod = b.menspara_mens_cod and a.menspara_para = b.menspara_para;
alter table mens_para add primary key (menspara_mens_cod, menspara_para);

-- News items, and the users who still have each to see.
create table if not exists novidades (
    novcod integer primary key,
    novdes text not null default ''
);
create table if not exists novusu (
    novusunovcod    integer not null references novidades (novcod) on delete cascade,
    novusuusuparcod integer not null,
    primary key (novusunovcod, novusuusuparcod)
);

-- One movable feast of a kind per year: two stations running the yearly upkeep at once insert it once.
delete from feriados a using feriados b
 where a.fer_fixo = 'N' and b.fer_fixo = 'N' and a.fer_id > b.fer_id and a.fer_ano = b.fer_ano
   and a.fer_desc = b.fer_desc;
create unique index if not exists feriados_movel_ano on feriados (fer_ano, fer_desc) where fer_fixo = 'N';
