-- The cash statement: over a desk's month its plan's leader alone works out the day balances and the running sum,
-- after the joins and the sort the workers share; with two of them on the joins it read about a quarter faster on
-- the server than with the one the planner's own rule gives a table of this size.
alter table cxmv set (parallel_workers = 2);
