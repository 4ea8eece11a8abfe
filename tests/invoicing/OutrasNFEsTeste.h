#pragma once
// Fixture of the other outgoing invoices' tests, on the invoicing fixture (company 1 in the Federal District,
// clients 50 there and 51 in Goiás, products 100 to 102 with 100 units each): price books of the company for DF,
// GO and abroad, tax groups 20 (18% in the state, CFOP 5949) and 21 (12% to another state, 6949) given to every
// product's NCM by the regime's rules, a client 52 abroad, and the outgoing operations numbered by layout 7 from 800
// in series "3": 700 moves the stock ("GC"), 701 moves none ("C"), 702 "G" also from the pending stock; 703 to 706
// are not offered (a transfer, an entry, inactive, not the company's). Helpers type an invoice as the clerk does.

#include "FaturamentoTeste.h"
#include "framework/data/Database.h"
#include "framework/widgets/DBGrid.h"
#include "invoicing/outgoing/UnOutrasNFEs.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace tavoren::test {

class OutrasNFEsTeste : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        sql("insert into par (parcod, pardes, parfan, parmuncod, parsit, parcnpjcpf) values"
            " (52, 'IMPORTADORA DO PARAGUAI', 'PARAGUAI', 9999999, 'A', '00000000000000');"
            "insert into cli (cliparcod, clicontricms) values (52, 'N');"
            "update par set parfan = 'CENTRAL', parcnpjcpf = '11222333000181' where parcod = 50;"
            "insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (1, 'LIVRO DF', 'DF', 1), (2, 'LIVRO GO', 'GO', 1),"
            " (3, 'LIVRO EXTERIOR', 'EX', 1);"
            "insert into gt (gtcod, gtdes, gtcstcod, gtcfopcod, gtaliqicms, gtpercredbc) values"
            " (20, 'OUTRAS SAIDAS 18', '000', 5949, 18, 0), (21, 'OUTRAS SAIDAS INTERESTADUAL', '000', 6949, 12, 0);"
            "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod)"
            " select proncm, 1, 'DF', uf, case uf when 'DF' then 20 else 21 end"
            " from pro, (values ('DF'), ('GO'), ('EX')) as v(uf);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnf_nao_mov_est,"
            " opnfestpend) values"
            " (700, 'REMESSA PARA CONSERTO', 'S', 'A', 'OU', 'GC', 'NF', 'N', 'N'),"
            " (701, 'REMESSA SEM ESTOQUE', 'S', 'A', 'OU', 'C', 'NF', 'S', 'N'),"
            " (702, 'SAIDA DE AVARIA', 'S', 'A', 'OU', 'G', 'NF', 'N', 'S'),"
            " (703, 'TRANSFERENCIA', 'S', 'A', 'TF', 'GC', 'NF', 'N', 'N'),"
            " (704, 'ENTRADA QUALQUER', 'E', 'A', 'OU', 'GC', 'NF', 'N', 'N'),"
            " (705, 'REMESSA INATIVA', 'S', 'I', 'OU', 'GC', 'NF', 'N', 'N'),"
            " (706, 'REMESSA DE OUTRA EMPRESA', 'S', 'A', 'OU', 'GC', 'NF', 'N', 'N');"
            "insert into lay (laycod, laydes) values (7, 'OUTRAS SAIDAS')"
            " on conflict (laycod) do update set laydes = excluded.laydes;"
            "insert into el (elempparcod, ellaycod, elnfnum, elnfserie) values (1, 7, 800, '3');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 700, 7), (1, 701, 7), (1, 702, 7),"
            " (1, 703, 7), (1, 704, 7), (1, 705, 7);"
            "update est set estcustoreal = 50 where estprocod = 100;");
        respostas.AceitarAvisos();
    }
    void TearDown() override
    {
        fechar(f);
        CadastroTest::TearDown();
    }

    static void fechar(QPointer<TFormOutrasNFEs>& t)
    {
        if (!t)
            return;
        if (t->QueryNF.Active() && t->QueryNF.IsEditing())
            t->QueryNF.Cancel();
        delete t.data();
    }
    TFormOutrasNFEs* abrir(TDatabase* banco = nullptr)
    {
        fechar(f);
        f = new TFormOutrasNFEs(nullptr, banco);
        MostrarAtiva(f);
        return f;
    }
    // A code typed into an edit and left, as Tab leaves it.
    static void codigo(TFormOutrasNFEs* t, QLineEdit* e, const QString& valor)
    {
        Redigitar(e, valor);
        t->MemoObs->setFocus();
    }
    // Novo, the party and the operation typed.
    void nova(int parceiro, int operacao, TFormOutrasNFEs* t = nullptr)
    {
        t = t ? t : f.data();
        t->tbNovo->click();
        codigo(t, t->DBEditParCod, QString::number(parceiro));
        codigo(t, t->DBEditOpnfCod, QString::number(operacao));
    }
    // An item typed: the product (leaving it loads its packaging and cost), the value when given, the quantity (leaving
    // it proposes the taxes), then Enter in the additional information.
    void digitarItem(const QString& produto, const QString& qtde, const QString& valor = {}, TFormOutrasNFEs* t = nullptr)
    {
        t = t ? t : f.data();
        Redigitar(t->Edit10, produto);
        t->EditValor->setFocus();
        if (!valor.isEmpty())
            Redigitar(t->EditValor, valor);
        Redigitar(t->EditQtde, qtde);
        t->EditCFOP->setFocus();
    }
    void incluir(TFormOutrasNFEs* t = nullptr)
    {
        t = t ? t : f.data();
        t->EditInfAdc->setFocus();
        QTest::keyClick(t->EditInfAdc, Qt::Key_Return);
    }
    void item(const QString& produto, const QString& qtde, const QString& valor = {}, TFormOutrasNFEs* t = nullptr)
    {
        digitarItem(produto, qtde, valor, t);
        incluir(t);
    }
    QString estoque(int produto)
    {
        return linhas(QStringLiteral("select estqtde::numeric(15,0), estqtdecont::numeric(15,0), "
                                     "estqtdepend::numeric(15,0) from est where estempparcod = 1 and estprocod = %1")
                          .arg(produto));
    }
    QString texto(const QString& sql) { return linhas(sql); }

    ScriptedAnswers respostas;
    QPointer<TFormOutrasNFEs> f;
};

} // namespace tavoren::test
