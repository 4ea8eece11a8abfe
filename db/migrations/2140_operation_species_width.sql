-- An operation's species takes four characters, as its edit and the notes' `nfespecie` do; two refused a typed
-- "NFCE" at the database after the screen had taken it.
alter table opnf alter column opnfesp type varchar(4);
