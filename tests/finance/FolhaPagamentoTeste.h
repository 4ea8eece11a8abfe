#pragma once
// What the payroll tests share: two employees of company 1 with the register's payroll values, their advance
// vouchers, payrolls saved through the data modules, what the payables of a payroll look like, and the workstation
// program that generates a payroll on a connection of its own (folha_estacao_main.cpp).

#include "finance/payroll/EventosFolha.h"
#include "finance/payroll/UnDMFolhaPagamento.h"
#include "finance/payroll/UnDMFolhaPagamentoCompleta.h"
#include "framework/data/EventosConsulta.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/CaminhosTeste.h"

#include <QProcess>

namespace tavoren::test {

class FolhaPagamentoTeste : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // ANA enters both payrolls, BRUNO the simple one; the new installation's accounts and collection type 11.
        sql("insert into par (parcod, pardes, parsit) values (50, 'ANA SOUZA', 'A'), (51, 'BRUNO LIMA', 'A');"
            "insert into fun (funparcod, funempparcod, funcentrocustocod, fungerarfolha, funfolhasalario, "
            "  funfolhaadicional, funfolhaajudacusto, funfolhadesconto, funfolhavlsalario, funfolhavlsalariofam, "
            "  funfolhapercinsalubridade, funfolhapercinss, funfolhapercvaletransp, funfolhapercirrf, "
            "  funfolhavldescirrf, funfolhapercfgts) values "
            "  (50, 1, 10, 'S', 2000, 300, 150, 50, 2000, 50, 10, 8, 6, 7.5, 100, 8),"
            "  (51, 1, 10, 'N', 1000, 0, 0, 0, null, null, null, null, null, null, null, null)");
    }

    // An open advance voucher ('CRV') of the employee: entry and title `codigo`, its installment and link.
    void adiantamento(int codigo, int funcionario, const char* vencimento, const char* valor)
    {
        sql(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprvt) values "
                           "(1, %1, 'CRV', %2, %2, %4);"
                           "insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgsta, cprpgdvenc, "
                           "cprpgtccod) values (1, %1, 1, %4, 'E', '%3', 11);"
                           "insert into doc (docempparcod, doccod, doctipo, docsta, docdvenc, docv, docdevparcod, "
                           "doctccod) values (1, %1, 'CRV', 'LA', '%3', %4, %2, 11);"
                           "insert into cde values (1, %1, 1, %1)")
                .arg(codigo)
                .arg(funcionario)
                .arg(QLatin1String(vencimento), QLatin1String(valor))
                .toUtf8()
                .constData());
    }

    // A new simple payroll of the month on the module, its due date the default, paid from the portfolio.
    static void novaSimples(TDMFolhaPagamento& dm, int mes, int ano)
    {
        dm.QFolha.Append();
        dm.QFolha[u"folhames"].SetAsInteger(mes);
        dm.QFolha[u"folhaano"].SetAsInteger(ano);
        dm.QFolha[u"folhades"].SetAsString((NomeMesFolha(mes) + QStringLiteral(" de ") + QString::number(ano)).toUpper());
        dm.QFolha[u"folhatccod"].SetAsInteger(11);
        dm.QFolha[u"folhadtvenc"].SetAsDate(CalcularVencimentoPadrao(ano, ObterMesReferencia(mes)));
        dm.AbrirItens(mes, ano);
    }
    static void marcar(TDMFolhaPagamentoBase& dm, std::initializer_list<int> funcionarios)
    {
        for (int f : funcionarios) {
            ASSERT_TRUE(dm.QIFolha.Locate(QStringLiteral("funparcod"), f)) << f;
            dm.QIFolha.Edit();
            dm.QIFolha[u"chk"].SetAsString(QStringLiteral("X"));
            dm.QIFolha.Post();
        }
    }
    // A simple payroll saved with the employees marked; its key.
    int folhaSimples(int mes, int ano, std::initializer_list<int> marcados)
    {
        TDMFolhaPagamento dm;
        dm.Abrir(0);
        novaSimples(dm, mes, ano);
        marcar(dm, marcados);
        dm.Gravar();
        return dm.Codigo();
    }
    // A complete payroll saved on the module with ANA marked, her overtime 100,00 and the employer's INSS 20 %.
    int folhaCompleta(TDMFolhaPagamentoCompleta& dm, int mes, int ano)
    {
        dm.Abrir(0);
        dm.QFolha.Append();
        dm.QFolha[u"folhames"].SetAsInteger(mes);
        dm.QFolha[u"folhaano"].SetAsInteger(ano);
        dm.QFolha[u"folhades"].SetAsString(QStringLiteral("COMPLETA"));
        dm.QFolha[u"folhadtvenc"].SetAsDate(CalcularVencimentoPadrao(ano, ObterMesReferencia(mes)));
        dm.AbrirItens(mes, ano);
        marcar(dm, {50});
        dm.QIFolha.Edit();
        dm.QIFolha[u"funfolhaajudacusto"].SetAsFloat(0); // the simple payroll's cost allowance, not this one's
        dm.QIFolha[u"folhaivlhoraextra"].SetAsFloat(100);
        dm.QIFolha[u"folhaipercinssempregador"].SetAsFloat(20);
        dm.QIFolha.Post();
        dm.Gravar();
        dm.Abrir(dm.Codigo());
        dm.AbrirItens(mes, ano);
        return dm.Codigo();
    }

    // The list: employee, base salary and mark ('-' unmarked) of each row in order.
    static QString lista(TDMFolhaPagamentoBase& dm)
    {
        QStringList linhas;
        dm.QIFolha.VisitarRegistros([&](bool) {
            const QString marca = dm.QIFolha[u"chk"].AsString();
            linhas << QStringLiteral("%1:%2:%3")
                          .arg(dm.QIFolha[u"funparcod"].AsInteger())
                          .arg(dm.QIFolha.FieldCount() && dm.QIFolha.FindField(u"funfolhasalario")
                                   ? dm.QIFolha[u"funfolhasalario"].AsDecimal().Texto()
                                   : dm.QIFolha[u"funfolhavlsalario"].AsDecimal().Texto())
                          .arg(marca.isEmpty() ? QStringLiteral("-") : marca);
        });
        return linhas.join(u';');
    }
    // The payables of the payroll, by employee and account: party, value, account, cost centre, entry's status,
    // installment's status, due date, payment type, installment label, title's status ('-' none).
    QString contas(int folha)
    {
        return linhas(QStringLiteral(
                          "select string_agg(c.cprparcod || ':' || c.cprvt || ':' || c.cpr_conta_id || ':' || "
                          "c.cpr_cc_id || ':' || coalesce(c.cprsta, '-') || ':' || p.cprpgsta || ':' || "
                          "cast(p.cprpgdvenc as date) || ':' || p.cprpgtccod || ':' || p.cprpgparc || ':' || "
                          "coalesce((select d.docsta from cde join doc d on d.doccod = cdedoccod and d.docempparcod = "
                          "cdecprpgcprempparcod where cdecprpgcprempparcod = c.cprempparcod and cdecprpgcprcod = "
                          "c.cprcod), '-'), '|' order by c.cprparcod, c.cpr_conta_id) from cpr c join cprpg p on "
                          "p.cprpgcprcod = c.cprcod and p.cprpgcprempparcod = c.cprempparcod where c.cprtipo = 'CPO' "
                          "and c.cprfolhacod = %1")
                          .arg(folha));
    }
    // The payroll's status, its payables, their titles and the advance entries tied to it.
    QString situacao(int folha)
    {
        const QString f = QString::number(folha);
        return linhas("select folhasta from folha where folhacod = " + f) + u'|' +
               linhas("select count(*) from cpr where cprtipo = 'CPO' and cprfolhacod = " + f) + u'|' +
               linhas("select count(*) from doc where doctipo = 'CPO'") + u'|' +
               linhas("select count(*) from cpr where cprtipo = 'CRV' and cprfolhacod = " + f);
    }
    // The workstation program generating the simple payroll on its own connection and login; it prints "GERADA" or
    // "RECUSADA <message>".
    void iniciarEstacao(QProcess& p, int folha)
    {
        p.setProcessEnvironment(AmbienteEstacao(QStringLiteral("TAVOREN_FOLHA_")));
        p.start(CaminhoCompilacao(TAVOREN_FOLHA_ESTACAO), {QString::number(folha)});
        ASSERT_TRUE(p.waitForStarted());
    }
};

} // namespace tavoren::test
