/*
 * Compares a supplier's access key with the invoice typed by the clerk, returning at the first
 * mismatch: check digit, then number, then series.
 */
#include "UnChaveEntrada.h"

#include "framework/data/EventosFiscais.h"

namespace tavoren {

QString RecusaChaveNotaEntrada(const QString& Chave, int Numero, const QString& Serie)
{
    if (!ConferirDigitoChaveAcesso(Chave))
        return QStringLiteral("Chave Inválida.");
    const int numero = Chave.mid(25, 9).toInt();
    if (numero != Numero)
        return QStringLiteral("Número de Nota na chave diferente do número de nota informado.\r\nNúmero da Nota na "
                              "chave  :%1\r\nNúmero da Nota informado :%2")
            .arg(numero)
            .arg(Numero);
    // Going through a number drops leading zeros, so "001" in the key becomes "1" and matches a
    // series "1".
    const QString serie = QString::number(Chave.mid(22, 3).toInt());
    if (serie != Serie.trimmed())
        return QStringLiteral("Série da Nota na chave diferente da série informada.\r\nSérie na chave  :%1\r\nSérie "
                              "informada :%2")
            .arg(serie, Serie.trimmed());
    return QString();
}

} // namespace tavoren
