#pragma once
// The installation's price book (code 10, the company's default, carrying the column at sight), for fixtures that
// build a company's books of their own and read them as the only ones: taken away, the book register numbering
// as on an installation without books.

#include "platform/PgConnection.h"

namespace tavoren::test {

// The statements, for the benches, which run theirs through their own clone of the database.
inline constexpr const char* kSemLivroDaInstalacao =
    "update conf set conflpcod = null where conflpcod = 10;"
    "delete from lpclp where lpclplpcod = 10;"
    "delete from lp where lpcod = 10;"
    "select setval('lp_lpcod_seq', greatest((select max(lpcod) from lp), 0) + 1, false)";

inline void SemLivroDaInstalacao(pg::Connection& db) { db.exec(kSemLivroDaInstalacao); }

} // namespace tavoren::test
