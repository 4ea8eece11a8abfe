-- The origin of a CFOP ("E" inside the state, "I" another state, "F" abroad): the entry and sale lookups offer the
-- codes of the party's origin only. A code's first digit says its origin (1 and 5 inside the state, 2 and 6 another
-- state, 3 and 7 abroad), so the codes registered already take it from there.
alter table cfop add column if not exists cfoporig char(1) not null default 'E';
update cfop
   set cfoporig = case left(cfopcod::text, 1) when '2' then 'I' when '6' then 'I' when '3' then 'F' when '7' then 'F'
                  else 'E' end
 where cfopcod between 1000 and 7999;
