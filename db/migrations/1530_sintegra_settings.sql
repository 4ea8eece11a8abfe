-- The Sintegra file's settings. The exit notes' date is named by one of `nf`'s date columns, which the program
-- checks against its own list before it uses it; a new installation dates them by the issue date. The period of
-- the last file is kept with its time of day, as the screen's period pickers hold it.
alter table conf alter column conf_sint_data_nf_sai drop default;
alter table conf alter column conf_sint_data_nf_sai type varchar(30);
update conf set conf_sint_data_nf_sai = 'nfdtemi'
 where conf_sint_data_nf_sai is null or trim(conf_sint_data_nf_sai) in ('', 'N', 'S');
alter table conf alter column conf_sint_data_nf_sai set default 'nfdtemi';
alter table conf alter column confdtisintegra type timestamp;
alter table conf alter column confdtfsintegra type timestamp;
