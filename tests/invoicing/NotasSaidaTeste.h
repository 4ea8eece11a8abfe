#pragma once
// Fixture of the tests of the outgoing invoices kept after issue (maintenance, complements, correction letters), on
// the invoicing fixture (company 1 in the Federal District, clients 50 there and 51 in Goiás, products 100 to 102,
// sale operation 500 "GC" of species "NF"): invoice 9001 of client 50, number 7001 in series "1", issued yesterday
// by the company under 500 and not sent yet (no protocol), two lines - 10 bales of rice (product 100) for 60,00 with
// CFOP 5102 and CST "000", and 4 bales of beans (101) for 40,00 with the same CFOP and no CST - its delivery address
// in the client's register, its NF-e row without a key. The company's own sale invoices issue an NF-e.

#include "FaturamentoTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QPointer>

namespace tavoren::test {

class NotasSaidaTeste : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        sql("update conf set conf_usa_nfe = 'S' where confempparcod = 1;"
            "update par set parcnpjcpf = '11444777000161' where parcod = 1;"
            "update par set parrua = 'RUA DO PARCEIRO', parbai = 'CENTRO', parcep = '70000000', parfone = '6130000000',"
            " parfan = 'CENTRAL', parcnpjcpf = '33000167000101' where parcod = 50;"
            "update cli set cliruaent = 'RUA DA ENTREGA 1', clibaient = 'ASA NORTE', clicepent = '70700000',"
            " clifoneent = '6133334444' where cliparcod = 50;"
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfmodelo,"
            " nfespecie, nftipofrete, nfobs, nfdtemi, nfdtsai, nfcadhorario, nfvlpro, nfvl, nfbcicms, nfvlicms,"
            " nfvlfrete) values (9001, 1, 50, 7001, '1', 500, 'FT', 'P', '55', 'NF', 'C', 'ENTREGAR PELA MANHA',"
            " current_date - 1, current_date, now() - interval '1 hour', 100, 100, 100, 12, 0);"
            "insert into nfi (nfinfcod, nfiseq, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiprocod, nfiuvecod,"
            " nfiuvedes, nfiqtde, nfiuvemult, nfivl, nficfopcod, nficstcod, nfibcicms, nfialiqicms, nfivlicms) values"
            " (9001, 1, 1, 50, 7001, '1', 100, 1000, 'FARDO', 10, 1, 60, 5102, '000', 60, 12, 7.2),"
            " (9001, 2, 1, 50, 7001, '1', 101, 1010, 'FARDO', 4, 1, 40, 5102, null, 40, 12, 4.8);"
            "insert into nfe (nfenfcod, nfenfempparcod, nfenfparcod, nfenfnum, nfenfserie) values (9001, 1, 50, 7001, '1');"
            "insert into cfop (cfopcod, cfopdes, cfopnat, cfoporig) values (5102, 'VENDA DE MERCADORIA', 'S', 'E'),"
            " (5403, 'VENDA COM ST', 'S', 'E'), (6102, 'VENDA INTERESTADUAL', 'S', 'I'), (5933, 'PRESTACAO DE SERVICO',"
            " 'S', 'E'), (5949, 'OUTRA SAIDA', 'S', 'E') on conflict (cfopcod) do nothing;");
        respostas.AceitarAvisos();
    }
    void TearDown() override
    {
        for (QPointer<QWidget>& t : m_telas)
            delete t.data();
        CadastroTest::TearDown();
    }
    // A screen made for the test and freed with it.
    template <class T, class... A> T* tela(A... argumentos)
    {
        auto* t = new T(nullptr, argumentos...);
        m_telas << t;
        MostrarAtiva(t);
        return t;
    }
    QString texto(const QString& sql) { return linhas(sql); }
    QString ultima() { return respostas.Ultima().mensagem; }

    ScriptedAnswers respostas;

private:
    QList<QPointer<QWidget>> m_telas;
};

} // namespace tavoren::test
