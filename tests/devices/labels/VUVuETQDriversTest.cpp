// The four languages' drivers: their ranges with the messages as the printers' manuals word them, the unit
// conversions, the field encodings, and the image downloads built from small images made here byte by byte.

#include "EtiquetaTeste.h"

#include "devices/labels/ImagemMonocromatica.h"
#include "devices/labels/VUVuETQEpl2.h"
#include "devices/labels/VUVuETQEscLabel.h"
#include "devices/labels/VUVuETQPpla.h"
#include "devices/labels/VUVuETQZplII.h"

using namespace tavoren;
using namespace tavoren::test;

namespace {

// Gives the driver tests a table runner and typed access to one driver. googletest builds a new
// fixture for each test, so a setting changed on the driver lasts from row to row within a test
// but does not reach the next test.
class VUVuETQDriversTest : public EtiquetaTeste {
protected:
    // One row of a table. `comando` is a function, not a ready string, so the command is built
    // when its row runs and can change driver settings first, whereas `esperado` is worked out
    // while the table itself is being built.
    struct Caso {
        const char* nome;
        std::function<QString()> comando;
        QString esperado;  // the command, or with `falha` the message raised
        // Left out in the rows that expect a command; those that expect a refusal end with `true`.
        bool falha = false;
    };
    // Runs the rows in the order given, on the driver their lambdas captured by reference. The
    // order matters: what one row leaves set on the driver is what the next one starts with, so
    // moving a row can change the results of others.
    static void verificar(const std::vector<Caso>& casos)
    {
        for (const Caso& c : casos) {
            // Lives until the end of this turn of the loop, so a failure below is reported with
            // the name of its own row.
            SCOPED_TRACE(c.nome);
            QString obtido;
            // erro() catches EVUVuETQErro and gives its message, or "(nada)" when nothing was
            // raised. An exception of another type passes through it and ends the test.
            const QString mensagem = erro([&] { obtido = c.comando(); });
            // When a refusal is expected, only the message is compared: the exception leaves the
            // lambda before `obtido` is assigned.
            if (c.falha) {
                EXPECT_EQ(mensagem, c.esperado);
            } else {
                // Compared before the command, so an unexpected refusal shows its message in the
                // report and not just an empty `obtido`.
                EXPECT_EQ(mensagem, QStringLiteral("(nada)"));
                EXPECT_EQ(obtido, c.esperado);
            }
        }
    }
    // Selects the language on the component and gives its driver as the concrete class, which the
    // tests need for the members they set and call directly. The static_cast is not checked at run
    // time, so `Driver` must be the class that `modelo` selects, as TVUVuETQZplII with etqZPLII.
    template <class Driver> Driver& driver(TVUVuETQModelo modelo)
    {
        // Must come before Driver(), since the model decides which driver is returned.
        etq.SetModelo(modelo);
        return static_cast<Driver&>(etq.Driver());
    }
};

// Turns a literal with control or high bytes into a QString with one character per byte, so "\xE9"
// becomes U+00E9. The text ends at the first zero byte, so it cannot serve for data that contains
// one. Where a letter from a to f follows an escape the literal must be split, as in b("\x02") +
// b("f220"): in one piece, the compiler would read the f and the digits as part of the escape.
QString b(const char* bytes)
{
    return QString::fromLatin1(bytes);
}

// A BMP of one bit per pixel, 10 by 2, index 0 black and 1 white: the top row's two first pixels black, the
// bottom row all black. Stored bottom row first, each row padded to four bytes.
QByteArray bmpMonocromatico(int bits = 1)
{
    // The fields below are appended in file order with no gaps, so their offsets follow from the
    // sizes before them: 14 bytes of file header, 40 of information header, 8 of palette, then the
    // pixels at 62. The test that uses this picture patches it at offsets 30, 54 and 62, so a
    // field added or removed here moves those too.
    QByteArray d;
    // Appends the low byte first whatever the byte order of the machine: 70 goes out as 46 00 00
    // 00.
    auto le32 = [&d](quint32 v) {
        for (int i = 0; i < 4; ++i)
            d.append(char((v >> (8 * i)) & 0xFF));
    };
    auto le16 = [&d](quint16 v) {
        d.append(char(v & 0xFF));
        d.append(char(v >> 8));
    };
    d.append("BM");
    // Size of the whole file: 62 bytes before the pixels and 8 of pixels, 70 in all.
    le32(62 + 8);
    le32(0);
    // Where the pixels start: 14 + 40 + 8 = 62.
    le32(62);
    le32(40);
    le32(10);
    // A positive height is what tells a BMP reader that the bottom row is stored first.
    le32(2);
    le16(1);
    // The argument changes this header field alone. The palette and pixels stay those of one bit,
    // so a picture made with 8 serves to test the reading of the header, not of the pixels.
    le16(quint16(bits));
    // The compression field, at offset 30; zero means the pixels are stored plainly.
    le32(0);
    // Two rows of 10 pixels: each needs 2 bytes and is padded to 4, which makes 8.
    le32(8);
    le32(2835);
    le32(2835);
    le32(2);
    le32(0);
    // The length is given because the literal starts with zero bytes; without it the QByteArray
    // would end at the first one and be empty. Each entry is blue, green, red and a reserved byte.
    d.append(QByteArray("\x00\x00\x00\x00\xFF\xFF\xFF\x00", 8));
    d.append(QByteArray("\x00\x00\x00\x00", 4));  // bottom row
    // 3F is 00111111: pixels 0 and 1 are black, 2 to 7 white. The two high bits of C0 are pixels 8
    // and 9, also white; its other six bits lie beyond the width and are zero here, which the
    // raster test relies on to see them set.
    d.append(QByteArray("\x3F\xC0\x00\x00", 4));  // top row
    return d;
}

// A PCX file of 130 bytes: the fixed header of 128 and one encoded run. The bits per pixel at
// offset 3 are what tells the monochrome file from the one the drivers refuse. The EPL2 test
// expects the size 130 in its download command, so a change of length here must be carried there.
QByteArray pcx(int bitsPorPixel)
{
    QByteArray d(128, '\0');
    d[0] = 0x0A;
    d[1] = 5;
    d[2] = 1;
    d[3] = char(bitsPorPixel);
    // One colour plane; with one bit per pixel that leaves two possible colours.
    d[65] = 1;
    // A single run in the PCX run-length code: the two high bits of C1 mark a count, its low bits
    // say 1, and FF is the byte repeated.
    return d + QByteArray("\xC1\xFF", 2);
}

// The signature and the IHDR chunk of a PNG 16 pixels square, with no image data after them: 8 + 8
// + 8 + 1 + 1 + 3 + 4 = 33 bytes. That is enough for telling the format, depth and colour type,
// and 33 is the size the EscLabel test expects in its download command.
QByteArray png(int profundidade, int tipoCor)
{
    QByteArray d("\x89PNG\r\n\x1A\n", 8);
    // The chunk's data length, 13, high byte first, followed by its name. The explicit 8 keeps the
    // leading zero bytes.
    d.append(QByteArray("\x00\x00\x00\x0DIHDR", 8));
    d.append(QByteArray("\x00\x00\x00\x10\x00\x00\x00\x10", 8));
    d.append(char(profundidade));
    d.append(char(tipoCor));
    // Compression, filter and interlace methods, all zero.
    d.append(QByteArray(3, '\0'));
    // The chunk's CRC field, the same four bytes whatever the depth and colour type, so the file
    // is for code that reads the header without verifying the CRC.
    d.append(QByteArray("\x12\x34\x56\x78", 4));
    return d;
}

// First the four header checks on small files of each kind, then the raster taken from the BMP. A
// PNG may answer true twice, as a PNG and as a monochrome one, while the colour PNG answers true
// to the first alone.
TEST_F(VUVuETQDriversTest, ImageHeadersAndTheRasterOfAMonochromeBitmap)
{
    QByteArray bmp8 = bmpMonocromatico(8), comprimido = bmpMonocromatico();
    // Low byte of the compression field: the file is still one bit per pixel, yet must be refused
    // because its pixels could not be read as plain rows.
    comprimido[30] = 1;
    const struct {
        const char* nome;
        QByteArray dados;
        // The expected answers, in the order of the four checks in the loop. These names belong to
        // the struct, so in the rows pcx(1) and png(1, 0) still call the functions above.
        bool pcx, bmp, png, pngMono;
    } casos[] = {
        {"monochrome PCX", pcx(1), true, false, false, false},
        {"PCX of 8 bits", pcx(8), false, false, false, false},
        {"monochrome BMP", bmpMonocromatico(), false, true, false, false},
        {"BMP of 8 bits", bmp8, false, false, false, false},
        {"compressed BMP", comprimido, false, false, false, false},
        {"grey PNG of 1 bit", png(1, 0), false, false, true, true},
        {"palette PNG of 1 bit", png(1, 3), false, false, true, true},
        {"colour PNG", png(8, 2), false, false, true, false},
        {"cut short", QByteArray("BM\x10"), false, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(EhPCXMonocromatico(c.dados), c.pcx);
        EXPECT_EQ(EhBMPMonocromatico(c.dados), c.bmp);
        EXPECT_EQ(EhPNG(c.dados), c.png);
        EXPECT_EQ(EhPNGMonocromatico(c.dados), c.pngMono);
    }
    // Top row first, white as 1, the six bits beyond the width set.
    TRasterMonocromatico r;
    ASSERT_TRUE(RasterBMPMonocromatico(bmpMonocromatico(), r));
    EXPECT_EQ(r.Largura, 10);
    EXPECT_EQ(r.Altura, 2);
    // Ten pixels fit in (10 + 7) / 8 = 2 bytes. The two bytes that pad each row to four in the
    // file are not carried into the raster.
    EXPECT_EQ(r.BytesPorLinha, 2);
    // The top row 3F C0 becomes 3F FF once its six spare bits are set, and the bottom row 00 00
    // becomes 00 3F.
    EXPECT_EQ(r.Linhas.toHex().toUpper(), QByteArray("3FFF003F"));
    // A palette with white first means the same picture with the bits the other way round.
    QByteArray invertido = bmpMonocromatico();
    // The palette lies at 54, after the 14 and 40 bytes of the headers. Swapping its entries alone
    // would give a negative picture; the loop below flips the pixels as well, so that the two
    // changes cancel out.
    invertido.replace(54, 8, QByteArray("\xFF\xFF\xFF\x00\x00\x00\x00\x00", 8));
    for (int i = 62; i < invertido.size(); ++i)
        invertido[i] = char(~uchar(invertido[i]));
    // `r` still holds the first raster, so this also shows that the rows are replaced and not
    // appended to.
    ASSERT_TRUE(RasterBMPMonocromatico(invertido, r));
    EXPECT_EQ(r.Linhas.toHex().toUpper(), QByteArray("3FFF003F"));
    // 65 bytes hold the headers, the palette and only 3 of the 8 pixel bytes: the header is in
    // order, and it is the missing pixels that must make the call fail.
    EXPECT_FALSE(RasterBMPMonocromatico(bmpMonocromatico().left(65), r));
}

TEST_F(VUVuETQDriversTest, PplaRangesPositionsModesAndImages)
{
    auto& d = driver<TVUVuETQPpla>(etqPpla);
    const QString texto = QStringLiteral("X");
    // Prints the same text at a position given in another unit. If the command raises, the unit is
    // not put back and stays as set. The two refused rows that use this are therefore followed by
    // two that succeed, which return the driver to tenths of a millimetre before the boxes, lines
    // and images that count on it.
    auto textoEm = [&](TVUVuETQUnidade u, int v, int h) {
        d.Unidade = u;
        const QString r = d.ComandoImprimirTexto(orNormal, QStringLiteral("2"), 1, 1, v, h, texto, 0, false);
        // The later rows give their positions in tenths: 10 and 20 must come out as 0010 and 0020.
        d.Unidade = etqDecimoDeMilimetros;
        return r;
    };
    // ComandoCarregarImagem changes the name it is given into the one the printer will know,
    // "lo-go.bmp" into "LOGOBMP", so it must be a variable, set again in each row that loads an
    // image.
    QString nome;
    const QByteArray bmp = bmpMonocromatico();
    // The limits come from the width of the fields. The feed is sent with 220 added, so 779 gives
    // 999, the last of three digits. Positions have four: 1000 mm is 10000 tenths and 100 inches
    // are 10000 hundredths, both one too many. Multipliers above 9 go as letters, 10 as A and 23
    // as N. The BMP is sent from the bottom row up: raster rows 3FFF and 003F go inverted as FFC0
    // and then C000.
    verificar({
        {"feed 780", [&] { return d.ComandosFinalizarEtiqueta(1, 780); }, QStringLiteral("Avanço de Etiquetas deve ser de 0 a 779"), true},
        {"feed 0 stops at 220", [&] { return d.ComandosFinalizarEtiqueta(1, 0); }, b("Q0001\r\nE\r\n\x02") + b("f220")},
        {"feed 100 stops at 320", [&] { return d.ComandosFinalizarEtiqueta(2, 100); }, b("Q0002\r\nE\r\n\x02") + b("f320")},
        {"copies 10000", [&] { return d.ComandoCopias(10000); }, QStringLiteral("NumCopias deve ser de 1 a 9999"), true},
        {"multipliers 10 and 23 as letters", [&] { return d.ComandoImprimirTexto(orNormal, QStringLiteral("2"), 10, 23, 0, 0, texto, 0, false); }, QStringLiteral("12AN00000000000X")},
        {"multiplier 24", [&] { return d.ComandoImprimirTexto(orNormal, QStringLiteral("2"), 24, 1, 0, 0, texto, 0, false); }, QStringLiteral("Informe um valor entre 0 e 24"), true},
        {"multiplier -1", [&] { return d.ComandoImprimirTexto(orNormal, QStringLiteral("2"), -1, 1, 0, 0, texto, 0, false); }, QStringLiteral("Informe um valor entre 0 e 24"), true},
        {"vertical 1000 mm", [&] { return textoEm(etqMilimetros, 1000, 0); }, QStringLiteral("Vertical deve ser de 0 a 9999"), true},
        {"horizontal 100 inches", [&] { return textoEm(etqPolegadas, 0, 100); }, QStringLiteral("Horizontal deve ser de 0 a 9999"), true},
        {"80 dots at 203 dpi are 10 mm", [&] { return textoEm(etqDots, 80, 0); }, QStringLiteral("121100001000000X")},
        {"2 inches", [&] { return textoEm(etqPolegadas, 2, 1); }, QStringLiteral("121100002000100X")},
        {"an empty font is 0, font 12 is 1", [&] { return d.ComandoImprimirTexto(orNormal, QString(), 1, 1, 0, 0, texto, 0, false) + QLatin1Char('|') + d.ComandoImprimirTexto(or90, QStringLiteral("12"), 1, 1, 0, 0, texto, 0, false); }, QStringLiteral("101100000000000X|411100000000000X")},
        {"font A", [&] { return d.ComandoImprimirTexto(orNormal, QStringLiteral("A"), 1, 1, 0, 0, texto, 0, false); }, QStringLiteral("Fonte deve ser de 0 a 9"), true},
        {"font 9 carries its sub-font", [&] { return d.ComandoImprimirTexto(orNormal, QStringLiteral("9"), 1, 1, 0, 0, texto, 7, false); }, QStringLiteral("191100700000000X")},
        {"sub-font 1000", [&] { return d.ComandoImprimirTexto(orNormal, QStringLiteral("9"), 1, 1, 0, 0, texto, 1000, false); }, QStringLiteral("Subfonte deve ser de 0 a 999"), true},
        {"text of 256", [&] { return d.ComandoImprimirTexto(orNormal, QStringLiteral("2"), 1, 1, 0, 0, QString(256, u'x'), 0, false); }, QStringLiteral("Tamanho máximo para o texto 255 caracteres"), true},
        {"reverse sent once, normal after", [&] {
             QStringList r;
             // The driver remembers the mode it last sent: A5 goes out with the first reversed
             // text, nothing with the second, and A1 with the return to normal. Ending on false
             // also leaves the driver in normal mode, so the texts of later rows carry no prefix.
             for (bool reverso : {true, true, false})
                 r << d.ComandoImprimirTexto(orNormal, QStringLiteral("2"), 1, 1, 0, 0, texto, 0, reverso);
             // The bar shows which of the three commands each mode change was sent with.
             return r.join(QLatin1Char('|'));
         }, QStringLiteral("A5\r\n121100000000000X|121100000000000X|A1\r\n121100000000000X")},
        {"bar code e shown", [&] { return d.ComandoImprimirBarras(orNormal, QStringLiteral("e"), 3, 2, 0, 0, texto, 100, becSIM); }, QStringLiteral("1E3210000000000X")},
        {"bar code E hidden", [&] { return d.ComandoImprimirBarras(or180, QStringLiteral("E"), 3, 2, 0, 0, texto, 100, becNAO); }, QStringLiteral("3e3210000000000X")},
        {"bar code type U", [&] { return d.ComandoImprimirBarras(orNormal, QStringLiteral("U"), 3, 2, 0, 0, texto, 100, becSIM); }, QStringLiteral("Tipo Cod.Barras deve ser de \"A\" a \"T\""), true},
        {"bar height 1000", [&] { return d.ComandoImprimirBarras(orNormal, QStringLiteral("E"), 3, 2, 0, 0, texto, 1000, becSIM); }, QStringLiteral("Altura Barras deve ser de 0 a 999"), true},
        {"box rounding ignored", [&] { return d.ComandoImprimirCaixa(10, 20, 400, 300, 2, 5, 5); }, QStringLiteral("1X1100000100020B400300005002")},
        {"box thickness 1000", [&] { return d.ComandoImprimirCaixa(10, 20, 400, 300, 1000, 5, 0); }, QStringLiteral("Espessura Vertical deve ser de 0 a 999"), true},
        {"line", [&] { return d.ComandoImprimirLinha(10, 20, 400, 3); }, QStringLiteral("1X1100000100020L400003")},
        {"line width 1000", [&] { return d.ComandoImprimirLinha(10, 20, 1000, 3); }, QStringLiteral("Largura deve ser de 0 a 999"), true},
        {"QR code", [&] { return d.ComandoImprimirQRCode(10, 20, QStringLiteral("abc"), 4, 2, 2); }, QStringLiteral("1W1D4400000100020") + QStringLiteral("2,QA,abc")},
        {"temperature 0 sends none, 21 refused", [&] { d.Temperatura = 0; const QString r = d.ComandoTemperatura(); d.Temperatura = 21; return r + d.ComandoTemperatura(); }, QStringLiteral("Temperatura deve ser de 0 a 20"), true},
        {"speed 3 and 5", [&] { d.Temperatura = 10; d.Velocidade = 3; const QString r = d.ComandoVelocidade(); d.Velocidade = 5; return r + d.ComandoVelocidade(); }, QStringLiteral("Velocidade deve ser de 1 a 4 "), true},
        {"code pages", [&] { d.Velocidade = -1; d.PaginaDeCodigo = pce437; const QString r = d.ComandoPaginaDeCodigo(); d.PaginaDeCodigo = pce1252; return r + d.ComandoPaginaDeCodigo(); }, b("\x02KI<0\x02KI<2")},
        {"bar code kinds", [&] { QString r; for (int i = 0; i <= 10; ++i) r += d.ConverterTipoBarras(i) + QLatin1Char(','); return r; }, QStringLiteral("F,G,,D,E,A,O,B,I,K,,")},
        {"image multiplier 0 and 100", [&] { return d.ComandoImprimirImagem(0, 0, 0, QStringLiteral("lo-go")) + d.ComandoImprimirImagem(100, 0, 0, QStringLiteral("x")); }, QStringLiteral("Multiplicador Imagem deve ser de 0 a 99"), true},
        {"image at", [&] { return d.ComandoImprimirImagem(0, 10, 20, QStringLiteral("lo-go")); }, QStringLiteral("1Y0100000100020LOGO")},
        {"delete one image, all images", [&] { return d.ComandoApagarImagem(QStringLiteral("log-o1")) + d.ComandoApagarImagem(QStringLiteral("*")); }, b("\x02xAGLOGO1\r\x02qA")},
        {"load a BMP: bottom row first, inverted", [&] { nome = QStringLiteral("lo-go.bmp"); return d.ComandoCarregarImagem(bmp, nome, false, QString()) + QLatin1Char('|') + nome; }, b("\x02IAFLOGOBMP\r8002FFC0\r8002C000\rFFFF\r|LOGOBMP")},
        {"load a BMP in the other form: not inverted", [&] { nome = QStringLiteral("logo"); return d.ComandoCarregarImagem(bmp, nome, true, QStringLiteral("x.bmp")); }, b("\x02IAFLOGO\r8002003F\r80023FFF\rFFFF\r")},
        {"load a PCX", [&] { nome = QStringLiteral("p"); return d.ComandoCarregarImagem(pcx(1), nome, false, QStringLiteral("PCX")).left(8); }, b("\x02IApP\r\x0A\x05")},
        {"load a colour PCX", [&] { nome = QStringLiteral("p"); return d.ComandoCarregarImagem(pcx(8), nome, false, QStringLiteral("PCX")); }, QStringLiteral("Imagem não é PCX Monocromática"), true},
        {"load a JPG", [&] { nome = QStringLiteral("p"); return d.ComandoCarregarImagem(bmp, nome, false, QStringLiteral("JPG")); }, QStringLiteral("Formato de Imagem deve ser: BMP, PCX, IMG ou HEX, e Monocromática"), true},
        {"RFID", [&] { return d.ComandoGravaRFIDASCII(QStringLiteral("A")); }, QStringLiteral("Metodo: ComandoGravaRFIDASCII não implementada em: PPLA"), true},
    });
}

TEST_F(VUVuETQDriversTest, ZplIIRangesConversionsFieldDataAndImages)
{
    auto& d = driver<TVUVuETQZplII>(etqZPLII);
    QString nome;
    // Held outside the table because the lambdas capture them by reference; verificar() runs them
    // all before returning, while these are still alive.
    const QByteArray bmp = bmpMonocromatico(), pngMono = png(1, 0);
    // The download carries the PNG as base64 followed by a CRC of that text, not of the bytes. The
    // expected string takes the CRC from the driver itself; the row with "123456789" and 31C3, the
    // check value of CRC-16/XMODEM, is what pins the calculation down.
    const QString b64 = QString::fromLatin1(pngMono.toBase64());
    // Positions are checked before conversion: 32001 tenths would be some 25576 dots, yet is
    // refused. At 203 dpi, 100 tenths are 10 / 25.4 * 203, rounded to 80 dots; at 300 dpi, 118.
    // ^FO takes the horizontal first, so (100, 50) gives 40,80. The row of the 400 by 3 line
    // leaves the unit in dots, and the bar code, QR code and image rows after it depend on that.
    // Images go to R:, or to E: while LimparMemoria is false, and each row that clears it sets it
    // again.
    verificar({
        {"speed 1 as 2", [&] { d.Velocidade = 1; return d.ComandoVelocidade(); }, QStringLiteral("^PR2")},
        {"speed 12", [&] { d.Velocidade = 12; return d.ComandoVelocidade(); }, QStringLiteral("^PR12")},
        {"speed 0 sends none", [&] { d.Velocidade = 0; return d.ComandoVelocidade(); }, QString()},
        {"speed 13", [&] { d.Velocidade = 13; return d.ComandoVelocidade(); }, QStringLiteral("Velocidade deve ser de 2 a 12 "), true},
        {"vertical 32001 even when small in dots", [&] { d.Velocidade = -1; return d.ComandoCoordenadas(32001, 0); }, QStringLiteral("Vertical deve estar entre 0 e 32000"), true},
        {"horizontal -1", [&] { return d.ComandoCoordenadas(0, -1); }, QStringLiteral("Horizontal deve estar entre 0 e 32000"), true},
        {"100 tenths of a mm at 203 and 300 dpi", [&] { const QString r = d.ComandoCoordenadas(100, 50); d.DPI = dpi300; const QString s = d.ComandoCoordenadas(100, 50); d.DPI = dpi203; return r + s; }, QStringLiteral("^FO40,80^FO59,118")},
        {"millimetres and inches in dots", [&] { d.Unidade = etqMilimetros; const QString r = d.ComandoCoordenadas(10, 1); d.Unidade = etqPolegadas; const QString s = d.ComandoCoordenadas(1, 2); d.Unidade = etqDecimoDeMilimetros; return r + s; }, QStringLiteral("^FO8,80^FO406,203")},
        {"escapes of the field data", [&] { return TVUVuETQZplII::CampoDados(b("a^b~c\\d\re\xE9")) + QLatin1Char('|') + TVUVuETQZplII::CampoDados(QStringLiteral("abc")); }, QStringLiteral("^FH\\^FDa\\5Eb\\7Ec\\5Cd\\0De\\E9^FS|^FDabc^FS")},
        {"multipliers 0 and 0 as 1 and 1", [&] { return d.ComandoFonte(QStringLiteral("0"), 0, 0, or270); }, QStringLiteral("^A0B,1,1")},
        {"multiplier 32001", [&] { return d.ComandoFonte(QStringLiteral("0"), 32001, 1, orNormal); }, QStringLiteral("Multiplicador Vertical deve estar entre 10 e 32000"), true},
        {"horizontal multiplier 32001", [&] { return d.ComandoFonte(QStringLiteral("0"), 1, 32001, orNormal); }, QStringLiteral("Multiplicador Horizontal deve estar entre 10 e 32000"), true},
        {"font a", [&] { return d.ComandoFonte(QStringLiteral("a"), 1, 1, orNormal); }, QStringLiteral("Fonte deve \"0\" a \"9\" e \"A\" a \"Z\""), true},
        {"an empty font is A", [&] { return d.ComandoFonte(QString(), 1, 1, or180); }, QStringLiteral("^AAI,1,1")},
        {"a line 400 by 3 dots has thickness 3", [&] { d.Unidade = etqDots; return d.ComandoImprimirLinha(0, 0, 400, 3); }, QStringLiteral("^FO0,0^GB400,3,3,B,0^FS")},
        {"a box with thicknesses 2 and 5 has 5", [&] { return d.ComandoImprimirCaixa(0, 0, 100, 50, 2, 5, 0); }, QStringLiteral("^FO0,0^GB100,50,5,B,0^FS^FS")},
        {"rounding 12 as 8, -1 as 0", [&] { return d.ComandoGrafico(10, 10, 0, 12) + d.ComandoGrafico(10, 10, 0, -1); }, QStringLiteral("^GB10,10,1,B,8^FS^GB10,10,1,B,0^FS")},
        {"bar code", [&] { return d.ComandoImprimirBarras(or90, QStringLiteral("BC"), 3, 2, 10, 20, QStringLiteral("12"), 50, becNAO); }, QStringLiteral("^FO20,10^BY2,,50^BBCR,50,N,N^FD12^FS")},
        {"bar code type e", [&] { return d.ComandoTipoBarras(QStringLiteral("e"), orNormal, 10, becSIM); }, QStringLiteral("Tipo Cod.Barras deve estar \"0\" a \"9\" ou \"A\" a \"Z\""), true},
        {"QR code", [&] { return d.ComandoImprimirQRCode(10, 20, QStringLiteral("x"), 5, 3, 2); }, QStringLiteral("^FO20,10^BQN,2,5,^FDHA,x^FS")},
        {"temperature 0 as 00", [&] { d.Temperatura = 0; return d.ComandoTemperatura(); }, QStringLiteral("~SD00")},
        {"temperature 31", [&] { d.Temperatura = 31; return d.ComandoTemperatura(); }, QStringLiteral("Temperatura deve ser de 0 a 30"), true},
        {"settings", [&] { d.Temperatura = 10; d.BackFeed = bfOff; d.Origem = ogBottom; d.Guilhotina = true; return d.ComandoBackFeed() + d.ComandoOrigem() + d.ComandoGuilhotina() + d.ComandoAvancarEtiqueta(1) + d.ComandoAvancarEtiqueta(0); }, QStringLiteral("~JSO^POI^MMC^PH")},
        {"code pages", [&] { QString r; for (auto p : {pce437, pce850, pce852, pce860, pce1250, pce1252, pceNone}) r += d.ConverterPaginaDeCodigo(p) + QLatin1Char(','); return r; }, QStringLiteral("0,13,13,13,27,27,,")},
        {"bar code kinds", [&] { QString r; for (int i = 0; i <= 10; ++i) r += d.ConverterTipoBarras(i); return r; }, QStringLiteral("E8J2C3AUKM1")},
        {"copies 1000", [&] { return d.ComandoCopias(1000); }, QStringLiteral("NumCopias deve ser de 1 a 999"), true},
        {"CRC-16/XMODEM", [&] { return d.CalcularCRC(QStringLiteral("123456789")); }, QStringLiteral("31C3")},
        {"image names", [&] { QString e; const QString a = TVUVuETQZplII::NomeArquivoImagem(QStringLiteral("logo.bmp"), e); QString f = QStringLiteral("p-c.x"); const QString c = TVUVuETQZplII::NomeArquivoImagem(QStringLiteral("logotipo-grande"), f); QString g; return a + QLatin1Char(',') + c + QLatin1Char(',') + TVUVuETQZplII::NomeArquivoImagem(QStringLiteral("x.png"), g); }, QStringLiteral("LOGO.GRF,LOGOTIPO.PCX,X.PNG")},
        {"image at, memory R: while clearing", [&] { return d.ComandoImprimirImagem(0, 10, 20, QStringLiteral("logo")); }, QStringLiteral("^FO20,10^XGR:LOGO.GRF,1,1^FS")},
        {"image multiplier 11", [&] { return d.ComandoImprimirImagem(11, 10, 20, QStringLiteral("logo")); }, QStringLiteral("Multiplicador Imagem deve ser de 1 a 10"), true},
        {"load logo.bmp: deleted, then a bitmap download", [&] { nome = QStringLiteral("logo.bmp"); return d.ComandoCarregarImagem(bmp, nome, false, QString()) + QLatin1Char('|') + nome; }, QStringLiteral("^IDR:LOGO.GRF^FS~DGR:LOGO.GRF,4,2,C000FFC0|LOGO.GRF")},
        {"load a monochrome PNG", [&] { nome = QStringLiteral("logo"); return d.ComandoCarregarImagem(pngMono, nome, false, QStringLiteral("png")); }, QStringLiteral("^IDR:LOGO.PNG^FS~DYR:LOGO.PNG,P,P,") + QString::number(pngMono.size() + 6) + QStringLiteral(",0,:B64:") + b64 + QLatin1Char(':') + d.CalcularCRC(b64)},
        {"load a monochrome PCX in E: when not clearing", [&] { nome = QStringLiteral("p"); d.LimparMemoria = false; const QString r = d.ComandoCarregarImagem(pcx(1), nome, false, QStringLiteral("pcx")); d.LimparMemoria = true; return r.left(30); }, QStringLiteral("^IDE:P.PCX^FS~DYE:P.PCX,B,X,13")},
        {"load a colour PNG", [&] { nome = QStringLiteral("logo"); return d.ComandoCarregarImagem(png(8, 2), nome, false, QStringLiteral("PNG")); }, QStringLiteral("Imagem não é PNG Monocromático"), true},
        {"load a JPG", [&] { nome = QStringLiteral("logo.jpg"); return d.ComandoCarregarImagem(bmp, nome, false, QString()); }, QStringLiteral("Formato de Imagem deve ser: PNG, BMP, GRF ou PCX e Monocromática"), true},
        {"load a name with a two-letter extension", [&] { nome = QStringLiteral("logo.cx"); return d.ComandoCarregarImagem(bmp, nome, false, QString()); }, QStringLiteral("Formato de Imagem deve ser: PNG, BMP, GRF ou PCX e Monocromática"), true},
        {"delete all outside a label", [&] { return d.ComandoApagarImagem(QStringLiteral("*")); }, QStringLiteral("^XA^IDR:*.*^FS^XZ")},
        {"delete one inside a label, memory E:", [&] { etq.IniciarEtiqueta(); d.LimparMemoria = false; const QString r = d.ComandoApagarImagem(QStringLiteral("lo-go")); d.LimparMemoria = true; etq.Desativar(); return r; }, QStringLiteral("^IDE:LOGO.GRF^FS")},
        {"RFID", [&] { return d.ComandoGravaRFIDHexaDecimal(QStringLiteral("AB^")) + d.ComandoGravaRFIDASCII(QStringLiteral("x")); }, QStringLiteral("^RFW,H^FDAB^^FS^RFW,A^FDx^FS")},
    });
}

TEST_F(VUVuETQDriversTest, Epl2FontsQuotingBarLimitsAndImages)
{
    auto& d = driver<TVUVuETQEpl2>(etqEpl2);
    // With dots, positions and sizes reach the command unconverted. The one row that tests tenths
    // sets the unit back to dots before it returns.
    d.Unidade = etqDots;
    QString nome;
    // Varies the font, the text and the horizontal multiplier, with the rest fixed, so the
    // expected strings differ just in those places.
    auto texto = [&](const char* fonte, const QString& t, int multH = 1) {
        return d.ComandoImprimirTexto(orNormal, QString::fromLatin1(fonte), multH, 1, 0, 0, t, 0, false);
    };
    // The wide bar is passed first but the command has the narrow one first: (6, 5) comes out as
    // 5,6. The other fixed values show as 3 for or270 and N for becPadrao.
    auto barras = [&](const char* tipo, int larga, int fina) {
        return d.ComandoImprimirBarras(or270, QString::fromLatin1(tipo), larga, fina, 0, 0, QStringLiteral("1"), 50, becPadrao);
    };
    // The narrow bar's limits depend on the type: 5 is refused for E30 and accepted for 1, and it
    // may not exceed the wide one. A box is sent by its opposite corner, so 100 by 50 at
    // horizontal 20 and vertical 10 ends at 120,60. The PCX row keeps 32 characters: 18 of the two
    // GK commands, 12 of GM with its size, and the file's first two bytes. Image names lose the
    // dash and are cut to eight characters, "log-otipo12" to LOGOTIPO.
    verificar({
        {"font 0 as 3", [&] { return texto("0", QStringLiteral("x")); }, QStringLiteral("A0,0,0,3,1,1,N,\"x\"")},
        {"an empty font is 3", [&] { return texto("", QStringLiteral("x")); }, QStringLiteral("A0,0,0,3,1,1,N,\"x\"")},
        {"font 5 in upper case", [&] { return texto("5", QStringLiteral("abc")); }, QStringLiteral("A0,0,0,5,1,1,N,\"ABC\"")},
        {"font 6", [&] { return texto("6", QStringLiteral("x")); }, QStringLiteral("Fonte deve ser de \"0\" a \"5\""), true},
        {"a quoted text goes as it is", [&] { return texto("1", QStringLiteral("\"ja\"")); }, QStringLiteral("A0,0,0,1,1,1,N,\"ja\"")},
        {"quotation marks and backslashes escaped", [&] { return texto("1", QStringLiteral("a\"b\\c")); }, QStringLiteral("A0,0,0,1,1,1,N,\"a\\\"b\\\\c\"")},
        {"multiplier 0", [&] { return texto("1", QStringLiteral("x"), 0); }, QStringLiteral("Multiplicador deve ser de 1 a 24"), true},
        {"multiplier 25", [&] { return texto("1", QStringLiteral("x"), 25); }, QStringLiteral("Multiplicador deve ser de 1 a 24"), true},
        {"100 tenths of a mm at 203 dpi", [&] { d.Unidade = etqDecimoDeMilimetros; const QString r = d.ComandoImprimirTexto(or180, QStringLiteral("1"), 2, 3, 100, 100, QStringLiteral("x"), 0, true); d.Unidade = etqDots; return r; }, QStringLiteral("A80,80,2,1,2,3,R,\"x\"")},
        {"E30 with narrow 5", [&] { return barras("E30", 6, 5); }, QStringLiteral("Barra Fina para o Cod.Barras E30 deve ser de 2 a 4"), true},
        {"2G with narrow 2", [&] { return barras("2G", 6, 2); }, QStringLiteral("Barra Fina para o Cod.Barras 2G deve ser de 3 a 4"), true},
        {"1 with narrow 5", [&] { return barras("1", 6, 5); }, QStringLiteral("B0,0,3,1,5,6,50,N,\"1\"")},
        {"2 is not a type of the list", [&] { return barras("2", 6, 5); }, QStringLiteral("B0,0,3,2,5,6,50,N,\"1\"")},
        {"1 with narrow 11", [&] { return barras("1", 20, 11); }, QStringLiteral("Barra Fina para o Cod.Barras 1 deve ser de 1 a 10"), true},
        {"wide 31", [&] { return barras("1", 31, 2); }, QStringLiteral("Barra Larga deve ser de 2 a 30"), true},
        {"narrow 3 with wide 2", [&] { return barras("1", 2, 3); }, QStringLiteral("Barra Fina deve ser inferior ou Igual a Barra Larga"), true},
        {"bar code shown", [&] { return d.ComandoImprimirBarras(orNormal, QStringLiteral("E30"), 4, 2, 5, 6, QStringLiteral("789"), 40, becSIM); }, QStringLiteral("B6,5,0,E30,2,4,40,B,\"789\"")},
        {"speed -1, 0", [&] { d.Velocidade = -1; const QString r = d.ComandoVelocidade(); d.Velocidade = 0; return r + d.ComandoVelocidade(); }, QStringLiteral("S0")},
        {"speed 7", [&] { d.Velocidade = 7; return d.ComandoVelocidade(); }, QStringLiteral("Velocidade deve ser de 0 a 6"), true},
        {"origin none, top, bottom", [&] { d.Velocidade = -1; QString r; for (auto o : {ogNone, ogTop, ogBottom}) { d.Origem = o; r += d.ComandoOrigem(); } return r; }, QStringLiteral("ZBZTZB")},
        {"temperature 16", [&] { d.Temperatura = 16; return d.ComandoTemperatura(); }, QStringLiteral("Temperatura deve ser de 0 a 15"), true},
        {"settings", [&] { d.Temperatura = 8; d.BackFeed = bfOn; d.Guilhotina = true; d.PaginaDeCodigo = pce860; return d.ComandoTemperatura() + d.ComandoBackFeed() + d.ComandoGuilhotina() + d.ComandoPaginaDeCodigo(); }, QStringLiteral("D8JFOCI8,3,001")},
        {"a box ends at its corner", [&] { return d.ComandoImprimirCaixa(10, 20, 100, 50, 1, 0, 9); }, QStringLiteral("X20,10,1,120,60")},
        {"a line", [&] { return d.ComandoImprimirLinha(10, 20, 100, 3); }, QStringLiteral("LO20,10,100,3")},
        {"QR code", [&] { return d.ComandoImprimirQRCode(10, 20, QStringLiteral("x"), 4, 1, 2); }, QStringLiteral("b20,10,Q,m2,s4,eM,iA,\"x\"")},
        {"the feed has no effect", [&] { d.Avanco = 5; return d.ComandosFinalizarEtiqueta(2, 9); }, QStringLiteral("P2")},
        {"copies 65536", [&] { return d.ComandoCopias(65536); }, QStringLiteral("NumCopias deve ser de 1 a 65535"), true},
        {"bar code kinds", [&] { QString r; for (int i = 0; i <= 10; ++i) r += d.ConverterTipoBarras(i) + QLatin1Char(','); return r; }, QStringLiteral("E30,E80,,2,1,3,9,UA0,K,L,,")},
        {"image at", [&] { return d.ComandoImprimirImagem(4, 10, 20, QStringLiteral("log-otipo12")); }, QStringLiteral("GG20,10,\"LOGOTIPO\"")},
        {"load a BMP", [&] { nome = QStringLiteral("logo"); return d.ComandoCarregarImagem(bmpMonocromatico(), nome, false, QStringLiteral("BMP")); }, QStringLiteral("Imagem não é PCX Monocromática"), true},
        {"load a colour PCX", [&] { nome = QStringLiteral("logo"); return d.ComandoCarregarImagem(pcx(8), nome, false, QString()); }, QStringLiteral("Imagem não é PCX Monocromática"), true},
        {"load a PCX", [&] { nome = QStringLiteral("lo-go"); return d.ComandoCarregarImagem(pcx(1), nome, false, QString()).left(32) + QLatin1Char('|') + nome; }, QStringLiteral("GK\"LOGO\"\nGK\"LOGO\"\nGM\"LOGO\"130\n") + b("\x0A\x05") + QStringLiteral("|LOGO")},
        {"delete one, all", [&] { return d.ComandoApagarImagem(QStringLiteral("lo-go")) + d.ComandoApagarImagem(QStringLiteral("*")); }, QStringLiteral("GK\"LOGO\"\nGK\"LOGO\"\nGK\"*\"\n")},
    });
}

TEST_F(VUVuETQDriversTest, EscLabelSettingsColourAndImages)
{
    auto& d = driver<TVUVuETQEscLabel>(etqEscLabel);
    QString nome;
    // Eight bits and colour type 2: ZPL II refuses this same picture as not monochrome, while here
    // it must load.
    const QByteArray pngCor = png(8, 2);
    // The order carries the resolution: the 600 dpi row ends at 300 and the dimensions row sets
    // 203, which the coloured line needs for its 10 tenths to be 8 dots. At 203 dpi the dimensions
    // 100 and 30 become 80 and 24, and the one left at zero sends no command. The line's row puts
    // the colour back to opaque black. The PNG goes into R: even with LimparMemoria false, where
    // ZPL II would use E:, and is sent as its 33 raw bytes instead of base64.
    verificar({
        {"temperature 40 has no command", [&] { d.Temperatura = 40; return d.ComandoTemperatura(); }, QString()},
        {"speed 14", [&] { d.Velocidade = 14; return d.ComandoVelocidade(); }, QStringLiteral("^S(CMP,S,14")},
        {"speed 15", [&] { d.Velocidade = 15; return d.ComandoVelocidade(); }, QStringLiteral("Velocidade deve ser de 1 a 14"), true},
        {"speed 0 sends none", [&] { d.Velocidade = 0; return d.ComandoVelocidade(); }, QString()},
        {"600 dpi", [&] { d.DPI = dpi600; const QString r = d.ComandoResolucao(); d.DPI = dpi300; return r + QLatin1Char('|') + d.ComandoResolucao(); }, QStringLiteral("^S(CLR,R,600\r\n^S(CLR,P,600\r\n^S(CLR,Z,600|^S(CLR,R,300\r\n^S(CLR,P,300\r\n^S(CLR,Z,300")},
        {"label detection", [&] { QString r; for (auto m : {mdeNone, mdeGap, mdeBlackMark}) { d.DeteccaoEtiqueta = m; r += d.ComandoDeteccaoEtiqueta(); } return r; }, QStringLiteral("^S(CLM,D,N^S(CLM,D,W^S(CLM,D,M")},
        {"dimensions set, in dots", [&] { d.DPI = dpi203; d.Dimensoes.DimensaoP = 100; d.Dimensoes.DimensaoG = 30; d.Dimensoes.DimensaoL = 0; return d.ComandoDimensoes(); }, QStringLiteral("^S(CLS,P,80\r\n^S(CLS,G,24")},
        {"code page 1250", [&] { d.PaginaDeCodigo = pce1250; const QString r = d.ComandoPaginaDeCodigo(); d.PaginaDeCodigo = pce1252; return r + d.ComandoPaginaDeCodigo(); }, QStringLiteral("^CI31^CI27")},
        {"the colour in a line", [&] { d.CorFrente.SetCor(0x0000FF); d.CorFrente.Opacidade = 128; const QString r = d.ComandoImprimirLinha(0, 0, 10, 10); d.CorFrente.SetCor(0); d.CorFrente.Opacidade = 255; return r; }, QStringLiteral("^FO0,0^F(C255,0,0,128,D,255,255,255,0,D^GB8,8,8,B,0^FS")},
        {"copies 99999999", [&] { return d.ComandoCopias(99999999); }, QStringLiteral("^PQ99999999")},
        {"copies 100000000", [&] { return d.ComandoCopias(100000000); }, QStringLiteral("NumCopias deve ser de 1 a 99999999"), true},
        {"RFID silent", [&] { return d.ComandoGravaRFIDHexaDecimal(QStringLiteral("AB")) + d.ComandoGravaRFIDASCII(QStringLiteral("x")); }, QString()},
        {"a colour PNG loads, always into R:", [&] { nome = QStringLiteral("logo"); d.LimparMemoria = false; const QString r = d.ComandoCarregarImagem(pngCor, nome, false, QStringLiteral("PNG")); d.LimparMemoria = true; return r; }, QStringLiteral("^IDR:LOGO.PNG^FS~DYR:LOGO.PNG,B,P,33,0,") + QString::fromLatin1(pngCor)},
        {"not a PNG", [&] { nome = QStringLiteral("logo.png"); return d.ComandoCarregarImagem(pcx(1), nome, false, QString()); }, QStringLiteral("Imagem não é PNG"), true},
        {"a BMP as ZPL II does", [&] { nome = QStringLiteral("logo.bmp"); return d.ComandoCarregarImagem(bmpMonocromatico(), nome, false, QString()); }, QStringLiteral("^IDR:LOGO.GRF^FS~DGR:LOGO.GRF,4,2,C000FFC0")},
    });
    // The colour's parts follow its value: red low, green, blue high.
    TVUVuETQCor c;
    // Three different bytes, so that two parts exchanged with each other would show.
    c.SetCor(0x123456);
    EXPECT_EQ(c.Vermelho, 0x56);
    EXPECT_EQ(c.Verde, 0x34);
    EXPECT_EQ(c.Azul, 0x12);
}

} // namespace
