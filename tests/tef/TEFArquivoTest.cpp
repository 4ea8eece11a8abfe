// The exchange file and the answers: value forms, keys, sorting, file encoding, vouchers, approval and balances.

#include "tef/VUVuTEFD.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tavoren;

namespace {

// Both tables are checked with EXPECT, so one wrong row does not hide the others; the text
// streamed after each check names the row that failed.
TEST(TEFArquivoTest, ValueFormsKeysAndLines)
{
    using namespace InformacaoTEF;
    // The six-digit date carries no century, so the expected year takes its first two digits from
    // today's clock: in a year 20xx, 150326 must give 2026-03-15.
    const QString seculo = QString::number(QDate::currentDate().year()).left(2);
    // Amounts travel as cents without a separator, padded to three digits (0.05 gives 005, 1.5
    // gives 150); a zero or an invalid date ends as an empty string.
    struct Caso {
        const char* nome;
        QString obtido, esperado;
    } casos[] = {
        {"money 0.05", DeValor(0.05), QStringLiteral("005")},
        {"money 1.50", DeValor(1.5), QStringLiteral("150")},
        {"money 0 is no value", DeValor(0), QString()},
        {"integer 0 is no value", DeInteiro(0), QString()},
        {"1.234,56 read", QString::number(ComoValor(QStringLiteral("1.234,56")), 'f', 2), QStringLiteral("1234.56")},
        {"six-digit date", ComoData(QStringLiteral("150326")).toString(Qt::ISODate), seculo + QStringLiteral("26-03-15")},
        {"31 February", ComoData(QStringLiteral("31022024")).isValid() ? QStringLiteral("valid") : QString(), QString()},
        {"empty date", DeData(QDate()), QString()},
        {"time", DeHora(QTime(9, 5, 7)), QStringLiteral("090507")},
        {"key", ChaveTEF(3, 0), QStringLiteral("003-000")},
        {"long identification", ChaveTEF(1234, 1), QStringLiteral("1234-001")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.obtido, c.esperado) << c.nome;

    struct Linha {
        const char* texto;
        int id, seq;
        const char* valor;
    } linhas[] = {
        {"003-000 = 1234", 3, 0, "1234"},
        {"1234-001 = x", 1234, 1, "x"},
        {"12-3 = y", 0, 0, "y"},     // shorter than the standard key: identification from three characters
        {"027-000 =", 27, 0, ""},    // ends in " =": an empty value
        {"sem separador", 0, 0, ""},
    };
    for (const Linha& l : linhas) {
        TVUVuTEFLinha linha;
        linha.SetLinha(QString::fromUtf8(l.texto));
        EXPECT_EQ(linha.Identificacao, l.id) << l.texto;
        EXPECT_EQ(linha.Sequencia, l.seq) << l.texto;
        EXPECT_EQ(linha.Informacao, QString::fromUtf8(l.valor)) << l.texto;
    }
}

TEST(TEFArquivoTest, RequestFileIsSortedWindows1252WithCrLfAndEmptyValuesRemoveLines)
{
    QTemporaryDir pasta;
    TVUVuTEFDReq req;
    // The closing line is written first on purpose: it must still come out last in the file, after
    // the lines added later with lower keys.
    req.GravaInformacao(999, 999, QStringLiteral("0"));
    req.SetValorTotal(12.34);
    req.SetDocumentoVinculado(QStringLiteral("COO-000123"));
    req.SetHeader(QStringLiteral("CRT"));
    req.SetID(77);
    req.SetMoeda(0);  // the currency stays as "0"
    req.SetRede(QStringLiteral("Rede São"));
    req.SetNSU(QStringLiteral("  "));  // empty after trimming: no line
    // The earlier call had stored 12.34 under 003-000, so this one shows that a zero amount
    // deletes an existing line instead of leaving the old value.
    req.SetValorTotal(0);              // removes 003
    const QString arquivo = pasta.filePath(QStringLiteral("req.001"));
    req.Conteudo.GravarArquivo(arquivo);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The comparison is on raw bytes: ã must be the single byte E3, where UTF-8 would give two,
    // and each line must end in CR LF, the last one too.
    EXPECT_EQ(f.readAll(), QByteArray("000-000 = CRT\r\n001-000 = 77\r\n002-000 = 000123\r\n004-000 = 0\r\n"
                                      "010-000 = Rede S\xE3o\r\n999-999 = 0\r\n"));
    TVUVuTEFArquivo lido;
    lido.LeArquivo(arquivo);
    EXPECT_EQ(lido.LeInformacao(10), QStringLiteral("Rede São"));
    // Asking for a key that is absent gives an empty line, not an exception; AchaLinha tells
    // absence apart with -1.
    EXPECT_EQ(lido.LeLinha(3).Informacao, QString());
    EXPECT_EQ(lido.AchaLinha(3, 0), -1);
    try {
        // The object still holds the lines of the successful read, so the count of 0 below proves
        // that a failed read drops them.
        lido.LeArquivo(pasta.filePath(QStringLiteral("nada")));
        ADD_FAILURE();
    } catch (const EVUVuTEFArquivo& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Arquivo: %1 não encontrado").arg(pasta.filePath(QStringLiteral("nada"))));
        EXPECT_EQ(lido.Count(), 0);
    }
}

TEST(TEFArquivoTest, AnswerOfAFileClientDerivesVouchersApprovalAndInstallments)
{
    TVUVuTEFDRespTXT r;
    // Setting the lines is only the input; the fields checked below are filled by
    // ConverterConteudo, for example 003-000 = 15000 becomes 150.
    r.Conteudo.SetLinhas({QStringLiteral("000-000 = CRT"), QStringLiteral("003-000 = 15000"),
                          QStringLiteral("009-000 =  p1 "), QStringLiteral("011-000 = 11"),
                          QStringLiteral("018-000 = 2"), QStringLiteral("019-001 = 10012030"),
                          QStringLiteral("019-002 = 10022030"), QStringLiteral("020-001 = 7500"),
                          QStringLiteral("020-002 = 7500"), QStringLiteral("022-000 = 05032026"),
                          QStringLiteral("023-000 = 101112"), QStringLiteral("028-000 = 3"),
                          QStringLiteral("029-001 = \"A\""), QStringLiteral("029-002 = \"B\""),
                          QStringLiteral("029-003 = \"C\""), QStringLiteral("899-002 = 03"),
                          QStringLiteral("899-003 = 2")});
    r.ConverterConteudo();
    EXPECT_EQ(r.ValorTotal, 150);
    EXPECT_EQ(r.ImagemComprovante1aVia, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(r.ImagemComprovante2aVia, r.ImagemComprovante1aVia);  // three lines only: the second copy is the first
    EXPECT_TRUE(r.Confirmar);
    EXPECT_TRUE(r.GetTransacaoAprovada());  // "P1" approves a file client's answer ...
    EXPECT_FALSE(r.TransacaoAprovada);      // ... but not the plain field
    EXPECT_TRUE(r.Credito);
    EXPECT_EQ(r.TipoOperacao, opParcelado);
    // ASSERT stops the test here on a wrong size, since the next checks index the second element,
    // built from 019-002 and 020-002.
    ASSERT_EQ(r.Parcelas.size(), 2);
    EXPECT_EQ(r.Parcelas[1].Vencimento, QDate(2030, 2, 10));
    EXPECT_EQ(r.Parcelas[1].Valor, 75);
    EXPECT_EQ(r.DataHoraTransacaoComprovante, QDateTime(QDate(2026, 3, 5), QTime(10, 11, 12)));
    EXPECT_EQ(r.IndiceFPG_ECF, QStringLiteral("03"));
    EXPECT_EQ(r.OrdemPagamento, 2);

    // Six voucher lines for three: both copies of three lines.
    for (int i = 4; i <= 6; ++i)
        r.Conteudo.GravaInformacao(29, i, QStringLiteral("\"V2-%1\"").arg(i));
    // The fields do not follow lines added afterwards, so the conversion runs again; it must
    // replace the earlier second copy, not append to it.
    r.ConverterConteudo();
    EXPECT_EQ(r.ImagemComprovante2aVia, (QStringList{"V2-4", "V2-5", "V2-6"}));

    // A copy re-derives its fields from the copied lines; the setters write their lines.
    r.SetCNFEnviado(true);
    TVUVuTEFDRespTXT c;
    // No conversion is called on the copy: Assign alone must leave its fields filled.
    c.Assign(r);
    EXPECT_TRUE(c.CNFEnviado);
    EXPECT_EQ(c.LeInformacao(899, 1), QStringLiteral("S"));
    EXPECT_EQ(c.ImagemComprovante2aVia.size(), 3);
}

TEST(TEFArquivoTest, RemainingBalanceIgnoresPaymentsAlreadyRegistered)
{
    TVUVuTEFDRespostasPendentes p;
    p.SaldoAPagar = 100;
    // Each answer is handed over to the list by move, so r must not be used after Add.
    auto resposta = [&](double valor, int ordem, double desconto) {
        auto r = std::make_unique<TVUVuTEFDRespTXT>();
        r->ValorTotal = valor;
        r->OrdemPagamento = ordem;
        r->Desconto = desconto;
        p.Add(std::move(r));
    };
    resposta(30, 0, 1);
    resposta(20, 1, 0.5);  // registered at the printer already
    // Only the unregistered answer counts, its discount included: 100 - 30 - 1 = 69.
    EXPECT_DOUBLE_EQ(p.SaldoRestante(), 69);
    // The discount total, unlike the balance, takes in the registered answer too and is negative:
    // -(1 + 0.5).
    EXPECT_DOUBLE_EQ(p.TotalDesconto(), -1.5);
}

} // namespace
