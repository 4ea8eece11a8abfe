-- The entry invoice maintenance: the species of the volumes carried, and the quantity bases of PIS and COFINS of a
-- line taxed per unit (the value per unit is nfivlpautapis / nfivlpautacofins).
alter table nf add column if not exists nfespecievolume varchar(30);
alter table nfi add column if not exists nfibcqtpis numeric(14,4);
alter table nfi add column if not exists nfibcqtcofins numeric(14,4);
