-- The purchase order consultation looks orders up by the day they were created.
create index if not exists pc_criacao on pc (pccadhorario);
