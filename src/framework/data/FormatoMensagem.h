#pragma once
// Messages with placeholders that come from settings or from users ("Aguardando a resposta da Impressora: %d
// segundos", "Imprimindo %s  %dª Via "): filled by the program's own formatter, which checks every placeholder
// against its argument, so a wrong text is refused instead of reaching printf. Placeholders:
// "%" [index ":"] ["-"] [width] ["." precision] type, width and precision also "*" (taken from the arguments);
// "%%" is a percent sign. Types: d (integer; precision = least digits), u (non-negative integer), x (hexadecimal),
// f (fixed; precision = decimals, 2 by default), n (as f with thousands separators), m (money, "R$ " and n),
// e (scientific), g (shortest, precision = significant digits, 15 by default), s (text; precision = most
// characters). Numbers use the program's separators (',' decimal, '.' thousands). Integers fill d, u and x only,
// numbers with decimals e, f, g, n and m only, texts s only; arguments left over are ignored.

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace tavoren {

// The formatted text; ConversionError "Formato \"<formato>\" inválido ou incompatível com o argumento" when a
// placeholder is malformed, has no argument or an argument of another kind.
QString FormatarMensagem(const QString& Formato, const QVariantList& Argumentos);
// The formatted text, or nothing when the format does not fit its arguments.
std::optional<QString> TentarFormatarMensagem(const QString& Formato, const QVariantList& Argumentos);
// The formatted text, or the format itself when it does not fit (messages shown while a device works).
QString FormatarMensagemOuTexto(const QString& Formato, const QVariantList& Argumentos);

} // namespace tavoren
