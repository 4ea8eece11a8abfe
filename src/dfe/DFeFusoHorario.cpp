#include "DFeFusoHorario.h"

#include "DFeException.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace tavoren::dfe {

namespace {

struct EstadoFuso {
    int codigo;
    const char* uf;
    const char* zona;     // IANA zone of the state's capital
    int padraoSegundos;   // standard offset, for systems without zone data
};

// Capitals' zones carry each state's history (summer time until 2019, Acre's move to -04:00 and back).
constexpr EstadoFuso kEstados[] = {
    {12, "AC", "America/Rio_Branco", -5 * 3600}, {27, "AL", "America/Maceio", -3 * 3600},
    {16, "AP", "America/Belem", -3 * 3600},      {13, "AM", "America/Manaus", -4 * 3600},
    {29, "BA", "America/Bahia", -3 * 3600},      {23, "CE", "America/Fortaleza", -3 * 3600},
    {53, "DF", "America/Sao_Paulo", -3 * 3600},  {32, "ES", "America/Sao_Paulo", -3 * 3600},
    {52, "GO", "America/Sao_Paulo", -3 * 3600},  {21, "MA", "America/Fortaleza", -3 * 3600},
    {51, "MT", "America/Cuiaba", -4 * 3600},     {50, "MS", "America/Campo_Grande", -4 * 3600},
    {31, "MG", "America/Sao_Paulo", -3 * 3600},  {15, "PA", "America/Belem", -3 * 3600},
    {25, "PB", "America/Fortaleza", -3 * 3600},  {41, "PR", "America/Sao_Paulo", -3 * 3600},
    {26, "PE", "America/Recife", -3 * 3600},     {22, "PI", "America/Fortaleza", -3 * 3600},
    {33, "RJ", "America/Sao_Paulo", -3 * 3600},  {24, "RN", "America/Fortaleza", -3 * 3600},
    {43, "RS", "America/Sao_Paulo", -3 * 3600},  {11, "RO", "America/Porto_Velho", -4 * 3600},
    {14, "RR", "America/Boa_Vista", -4 * 3600},  {42, "SC", "America/Sao_Paulo", -3 * 3600},
    {35, "SP", "America/Sao_Paulo", -3 * 3600},  {28, "SE", "America/Maceio", -3 * 3600},
    {17, "TO", "America/Araguaina", -3 * 3600},
};

const EstadoFuso& EstadoDe(int codigo)
{
    for (const auto& e : kEstados)
        if (e.codigo == codigo)
            return e;
    return kEstados[6]; // DF: the rule of Brasília
}

const EstadoFuso& EstadoDe(const QString& uf)
{
    for (const auto& e : kEstados)
        if (uf.compare(QLatin1String(e.uf), Qt::CaseInsensitive) == 0)
            return e;
    return kEstados[6];
}

// `n` (not negative) in at least `largura` digits, zeros in front, at `p`; gives the end.
char* Digitos(char* p, int n, int largura)
{
    char buf[12];
    const char* fim = std::to_chars(buf, buf + sizeof buf, n).ptr;
    p = std::fill_n(p, std::max<int>(0, largura - int(fim - buf)), '0');
    return std::copy(static_cast<const char*>(buf), fim, p);
}

// "±hh:mm" at `p`; gives the end.
char* EscreverOffset(char* p, int segundos)
{
    *p++ = segundos < 0 ? '-' : '+';
    const int s = std::abs(segundos);
    p = Digitos(p, s / 3600, 2);
    *p++ = ':';
    return Digitos(p, (s % 3600) / 60, 2);
}

QString TextoOffset(int segundos)
{
    char buf[32];
    return QString::fromLatin1(buf, EscreverOffset(buf, segundos) - buf);
}

int SegundosDoTexto(const QString& t)
{
    const int sinal = t.startsWith(QLatin1Char('-')) ? -1 : 1;
    return sinal * (t.mid(1, 2).toInt() * 3600 + t.mid(4, 2).toInt() * 60);
}

// Offset of a wall-clock reading of the state (not of a UTC instant).
int OffsetEstado(const EstadoFuso& e, const QDateTime& local)
{
    const QTimeZone tz(QByteArray(e.zona));
    if (!tz.isValid())
        return e.padraoSegundos;
    return QDateTime(local.date(), local.time(), tz).offsetFromUtc();
}

int OffsetCalculado(const EstadoFuso& e, const QDateTime& dataHora)
{
    const TTimeZoneConf& conf = TimeZoneConfGlobal();
    switch (conf.ModoDeteccao) {
    case tzDFe:
        return OffsetEstado(e, dataHora);
    case tzManual:
        if (!conf.TimeZoneStr().isEmpty())
            return SegundosDoTexto(conf.TimeZoneStr());
        return OffsetEstado(e, dataHora);
    case tzSistema:
    default:
        return QDateTime(dataHora.date(), dataHora.time(), Qt::LocalTime).offsetFromUtc();
    }
}

// "yyyy-MM-ddTHH:mm:ss" of a valid date-time at `p`, as QDateTime writes it (a year before 1 with its sign, zeros
// up to four digits); gives the end.
char* EscreverDataHora(char* p, const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    if (d.year() < 0)
        *p++ = '-';
    p = Digitos(p, std::abs(d.year()), 4);
    *p++ = '-';
    p = Digitos(p, d.month(), 2);
    *p++ = '-';
    p = Digitos(p, d.day(), 2);
    *p++ = 'T';
    p = Digitos(p, t.hour(), 2);
    *p++ = ':';
    p = Digitos(p, t.minute(), 2);
    *p++ = ':';
    return Digitos(p, t.second(), 2);
}

// The date-time's text followed by the offset; an invalid date-time has only the offset.
QString ComOffset(const QDateTime& dt, int segundos)
{
    char buf[64];
    char* p = dt.isValid() ? EscreverDataHora(buf, dt) : buf;
    return QString::fromLatin1(buf, EscreverOffset(p, segundos) - buf);
}

} // namespace

void TTimeZoneConf::setTimeZoneStr(const QString& texto)
{
    static const QRegularExpression kFormato(QStringLiteral("^[+-](0\\d|1[0-4]):[0-5]\\d$"));
    const QString t = texto.trimmed();
    if (!t.isEmpty() && !kFormato.match(t).hasMatch())
        throw EVUVuDFeException(QStringLiteral("Fuso horário inválido: ") + texto);
    m_timeZoneStr = t;
}

TTimeZoneConf& TimeZoneConfGlobal()
{
    static TTimeZoneConf conf;
    return conf;
}

QString OffsetUTC(const QString& uf, const QDateTime& dataHora)
{
    return TextoOffset(OffsetCalculado(EstadoDe(uf), dataHora));
}

QString OffsetUTC(int codigoUF, const QDateTime& dataHora)
{
    return TextoOffset(OffsetCalculado(EstadoDe(codigoUF), dataHora));
}

QString DataHoraComFuso(const QDateTime& dataHora, int codigoUF)
{
    return ComOffset(dataHora, OffsetCalculado(EstadoDe(codigoUF), dataHora));
}

QString DataHoraComFuso(const QDateTime& dataHora, const QString& uf)
{
    return ComOffset(dataHora, OffsetCalculado(EstadoDe(uf), dataHora));
}

QDateTime DataHoraNaUF(const QDateTime& dataHora, int codigoUF)
{
    const TTimeZoneConf& conf = TimeZoneConfGlobal();
    // A date-time that carries its offset (read from a document) names an instant; any other is a reading of this
    // machine's clock.
    const bool instante = dataHora.isValid() && dataHora.timeSpec() != Qt::LocalTime;
    if (conf.ModoDeteccao == tzSistema) {
        if (!instante)
            return dataHora;
        const QDateTime local = dataHora.toLocalTime();
        return QDateTime(local.date(), local.time());
    }
    const QDateTime local = instante ? dataHora : QDateTime(dataHora.date(), dataHora.time(), Qt::LocalTime);
    if (!local.isValid())
        return dataHora;
    const QDateTime utc = local.toUTC();
    int offset = 0;
    if (conf.ModoDeteccao == tzManual && !conf.TimeZoneStr().isEmpty()) {
        offset = SegundosDoTexto(conf.TimeZoneStr());
    } else {
        const QTimeZone tz(QByteArray(EstadoDe(codigoUF).zona));
        offset = tz.isValid() ? tz.offsetFromUtc(utc) : EstadoDe(codigoUF).padraoSegundos;
    }
    const QDateTime naUF = utc.addSecs(offset);
    return QDateTime(naUF.date(), naUF.time());
}

} // namespace tavoren::dfe
