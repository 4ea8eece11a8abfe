#pragma once
// Time-zone offsets of the fiscal documents' date-times ("2024-03-05T10:20:30-03:00"). One process-wide setting
// says where the offset comes from: the machine's zone, the rule of the document's state (its IANA zone, with
// the summer time that was in force at that date), or a fixed text. The web-service configuration assigns it.

#include <QDateTime>
#include <QString>

namespace tavoren::dfe {

enum TTimeZoneModoDeteccao : quint8 { tzSistema, tzDFe, tzManual };

class TTimeZoneConf {
public:
    TTimeZoneModoDeteccao ModoDeteccao = tzSistema;
    // "+hh:mm" or "-hh:mm"; used by tzManual. Anything else raises EVUVuDFeException.
    void setTimeZoneStr(const QString& texto);
    const QString& TimeZoneStr() const { return m_timeZoneStr; }

private:
    QString m_timeZoneStr;
};

// The process-wide setting (read and written on the program's main thread).
TTimeZoneConf& TimeZoneConfGlobal();

// UTC offset ("-03:00") of a local date-time of the state `uf` (abbreviation, "EX" and unknown states use the
// rule of Brasília) under the process-wide setting.
QString OffsetUTC(const QString& uf, const QDateTime& dataHora);
QString OffsetUTC(int codigoUF, const QDateTime& dataHora);

// A reading of the state's clock as yyyy-mm-ddThh:nn:ss followed by the state's offset at that reading (25
// characters). A reading of this machine's clock is converted first with DataHoraNaUF, once, and that value used
// wherever the document names the moment.
QString DataHoraComFuso(const QDateTime& dataHora, int codigoUF);
QString DataHoraComFuso(const QDateTime& dataHora, const QString& uf);

// A date-time of this machine's clock as the state's clock reads it at that moment (the same value under
// tzSistema). A date-time that carries its own offset or zone (as the NF-e reader gives them) is that instant,
// whatever the machine's zone.
QDateTime DataHoraNaUF(const QDateTime& dataHora, int codigoUF);

} // namespace tavoren::dfe
