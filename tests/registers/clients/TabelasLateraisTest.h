#pragma once
// Fixture of the client side-table tests: dbkuo on the test's fresh database, a client (100) with its party, two
// companies (1 and 3) and the small tables the side tables look codes up in.

#include "registers/clients/ClienteTabelasLaterais.h"
#include "tests/support/CadastroTest.h"

namespace tavoren::test {

class TabelasLateraisTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(7, QStringLiteral("ana"));
        sql("insert into mun (muncod, mundes, munufsigla) values (10, 'GOIANIA', 'GO'), (20, 'CUIABA', 'MT');"
            "insert into par (parcod, pardes, parfan, parmuncod) values "
            "(3, 'EMPRESA DOIS', 'DOIS', 10), (7, 'ANA', 'ANA', 10), (100, 'CLIENTE', 'CLI', 10), "
            "(50, 'VENDEDOR A', 'VA', 10), (51, 'VENDEDOR B', 'VB', 10), (52, 'VENDEDOR C', 'VC', 10)"
            ";"
            "update par set parfan = 'UM' where parcod = 1;"
            "insert into emp (empparcod) values (3);"
            "insert into cli (cliparcod) values (100);"
            "insert into loc (loccod, locdes) values (1, 'CENTRO');"
            "insert into ban (bancod, bandes) values (1, 'BANCO UM'), (2, 'BANCO DOIS');"
            "insert into pcred (pcredcod, pcreddes) values (1, 'SPC'), (2, 'SERASA');"
            "insert into tc (tccod, tcdes) values (1, 'BOLETO'), (2, 'CHEQUE'), (3, 'DINHEIRO');"
            "insert into rca (rcaparcod) values (50), (51), (52);"
            "insert into plpg (plpgcod, plpgdes, plpgdisp, plpgtipo) values (1, 'A VISTA', 'S', 'N'), "
            "(5, 'ESPECIAL 30/60', 'S', 'E'), (6, 'ESPECIAL 90', 'S', 'E');"
            "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (11, 'LIVRO GO UM', 'GO', 1), "
            "(12, 'LIVRO MT UM', 'MT', 1), (21, 'LIVRO GO DOIS', 'GO', 3)");
    }
    // Saves the side tables as the client save does: in one transaction, the cache confirmed after the commit.
    void GravarTabelas(TClienteTabelasLaterais& t, int cliente)
    {
        int dono = 0;
        TControleTransacao::Executar(&dono, [&] { t.Gravar(cliente); });
        t.ConfirmarGravacao();
    }
};

} // namespace tavoren::test
