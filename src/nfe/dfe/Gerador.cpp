#include "Gerador.h"

#include "DFeAuxiliar.h"
#include "DFeException.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <array>
#include <limits>


namespace tavoren::dfe {

namespace {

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

// Digits of a number in 15 significant digits (mantissa) and the power of ten of the first one.
void Digitos15(double v, QByteArray& digitos, int& expoente)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", v); // d.dddddddddddddde±XX
    digitos.clear();
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digitos += *p;
    expoente = (*p == 'e') ? std::atoi(p + 1) : 0;
}

inline char16_t* Copiar(char16_t* destino, QStringView s)
{
    return detalhe::Copiar(destino, s.utf16(), s.size());
}

using detalhe::Alongar;
// Drops the last `n` characters of `s`.
inline void Encurtar(QString& s, qsizetype n)
{
    QString::DataPointer& d = s.data_ptr();
    if (d.needsDetach()) {
        s.chop(n);
        return;
    }
    d.size -= n;
    d.data()[d.size] = u'\0';
}

// Decimal digits of `n`, '-' first when negative, into `buf` (room for 20 characters); gives how many.
int DigitosInteiro(qint64 n, char16_t* buf)
{
    char16_t digitos[24];
    char16_t* fim = digitos + 24;
    char16_t* p = detalhe::DigitosAte(n < 0 ? 0 - quint64(n) : quint64(n), fim);
    if (n < 0)
        *--p = u'-';
    detalhe::Copiar(buf, p, fim - p);
    return int(fim - p);
}

bool TextoLimpo(QStringView texto, bool retirarEspacos)
{
    return detalhe::TextoDireto(texto.utf16(), texto.size(), retirarEspacos);
}

} // namespace

bool detalhe::TextoDireto(const char16_t* p, qsizetype n, bool retirarEspacos)
{
    if (p[0] == u' ' || p[n - 1] == u' ')
        return false;
#if defined(__SSE2__)
    // Eight characters a step: any outside printable ASCII or one of the five to escape fails the text; blanks
    // side by side (also across steps) fail it when blanks are collapsed. Decided once, after the last step.
    if (n >= 8) {
        unsigned ruins = 0, juntos = 0, antes = 0;
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8) {
            unsigned m;
            ruins |= detalhe::CaracteresEspeciais(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), m);
            juntos |= (m & (m >> 2)) | (antes & m & 1);
            antes = m >> 15;
        }
        if (i < n) {
            // The last eight characters, overlapping the step before (so the pair across the seam is seen too).
            unsigned m;
            ruins |= detalhe::CaracteresEspeciais(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n - 8)), m);
            juntos |= m & (m >> 2);
        }
        return !ruins && !(retirarEspacos && juntos);
    }
#endif
    bool espacoAntes = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = p[i];
        if (u != u' ' && !(u < 128 && ((detalhe::kSimples[u >> 6] >> (u & 63)) & 1)))
            return false;
        if (u == u' ') {
            if (retirarEspacos && espacoAntes)
                return false;
            espacoAntes = true;
        } else {
            espacoAntes = false;
        }
    }
    return true;
}

struct TGerador::Campo {
    TdfeFormatoCampo tipo;
    QAnyStringView ID;
    QAnyStringView tag; // as given: TagCompleta adds Prefixo and trims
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

void AnexarInteiro(QString& destino, qint64 numero)
{
    char16_t buf[24];
    const int n = DigitosInteiro(numero, buf);
    Copiar(Alongar(destino, n), QStringView(buf, n));
}

QString FormatarDecimalXML(double valor, int casas)
{
    if (!std::isfinite(valor))
        valor = 0;
    const bool negativo = valor < 0;
    QByteArray d;
    int e = 0;
    Digitos15(std::fabs(valor), d, e);
    // value = 0.d1d2...d15 × 10^(e+1); keep the digits down to the last place, rounding half away from zero.
    const int ponto = e + 1;        // digits before the decimal point (may be <= 0)
    const int manter = ponto + casas; // digits of d kept
    QByteArray r;
    if (manter < 0) {
        r = "0";
    } else {
        r = d.left(manter);
        if (r.size() < manter)
            r += QByteArray(manter - r.size(), '0');
        if (manter < d.size() && d.at(manter) >= '5') {
            int i = r.size() - 1;
            for (; i >= 0; --i) {
                if (r[i] == '9') {
                    r[i] = '0';
                } else {
                    r[i] = r[i] + 1;
                    break;
                }
            }
            if (i < 0)
                r.prepend('1');
        }
    }
    // r holds the number × 10^casas; put the point back.
    if (r.size() <= casas)
        r.prepend(QByteArray(casas + 1 - r.size(), '0'));
    QByteArray inteiro = r.left(r.size() - casas);
    const QByteArray frac = r.right(casas);
    while (inteiro.size() > 1 && inteiro.at(0) == '0')
        inteiro.remove(0, 1);
    QString s = QString::fromLatin1(inteiro);
    if (casas > 0)
        s += QLatin1Char('.') + QString::fromLatin1(frac);
    bool zero = true;
    for (QChar c : std::as_const(s))
        if (c.unicode() >= '1' && c.unicode() <= '9')
            zero = false;
    return (negativo && !zero) ? QLatin1Char('-') + s : s;
}

QString AtributoXML(const QString& nome, const QString& valor)
{
    return QLatin1Char(' ') + nome + QLatin1String("=\"") + EscaparTextoXML(valor) + QLatin1Char('"');
}

// '|' + item occurs in '|' + tag exactly when the tag begins with the item (items hold no '|').
bool TGerador::ListaDePrefixos::CombinaItens(QStringView tag) const
{
    const char16_t* f = reinterpret_cast<const char16_t*>(fonte.constData());
    const char16_t* t = reinterpret_cast<const char16_t*>(tag.data());
    for (const auto& [inicio, tamanho] : itens)
        if (tamanho <= tag.size() && f[inicio] == t[0] &&
            std::memcmp(f + inicio, t, size_t(tamanho) * sizeof(char16_t)) == 0)
            return true;
    return false;
}

void TGerador::ListaDePrefixos::Ler(const QString& lista)
{
    fonte = lista;
    iniciais[0] = iniciais[1] = 0;
    outrasIniciais = false;
    itens.clear();
    qsizetype i = 0;
    while (i < lista.size()) {
        if (lista.at(i) == QLatin1Char('|')) {
            ++i;
            continue;
        }
        const qsizetype fim = lista.indexOf(QLatin1Char('|'), i);
        const qsizetype tamanho = (fim < 0 ? lista.size() : fim) - i;
        itens.append({i, tamanho});
        const char16_t c = lista.at(i).unicode();
        if (c < 128)
            iniciais[c >> 6] |= quint64(1) << (c & 63);
        else
            outrasIniciais = true;
        i += tamanho;
    }
}

QStringView TGerador::TagMontada(QAnyStringView tag)
{
    return tag.visit([this](auto v) -> QStringView {
        if constexpr (std::is_same_v<decltype(v), QStringView>) {
            const QStringView t = TextoAparado(v);
            if (Prefixo.isEmpty())
                return t;
            m_tag.resize(0);
            m_tag += Prefixo;
            m_tag += t;
        } else {
            m_tag.resize(0);
            m_tag += Prefixo;
            if constexpr (std::is_same_v<decltype(v), QLatin1StringView>)
                m_tag += v.trimmed();
            else
                m_tag += v.toString().trimmed();
        }
        return m_tag;
    });
}

void TGerador::GerarGrupoGeral(QStringView tag, QAnyStringView ID, bool identar)
{
    const bool fechamento = tag.startsWith(QLatin1Char('/'));
    if (Prefixo.isEmpty())
        return Grupo(tag, fechamento, ID, identar);
    m_grupo.resize(0);
    if (fechamento) {
        m_grupo += QLatin1Char('/');
        m_grupo += Prefixo;
        m_grupo += tag.mid(1);
    } else {
        m_grupo += Prefixo;
        m_grupo += tag;
    }
    Grupo(m_grupo, fechamento, ID, identar);
}

void TGerador::FecharGrupoGeral(QStringView tag)
{
    m_grupo.resize(0);
    char16_t* p = Alongar(m_grupo, 1 + Prefixo.size() + tag.size());
    *p++ = u'/';
    p = Copiar(p, Prefixo);
    Copiar(p, tag);
    Grupo(m_grupo, true, {}, true);
}

void TGerador::Grupo(QStringView tratada, bool fechamento, QAnyStringView ID, bool identar)
{
    if (!LayoutArquivoTXT.isEmpty()) {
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

    if (!m_foraDoCaminho.Combina(GruposForaDoCaminho, tratada)) {
        if (!fechamento) {
            char16_t* p = m_caminho.Alongar(tratada.size() + 2);
            *p++ = u'<';
            p = Copiar(p, tratada);
            *p = u'>';
        } else {
            const QStringView nome = tratada.mid(1);
            const qsizetype t = m_caminho.tamanho;
            const qsizetype k = nome.size();
            const char16_t* c = m_caminho.dados.data();
            if (k >= 3 && nome[0] == u'd' && nome[1] == u'e' && nome[2] == u't') {
                const qsizetype p = m_caminho.Vista().indexOf(QLatin1String("<det"));
                if (p >= 0)
                    m_caminho.tamanho = p;
            } else if (t >= k + 2 && c[t - 1] == u'>' && c[t - k - 2] == u'<' &&
                       std::equal(c + t - k - 1, c + t - 1, nome.utf16())) {
                // The group closed is the last one opened.
                m_caminho.tamanho -= k + 2;
            } else {
                const QString alvo = QLatin1Char('<') + nome.toString() + QLatin1Char('>');
                const qsizetype p = m_caminho.Vista().indexOf(alvo);
                if (p >= 0)
                    m_caminho.Remover(p, alvo.size());
            }
        }
    }

    if (identar && fechamento)
        --Opcoes.NivelDeRecuo;
    if (!GruposSemRecuo.isEmpty() && m_semRecuo.Combina(GruposSemRecuo, tratada))
        --Opcoes.NivelDeRecuo;

    if (!Opcoes.SomenteValidar) {
        char16_t* p = Alongar(ArquivoFormatoXML, TamanhoRecuo() + tratada.size() + 2 + (Opcoes.IdentarXML ? 2 : 0));
        p = Recuo(p);
        *p++ = u'<';
        p = Copiar(p, tratada);
        *p++ = u'>';
        if (Opcoes.IdentarXML) {
            *p++ = u'\r';
            *p = u'\n';
        }
    }

    if (identar && !fechamento)
        ++Opcoes.NivelDeRecuo;
}

void TGerador::GerarCampoGeral(TdfeFormatoCampo tipo, QAnyStringView ID, QAnyStringView tag, int min, int max,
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
        case TValorCampo::vcFixo: {
            const double d = double(valor.bruto()) / 10000;
            return CampoInteiro(c, std::llround(d), true);
        }
        default:
            break;
        }
        break;
    case fcDec1: case fcDec2: case fcDec3: case fcDec4: case fcDec5: case fcDec6: case fcDec7: case fcDec8:
    case fcDec10:
        switch (valor.tipo()) {
        case TValorCampo::vcReal:
            return CampoDecimal(c, valor.real());
        case TValorCampo::vcInteiro:
            return CampoDecimal(c, double(valor.inteiro()));
        case TValorCampo::vcLogico:
            return CampoDecimal(c, valor.logico() ? 1.0 : 0.0);
        case TValorCampo::vcFixo:
            return CampoDecimal(c, double(valor.bruto()) / 10000);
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
        return CampoDecimal(c, ok ? d : 0);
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
        return Escrever(c, texto, EscaparTexto(c, texto), dt.date() == kDataZero, c.min, c.max);
    }
    case fcHora:
    case fcHoraCompacta: {
        const QTime t = ParaDataHora(valor).time();
        const QString texto = t.toString(c.tipo == fcHora ? QStringLiteral("HH:mm:ss") : QStringLiteral("HHmmss"));
        return Escrever(c, texto, EscaparTexto(c, texto), t.hour() == 0 && t.minute() == 0 && t.second() == 0, c.min,
                        c.max);
    }
    case fcLogico:
        {
        const QStringView texto = valor.toBool() ? u"true" : u"false";
        return Escrever(c, texto, texto, false, c.min, c.max);
    }
    }
}

bool TGerador::TextoPreparado(QStringView tag, const char16_t* p, qsizetype n)
{
    // The general path checks the sizes on the value as given (trimmed): only a value with nothing to trim is
    // taken here, its size already checked by the caller.
    if (QChar::isSpace(p[0]) || QChar::isSpace(p[n - 1]))
        return false;
    const qsizetype k = tag.size();
    const qsizetype antes = ArquivoFormatoXML.size();
    char16_t* inicio = Alongar(ArquivoFormatoXML, 5 + 2 * k + 6 * n); // an escape is at most six characters
    char16_t* q = inicio;
    *q++ = u'<';
    q = CopiarN(q, reinterpret_cast<const char16_t*>(tag.data()), k);
    *q++ = u'>';
    q = TratarTextoXMLEm(q, QStringView(p, n), Opcoes.RetirarEspacos, Opcoes.RetirarAcentos);
    if (!q) {
        Encurtar(ArquivoFormatoXML, ArquivoFormatoXML.size() - antes);
        return false;
    }
    *q++ = u'<';
    *q++ = u'/';
    q = CopiarN(q, reinterpret_cast<const char16_t*>(tag.data()), k);
    *q++ = u'>';
    Encurtar(ArquivoFormatoXML, (inicio + 5 + 2 * k + 6 * n) - q);
    return true;
}

void TGerador::CampoTexto(const Campo& c, QStringView bruto)
{
    QStringView texto = c.tipo == fcTextoIntegral ? bruto : TextoAparado(bruto);
    const bool vazio = texto.isEmpty();
    // An optional field left empty is simply left out: nothing to check, nothing to write.
    if (vazio && c.ocorrencias == 0 && c.max >= 0 && LayoutArquivoTXT.isEmpty())
        return;
    if (c.tipo == fcTextoNumerico && !vazio && texto.size() < c.min) {
        QString preenchido(c.min - texto.size(), QLatin1Char('0'));
        preenchido += texto;
        m_texto = std::move(preenchido);
        texto = m_texto;
    }
    if (c.tipo == fcDigitos &&
        (vazio ? c.ocorrencias == 1 : !detalhe::SoDigitosDireto(texto.utf16(), texto.size())))
        AdicionarAlerta(c.ID.toString().trimmed(), TagCompleta(c.tag), c.descricao, kConteudoInvalido);
    Escrever(c, texto, EscaparTexto(c, texto), vazio, c.min, c.max);
}

QStringView TGerador::EscaparTexto(const Campo& c, QStringView texto)
{
    if (!c.tratarTexto || texto.isEmpty() || Opcoes.SomenteValidar)
        return texto;
    if (TextoLimpo(texto, Opcoes.RetirarEspacos))
        return texto;
    char16_t* destino = m_tratado;
    if (texto.size() > kTamanhoTratado / 6) {
        m_tratadoLongo.resize(6 * texto.size());
        destino = reinterpret_cast<char16_t*>(m_tratadoLongo.data());
    }
    if (const char16_t* fim = TratarTextoXMLEm(destino, texto, Opcoes.RetirarEspacos, Opcoes.RetirarAcentos))
        return QStringView(destino, fim - destino);
    m_tratadoLongo = TratarTextoXML(Opcoes.RetirarEspacos, texto.toString(), Opcoes.RetirarAcentos, true,
                                    Opcoes.QuebraLinha);
    return m_tratadoLongo;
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
    int tamanho = DigitosInteiro(n, buf);
    QStringView texto(buf, tamanho);
    if (tamanho < c.min) { // zeros in front, of the whole text as written
        if (c.min <= int(std::size(buf))) {
            const int zeros = c.min - tamanho;
            std::memmove(buf + zeros, buf, size_t(tamanho) * sizeof(char16_t));
            std::fill(buf, buf + zeros, u'0');
            texto = QStringView(buf, c.min);
        } else {
            QString preenchido(c.min - tamanho, QLatin1Char('0'));
            preenchido += texto;
            m_texto = std::move(preenchido);
            texto = m_texto;
        }
    }
    Escrever(c, texto, texto, n == 0 && c.ocorrencias == 0, c.min, c.max);
}

void TGerador::CampoDecimal(const Campo& c, double d)
{
    if (!std::isfinite(d))
        d = 0;
    const int casas = CasasDecimais(c.tipo);
    int min = c.min;
    int max = c.max;
    if (!Opcoes.SuprimirDecimais) {
        ++max;
        ++min;
    }
    // An optional zero is left out: "0.00" (or "0") padded to min is the only text that could have been alerted.
    if (d == 0 && c.ocorrencias == 0 && LayoutArquivoTXT.isEmpty() &&
        qMax(Opcoes.SuprimirDecimais ? 1 : casas + 2, min) <= max)
        return;
    // The text ends at `fim`, leaving room in front for zeros up to min.
    char16_t buf[64];
    char16_t* fim = buf + std::size(buf);
    char16_t* inicio = detalhe::DecimalDeReal(d, casas, fim);
    bool emBuf = true;
    if (!inicio) {
        m_texto = FormatarDecimalXML(d, casas);
        if (m_texto.size() <= qsizetype(std::size(buf))) {
            inicio = fim - m_texto.size();
            Copiar(inicio, m_texto);
        } else {
            inicio = reinterpret_cast<char16_t*>(m_texto.data());
            fim = inicio + m_texto.size();
            emBuf = false;
        }
    }
    if (Opcoes.SuprimirDecimais) {
        char16_t* ponto = std::find(inicio, fim, u'.');
        if (ponto != fim && std::all_of(ponto + 1, fim, [](char16_t u) { return u == '0'; }))
            fim = ponto;
    }
    if (Opcoes.DecimalChar != '.')
        std::replace(inicio, fim, u'.', char16_t(Opcoes.DecimalChar));
    QStringView resultado(inicio, fim);
    if (resultado.size() < min) {
        const qsizetype zeros = min - resultado.size();
        if (emBuf && inicio - buf >= zeros) {
            inicio -= zeros;
            std::fill(inicio, inicio + zeros, u'0');
            resultado = QStringView(inicio, fim);
        } else {
            QString preenchido(zeros, QLatin1Char('0'));
            preenchido += resultado;
            m_texto = std::move(preenchido);
            resultado = m_texto;
        }
    }
    // Digits, sign and separator need no escaping, unless the separator is an odd one.
    const bool simples = Opcoes.DecimalChar == '.' || Opcoes.DecimalChar == ',';
    Escrever(c, resultado, simples ? resultado : EscaparTexto(c, resultado), d == 0 && c.ocorrencias == 0, min, max);
}

void TGerador::Escrever(const Campo& c, QStringView texto, QStringView conteudo, bool vazio, int min, int max)
{
    const QStringView tag = TagCompleta(c.tag);

    const QString* msg = nullptr;
    if (c.ocorrencias == 1 && vazio && min > 0)
        msg = &kNenhumValor;
    if (!texto.isEmpty() && texto.size() < min && !msg)
        msg = &kMenorMinimo;
    if (texto.size() > max)
        msg = &kMaiorMaximo;
    if (msg)
        AlertarTamanho(c, tag, *msg, msg != &kNenhumValor && !vazio);

    if (Opcoes.SomenteValidar)
        return;
    if (!LayoutArquivoTXT.isEmpty())
        PreencherCampoTXT(tag.toString(), vazio ? QString() : texto.toString());

    if (!c.atributo.empty() || Opcoes.IdentarXML)
        return EscreverCompleto(c, tag, conteudo, vazio);
    if (c.ocorrencias == 1 && vazio) {
        if (Opcoes.TagVaziaNoFormatoResumido) {
            char16_t* p = Alongar(ArquivoFormatoXML, tag.size() + 3);
            *p++ = u'<';
            p = Copiar(p, tag);
            *p++ = u'/';
            *p = u'>';
            return;
        }
        conteudo = {};
    } else if (c.ocorrencias != 1 && vazio) {
        return;
    }
    char16_t* p = Alongar(ArquivoFormatoXML, 5 + 2 * tag.size() + conteudo.size());
    *p++ = u'<';
    p = Copiar(p, tag);
    *p++ = u'>';
    p = Copiar(p, conteudo);
    *p++ = u'<';
    *p++ = u'/';
    p = Copiar(p, tag);
    *p = u'>';
}

void TGerador::AlertarTamanho(const Campo& c, QStringView tag, const QString& mensagem, bool comValor)
{
    // Built only here: most fields raise nothing.
    QString linha = mensagem;
    if (comValor)
        linha += QLatin1String(" [") + c.valor.textoAlerta() + QLatin1Char(']');
    AdicionarAlerta(c.ID.toString().trimmed(), tag, c.descricao, linha);
}

void TGerador::EscreverCompleto(const Campo& c, QStringView tag, QStringView conteudo, bool vazio)
{
    const QString atributoTexto = c.atributo.empty() ? QString() : c.atributo.toString().trimmed();
    const QStringView atributo = atributoTexto;
    const bool identar = Opcoes.IdentarXML;
    const qsizetype final = identar ? 2 : 0; // the line break
    if (c.ocorrencias == 1 && vazio) {
        const bool resumido = Opcoes.TagVaziaNoFormatoResumido;
        // The indented form leaves the attribute out.
        const QStringView attr = identar ? QStringView() : atributo;
        char16_t* p = Alongar(ArquivoFormatoXML, TamanhoRecuo() + 1 + tag.size() +
                                                     (attr.isEmpty() ? 0 : attr.size() + 1) +
                                                     (resumido ? 2 : 4 + tag.size()) + final);
        p = Recuo(p);
        *p++ = u'<';
        p = Copiar(p, tag);
        if (!attr.isEmpty()) {
            *p++ = u' ';
            p = Copiar(p, attr);
        }
        if (resumido) {
            *p++ = u'/';
            *p++ = u'>';
        } else {
            *p++ = u'>';
            *p++ = u'<';
            *p++ = u'/';
            p = Copiar(p, tag);
            *p++ = u'>';
        }
        if (identar) {
            *p++ = u'\r';
            *p = u'\n';
        }
    } else if (c.ocorrencias == 1 || !vazio) {
        char16_t* p = Alongar(ArquivoFormatoXML, TamanhoRecuo() + 5 + 2 * tag.size() +
                                                     (atributo.isEmpty() ? 0 : atributo.size() + 1) + conteudo.size() +
                                                     final);
        p = Recuo(p);
        *p++ = u'<';
        p = Copiar(p, tag);
        if (!atributo.isEmpty()) {
            *p++ = u' ';
            p = Copiar(p, atributo);
        }
        *p++ = u'>';
        p = Copiar(p, conteudo);
        *p++ = u'<';
        *p++ = u'/';
        p = Copiar(p, tag);
        *p++ = u'>';
        if (identar) {
            *p++ = u'\r';
            *p = u'\n';
        }
    }
}

void TGerador::AdicionarAlerta(QAnyStringView ID, QAnyStringView tag, QAnyStringView descricao,
                               const QString& mensagem)
{
    if (mensagem.trimmed().isEmpty())
        return;
    QString linha = Opcoes.FormatoAlerta;
    linha.replace(QLatin1String("%TAGNIVEL%"), m_caminho.Vista().toString());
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
        GerarCampo(fcTexto, ID2, QStringLiteral("CPF"), 0, 11, occ, n);
        if (!CPFValido(n))
            AdicionarAlerta(ID2, QStringLiteral("CPF"), QStringLiteral("CPF"), kConteudoInvalido);
    } else {
        if (preencherZeros && (obrigatorio || l > 0) && l != 14) {
            n = l > 14 ? n.left(14) : Pad(n, 14);
            l = 14;
        }
        GerarCampo(fcTexto, ID1, QStringLiteral("CNPJ"), 0, 14, occ, n);
        if (l > 0 && !CNPJValido(n))
            AdicionarAlerta(ID1, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), kConteudoInvalido);
    }
    if (l != 0 && l != 11 && l != 14)
        AdicionarAlerta(QString(ID1 + QLatin1Char('-') + ID2), QStringLiteral("CNPJ-CPF"), QStringLiteral("CNPJ/CPF"),
                        kConteudoInvalido);
}

void TGerador::GerarCampoCNPJ(const QString& ID, const QString& numero, int codigoPais, bool obrigatorio)
{
    if (codigoPais == 1058) {
        const QString n = SomenteDigitos(numero.trimmed());
        GerarCampo(fcDigitos, ID, QStringLiteral("CNPJ"), 14, 14, obrigatorio ? 1 : 0, n, QStringLiteral("CNPJ(MF)"));
        if (!CNPJValido(n))
            AdicionarAlerta(ID, QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"), kConteudoInvalido);
    } else {
        GerarCampo(fcTexto, ID, QStringLiteral("CNPJ"), 0, 0, 1, QString());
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
