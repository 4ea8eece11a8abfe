// The invoice tables: the two column families of one invoice kept in step, first-family items and batches finding
// their header's code, and one number per own invoice of a series.
#include "tests/support/DatabaseTest.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

class TabelasNotaTest : public DatabaseTest {
protected:
    void sql(const char* texto) { db().exec(texto); }
};

// Whichever family a writer uses, a reader of the other finds the value.
TEST_F(TabelasNotaTest, EitherFamilyReadsWhatTheOtherWrote)
{
    sql("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfdemi, nfhsai, nfvc, nfvp, nftf, nfpvcarcod,"
        " nffunparcod, nfopnfesp) values (10, 1, 50, 7, '1', '2026-02-01', '08:30', 110.5, 100, 'F', 3, 9, 'NF');"
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfdtemi, nfvl, nfvlicmsst, nfcarcod)"
        " values (11, 1, 50, 8, '1', '2026-02-02 10:00', 20, 1.25, 4)");
    EXPECT_EQ(linhas("select nfdtemi, nfhrsai, nfvl, nfvlpro, nftipofrete, nfcarcod, nfcadusuparcod, nfespecie,"
                     " nfmodelo from nf where nfcod = 10"),
              QStringLiteral("2026-02-01 00:00:00,08:30:00,110.5000,100.0000,F,3,9,NF  ,55"));
    EXPECT_EQ(linhas("select nfdemi, nfvc, nfvicmssub, nfpvcarcod from nf where nfcod = 11"),
              QStringLiteral("2026-02-02,20.0000,1.2500,4"));
    sql("update nf set nfvl = 30 where nfcod = 11");
    EXPECT_EQ(linhas("select nfvc from nf where nfcod = 11"), QStringLiteral("30.0000")) << "an update is copied too";

    // A first-family item and batch name their invoice by number; they find its code.
    sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
        "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
        "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021');"
        "insert into lote (lotecod, loteprocod, lotepartida, lotedtfab, lotedes, ltempparcod, ltestoque)"
        " values (5, 100, 'L-1', '2026-01-01', 'LOTE 1', 1, 40);"
        "insert into nfi (nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfipprocod, nfipuvessegcod, nfiqtde,"
        " nfivt, nfivret, nfigtcst) values (1, 50, 7, '1', 100, 1, 2, 19.9, 0.5, '060');"
        "insert into nfilote (nfiltnfnum, nfiltnfserie, nfiltnfparcod, nfiltnfempparcod, nfiltprocod, nfiltid,"
        " nfiltqtde) values (7, '1', 50, 1, 100, 5, 2)");
    EXPECT_EQ(linhas("select nfinfcod, nfiprocod, nfivl, nfivlicmsst, nficstcod from nfi"),
              QStringLiteral("10,100,19.9000,0.5000,060"));
    EXPECT_EQ(linhas("select nfilotenfcod, nfiloteprocod, nfilotelotecod, nfiloteqtde from nfilote"),
              QStringLiteral("10,100,5,2.0000"));
    EXPECT_EQ(linhas("select ltid, ltprocod, ltnumero from lote"), QStringLiteral("5,100,L-1"));

    sql("insert into nfe (nfenfcod) values (10)");
    EXPECT_EQ(linhas("select nfe_nfcod from nfe"), QStringLiteral("10"));
}

// An own invoice's number is taken once per company, model and series; a partner's may repeat.
TEST_F(TabelasNotaTest, AnOwnNumberIsTakenOncePerSeries)
{
    sql("insert into nf (nfempparcod, nfparcod, nfnum, nfserie) values (1, 50, 7, '1')");
    EXPECT_THROW(sql("insert into nf (nfempparcod, nfparcod, nfnum, nfserie) values (1, 51, 7, '1')"),
                 std::exception);
    sql("insert into nf (nfempparcod, nfparcod, nfnum, nfserie) values (1, 51, 7, '2');"
        "insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfmodelo) values (1, 51, 7, '1', '65');"
        "insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nftipoemissao) values (1, 60, 7, '1', 'T');"
        "insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nftipoemissao) values (1, 61, 7, '1', 'T')");
    EXPECT_EQ(linhas("select count(*) from nf"), QStringLiteral("5"));
}

} // namespace
