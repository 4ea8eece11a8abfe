/*
 * Gives date-times the UTC offset of a Brazilian state and writes them as ISO text ending in that
 * offset. The state's code or letters pick a row of kEstados, OffsetSegundos finds the offset
 * under the mode held in the process-wide configuration, and the text writers add it to the
 * fields. Offsets are found from the date and time fields alone, whatever time zone the QDateTime
 * itself carries. DataHoraNaUF does a separate job: it moves a reading of the machine's clock to
 * the clock of the state.
 */
#include "DFeFusoHorario.h"

#include "DFeException.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cstdlib>
#include <cstring>
#include <string>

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
    // The fallback is found by position, counting from zero, so a row added or moved ahead of DF
    // changes what an unknown code gets.
    return kEstados[6]; // DF: the rule of Brasília
}

const EstadoFuso& EstadoDe(const QString& uf)
{
    // "sp" and "SP" find the same row; a text with spaces around it finds none and takes the
    // fallback.
    for (const auto& e : kEstados)
        if (uf.compare(QLatin1String(e.uf), Qt::CaseInsensitive) == 0)
            return e;
    return kEstados[6];
}

// "±hh:mm" written at `p` (hours below 100); gives the end.
char16_t* EscreverOffset(char16_t* p, int segundos)
{
    // Seconds beyond the whole minute are dropped: -10800 gives "-03:00" and -11188 gives
    // "-03:06".
    const int s = std::abs(segundos);
    const int h = s / 3600;
    const int m = (s % 3600) / 60;
    *p++ = segundos < 0 ? u'-' : u'+';
    *p++ = char16_t(u'0' + h / 10);
    *p++ = char16_t(u'0' + h % 10);
    *p++ = u':';
    *p++ = char16_t(u'0' + m / 10);
    *p++ = char16_t(u'0' + m % 10);
    return p;
}

QString TextoOffset(int segundos)
{
    // The short form has room for two digits of hours; from 100 hours on the general form below
    // lets the number grow.
    if (std::abs(segundos) < 100 * 3600) {
        char16_t buf[6];
        EscreverOffset(buf, segundos);
        // The buffer has no terminating zero, so the length must be passed.
        return QString(reinterpret_cast<const QChar*>(buf), 6);
    }
    const QChar sinal = segundos < 0 ? QLatin1Char('-') : QLatin1Char('+');
    const int s = std::abs(segundos);
    return sinal + QStringLiteral("%1:%2").arg(s / 3600, 2, 10, QLatin1Char('0')).arg((s % 3600) / 60, 2, 10,
                                                                                         QLatin1Char('0'));
}

int SegundosDoTexto(const QString& t)
{
    // Reads by fixed position, sign at 0, hours at 1 and minutes at 4, so it relies on the form
    // that setTimeZoneStr lets through. "-03:30" gives -(3 * 3600 + 30 * 60) = -12600.
    const int sinal = t.startsWith(QLatin1Char('-')) ? -1 : 1;
    return sinal * (t.mid(1, 2).toInt() * 3600 + t.mid(4, 2).toInt() * 60);
}

// Offset of a wall-clock reading of the state (not of a UTC instant).
int OffsetEstado(const EstadoFuso& e, const QDateTime& local)
{
    const QTimeZone tz(QByteArray(e.zona));
    if (!tz.isValid())
        return e.padraoSegundos;
    // The fields are read again as a time in the state's zone, so the offset is the one in force
    // there on that date, summer time included.
    return QDateTime(local.date(), local.time(), tz).offsetFromUtc();
}

int OffsetCalculado(const EstadoFuso& e, const QDateTime& dataHora)
{
    const TTimeZoneConf& conf = TimeZoneConfGlobal();
    switch (conf.ModoDeteccao) {
    case tzDFe:
        return OffsetEstado(e, dataHora);
    case tzManual:
        // Manual mode with no text set behaves like tzDFe.
        if (!conf.TimeZoneStr().isEmpty())
            return SegundosDoTexto(conf.TimeZoneStr());
        return OffsetEstado(e, dataHora);
    case tzSistema:
    default:
        // The state plays no part here: the machine's zone decides, also for a mode value not
        // listed above.
        return QDateTime(dataHora.date(), dataHora.time(), Qt::LocalTime).offsetFromUtc();
    }
}

// The zone's answer for a wall-clock reading takes thousands of instructions (the machine's zone or a state's
// zone file), and a document asks for the same reading more than once (emission, exit, the key): the last answer
// is kept per thread, with everything it depends on, the machine's TZ setting included.
struct UltimoOffset {
    TTimeZoneModoDeteccao modo = tzSistema;
    const EstadoFuso* estado = nullptr;
    qint64 dia = 0;
    // A real time of day is 0 or more, so -1 keeps the first look-up from matching an entry not
    // yet filled.
    int msDoDia = -1;
    std::string tz;
    bool temTz = false;
    int segundos = 0;
};

int OffsetSegundos(const EstadoFuso& e, const QDateTime& dataHora)
{
    const TTimeZoneConf& conf = TimeZoneConfGlobal();
    // A fixed offset is answered before the cache is touched, so its text need not be part of the
    // key.
    if (conf.ModoDeteccao == tzManual && !conf.TimeZoneStr().isEmpty())
        return SegundosDoTexto(conf.TimeZoneStr());
    const QDate data = dataHora.date();
    const QTime hora = dataHora.time();
    // An invalid time counts as 0 ms and would pass for midnight in the key, so such readings go
    // round the cache.
    if (!data.isValid() || !hora.isValid())
        return OffsetCalculado(e, dataHora);
    thread_local UltimoOffset ultimo;
    const qint64 dia = data.toJulianDay();
    const int ms = hora.msecsSinceStartOfDay();
    // Only the machine's zone reads TZ; a state's zone is named by the state.
    const bool sistema = conf.ModoDeteccao != tzDFe && conf.ModoDeteccao != tzManual;
    const char* tz = sistema ? std::getenv("TZ") : nullptr;
    // With the machine's zone the state is left out of the key, so documents of different states
    // share the entry. Otherwise the address identifies the state, which works because EstadoDe
    // returns rows of the static table.
    const EstadoFuso* estado = sistema ? nullptr : &e;
    if (ultimo.msDoDia == ms && ultimo.dia == dia && ultimo.modo == conf.ModoDeteccao && ultimo.estado == estado &&
        ultimo.temTz == (tz != nullptr) && (!tz || ultimo.tz == tz))
        return ultimo.segundos;
    const int segundos = OffsetCalculado(e, dataHora);
    ultimo.modo = conf.ModoDeteccao;
    ultimo.estado = estado;
    ultimo.dia = dia;
    ultimo.msDoDia = ms;
    ultimo.temTz = tz != nullptr;
    // A std::string can't be made from a null pointer; temTz is what tells an unset TZ from an
    // empty one.
    ultimo.tz = tz ? tz : "";
    ultimo.segundos = segundos;
    return segundos;
}

QString Formatado(const QDateTime& dt) { return dt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); }

// yyyy-MM-ddTHH:mm:ss followed by the offset, written from the fields (what Formatado gives for years of four
// digits); empty when the date-time takes the general form.
QString ComFusoDireto(const QDateTime& dataHora, const EstadoFuso& e)
{
    if (!dataHora.isValid())
        return {};
    const QDate data = dataHora.date();
    const QTime hora = dataHora.time();
    int ano = 0, mes = 0, dia = 0;
    data.getDate(&ano, &mes, &dia);
    const int segundos = OffsetSegundos(e, dataHora);
    // The fixed layout holds four digits of year and two of offset hours; anything wider is left
    // to the caller's general form.
    if (ano < 1 || ano > 9999 || std::abs(segundos) >= 100 * 3600)
        return {};
    const int h = hora.hour(), mi = hora.minute(), se = hora.second();
    // 25 = 10 for the date, 1 for 'T', 8 for the time and 6 for the offset. The characters start
    // uninitialised, so the writes below must fill every one; milliseconds are not written.
    QString texto(25, Qt::Uninitialized);
    char16_t* p = reinterpret_cast<char16_t*>(texto.data());
    const auto par = [&p](int v) {
        *p++ = char16_t(u'0' + v / 10);
        *p++ = char16_t(u'0' + v % 10);
    };
    // Each call writes two digits and takes 0 to 99, so the year goes in halves: 2024 as 20 and
    // 24.
    par(ano / 100);
    par(ano % 100);
    *p++ = u'-';
    par(mes);
    *p++ = u'-';
    par(dia);
    *p++ = u'T';
    par(h);
    *p++ = u':';
    par(mi);
    *p++ = u':';
    par(se);
    EscreverOffset(p, segundos);
    return texto;
}

} // namespace

void TTimeZoneConf::setTimeZoneStr(const QString& texto)
{
    // Hours run from 00 to 14 with both digits required: "+14:59" passes, "-3:00" does not.
    static const QRegularExpression kFormato(QStringLiteral("^[+-](0\\d|1[0-4]):[0-5]\\d$"));
    const QString t = texto.trimmed();
    // Empty text is accepted and clears the fixed offset. The check comes before the assignment,
    // so a refused text leaves the earlier setting in force.
    if (!t.isEmpty() && !kFormato.match(t).hasMatch())
        throw EVUVuDFeException(QStringLiteral("Fuso horário inválido: ") + texto);
    m_timeZoneStr = t;
}

TTimeZoneConf& TimeZoneConfGlobal()
{
    // Made on first use, once even with several threads, and then shared by all of them: a change
    // of mode reaches every later call.
    static TTimeZoneConf conf;
    return conf;
}

QString OffsetUTC(const QString& uf, const QDateTime& dataHora)
{
    return TextoOffset(OffsetSegundos(EstadoDe(uf), dataHora));
}

QString OffsetUTC(int codigoUF, const QDateTime& dataHora)
{
    return TextoOffset(OffsetSegundos(EstadoDe(codigoUF), dataHora));
}

QString DataHoraComFuso(const QDateTime& dataHora, int codigoUF)
{
    QString texto = ComFusoDireto(dataHora, EstadoDe(codigoUF));
    // Empty means the direct writer declined: an invalid date-time, a year outside 1 to 9999 or a
    // very large offset.
    if (texto.isEmpty())
        texto = Formatado(dataHora) + OffsetUTC(codigoUF, dataHora);
    return texto;
}

QString DataHoraComFuso(const QDateTime& dataHora, const QString& uf)
{
    QString texto = ComFusoDireto(dataHora, EstadoDe(uf));
    if (texto.isEmpty())
        texto = Formatado(dataHora) + OffsetUTC(uf, dataHora);
    return texto;
}

QDateTime DataHoraNaUF(const QDateTime& dataHora, int codigoUF)
{
    const TTimeZoneConf& conf = TimeZoneConfGlobal();
    // In this mode the machine's clock is the reference, so there is nothing to convert.
    if (conf.ModoDeteccao == tzSistema)
        return dataHora;
    // The fields are taken as a reading of the machine's clock. With the machine at -03:00 and a
    // state at -04:00, 10:00 becomes 13:00 UTC and then 09:00.
    const QDateTime local(dataHora.date(), dataHora.time(), Qt::LocalTime);
    if (!local.isValid())
        return dataHora;
    const QDateTime utc = local.toUTC();
    int offset = 0;
    if (conf.ModoDeteccao == tzManual && !conf.TimeZoneStr().isEmpty()) {
        offset = SegundosDoTexto(conf.TimeZoneStr());
    } else {
        const QTimeZone tz(QByteArray(EstadoDe(codigoUF).zona));
        // The offset is asked for a UTC instant, which has exactly one answer, unlike a wall-clock
        // reading that can occur twice when summer time ends.
        offset = tz.isValid() ? tz.offsetFromUtc(utc) : EstadoDe(codigoUF).padraoSegundos;
    }
    const QDateTime naUF = utc.addSecs(offset);
    // naUF is still marked as UTC although its fields show the state's clock; rebuilding from the
    // fields drops that mark.
    return QDateTime(naUF.date(), naUF.time());
}

} // namespace tavoren::dfe
