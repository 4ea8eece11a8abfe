-- Whether a customer return under the operation is checked against the sale invoice it refers to ("N": checked).
alter table opnf add column if not exists opnfnaovalidanfentrada char(1) default 'N';
