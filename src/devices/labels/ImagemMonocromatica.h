#pragma once
// The label printers' image layer: a small reader of the PCX, BMP and PNG headers that tells a monochrome image
// from any other (Qt reads no PCX, and the printers need the file's own bytes, not a decoded picture), and the raster
// rows of a monochrome BMP that the drivers download as bitmaps. Images are byte strings (the file's bytes).

#include <QByteArray>

namespace tavoren {

// A PCX of one plane of one bit per pixel.
bool EhPCXMonocromatico(const QByteArray& Dados);
// An uncompressed BMP of one bit per pixel.
bool EhBMPMonocromatico(const QByteArray& Dados);
// Any PNG (its signature and header chunk).
bool EhPNG(const QByteArray& Dados);
// A PNG of one bit per pixel, grey or of a palette (two colours at most).
bool EhPNGMonocromatico(const QByteArray& Dados);

// The pixels of a monochrome image as rows, top row first, `BytesPorLinha` = ceil(Largura / 8) bytes each, the
// leftmost pixel in the high bit; a bit is 1 where the pixel is the lighter of the two colours (white), and the bits
// beyond the width are 1.
struct TRasterMonocromatico {
    int Largura = 0;
    int Altura = 0;
    int BytesPorLinha = 0;
    QByteArray Linhas;
    QByteArray Linha(int i) const { return Linhas.mid(qsizetype(i) * BytesPorLinha, BytesPorLinha); }
};
// The raster of a monochrome BMP; false (and `Raster` untouched) when the data is not one or is cut short.
bool RasterBMPMonocromatico(const QByteArray& Dados, TRasterMonocromatico& Raster);

} // namespace tavoren
