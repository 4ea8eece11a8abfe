-- The duplicata selection reads the installments whole, joins, counts and sorts them: two workers share that work
-- at any size, where the planner's own rule gives one until the table is three times the size that starts a
-- parallel scan (24 MB).
alter table cprpg set (parallel_workers = 2);
