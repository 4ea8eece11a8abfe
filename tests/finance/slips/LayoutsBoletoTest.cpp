// The bank-slip layouts against golden files, one table: the six banks with an unknown bank between them (skipped,
// the run going on) to a printer and to "<Arquivo>" (no set-up), a load's slips one run per bank; the amounts of
// 1.000,00 (a fine of 20,00, a day's interest of 2,67 on 237 and 2,00 elsewhere) and 001's protest in words. Then
// what the layouts do with what they read: 001 without its settings stops the run, an instruction line kept as
// stored, the exact cents.

#include "finance/slips/UnImpressaoBoleto.h"
#include "framework/routines/EventosExportacao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "tests/finance/slips/DadosBoletos.h"
#include "tests/support/AbridorArquivos.h"
#include "tests/support/CaminhosTeste.h"
#include "tests/support/FilaImpressaoDuplo.h"
#include "tests/support/ScriptedAnswers.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

// One slip per bank in the order given, each of 1.000,00 for client 50.
QString SelecaoBancos(const char* bancos)
{
    return QStringLiteral(
               "select date '2024-04-03' as venc, timestamp '2024-03-04 09:30' as lanc, '1001-1/' || n as documento, "
               "cast(1000 as numeric(15,4)) as valor, 'MERCADO BOM PRECO LTDA' as pardes, '11222333000181' as "
               "parcnpjcpf, 'RUA DAS FLORES 10' as cliruacob, 'CENTRO' as clibaicob, '01001-000' as clicepcob, "
               "'Sao Paulo' as mundes, 'SP' as munufsigla, b as tcban, 700 as nfpvcarcod, 70 as nfrcaparcod, "
               "'CARLOS' as apelido, 'X' as chk from unnest(array[%1]) with ordinality as t(b, n) order by n")
        .arg(QLatin1String(bancos));
}

class LayoutsBoletoTest : public BoletosTest {
protected:
    static QByteArray golden(const char* nome, const QByteArray& obtido)
    {
        QFile f(CaminhoFonte(TAVOREN_GOLDEN "/") + QString::fromLatin1(nome));
        if (!obtido.isEmpty() && qEnvironmentVariableIsSet("TAVOREN_GRAVAR_GOLDEN") && f.open(QIODevice::WriteOnly))
            f.write(obtido);
        f.close();
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem golden)");
    }
    static QByteArray desktop(const QString& nome)
    {
        QFile f(ObterPastaDesktop() + u'/' + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }
    TFilaImpressaoDuplo fila{QStringLiteral("BOLETOS")};
    AbridorArquivos abridor;
    ScriptedAnswers respostas;
};

TEST_F(LayoutsBoletoTest, GoldenBytesOfEveryLayoutAndOfALoad)
{
    const auto seis = [](const QString& porta) {
        TQuery q(SelecaoBancos("1, 104, 237, 999, 356, 399, 409"));
        q.Open();
        TImpressaoTexto run(porta, QStringLiteral("Boleto.txt"));
        run.Preparar(SequenciaBoleto());
        EXPECT_TRUE(ImprimirBoletos(run, q, QString(), 0));
        run.Fechar();
    };
    const struct {
        const char* caso;
        std::function<void()> imprimir;
        bool arquivo; // what it wrote is the desktop file, else what the queue received
        const char* golden;
        bool preparacao; // the golden starts with the set-up; the desktop file has it not
    } casos[] = {
        {"six banks to a printer", [&] { seis(fila.Fila()); }, false, "boletos-bancos.prn", true},
        {"six banks to <Arquivo>", [&] { seis(QString::fromLatin1(kPortaArquivo)); }, true, "boletos-bancos.prn", false},
        {"a load's slips", [&] { ImprimirBoletosCarga(700, fila.Fila(), false); }, false, "boletos-carga.prn", true},
    };
    for (const auto& c : casos) {
        const qsizetype antes = fila.Recebido().size();
        c.imprimir();
        const QByteArray obtido = c.arquivo ? desktop(QStringLiteral("Boleto.txt")) : fila.Recebido().mid(antes);
        QByteArray esperado = golden(c.golden, c.arquivo ? QByteArray() : obtido);
        if (!c.preparacao)
            esperado.remove(0, SequenciaBoleto().size());
        EXPECT_EQ(obtido, esperado) << c.caso;
    }
    EXPECT_EQ(abridor.abertos, QStringList{ObterPastaDesktop() + QStringLiteral("/Boleto.txt")});

    // What the six slips say: the set-up once; a slip per bank with a layout, each ending with a form feed.
    const QString texto = QString::fromLatin1(golden("boletos-bancos.prn", {}));
    EXPECT_TRUE(texto.startsWith(QString::fromLatin1(SequenciaBoleto())));
    EXPECT_EQ(texto.count(QString::fromLatin1(SequenciaBoleto())), 1);
    EXPECT_EQ(texto.count(u'\f'), 6);
    EXPECT_FALSE(texto.contains(QStringLiteral("1001-1/4"))) << "the bank without a layout prints nothing";
    EXPECT_EQ(texto.count(QStringLiteral("COBRAR R$ 20,00 DE MULTA APOS VENCIMENTO.")), 6);
    EXPECT_EQ(texto.count(QStringLiteral("NAO DISPENSAR MORA DE R$ 2,67 POR DIA DE ATRASO.")), 1);
    EXPECT_EQ(texto.count(QStringLiteral("NAO DISPENSAR MORA DE R$ 2,00 POR DIA DE ATRASO.")), 5);
    EXPECT_TRUE(texto.contains(QStringLiteral("PROTESTAR COM 05 (CINCO) DIAS APOS VENCIMENTO.")));
    EXPECT_TRUE(texto.contains(QStringLiteral("MERCADO BOM PRECO LTDA CNPJ/CPF: 11.222.333/0001-81")));
    EXPECT_TRUE(texto.contains(QStringLiteral("R.C.A.: CARLOS-70 Car: 700")));
    EXPECT_TRUE(texto.contains(QStringLiteral("PAGAVEL PREFERENCIALMENTE NA CAIXA")));
    // The load: the billing addresses, its two banks with a layout and the one without, each its own run.
    const QString carga = QString::fromLatin1(golden("boletos-carga.prn", {}));
    EXPECT_EQ(carga.count(QString::fromLatin1(SequenciaBoleto())), 3);
    EXPECT_EQ(carga.count(u'\f'), 3);
    EXPECT_TRUE(carga.contains(QStringLiteral("AV BRASIL 200 JARDIM 20000-000 Rio de Janeiro-RJ")));
    EXPECT_FALSE(carga.contains(QStringLiteral("1003-1/1"))) << "another load's invoice";
}

TEST_F(LayoutsBoletoTest, WhatTheLayoutsReadDecidesWhatTheyPrint)
{
    const auto imprimir = [](const char* bancos) {
        TQuery q(SelecaoBancos(bancos));
        q.Open();
        TImpressaoTexto run(QString::fromLatin1(kPortaArquivo), QStringLiteral("Boleto.txt"));
        const bool seguiu = ImprimirBoletos(run, q, QStringLiteral("chk"), 1);
        run.Fechar();
        return std::pair{seguiu, QString::fromLatin1(run.Texto())};
    };
    // No fine, interest or protest: the stored lines exactly as they are, not widened.
    sql("update bol2 set bolmulta = 0, boljuros = 0, boldiasprot = 0, bollin2 = 'SEGUNDA', bollin3 = 'TERCEIRA'");
    const auto [seguiu, texto] = imprimir("1");
    EXPECT_TRUE(seguiu);
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\nNAO RECEBER APOS 30 DIAS\r\nSEGUNDA\r\nTERCEIRA\r\n")));
    // Without its settings the 001 layout says so and stops the run: the second slip is not printed.
    sql("delete from bol2");
    respostas.Responder(mrOk);
    const auto [parou, vazio] = imprimir("1, 1");
    EXPECT_FALSE(parou);
    EXPECT_EQ(vazio, QString());
    EXPECT_EQ(respostas.TextosMensagens(), QStringList{QStringLiteral("É necessário configurar o Layout Banco do Brasil.")});

    const struct {
        const char* valor;
        int taxa, divisor;
        const char* esperado;
    } contas[] = {
        {"1000", 10000, 1, "1.000,00"}, {"1000", 200, 1, "20,00"},     {"1000", 800, 30, "2,67"},
        {"1000", 600, 30, "2,00"},      {"0.125", 10000, 1, "0,13"},    {"333.33", 200, 1, "6,67"},
        {"1234567.89", 10000, 1, "1.234.567,89"},
    };
    for (const auto& c : contas)
        EXPECT_EQ(ValorBoleto(*TDecimal::DeTexto(QString::fromLatin1(c.valor)), TDecimal::DeDecimilesimos(c.taxa),
                              c.divisor),
                  QString::fromLatin1(c.esperado))
            << c.valor << " x " << c.taxa;
}

} // namespace
} // namespace tavoren::test
