#pragma once
// String routines of the SQL rewriting done by the search screens and the code lookups, and two clean-ups.

#include <QChar>
#include <QString>

namespace tavoren {

// 1-based position of the last occurrence of `subTexto` in `texto` (case-sensitive); 0 when there is none.
int ObterUltimaPosicao(const QString& subTexto, const QString& texto);
// Kind 'u': drops trailing blanks and then the last term, back to a blank or '(' at balanced parentheses
// ("... WHERE UPPER(CAST(x AS TEXT))" -> "... WHERE "). Any other kind: drops leading blanks and then the first
// term, up to a blank or ',' at balanced parentheses ("prodes DESC limit 200" -> " DESC limit 200").
QString RemoverTermoSQL(const QString& texto, QChar tipo);
// Every run of two or more `c` becomes one.
QString RemoverRepeticaoCaractere(const QString& texto, QChar c);
// Digits and plain letters only, accented letters folded, 'ª' "a", 'º' "o": "São Paulo-SP" -> "SaoPauloSP".
QString ExtrairLetrasDigitos(const QString& texto);

} // namespace tavoren
