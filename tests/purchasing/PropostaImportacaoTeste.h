#pragma once
// Fixture of the import proposal tests: the invoicing fixture's company, client 50 and products, with a domestic
// supplier (20, Brazil) delivering products 100 to 102 and one abroad (21, freight zone 3) delivering 100 and 101,
// the expense types of an import and a Siscomex fee.

#include "tests/invoicing/FaturamentoTeste.h"

#include "framework/data/UnControleTransacao.h"
#include "purchasing/UnDMPropImportacao.h"

namespace tavoren::test {

class PropostaImportacaoTeste : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        dbkuo().Open(params());
        TControleTransacao::DefinirDatabase(&dbkuo());
        sql("insert into par (parcod, pardes, parfan, parsit, parpaiscod) values"
            " (20, 'FORNECEDOR NACIONAL', 'NACIONAL', 'A', 1058), (21, 'SUPPLIER ABROAD', 'ABROAD', 'A', 249);"
            "insert into forn (forparcod, fornzonacod) values (20, 0), (21, 3);"
            "insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo, fpemult) values (1, 100, 20, 'P', 1),"
            " (1, 101, 20, 'P', 1), (1, 102, 20, 'P', 1), (1, 100, 21, 'A', 1), (1, 101, 21, 'A', 1);"
            "insert into pitop (pitopcod, pitopdes, pitoptipo, pitopperc, pitoppercpeso, pitopvlmin) values"
            " (1, 'ARMAZENAGEM PORTO', 'ARMAZENAGEM', 1, 0.5, 20), (2, 'TAXA DESTINO', 'TAXA_DEST_BR', 0, 0, 0),"
            " (3, 'CUSTO FIXO', 'CUSTO_FIXO', 0, 0, 0);"
            "insert into siscomex (sisadicao, sisvalor) values (1, 214.50);");
    }
    void TearDown() override
    {
        TControleTransacao::DefinirDatabase(nullptr);
        dbkuo().Close();
        FaturamentoTeste::TearDown();
    }

    // An item appended to the data module's proposal as the item panel writes it.
    static void item(TDMPropImportacao& dm, int produto, int embalagem, double qtde, double valor, double frete = 0)
    {
        TQuery& i = dm.QPII;
        const int posicao = i.RecordCount() + 1;
        i.Last();
        i.Append();
        i[u"piiseq"].SetAsInteger(posicao);
        i[u"piiprocod"].SetAsInteger(produto);
        i[u"piiuvecod"].SetAsInteger(embalagem);
        i[u"piiqtde"].SetAsFloat(qtde);
        i[u"piiuvemult"].SetAsFloat(1);
        i[u"piivl"].SetAsFloat(valor);
        i[u"piivlfrete"].SetAsFloat(frete);
        i.Post();
    }
    // An expense row of that type and value.
    static void despesa(TDMPropImportacao& dm, int tipo, double valor)
    {
        TQuery& d = dm.QPIOD;
        d.Last();
        d.Append();
        d[u"piodcod"].SetAsInteger(0);
        d[u"piodtopcod"].SetAsInteger(tipo);
        d[u"piodvc"].SetAsFloat(valor);
        d.Post();
    }
};

} // namespace tavoren::test
