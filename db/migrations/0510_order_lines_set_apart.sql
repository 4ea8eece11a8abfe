-- Lines removed from an existing order while it is being altered. The line leaves pvi at once, so everything that
-- reads the order's lines during the alteration sees it gone, but it is only set apart here, as it stood (the whole
-- pvi row as jsonb, so later pvi columns need no change here), still holding its reservation: the save deletes it
-- inside its transaction, and giving the alteration up puts it back into pvi.
create table if not exists pvir (
    pvirempparcod integer   not null,
    pvirpvcod     integer   not null,
    pvirseq       integer   not null,
    pvirlinha     jsonb     not null,
    pvirusuparcod integer,
    pvirhorario   timestamp not null default now(),
    primary key (pvirempparcod, pvirpvcod, pvirseq)
);
