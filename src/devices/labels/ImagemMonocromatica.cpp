/*
 * Recognises one-bit PCX, BMP and PNG images by their header bytes and unpacks the BMP kind into a
 * raster. The raster's rows run from top to bottom, with a set bit for the lighter colour,
 * whatever the row order and palette of the BMP. PCX and PNG data are identified but not decoded
 * here.
 */
#include "ImagemMonocromatica.h"

namespace tavoren {

namespace {

// Does no bounds check, so the caller must have made sure that p + 3 lies inside the data. The
// uchar casts keep a byte such as 0xFF from being extended as a negative number.
quint32 le32(const QByteArray& d, qsizetype p)
{
    return quint32(uchar(d[p])) | quint32(uchar(d[p + 1])) << 8 | quint32(uchar(d[p + 2])) << 16
           | quint32(uchar(d[p + 3])) << 24;
}
quint16 le16(const QByteArray& d, qsizetype p)
{
    return quint16(uchar(d[p]) | uchar(d[p + 1]) << 8);
}
// The BMP's header read: sizes, where the pixels and the palette are, and the bit depth.
struct CabecalhoBMP {
    qint64 largura = 0, altura = 0;
    bool deCimaParaBaixo = false;
    quint32 inicioPixels = 0, compressao = 0;
    int bits = 0;
    qsizetype paleta = 0;
    int bytesCor = 4;
};

bool lerCabecalhoBMP(const QByteArray& d, CabecalhoBMP& c)
{
    if (d.size() < 26 || d[0] != 'B' || d[1] != 'M')
        return false;
    c.inicioPixels = le32(d, 10);
    const quint32 tamanhoDIB = le32(d, 14);
    if (tamanhoDIB == 12) {
        c.largura = le16(d, 18);
        c.altura = le16(d, 20);
        c.bits = le16(d, 24);
        c.bytesCor = 3;
    } else if (tamanhoDIB >= 40 && d.size() >= 54) {
        c.largura = qint32(le32(d, 18));
        c.altura = qint32(le32(d, 22));
        c.bits = le16(d, 28);
        c.compressao = le32(d, 30);
    } else {
        return false;
    }
    c.paleta = 14 + qsizetype(tamanhoDIB);
    // A negative height marks rows stored from the top: -200 becomes 200 with the flag set. The
    // 64-bit field lets even the lowest 32-bit value be negated without overflow.
    if (c.altura < 0) {
        c.deCimaParaBaixo = true;
        c.altura = -c.altura;
    }
    return true;
}

} // namespace

bool EhPCXMonocromatico(const QByteArray& Dados)
{
    // Maker 0Ah, run-length encoding, one bit per pixel, one plane.
    return Dados.size() >= 128 && uchar(Dados[0]) == 0x0A && uchar(Dados[2]) == 1 && uchar(Dados[3]) == 1
           && uchar(Dados[65]) == 1;
}

bool EhBMPMonocromatico(const QByteArray& Dados)
{
    CabecalhoBMP c;
    return lerCabecalhoBMP(Dados, c) && c.bits == 1 && c.compressao == 0 && c.largura > 0 && c.altura > 0;
}

bool EhPNG(const QByteArray& Dados)
{
    static const QByteArray assinatura("\x89PNG\r\n\x1A\n", 8);
    // 33 bytes are the signature (8) and the whole IHDR chunk (25), so the depth and colour type
    // at 24 and 25 can be read once this holds.
    return Dados.size() >= 33 && Dados.startsWith(assinatura) && Dados.mid(12, 4) == "IHDR";
}

bool EhPNGMonocromatico(const QByteArray& Dados)
{
    if (!EhPNG(Dados))
        return false;
    const int profundidade = uchar(Dados[24]), tipoCor = uchar(Dados[25]);
    return profundidade == 1 && (tipoCor == 0 || tipoCor == 3);
}

bool RasterBMPMonocromatico(const QByteArray& Dados, TRasterMonocromatico& Raster)
{
    CabecalhoBMP c;
    if (!EhBMPMonocromatico(Dados) || !lerCabecalhoBMP(Dados, c) || c.largura > 65535 || c.altura > 65535)
        return false;
    // BMP rows are padded to 4 bytes: a width of 100 takes 16 bytes in the file but 13 in the
    // raster.
    const qsizetype passo = (c.largura + 31) / 32 * 4;
    if (qsizetype(c.inicioPixels) + passo * c.altura > Dados.size())
        return false;
    // Which index is the lighter colour; without a palette index 1 is white.
    bool umEhClaro = true;
    if (c.paleta + 2 * c.bytesCor <= qsizetype(c.inicioPixels)) {
        auto luz = [&](int i) {
            const qsizetype p = c.paleta + qsizetype(i) * c.bytesCor;
            return 114 * uchar(Dados[p]) + 587 * uchar(Dados[p + 1]) + 299 * uchar(Dados[p + 2]);
        };
        // Palette entries are stored blue, green, red, hence the order of the weights. Equal
        // colours leave index 1 as the light one.
        umEhClaro = luz(1) >= luz(0);
    }
    TRasterMonocromatico r;
    r.Largura = int(c.largura);
    r.Altura = int(c.altura);
    r.BytesPorLinha = int((c.largura + 7) / 8);
    r.Linhas.reserve(qsizetype(r.BytesPorLinha) * r.Altura);
    // A width of 100 leaves 4 spare bits in 13 bytes, so the mask is 0x0F; a multiple of 8 gives
    // an empty mask. The spare bits are set to light after any inversion, which would otherwise
    // turn them dark.
    const int sobra = r.BytesPorLinha * 8 - r.Largura;
    const uchar mascaraSobra = uchar((1u << sobra) - 1);
    for (int y = 0; y < r.Altura; ++y) {
        const qsizetype origem = c.deCimaParaBaixo ? y : r.Altura - 1 - y;
        const qsizetype p = qsizetype(c.inicioPixels) + origem * passo;
        for (int b = 0; b < r.BytesPorLinha; ++b) {
            uchar v = uchar(Dados[p + b]);
            if (!umEhClaro)
                v = uchar(~v);
            if (b == r.BytesPorLinha - 1)
                v |= mascaraSobra;
            r.Linhas.append(char(v));
        }
    }
    // Assigned at the very end, so a false return leaves the caller's raster untouched.
    Raster = std::move(r);
    return true;
}

} // namespace tavoren
