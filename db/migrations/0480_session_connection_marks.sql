-- A login session's server connection: the backend's process id and start time. A record-edit mark whose session's
-- connection is gone (the workstation was killed, or its connection dropped) is free at once (f_marca_ativa), not
-- only once the same user logs in again. Rows of older programs leave both empty and keep the former rule.

alter table usuonline add column if not exists usuonlinepid integer;
alter table usuonline add column if not exists usuonlineconexao timestamptz;
