#pragma once
// Fixture of the counter cash desk's tests: the invoicing fixture's company, clients, products and NF-e operation,
// counter orders of channel "BL" waiting at the cash desk ("MP"), and the issuers of the program's folder stood in
// for by scripts that write their arguments.

#include "countercash/UnFormCaixaBalcao.h"
#include "tests/invoicing/FaturamentoTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace tavoren::test {

class CaixaBalcaoTeste : public FaturamentoTeste {
protected:
    void SetUp() override
    {
        FaturamentoTeste::SetUp();
        Entrar(2, QStringLiteral("CAIXA")); // a cashier, not the support login: rights are checked
        m_home = qgetenv("TAVOREN_HOME");
        m_odbc = qgetenv("ODBCINI");
        qputenv("TAVOREN_HOME", QFile::encodeName(m_pasta.path()));
        QFile ini(m_pasta.filePath(QStringLiteral("odbc.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Tavoren]\nServername=db.local\nPort=5433\nDatabase=tavoren\nUsername=prog\nPassword=segredo\n");
        ini.close();
        qputenv("ODBCINI", QFile::encodeName(ini.fileName()));
        dbkuo().AliasName = QStringLiteral("Tavoren");
        // The issuers under names of this test's own (programas.ini), so that tests running at once never see
        // each other's issuer running.
        QFile programas(m_pasta.filePath(QStringLiteral("programas.ini")));
        ASSERT_TRUE(programas.open(QIODevice::WriteOnly));
        programas.write(QStringLiteral("[Programas]\nNFe.exe=%1\nNFCe.exe=%2\n")
                            .arg(executavel("NFe.exe"), executavel("NFCe.exe"))
                            .toUtf8());
        programas.close();
        for (const char* nome : {"NFe.exe", "NFCe.exe"}) {
            QFile emissor(m_pasta.filePath(executavel(nome)));
            ASSERT_TRUE(emissor.open(QIODevice::WriteOnly));
            // Each start appends its arguments as one line.
            emissor.write("#!/bin/bash\n(IFS='|'; echo \"$*\") >> \"$0.args\"\n");
            emissor.close();
            emissor.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Counter operations: the fixture's NF-e one, an NFC-e one and a draft one, numbered alike.
        sql("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, opnfcpr) values"
            " (501, 'VENDA CUPOM', 'S', 'A', 'VE', 'GC', 'CF', 'S'), (502, 'VENDA RASCUNHO', 'S', 'A', 'VE', 'G', 'G', 'S');"
            "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (1, 501, 1), (1, 502, 1);"
            "insert into par (parcod, pardes, parfan, parmuncod, parsit) values (2, 'CAIXA UM', 'CAIXA', 5300108, 'A')"
            " on conflict do nothing;"
            "update est set estgtcodecf = 10 where estempparcod = 1;"); // the coupon's tax group
    }
    void TearDown() override
    {
        qputenv("TAVOREN_HOME", m_home);
        qputenv("ODBCINI", m_odbc);
        FaturamentoTeste::TearDown();
    }
    // A special right of the cashier (user 2).
    void direito(const char* acao)
    {
        db().exec(QStringLiteral("insert into privesp (privespusucod, privespacao) values (2, '%1')")
                      .arg(QLatin1String(acao))
                      .toUtf8()
                      .constData());
    }
    tavoren::TFormCaixaBalcao* abrir()
    {
        auto* f = new tavoren::TFormCaixaBalcao;
        MostrarAtiva(f);
        return f;
    }
    // The listed orders as "company/order".
    static QStringList pedidos(tavoren::TFormCaixaBalcao* f)
    {
        QStringList l;
        f->QueryPV.VisitarRegistros([&](bool) {
            l << f->QueryPV[u"pvempparcod"].AsString() + QLatin1Char('/') + f->QueryPV[u"pvcod"].AsString();
        });
        return l;
    }
    // A counter order waiting at the cash desk: the fixture's order on channel "BL" in "MP".
    void pedidoBalcao(int codigo, int cliente, const QList<TLinha>& linhas, int operacao = 500, int cobranca = 1,
                      int plano = 1)
    {
        pedido(codigo, cliente, linhas, plano, cobranca);
        db().exec(QStringLiteral("update pv set pvcanal = 'BL', pvsta = 'MP', pvopnfcod = %1 where pvcod = %2;"
                                 "update pvi set pvivltab = pvivv, pvivlven = pvivv, pvivltotal = pviqtde * pvivv "
                                 "where pvipvcod = %2")
                      .arg(operacao)
                      .arg(codigo)
                      .toUtf8()
                      .constData());
    }
    // This test's executable of an issuer ("NFe.exe" -> "NFe-<process>.exe").
    static QString executavel(const char* emissor)
    {
        return QString::fromLatin1(emissor).replace(QStringLiteral(".exe"), QStringLiteral("-%1.exe"))
            .arg(QCoreApplication::applicationPid());
    }
    // Every start of an issuer, one line of its arguments joined by '|' (waits up to `esperaMs` for the first).
    QStringList partidas(const char* emissor, int esperaMs = 5000)
    {
        QFile f(m_pasta.filePath(executavel(emissor) + QStringLiteral(".args")));
        for (int i = 0; i < esperaMs / 20 && !f.exists(); ++i)
            QTest::qWait(20);
        QTest::qWait(100);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    ScriptedAnswers respostas;

private:
    QTemporaryDir m_pasta;
    QByteArray m_home, m_odbc;
};

} // namespace tavoren::test
