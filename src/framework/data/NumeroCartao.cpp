/*
 * Finds digit runs by pattern, confirms each by its check digit and rebuilds the text around those
 * that pass.
 */
#include "NumeroCartao.h"

#include <QRegularExpression>

namespace tavoren {

namespace {

bool luhn(const QString& digitos)
{
    int soma = 0;
    bool dobrar = false;
    for (int i = int(digitos.size()) - 1; i >= 0; --i) {
        int d = digitos[i].digitValue();
        // Every second digit from the right is doubled, less 9 when above 9: "18" sums 8 + 2 = 10
        // and passes.
        if (dobrar && (d *= 2) > 9)
            d -= 9;
        soma += d;
        dobrar = !dobrar;
    }
    return soma % 10 == 0;
}

} // namespace

QString MascararCartoesTexto(const QString& Texto)
{
    static const QRegularExpression cartao(QStringLiteral("(?<!\\d)\\d(?:[ -]?\\d){12,18}(?!\\d)"));
    QString out;
    qsizetype ultimo = 0;
    auto it = cartao.globalMatch(Texto);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString digitos = m.captured(0);
        digitos.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
        // A skipped run leaves `ultimo` alone, so a later copy takes it in unchanged.
        if (!luhn(digitos))
            continue;
        out += Texto.mid(ultimo, m.capturedStart(0) - ultimo);
        out += QString(digitos.size() - 4, u'*') + digitos.right(4);
        ultimo = m.capturedEnd(0);
    }
    out += Texto.mid(ultimo);
    return out;
}

} // namespace tavoren
