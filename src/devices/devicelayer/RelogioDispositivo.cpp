/*
 * Keeps the clock that the device layer reads through RelogioDispositivo(), held in one pointer
 * shared by the whole process. Both clocks here take their time from monotonicoMs(), which starts
 * counting at its first call; the accelerated one multiplies elapsed time and divides waits by the
 * same factor.
 */
#include "RelogioDispositivo.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace tavoren {

namespace {

qint64 monotonicoMs()
{
    static QElapsedTimer inicio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return inicio.elapsed();
}

class TRelogioMaquina : public IRelogioDispositivo {
public:
    qint64 AgoraMs() const override { return monotonicoMs(); }
    int EmTempoReal(int Ms) const override { return std::max(Ms, 0); }
};

const TRelogioMaquina g_maquina;
const IRelogioDispositivo* g_relogio = &g_maquina;

} // namespace

void IRelogioDispositivo::Pausar(int Ms) const
{
    if (Ms > 0)
        QThread::msleep(ulong(EmTempoReal(Ms)));
}

const IRelogioDispositivo& RelogioDispositivo()
{
    return *g_relogio;
}

const IRelogioDispositivo* InstalarRelogioDispositivo(const IRelogioDispositivo* Relogio)
{
    // Null stands for the machine's clock, so handing the result back to this function restores
    // what was there.
    const IRelogioDispositivo* anterior = g_relogio == &g_maquina ? nullptr : g_relogio;
    g_relogio = Relogio ? Relogio : &g_maquina;
    return anterior;
}

TRelogioAcelerado::TRelogioAcelerado(int Fator) : m_fator(std::max(Fator, 1)), m_inicio(monotonicoMs()) {}

qint64 TRelogioAcelerado::AgoraMs() const
{
    return (monotonicoMs() - m_inicio) * m_fator;
}

int TRelogioAcelerado::EmTempoReal(int Ms) const
{
    // With factor 20, 50 becomes 2, while 10 would divide to 0 and is raised to 1.
    return Ms <= 0 ? 0 : std::max(1, Ms / m_fator);
}

} // namespace tavoren
