/*
 * Prepares text for printers and logs: control bytes made readable, accents folded, code pages
 * converted, lines wrapped and masks filled, plus a file name, a checksum and rounding. The
 * functions share no state and need no order of calls. Encoded text is a QString with one
 * character per byte, as CodificarPagina returns it and DecodificarPagina expects it. Page 0 means
 * no conversion: encoding then strips accents, and decoding returns the bytes untouched.
 */
#include "VUVuUtil.h"

#include "framework/data/Acentos.h"
#include "framework/data/Arredondamento.h"
#include "platform/FileUtil.h"

#include <QDateTime>

#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <iconv.h>
#include <stdexcept>

namespace tavoren {

// ESC @ LF comes out as [ESC]@[LF], and a value without a name, such as 200, as [200]. A literal
// '[' is kept, so the result cannot be turned back into bytes with certainty.
QString TraduzirBytesLog(const QString& Bytes)
{
    QString out;
    out.reserve(Bytes.size());
    for (QChar ch : Bytes) {
        const ushort b = ch.unicode();
        const char* nome = nullptr;
        switch (b) {
        case 0: nome = "NUL"; break;
        case 1: nome = "SOH"; break;
        case 2: nome = "STX"; break;
        case 3: nome = "ETX"; break;
        case 5: nome = "ENQ"; break;
        case 6: nome = "ACK"; break;
        case 8: nome = "BS"; break;
        case 9: nome = "TAB"; break;
        case 10: nome = "LF"; break;
        case 12: nome = "FF"; break;
        case 13: nome = "CR"; break;
        case 17: nome = "WAK"; break;
        case 21: nome = "NAK"; break;
        case 27: nome = "ESC"; break;
        case 28: nome = "FS"; break;
        case 29: nome = "GS"; break;
        default: break;
        }
        if (nome)
            out += QLatin1Char('[') + QLatin1String(nome) + QLatin1Char(']');
        else if (b >= 32 && b <= 126)
            out += ch;
        else
            out += QLatin1Char('[') + QString::number(b) + QLatin1Char(']');
    }
    return out;
}

void GravarLinhaLog(const QString& Arquivo, const QString& Texto)
{
    if (Arquivo.isEmpty())
        return;
    const QString agora = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM hh:mm:ss:zzz"));
    appendOwnerOnly(Arquivo, (QStringLiteral("-- ") + agora + QLatin1Char(' ') + Texto + QStringLiteral("\r\n")).toUtf8());
}

namespace {

// `Texto` with the letters `plana` folds replaced by their plain letter, and anything else outside the printable
// range but backspace, line feed and carriage return as a blank.
template <class Dobra> QString trocarAcentos(const QString& Texto, Dobra plana)
{
    QString out;
    out.reserve(Texto.size());
    for (QChar ch : Texto) {
        const char16_t c = ch.unicode();
        // Zero from `plana` means the letter is not folded. One character goes out for each that
        // comes in, so column positions hold.
        if (const char16_t p = plana(c))
            out += QChar(p);
        else if ((c >= 32 && c <= 126) || c == 8 || c == 10 || c == 13)
            out += ch;
        else
            out += QLatin1Char(' ');
    }
    return out;
}

// The ranges take in Æ as A and æ as a. Letters left out, such as Ø or ß, return 0 and end up as a
// blank.
char16_t letraLatin1SemAcento(char16_t c)
{
    if (c >= 0xC0 && c <= 0xC6) return u'A';
    if (c >= 0xE0 && c <= 0xE6) return u'a';
    if (c >= 0xC8 && c <= 0xCB) return u'E';
    if (c >= 0xE8 && c <= 0xEB) return u'e';
    if (c >= 0xCC && c <= 0xCF) return u'I';
    if (c >= 0xEC && c <= 0xEF) return u'i';
    if (c >= 0xD2 && c <= 0xD6) return u'O';
    if (c >= 0xF2 && c <= 0xF6) return u'o';
    if (c >= 0xD9 && c <= 0xDC) return u'U';
    if (c >= 0xF9 && c <= 0xFC) return u'u';
    switch (c) {
    case 0xC7: return u'C';
    case 0xE7: return u'c';
    case 0xD1: return u'N';
    case 0xF1: return u'n';
    case 0xDD: return u'Y';
    case 0xFD: return u'y';
    default: return 0;
    }
}

} // namespace

QString TiraAcentos(const QString& Texto)
{
    return trocarAcentos(Texto, [](char16_t c) { return detail::LetraSemAcento(c); });
}

QString TiraAcentosLatin1(const QString& Texto)
{
    return trocarAcentos(Texto, letraLatin1SemAcento);
}

namespace {

QByteArray nomeIconv(int pagina)
{
    switch (pagina) {
    case 850: return "IBM850";
    case 28591: return "ISO-8859-1";
    case 20127: return "ASCII";
    case 65001: return "UTF-8";
    default: return "CP" + QByteArray::number(pagina);
    }
}

QByteArray converter(const QByteArray& entrada, const QByteArray& de, const QByteArray& para)
{
    iconv_t cd = iconv_open(para.constData(), de.constData());
    if (cd == iconv_t(-1))
        throw std::runtime_error("Página de código não suportada: " + para.toStdString() + " / " + de.toStdString());
    QByteArray saida;
    QByteArray bloco(4 * entrada.size() + 16, Qt::Uninitialized);
    char* in = const_cast<char*>(entrada.constData());
    size_t inLeft = size_t(entrada.size());
    while (inLeft > 0) {
        char* out = bloco.data();
        size_t outLeft = size_t(bloco.size());
        const size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
        // Keep what was converted before looking at the error: iconv has moved `in` past it, and
        // the '?' must land after it. On E2BIG the next turn goes on from there with the block
        // emptied.
        saida.append(bloco.constData(), bloco.size() - qsizetype(outLeft));
        if (r == size_t(-1)) {
            if (errno == E2BIG)
                continue;
            // A character the other side cannot hold: a question mark in its place, and on.
            saida.append('?');
            // Skip one whole UTF-8 character (or one byte of a single-byte page).
            int passo = 1;
            if (de == "UTF-8") {
                const auto b = uchar(*in);
                passo = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            }
            // A character cut off at the end has fewer bytes than its lead byte announces; without
            // this limit inLeft would wrap round to a huge value.
            passo = int(std::min<size_t>(size_t(passo), inLeft));
            in += passo;
            inLeft -= size_t(passo);
        }
    }
    iconv_close(cd);
    return saida;
}

} // namespace

// With page 850, "é" goes in as the UTF-8 bytes C3 A9 and comes back as the one character 0x82;
// with 65001 it comes back as two characters. A page iconv does not know throws
// std::runtime_error.
QString CodificarPagina(const QString& Texto, int Pagina)
{
    if (Pagina == 0)
        return TiraAcentos(Texto);
    return QString::fromLatin1(converter(Texto.toUtf8(), "UTF-8", nomeIconv(Pagina) + "//TRANSLIT"));
}

QString DecodificarPagina(const QString& Bytes, int Pagina)
{
    if (Pagina == 0)
        return Bytes;
    return QString::fromUtf8(converter(Bytes.toLatin1(), nomeIconv(Pagina), "UTF-8"));
}

// Colunas counts visible characters; 0 or less turns wrapping off, and MaxLinhas of 0 or less sets
// no limit. With 10 columns, "abcd efghijk" reaches the limit at 'j', is cut at the blank and
// gives "abcd" and "efghijk". Text that is not empty gets a final line break.
QString AjustaLinhas(const QString& Texto, int Colunas, int MaxLinhas)
{
    if (Texto.isEmpty())
        return {};
    QString texto = Texto;
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (texto.endsWith(QLatin1Char('\n')))
        texto.chop(1);  // the last line's own break, not an empty line after it
    static const QRegularExpression tag(QStringLiteral("^</?[A-Za-z_][A-Za-z0-9_]*>"));
    QStringList linhas;
    for (const QString& paragrafo : texto.split(QLatin1Char('\n'))) {
        // Pieces of the paragraph: tags (no width) and characters.
        QString atual;
        int visiveis = 0;
        int ultimoEspaco = -1;  // position in `atual` of the last blank, and the visible count before it
        int visiveisAteEspaco = 0;
        for (int i = 0; i < paragrafo.size();) {
            // Tags are taken before the limit is tested, so a closing tag right after the last
            // column stays on the line it closes.
            if (paragrafo[i] == QLatin1Char('<')) {
                const auto m = tag.match(QStringView(paragrafo).mid(i));
                if (m.hasMatch()) {
                    atual += m.captured(0);
                    i += int(m.capturedLength(0));
                    continue;
                }
            }
            if (Colunas > 0 && visiveis == Colunas) {
                if (paragrafo[i] == QLatin1Char(' ')) {
                    linhas << atual;
                    atual.clear();
                    visiveis = 0;
                    ultimoEspaco = -1;
                    ++i;
                    continue;
                }
                // A blank at position 0 is no break point, as cutting there would give an empty
                // line.
                if (ultimoEspaco > 0) {
                    linhas << atual.left(ultimoEspaco);
                    atual = atual.mid(ultimoEspaco + 1);
                    // Position and count differ once a tag is in the line, hence two variables:
                    // ultimoEspaco cuts the string, visiveisAteEspaco corrects the count. For
                    // "abcd efghijk", 10 - (4 + 1) leaves 5, the length of "efghi".
                    visiveis -= visiveisAteEspaco + 1;
                } else {
                    linhas << atual;
                    atual.clear();
                    visiveis = 0;
                }
                ultimoEspaco = -1;
            }
            if (paragrafo[i] == QLatin1Char(' ')) {
                ultimoEspaco = int(atual.size());
                visiveisAteEspaco = visiveis;
            }
            atual += paragrafo[i];
            ++visiveis;
            ++i;
        }
        linhas << atual;
    }
    if (MaxLinhas > 0 && linhas.size() > MaxLinhas)
        linhas = linhas.mid(0, MaxLinhas);
    return linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The mask sets the width: positions holding Letra take Valor, the others copy Linha, or a blank
// where Linha is too short. With mask "***" and Letra '*', "1234" gives "234" when Direita and
// "123" otherwise, so what does not fit is dropped.
QString PreencherMascara(const QString& Linha, const QString& Mascara, QChar Letra, bool Direita, const QString& Valor)
{
    QString out(Mascara.size(), QLatin1Char(' '));
    for (int i = 0; i < Mascara.size(); ++i)
        if (Mascara[i] != Letra && i < Linha.size())
            out[i] = Linha[i];
    if (Direita) {
        int v = int(Valor.size()) - 1;
        for (int i = int(Mascara.size()) - 1; i >= 0; --i)
            if (Mascara[i] == Letra)
                out[i] = v >= 0 ? Valor[v--] : QChar(u' ');
    } else {
        int v = 0;
        for (int i = 0; i < Mascara.size(); ++i)
            if (Mascara[i] == Letra)
                out[i] = v < Valor.size() ? Valor[v++] : QChar(u' ');
    }
    return out;
}

// For 25 December 2023 the extension is PCN: 25 is P, 12 is C and 23 is N. Values are held to
// 0..35 so that each takes one character.
QString NomeArqCAT52(const QString& Prefixo, const QString& NumSerie, const QDate& Data)
{
    auto base36 = [](int v) -> QChar {
        if (v < 0)
            v = 0;
        if (v > 35)
            v = 35;
        return v < 10 ? QChar(u'0' + v) : QChar(u'A' + (v - 10));
    };
    QString prefixo = Prefixo.trimmed().left(3);
    prefixo = prefixo.leftJustified(3, QLatin1Char('1'));
    // The last five characters are taken before trimming, so blanks at their ends turn into
    // leading zeros.
    const QString serie = NumSerie.right(5).trimmed().rightJustified(5, QLatin1Char('0'));
    return prefixo + serie + QLatin1Char('.') + base36(Data.day()) + base36(Data.month()) + base36(Data.year() % 100);
}

// Works from the lowest bit up, starting at 0, so no bytes give 0. The single byte 0x01 gives
// 0xC0C1.
quint16 CRC16ARC(const QByteArray& Bytes)
{
    quint16 crc = 0;
    for (const char c : Bytes) {
        // The cast keeps a char of 0x80 or more from being sign-extended into the high byte.
        crc ^= quint8(c);
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

double ArredondaMeio(double Valor, int Casas)
{
    const double p = std::pow(10.0, Casas);
    // Through the 15-digit decimal text, so 2.675 (2.67499... as a double) rounds as written.
    const double escalado = QString::number(std::fabs(Valor) * p, 'g', 15).toDouble();
    // For 1.005 to 2 places the product 100.49999999999999 has become 100.5, and floor(101.0) /
    // 100 gives 1.01. Working on the absolute value sends halves away from zero on both sides:
    // -1.005 gives -1.01.
    const double r = std::floor(escalado + 0.5) / p;
    return Valor < 0 ? -r : r;
}

double ArredondaABNT(double Valor, int Casas)
{
    return ArredondarValor(Valor, Casas);
}

double TruncaCasas(double Valor, int Casas)
{
    const double p = std::pow(10.0, Casas);
    // A product can fall just short of a whole number: 0.29 * 100 is 28.999999999999996, which
    // trunc alone would make 28. Rounding to 9 places first brings it to 29. Negative values are
    // cut towards zero.
    return std::trunc(ArredondarValor(Valor * p, 9)) / p;
}

} // namespace tavoren
