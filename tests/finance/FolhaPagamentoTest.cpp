// The payroll's model and its generation: the policies' examples; the employee list with the register's defaults
// and the advances of the payroll's calendar month; a payroll and its employees saved and deleted in one
// transaction under the payroll's lock; the generation's rows, refusals and the rollback of a failure in its middle.
#include "FolhaPagamentoTeste.h"
#include "finance/payroll/EventosFolha.h"
#include "finance/payroll/UnDMFolhaPagamento.h"
#include "finance/payroll/UnDMFolhaPagamentoCompleta.h"
#include "finance/payroll/UnPoliticaFolhaPagamento.h"
#include "finance/payroll/UnServicoGerarFolhaPagamento.h"
#include "framework/data/CaminhoMenu.h"
#include "framework/data/Database.h"

#include <QProcess>

#include <thread>

using namespace tavoren;
using namespace tavoren::test;

namespace {

TDecimal D(const char* texto)
{
    return *TDecimal::DeTexto(QString::fromLatin1(texto));
}

// The worked example: base 2.000,00, unhealthiness 10 %, overtime 100,00, family salary 50,00, INSS 8 %, transport
// voucher 6 %, IRRF 7,5 % less 100,00, FGTS 8 %.
TValoresFolhaCompleta Exemplo()
{
    TValoresFolhaCompleta v;
    v.Salario = D("2000");
    v.PercInsalubridade = D("10");
    v.HoraExtra = D("100");
    v.SalarioFamilia = D("50");
    v.PercINSS = D("8");
    v.PercValeTransporte = D("6");
    v.PercIRRF = D("7.5");
    v.DeducaoIRRF = D("100");
    v.PercFGTS = D("8");
    return v;
}

TEST(PoliticaFolhaPagamentoTest, TheExamplesOfThePayroll)
{
    TValoresFolhaCompleta deducaoAlta = Exemplo();
    deducaoAlta.DeducaoIRRF = D("200"); // 2.116,00 x 7,5 % = 158,70 less 200,00
    TValoresFolhaCompleta vales = Exemplo();
    vales.ValeRefeicaoEmpregador = D("10");
    vales.PercValeAlimentacao = D("5");
    vales.PercIRRF = D("12.345"); // 2.116,00 x 12,345 % = 261,2202 -> 261,22
    const TPoliticaFolhaPagamentoCompleta exemplo(Exemplo());
    const TPoliticaFolhaPagamentoCompleta alta(deducaoAlta);
    const TPoliticaFolhaPagamentoCompleta comVales(vales);
    const struct {
        const char* caso;
        TDecimal valor;
        const char* esperado;
    } casos[] = {
        {"simple net: 2.000 + 300 + 150 - 50 - 400",
         TPoliticaFolhaPagamento(D("2000"), D("300"), D("150"), D("50"), D("400")).CalcularSalarioLiquido(), "2000.0000"},
        {"simple net below zero is shown", TPoliticaFolhaPagamento(D("1000"), {}, {}, {}, D("1200")).CalcularSalarioLiquido(),
         "-200.0000"},
        {"contribution base", exemplo.CalcularBaseCalculo(), "2300.0000"},
        {"unhealthiness", exemplo.Recebimentos().CalcularInsalubridade(), "200.0000"},
        {"INSS", exemplo.CalcularINSS(), "184.0000"},
        {"FGTS", exemplo.CalcularFGTS(), "184.0000"},
        {"IRRF", exemplo.CalcularIRRF(), "58.7000"},
        {"transport voucher", exemplo.Descontos().CalcularValeTransporte(), "120.0000"},
        {"deductions", exemplo.CalcularDescontos(), "304.0000"},
        {"earnings", exemplo.Recebimentos().CalcularTotal(), "2350.0000"},
        {"complete net", exemplo.CalcularSalarioLiquido(D("300")), "1687.3000"},
        {"IRRF deduction above rate x base: no IRRF", alta.CalcularIRRF(), "0.0000"},
        {"... and the net salary is not raised", alta.CalcularSalarioLiquido(D("300")), "1746.0000"},
        {"a rate of three places, to the cent", comVales.CalcularIRRF(), "161.2200"},
        {"food voucher 5 % of 2.000", comVales.Descontos().CalcularValeAlimentacao(), "100.0000"},
        {"managerial salary with the employer's meal voucher 10 of 2.000",
         comVales.CalcularSalarioGerencial(), "2400.0000"},
        {"a half cent goes up", PercentualCentavos(D("0.5"), D("1")), "0.0100"},
        {"and below a half, down", PercentualCentavos(D("0.4999"), D("1")), "0.0000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.valor.Texto(), QString::fromLatin1(c.esperado)) << c.caso;

    // The 13th-salary payrolls take November's and December's dates and advances.
    const std::pair<int, int> meses[] = {{1, 1}, {11, 11}, {12, 12}, {13, 11}, {14, 12}};
    for (const auto& [mes, referencia] : meses) {
        EXPECT_EQ(ObterMesReferencia(mes), referencia) << mes;
        EXPECT_EQ(TDMFolhaPagamentoCompleta::ObterMesReferencia(mes), referencia) << mes;
        EXPECT_EQ(PrimeiroDiaMesFolha(2024, mes), QDate(2024, referencia, 1)) << mes;
    }
    EXPECT_EQ(UltimoDiaMesFolha(2024, 14), QDate(2024, 12, 31));
    EXPECT_EQ(NomeMesFolha(13), QStringLiteral("13º Novembro"));
    EXPECT_FALSE(PrimeiroDiaMesFolha(2024, 0).isValid()) << "no payroll yet: no month";
}

class FolhaPagamentoTest : public FolhaPagamentoTeste {};

// The list of a new payroll: every active employee (not party 100) with the register's defaults and the sum of the
// open advances of the calendar month; of a saved one: its employees as saved, marked or not, the stored advance
// winning over the titles.
TEST_F(FolhaPagamentoTest, TheListTakesTheRegisterAndTheAdvancesOfItsCalendarMonth)
{
    adiantamento(900, 50, "2024-11-10", "100");
    adiantamento(901, 50, "2024-11-30", "30");
    adiantamento(902, 50, "2024-12-05", "70");
    adiantamento(903, 50, "2024-10-31", "5");
    sql("update doc set docsta = 'BA' where doccod = 901");
    sql("insert into par (parcod, pardes, parsit) values (100, 'CONSUMIDOR', 'A'), (53, 'DEMITIDO', 'I');"
        "insert into fun (funparcod, funempparcod) values (100, 1), (53, 1)");
    TDMFolhaPagamento dm;
    dm.Abrir(0);
    const struct {
        int mes;
        const char* adiantamento;
    } casos[] = {{11, "100.0000"}, {13, "100.0000"}, {14, "70.0000"}, {12, "70.0000"}, {10, "5.0000"}};
    for (const auto& c : casos) {
        dm.AbrirItens(c.mes, 2024);
        ASSERT_TRUE(dm.QIFolha.Locate(QStringLiteral("funparcod"), 50)) << c.mes;
        EXPECT_EQ(dm.QIFolha[u"adiantsalario"].AsDecimal().Texto(), QString::fromLatin1(c.adiantamento)) << c.mes;
    }
    EXPECT_EQ(lista(dm), QStringLiteral("50:2000.0000:-;51:1000.0000:-;2:0.0000:-")) << "by name, no party 100 or 53";

    const int folha = folhaSimples(13, 2024, {50});
    sql("delete from doc where doccod = 900");
    TDMFolhaPagamento salva;
    salva.Abrir(folha);
    salva.AbrirItens(13, 2024);
    EXPECT_EQ(lista(salva), QStringLiteral("50:2000.0000:X;51:1000.0000:-;2:0.0000:-"));
    ASSERT_TRUE(salva.QIFolha.Locate(QStringLiteral("funparcod"), 50));
    EXPECT_EQ(salva.QIFolha[u"adiantsalario"].AsDecimal().Texto(), QStringLiteral("100.0000"));
    EXPECT_EQ(salva.QIFolha[u"adiantsalariocalculado"].AsDecimal().Texto(), QStringLiteral("0.0000"));

    // The complete variant lists only those who enter it.
    TDMFolhaPagamentoCompleta completa;
    completa.Abrir(0);
    completa.AbrirItens(1, 2025);
    EXPECT_EQ(completa.QIFolha.RecordCount(), 1);
    EXPECT_EQ(completa.QIFolha[u"pardes"].AsString(), QStringLiteral("ANA SOUZA"));
}

// A payroll and its employees are written together under the payroll's lock: one of the same month refused (also
// when another workstation saves it at the same moment), a payroll generated meanwhile neither saved over nor
// deleted, a deletion taking its employees with it.
TEST_F(FolhaPagamentoTest, APayrollAndItsEmployeesAreWrittenTogetherUnderItsLock)
{
    const int folha = folhaSimples(3, 2025, {50, 51});
    EXPECT_EQ(linhas("select folhasta, folhacontacod, folhacadusuparcod, folhades from folha"),
              QStringLiteral("A,760,2,MARÇO DE 2025"));
    EXPECT_EQ(linhas("select string_agg(folhaifunparcod || folhaivalida || ':' || folhaisalarioliq, ' ' order by "
                     "folhaifunparcod) from folhai"),
              QStringLiteral("2N:0.0000 50S:2400.0000 51S:1000.0000"));

    TDMFolhaPagamento outra;
    outra.Abrir(0);
    novaSimples(outra, 3, 2025);
    EXPECT_EQ(Recusa([&] { outra.Gravar(); }), QStringLiteral("Já existe uma Folha para esse mês/ano"));
    EXPECT_TRUE(outra.QFolha.IsEditing()) << "kept as typed";
    outra.QFolha[u"folhames"].SetAsInteger(4);
    // Another workstation saves April first, between this one's check and its insert: the database's key refuses
    // this one with the same message, and nothing of it is written.
    TDatabase b;
    b.Open(params());
    b.StartTransaction();
    ExecutarComando(b, QStringLiteral("insert into folha (folhades, folhames, folhaano, folhasta, folhatccod, "
                                      "folhadtvenc) values ('ABRIL', 4, 2025, 'A', 11, '2025-05-07')"));
    std::thread t([&] {
        for (int i = 0; i < 500 && linhas("select count(*) from pg_stat_activity where datname = current_database() "
                                          "and wait_event_type = 'Lock'").toInt() < 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        b.Commit();
    });
    const QString recusa = Recusa([&] { outra.Gravar(); });
    t.join();
    EXPECT_EQ(recusa, QStringLiteral("Já existe uma Folha para esse mês/ano"));
    EXPECT_EQ(linhas("select count(*), count(*) filter (where folhames = 4) from folha"), QStringLiteral("2,1"));
    EXPECT_EQ(linhas("select count(*) from folhai"), QStringLiteral("3"));

    // Shown open here, generated on another workstation: saved over and deleted neither.
    TDMFolhaPagamento aqui;
    aqui.Abrir(folha);
    aqui.AbrirItens(3, 2025);
    aqui.QFolha.Edit();
    aqui.QFolha[u"folhades"].SetAsString(QStringLiteral("OUTRA"));
    TServicoGerarFolhaPagamento(folha).Gerar();
    EXPECT_EQ(Recusa([&] { aqui.Gravar(); }), QStringLiteral("Esta Folha de Pagamento já foi gerada."));
    EXPECT_EQ(linhas("select folhasta, folhades from folha where folhacod = " + QString::number(folha)),
              QStringLiteral("G,MARÇO DE 2025"));
    aqui.QFolha.Cancel();
    aqui.QFolha.CancelUpdates();
    EXPECT_EQ(Recusa([&] { aqui.QFolha.Delete(); }), QStringLiteral("Esta Folha de Pagamento já foi gerada."));
    EXPECT_EQ(linhas("select count(*) from folhai where folhaifolhacod = " + QString::number(folha)),
              QStringLiteral("3"));

    // An open one is deleted with its employees.
    const int maio = folhaSimples(5, 2025, {50});
    TDMFolhaPagamento excluir;
    excluir.Abrir(maio);
    excluir.QFolha.Delete();
    EXPECT_EQ(linhas("select count(*) from folha where folhacod = " + QString::number(maio)) + u'|' +
                  linhas("select count(*) from folhai where folhaifolhacod = " + QString::number(maio)),
              QStringLiteral("0|0"));
}

// The simple payroll's payables: per marked employee one entry of the net salary on the payroll's account, its one
// installment and its title 'LA', whatever the approval setting; the advances of the month tied to the payroll.
TEST_F(FolhaPagamentoTest, TheSimplePayrollMakesOnePayableWithItsTitlePerEmployee)
{
    sql("update conf set confusaautorizacaocpag = 'S' where confempparcod = 1");
    adiantamento(900, 50, "2024-11-10", "400");
    const int folha = folhaSimples(13, 2024, {50, 51});
    QStringList progresso;
    TServicoGerarFolhaPagamento s(folha);
    s.AoInformar = [&](const QString& texto, int tipo) { progresso << texto + QString::number(tipo); };
    s.Gerar();
    EXPECT_EQ(progresso.first(), QStringLiteral("Validando Folha de Pagamento0"));
    EXPECT_TRUE(progresso.contains(QStringLiteral("ANA SOUZA0")));
    EXPECT_EQ(progresso.last(), QStringLiteral("Folha de Pagamento gerada com sucesso0"));
    EXPECT_EQ(linhas("select folhasta, folhaaltusuparcod from folha"), QStringLiteral("G,2"));
    EXPECT_EQ(contas(folha), QStringLiteral(
        "50:2000.0000:760:10:-:E:2024-12-05:11:1 / 1:LA|51:1000.0000:760:10:-:E:2024-12-05:11:1 / 1:LA"));
    EXPECT_EQ(linhas("select count(*) filter (where c.cprtipo = 'CPO' and c.cprempparcod = 1 and c.cprdevparcod = "
                     "c.cprparcod and c.cprfunparcod = 2 and c.cprobs = 'Lançamento por Folha de Pagamento' and "
                     "c.cprdemi = c.cprdlan and p.cprpg_d_lanc = c.cprdlan and p.cprpgdvenco = p.cprpgdvenc and "
                     "p.cprpg_d_competencia = p.cprpgdvenc and d.docdlan = c.cprdlan and d.docdemi = cast(c.cprdemi as date) and "
                     "d.doctipo = 'CPO' and d.docfunparcod = 2 and d.docdevparcod = c.cprparcod and d.docdvenc = "
                     "p.cprpgdvenc and s.docsd = c.cprdlan and s.docsdocsta = 'LA') from cpr c join cprpg p on "
                     "p.cprpgcprcod = c.cprcod and p.cprpgcprempparcod = c.cprempparcod join cde on cdecprpgcprcod = "
                     "c.cprcod and cdecprpgcod = p.cprpgcod join doc d on d.doccod = cdedoccod join docs s on "
                     "s.docsdoccod = d.doccod where c.cprfolhacod = " + QString::number(folha) + " and c.cprtipo = 'CPO'"),
              QStringLiteral("2"));
    EXPECT_EQ(linhas("select cprfolhacod, (select docsta from doc where doccod = 900) from cpr where cprcod = 900"),
              QStringLiteral("%1,LA").arg(folha))
        << "the advance is tied to the payroll and stays open";
}

// The complete payroll's payables: per employee one entry per item of some value on the item's account, with their
// titles, or pending without titles when the company approves its payables first.
TEST_F(FolhaPagamentoTest, TheCompletePayrollMakesOnePayablePerItemOrLeavesThemPending)
{
    adiantamento(900, 50, "2024-12-10", "300");
    const struct {
        const char* aprovacao;
        int ano;
        const char* esperado;
    } casos[] = {
        {"N", 2024,
         // net, employee INSS, employer INSS (20 %) and FGTS; no voucher of the employer: none of those
         "50:1687.3000:760:10:A:E:2025-01-07:11:1 / 1:LA|50:184.0000:761:10:A:E:2025-01-07:11:1 / 1:LA|"
         "50:460.0000:762:10:A:E:2025-01-07:11:1 / 1:LA|50:184.0000:766:10:A:E:2025-01-07:11:1 / 1:LA"},
        {"S", 2023,
         "50:1987.3000:760:10:P:P:2024-01-05:11:1 / 1:-|50:184.0000:761:10:P:P:2024-01-05:11:1 / 1:-|"
         "50:460.0000:762:10:P:P:2024-01-05:11:1 / 1:-|50:184.0000:766:10:P:P:2024-01-05:11:1 / 1:-"},
    };
    for (const auto& c : casos) {
        sql(QStringLiteral("update conf set confusaautorizacaocpag = '%1' where confempparcod = 1")
                .arg(QLatin1String(c.aprovacao)).toUtf8().constData());
        TDMFolhaPagamentoCompleta dm;
        const int folha = folhaCompleta(dm, 12, c.ano);
        TServicoGerarFolhaPagamentoCompleta(dm).Gerar();
        EXPECT_EQ(contas(folha), QString::fromLatin1(c.esperado)) << c.aprovacao;
        EXPECT_EQ(dm.QFolha[u"folhasta"].AsString(), QStringLiteral("G")) << c.aprovacao;
    }
    EXPECT_EQ(linhas("select count(*) from doc where doctipo = 'CPO'"), QStringLiteral("4"));
}

// Refusals before anything is written, named by the employee; a failure at the last employee rolls every payable,
// title, advance mark and the payroll's status back.
TEST_F(FolhaPagamentoTest, ARefusalOrAFailureLeavesThePayrollAsItWas)
{
    adiantamento(900, 50, "2024-11-10", "400");
    adiantamento(901, 51, "2024-11-10", "1000");
    sql("update fun set funcentrocustocod = null where funparcod = 50");
    const int folha = folhaSimples(11, 2024, {50, 51});
    // Every employee's every lack in one refusal, each its own line, then where they are typed and the registers
    // the employee register needs.
    const auto recusa = [](const QString& linhas) {
        return linhas
               + QStringLiteral("\nA folha não foi gerada: corrija cada funcionário no seu cadastro (%1), que pede um "
                                "departamento (%2), uma seção do departamento (%3), um caixa (%4) e uma função (%5).")
                     .arg(OndeInformar(QStringLiteral("formfun")), OndeInformar(QStringLiteral("formdepe")),
                          OndeInformar(QStringLiteral("formsece")), OndeInformar(QStringLiteral("formcx")),
                          OndeInformar(QStringLiteral("formfunc")));
    };
    const QString semCentro =
        QStringLiteral(":Informe o Centro de custo no Cadastro do Funcionário (aba \"Dados Gerenciais\")");
    EXPECT_EQ(Recusa([&] { TServicoGerarFolhaPagamento(folha).Gerar(); }),
              recusa(QStringLiteral("\"ANA SOUZA\"") + semCentro
                     + QStringLiteral("\n\"BRUNO LIMA\":O Salário Líquido deve ser maior que zero. (o salário menos "
                                      "os descontos e os adiantamentos)")));
    EXPECT_EQ(situacao(folha), QStringLiteral("A|0|0|0"));
    EXPECT_EQ(OndeInformar(QStringLiteral("formdepe")), QStringLiteral("Cadastros > Departamentos de Empresas, atalho 3"));

    sql("update folhai set folhaiadiantsalario = 0, folhaisalarioliq = 1000 where folhaifunparcod = 51;"
        "update fun set funcentrocustocod = 10 where funparcod = 50;"
        "update fun set funcentrocustocod = null where funparcod = 51");
    EXPECT_EQ(Recusa([&] { TServicoGerarFolhaPagamento(folha).Gerar(); }),
              recusa(QStringLiteral("\"BRUNO LIMA\"") + semCentro));
    sql("update fun set funcentrocustocod = 10 where funparcod = 51;"
        "update folhai set folhaivalida = 'N'");
    EXPECT_EQ(Recusa([&] { TServicoGerarFolhaPagamento(folha).Gerar(); }),
              QStringLiteral("Marque pelo menos um Funcionário para geração desta folha"));
    sql("update folhai set folhaivalida = 'S' where folhaifunparcod in (50, 51)");

    // The last employee's entry is refused by the database after the first employee's were written.
    sql("create function recusar_bruno() returns trigger language plpgsql as "
        "$$ begin if new.cprparcod = 51 and new.cprtipo = 'CPO' then raise exception 'conta recusada'; end if; "
        "return new; end $$;"
        "create trigger recusar_bruno before insert on cpr for each row execute function recusar_bruno()");
    EXPECT_TRUE(Recusa([&] { TServicoGerarFolhaPagamento(folha).Gerar(); }).contains(QLatin1String("conta recusada")));
    EXPECT_EQ(situacao(folha), QStringLiteral("A|0|0|0"));

    // The complete payroll refuses without its accounts and payment type, naming the item.
    sql("update confconta set cfcfolhatccod = null");
    TDMFolhaPagamentoCompleta dm;
    const int completa = folhaCompleta(dm, 12, 2024);
    EXPECT_EQ(Recusa([&] { TServicoGerarFolhaPagamentoCompleta(dm).Gerar(); }),
              QStringLiteral("É necessário configurar a uma cobrança para conta Salário"));
    sql("update confconta set cfcfolhatccod = 11, cfcfolhafgtscontacod = 0");
    EXPECT_EQ(Recusa([&] { TServicoGerarFolhaPagamentoCompleta(dm).Gerar(); }),
              QStringLiteral("É necessário configurar a conta FGTS"));
    EXPECT_EQ(situacao(completa), QStringLiteral("A|0|0|0"));
    EXPECT_EQ(dm.QFolha[u"folhasta"].AsString(), QStringLiteral("A"));
}

// Two workstations generate one payroll at the same moment: the one let in second finds it generated, and the
// payroll has one set of payables.
TEST_F(FolhaPagamentoTest, TwoWorkstationsGenerateOnePayrollOnce)
{
    adiantamento(900, 50, "2024-11-10", "400");
    const int folha = folhaSimples(11, 2024, {50, 51});
    // Both wait for the payroll's row, which this connection holds, and go when it is let go.
    TDatabase trava;
    trava.Open(params());
    trava.StartTransaction();
    AbrirConsultaValor(trava, QStringLiteral("select folhasta from folha where folhacod = :0 for update"), folha);
    QProcess estacoes[2];
    for (QProcess& p : estacoes)
        iniciarEstacao(p, folha);
    for (int i = 0; i < 1000 && linhas("select count(*) from pg_stat_activity where datname = current_database() "
                                       "and wait_event_type = 'Lock'").toInt() < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(linhas("select count(*) from pg_stat_activity where datname = current_database() and wait_event_type = "
                     "'Lock'"),
              QStringLiteral("2"));
    trava.Commit();
    QStringList saidas;
    for (QProcess& p : estacoes) {
        EXPECT_TRUE(p.waitForFinished(30000));
        saidas << QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    saidas.sort();
    EXPECT_EQ(saidas, QStringList({"GERADA", "RECUSADA Esta Folha de Pagamento já foi gerada."}));
    EXPECT_EQ(situacao(folha), QStringLiteral("G|2|2|1"));
}

} // namespace
