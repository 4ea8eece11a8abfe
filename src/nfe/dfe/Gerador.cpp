#include "Gerador.h"

#include "DFeAuxiliar.h"
#include "DFeException.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <array>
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

// What a field writes, as its kind makes it: the text, whether it counts as no value (a required field writes
// <tag/>, an optional one nothing), the sizes it is checked against and whether it is prepared for XML on the way.
struct detalhe::Texto {
    QStringView texto;
    bool vazio;
    int min, max;
    bool preparar;
};

namespace {

using detalhe::Decimal;
using detalhe::Texto;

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

// The document is written into one buffer: Reservar makes room for at most `n` more characters at its end and
// gives where they start; the caller writes them and ends with Concluir at the end of what it wrote. The room
// doubles when it runs out, so a document grows in a few steps.
inline char16_t* Reservar(QString& s, qsizetype n)
{
    QString::DataPointer& d = s.data_ptr();
    if (d.needsDetach() || d.freeSpaceAtEnd() <= n) // room for the terminating null as well
        s.reserve(qMax(2 * s.capacity(), s.size() + n + 1));
    return d.data() + d.size;
}

inline void Concluir(QString& s, char16_t* fim)
{
    QString::DataPointer& d = s.data_ptr();
    d.size = fim - d.data();
    *fim = u'\0';
}

inline char16_t* Copiar(char16_t* destino, QStringView s)
{
    return std::copy_n(s.utf16(), s.size(), destino);
}

// `s` cut to its first `n` characters; a text shared with a copy is cut by Qt, which gives it its own.
inline void Cortar(QString& s, qsizetype n)
{
    if (s.data_ptr().needsDetach())
        s.truncate(n);
    else
        Concluir(s, s.data_ptr().data() + n);
}

inline bool ComecaCom(QStringView texto, QStringView inicio)
{
    if (texto.size() < inicio.size())
        return false;
    for (qsizetype i = 0; i < inicio.size(); ++i)
        if (texto[i] != inicio[i])
            return false;
    return true;
}

// `texto` trimmed. Most tags and values begin and end with a printable ASCII character, no blank: they are their
// own result at once.
inline QStringView Aparado(QStringView texto)
{
    const auto visivel = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 127; };
    if (!texto.isEmpty() && visivel(texto.front()) && visivel(texto.back()))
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

// The longest decimal text: a double's 309 whole digits, the point, ten places and the sign; with room for the
// zeros in front of a value below 1.
constexpr int kTamanhoDecimal = 340;

// The digits of the numbers below 100, two by two: the pair of n at 2n.
constexpr std::array<char16_t, 200> kPares = [] {
    std::array<char16_t, 200> t{};
    for (int n = 0; n < 100; ++n) {
        t[2 * n] = char16_t(u'0' + n / 10);
        t[2 * n + 1] = char16_t(u'0' + n % 10);
    }
    return t;
}();

// `d` with exactly `casas` places (at most 10), half away from zero, '.' as separator, at `destino` (room for
// kTamanhoDecimal characters); gives the end.
char16_t* EscreverDecimal(const Decimal& d, int casas, char16_t* destino)
{
    // The value times 10^casas as a whole number: its digits down to the last place kept (the first one left out
    // rounds them), then zeros.
    std::uint64_t m = d.digitos;
    int zeros = d.expoente + casas;
    if (zeros < 0) {
        for (int k = -zeros; k > 1; --k)
            m /= 10;
        m = (m + 5) / 10;
        zeros = 0;
    }
    const bool negativo = d.negativo && m != 0;
    if (m == 0)
        zeros = 0;
    // Written from the last place back: the places (the number's zeros first), the point, the whole part (the rest
    // of its zeros and its digits, two at a time, at least one), the sign.
    char16_t texto[kTamanhoDecimal];
    char16_t* const fim = texto + kTamanhoDecimal;
    char16_t* p = fim;
    for (int i = 0; i < casas; ++i) {
        if (zeros > 0) {
            --zeros;
            *--p = u'0';
        } else {
            *--p = char16_t(u'0' + m % 10);
            m /= 10;
        }
    }
    if (casas > 0)
        *--p = u'.';
    for (; zeros > 0; --zeros)
        *--p = u'0';
    for (; m >= 100; m /= 100) {
        const char16_t* par = &kPares[2 * (m % 100)];
        *--p = par[1];
        *--p = par[0];
    }
    if (m >= 10) {
        *--p = kPares[2 * m + 1];
        *--p = kPares[2 * m];
    } else {
        *--p = char16_t(u'0' + m);
    }
    if (negativo)
        *--p = u'-';
    return std::copy(p, fim, destino);
}

// The digits of `n`, '-' first when negative, at `destino` (room for 20 characters); gives the end.
char16_t* EscreverInteiro(qint64 n, char16_t* destino)
{
    char buf[24];
    const char* fim = std::to_chars(buf, buf + sizeof buf, n).ptr;
    return std::copy(static_cast<const char*>(buf), fim, destino);
}

// The blanks of the current level's indentation: none unless indenting.
int Recuo(const TGeradorOpcoes& o)
{
    return o.IdentarXML ? qMax(0, o.TamanhoIdentacao * o.NivelDeRecuo) : 0;
}

// The line break that ends an element or a group's tag when indenting, at `p`; gives the end.
char16_t* QuebrarLinha(const TGeradorOpcoes& o, char16_t* p)
{
    if (o.IdentarXML) {
        *p++ = u'\r';
        *p++ = u'\n';
    }
    return p;
}

// A field's element, <tag atributo>texto</tag> or <tag atributo/> when it has no value, at the end of `xml`.
void EscreverElemento(QString& xml, const TGeradorOpcoes& o, QStringView tag, QStringView atributo, const Texto& t)
{
    const int recuo = Recuo(o);
    const qsizetype conteudo = t.vazio      ? 0
                               : t.preparar ? TamanhoMaximoTextoXML(t.texto.size(), o.QuebraLinha.size())
                                            : t.texto.size();
    char16_t* p = Reservar(xml, recuo + 2 * tag.size() + atributo.size() + conteudo + 8);
    p = std::fill_n(p, recuo, u' ');
    *p++ = u'<';
    p = Copiar(p, tag);
    if (!atributo.isEmpty()) {
        *p++ = u' ';
        p = Copiar(p, atributo);
    }
    if (t.vazio && o.TagVaziaNoFormatoResumido) {
        *p++ = u'/';
    } else {
        *p++ = u'>';
        if (!t.vazio)
            p = t.preparar ? PrepararTextoXML(p, t.texto, o.RetirarEspacos, o.RetirarAcentos, true, o.QuebraLinha)
                           : Copiar(p, t.texto);
        *p++ = u'<';
        *p++ = u'/';
        p = Copiar(p, tag);
    }
    *p++ = u'>';
    Concluir(xml, QuebrarLinha(o, p));
}

} // namespace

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

void TGerador::ListaDePrefixos::Ler(const QString& lista)
{
    fonte = lista;
    itens.clear();
    iniciais.fill(false);
    outrasIniciais = false;
    for (const QStringView item : QStringView(fonte).tokenize(u'|', Qt::SkipEmptyParts)) {
        itens.push_back(item);
        const char16_t c = item.front().unicode();
        (c < iniciais.size() ? iniciais[c] : outrasIniciais) = true;
    }
}

bool TGerador::ListaDePrefixos::Procurar(QStringView nome, bool fechamento) const
{
    // '|' + item occurs in '|' + tag exactly when the tag ('/' + nome when closing) begins with the item (items
    // hold no '|').
    for (const QStringView item : itens)
        if (fechamento ? item.front() == u'/' && ComecaCom(nome, item.sliced(1)) : ComecaCom(nome, item))
            return true;
    return false;
}

inline bool TGerador::ListaDePrefixos::Combina(const QString& lista, QStringView nome, bool fechamento)
{
    if (lista.isEmpty())
        return false;
    if (lista.constData() != fonte.constData() || lista.size() != fonte.size())
        Ler(lista);
    // Most tags begin with a character no item begins with.
    const char16_t primeiro = fechamento ? u'/' : nome.isEmpty() ? u'\0' : nome.front().unicode();
    if (!(primeiro < iniciais.size() ? iniciais[primeiro] : outrasIniciais))
        return false;
    return Procurar(nome, fechamento);
}

inline QStringView TGerador::ComPrefixo(QStringView tag)
{
    if (Prefixo.isEmpty())
        return tag;
    m_grupo = Prefixo;
    m_grupo += tag;
    return m_grupo;
}

QStringView TGerador::ComZeros(QStringView texto, int tamanho)
{
    m_texto = QString(tamanho - texto.size(), u'0');
    m_texto += texto;
    return m_texto;
}

void TGerador::GrupoTXT(QStringView nome, bool fechamento, QAnyStringView ID)
{
    IniciarRegistroTXT(ID.toString());
    QString t = fechamento ? QStringLiteral("/") : QString();
    t += nome;
    const int igual = t.indexOf(QLatin1Char('='));
    if (igual >= 0 && (t.mid(igual + 1, 1) == QLatin1String("\"") || t.mid(igual + 1, 2) == QLatin1String(" \""))) {
        const int a1 = t.indexOf(QLatin1Char('"'));
        const int a2 = t.indexOf(QLatin1Char('"'), a1 + 1);
        const QString valor = a2 > a1 ? t.mid(a1 + 1, a2 - a1 - 1) : QString();
        const int branco = t.indexOf(QLatin1Char(' '));
        const int igualDepois = branco >= 0 ? t.indexOf(QLatin1Char('='), branco) : -1;
        const QString nomeCampo = (branco >= 0 && igualDepois > branco)
                                      ? t.mid(branco + 1, igualDepois - branco - 1)
                                      : QString();
        PreencherCampoTXT(nomeCampo, valor);
    }
}

inline void TGerador::AbrirNoCaminho(QStringView nome)
{
    char16_t* p = Reservar(m_caminho, nome.size() + 2);
    *p++ = u'<';
    p = Copiar(p, nome);
    *p++ = u'>';
    Concluir(m_caminho, p);
}

inline void TGerador::FecharNoCaminho(QStringView nome)
{
    if (ComecaCom(nome, u"det"_v)) {
        // Closing an item (or any "det…" group) cuts the path where the first item group opened.
        const qsizetype p = m_caminho.indexOf(u"<det"_v);
        if (p >= 0)
            Cortar(m_caminho, p);
        return;
    }
    // Most often the group closed is the last one opened; a group opened with attributes is not found.
    const qsizetype ultimo = m_caminho.size() - nome.size() - 2;
    if (ultimo >= 0 && m_caminho[ultimo] == u'<' && m_caminho.back() == u'>' &&
        ComecaCom(QStringView(m_caminho).sliced(ultimo + 1), nome)) {
        Cortar(m_caminho, ultimo);
        return;
    }
    QString alvo = QStringLiteral("<");
    alvo += nome;
    alvo += u'>';
    const qsizetype p = m_caminho.indexOf(alvo);
    if (p >= 0)
        m_caminho.remove(p, alvo.size());
}

void TGerador::Grupo(QStringView tag, bool fechamento, QAnyStringView ID, bool identar)
{
    const QStringView nome = ComPrefixo(tag);
    if (!LayoutArquivoTXT.isEmpty())
        GrupoTXT(nome, fechamento, ID);
    if (!m_foraDoCaminho.Combina(GruposForaDoCaminho, nome, fechamento)) {
        if (fechamento)
            FecharNoCaminho(nome);
        else
            AbrirNoCaminho(nome);
    }

    if (identar && fechamento)
        --Opcoes.NivelDeRecuo;
    if (m_semRecuo.Combina(GruposSemRecuo, nome, fechamento))
        --Opcoes.NivelDeRecuo;

    if (!Opcoes.SomenteValidar) {
        const int recuo = Recuo(Opcoes);
        char16_t* p = Reservar(ArquivoFormatoXML, recuo + nome.size() + 5);
        p = std::fill_n(p, recuo, u' ');
        *p++ = u'<';
        if (fechamento)
            *p++ = u'/';
        p = Copiar(p, nome);
        *p++ = u'>';
        Concluir(ArquivoFormatoXML, QuebrarLinha(Opcoes, p));
    }

    if (identar && !fechamento)
        ++Opcoes.NivelDeRecuo;
}

// ---- fields ------------------------------------------------------------------------------------------------------

inline QStringView TGerador::TagCompleta(QStringView tag)
{
    if (Prefixo.isEmpty())
        return Aparado(tag);
    m_tag = Prefixo;
    m_tag += tag.trimmed();
    return m_tag;
}

void TGerador::GerarCampo(const TCampo& c)
{
    if (c.ocorrencias < 0)
        return;
    char16_t buf[kTamanhoDecimal];
    Texto t;
    if (!Formatar(c, buf, t))
        return;
    const QStringView tag = TagCompleta(c.tag);
    const qsizetype tamanho = t.texto.size();
    if (tamanho > t.max || (tamanho != 0 && tamanho < t.min) || (t.vazio && c.ocorrencias == 1 && t.min > 0))
        AlertarTamanho(c, tag, t);
    if (Opcoes.SomenteValidar)
        return;
    if (!LayoutArquivoTXT.isEmpty())
        PreencherCampoTXT(tag.toString(), t.vazio ? QString() : t.texto.toString());
    if (t.vazio && c.ocorrencias != 1)
        return;
    // The indented form leaves the attribute of an empty element out.
    QStringView atributo;
    if (!c.atributo.empty() && !(t.vazio && Opcoes.IdentarXML)) {
        m_atributo = c.atributo.toString().trimmed();
        atributo = m_atributo;
    }
    EscreverElemento(ArquivoFormatoXML, Opcoes, tag, atributo, t);
}

inline bool TGerador::Formatar(const TCampo& c, char16_t* buf, Texto& t)
{
    // The usual pairs of kind and value go straight to their formatting; the rest through the value as a QVariant.
    const TValorCampo& valor = c.valor;
    switch (c.tipo) {
    case fcTexto: case fcTextoIntegral: case fcTextoNumerico: case fcDigitos:
        if (valor.tipo() == TValorCampo::vcTexto)
            return TextoDoTexto(c, valor.texto(), t);
        break;
    case fcInteiro: case fcInteiro64:
        switch (valor.tipo()) {
        case TValorCampo::vcInteiro:
            return TextoDoInteiro(c, valor.inteiro(), true, buf, t);
        case TValorCampo::vcReal: {
            const double d = valor.real();
            const bool ok = std::isfinite(d) && std::fabs(d) < 9.2e18;
            return TextoDoInteiro(c, ok ? std::llround(d) : 0, ok, buf, t);
        }
        case TValorCampo::vcLogico:
            return TextoDoInteiro(c, valor.logico() ? 1 : 0, true, buf, t);
        case TValorCampo::vcFixo:
            return TextoDoInteiro(c, std::llround(double(valor.bruto()) / 10000), true, buf, t);
        default:
            break;
        }
        break;
    case fcDec1: case fcDec2: case fcDec3: case fcDec4: case fcDec5: case fcDec6: case fcDec7: case fcDec8:
    case fcDec10:
        switch (valor.tipo()) {
        case TValorCampo::vcReal:
            return TextoDoDecimal(c, DecimalDoReal(valor.real()), buf, t);
        case TValorCampo::vcInteiro:
            return TextoDoDecimal(c, DecimalDoReal(double(valor.inteiro())), buf, t);
        case TValorCampo::vcLogico:
            return TextoDoDecimal(c, DecimalDoReal(valor.logico() ? 1.0 : 0.0), buf, t);
        case TValorCampo::vcFixo:
            return TextoDoDecimal(c, DecimalDoFixo(valor.bruto()), buf, t);
        default:
            break;
        }
        break;
    default:
        break;
    }
    return TextoDaVariante(c, valor.variante(), buf, t);
}

bool TGerador::TextoDaVariante(const TCampo& c, const QVariant& valor, char16_t* buf, Texto& t)
{
    switch (c.tipo) {
    case fcTexto: case fcTextoIntegral: case fcTextoNumerico: case fcDigitos:
        m_valor = valor.toString();
        return TextoDoTexto(c, m_valor, t);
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
        return TextoDoInteiro(c, n, ok, buf, t);
    }
    case fcDec1: case fcDec2: case fcDec3: case fcDec4: case fcDec5: case fcDec6: case fcDec7: case fcDec8:
    case fcDec10: {
        bool ok = false;
        const double d = valor.typeId() == QMetaType::QString ? valor.toString().trimmed().toDouble(&ok)
                                                             : valor.toDouble(&ok);
        return TextoDoDecimal(c, DecimalDoReal(ok ? d : 0), buf, t);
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
        m_valor = dt.toString(QLatin1String(kFormatos[f]));
        t = {m_valor, dt.date() == kDataZero, c.min, c.max, c.tratarTexto};
        return true;
    }
    case fcHora:
    case fcHoraCompacta: {
        const QTime hora = ParaDataHora(valor).time();
        m_valor = hora.toString(c.tipo == fcHora ? QStringLiteral("HH:mm:ss") : QStringLiteral("HHmmss"));
        t = {m_valor, hora.hour() == 0 && hora.minute() == 0 && hora.second() == 0, c.min, c.max, c.tratarTexto};
        return true;
    }
    case fcLogico:
        t = {valor.toBool() ? u"true"_v : u"false"_v, false, c.min, c.max, false};
        return true;
    }
    return false;
}

inline bool TGerador::TextoDoTexto(const TCampo& c, QStringView bruto, Texto& t)
{
    QStringView texto = c.tipo == fcTextoIntegral ? bruto : Aparado(bruto);
    const bool vazio = texto.isEmpty();
    // An optional field left empty is simply left out: nothing to check, nothing to write.
    if (vazio && c.ocorrencias == 0 && c.max >= 0 && LayoutArquivoTXT.isEmpty())
        return false;
    if (c.tipo == fcTextoNumerico && !vazio && texto.size() < c.min)
        texto = ComZeros(texto, c.min);
    if (c.tipo == fcDigitos && (vazio ? c.ocorrencias == 1 : !SoDigitos(texto)))
        AdicionarAlerta(c.ID.toString().trimmed(), TagCompleta(c.tag), c.descricao, kConteudoInvalido);
    t = {texto, vazio, c.min, c.max, c.tratarTexto};
    return true;
}

inline bool TGerador::TextoDoInteiro(const TCampo& c, qint64 n, bool ok, char16_t* buf, Texto& t)
{
    if (!ok || (c.tipo == fcInteiro && (n < std::numeric_limits<qint32>::min() ||
                                        n > std::numeric_limits<qint32>::max())))
        n = 0;
    // An optional zero is left out; "0" padded to min is the only text that could have been alerted.
    if (n == 0 && c.ocorrencias == 0 && qMax(1, c.min) <= c.max && LayoutArquivoTXT.isEmpty())
        return false;
    QStringView texto(buf, EscreverInteiro(n, buf));
    if (texto.size() < c.min) // zeros in front, of the whole text as written
        texto = ComZeros(texto, c.min);
    t = {texto, n == 0 && c.ocorrencias == 0, c.min, c.max, false};
    return true;
}

inline bool TGerador::TextoDoDecimal(const TCampo& c, const detalhe::Decimal& d, char16_t* buf, Texto& t)
{
    const int casas = CasasDecimais(c.tipo);
    // The separator counts in the sizes.
    const int separador = Opcoes.SuprimirDecimais ? 0 : 1;
    const int min = c.min + separador;
    const int max = c.max + separador;
    const bool zero = d.digitos == 0;
    // An optional zero is left out: "0.00" (or "0") padded to min is the only text that could have been alerted.
    if (zero && c.ocorrencias == 0 && LayoutArquivoTXT.isEmpty() &&
        qMax(Opcoes.SuprimirDecimais ? 1 : casas + 2, min) <= max)
        return false;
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
    t = {texto, zero && c.ocorrencias == 0, min, max, !simples && c.tratarTexto};
    return true;
}

void TGerador::AlertarTamanho(const TCampo& c, QStringView tag, const Texto& t)
{
    const QString* msg = nullptr;
    if (c.ocorrencias == 1 && t.vazio && t.min > 0)
        msg = &kNenhumValor;
    if (!t.texto.isEmpty() && t.texto.size() < t.min && !msg)
        msg = &kMenorMinimo;
    if (t.texto.size() > t.max)
        msg = &kMaiorMaximo;
    QString linha = *msg;
    if (msg != &kNenhumValor && !t.vazio)
        linha += QLatin1String(" [") + c.valor.textoAlerta() + QLatin1Char(']');
    AdicionarAlerta(c.ID.toString().trimmed(), tag, c.descricao, linha);
}

void TGerador::AdicionarAlerta(QAnyStringView ID, QAnyStringView tag, QAnyStringView descricao,
                               const QString& mensagem)
{
    if (mensagem.trimmed().isEmpty())
        return;
    QString linha = Opcoes.FormatoAlerta;
    linha.replace(QLatin1String("%TAGNIVEL%"), CaminhoDeGrupos());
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
