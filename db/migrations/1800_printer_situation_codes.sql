-- A printer's Sintegra records give a total or an item either a rate ("1800") or a tax situation code: "F"
-- (substitution), "I" (exempt), "N" (non-incidence), "CANC" (cancelled), "DESC" (discount), "ISS". The rate column
-- keeps its 12.00 for a code; the code is kept here as the printer's file gave it, so the company's Sintegra file
-- writes it back unchanged (empty for a rate).
alter table sint60a add column if not exists sint60a_sittrib varchar(4);
alter table sint60d add column if not exists sint60d_sittrib varchar(4);
alter table sint60i add column if not exists sint60i_sittrib varchar(4);
alter table sint60r add column if not exists sint60r_sittrib varchar(4);
