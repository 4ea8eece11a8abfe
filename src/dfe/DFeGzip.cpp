/*
 * Packs text into gzip carried as Base64 and unpacks it again through zlib, wholly in memory. Data
 * that cannot be processed comes back as an empty result, and unpacking reports a passed limit
 * separately through its flag.
 */
#include "DFeGzip.h"

#include <QByteArray>

#include <zlib.h>

namespace tavoren::dfe {

QString CompactarGzipBase64(const QString& texto)
{
    const QByteArray entrada = texto.toUtf8();
    z_stream z{};
    // The 16 added to the 15 window bits makes zlib write a gzip header and trailer.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // The single deflate call must fit its whole output, so the buffer starts at zlib's bound and
    // is cut to total_out afterwards.
    QByteArray saida(qsizetype(deflateBound(&z, uLong(entrada.size()))) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entrada.constData()));
    z.avail_in = uInt(entrada.size());
    z.next_out = reinterpret_cast<Bytef*>(saida.data());
    z.avail_out = uInt(saida.size());
    const int r = deflate(&z, Z_FINISH);
    saida.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return r == Z_STREAM_END ? QString::fromLatin1(saida.toBase64()) : QString();
}

QByteArray DescompactarGzipBase64(const QString& base64, qsizetype limite, bool* excedeu)
{
    if (excedeu)
        *excedeu = false;
    const QByteArray dados = QByteArray::fromBase64(base64.trimmed().toLatin1());
    if (dados.isEmpty())
        return {};
    z_stream z{};
    if (inflateInit2(&z, 15 + 32) != Z_OK) // gzip or zlib header
        return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    QByteArray saida;
    char bloco[16384];
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(bloco);
        z.avail_out = sizeof bloco;
        r = inflate(&z, Z_NO_FLUSH);
        const qsizetype n = qsizetype(sizeof bloco - z.avail_out);
        // Tested before appending, so saida never exceeds limite: with 20000, a second full block
        // (32768 in all) is refused.
        if (saida.size() + n > limite) {
            inflateEnd(&z);
            if (excedeu)
                *excedeu = true;
            return {};
        }
        saida.append(bloco, n);
    }
    inflateEnd(&z);
    // Truncated input leaves the loop with an error code, so a partial text is never returned.
    return r == Z_STREAM_END ? saida : QByteArray();
}

} // namespace tavoren::dfe
