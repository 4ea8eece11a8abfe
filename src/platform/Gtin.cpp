#include "Gtin.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavoren::documento {

namespace {

// Prefixes of numbers that never circulate as trade items: restricted circulation inside a company or country
// (020-029, 040-049, 200-299) and the coupon and refund ranges (980-999).
bool PrefixoRestrito(int prefixo)
{
    return (prefixo >= 20 && prefixo <= 29) || (prefixo >= 40 && prefixo <= 49) ||
           (prefixo >= 200 && prefixo <= 299) || prefixo >= 980;
}

// Whether `p` (n characters) holds digits only, and their sum weighted 3 and 1 alternating from the right, the
// last digit weighing 1 (`soma`, meaningful only for digits).
bool SomaPonderada(const char16_t* p, qsizetype n, unsigned& soma)
{
#if defined(__SSE2__)
    if (n >= 8 && n <= 16) {
        // Every code of a usual length at once: right-aligned in 16 places with '0' before it, so that the last
        // digit always lands in the last place and one set of weights serves every length.
        alignas(16) char16_t d[16];
        const __m128i zeros = _mm_set1_epi16(u'0');
        _mm_store_si128(reinterpret_cast<__m128i*>(d), zeros);
        std::memcpy(d + 16 - n, p, 16);
        std::memcpy(d + 8, p + n - 8, 16);
        const __m128i a = _mm_sub_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(d)), zeros);
        const __m128i b = _mm_sub_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(d + 8)), zeros);
        // Above 9 is not a digit (characters below '0' wrap around to large values).
        const __m128i nove = _mm_set1_epi16(9);
        const __m128i acima = _mm_or_si128(_mm_subs_epu16(a, nove), _mm_subs_epu16(b, nove));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(acima, _mm_setzero_si128())) != 0xFFFF)
            return false;
        const __m128i pesos = _mm_setr_epi16(3, 1, 3, 1, 3, 1, 3, 1);
        __m128i s = _mm_add_epi32(_mm_madd_epi16(a, pesos), _mm_madd_epi16(b, pesos));
        s = _mm_add_epi32(s, _mm_shuffle_epi32(s, _MM_SHUFFLE(1, 0, 3, 2)));
        s = _mm_add_epi32(s, _mm_shuffle_epi32(s, _MM_SHUFFLE(2, 3, 0, 1)));
        soma = unsigned(_mm_cvtsi128_si32(s));
        return true;
    }
#endif
    // The digits in even and in odd places summed apart, two at a time.
    unsigned somaPar = 0, somaImpar = 0;
    bool outro = false;
    qsizetype i = 0;
    for (; i + 1 < n; i += 2) {
        const unsigned a = unsigned(p[i]) - u'0';
        const unsigned b = unsigned(p[i + 1]) - u'0';
        outro |= (a > 9) | (b > 9);
        somaPar += a;
        somaImpar += b;
    }
    if (i < n) {
        const unsigned a = unsigned(p[i]) - u'0';
        outro |= a > 9;
        somaPar += a;
    }
    // The places of the last digit's parity weigh 1, the others 3.
    soma = (n - 1) % 2 == 0 ? somaPar + 3 * somaImpar : 3 * somaPar + somaImpar;
    return !outro;
}

} // namespace

QString validarGtin(QStringView codigo)
{
    const qsizetype n = codigo.size();
    const char16_t* p = codigo.utf16();
    unsigned soma = 0;
    if (!SomaPonderada(p, n, soma))
        return QStringLiteral("GTIN deve conter somente dígitos");
    if (n != 8 && n != 12 && n != 13 && n != 14)
        return QStringLiteral("GTIN deve ter 8, 12, 13 ou 14 dígitos");
    const unsigned ultimo = unsigned(p[n - 1]) - u'0';
    if ((10 - (soma - ultimo) % 10) % 10 != ultimo)
        return QStringLiteral("Dígito verificador do GTIN inválido");
    if (n == 8)
        return {}; // GTIN-8 numbers are assigned one by one, not by prefix
    // The prefix of the number as GTIN-13: a GTIN-12 gains a leading zero, a GTIN-14 loses its packaging
    // indicator.
    const auto digito = [p](qsizetype k) { return int(p[k] - u'0'); };
    const qsizetype inicio = n == 14 ? 1 : 0;
    const int prefixo = n == 12 ? digito(0) * 10 + digito(1)
                                : digito(inicio) * 100 + digito(inicio + 1) * 10 + digito(inicio + 2);
    if (PrefixoRestrito(prefixo))
        return QStringLiteral("Prefixo do GTIN inválido");
    return {};
}

} // namespace tavoren::documento
