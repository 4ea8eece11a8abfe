#pragma once
// The clock of the device layer: the time the reads measure their deadlines by and the pauses between polls, and
// the date and time the devices print and keep their fiscal day by. The program uses the machine's clock; tests
// install one that runs faster, so a time-out of seconds passes in milliseconds and a test never waits for a real
// printer's patience, or one whose calendar they move, so a fiscal day ends without waiting for midnight.

#include <QDateTime>
#include <QtGlobal>

namespace tavoren {

class IRelogioDispositivo {
public:
    virtual ~IRelogioDispositivo() = default;
    // Milliseconds of this clock since an arbitrary start; never goes back.
    virtual qint64 AgoraMs() const = 0;
    // How many real milliseconds a wait of `Ms` of this clock lasts (at least 1 for a positive wait).
    virtual int EmTempoReal(int Ms) const = 0;
    // Sleeps `Ms` of this clock.
    void Pausar(int Ms) const;
    // The date and time of this clock: the machine's unless a clock says otherwise.
    virtual QDateTime DataHora() const { return QDateTime::currentDateTime(); }
};

// The clock in use: the machine's unless a test installed its own.
const IRelogioDispositivo& RelogioDispositivo();
// Installs a clock (nullptr: the machine's again); returns the one before. The caller keeps ownership.
const IRelogioDispositivo* InstalarRelogioDispositivo(const IRelogioDispositivo* Relogio);

// The date and time of the clock in use.
inline QDateTime AgoraDispositivo() { return RelogioDispositivo().DataHora(); }

// A clock `Fator` times faster than the machine's, for tests.
class TRelogioAcelerado : public IRelogioDispositivo {
public:
    explicit TRelogioAcelerado(int Fator);
    qint64 AgoraMs() const override;
    int EmTempoReal(int Ms) const override;
    int Fator() const { return m_fator; }

private:
    int m_fator;
    qint64 m_inicio;
};

} // namespace tavoren
