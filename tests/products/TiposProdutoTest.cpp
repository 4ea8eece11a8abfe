// The packaging and supplier type codes.
#include "products/record/UnTiposProduto.h"

#include <gtest/gtest.h>

using namespace tavoren;

// Checks the conversions between the enums and their letter or number codes, where an unrecognised
// code falls to a default instead of raising an error.
TEST(TiposProdutoTest, CodesBothWays)
{
    EXPECT_EQ(TipoEmbalagemParaTexto(TTipoEmbalagem::tePrincipal), QStringLiteral("P"));
    EXPECT_EQ(TipoEmbalagemParaTexto(TTipoEmbalagem::teAlternativa), QStringLiteral("A"));
    EXPECT_EQ(DescricaoTipoEmbalagem(QStringLiteral("P")), QStringLiteral("Principal"));
    // Everything but P reads as Alternativa.
    for (const char* outro : {"A", "", "X"})
        EXPECT_EQ(DescricaoTipoEmbalagem(QString::fromLatin1(outro)), QStringLiteral("Alternativa")) << outro;

    EXPECT_EQ(TipoFPEParaTexto(TTipoFPE::tfAlternativo), QStringLiteral("A"));
    EXPECT_EQ(TextoParaTipoFPE(QStringLiteral("a")), TTipoFPE::tfAlternativo);
    // The default is the opposite one here: the empty text and unknown letters give tfPrincipal,
    // as does the number 7 below.
    for (const char* outro : {"P", "X", ""})
        EXPECT_EQ(TextoParaTipoFPE(QString::fromLatin1(outro)), TTipoFPE::tfPrincipal) << outro;
    EXPECT_EQ(TipoFPEParaNumero(TTipoFPE::tfAlternativo), 1);
    EXPECT_EQ(NumeroParaTipoFPE(1), TTipoFPE::tfAlternativo);
    EXPECT_EQ(NumeroParaTipoFPE(7), TTipoFPE::tfPrincipal);
}
