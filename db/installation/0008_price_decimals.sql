-- Prices show and take their cents on a new installation (the pricing screens read the company's number of
-- decimals of a price).
update conf set confnumcasadecpreco = 2 where confempparcod = 1;
