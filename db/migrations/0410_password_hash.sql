-- Users' passwords are stored as salted slow hashes of PostgreSQL's crypto extension (bcrypt through crypt and
-- gen_salt; db/functions/senha.sql). A trusted extension: the database's owner creates it.
create extension if not exists pgcrypto;

-- A bcrypt hash is 60 characters; the old digest's 32 no longer hold it.
alter table usu alter column ususenha type varchar(100);
