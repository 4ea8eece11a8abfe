#pragma once
// Fixture of the future-sale tests, on the customer-return fixture (its lot of product 100, return CFOPs, tax regime
// and PIS/COFINS return codes): the sale operation 500 delivers in the future, and the delivery operation 700
// (outgoing "SR" of future delivery, fiscal and management) is numbered by layout 3 from 7000 in series "3".

#include "tests/invoicing/DevolucaoTeste.h"

namespace tavoren::test {

class VendaFuturaTeste : public DevolucaoTeste {
protected:
    void SetUp() override
    {
        DevolucaoTeste::SetUp();
        sql("update opnf set opnfusaentregafutura = 'S' where opnfcod = 500;"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnftipoemissaonf,"
            " opnfcfop, opnfusaentregafutura) values (700, 'ENTREGA VENDA FUTURA', 'S', 'A', 'SR', 'GC', 'NF', 'P', 'N', 'S');"
            "insert into lay (laycod, laydes) values (3, 'ENTREGA') on conflict (laycod) do update set laydes = excluded.laydes;"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 700, 3);"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 3, 7000, '3')");
    }

    // The deliveries of a sale: "nfnum,nfserie,nfparcod,nfvl,nfvendfutnum,nfsta" rows.
    QString entregas(int venda)
    {
        return linhas(QStringLiteral("select nfnum, nfserie, nfparcod, nfvl, nfvendfutnum, nfsta from nf where "
                                     "nfvendfutnfcod = %1 order by nfcod")
                          .arg(venda));
    }
    QString itensEntregas(int venda)
    {
        return linhas(QStringLiteral("select nfiseq, nfiprocod, nfiqtde, nfivl, nfivlicmsst, nfivloutrasdesp, nficfopcod "
                                     "from nfi join nf on nfcod = nfinfcod where nfvendfutnfcod = %1 order by nfcod, "
                                     "nfiseq")
                          .arg(venda));
    }
};

} // namespace tavoren::test
