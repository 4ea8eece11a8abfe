#pragma once
// The clock of the device layer: the time the reads measure their deadlines by and the pauses between polls.
// The program uses the machine's clock; tests install one that runs faster, so a time-out of seconds passes in
// milliseconds and a test never waits for a real printer's patience.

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
};

// The clock in use: the machine's unless a test installed its own.
const IRelogioDispositivo& RelogioDispositivo();
// Installs a clock (nullptr: the machine's again); returns the one before. The caller keeps ownership.
const IRelogioDispositivo* InstalarRelogioDispositivo(const IRelogioDispositivo* Relogio);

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
