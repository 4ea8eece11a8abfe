/*
 * Turns a two-letter document type into its enum value, and that value into the table and column
 * names used to finalise it.
 */
#include "EventosEfetivacao.h"

#include <stdexcept>

namespace tavoren {

TTipoEfetivacao StrToTipoEfetivacao(const QString& Texto, bool& Ok)
{
    const QString t = Texto.trimmed().toUpper();
    Ok = true;
    if (t == QLatin1String("NF"))
        return TTipoEfetivacao::NF;
    if (t == QLatin1String("SE"))
        return TTipoEfetivacao::SE;
    if (t == QLatin1String("CT"))
        return TTipoEfetivacao::CT;
    Ok = false;
    // Only a filler, equal to a real type, so callers must test Ok before using it: " nf " gives
    // NF with Ok true, "XX" gives NF with Ok false.
    return TTipoEfetivacao::NF;
}

const TFonteEfetivacao& FonteEfetivacao(TTipoEfetivacao Tipo)
{
    static const TFonteEfetivacao nf{"nf", "nfcod", "nfempparcod", "nfefetusuparcod", "nfefetdt", "cprnfcod"};
    static const TFonteEfetivacao se{"serv", "servcod", "servempparcod", "servefetusuparcod", "servefetdt",
                                     "cprservcod"};
    static const TFonteEfetivacao ct{"cte", "ctecod", "cteempparcod", "cteefetusuparcod", "cteefetdt", "cprctecod"};
    switch (Tipo) {
    case TTipoEfetivacao::NF: return nf;
    case TTipoEfetivacao::SE: return se;
    case TTipoEfetivacao::CT: return ct;
    }
    // Reached only by a value outside the three enumerators, such as one cast from an integer.
    throw std::runtime_error("Não foi possível encontrar o tipo de efetivação");
}

} // namespace tavoren
