#include "DFeLimites.h"

#include "DFeException.h"

#include <QLocale>

#include <array>
#include <cstring>

namespace tavoren::dfe {

namespace {

constexpr qsizetype KiB = 1024;
constexpr qsizetype MiB = 1024 * KiB;

QString Origem(const QString& origem)
{
    return origem.isEmpty() ? QString() : QStringLiteral(" (") + origem + QLatin1Char(')');
}

QString Bytes(qsizetype n)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(qlonglong(n)) + QStringLiteral(" bytes");
}

// Where the first sequence that is not UTF-8 starts (overlong forms, surrogates and code points past U+10FFFF
// included), -1 when there is none.
qsizetype PrimeiroByteInvalido(QByteArrayView b)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    const qsizetype n = b.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned minimo = 0;
        unsigned cp = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, minimo = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, minimo = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, minimo = 0x10000, cp = c & 0x07;
        } else {
            return i;
        }
        if (i + extra >= n)
            return i;
        for (int k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += extra + 1;
    }
    return -1;
}

} // namespace

qsizetype LimiteXML(TTipoXML tipo)
{
    switch (tipo) {
    // The authorities refuse a message past 500 KB, so one signed document with its protocol stays well inside.
    case TTipoXML::NFe:
    case TTipoXML::CTe:
    case TTipoXML::DocumentoDistribuido:
        return 1 * MiB;
    case TTipoXML::Evento:
        return 512 * KiB;
    // An import declaration lists every addition and its goods: the largest files run to a few megabytes.
    case TTipoXML::DeclaracaoImportacao:
        return 16 * MiB;
    // The largest answer is the distribution's: 50 documents, each compressed in Base64.
    case TTipoXML::RespostaServico:
        return 8 * MiB;
    // A load map names at most 1999 products of a few hundred bytes each.
    case TTipoXML::MapaCarga:
        return 2 * MiB;
    }
    return 1 * MiB;
}

qsizetype LimiteRespostaDistribuicao()
{
    return 64 * MiB;
}

QString NomeTipoXML(TTipoXML tipo)
{
    switch (tipo) {
    case TTipoXML::NFe:
        return QStringLiteral("NF-e");
    case TTipoXML::CTe:
        return QStringLiteral("CT-e");
    case TTipoXML::Evento:
        return QStringLiteral("evento");
    case TTipoXML::DeclaracaoImportacao:
        return QStringLiteral("declaração de importação");
    case TTipoXML::DocumentoDistribuido:
        return QStringLiteral("documento da distribuição");
    case TTipoXML::RespostaServico:
        return QStringLiteral("resposta do serviço");
    case TTipoXML::MapaCarga:
        return QStringLiteral("mapa de carregamento");
    }
    return QString();
}

void VerificarTamanhoXML(qsizetype tamanho, TTipoXML tipo, const QString& origem)
{
    if (tamanho == 0)
        throw EVUVuDFeException(QStringLiteral("O XML de ") + NomeTipoXML(tipo) + QStringLiteral(" está vazio")
                                + Origem(origem) + QLatin1Char('.'));
    if (tamanho > LimiteXML(tipo))
        throw EVUVuDFeException(QStringLiteral("O XML de ") + NomeTipoXML(tipo) + QStringLiteral(" tem ")
                                + Bytes(tamanho) + Origem(origem) + QStringLiteral(", mais do que um documento desse tipo pode ter (")
                                + Bytes(LimiteXML(tipo)) + QStringLiteral("): não foi lido."));
}

void VerificarXMLRecebido(const QByteArray& bytes, TTipoXML tipo, const QString& origem)
{
    VerificarTamanhoXML(bytes.size(), tipo, origem);
    if ((bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes).trimmed().isEmpty())
        VerificarTamanhoXML(0, tipo, origem);
    // UTF-16 by its byte-order mark, or by the NUL beside the first '<'.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
        (bytes.size() >= 2 && ((bytes[0] == '<' && bytes[1] == '\0') || (bytes[0] == '\0' && bytes[1] == '<'))))
        throw EVUVuDFeException(QStringLiteral("O XML de ") + NomeTipoXML(tipo) + QStringLiteral(" está em UTF-16")
                                + Origem(origem) + QStringLiteral(": salve-o em UTF-8 e tente de novo."));
}

void VerificarUtf8XML(QByteArrayView bytes, const QString& origem)
{
    // Qt's check refuses the same sequences and passes over ASCII runs a word at a time; the bytes are gone
    // through one by one only to say where the first bad one is.
    if (bytes.isValidUtf8())
        return;
    const qsizetype i = PrimeiroByteInvalido(bytes);
    if (i < 0)
        return;
    throw EVUVuDFeException(QStringLiteral("O XML tem bytes que não são UTF-8 válido (a partir do byte %1)").arg(i + 1)
                            + Origem(origem) + QStringLiteral(": não foi lido."));
}

namespace {

// Whether no stretch of the text between one '<' and the next holds more '=' than one start tag may have
// attributes: each start tag stands inside such a stretch (its values cannot hold a '<'), so such a text needs no
// closer look. The '=' and '<' are found by the library's byte search, at a small part of a scan's cost.
bool PoucosIguaisEntreMenores(QByteArrayView b)
{
    const char* p = b.data();
    const char* const fim = p + b.size();
    int iguais = 0;
    while (p < fim) {
        const auto* igual = static_cast<const char*>(std::memchr(p, '=', size_t(fim - p)));
        if (!igual)
            return true;
        if (std::memchr(p, '<', size_t(igual - p)))
            iguais = 0;
        if (++iguais > MaximoAtributosPorElemento)
            return false;
        p = igual + 1;
    }
    return true;
}

} // namespace

void VerificarAtributosXML(QByteArrayView b)
{
    if (PoucosIguaisEntreMenores(b))
        return;
    const char* p = b.data();
    const qsizetype n = b.size();
    qsizetype i = 0;
    const auto pularAte = [&](QByteArrayView fim) {
        const qsizetype f = b.indexOf(fim, i);
        i = f < 0 ? n : f + fim.size();
    };
    while (i < n) {
        const auto* lt = static_cast<const char*>(std::memchr(p + i, '<', size_t(n - i)));
        if (!lt)
            return;
        const qsizetype tag = lt - p;
        i = tag + 1;
        // Nearly every tag opens or closes an element: the other forms start with '!' or '?', and are compared
        // only there.
        const char depois = i < n ? p[i] : '\0';
        if (depois == '!' || depois == '?') {
            const QByteArrayView resto = b.sliced(i);
            if (resto.startsWith("!--"))
                pularAte("-->");
            else if (resto.startsWith("![CDATA["))
                pularAte("]]>");
            else if (depois == '?')
                pularAte("?>");
            else
                pularAte(">");
        } else {
            // A start tag: each '=' outside the quoted values is one attribute. Only quotes, '=' and '>' stop
            // the scan; a quoted value is passed over to its closing quote, or to a '<' in it, where the tag ends
            // for this count (a value cannot hold one: the reader refuses it there).
            static constexpr std::array<bool, 256> kParada = [] {
                std::array<bool, 256> t{};
                for (const char c : {'"', '\'', '=', '>'})
                    t[static_cast<unsigned char>(c)] = true;
                return t;
            }();
            int atributos = 0;
            for (; i < n; ++i) {
                const char c = p[i];
                if (!kParada[static_cast<unsigned char>(c)])
                    continue;
                if (c == '>') {
                    ++i;
                    break;
                }
                if (c == '=') {
                    if (++atributos > MaximoAtributosPorElemento)
                        throw EVUVuDFeException(
                            QStringLiteral("O XML tem um elemento com mais de %1 atributos (byte %2): não foi lido.")
                                .arg(MaximoAtributosPorElemento)
                                .arg(tag + 1));
                } else {
                    const qsizetype de = i + 1;
                    qsizetype f = de;
                    while (f < n && p[f] != c && p[f] != '<')
                        ++f;
                    if (f < n && p[f] == '<') {
                        i = f;
                        break;
                    }
                    i = f;
                }
            }
        }
    }
}

} // namespace tavoren::dfe
