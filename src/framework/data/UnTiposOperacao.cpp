/*
 * Gives the two-letter code of an operation type by its position in one shared table. The header's
 * enumerators number the same codes, so a code added or moved here needs the same change there.
 */
#include "UnTiposOperacao.h"

#include "UnTipos.h"

namespace tavoren {

namespace {
const TEnumeracaoTexto& Tipos()
{
    static const TEnumeracaoTexto tipos = [] {
        TEnumeracaoTexto t;
        t.textos = {QStringLiteral("BO"), QStringLiteral("MP"), QStringLiteral("SE"), QStringLiteral("SR"),
                    QStringLiteral("AJ"), QStringLiteral("CI"), QStringLiteral("DC"), QStringLiteral("DF"),
                    QStringLiteral("DO"), QStringLiteral("AI"), QStringLiteral("CF"), QStringLiteral("VE"),
                    QStringLiteral("CO"), QStringLiteral("VI"), QStringLiteral("BE"), QStringLiteral("TR"),
                    QStringLiteral("VV"), QStringLiteral("EP"), QStringLiteral("DB"), QStringLiteral("CT"),
                    QStringLiteral("TF"), QStringLiteral("ST"), QStringLiteral("AV"), QStringLiteral("EF"),
                    QStringLiteral("IM"), QStringLiteral("IC")};
        // The values are the positions themselves, 0 to 25 for the 26 texts, so 1 gives "MP" and
        // 26 finds no text.
        for (int i = 0; i < t.textos.size(); ++i)
            t.valores << i;
        return t;
    }();
    return tipos;
}
} // namespace

QString ConverterTipoOperacaoTexto(int Tipo) { return Tipos().Texto(Tipo); }

} // namespace tavoren
