#pragma once
// Fixture of the product tests: dbkuo on the test's fresh database as the transaction controller's database,
// company 1 logged in, three more companies in the group, one brand, department, application, commission category
// and tax regime, and two suppliers (20 and 21).

#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "products/record/UnDMProduto.h"
#include "tests/support/DatabaseTest.h"

#include <QStringList>

#include <exception>
#include <functional>

#include <gtest/gtest.h>

namespace tavoren::test {

// The rows a new product needs (TServicoCRUDProduto::Novo has inserted them): description, brand, department,
// NCM; application, commission category and PIS/COFINS situation; a main packaging; the main supplier.
inline void Preencher(TDMProduto& dm, const QString& descricao, int fornecedor = 20)
{
    dm.QPro["prodes"].SetAsString(descricao);
    dm.QPro["promarcascod"].SetAsInteger(1);
    dm.QPro["prodeppcod"].SetAsInteger(1);
    dm.QPro["proncm"].SetAsString(QStringLiteral("19053100"));
    dm.QEst["estappcod"].SetAsInteger(1);
    dm.QEst["estcecod"].SetAsInteger(1);
    dm.QEst["estcstpiscofinscod"].SetAsString(QStringLiteral("01"));
    dm.QUVE["uvetipo"].SetAsString(QStringLiteral("P"));
    dm.QUVE["uvedes"].SetAsString(QStringLiteral("PACOTE 1KG"));
    dm.QFPE["fpeforparcod"].SetAsInteger(fornecedor);
    dm.QFPE["fpetipo"].SetAsString(QStringLiteral("P"));
    dm.QFPE["fpecodproforn"].SetAsString(QStringLiteral("F-") + descricao.left(10));
    dm.QFPE["fpeqtmaster"].SetAsInteger(12);
}

// One more supplier row.
inline void AcrescentarFornecedor(TDMProduto& dm, int fornecedor, const char* tipo, const char* codigo, int master)
{
    dm.QFPE.Append();
    dm.QFPE["fpeforparcod"].SetAsInteger(fornecedor);
    dm.QFPE["fpetipo"].SetAsString(QString::fromLatin1(tipo));
    dm.QFPE["fpecodproforn"].SetAsString(QString::fromLatin1(codigo));
    dm.QFPE["fpeqtmaster"].SetAsInteger(master);
}

class ProdutoTeste : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        sql("insert into par (parcod, pardes) values (10, 'FILIAL 10'), (11, 'FILIAL 11'), (12, 'FILIAL 12'), "
            "(20, 'FORNECEDOR A'), (21, 'FORNECEDOR B'), (30, 'VENDEDOR');"
            "insert into emp (empparcod) values (10), (11), (12);"
            "insert into conf (confempparcod) values (10), (11), (12);"
            "insert into forn (forparcod) values (20), (21);"
            "insert into marcas values (1, 'MARCA');"
            "insert into depp values (1, 'DEPARTAMENTO');"
            "insert into app (appcod, appdes) values (1, 'GERAL');"
            "insert into ce values (1, 'COMISSAO');"
            "insert into regtrib values (1, 'NORMAL', 'S') on conflict (regtribcod) do update set regtribdes = "
            "excluded.regtribdes, regtribaprovcredicms = excluded.regtribaprovcredicms;"
            "update emp set empregtribcod = 1, empaprovcredpiscofins = 'S' where empparcod = 1");
        dbkuo().Open(params());
        TControleTransacao::DefinirDatabase(&dbkuo());
        Sessao().Empresa = 1;
        Sessao().Usuario = 30;
    }
    void TearDown() override
    {
        dbkuo().Rollback();
        TControleTransacao::DefinirDatabase(nullptr);
        dbkuo().Close();
        Sessao().Empresa = 0;
        Sessao().Usuario = 0;
        DatabaseTest::TearDown();
    }

    void sql(const char* texto) { db().exec(texto); }
    void sql(const QString& texto) { db().exec(texto.toUtf8().constData()); }
    QString valor(const QString& texto) { return db().exec(texto.toUtf8().constData()).text(0, 0); }
    int contar(const QString& tabelaOnde) { return valor(QStringLiteral("select count(*) from ") + tabelaOnde).toInt(); }

    // The message of what `acao` throws; '' when it throws nothing.
    static QString Recusa(const std::function<void()>& acao)
    {
        try {
            acao();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }

};

} // namespace tavoren::test
