#include "Gerador.h"

#include "DFeAuxiliar.h"
#include "DFeException.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace tavoren::dfe {

// A decimal value as a whole number and the power of ten of its last digit: ±digitos × 10^expoente, `digitos`
// below 10^16.
struct detalhe::Decimal {
    std::uint64_t digitos = 0;
    int expoente = 0;
    bool negativo = false;
};

namespace {

using detalhe::Decimal;

const QDate kDataZero(1899, 12, 30);

const QString kNenhumValor = QStringLiteral("Nenhum valor informado");
const QString kMenorMinimo = QStringLiteral("Tamanho menor que o mínimo permitido");
const QString kMaiorMaximo = QStringLiteral("Tamanho maior que o máximo permitido");
const QString kConteudoInvalido = QStringLiteral("Conteúdo inválido");

// A date-time as the model holds it: a QDateTime/QDate/QTime, or days since 30/12/1899 with the time as fraction.
QDateTime ParaDataHora(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.isValid() ? QDateTime(dt.date(), dt.time()) : QDateTime(kDataZero, QTime(0, 0));
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        return QDateTime(d.isValid() ? d : kDataZero, QTime(0, 0));
    }
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        return QDateTime(kDataZero, t.isValid() ? t : QTime(0, 0));
    }
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: {
        const double dias = v.toDouble();
        if (std::isfinite(dias) && std::fabs(dias) < 3.0e6) {
            const double inteiro = std::trunc(dias);
            // Negative date-times keep their time as a positive fraction of the day.
            const qint64 ms = std::llround(std::fabs(dias - inteiro) * 86400000.0);
            return QDateTime(kDataZero.addDays(static_cast<qint64>(inteiro)), QTime(0, 0)).addMSecs(ms);
        }
        break;
    }
    default:
        if (v.isNull())
            return QDateTime(kDataZero, QTime(0, 0));
        break;
    }
    throw EVUVuDFeException(QStringLiteral("Valor de data/hora inválido: ") + v.toString());
}

QString Pad(const QString& s, int largura, QChar c = QLatin1Char('0'))
{
    return s.size() >= largura ? s : QString(largura - s.size(), c) + s;
}

inline bool SoDigitos(QStringView texto)
{
    for (const QChar c : texto)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    return true;
}

QString ValorComoTexto(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return v.toString();
    }
}

// Room for `n` more characters at the end of `s`, which the caller writes; gives where they start. The text is
// written one element at a time: its room doubles when it runs out, and the size moves otherwise.
inline char16_t* Alongar(QString& s, qsizetype n)
{
    QString::DataPointer& d = s.data_ptr();
    if (d.needsDetach() || d.freeSpaceAtEnd() <= n) // room for the terminating null as well
        s.reserve(qMax(2 * s.capacity(), s.size() + n + 1));
    char16_t* p = d.data() + d.size;
    d.size += n;
    p[n] = u'\0';
    return p;
}

// Copies `n` characters (tags and values: a few each) and gives the end of the copy.
inline char16_t* Copiar(char16_t* destino, const char16_t* origem, qsizetype n)
{
    return std::copy_n(origem, n, destino);
}

inline char16_t* Copiar(char16_t* destino, QStringView s)
{
    return Copiar(destino, s.utf16(), s.size());
}

// ASCII text written as UTF-16 at `destino`; gives the end.
inline char16_t* Copiar(char16_t* destino, const char* inicio, const char* fim)
{
    for (; inicio != fim; ++inicio)
        *destino++ = char16_t(*inicio);
    return destino;
}

// `texto` trimmed; a text with no blank at either end (most tags and values) is its own result at once.
inline QStringView Aparado(QStringView texto)
{
    if (!texto.isEmpty() && !QChar::isSpace(texto.front().unicode()) && !QChar::isSpace(texto.back().unicode()))
        return texto;
    return texto.trimmed();
}

// ---- numbers ---------------------------------------------------------------------------------------------------

// The value's 15 significant digits, rounded from its exact binary value (as printf's %.14e).
Decimal DecimalDoReal(double v)
{
    if (!std::isfinite(v))
        v = 0;
    Decimal d;
    d.negativo = v < 0;
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    // d.dddddddddddddde±XX
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            d.digitos = 10 * d.digitos + std::uint64_t(*p - '0');
    int expoente = 0;
    std::from_chars(p + 2, r.ptr, expoente);
    d.expoente = (p[1] == '-' ? -expoente : expoente) - 14;
    return d;
}

// An amount's value (times 10^4). Below 10^11 its own four places are its double's 15 significant digits; beyond,
// the double's are taken, so that an amount always reads as its double.
Decimal DecimalDoFixo(qint64 bruto)
{
    const std::uint64_t q = bruto < 0 ? 0 - std::uint64_t(bruto) : std::uint64_t(bruto);
    if (q >= 1000000000000000ULL)
        return DecimalDoReal(double(bruto) / 10000);
    return {q, -4, bruto < 0};
}

// The longest decimal text: a double's 309 whole digits, the point, ten places and the sign.
constexpr int kTamanhoDecimal = 330;

// `d` with exactly `casas` places (at most 10), half away from zero, '.' as separator, at `destino` (room for
// kTamanhoDecimal characters); gives the end.
char16_t* EscreverDecimal(const Decimal& d, int casas, char16_t* destino)
{
    static constexpr std::uint64_t kPotencias[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL,
                                                   10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL,
                                                   100000000000ULL, 1000000000000ULL, 10000000000000ULL,
                                                   100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL};
    // The value times 10^casas as a whole number: its digits down to the last place kept (the first one left out
    // rounding them), then zeros.
    std::uint64_t m = d.digitos;
    int zeros = d.expoente + casas;
    if (zeros < 0) {
        const int k = -zeros;
        m = k < 17 ? (m + kPotencias[k] / 2) / kPotencias[k] : 0;
        zeros = 0;
    }
    char digitos[24];
    const int k = int(std::to_chars(digitos, digitos + sizeof digitos, m).ptr - digitos);
    // The i-th digit of that number, `zeros` zeros after m's own; and before them (i below 0) the zeros that fill
    // the places of a number below 1.
    const auto digito = [&](int i) { return i >= 0 && i < k ? char16_t(digitos[i]) : u'0'; };
    const int n = k + zeros;
    const int inteiros = n - casas;
    char16_t* p = destino;
    if (d.negativo && m != 0)
        *p++ = u'-';
    if (inteiros <= 0)
        *p++ = u'0';
    for (int i = 0; i < inteiros; ++i)
        *p++ = digito(i);
    if (casas > 0) {
        *p++ = u'.';
        for (int i = inteiros; i < n; ++i)
            *p++ = digito(i);
    }
    return p;
}

// The digits of `n`, '-' first when negative, at `destino` (room for 20 characters); gives the end.
char16_t* EscreverInteiro(qint64 n, char16_t* destino)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    return Copiar(destino, buf, r.ptr);
}

} // namespace

struct TGerador::Campo {
    TdfeFormatoCampo tipo;
    QAnyStringView ID;
    QStringView tag; // as given: Escrever adds Prefixo and trims
    int min, max, ocorrencias;
    QAnyStringView descricao;
    bool tratarTexto;
    QAnyStringView atributo;
    const TValorCampo& valor;
};

TValorCampo::TValorCampo(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QString:
        m_tipo = vcTexto;
        m_texto = static_cast<const QString*>(v.constData());
        break;
    case QMetaType::Double:
        m_tipo = vcReal;
        m_real = v.toDouble();
        break;
    case QMetaType::Int: case QMetaType::LongLong:
        m_tipo = vcInteiro;
        m_inteiro = v.toLongLong();
        break;
    case QMetaType::Bool:
        m_tipo = vcLogico;
        m_logico = v.toBool();
        break;
    default:
        m_tipo = vcVariante;
        m_variante = &v;
        break;
    }
}

QVariant TValorCampo::variante() const
{
    switch (m_tipo) {
    case vcTexto: return *m_texto;
    case vcReal: return m_real;
    case vcInteiro: return m_inteiro;
    case vcLogico: return m_logico;
    case vcDataHora: return *m_dataHora;
    case vcData: return *m_data;
    case vcHora: return *m_hora;
    case vcVariante: return *m_variante;
    case vcFixo: return double(m_inteiro) / 10000;
    }
    return {};
}

QString TValorCampo::textoAlerta() const
{
    switch (m_tipo) {
    case vcTexto: return *m_texto;
    case vcReal: return QString::number(m_real, 'g', 15);
    case vcFixo: return QString::number(double(m_inteiro) / 10000, 'g', 15);
    case vcInteiro: return QString::number(m_inteiro);
    case vcLogico: return m_logico ? QStringLiteral("true") : QStringLiteral("false");
    default: return ValorComoTexto(variante());
    }
}

QString FormatarDecimalXML(double valor, int casas)
{
    char16_t buf[kTamanhoDecimal];
    const char16_t* fim = EscreverDecimal(DecimalDoReal(valor), casas, buf);
    return QString(reinterpret_cast<const QChar*>(buf), fim - buf);
}

QString AtributoXML(const QString& nome, const QString& valor)
{
    return QLatin1Char(' ') + nome + QLatin1String("=\"") + EscaparTextoXML(valor) + QLatin1Char('"');
}

// ---- groups ------------------------------------------------------------------------------------------------------

bool TGerador::ListaDePrefixos::Combina(const QString& lista, QStringView tag)
{
    if (lista.constData() != fonte.constData() || lista.size() != fonte.size()) {
        fonte = lista;
        itens.clear();
        for (const QStringView item : QStringView(fonte).tokenize(u'|', Qt::SkipEmptyParts))
            itens.push_back(item);
    }
    // '|' + item occurs in '|' + tag exactly when the tag begins with the item (items hold no '|').
    for (const QStringView item : itens)
        if (!tag.isEmpty() && tag.front() == item.front() && tag.startsWith(item))
            return true;
    return false;
}

void TGerador::GerarGrupo(QStringView tag, QAnyStringView ID, bool identar)
{
    const bool fechamento = !tag.isEmpty() && tag.front() == u'/';
    if (!Prefixo.isEmpty()) {
        m_grupo.resize(0);
        if (fechamento) {
            m_grupo += u'/';
            tag = tag.mid(1);
        }
        m_grupo += Prefixo;
        m_grupo += tag;
        tag = m_grupo;
    }
    Grupo(tag, fechamento, ID, identar);
}

void TGerador::FecharGrupo(QStringView tag)
{
    m_grupo.resize(0);
    m_grupo += u'/';
    m_grupo += Prefixo;
    m_grupo += tag;
    Grupo(m_grupo, true, {}, true);
}

QStringView TGerador::ComZeros(QStringView texto, int tamanho)
{
    m_texto = QString(tamanho - texto.size(), u'0');
    m_texto += texto;
    return m_texto;
}

int TGerador::Recuo() const
{
    return Opcoes.IdentarXML ? qMax(0, Opcoes.TamanhoIdentacao * Opcoes.NivelDeRecuo) : 0;
}

void TGerador::GrupoTXT(QStringView tratada, QAnyStringView ID)
{
    IniciarRegistroTXT(ID.toString());
    const QString t = tratada.toString();
    const int igual = t.indexOf(QLatin1Char('='));
    if (igual >= 0 && (t.mid(igual + 1, 1) == QLatin1String("\"") || t.mid(igual + 1, 2) == QLatin1String(" \""))) {
        const int a1 = t.indexOf(QLatin1Char('"'));
        const int a2 = t.indexOf(QLatin1Char('"'), a1 + 1);
        const QString valor = a2 > a1 ? t.mid(a1 + 1, a2 - a1 - 1) : QString();
        const int branco = t.indexOf(QLatin1Char(' '));
        const int igualDepois = branco >= 0 ? t.indexOf(QLatin1Char('='), branco) : -1;
        const QString nome = (branco >= 0 && igualDepois > branco) ? t.mid(branco + 1, igualDepois - branco - 1)
                                                                   : QString();
        PreencherCampoTXT(nome, valor);
    }
}

void TGerador::FecharNoCaminho(QStringView nome)
{
    const QStringView caminho = m_caminho;
    if (nome.startsWith(u"det"_v)) {
        // Closing an item (or any "det…" group) cuts the path where the first item group opened.
        const qsizetype p = caminho.indexOf(u"<det"_v);
        if (p >= 0)
            m_caminho.truncate(p);
        return;
    }
    // Most often the group closed is the last one opened.
    const qsizetype ultimo = caminho.size() - nome.size() - 2;
    if (ultimo >= 0 && caminho[ultimo] == u'<' && caminho.back() == u'>' &&
        caminho.sliced(ultimo + 1, nome.size()) == nome) {
        m_caminho.truncate(ultimo);
        return;
    }
    QString alvo = QStringLiteral("<");
    alvo += nome;
    alvo += u'>';
    const qsizetype p = m_caminho.indexOf(alvo);
    if (p >= 0)
        m_caminho.remove(p, alvo.size());
}

void TGerador::Grupo(QStringView tratada, bool fechamento, QAnyStringView ID, bool identar)
{
    if (!LayoutArquivoTXT.isEmpty())
        GrupoTXT(tratada, ID);
    if (!m_foraDoCaminho.Combina(GruposForaDoCaminho, tratada)) {
        if (fechamento) {
            FecharNoCaminho(tratada.mid(1));
        } else {
            char16_t* p = Alongar(m_caminho, tratada.size() + 2);
            *p++ = u'<';
            p = Copiar(p, tratada);
            *p = u'>';
        }
    }

    if (identar && fechamento)
        --Opcoes.NivelDeRecuo;
    if (!GruposSemRecuo.isEmpty() && m_semRecuo.Combina(GruposSemRecuo, tratada))
        --Opcoes.NivelDeRecuo;

    if (!Opcoes.SomenteValidar) {
        const int recuo = Recuo();
        const bool quebra = Opcoes.IdentarXML;
        char16_t* p = Alongar(ArquivoFormatoXML, recuo + tratada.size() + 2 + (quebra ? 2 : 0));
        for (int i = 0; i < recuo; ++i)
            *p++ = u' ';
        *p++ = u'<';
        p = Copiar(p, tratada);
        *p++ = u'>';
        if (quebra) {
            *p++ = u'\r';
            *p = u'\n';
        }
    }

    if (identar && !fechamento)
        ++Opcoes.NivelDeRecuo;
}

// ---- fields ------------------------------------------------------------------------------------------------------

QStringView TGerador::TagCompleta(QStringView tag)
{
    if (Prefixo.isEmpty())
        return Aparado(tag);
    m_tag = Prefixo;
    m_tag += tag.trimmed();
    return m_tag;
}

void TGerador::GerarCampo(TdfeFormatoCampo tipo, QAnyStringView ID, QStringView tag, int min, int max,
                          int ocorrencias, TValorCampo valor, QAnyStringView descricao, bool tratarTexto,
                          QAnyStringView atributo)
{
    if (ocorrencias < 0)
        return;
    const Campo c{tipo, ID, tag, min, max, ocorrencias, descricao, tratarTexto, atributo, valor};

    // The usual pairs of kind and value go straight to their writer; the rest through the value as a QVariant.
    switch (tipo) {
    case fcTexto: case fcTextoIntegral: case fcTextoNumerico: case fcDigitos:
        if (valor.tipo() == TValorCampo::vcTexto)
            return CampoTexto(c, valor.texto());
        break;
    case fcInteiro: case fcInteiro64:
        switch (valor.tipo()) {
        case TValorCampo::vcInteiro:
            return CampoInteiro(c, valor.inteiro(), true);
        case TValorCampo::vcReal: {
            const double d = valor.real();
            const bool ok = std::isfinite(d) && std::fabs(d) < 9.2e18;
            return CampoInteiro(c, ok ? std::llround(d) : 0, ok);
        }
        case TValorCampo::vcLogico:
            return CampoInteiro(c, valor.logico() ? 1 : 0, true);
        case TValorCampo::vcFixo:
            return CampoInteiro(c, std::llround(double(valor.bruto()) / 10000), true);
        default:
            break;
        }
        break;
    case fcDec1: case fcDec2: case fcDec3: case fcDec4: case fcDec5: case fcDec6: case fcDec7: case fcDec8:
    case fcDec10:
        switch (valor.tipo()) {
        case TValorCampo::vcReal:
            return CampoDecimal(c, DecimalDoReal(valor.real()));
        case TValorCampo::vcInteiro:
            return CampoDecimal(c, DecimalDoReal(double(valor.inteiro())));
        case TValorCampo::vcLogico:
            return CampoDecimal(c, DecimalDoReal(valor.logico() ? 1.0 : 0.0));
        case TValorCampo::vcFixo:
            return CampoDecimal(c, DecimalDoFixo(valor.bruto()));
        default:
            break;
        }
        break;
    default:
        break;
    }
    CampoVariante(c, valor.variante());
}

void TGerador::CampoVariante(const Campo& c, const QVariant& valor)
{
    switch (c.tipo) {
    case fcTexto: case fcTextoIntegral: case fcTextoNumerico: case fcDigitos: {
        const QString texto = valor.toString();
        return CampoTexto(c, texto);
    }
    case fcInteiro:
    case fcInteiro64: {
        qint64 n = 0;
        bool ok = false;
        switch (valor.typeId()) {
        case QMetaType::Int:
            n = valor.toInt();
            ok = true;
            break;
        case QMetaType::Double: case QMetaType::Float: {
            const double d = valor.toDouble();
            ok = std::isfinite(d) && std::fabs(d) < 9.2e18;
            n = ok ? std::llround(d) : 0;
            break;
        }
        case QMetaType::Bool:
            n = valor.toBool() ? 1 : 0;
            ok = true;
            break;
        default:
            n = valor.toString().trimmed().toLongLong(&ok);
        }
        return CampoInteiro(c, n, ok);
    }
    case fcDec1: case fcDec2: case fcDec3: case fcDec4: case fcDec5: case fcDec6: case fcDec7: case fcDec8:
    case fcDec10: {
        bool ok = false;
        const double d = valor.typeId() == QMetaType::QString ? valor.toString().trimmed().toDouble(&ok)
                                                             : valor.toDouble(&ok);
        return CampoDecimal(c, DecimalDoReal(ok ? d : 0));
    }
    case fcData: case fcDataHora: case fcDataCompacta: case fcDataBarras: case fcDataHoraCompacta:
    case fcDataDMA: {
        const QDateTime dt = ParaDataHora(valor);
        static const char* const kFormatos[] = {"yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss", "yyyyMMdd", "dd/MM/yyyy",
                                                "yyyyMMddHHmmss", "ddMMyyyy"};
        int f = 0;
        switch (c.tipo) {
        case fcDataHora: f = 1; break;
        case fcDataCompacta: f = 2; break;
        case fcDataBarras: f = 3; break;
        case fcDataHoraCompacta: f = 4; break;
        case fcDataDMA: f = 5; break;
        default: break;
        }
        const QString texto = dt.toString(QLatin1String(kFormatos[f]));
        return Escrever(c, texto, dt.date() == kDataZero, c.min, c.max, c.tratarTexto);
    }
    case fcHora:
    case fcHoraCompacta: {
        const QTime t = ParaDataHora(valor).time();
        const QString texto = t.toString(c.tipo == fcHora ? QStringLiteral("HH:mm:ss") : QStringLiteral("HHmmss"));
        return Escrever(c, texto, t.hour() == 0 && t.minute() == 0 && t.second() == 0, c.min, c.max,
                        c.tratarTexto);
    }
    case fcLogico: {
        const QStringView texto = valor.toBool() ? u"true" : u"false";
        return Escrever(c, texto, false, c.min, c.max);
    }
    }
}

void TGerador::CampoTexto(const Campo& c, QStringView bruto)
{
    QStringView texto = c.tipo == fcTextoIntegral ? bruto : Aparado(bruto);
    const bool vazio = texto.isEmpty();
    // An optional field left empty is simply left out: nothing to check, nothing to write.
    if (vazio && c.ocorrencias == 0 && c.max >= 0 && LayoutArquivoTXT.isEmpty())
        return;
    if (c.tipo == fcTextoNumerico && !vazio && texto.size() < c.min)
        texto = ComZeros(texto, c.min);
    if (c.tipo == fcDigitos && (vazio ? c.ocorrencias == 1 : !SoDigitos(texto)))
        AdicionarAlerta(c.ID.toString().trimmed(), TagCompleta(c.tag), c.descricao, kConteudoInvalido);
    Escrever(c, texto, vazio, c.min, c.max, c.tratarTexto);
}

void TGerador::CampoInteiro(const Campo& c, qint64 n, bool ok)
{
    if (!ok || (c.tipo == fcInteiro && (n < std::numeric_limits<qint32>::min() ||
                                        n > std::numeric_limits<qint32>::max())))
        n = 0;
    // An optional zero is left out; "0" padded to min is the only text that could have been alerted.
    if (n == 0 && c.ocorrencias == 0 && qMax(1, c.min) <= c.max && LayoutArquivoTXT.isEmpty())
        return;
    char16_t buf[64];
    char16_t* fim = EscreverInteiro(n, buf);
    QStringView texto(buf, fim);
    if (texto.size() < c.min) // zeros in front, of the whole text as written
        texto = ComZeros(texto, c.min);
    Escrever(c, texto, n == 0 && c.ocorrencias == 0, c.min, c.max);
}

void TGerador::CampoDecimal(const Campo& c, const detalhe::Decimal& d)
{
    const int casas = CasasDecimais(c.tipo);
    int min = c.min;
    int max = c.max;
    if (!Opcoes.SuprimirDecimais) {
        ++max;
        ++min;
    }
    const bool zero = d.digitos == 0;
    // An optional zero is left out: "0.00" (or "0") padded to min is the only text that could have been alerted.
    if (zero && c.ocorrencias == 0 && LayoutArquivoTXT.isEmpty() &&
        qMax(Opcoes.SuprimirDecimais ? 1 : casas + 2, min) <= max)
        return;
    char16_t buf[kTamanhoDecimal];
    char16_t* fim = EscreverDecimal(d, casas, buf);
    if (Opcoes.SuprimirDecimais) {
        char16_t* ponto = std::find(buf, fim, u'.');
        if (ponto != fim && std::all_of(ponto + 1, fim, [](char16_t u) { return u == '0'; }))
            fim = ponto;
    }
    if (Opcoes.DecimalChar != '.')
        std::replace(buf, fim, u'.', char16_t(Opcoes.DecimalChar));
    QStringView texto(buf, fim);
    if (texto.size() < min)
        texto = ComZeros(texto, min);
    // Digits, sign and separator need no preparation, unless the separator is an odd one.
    const bool simples = Opcoes.DecimalChar == '.' || Opcoes.DecimalChar == ',';
    Escrever(c, texto, zero && c.ocorrencias == 0, min, max, !simples && c.tratarTexto);
}

void TGerador::Escrever(const Campo& c, QStringView texto, bool vazio, int min, int max, bool preparar)
{
    const QStringView tag = Prefixo.isEmpty() ? Aparado(c.tag) : TagCompleta(c.tag);
    if ((c.ocorrencias == 1 && vazio && min > 0) || (!texto.isEmpty() && texto.size() < min) || texto.size() > max)
        AlertarTamanho(c, tag, texto, vazio, min, max);
    if (Opcoes.SomenteValidar)
        return;
    if (!LayoutArquivoTXT.isEmpty())
        PreencherCampoTXT(tag.toString(), vazio ? QString() : texto.toString());
    if (vazio && c.ocorrencias != 1)
        return;

    // The indented form leaves the attribute of an empty element out.
    const QString atributo = c.atributo.empty() || (vazio && Opcoes.IdentarXML) ? QString()
                                                                               : c.atributo.toString().trimmed();
    const int recuo = Recuo();
    const qsizetype k = tag.size();
    const bool resumido = vazio && Opcoes.TagVaziaNoFormatoResumido;
    const bool tratar = !vazio && preparar && !TextoXMLPronto(texto, Opcoes.RetirarEspacos);
    const qsizetype conteudo = vazio || tratar ? 0 : texto.size();
    const qsizetype quebra = Opcoes.IdentarXML ? 2 : 0;
    // <tag atributo>texto</tag>, or <tag atributo/> when empty; a text to prepare is written between the tags.
    const qsizetype abertura = recuo + 1 + k + (atributo.isEmpty() ? 0 : 1 + atributo.size());
    const qsizetype fechamento = 3 + k + quebra;
    char16_t* p = Alongar(ArquivoFormatoXML,
                          abertura + (resumido ? 2 + quebra : tratar ? 1 : 1 + conteudo + fechamento));
    for (int i = 0; i < recuo; ++i)
        *p++ = u' ';
    *p++ = u'<';
    p = Copiar(p, tag);
    if (!atributo.isEmpty()) {
        *p++ = u' ';
        p = Copiar(p, atributo);
    }
    if (resumido) {
        *p++ = u'/';
    } else {
        *p++ = u'>';
        if (tratar) {
            AnexarTextoXML(ArquivoFormatoXML, texto, Opcoes.RetirarEspacos, Opcoes.RetirarAcentos, true,
                           Opcoes.QuebraLinha);
            p = Alongar(ArquivoFormatoXML, fechamento);
        } else {
            p = Copiar(p, texto.utf16(), conteudo);
        }
        *p++ = u'<';
        *p++ = u'/';
        p = Copiar(p, tag);
    }
    *p++ = u'>';
    if (quebra) {
        *p++ = u'\r';
        *p = u'\n';
    }
}

void TGerador::AlertarTamanho(const Campo& c, QStringView tag, QStringView texto, bool vazio, int min, int max)
{
    const QString* msg = nullptr;
    if (c.ocorrencias == 1 && vazio && min > 0)
        msg = &kNenhumValor;
    if (!texto.isEmpty() && texto.size() < min && !msg)
        msg = &kMenorMinimo;
    if (texto.size() > max)
        msg = &kMaiorMaximo;
    QString linha = *msg;
    if (msg != &kNenhumValor && !vazio)
        linha += QLatin1String(" [") + c.valor.textoAlerta() + QLatin1Char(']');
    AdicionarAlerta(c.ID.toString().trimmed(), tag, c.descricao, linha);
}

void TGerador::AdicionarAlerta(QAnyStringView ID, QAnyStringView tag, QAnyStringView descricao,
                               const QString& mensagem)
{
    if (mensagem.trimmed().isEmpty())
        return;
    QString linha = Opcoes.FormatoAlerta;
    linha.replace(QLatin1String("%TAGNIVEL%"), m_caminho);
    linha.replace(QLatin1String("%TAG%"), tag.toString());
    linha.replace(QLatin1String("%ID%"), ID.toString());
    linha.replace(QLatin1String("%MSG%"), mensagem);
    linha.replace(QLatin1String("%DESCRICAO%"), descricao.toString().trimmed());
    ListaDeAlertas.append(linha);
}

void TGerador::GerarCampoCNPJCPF(const QString& ID1, const QString& ID2, const QString& numero, bool obrigatorio,
                                 bool preencherZeros)
{
    QString n = SomenteDigitos(numero.trimmed());
    int l = n.size();
    const int occ = obrigatorio ? 1 : 0;
    if (l > 0 && l <= 11) {
        if (preencherZeros && l != 11) {
            n = Pad(n, 11);
            l = 11;
        }
        GerarCampo(fcTexto, ID2, u"CPF", 0, 11, occ, n);
        if (!CPFValido(n))
            AdicionarAlerta(ID2, u"CPF", u"CPF", kConteudoInvalido);
    } else {
        if (preencherZeros && (obrigatorio || l > 0) && l != 14) {
            n = l > 14 ? n.left(14) : Pad(n, 14);
            l = 14;
        }
        GerarCampo(fcTexto, ID1, u"CNPJ", 0, 14, occ, n);
        if (l > 0 && !CNPJValido(n))
            AdicionarAlerta(ID1, u"CNPJ", u"CNPJ", kConteudoInvalido);
    }
    if (l != 0 && l != 11 && l != 14)
        AdicionarAlerta(QString(ID1 + QLatin1Char('-') + ID2), u"CNPJ-CPF", u"CNPJ/CPF", kConteudoInvalido);
}

void TGerador::GerarCampoCNPJ(const QString& ID, const QString& numero, int codigoPais, bool obrigatorio)
{
    if (codigoPais == 1058) {
        const QString n = SomenteDigitos(numero.trimmed());
        GerarCampo(fcDigitos, ID, u"CNPJ", 14, 14, obrigatorio ? 1 : 0, n, u"CNPJ(MF)");
        if (!CNPJValido(n))
            AdicionarAlerta(ID, u"CNPJ", u"CNPJ(MF)", kConteudoInvalido);
    } else {
        GerarCampo(fcTexto, ID, u"CNPJ", 0, 0, 1, QString());
    }
}

// ---- text form ---------------------------------------------------------------------------------------------

namespace {

QStringList Linhas(const QString& texto)
{
    static const QRegularExpression kQuebra(QStringLiteral("\r\n|\r|\n"));
    QStringList l = texto.split(kQuebra);
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

const QChar kMarca(0x00A8); // '¨': a field of the layout not filled yet

} // namespace

void TGerador::IniciarRegistroTXT(const QString& ID)
{
    bool minusculas = false;
    for (QChar c : ID)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') {
            minusculas = true;
            break;
        }
    IDNivel = minusculas ? ID.toUpper() : ID;
    if (LayoutArquivoTXT.isEmpty() || ID.isEmpty() || Opcoes.SomenteValidar)
        return;
    const QString marca = QLatin1Char('<') + IDNivel + QLatin1Char('>');
    for (const QString& linha : std::as_const(LayoutArquivoTXT))
        if (linha.toUpper().contains(marca))
            ArquivoFormatoTXT += linha + QLatin1Char('\r');
}

void TGerador::PreencherCampoTXT(const QString& tag, const QString& valor)
{
    if (LayoutArquivoTXT.isEmpty() || ArquivoFormatoTXT.isEmpty())
        return;
    const QString marca = QLatin1Char('<') + IDNivel + QLatin1Char('>');
    const QString campo = QLatin1Char('|') + tag.trimmed().toUpper() + kMarca;
    QStringList linhas = Linhas(ArquivoFormatoTXT);
    for (QString& linha : linhas) {
        if (!linha.contains(marca))
            continue;
        const int p = linha.toUpper().indexOf(campo);
        if (p >= 0)
            linha.replace(p, campo.size(), QLatin1Char('|') + valor);
    }
    ArquivoFormatoTXT = linhas.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

void TGerador::AjustarArquivoTXT(const QString& idDocumento)
{
    if (LayoutArquivoTXT.isEmpty())
        return;
    QStringList linhas;
    for (const QString& linha : Linhas(ArquivoFormatoTXT))
        if (!(linha.contains(kMarca) && LayoutArquivoTXT.contains(linha)))
            linhas.append(linha);

    static const QRegularExpression kCampoLayout(QStringLiteral("\\|[^|\\x{00A8}]*\\x{00A8}"));
    QStringList marcas;
    for (const QString& l : std::as_const(LayoutArquivoTXT)) {
        auto it = kCampoLayout.globalMatch(l);
        while (it.hasNext()) {
            const QString m = it.next().captured();
            if (!marcas.contains(m))
                marcas.append(m);
        }
    }

    for (QString& linha : linhas) {
        const int id = linha.indexOf(QLatin1String("^ID^"), 1);
        if (id >= 1)
            linha.replace(id, 4, idDocumento);
        for (const QString& m : std::as_const(marcas))
            linha.replace(m, QStringLiteral("|"));
        const int fim = linha.indexOf(QLatin1Char('>'));
        if (fim >= 0) {
            linha = linha.mid(fim + 1).trimmed();
            const int barra = linha.indexOf(QLatin1Char('|'));
            const QString registro = barra >= 0 ? linha.left(barra) : linha;
            if (registro.size() > 2 && registro.compare(QLatin1String("NOTA FISCAL"), Qt::CaseInsensitive) != 0 &&
                !registro.back().isDigit()) {
                const QString novo = registro.left(registro.size() - 1) + registro.back().toLower();
                const int p = linha.indexOf(registro, 0, Qt::CaseInsensitive);
                if (p >= 0)
                    linha.replace(p, registro.size(), novo);
            }
        }
    }
    ArquivoFormatoTXT = linhas.join(QLatin1String("\r\n"));
}

} // namespace tavoren::dfe
