-- The duplicata selection: each process of its plan counts every installment of the company before it reads its
-- share of them, so four workers share the joins and the sort (with two it read about a tenth slower). The sessions
-- allow four workers a gather (TDatabase); the planner's own rule gives no other table of under 72 MB more than two.
alter table cprpg set (parallel_workers = 4);
