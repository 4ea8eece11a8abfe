-- A packaging's gross and net weight and volume are read from uvepesobruto, uvepesoliq and uvevolume, the columns
-- the product registers write. Packagings saved with only the older layout's uvepesob, uvepesol and uvevol keep
-- their weights: each is copied where its register column is empty (null or the default 0). The older columns stay
-- for the data and programs that still hold them.
update uve
   set uvepesobruto = case when coalesce(uvepesobruto, 0) = 0 and coalesce(uvepesob, 0) <> 0 then uvepesob
                           else uvepesobruto end,
       uvepesoliq   = case when coalesce(uvepesoliq, 0) = 0 and coalesce(uvepesol, 0) <> 0 then uvepesol
                           else uvepesoliq end,
       uvevolume    = case when coalesce(uvevolume, 0) = 0 and coalesce(uvevol, 0) <> 0 then uvevol
                           else uvevolume end
 where (coalesce(uvepesobruto, 0) = 0 and coalesce(uvepesob, 0) <> 0)
    or (coalesce(uvepesoliq, 0) = 0 and coalesce(uvepesol, 0) <> 0)
    or (coalesce(uvevolume, 0) = 0 and coalesce(uvevol, 0) <> 0);
