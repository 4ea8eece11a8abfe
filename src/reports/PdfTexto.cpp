/*
 * Builds a PDF in memory and writes it to disk in one go. Fonte resolves a font to an embedded
 * face and a size; Texto turns characters into glyph codes, splits them into runs of one face and
 * hands each run to trecho, which appends operators to the open page, while Linha fills a separate
 * buffer. On the way each face records the glyphs drawn with it. Gravar cuts the faces down to
 * those glyphs, numbers the objects and notes their offsets for the cross-reference table, so
 * drawing has to be finished before it is called.
 */
#include "PdfTexto.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

namespace tavoren {

namespace {

// Marks a character not yet looked up. It cannot be 0, because glyph 0 is a valid cached answer:
// the font lacks the character.
constexpr quint32 kDesconhecido = 0xFFFFFFFFu;

// Font tables are big-endian. A read outside the table gives 0 instead of touching memory beyond
// it, so an absent or short table reads as zeros; TFace's constructor relies on this when "maxp"
// or "hhea" is missing.
quint16 u16(const QByteArray& t, qsizetype p)
{
    if (p < 0 || p + 2 > t.size())
        return 0;
    return quint16((uchar(t[p]) << 8) | uchar(t[p + 1]));
}
qint16 s16(const QByteArray& t, qsizetype p) { return qint16(u16(t, p)); }
quint32 u32(const QByteArray& t, qsizetype p) { return (quint32(u16(t, p)) << 16) | u16(t, p + 2); }
// Unlike u16 this checks no bounds: the caller guarantees that both bytes exist. subconjunto does
// so by refusing a "head" table under 54 bytes.
void poe16(QByteArray& t, qsizetype p, quint16 v)
{
    t[p] = char(v >> 8);
    t[p + 1] = char(v);
}
void poe32(QByteArray& t, qsizetype p, quint32 v)
{
    poe16(t, p, quint16(v >> 16));
    poe16(t, p + 2, quint16(v));
}
void junta16(QByteArray& t, quint16 v)
{
    t += char(v >> 8);
    t += char(v);
}
void junta32(QByteArray& t, quint32 v)
{
    junta16(t, quint16(v >> 16));
    junta16(t, quint16(v));
}

// A position or size as the page writes it, into `d`: two decimals, a hundredth of a point. The end of what it wrote.
char* numero(char* d, double v)
{
    // Works in whole hundredths, which keeps the digits exact and drops useless zeros: 12.5
    // becomes 1250 and prints as 12.5, 12.05 becomes 1205 and prints as 12.05. A value such as
    // -0.004 rounds to 0 before the sign is looked at, so it prints as 0 without a minus.
    qint64 c = std::llround(v * 100);
    if (c < 0) {
        *d++ = '-';
        c = -c;
    }
    char invertido[24];
    int n = 0;
    qint64 inteiro = c / 100;
    do {
        invertido[n++] = char('0' + inteiro % 10);
        inteiro /= 10;
    } while (inteiro);
    // The digits were produced last one first, so they are copied out backwards.
    while (n)
        *d++ = invertido[--n];
    if (const int centesimos = int(c % 100)) {
        *d++ = '.';
        *d++ = char('0' + centesimos / 10);
        if (centesimos % 10)
            *d++ = char('0' + centesimos % 10);
    }
    return d;
}
void numero(QByteArray& b, double v)
{
    char d[32];
    b.append(d, numero(d, v) - d);
}

const char kHex[] = "0123456789ABCDEF";
// Writes the low 16 bits as four digits, highest first: 0x2A5 gives 02A5. Higher bits are dropped,
// so a character above U+FFFF has to be split into surrogates by the caller, as paraUnicode does.
char* hex4(char* d, quint32 v)
{
    for (int s = 12; s >= 0; s -= 4)
        *d++ = kHex[(v >> s) & 0xF];
    return d;
}
void hex4(QByteArray& b, quint32 v)
{
    char d[4];
    b.append(d, hex4(d, v) - d);
}

// The sfnt checksum: the sum of the big-endian 32-bit words, wrapping on overflow. Bytes missing
// from the last word count as zero, so a table gives the same sum before and after its padding.
// The five bytes 00 00 00 01 02 give 0x00000001 + 0x02000000 = 0x02000001.
quint32 somaTabela(const QByteArray& t)
{
    quint32 soma = 0;
    for (qsizetype p = 0; p < t.size(); p += 4) {
        quint32 w = 0;
        for (int k = 0; k < 4; ++k)
            w = (w << 8) | (p + k < t.size() ? uchar(t[p + k]) : 0);
        soma += w;
    }
    return soma;
}

// A stream's data as the PDF stores it: deflated at the fastest level (qCompress's own length prefix dropped; what
// follows is the zlib stream FlateDecode reads).
QByteArray comprimido(const QByteArray& dados) { return qCompress(dados, 1).mid(4); }

} // namespace

// A family and weight, embedded once whatever its sizes: the glyphs used, each with its width and the character it
// stands for.
struct TPdfTexto::TFace {
    explicit TFace(const QRawFont& f) : bruta(f)
    {
        // Kept at 1 or more because widths and metrics are divided by it.
        unidades = std::max(1, int(std::lround(bruta.unitsPerEm())));
        hhea = bruta.fontTable("hhea");
        hmtx = bruta.fontTable("hmtx");
        glifos = std::max<int>(1, u16(bruta.fontTable("maxp"), 4)); // one at least: the missing glyph
        // The number of full entries in "hmtx". At least one, so that metricas - 1 in largura is
        // not negative.
        metricas = std::max<int>(1, u16(hhea, 34));
        porCaractere.assign(0x10000, kDesconhecido);
        usados.assign(glifos, false);
        caractere.assign(glifos, 0);
        // The name goes into the PDF straight after a slash with no escaping, so just ASCII
        // letters, digits and hyphens are kept: family "DejaVu Sans" with style "Bold" becomes
        // DejaVuSans-Bold.
        QString n = bruta.familyName();
        const QString estilo = bruta.styleName();
        if (!estilo.isEmpty() && estilo != QLatin1String("Regular") && estilo != QLatin1String("Book"))
            n += u'-' + estilo;
        for (const QChar c : n)
            if (c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'-'))
                nome += char(c.unicode());
        if (nome.isEmpty())
            nome = "Fonte";
    }

    // The result is below `glifos`, so callers may index `usados` and `caractere` with it
    // unchecked; 0 means the font lacks the character. Answers for the basic plane are cached,
    // including 0; a character above it is looked up on each call.
    quint32 glifo(char32_t c)
    {
        if (c < 0x10000 && porCaractere[c] != kDesconhecido)
            return porCaractere[c];
        QChar par[2];
        int n = 1;
        if (c >= 0x10000) {
            par[0] = QChar::highSurrogate(c);
            par[1] = QChar::lowSurrogate(c);
            n = 2;
        } else {
            par[0] = QChar(char16_t(c));
        }
        quint32 g[2] = {0, 0};
        // Goes in as the room in `g` and comes back as the number of glyphs found.
        int ng = 2;
        if (!bruta.glyphIndexesForChars(par, n, g, &ng) || ng < 1 || g[0] >= quint32(glifos))
            g[0] = 0;
        if (c < 0x10000)
            porCaractere[c] = g[0];
        return g[0];
    }
    // The width of a glyph in thousandths of the em, from the font's own horizontal metrics.
    int largura(quint32 g) const
    {
        // Each full entry takes 4 bytes, the advance first. Glyphs past the last full entry share
        // its advance, hence the min. An advance of 1229 units in a font of 2048 per em gives 600.
        const int i = std::min<int>(int(g), metricas - 1);
        return int(std::lround(u16(hmtx, qsizetype(i) * 4) * 1000.0 / unidades));
    }

    QRawFont bruta;
    QByteArray nome, hhea, hmtx;
    int unidades = 1000, glifos = 0, metricas = 1;
    std::vector<quint32> porCaractere; // the glyph of each character of the basic plane, kDesconhecido until asked
    std::vector<bool> usados;
    std::vector<char32_t> caractere; // the character each glyph used was drawn for
};

TPdfTexto::TPdfTexto(const QSizeF& Pagina, const QString& Titulo) : m_tamanho(Pagina), m_titulo(Titulo)
{
    m_paginas.emplace_back();
}

TPdfTexto::~TPdfTexto() = default;

// Returns the index of the embedded face for a font, adding it if it is new. The index stays valid
// because faces are not removed, and it also names the font in the PDF as /F followed by that
// number.
int TPdfTexto::face(const QFont& f)
{
    // Glyphs are embedded as TrueType outlines: a family without them is drawn in the first sans that has them.
    QRawFont bruta = QRawFont::fromFont(f);
    for (const char* familia : {"DejaVu Sans", "Liberation Sans", "Arial"}) {
        if (!bruta.fontTable("glyf").isEmpty())
            break;
        QFont outra(f);
        outra.setFamily(QString::fromLatin1(familia));
        bruta = QRawFont::fromFont(outra);
    }
    // Compares what the resolved fonts report, not what was asked for, so two requests that end in
    // the same family and style share one face and are embedded once.
    for (size_t i = 0; i < m_faces.size(); ++i)
        if (m_faces[i]->bruta.familyName() == bruta.familyName() && m_faces[i]->bruta.styleName() == bruta.styleName())
            return int(i);
    m_faces.push_back(std::make_unique<TFace>(bruta));
    // m_reservas is indexed by the same number as m_faces, so the two must grow together. The
    // empty list means that no fallback search has been made yet.
    m_reservas.emplace_back();
    return int(m_faces.size()) - 1;
}

int TPdfTexto::reserva(int Face, char32_t c)
{
    if (m_reservas[size_t(Face)].empty()) {
        // Made once for a face, the first time it lacks a character.
        QFont base = m_faces[size_t(Face)]->bruta.familyName();
        base.setWeight(QFont::Weight(m_faces[size_t(Face)]->bruta.weight()));
        // The list is built in a local and stored at the end: face() may append to m_faces and
        // m_reservas, which can move their storage, so no reference into either may be held across
        // that call.
        std::vector<int> faces;
        for (const char* familia : {"DejaVu Sans", "Noto Sans", "Noto Sans Symbols", "Noto Sans Symbols2",
                                    "Droid Sans Fallback", "FreeSans", "FreeSerif", "Liberation Sans"}) {
            QFont outra(base);
            outra.setFamily(QString::fromLatin1(familia));
            const QRawFont bruta = QRawFont::fromFont(outra);
            if (bruta.familyName() != outra.family() || bruta.fontTable("glyf").isEmpty())
                continue; // not installed (another family stood in) or without TrueType outlines
            const int f = face(outra);
            if (f != Face)
                faces.push_back(f);
        }
        // When nothing suitable is found the face itself is stored as a marker. An empty list
        // would start the search again at each missing character; the loop below skips the marker
        // and ends in -1.
        m_reservas[size_t(Face)] = faces.empty() ? std::vector<int>{Face} : faces;
    }
    for (const int f : m_reservas[size_t(Face)])
        if (f != Face && m_faces[size_t(f)]->glifo(c) != 0)
            return f;
    return -1;
}

// Each call adds an entry, even for a font given before, so call it once per font and keep the
// number. The face behind it is shared between sizes.
int TPdfTexto::Fonte(const QFont& Fonte)
{
    const int indice = face(Fonte);
    // A QFont set in pixels reports a point size of -1; its pixel size is then taken as points.
    const double pontos = Fonte.pointSizeF() > 0 ? Fonte.pointSizeF() : Fonte.pixelSize();
    // The line's metrics as the font engine gives them at this size on a page of 72 points an inch.
    QRawFont medida = m_faces[size_t(indice)]->bruta;
    medida.setPixelSize(pontos);
    m_fontes.push_back({indice, pontos, medida.ascent(), medida.ascent() + medida.descent()});
    return int(m_fontes.size()) - 1;
}

double TPdfTexto::Ascendente(int Fonte) const { return m_fontes.at(size_t(Fonte)).ascendente; }
double TPdfTexto::Altura(int Fonte) const { return m_fontes.at(size_t(Fonte)).altura; }

// Appends one run, already in hexadecimal, to the last page. All texts of a page end up in one
// text object, so the font and the position left by one run are the starting state of the next.
void TPdfTexto::trecho(int Face, double Pontos, double X, double Y, const QByteArray& Glifos)
{
    TPagina& pg = m_paginas.back();
    QByteArray& b = pg.textos;
    // The font operator is written just when the face or size changes. This holds as long as
    // m_faceAtual and m_pontosAtual describe the open page.
    if (Face != m_faceAtual || Pontos != m_pontosAtual) {
        b += "/F" + QByteArray::number(Face) + ' ';
        numero(b, Pontos);
        b += " Tf\n";
        m_faceAtual = Face;
        m_pontosAtual = Pontos;
    }
    // Each text moves from where the one before it started: on the same line only along it.
    const double y = m_tamanho.height() - Y;
    const qsizetype antes = b.size();
    // Room is made first and the run written through a raw pointer; the last resize cuts the
    // buffer to what was used. Nothing may change b in between, or d would dangle.
    b.resize(antes + 48 + Glifos.size());
    char* d = b.data() + antes;
    d = numero(d, X - pg.x);
    *d++ = ' ';
    d = numero(d, y - pg.y);
    pg.x = X;
    pg.y = y;
    std::memcpy(d, " Td <", 5);
    d += 5;
    std::memcpy(d, Glifos.constData(), size_t(Glifos.size()));
    d += Glifos.size();
    std::memcpy(d, "> Tj\n", 6);
    d += 6;
    b.resize(d - b.data());
}

void TPdfTexto::Texto(int Fonte, double X, double Y, const QString& Texto)
{
    if (Texto.isEmpty())
        return;
    // This reference survives the loop although reserva may add faces: that grows m_faces and
    // m_reservas, not m_fontes.
    const TTamanho& t = m_fontes.at(size_t(Fonte));
    // The text as runs of one face each: nearly always one, in the font asked for.
    int face = t.face;
    double x = X, largura = 0;
    QByteArray glifos;
    glifos.reserve(4 * Texto.size());
    const qsizetype n = Texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = Texto[i].unicode();
        // A surrogate pair is joined into one character and uses up two positions of the string. A
        // surrogate without its partner is passed on as it is.
        if (QChar::isHighSurrogate(c) && i + 1 < n && Texto[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), Texto[++i].unicode());
        int f = t.face;
        quint32 g = m_faces[size_t(f)]->glifo(c);
        // Control characters and the space are not searched for in other families. When no
        // fallback has the character, g stays 0 and the missing glyph is drawn.
        if (g == 0 && c > 0x20)
            if (const int r = reserva(t.face, c); r >= 0) {
                f = r;
                g = m_faces[size_t(f)]->glifo(c);
            }
        // A change of face closes the run. The next one starts where the viewer will have ended
        // it: three glyphs of width 600 at 10 points move x by 1800 * 10 / 1000 = 18 points. These
        // are the widths Gravar writes into the font, so both agree.
        if (f != face) {
            if (!glifos.isEmpty())
                trecho(face, t.pontos, x, Y, glifos);
            x += largura * t.pontos / 1000;
            glifos.clear();
            largura = 0;
            face = f;
        }
        TFace& fa = *m_faces[size_t(f)];
        // The first character drawn with a glyph is the one it maps back to; a second character
        // sharing the glyph is extracted as the first.
        if (!fa.usados[g]) {
            fa.usados[g] = true;
            fa.caractere[g] = c;
        }
        hex4(glifos, g);
        largura += fa.largura(g);
    }
    trecho(face, t.pontos, x, Y, glifos);
}

void TPdfTexto::Linha(double X1, double X2, double Y, double Espessura)
{
    // Rules have a buffer of their own because path operators are not allowed inside a text
    // object. Gravar puts them before the texts, so text is painted over them.
    QByteArray& b = m_paginas.back().linhas;
    numero(b, Espessura);
    b += " w ";
    const double y = m_tamanho.height() - Y;
    numero(b, X1);
    b += ' ';
    numero(b, y);
    b += " m ";
    numero(b, X2);
    b += ' ';
    numero(b, y);
    b += " l S\n";
}

void TPdfTexto::NovaPagina()
{
    m_paginas.emplace_back();
    // Each page's content starts with no font selected. Without this reset, a page opening in the
    // face and size that ended the one before would have no font operator.
    m_faceAtual = -1;
}

namespace {

// The font program with only the glyphs used (and the parts of composite ones): every glyph keeps its number, the
// others left empty, so the text's codes are the original font's glyphs.
QByteArray subconjunto(const QRawFont& bruta, std::vector<bool> usados)
{
    const QByteArray head0 = bruta.fontTable("head"), loca0 = bruta.fontTable("loca"), glyf0 = bruta.fontTable("glyf");
    const int n = int(usados.size());
    // The header is patched at offsets 8 and 50 below, so a short one cannot be used; the result
    // is then empty.
    if (head0.size() < 54 || glyf0.isEmpty() || n == 0)
        return {};
    const bool longa = s16(head0, 50) != 0;
    // "loca" holds the start of each glyph, and the start of the next is its end. The short format
    // stores half the offset: an entry of 150 means byte 300.
    auto inicio = [&](int g) -> quint32 { return longa ? u32(loca0, qsizetype(g) * 4) : quint32(u16(loca0, qsizetype(g) * 2)) * 2; };
    usados[0] = true; // the missing glyph
    // Parts of composite glyphs are glyphs too.
    std::vector<int> fila;
    for (int g = 0; g < n; ++g)
        if (usados[size_t(g)])
            fila.push_back(g);
    // A glyph is marked before it is queued and so enters the queue once, which ends the loop even
    // if composites refer to each other in a circle.
    while (!fila.empty()) {
        const int g = fila.back();
        fila.pop_back();
        const quint32 a = inicio(g), b = inicio(g + 1);
        // Skips empty glyphs, ranges outside the table and simple glyphs: a composite has a
        // negative contour count.
        if (b <= a || qsizetype(b) > glyf0.size() || s16(glyf0, a) >= 0)
            continue;
        qsizetype p = qsizetype(a) + 10;
        // Walks the component records after the 10-byte glyph header; flag 0x20 says that another
        // follows, and the starting value lets the first one in. A record is flags and glyph
        // number (4 bytes), offsets of 2 or 4 bytes, then 0, 2, 4 or 8 bytes of scaling. Flags
        // 0x0021 make it 8 bytes long with another after it. A wrong step would read the next
        // glyph number from the middle of a record.
        for (quint16 bandeiras = 0x20; (bandeiras & 0x20) && p + 4 <= qsizetype(b);) {
            bandeiras = u16(glyf0, p);
            const int parte = u16(glyf0, p + 2);
            p += 4 + ((bandeiras & 0x0001) ? 4 : 2);
            if (bandeiras & 0x0008)
                p += 2;
            else if (bandeiras & 0x0040)
                p += 4;
            else if (bandeiras & 0x0080)
                p += 8;
            if (parte < n && !usados[size_t(parte)]) {
                usados[size_t(parte)] = true;
                fila.push_back(parte);
            }
        }
    }
    QByteArray glyf, loca;
    for (int g = 0; g < n; ++g) {
        // Written for each glyph, used or not. An unused one adds no data, so its start equals the
        // next one's and it reads as empty while the numbering stays intact.
        junta32(loca, quint32(glyf.size()));
        const quint32 a = inicio(g), b = inicio(g + 1);
        if (usados[size_t(g)] && b > a && qsizetype(b) <= glyf0.size()) {
            glyf += glyf0.mid(a, b - a);
            while (glyf.size() % 4)
                glyf += '\0';
        }
    }
    junta32(loca, quint32(glyf.size()));
    QByteArray head = head0;
    poe32(head, 8, 0); // the whole file's checksum adjustment, set below
    poe16(head, 50, 1); // long offsets in the new loca

    // The map also sorts the tables by tag, the order the font's directory has to be in.
    std::map<QByteArray, QByteArray> tabelas{{"glyf", glyf}, {"loca", loca}, {"head", head}};
    for (const char* tag : {"cmap", "cvt ", "fpgm", "hhea", "hmtx", "maxp", "name", "OS/2", "prep"}) {
        const QByteArray t = bruta.fontTable(tag);
        if (!t.isEmpty())
            tabelas.emplace(QByteArray(tag), t);
    }
    // The directory header carries values for a binary search. With 12 tables the largest power of
    // two is 8, exponent 3: it stores 8 * 16 = 128, then 3, then 192 - 128 = 64.
    const int numero = int(tabelas.size());
    int potencia = 1, expoente = 0;
    while (potencia * 2 <= numero) {
        potencia *= 2;
        ++expoente;
    }
    QByteArray arquivo;
    junta32(arquivo, 0x00010000);
    junta16(arquivo, quint16(numero));
    junta16(arquivo, quint16(potencia * 16));
    junta16(arquivo, quint16(expoente));
    junta16(arquivo, quint16(numero * 16 - potencia * 16));
    // Data starts after the 12-byte header and 16 bytes per table, at 204 for 12 tables. Each
    // entry gives the real length, but the position advances by the padded one: 54 bytes move it
    // by 56. The loop that writes the data must pad the same way and keep the same order.
    quint32 posicao = quint32(12 + 16 * numero);
    qsizetype posicaoHead = 0;
    for (const auto& [tag, dados] : tabelas) {
        arquivo += tag;
        junta32(arquivo, somaTabela(dados));
        junta32(arquivo, posicao);
        junta32(arquivo, quint32(dados.size()));
        if (tag == "head")
            posicaoHead = posicao;
        posicao += quint32((dados.size() + 3) / 4 * 4);
    }
    for (const auto& [tag, dados] : tabelas) {
        arquivo += dados;
        while (arquivo.size() % 4)
            arquivo += '\0';
    }
    // Has to be the last change: it is computed over the finished file, with this field still
    // zero, so that the whole then sums to the constant.
    poe32(arquivo, posicaoHead + 8, 0xB1B0AFBAu - somaTabela(arquivo));
    return arquivo;
}

// The map from the glyph codes back to the characters they were drawn for.
QByteArray paraUnicode(const std::vector<bool>& usados, const std::vector<char32_t>& caractere)
{
    QList<QByteArray> pares;
    for (size_t g = 0; g < usados.size(); ++g) {
        if (!usados[g] || caractere[g] == 0)
            continue;
        QByteArray par = "<";
        hex4(par, quint32(g));
        par += "> <";
        const char32_t c = caractere[g];
        // The targets are UTF-16, so U+1F600 is written as D83DDE00. A glyph 36 drawn for "A"
        // gives the pair <0024> <0041>.
        if (c >= 0x10000) {
            hex4(par, QChar::highSurrogate(c));
            hex4(par, QChar::lowSurrogate(c));
        } else {
            hex4(par, c);
        }
        par += ">\n";
        pares << par;
    }
    QByteArray m = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                   "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                   "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                   "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // A bfchar block may hold at most 100 entries: 250 glyphs make blocks of 100, 100 and 50.
    for (qsizetype i = 0; i < pares.size(); i += 100) {
        const qsizetype bloco = std::min<qsizetype>(100, pares.size() - i);
        m += QByteArray::number(bloco) + " beginbfchar\n";
        for (qsizetype k = i; k < i + bloco; ++k)
            m += pares[k];
        m += "endbfchar\n";
    }
    m += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return m;
}

QByteArray textoPdf(const QString& s)
{
    // A text string in UTF-16 with its byte order mark, as hexadecimal.
    QByteArray b = "<FEFF";
    for (const QChar c : s)
        hex4(b, c.unicode());
    return b + '>';
}

} // namespace

bool TPdfTexto::Gravar(const QString& Arquivo)
{
    std::vector<int> usadas; // the faces drawn in, each becomes the font /F<its number>
    for (size_t i = 0; i < m_faces.size(); ++i)
        if (std::find(m_faces[i]->usados.begin(), m_faces[i]->usados.end(), true) != m_faces[i]->usados.end())
            usadas.push_back(int(i));
    // Objects: 1 the catalog, 2 the page tree, 3 the document's information, then five a font (its Type 0 font,
    // the CID font, its descriptor, its program and its map to the characters), then two a page.
    const int primeiraFonte = 4, primeiraPagina = primeiraFonte + 5 * int(usadas.size());
    const int total = primeiraPagina + 2 * int(m_paginas.size());
    std::vector<qint64> posicoes(size_t(total), 0);
    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    auto objeto = [&](int numeroObjeto, const QByteArray& corpo) {
        // The offset must be taken right before the object is appended; the cross-reference table
        // is made from these values.
        posicoes[size_t(numeroObjeto)] = pdf.size();
        pdf += QByteArray::number(numeroObjeto) + " 0 obj\n" + corpo + "\nendobj\n";
    };
    auto fluxo = [&](int numeroObjeto, const QByteArray& dados, const QByteArray& extra = {}) {
        const QByteArray z = comprimido(dados);
        objeto(numeroObjeto, "<< /Length " + QByteArray::number(z.size()) + " /Filter /FlateDecode" + extra +
                                 " >>\nstream\n" + z + "\nendstream");
    };
    auto ref = [](int n) { return QByteArray::number(n) + " 0 R"; };

    objeto(1, "<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray paginas = "<< /Type /Pages /Count " + QByteArray::number(qsizetype(m_paginas.size())) + " /Kids [";
    for (size_t p = 0; p < m_paginas.size(); ++p)
        paginas += ' ' + ref(primeiraPagina + 2 * int(p));
    objeto(2, paginas + " ] >>");
    objeto(3, "<< /Title " + textoPdf(m_titulo) + " /Producer (Tavoren) >>");

    QByteArray recursos = "<< /Font <<";
    for (size_t k = 0; k < usadas.size(); ++k) {
        const TFace& f = *m_faces[size_t(usadas[k])];
        const int o = primeiraFonte + 5 * int(k);
        // Six letters of its own before the name, as a font embedded in part is named.
        QByteArray prefixo(6, 'A');
        // The face number in base 26 with letters as digits, so each face has a prefix of its own:
        // 0 gives AAAAAA and 27 gives AAAABB.
        for (int i = 5, v = usadas[k]; i >= 0 && v; --i, v /= 26)
            prefixo[i] = char('A' + v % 26);
        const QByteArray nome = prefixo + '+' + f.nome;
        recursos += " /F" + QByteArray::number(usadas[k]) + ' ' + ref(o);
        objeto(o, "<< /Type /Font /Subtype /Type0 /BaseFont /" + nome + " /Encoding /Identity-H /DescendantFonts [" +
                      ref(o + 1) + "] /ToUnicode " + ref(o + 4) + " >>");
        QByteArray larguras = "[";
        for (int g = 0; g < f.glifos; ++g)
            if (f.usados[size_t(g)])
                larguras += ' ' + QByteArray::number(g) + " [" + QByteArray::number(f.largura(quint32(g))) + ']';
        objeto(o + 1, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + nome +
                          " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor " +
                          ref(o + 2) + " /DW " + QByteArray::number(f.largura(0)) + " /W " + larguras +
                          " ] /CIDToGIDMap /Identity >>");
        const QByteArray head = f.bruta.fontTable("head");
        // Font units to the thousandths of an em that PDF font metrics are in.
        auto milesimos = [&](int v) { return QByteArray::number(std::lround(v * 1000.0 / f.unidades)); };
        const QByteArray ascendente = milesimos(s16(f.hhea, 4));
        objeto(o + 2, "<< /Type /FontDescriptor /FontName /" + nome + " /Flags 32 /FontBBox [" +
                          milesimos(s16(head, 36)) + ' ' + milesimos(s16(head, 38)) + ' ' + milesimos(s16(head, 40)) +
                          ' ' + milesimos(s16(head, 42)) + "] /ItalicAngle 0 /Ascent " + ascendente + " /Descent " +
                          milesimos(s16(f.hhea, 6)) + " /CapHeight " + ascendente + " /StemV 80 /FontFile2 " +
                          ref(o + 3) + " >>");
        const QByteArray programa = subconjunto(f.bruta, f.usados);
        // /Length1 is the size of the font program before deflating, whereas the /Length added by
        // fluxo is the size after it.
        fluxo(o + 3, programa, " /Length1 " + QByteArray::number(programa.size()));
        fluxo(o + 4, paraUnicode(f.usados, f.caractere));
    }
    recursos += " >> >>";

    const QByteArray caixa = "[0 0 " + QByteArray::number(m_tamanho.width(), 'f', 2) + ' ' +
                             QByteArray::number(m_tamanho.height(), 'f', 2) + ']';
    // An estimate to spare reallocations while the pages are appended; being off costs time, not
    // correctness.
    qsizetype tamanho = pdf.size();
    for (const TPagina& pg : m_paginas)
        tamanho += pg.linhas.size() + pg.textos.size() + recursos.size() + 200;
    pdf.reserve(tamanho);
    for (size_t p = 0; p < m_paginas.size(); ++p) {
        const int o = primeiraPagina + 2 * int(p);
        objeto(o, "<< /Type /Page /Parent 2 0 R /MediaBox " + caixa + " /Resources " + recursos + " /Contents " +
                      ref(o + 1) + " >>");
        // The page's own text stays as it was written: its fonts are what compresses, and deflating a page of
        // thousands of cells cost more than writing it.
        const TPagina& pg = m_paginas[p];
        const bool textos = !pg.textos.isEmpty();
        // This object is appended piece by piece instead of through objeto, so its offset is noted
        // here. The 6 added to the length are "BT\n" and "ET\n"; the line end before "endstream"
        // is not part of the data.
        posicoes[size_t(o + 1)] = pdf.size();
        pdf += QByteArray::number(o + 1) + " 0 obj\n<< /Length " +
               QByteArray::number(pg.linhas.size() + (textos ? pg.textos.size() + 6 : 0)) + " >>\nstream\n";
        pdf += pg.linhas;
        if (textos) {
            pdf += "BT\n";
            pdf += pg.textos;
            pdf += "ET\n";
        }
        pdf += "\nendstream\nendobj\n";
    }

    const qint64 xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(total) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, since readers jump to them by number: ten digits of
    // offset, then ten characters including the blank before the line end.
    for (int i = 1; i < total; ++i)
        pdf += QByteArray::number(posicoes[size_t(i)]).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(total) + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    QFile f(Arquivo);
    // False if the file does not open, is written short or fails to flush. An existing file is
    // emptied on opening, so a failed write does not bring its old content back.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(pdf) == pdf.size() && f.flush();
}

} // namespace tavoren
