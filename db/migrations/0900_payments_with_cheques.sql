-- Payables paid with documents of other parties (received cheques) and with the company's own cheques.

-- One row per payment with received documents; the titles it settles or lays down carry its key (doc_pagdoc_id).
-- Inserted by position: key, supplier, date and time, user.
create table if not exists pagdoc (
    pagdoc_id        integer   primary key,
    pagdoc_parcod    integer   not null,
    pagdoc_data      timestamp not null,
    pagdoc_funparcod integer
);
create sequence if not exists seq_pagdoc;

-- The cheques the company issued on its bank accounts (cash desks of cx), inserted with the columns in this order.
-- The number is held as the integer's digits, so one number is one text; a number is issued once per bank, agency
-- and account, and the titles a cheque pays are found by that number and that account.
create table if not exists cheque (
    cheq_id        integer        primary key,
    cheq_dlanc     timestamp      not null,
    cheq_funparcod integer,
    cheq_numero    varchar(20)    not null,
    cheq_valor     numeric(15, 4) not null default 0,
    cheq_ban_id    integer        not null,
    cheq_agencia   varchar(10)    not null default '',
    cheq_ccorr     varchar(10)    not null default '',
    cheq_emitente  varchar(40),
    cheq_nominal   varchar(254),
    cheq_juros     numeric(15, 4)
);
create sequence if not exists seq_cheque;
create unique index if not exists cheque_numero_conta on cheque (cheq_ban_id, cheq_agencia, cheq_ccorr, cheq_numero);
