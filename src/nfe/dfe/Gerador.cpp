#include "Gerador.h"

#include "DFeAuxiliar.h"
#include "DFeException.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <cstdio>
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

constexpr double kPotencias10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

// |valor| rounded to `casas` places (at most 10), the sign kept unless the result is zero, into `buf` (at least 32
// characters): the same text as FormatarDecimalXML without going through the decimal digits. Gives -1 when the
// value lies too near a half for the binary product to decide, or is too large: the caller takes the exact path.
int DecimalRapido(double valor, int casas, char16_t* buf)
{
    const double t = std::fabs(valor) * kPotencias10[casas];
    if (!(t < 1e13))
        return -1;
    double inteiro = std::floor(t);
    const double fracao = t - inteiro;
    // The exact path first cuts the value to 15 significant digits (5e-15 relative at most).
    if (std::fabs(fracao - 0.5) <= 1e-14 * t + 1e-15)
        return -1;
    if (fracao > 0.5)
        inteiro += 1;
    auto n = static_cast<std::uint64_t>(inteiro);
    char16_t digitos[24];
    int k = 0;
    do {
        digitos[k++] = char16_t('0' + n % 10);
        n /= 10;
    } while (n);
    while (k < casas + 1)
        digitos[k++] = u'0';
    int tamanho = 0;
    if (valor < 0 && inteiro != 0)
        buf[tamanho++] = u'-';
    for (int i = k - 1; i >= 0; --i) {
        buf[tamanho++] = digitos[i];
        if (i == casas && casas > 0)
            buf[tamanho++] = u'.';
    }
    return tamanho;
}

// trimmed() without the call when there is nothing to trim.
inline QString Aparado(const QString& s)
{
    if (s.isEmpty() || (!s.front().isSpace() && !s.back().isSpace()))
        return s;
    return s.trimmed();
}

// Appends without building a temporary string.
inline void Anexar(QString& destino, QStringView a) { destino.append(a.data(), a.size()); }

} // namespace

int CasasDecimais(TdfeFormatoCampo tipo)
{
    switch (tipo) {
    case fcDec1: return 1;
    case fcDec2: return 2;
    case fcDec3: return 3;
    case fcDec4: return 4;
    case fcDec5: return 5;
    case fcDec6: return 6;
    case fcDec7: return 7;
    case fcDec8: return 8;
    case fcDec10: return 10;
    default: return -1;
    }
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

bool TGerador::Combina(const QString& lista, const QString& tag)
{
    // '|' + item occurs in '|' + tag exactly when the tag begins with the item (items hold no '|').
    const QChar* l = lista.constData();
    const qsizetype n = lista.size();
    const QChar* t = tag.constData();
    const qsizetype m = tag.size();
    qsizetype i = 0;
    while (i < n) {
        if (l[i] == QLatin1Char('|')) {
            ++i;
            continue;
        }
        // Compare the item starting at i with the tag's beginning.
        qsizetype k = 0;
        while (i + k < n && l[i + k] != QLatin1Char('|') && k < m && l[i + k] == t[k])
            ++k;
        if (k > 0 && (i + k == n || l[i + k] == QLatin1Char('|')))
            return true;
        while (i < n && l[i] != QLatin1Char('|'))
            ++i;
    }
    return false;
}

QString TGerador::Recuo() const
{
    return QString(qMax(0, Opcoes.TamanhoIdentacao * Opcoes.NivelDeRecuo), QLatin1Char(' '));
}

void TGerador::GerarGrupo(const QString& tag, const QString& ID, bool identar)
{
    const bool fechamento = tag.startsWith(QLatin1Char('/'));
    const QString tratada = Prefixo.isEmpty() ? tag
                            : fechamento      ? QLatin1Char('/') + Prefixo + tag.mid(1)
                                              : Prefixo + tag;

    IniciarRegistroTXT(ID);

    if (!LayoutArquivoTXT.isEmpty()) {
        const int igual = tratada.indexOf(QLatin1Char('='));
        if (igual >= 0 && (tratada.mid(igual + 1, 1) == QLatin1String("\"") ||
                           tratada.mid(igual + 1, 2) == QLatin1String(" \""))) {
            const int a1 = tratada.indexOf(QLatin1Char('"'));
            const int a2 = tratada.indexOf(QLatin1Char('"'), a1 + 1);
            const QString valor = a2 > a1 ? tratada.mid(a1 + 1, a2 - a1 - 1) : QString();
            const int branco = tratada.indexOf(QLatin1Char(' '));
            const int igualDepois = branco >= 0 ? tratada.indexOf(QLatin1Char('='), branco) : -1;
            const QString nome = (branco >= 0 && igualDepois > branco)
                                     ? tratada.mid(branco + 1, igualDepois - branco - 1) : QString();
            PreencherCampoTXT(nome, valor);
        }
    }

    if (!Combina(GruposForaDoCaminho, tratada)) {
        if (!fechamento) {
            m_caminho += QLatin1Char('<');
            m_caminho += tratada;
            m_caminho += QLatin1Char('>');
        } else {
            const QStringView nome = QStringView(tratada).mid(1);
            if (nome.startsWith(QLatin1String("det"))) {
                const int p = m_caminho.indexOf(QLatin1String("<det"));
                if (p >= 0)
                    m_caminho.truncate(p);
            } else if (m_caminho.size() >= nome.size() + 2 && m_caminho.endsWith(QLatin1Char('>')) &&
                       m_caminho.at(m_caminho.size() - nome.size() - 2) == QLatin1Char('<') &&
                       QStringView(m_caminho).chopped(1).endsWith(nome)) {
                // The group closed is the last one opened.
                m_caminho.chop(nome.size() + 2);
            } else {
                const QString alvo = QLatin1Char('<') + nome.toString() + QLatin1Char('>');
                const int p = m_caminho.indexOf(alvo);
                if (p >= 0)
                    m_caminho.remove(p, alvo.size());
            }
        }
    }

    if (identar && fechamento)
        --Opcoes.NivelDeRecuo;
    if (!GruposSemRecuo.isEmpty() && Combina(GruposSemRecuo, tratada))
        --Opcoes.NivelDeRecuo;

    if (!Opcoes.SomenteValidar) {
        if (Opcoes.IdentarXML)
            ArquivoFormatoXML += Recuo();
        ArquivoFormatoXML += QLatin1Char('<');
        ArquivoFormatoXML += tratada;
        ArquivoFormatoXML += QLatin1Char('>');
        if (Opcoes.IdentarXML)
            ArquivoFormatoXML += QLatin1String("\r\n");
    }

    if (identar && !fechamento)
        ++Opcoes.NivelDeRecuo;
}

void TGerador::GerarCampo(TdfeFormatoCampo tipo, const QString& ID, const QString& tagEntrada, int min, int max,
                          int ocorrencias, const QVariant& valor, const QString& descricao, bool tratarTexto,
                          const QString& atributoEntrada)
{
    if (ocorrencias < 0)
        return;

    const QString tag = Prefixo.isEmpty() ? Aparado(tagEntrada) : Prefixo + Aparado(tagEntrada);

    QString texto;
    bool vazio = false;
    bool numerico = false; // digits, sign and separator only: nothing to escape
    QString alertaTipo;

    switch (tipo) {
    case fcTexto:
        texto = valor.typeId() == QMetaType::QString ? Aparado(*static_cast<const QString*>(valor.constData()))
                                                    : valor.toString().trimmed();
        vazio = texto.isEmpty();
        break;
    case fcTextoIntegral:
        texto = valor.toString();
        vazio = texto.isEmpty();
        break;
    case fcTextoNumerico:
        texto = valor.toString().trimmed();
        vazio = texto.isEmpty();
        if (!vazio)
            texto = Pad(texto, min);
        break;
    case fcDigitos:
        texto = valor.toString().trimmed();
        vazio = texto.isEmpty();
        // An optional field left empty is simply left out, as for the other kinds.
        if (vazio ? ocorrencias == 1 : !TextoNumerico(texto))
            alertaTipo = kConteudoInvalido;
        break;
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
        if (!ok || (tipo == fcInteiro && (n < std::numeric_limits<qint32>::min() ||
                                          n > std::numeric_limits<qint32>::max())))
            n = 0;
        texto = QString::number(n);
        vazio = n == 0 && ocorrencias == 0;
        texto = Pad(texto, min);
        numerico = true;
        break;
    }
    case fcDec1: case fcDec2: case fcDec3: case fcDec4: case fcDec5: case fcDec6: case fcDec7: case fcDec8:
    case fcDec10: {
        const int casas = CasasDecimais(tipo);
        if (!Opcoes.SuprimirDecimais) {
            ++max;
            ++min;
        }
        bool ok = false;
        double d = valor.typeId() == QMetaType::QString ? valor.toString().trimmed().toDouble(&ok)
                                                       : valor.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            d = 0;
        char16_t buf[40];
        const int n = DecimalRapido(d, casas, buf);
        if (n >= 0) {
            // Reuse one buffer: the field's text never outlives this call.
            m_numero.resize(n);
            std::copy(buf, buf + n, reinterpret_cast<char16_t*>(m_numero.data()));
            texto = m_numero;
        } else {
            texto = FormatarDecimalXML(d, casas);
        }
        if (Opcoes.SuprimirDecimais) {
            const int ponto = texto.indexOf(QLatin1Char('.'));
            if (ponto >= 0 && QStringView(texto).mid(ponto + 1).count(QLatin1Char('0')) == texto.size() - ponto - 1)
                texto.truncate(ponto);
        }
        if (Opcoes.DecimalChar != '.')
            texto.replace(QLatin1Char('.'), QLatin1Char(Opcoes.DecimalChar));
        vazio = d == 0 && ocorrencias == 0;
        if (texto.size() < min)
            texto = Pad(texto, min);
        numerico = Opcoes.DecimalChar == '.' || Opcoes.DecimalChar == ',';
        break;
    }
    case fcData: case fcDataHora: case fcDataCompacta: case fcDataBarras: case fcDataHoraCompacta:
    case fcDataDMA: {
        const QDateTime dt = ParaDataHora(valor);
        vazio = dt.date() == kDataZero;
        static const char* const kFormatos[] = {"yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss", "yyyyMMdd", "dd/MM/yyyy",
                                                "yyyyMMddHHmmss", "ddMMyyyy"};
        int f = 0;
        switch (tipo) {
        case fcDataHora: f = 1; break;
        case fcDataCompacta: f = 2; break;
        case fcDataBarras: f = 3; break;
        case fcDataHoraCompacta: f = 4; break;
        case fcDataDMA: f = 5; break;
        default: break;
        }
        texto = dt.toString(QLatin1String(kFormatos[f]));
        break;
    }
    case fcHora:
    case fcHoraCompacta: {
        const QTime t = ParaDataHora(valor).time();
        vazio = t.hour() == 0 && t.minute() == 0 && t.second() == 0;
        texto = t.toString(tipo == fcHora ? QStringLiteral("HH:mm:ss") : QStringLiteral("HHmmss"));
        break;
    }
    case fcLogico:
        texto = valor.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        vazio = false;
        break;
    }

    if (!alertaTipo.isEmpty())
        AdicionarAlerta(ID.trimmed(), tag, descricao, alertaTipo);

    QString msg;
    if (ocorrencias == 1 && vazio && min > 0)
        msg = kNenhumValor;
    if (!texto.isEmpty() && texto.size() < min && msg.isEmpty())
        msg = kMenorMinimo;
    if (texto.size() > max)
        msg = kMaiorMaximo;
    if (!msg.isEmpty()) {
        if (msg != kNenhumValor && !vazio)
            msg += QLatin1String(" [") + ValorComoTexto(valor) + QLatin1Char(']');
        AdicionarAlerta(ID.trimmed(), tag, descricao, msg);
    }

    if (Opcoes.SomenteValidar)
        return;

    if (!LayoutArquivoTXT.isEmpty())
        PreencherCampoTXT(tag, vazio ? QString() : texto);

    const QString atributo = atributoEntrada.trimmed();
    QString& xml = ArquivoFormatoXML;
    if (ocorrencias == 1 && vazio) {
        if (Opcoes.IdentarXML) {
            xml += Recuo();
            xml += Opcoes.TagVaziaNoFormatoResumido ? QLatin1Char('<') + tag + QLatin1String("/>")
                                                    : QLatin1Char('<') + tag + QLatin1String("></") + tag +
                                                          QLatin1Char('>');
            xml += QLatin1String("\r\n");
        } else {
            const QString espaco = atributo.isEmpty() ? QString() : QStringLiteral(" ");
            xml += Opcoes.TagVaziaNoFormatoResumido
                       ? QLatin1Char('<') + tag + espaco + atributo + QLatin1String("/>")
                       : QLatin1Char('<') + tag + espaco + atributo + QLatin1String("></") + tag + QLatin1Char('>');
        }
    } else if (ocorrencias == 1 || !vazio) {
        const QString conteudo = tratarTexto && !numerico
                                     ? TratarTextoXML(Opcoes.RetirarEspacos, texto, Opcoes.RetirarAcentos, true,
                                                      Opcoes.QuebraLinha)
                                     : texto;
        if (Opcoes.IdentarXML)
            xml += Recuo();
        // One growth at most for the whole element.
        const qsizetype tamanho = 5 + 2 * tag.size() + (atributo.isEmpty() ? 0 : atributo.size() + 1) +
                                  conteudo.size() + (Opcoes.IdentarXML ? 2 : 0);
        if (xml.capacity() - xml.size() < tamanho)
            xml.reserve(qMax<qsizetype>(xml.size() + tamanho, 2 * xml.capacity()));
        xml += QLatin1Char('<');
        Anexar(xml, tag);
        if (!atributo.isEmpty()) {
            xml += QLatin1Char(' ');
            Anexar(xml, atributo);
        }
        xml += QLatin1Char('>');
        Anexar(xml, conteudo);
        xml += QLatin1String("</");
        Anexar(xml, tag);
        xml += QLatin1Char('>');
        if (Opcoes.IdentarXML)
            xml += QLatin1String("\r\n");
    }
}

void TGerador::AdicionarAlerta(const QString& ID, const QString& tag, const QString& descricao,
                               const QString& mensagem)
{
    if (mensagem.trimmed().isEmpty())
        return;
    QString linha = Opcoes.FormatoAlerta;
    linha.replace(QLatin1String("%TAGNIVEL%"), m_caminho);
    linha.replace(QLatin1String("%TAG%"), tag);
    linha.replace(QLatin1String("%ID%"), ID);
    linha.replace(QLatin1String("%MSG%"), mensagem);
    linha.replace(QLatin1String("%DESCRICAO%"), descricao.trimmed());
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
        AdicionarAlerta(ID1 + QLatin1Char('-') + ID2, QStringLiteral("CNPJ-CPF"), QStringLiteral("CNPJ/CPF"),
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
