#include "platform/Gtin.h"

#include <gtest/gtest.h>

using tavoren::documento::validarGtin;

TEST(Gtin, ReasonsInTheirOrder)
{
    const QString digitos = QStringLiteral("GTIN deve conter somente dígitos");
    const QString tamanho = QStringLiteral("GTIN deve ter 8, 12, 13 ou 14 dígitos");
    const QString verificador = QStringLiteral("Dígito verificador do GTIN inválido");
    const QString prefixo = QStringLiteral("Prefixo do GTIN inválido");
    const struct {
        const char16_t* codigo;
        QString erro;
    } casos[] = {
        // valid: every length; GTIN-8 has no prefix rule; a GTIN-12's first two digits are the prefix's last two;
        // a GTIN-14's first digit is not part of it; the ranges' neighbours circulate
        {u"78910003", {}}, {u"02100005", {}}, {u"123456789012", {}}, {u"980000000012", {}},
        {u"7891000315507", {}}, {u"0300000000018", {}}, {u"3000000000014", {}}, {u"9790000000018", {}},
        {u"17891000315504", {}},
        // any other character comes first, whatever the length
        {u"789100031550X", digitos}, {u" 7891000315507", digitos}, {u"abc", digitos}, {u"7891000-315507", digitos},
        {u"", tamanho}, {u"1234567", tamanho}, {u"12345678901", tamanho}, {u"123456789012345", tamanho},
        {u"7891000315508", verificador}, {u"78910004", verificador}, {u"17891000315505", verificador},
        // restricted circulation, coupons and refunds
        {u"0200000000011", prefixo}, {u"0450000000010", prefixo}, {u"2000000000015", prefixo},
        {u"2999999999991", prefixo}, {u"9800000000014", prefixo}, {u"9990000000012", prefixo},
        {u"200000000011", prefixo}, {u"400000000015", prefixo}, {u"19800000000011", prefixo},
        {u"22000000000019", prefixo},
    };
    for (const auto& c : casos)
        EXPECT_EQ(validarGtin(QStringView(c.codigo)), c.erro) << qPrintable(QString::fromUtf16(c.codigo));
}
