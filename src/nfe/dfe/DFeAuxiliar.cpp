#include "DFeAuxiliar.h"

#include "DFeDocumentos.h"

#include <algorithm>
#include <array>
#include <cstring>


namespace tavoren::dfe {

namespace {

// Plain letter for the Latin-1 letters 192-255; 0 for the others.
constexpr char kLatin1Plano[64] = {
    'A', 'A', 'A', 'A', 'A', 'A', 'A', 'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I', // 192-207
    'D', 'N', 'O', 'O', 'O', 'O', 'O', 'x', '0', 'U', 'U', 'U', 'U', 'Y', 'b', 'B', // 208-223
    'a', 'a', 'a', 'a', 'a', 'a', 'a', 'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i', // 224-239
    'o', 'n', 'o', 'o', 'o', 'o', 'o', '/', '0', 'u', 'u', 'u', 'u', 'y', 'b', 'y', // 240-255
};

// Characters XML 1.0 can carry in content (surrogate pairs are checked by the caller).
inline bool CaracterXMLValido(char16_t c)
{
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    return c != 0xFFFE && c != 0xFFFF;
}

void AnexarEscapado(QString& out, QChar ch)
{
    switch (ch.unicode()) {
    case '&': out += QLatin1String("&amp;"); break;
    case '<': out += QLatin1String("&lt;"); break;
    case '>': out += QLatin1String("&gt;"); break;
    case '"': out += QLatin1String("&quot;"); break;
    case '\'': out += QLatin1String("&#39;"); break;
    default: out += ch;
    }
}

inline int DigitoEm(const QString& s, int pos1) // 1-based; -1 when not a digit or out of range
{
    if (pos1 < 1 || pos1 > s.size())
        return -1;
    const char16_t c = s.at(pos1 - 1).unicode();
    return (c >= '0' && c <= '9') ? c - '0' : -1;
}

int InteiroDe(const QString& s, bool* ok = nullptr)
{
    bool bOk = false;
    const int v = s.toInt(&bOk);
    if (ok)
        *ok = bOk;
    return bOk ? v : 0;
}

} // namespace

QString SomenteDigitos(const QString& texto)
{
    bool soDigitos = true;
    for (QChar c : texto)
        if (c.unicode() < '0' || c.unicode() > '9') {
            soDigitos = false;
            break;
        }
    if (soDigitos)
        return texto;
    QString out;
    out.reserve(texto.size());
    for (QChar c : texto)
        if (c.unicode() >= '0' && c.unicode() <= '9')
            out += c;
    return out;
}

void AnexarTextoEscapado(QString& destino, QStringView texto)
{
    const auto escapar = [](QChar c) {
        const char16_t u = c.unicode();
        return u == '&' || u == '<' || u == '>' || u == '"' || u == '\'';
    };
    if (std::none_of(texto.begin(), texto.end(), escapar)) {
        destino += texto;
        return;
    }
    for (QChar c : texto)
        AnexarEscapado(destino, c);
}

QString EscaparTextoXML(const QString& texto)
{
    QString out;
    out.reserve(texto.size() + 16);
    AnexarTextoEscapado(out, texto);
    return out;
}

namespace {
// What the characters treated apart below 0x40 become, by the code less 0x20; always copied as six characters.
struct Escape
{
    char16_t texto[6];
    int tamanho;
};
constexpr std::array<Escape, 32> kEscapes = [] {
    std::array<Escape, 32> t{};
    t['"' - 0x20] = {{'&', 'q', 'u', 'o', 't', ';'}, 6};
    t['&' - 0x20] = {{'&', 'a', 'm', 'p', ';'}, 5};
    t['\'' - 0x20] = {{'&', '#', '3', '9', ';'}, 5};
    t['<' - 0x20] = {{'&', 'l', 't', ';'}, 4};
    t['>' - 0x20] = {{'&', 'g', 't', ';'}, 4};
    t['#' - 0x20] = {{'#'}, 1};
    return t;
}();

// TratarTextoXMLEm one character at a time: short texts, and every text without SSE2. The parameters are those of
// TratarTextoXMLEm in the same registers, so that it only jumps here.
__attribute__((noinline)) char16_t* TratarUmAUm(char16_t* destino, qsizetype n, const char16_t* s, bool retirarEspacos,
                                                bool retirarAcentos)
{
    char16_t* const inicio = destino;
    for (const char16_t* const fim = s + n; s != fim; ++s) {
        const char16_t u = *s;
        if (u - 0x40u < 0x3Fu) { // '@' to '~': letters mostly
            *destino++ = u;
            continue;
        }
        if (u - 0x21u < 0x1Fu) { // '!' to '?': digits, signs, four of the five escaped
            if (kEscapes[u - 0x20].tamanho) {
                const Escape& t = kEscapes[u - 0x20];
                std::memcpy(destino, t.texto, sizeof t.texto);
                destino += t.tamanho;
            } else {
                *destino++ = u;
            }
            continue;
        }
        if (u == ' ') {
        } else if (u - 192u < 64u && retirarAcentos) {
            *destino++ = static_cast<char16_t>(kLatin1Plano[u - 192]);
            continue;
        } else if (u == '\n' || u == '\r' || !retirarAcentos) {
            return nullptr;
        } else if (QChar::isHighSurrogate(u) && s + 1 != fim && QChar::isLowSurrogate(s[1])) {
            ++s; // the pair is one blank
        }
        if (destino != inicio && !(retirarEspacos && destino[-1] == ' '))
            *destino++ = ' ';
    }
    while (destino != inicio && destino[-1] == ' ')
        --destino;
    return destino;
}
} // namespace

#if defined(__SSE2__)
namespace {
// Of sixteen UTF-16 characters (`a` then `b`): a bit for each to treat apart, and in `brancos` a bit for each
// blank. To treat are those beyond printable ASCII, the five that XML escapes and '#' (which shares a pattern with
// three of them and is written as it is). Packed to bytes with unsigned saturation, characters from 0x100 up become
// 0xFF and those from 0x8000 up become 0, both outside printable ASCII like the character; adding 0x60 takes
// printable ASCII to -128..-34 as signed bytes and everything else above.
inline unsigned Especiais16(__m128i a, __m128i b, unsigned& brancos)
{
    const __m128i x = _mm_packus_epi16(a, b);
    __m128i ruim = _mm_cmpgt_epi8(_mm_add_epi8(x, _mm_set1_epi8(0x60)), _mm_set1_epi8(-34));
    ruim = _mm_or_si128(ruim, _mm_cmpeq_epi8(_mm_and_si128(x, _mm_set1_epi8(char(0xFA))), _mm_set1_epi8(0x22)));
    ruim = _mm_or_si128(ruim, _mm_cmpeq_epi8(_mm_and_si128(x, _mm_set1_epi8(char(0xFD))), _mm_set1_epi8(0x3C)));
    brancos = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8(' '))));
    return unsigned(_mm_movemask_epi8(ruim));
}

// Plain characters and blanks s..fim-1 appended one at a time: a blank only when something is written and, with
// `retirarEspacos`, the last character written is not a blank.
__attribute__((noinline)) char16_t* AnexarComBrancos(char16_t* destino, const char16_t* inicio, const char16_t* s,
                                                     const char16_t* fim, bool retirarEspacos)
{
    for (; s != fim; ++s)
        if (*s != ' ' || (destino != inicio && !(retirarEspacos && destino[-1] == ' ')))
            *destino++ = *s;
    return destino;
}

// TratarTextoXMLEm for texts of sixteen characters or more, in blocks (parameters as TratarUmAUm's).
__attribute__((noinline)) char16_t* TratarEmBlocos(char16_t* destino, const qsizetype n, const char16_t* const p,
                                                   bool retirarEspacos, bool retirarAcentos)
{
    char16_t* const inicio = destino;
    const auto brancoSobra = [&] { return destino == inicio || (retirarEspacos && destino[-1] == ' '); };
    // Blocks of 32 characters, or 16 when fewer remain; the last block ends with the text, overlapping what was
    // taken before. A block with nothing to treat is copied whole (blanks as they come, unless one would not be
    // written or two together are collapsed). In any other block, the stretch of plain characters and blanks before
    // each character to treat is copied, and the character treated; the next block begins after the last one.
    // A stretch is copied with stores of eight read inside the block: the first from its beginning, the last ending
    // with it; a short one within the block's last eight characters one character at a time. A store writes more
    // than it keeps only for a stretch of fewer than eight that a character to treat follows: two characters of
    // the text at least, whose room (six characters each) holds it.
    const auto carregar = [](const char16_t* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); };
    const auto guardar = [](char16_t* q, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(q), v); };
    // The block of `largura` characters at `base` (the text's from `posicao`), from its character `primeiro` on;
    // `ultimo` for the one ending the text, which is taken whole. The characters taken, or -1 for a text that only
    // TratarTextoXML prepares.
    const auto bloco = [&](auto largura, auto ultimo, const char16_t* base, unsigned primeiro, qsizetype posicao)
                           __attribute__((always_inline)) {
        constexpr unsigned W = decltype(largura)::value;
        constexpr bool fim = decltype(ultimo)::value;
        __m128i x[4];
        x[0] = carregar(base);
        x[1] = carregar(base + 8);
        unsigned m;
        unsigned especiais = Especiais16(x[0], x[1], m);
        if constexpr (W == 32) {
            x[2] = carregar(base + 16);
            x[3] = carregar(base + 24);
            unsigned m1;
            especiais |= Especiais16(x[2], x[3], m1) << 16;
            m |= m1 << 16;
        }
        if constexpr (fim) {
            especiais &= ~0u << primeiro;
            m &= ~0u << primeiro;
        }
        // Blanks that cannot simply be copied: after a blank when runs are collapsed, and those beginning a
        // stretch (after a character to treat, or first), which depend on what is written before.
        unsigned cuidado = (m & ((especiais << 1) | (1u << primeiro))) | (retirarEspacos ? m & (m << 1) : 0);
        if constexpr (!fim) {
            if (!especiais) {
                if (!cuidado || ((cuidado & ~1u) == 0 && !brancoSobra())) {
                    for (unsigned j = 0; j < W; j += 8)
                        guardar(destino + j, x[j / 8]);
                    destino += W;
                } else {
                    destino = AnexarComBrancos(destino, inicio, base, base + W, retirarEspacos);
                }
                return int(W);
            }
        }
        // Characters k..e-1, plain or blanks, `antes` the bits of `cuidado` among them.
        const auto copiar = [&](unsigned k, unsigned e, unsigned antes) __attribute__((always_inline)) {
            const char16_t* s = base + k;
            const unsigned tamanho = e - k;
            if (antes && ((antes & (antes - 1)) || *s != ' ' || brancoSobra())) {
                destino = AnexarComBrancos(destino, inicio, s, s + tamanho, retirarEspacos);
            } else if (tamanho > 8) {
                guardar(destino, carregar(s));
                if (W == 32 && tamanho > 16) {
                    guardar(destino + 8, carregar(s + 8));
                    guardar(destino + tamanho - 16, carregar(base + e - 16));
                }
                guardar(destino + tamanho - 8, carregar(base + e - 8));
                destino += tamanho;
            } else if (k + 8 <= W) {
                guardar(destino, carregar(s));
                destino += tamanho;
            } else {
                destino = AnexarComBrancos(destino, inicio, s, s + tamanho, false); // nothing in it to collapse
            }
        };
        unsigned k = primeiro; // next character of the block
        while (especiais) {
            const unsigned e = unsigned(__builtin_ctz(especiais));
            // Below it, the bits of the characters before it (blanks are never to treat, so `cuidado` keeps
            // those only).
            const unsigned abaixo = especiais - 1;
            if (e > k)
                copiar(k, e, cuidado & abaixo);
            especiais &= abaixo;
            cuidado &= ~abaixo;
            k = e + 1;
            const char16_t u = base[e];
            if (u - 0x20u < 0x20u) {
                const Escape& t = kEscapes[u - 0x20u];
                std::memcpy(destino, t.texto, sizeof t.texto);
                destino += t.tamanho;
            } else if (u - 192u < 64u && retirarAcentos) {
                *destino++ = static_cast<char16_t>(kLatin1Plano[u - 192]);
            } else if (u == '\n' || u == '\r' || !retirarAcentos) {
                return -1;
            } else {
                const qsizetype j = posicao + e;
                if (QChar::isHighSurrogate(u) && j + 1 < n && QChar::isLowSurrogate(p[j + 1])) {
                    ++k; // the pair is one blank
                    especiais &= especiais - 1; // its second half, unless it begins the next block
                }
                if (!brancoSobra())
                    *destino++ = ' ';
            }
        }
        if constexpr (fim) {
            if (k < W)
                copiar(k, W, cuidado);
        }
        return int(k);
    };
    using Curto = std::integral_constant<unsigned, 16>;
    using Longo = std::integral_constant<unsigned, 32>;
    using Meio = std::false_type;
    using Fim = std::true_type;
    qsizetype i = 0;
    for (; n - i >= 32;) {
        const int k = bloco(Longo(), Meio(), p + i, 0, i);
        if (k < 0)
            return nullptr;
        i += k;
    }
    if (n - i > 16 && n >= 32) {
        if (bloco(Longo(), Fim(), p + n - 32, unsigned(32 - (n - i)), n - 32) < 0)
            return nullptr;
    } else {
        for (; n - i >= 16;) {
            const int k = bloco(Curto(), Meio(), p + i, 0, i);
            if (k < 0)
                return nullptr;
            i += k;
        }
        if (i < n && bloco(Curto(), Fim(), p + n - 16, unsigned(16 - (n - i)), n - 16) < 0)
            return nullptr;
    }
    while (destino != inicio && destino[-1] == ' ')
        --destino;
    return destino;
}
} // namespace
#endif

char16_t* TratarTextoXMLEm(char16_t* destino, QStringView texto, bool retirarEspacos, bool retirarAcentos)
{
    // Every character becomes printable ASCII or a blank. A blank is written unless nothing is written yet (the
    // leading trim) or, when blank runs are collapsed, the last character written is a blank; blanks written last
    // are taken back at the end (the trailing trim). Only blanks end in a blank: escapes and letters do not.
#if defined(__SSE2__)
    if (texto.size() >= 16)
        return TratarEmBlocos(destino, texto.size(), texto.utf16(), retirarEspacos, retirarAcentos);
#endif
    return TratarUmAUm(destino, texto.size(), texto.utf16(), retirarEspacos, retirarAcentos);
}

QString TratarTextoXML(bool retirarEspacos, const QString& texto, bool retirarAcentos, bool substituirQuebrasLinha,
                       const QString& quebraLinha)
{
    // Most values are plain printable ASCII that nothing here would change: hand them back as they are.
    {
        const char16_t* p = reinterpret_cast<const char16_t*>(texto.constData());
        const qsizetype n = texto.size();
        bool limpo = n > 0 && p[0] != ' ' && p[n - 1] != ' ';
        for (qsizetype i = 0; limpo && i < n; ++i) {
            const char16_t u = p[i];
            limpo = u >= 32 && u <= 126 && u != '&' && u != '<' && u != '>' && u != '"' && u != '\'' &&
                    !(retirarEspacos && u == ' ' && p[i + 1] == ' ');
        }
        if (limpo)
            return texto;
    }
    QString out;
    out.reserve(texto.size() + 16);
    const int n = texto.size();
    for (int i = 0; i < n; ++i) {
        QChar ch = texto.at(i);
        char16_t u = ch.unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(texto.at(i + 1).unicode())) {
            if (retirarAcentos) {
                out += QLatin1Char(' ');
            } else {
                out += ch;
                out += texto.at(i + 1);
            }
            ++i;
            continue;
        }
        if (QChar::isSurrogate(u)) { // a lone half cannot be written
            out += QLatin1Char(' ');
            continue;
        }
        if (retirarAcentos) {
            if (u >= 192 && u <= 255)
                u = static_cast<char16_t>(kLatin1Plano[u - 192]);
            // Only printable ASCII and line breaks survive; code 8 is not a character XML can carry.
            if (!((u >= 32 && u <= 126) || u == '\n' || u == '\r'))
                u = ' ';
            ch = QChar(u);
        } else if (!CaracterXMLValido(u)) {
            ch = QLatin1Char(' ');
        }
        AnexarEscapado(out, ch);
    }

    if (retirarEspacos) {
        QString colapsado;
        colapsado.reserve(out.size());
        bool anteriorBranco = false;
        for (QChar c : out) {
            const bool branco = c == QLatin1Char(' ');
            if (!(branco && anteriorBranco))
                colapsado += c;
            anteriorBranco = branco;
        }
        out = std::move(colapsado);
    }

    if (substituirQuebrasLinha && !out.trimmed().isEmpty()) {
        out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (quebraLinha != QLatin1String("\n"))
            out.replace(QLatin1Char('\n'), quebraLinha);
    }
    return out.trimmed();
}

QString RestaurarTextoXML(const QString& texto)
{
    const int cdata = texto.indexOf(QLatin1String("<![CDATA["));
    if (cdata >= 0) {
        QString s = texto;
        s.remove(cdata, 9);
        const int fim = s.indexOf(QLatin1String("]]>"));
        if (fim >= 0)
            s.remove(fim, 3);
        return s.trimmed();
    }
    if (!texto.contains(QLatin1Char('&')))
        return texto.trimmed();

    // One pass, so that an escaped entity ("&amp;lt;") comes back as the text it stood for, not decoded twice.
    QString out;
    out.reserve(texto.size());
    const int n = texto.size();
    int i = 0;
    while (i < n) {
        const QChar c = texto.at(i);
        if (c != QLatin1Char('&')) {
            out += c;
            ++i;
            continue;
        }
        static const struct { QLatin1String ent; QChar ch; } kEntidades[] = {
            {QLatin1String("&amp;"), QLatin1Char('&')},  {QLatin1String("&lt;"), QLatin1Char('<')},
            {QLatin1String("&gt;"), QLatin1Char('>')},   {QLatin1String("&quot;"), QLatin1Char('"')},
            {QLatin1String("&#39;"), QLatin1Char('\'')},
        };
        bool feito = false;
        for (const auto& e : kEntidades) {
            if (QStringView(texto).mid(i).startsWith(e.ent)) {
                out += e.ch;
                i += e.ent.size();
                feito = true;
                break;
            }
        }
        if (feito)
            continue;
        if (QStringView(texto).mid(i).startsWith(QLatin1String("&#x"))) {
            int fim = texto.indexOf(QLatin1Char(';'), i + 3);
            const int fimDigitos = fim < 0 ? n : fim;
            const QString hex = texto.mid(i + 3, fimDigitos - i - 3);
            bool ok = false;
            const uint codigo = hex.toUInt(&ok, 16);
            // A character reference names a code point, whatever the number of its digits.
            if (ok && !hex.isEmpty() && codigo <= 0x10FFFF && !QChar::isSurrogate(codigo)) {
                const char32_t cp = codigo;
                out += QString::fromUcs4(&cp, 1);
            } else {
                out += hex;
            }
            i = fim < 0 ? n : fim + 1;
            continue;
        }
        out += c;
        ++i;
    }
    return out.trimmed();
}

QString FormatarComZeros(qint64 numero, int largura)
{
    if (largura <= 0)
        return {};
    const QString s = QString(largura, QLatin1Char('0')) + QString::number(numero < 0 ? -numero : numero);
    return s.right(largura);
}

bool CalcularDigitoChave(const QString& texto, int& digito)
{
    const QString d = SomenteDigitos(texto);
    digito = 0;
    if (d.size() < 43)
        return false;
    static constexpr char kPesos[] = "4329876543298765432987654329876543298765432";
    int soma = 0;
    for (int i = 0; i < 43; ++i)
        soma += (d.at(i).unicode() - '0') * (kPesos[i] - '0');
    const int r = soma % 11;
    digito = r < 2 ? 0 : 11 - r;
    return d.size() == 43;
}

bool TextoNumerico(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (QChar c : texto)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}

bool CodigoUFValido(int codigo)
{
    switch (codigo) {
    case 11: case 12: case 13: case 14: case 15: case 16: case 17:
    case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29:
    case 31: case 32: case 33: case 35:
    case 41: case 42: case 43:
    case 50: case 51: case 52: case 53:
    case 90: case 91:
        return true;
    default:
        return false;
    }
}

bool ValidarAnoMesChave(const QString& texto)
{
    if (texto.size() != 4 || !TextoNumerico(texto))
        return false;
    const int mes = texto.mid(2, 2).toInt();
    return mes >= 1 && mes <= 12;
}

bool CNPJValido(const QString& texto) { return ValidarCNPJ(texto); }
bool CPFValido(const QString& texto) { return ValidarCPF(texto); }

int PosicaoDesde(const QString& procurado, const QString& texto, int inicio)
{
    if (procurado.isEmpty())
        return 0;
    if (inicio < 1)
        inicio = 1;
    return texto.indexOf(procurado, inicio - 1) + 1;
}

QString ModeloDaChave(const QString& chave) { return SomenteDigitos(chave).mid(20, 2); }

int SerieDaChave(const QString& chave)
{
    const QString d = SomenteDigitos(chave);
    return InteiroDe(ModeloDaChave(d) == QLatin1String("59") ? d.mid(22, 9) : d.mid(22, 3));
}

int TipoEmissaoDaChave(const QString& chave)
{
    const QString d = SomenteDigitos(chave);
    if (ModeloDaChave(d) == QLatin1String("59"))
        return 0;
    return qMax(DigitoEm(d, 35), 0);
}

QString DocumentoEmitenteDaChave(const QString& chave)
{
    const QString d = SomenteDigitos(chave);
    const QString cpf = d.mid(9, 11);
    const QString cnpj = d.mid(6, 14);
    const int modelo = InteiroDe(ModeloDaChave(d));
    const int serie = SerieDaChave(d);
    const int tpEmis = TipoEmissaoDaChave(d);
    switch (modelo) {
    case 55:
    case 65:
        if (tpEmis == 3)
            return DigitoEm(d, 30) == 2 ? cpf : cnpj;
        return (serie >= 910 && serie <= 969) ? cpf : cnpj;
    case 57:
        return tpEmis == 3 ? cpf : cnpj;
    case 58:
        return (serie >= 920 && serie <= 969) ? cpf : cnpj;
    default:
        return cnpj;
    }
}

bool ValidarChaveAcesso(const QString& texto)
{
    const QString d = SomenteDigitos(texto);
    if (d.size() != 44)
        return false;
    int dv = 0;
    if (!CalcularDigitoChave(d.left(43), dv) || dv != DigitoEm(d, 44))
        return false;
    if (!CodigoUFValido(d.left(2).toInt()))
        return false;
    if (!ValidarAnoMesChave(d.mid(2, 4)))
        return false;
    const QString doc = DocumentoEmitenteDaChave(d);
    return doc.size() == 11 ? CPFValido(doc) : CNPJValido(doc);
}

} // namespace tavoren::dfe
