/*
 * Works on strings by plain scans over their characters, with no SQL parser behind them: finding
 * the last occurrence of a piece of text, cutting a term off one end of a statement, collapsing
 * repeated characters and reducing a text to letters and digits. The functions do not call one
 * another and keep no state.
 */
#include "EventosString.h"

#include "Acentos.h"

namespace tavoren {

namespace {

// Blanks of SQL text: statements are often built over several lines.
bool EhBranco(QChar c) { return c.unicode() <= u' '; }

} // namespace

int ObterUltimaPosicao(const QString& subTexto, const QString& texto)
{
    // An empty search text matches at once and has length 0, so the loop below would search from
    // the same place forever.
    if (subTexto.isEmpty())
        return 0;
    // Occurrences are sought one after the other, each search starting after the previous occurrence.
    qsizetype ultima = -1;
    for (qsizetype i = texto.indexOf(subTexto); i >= 0; i = texto.indexOf(subTexto, i + subTexto.size()))
        ultima = i;
    return int(ultima + 1);
}

QString RemoverTermoSQL(const QString& texto, QChar tipo)
{
    int abertos = 0;
    int fechados = 0;
    auto contar = [&](QChar c) {
        if (c == u'(')
            ++abertos;
        else if (c == u')')
            ++fechados;
    };
    if (tipo == u'u') {
        qsizetype fim = texto.size();
        while (fim > 0 && EhBranco(texto[fim - 1]))
            --fim;
        while (fim > 0) {
            const QChar c = texto[fim - 1];
            // Tested before the character is counted, so the blank or '(' that ends the term stays
            // in the text. Blanks inside "UPPER(CAST(x AS TEXT))" are passed over because the
            // closing parentheses read so far outnumber the opening ones.
            if ((EhBranco(c) || c == u'(') && abertos == fechados)
                break;
            contar(c);
            --fim;
        }
        return texto.left(fim);
    }
    qsizetype ini = 0;
    while (ini < texto.size() && EhBranco(texto[ini]))
        ++ini;
    while (ini < texto.size()) {
        const QChar c = texto[ini];
        if ((EhBranco(c) || c == u',') && abertos == fechados)
            break;
        contar(c);
        ++ini;
    }
    return texto.mid(ini);
}

QString RemoverRepeticaoCaractere(const QString& texto, QChar c)
{
    QString out;
    out.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto[i] != c || out.isEmpty() || out.back() != c)
            out += texto[i];
    return out;
}

QString ExtrairLetrasDigitos(const QString& texto)
{
    QString out;
    out.reserve(texto.size());
    for (QChar qc : texto) {
        char16_t c = qc.unicode();
        if (c == u'ª')
            c = u'a';
        else if (c == u'º')
            c = u'o';
        else if (const char16_t plana = detail::LetraSemAcento(c))
            c = plana;
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
            out += QChar(c);
    }
    return out;
}

} // namespace tavoren
