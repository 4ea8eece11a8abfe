/*
 * Checks the lookups that turn codes into texts and back, and the string helpers that search, cut
 * and clean text. The generic lookups pair two parallel lists by position, and the fixed
 * converters map the short codes and status words. A miss is reported differently by each: an
 * empty text, -1, a cleared flag beside the first value, or simply 0. The string cases pin down
 * details callers depend on, such as positions counted from 1 and which spaces survive a cut.
 */
#include "framework/data/EventosString.h"
#include "framework/data/UnTipos.h"
#include "framework/data/UnTiposEmissao.h"
#include "framework/data/UnTiposPedido.h"
#include "framework/data/UnTiposSimNao.h"

#include <gtest/gtest.h>

using namespace tavoren;
using namespace Qt::Literals::StringLiterals;

TEST(Enumerado, TextoEValorNasDuasDirecoes)
{
    const QStringList textos{"A", "B", "C"};
    const QVariantList valores{10, 20, 10};
    EXPECT_EQ(ObterTextoEnumerado(20, textos, valores), u"B");
    EXPECT_EQ(ObterTextoEnumerado(10, textos, valores), u"C"); // a repeated value: the last pair wins
    EXPECT_EQ(ObterTextoEnumerado(99, textos, valores), u"");

    bool encontrado = false;
    // Text matches without regard to case, so "b" finds "B" and its 20.
    EXPECT_EQ(ObterValorEnumerado(encontrado, u"b"_s, textos, valores), QVariant(20));
    EXPECT_TRUE(encontrado);
    // A miss still returns the first value, 10, which is also a genuine value, so only the flag
    // tells the two apart. The flag was true from the call before, which shows that a miss clears
    // it.
    EXPECT_EQ(ObterValorEnumerado(encontrado, u"Z"_s, textos, valores), QVariant(10));
    EXPECT_FALSE(encontrado);

    const QList<int> numeros{1, 2, 3};
    // 10 stands at the first and third positions, and the last pair wins here too, giving 3.
    EXPECT_EQ(ObterNumeroEnumerado(10, numeros, valores), 3);
    EXPECT_EQ(ObterNumeroEnumerado(99, numeros, valores), -1);
    EXPECT_EQ(ObterValorEnumeradoNumero(encontrado, 2, numeros, valores), QVariant(20));
    EXPECT_TRUE(encontrado);
    EXPECT_EQ(ObterValorEnumeradoNumero(encontrado, 7, numeros, valores), QVariant(10));
    EXPECT_FALSE(encontrado);
}

// A code paired with the value -1 is still a code that was found.
TEST(Enumerado, ValorMenosUmEncontradoContaComoEncontrado)
{
    bool encontrado = false;
    EXPECT_EQ(ObterValorEnumerado(encontrado, u"X"_s, {"W", "X"}, {5, -1}), QVariant(-1));
    EXPECT_TRUE(encontrado);
    EXPECT_EQ(ObterValorEnumeradoNumero(encontrado, 2, {1, 2}, {5, -1}), QVariant(-1));
    EXPECT_TRUE(encontrado);
}

TEST(Enumerado, CodigosDoBanco)
{
    EXPECT_EQ(ConverterBooleanoSN(true), u"S");
    EXPECT_EQ(ConverterBooleanoSN(false), u"N");

    EXPECT_EQ(ConverterTipoEmissaoTexto(0), u"P");
    EXPECT_EQ(ConverterTipoEmissaoTexto(1), u"T");
    EXPECT_EQ(ConverterTipoEmissaoTexto(2), u"");
    EXPECT_EQ(ConverterTextoTipoEmissao(u"T"_s), 1);
    EXPECT_EQ(ConverterTextoTipoEmissao(u"t"_s), 1);
    EXPECT_EQ(ConverterTextoTipoEmissao(u"P"_s), 0);
    // Unknown text falls back to 0, the same result as "P", so a caller can't detect a bad code
    // from it.
    EXPECT_EQ(ConverterTextoTipoEmissao(u"X"_s), 0);

    EXPECT_EQ(ConverterTipoPedidoTexto(0), u"DIGITANDO");
    EXPECT_EQ(ConverterTipoPedidoTexto(1), u"APROVADO");
    EXPECT_EQ(ConverterTipoPedidoTexto(2), u"BLOQUEADO");
    EXPECT_EQ(ConverterTipoPedidoTexto(3), u"");
    EXPECT_EQ(ConverterTipoPedidoTexto(-1), u"");
    EXPECT_EQ(ConverterTextoTipoPedido(u""_s), 0);
    EXPECT_EQ(ConverterTextoTipoPedido(u"aprovado"_s), 1);
    EXPECT_EQ(ConverterTextoTipoPedido(u"BLOQUEADO"_s), 2);
    EXPECT_EQ(ConverterTextoTipoPedido(u"CANCELADO"_s), 0);
}

TEST(EventosString, UltimaPosicao)
{
    // Positions count from 1 and 0 means not found; the search is case-sensitive.
    EXPECT_EQ(ObterUltimaPosicao(u"LIKE"_s, u"a LIKE b LIKE c"_s), 10);
    EXPECT_EQ(ObterUltimaPosicao(u"LIKE"_s, u"a like b"_s), 0);
    EXPECT_EQ(ObterUltimaPosicao(u""_s, u"abc"_s), 0);
    // Overlapping matches count: the last "aa" in "aaaa" starts at 3.
    EXPECT_EQ(ObterUltimaPosicao(u"aa"_s, u"aaaa"_s), 3);
}

TEST(EventosString, RemoverTermoSQL)
{
    // 'u' cuts the last term and 'p' the first. A bracketed group goes whole with the function
    // name before it, so spaces and commas inside it don't end the term. An unclosed "coalesce("
    // stays as it is. With 'p', the space or comma after the term is kept.
    const struct {
        const char16_t* texto;
        char16_t tipo;
        const char16_t* esperado;
    } casos[] = {
        {u"select * from pro WHERE UPPER(CAST(procod AS VARCHAR))", u'u', u"select * from pro WHERE "},
        {u"where upper(prodes)   ", u'u', u"where "},
        {u"where (a = (b))", u'u', u"where "},
        {u"where prodes", u'u', u"where "},
        {u"coalesce(", u'u', u"coalesce("},
        {u"", u'u', u""},
        {u"prodes DESC limit 200", u'p', u" DESC limit 200"},
        {u"  coalesce(a, b) DESC", u'p', u" DESC"},
        {u"procod, prodes", u'p', u", prodes"},
        {u"prodes", u'p', u""},
        {u"", u'p', u""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.texto).toStdString());
        EXPECT_EQ(RemoverTermoSQL(QString::fromUtf16(c.texto), QChar(c.tipo)), QString::fromUtf16(c.esperado));
    }
}

TEST(EventosString, Limpezas)
{
    // A run shrinks to one character, even at the start of the text, and only for the character
    // given: the double space below stays.
    EXPECT_EQ(RemoverRepeticaoCaractere(u";;1;;;2;"_s, u';'), u";1;2;");
    EXPECT_EQ(RemoverRepeticaoCaractere(u"a  b"_s, u';'), u"a  b");

    EXPECT_EQ(ExtrairLetrasDigitos(u"São Paulo-SP"_s), u"SaoPauloSP");
    EXPECT_EQ(ExtrairLetrasDigitos(u"1ª"_s), u"1a");
    EXPECT_EQ(ExtrairLetrasDigitos(u"Nº 5"_s), u"No5");
    // Not every accent is folded to its base letter: ü is dropped altogether, unlike ã and ç.
    EXPECT_EQ(ExtrairLetrasDigitos(u"Müller 50%."_s), u"Mller50");
    EXPECT_EQ(ExtrairLetrasDigitos(u"AÇÃO-ção"_s), u"ACAOcao");
}
