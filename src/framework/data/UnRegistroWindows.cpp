/*
 * Keeps small named values in the user's QSettings, dates being stored as a real number of days.
 * Each write is synced at once. Fechar releases the settings object that the reads and writes go
 * through, so it must be the last call.
 */
#include "UnRegistroWindows.h"

#include "EventosConsulta.h"

#include <QSettings>

#include <cmath>

namespace tavoren {

namespace {
// Day zero of the stored dates: 1.5 is 31/12/1899 at 12:00.
const QDateTime kOrigem(QDate(1899, 12, 30), QTime(0, 0));
}

TRegistroWindows::TRegistroWindows() : m_chave(std::make_unique<QSettings>(QStringLiteral("Tavoren"), QStringLiteral("Tavoren"))) {}
TRegistroWindows::~TRegistroWindows() = default;

QString TRegistroWindows::LerTexto(const QString& Nome) const { return m_chave->value(Nome).toString(); }

int TRegistroWindows::LerInteiro(const QString& Nome) const { return m_chave->value(Nome).toInt(); }

QDateTime TRegistroWindows::LerData(const QString& Nome, const QString& Padrao) const
{
    bool ok = false;
    const double valor = m_chave->value(Nome).toDouble(&ok);
    // A stored text that is no number fails the conversion and takes the default, like a missing
    // name.
    if (m_chave->contains(Nome) && ok)
        return RealParaData(valor);
    if (Padrao.isEmpty())
        return ObterDataHoraServidor();
    return QDateTime(QDate::fromString(Padrao, QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
}

void TRegistroWindows::GravarTexto(const QString& Nome, const QString& Texto) { m_chave->setValue(Nome, Texto); m_chave->sync(); }
void TRegistroWindows::GravarInteiro(const QString& Nome, int Valor) { m_chave->setValue(Nome, Valor); m_chave->sync(); }
void TRegistroWindows::GravarReal(const QString& Nome, double Valor) { m_chave->setValue(Nome, Valor); m_chave->sync(); }

void TRegistroWindows::Fechar() { m_chave.reset(); }

double TRegistroWindows::DataParaReal(const QDateTime& Data)
{
    return double(kOrigem.date().daysTo(Data.date())) + Data.time().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime TRegistroWindows::RealParaData(double Valor)
{
    // Floor, not truncation, keeps the fraction positive before day zero: -0.25 becomes day -1
    // plus 0.75, that is 29/12/1899 18:00, matching DataParaReal.
    const double dias = std::floor(Valor);
    return QDateTime(kOrigem.date().addDays(qint64(dias)),
                     QTime::fromMSecsSinceStartOfDay(int(std::lround((Valor - dias) * 86400000.0)) % 86400000));
}

} // namespace tavoren
