#pragma once
// A fiscal printer component on the simulated printer of a pseudo-terminal, with the devices' clock ten times
// faster, so a time-out of 3 seconds passes in 0.3 s.

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "tests/support/Digitacao.h"
#include "tests/support/DriverECFTeste.h"
#include "tests/support/ImpressoraSimulada.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tavoren::test {

inline constexpr int kFatorRelogio = 10;

// The devices' clock with a calendar the test moves (its milliseconds run fast, for the printer's waits): the
// fiscal day ends when the test says so.
class TRelogioCalendario : public IRelogioDispositivo {
public:
    QDateTime agora{QDate(2026, 3, 2), QTime(9, 30, 15)};
    qint64 AgoraMs() const override { return m_base.AgoraMs(); }
    int EmTempoReal(int Ms) const override { return m_base.EmTempoReal(Ms); }
    QDateTime DataHora() const override { return agora; }

private:
    TRelogioAcelerado m_base{kFatorRelogio};
};

class ECFSimulado : public ::testing::Test {
protected:
    void SetUp() override
    {
        anterior = InstalarRelogioDispositivo(&relogio);
        RegistrarDriverECFTeste();
        ecf.SetModelo(ecfTeste);
        ecf.SetPorta(impressora.Porta());
        ecf.SetTimeOut(3);
        ecf.SetExibeMensagem(false);
        ecf.SetBloqueiaMouseTeclado(false);
        ecf.SetArqLOG(pasta.filePath(QStringLiteral("ecf.log")));
    }
    void TearDown() override
    {
        try {
            ecf.Desativar();
        } catch (...) {
        }
        InstalarRelogioDispositivo(anterior);
    }
    TVUVuECFTeste& driver() { return static_cast<TVUVuECFTeste&>(ecf.ECF()); }
    QString log() const
    {
        QFile f(pasta.filePath(QStringLiteral("ecf.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    TRelogioAcelerado relogio{kFatorRelogio};
    const IRelogioDispositivo* anterior = nullptr;
    TImpressoraSimulada impressora{kFatorRelogio};
    QTemporaryDir pasta;
    TVUVuECF ecf;
};

} // namespace tavoren::test
