#include "DFeAuxiliar.h"

#include "DFeDocumentos.h"
#include "platform/DocumentoFiscal.h"

#include <algorithm>
#include <array>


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
    const auto* p = reinterpret_cast<const char16_t*>(texto.utf16());
    const char16_t* fim = p + texto.size();
    while (p != fim && *p >= u'0' && *p <= u'9')
        ++p;
    if (p == fim)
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

// `c` written at `p` unless it is a blank at the start (`base`) of the text; gives the end.
inline char16_t* Anexar(char16_t* base, char16_t* p, char16_t c)
{
    if (p != base || !QChar::isSpace(c))
        *p++ = c;
    return p;
}

inline char16_t* Anexar(char16_t* base, char16_t* p, QStringView texto)
{
    for (const QChar c : texto)
        p = Anexar(base, p, c.unicode());
    return p;
}

} // namespace

char16_t* PrepararTextoXMLDesde(char16_t* destino, char16_t* p, QStringView texto, qsizetype inicio,
                                bool retirarEspacos, bool retirarAcentos, bool substituirQuebrasLinha,
                                QStringView quebraLinha)
{
    char16_t* const base = destino;
    // One pass does what the steps below describe, in their order: each character mapped (folded, made a blank or
    // escaped), blank runs collapsed, line breaks replaced ("\r\n" and "\r" count as one "\n"), and the result
    // trimmed; nothing at all remains when the mapped text is only blanks and line breaks.
    // The characters before `inicio` were written as they are: the last of them is no blank and is kept.
    char16_t anterior = p != base ? p[-1] : 0; // the last mapped character, before line breaks are replaced:
                                               // blanks collapse by it
    bool conteudo = p != base;                 // a mapped character that trimming keeps
    const char16_t* s = texto.utf16() + inicio;
    const char16_t* const fim = texto.utf16() + texto.size();
    const auto pronto = detalhe::Pronto;
    while (s != fim) {
        // Most characters are written as they are: a run of them, with the single blanks between them, is copied
        // as it is scanned.
        if (pronto(*s)) {
            for (;;) {
                *p++ = *s++;
                if (s == fim || (!pronto(*s) && (*s != u' ' || s[-1] == u' ')))
                    break;
            }
            anterior = s[-1];
            conteudo = true;
            continue;
        }
        char16_t u = *s++;
        if (u == u' ') { // a blank: kept unless it follows one that stays, or nothing is written yet
            if (!(retirarEspacos && anterior == u' ') && p != base)
                *p++ = u;
            anterior = u;
            continue;
        }
        if (QChar::isHighSurrogate(u) && s != fim && QChar::isLowSurrogate(*s)) {
            const char16_t baixo = *s++;
            if (!retirarAcentos) {
                p = Anexar(base, p, u);
                p = Anexar(base, p, baixo);
                anterior = baixo;
                conteudo = true;
                continue;
            }
            u = ' ';
        } else if (QChar::isSurrogate(u)) { // a lone half cannot be written
            u = ' ';
        } else if (retirarAcentos) {
            if (u >= 192 && u <= 255)
                u = static_cast<char16_t>(kLatin1Plano[u - 192]);
            // Only printable ASCII and line breaks survive; code 8 is not a character XML can carry.
            if (!((u >= 32 && u <= 126) || u == '\n' || u == '\r'))
                u = ' ';
        } else if (!CaracterXMLValido(u)) {
            u = ' ';
        }
        if (u == ' ' && retirarEspacos && anterior == ' ')
            continue;
        anterior = u;
        conteudo = conteudo || !QChar::isSpace(u);
        switch (u) {
        case '&': p = Anexar(base, p, u"&amp;"); break;
        case '<': p = Anexar(base, p, u"&lt;"); break;
        case '>': p = Anexar(base, p, u"&gt;"); break;
        case '"': p = Anexar(base, p, u"&quot;"); break;
        case '\'': p = Anexar(base, p, u"&#39;"); break;
        case '\r':
        case '\n':
            if (!substituirQuebrasLinha)
                p = Anexar(base, p, u);
            else if (!(u == '\r' && s != fim && *s == '\n')) // "\r\n" is one line break, its "\n"
                p = Anexar(base, p, quebraLinha);
            break;
        default:
            p = Anexar(base, p, u);
        }
    }
    if (!conteudo)
        p = base;
    while (p != base && QChar::isSpace(p[-1])) // trailing blanks trimmed
        --p;
    return p;
}

QString TratarTextoXML(bool retirarEspacos, const QString& texto, bool retirarAcentos, bool substituirQuebrasLinha,
                       const QString& quebraLinha)
{
    QString tratado(TamanhoMaximoTextoXML(texto.size(), quebraLinha.size()), Qt::Uninitialized);
    char16_t* inicio = reinterpret_cast<char16_t*>(tratado.data());
    const char16_t* fim = PrepararTextoXML(inicio, texto, retirarEspacos, retirarAcentos, substituirQuebrasLinha,
                                           quebraLinha);
    tratado.truncate(fim - inicio);
    return tratado;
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
    // The readers and writers check a key per document referred to, up to thousands per document: the usual form
    // (the 44 digits alone) is read where it stands, any other once into the call's own buffer.
    const auto* p = reinterpret_cast<const char16_t*>(texto.utf16());
    const qsizetype tamanho = texto.size();
    char16_t copia[44];
    const bool limpa = tamanho == 44 && std::all_of(p, p + 44, [](char16_t u) { return u >= u'0' && u <= u'9'; });
    if (!limpa) {
        int n = 0;
        for (qsizetype i = 0; i < tamanho; ++i) {
            const char16_t u = p[i];
            if (u < '0' || u > '9')
                continue;
            if (n == 44)
                return false;
            copia[n++] = u;
        }
        if (n != 44)
            return false;
        p = copia;
    }
    const auto v = [p](int i) { return int(p[i] - u'0'); };
    static constexpr unsigned char kPesos[43] = {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 9, 8, 7,
                                                 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < 43; ++i)
        soma += v(i) * kPesos[i];
    const int r = soma % 11;
    if ((r < 2 ? 0 : 11 - r) != v(43))
        return false;
    if (!CodigoUFValido(v(0) * 10 + v(1)))
        return false;
    const int mes = v(4) * 10 + v(5);
    if (mes < 1 || mes > 12)
        return false;
    // The issuer's document, as DocumentoEmitenteDaChave reads it.
    const int modelo = v(20) * 10 + v(21);
    int serie = 0;
    for (int i = 22; i < (modelo == 59 ? 31 : 25); ++i)
        serie = serie * 10 + v(i);
    const int tpEmis = modelo == 59 ? 0 : v(34);
    bool cpf = false;
    switch (modelo) {
    case 55:
    case 65: cpf = tpEmis == 3 ? v(29) == 2 : serie >= 910 && serie <= 969; break;
    case 57: cpf = tpEmis == 3; break;
    case 58: cpf = serie >= 920 && serie <= 969; break;
    default: break;
    }
    const QStringView doc = cpf ? QStringView(p + 9, 11) : QStringView(p + 6, 14);
    if (std::all_of(doc.begin(), doc.end(), [](QChar c) { return c == u'0'; }))
        return false;
    return cpf ? documento::cpfValido(doc) : documento::cnpjValido(doc);
}

QString SecaoCDATA(const QString& texto)
{
    QString t = texto;
    t.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
    return QLatin1String("<![CDATA[") + t + QLatin1String("]]>");
}

} // namespace tavoren::dfe
