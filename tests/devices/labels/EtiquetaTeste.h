#pragma once
// A label printer component on a simulated printer of a pseudo-terminal, its log in a folder of the test's own.

#include "ImpressoraEtiquetaSimulada.h"

#include "devices/labels/VUVuETQ.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tavoren::test {

class EtiquetaTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        etq.SetPorta(impressora.Porta());
        etq.ArqLOG = pasta.filePath(QStringLiteral("etq.log"));
    }
    void TearDown() override { TVUVuDevice::DefinirLeitorDeviceID({}); }

    QString log() const
    {
        QFile f(etq.ArqLOG);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The message `f` raises, or "(nada)" when it raises none.
    static QString erro(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const EVUVuETQErro& e) {
            return e.Mensagem();
        }
        return QStringLiteral("(nada)");
    }

    TImpressoraEtiquetaSimulada impressora;
    QTemporaryDir pasta;
    TVUVuETQ etq;
};

} // namespace tavoren::test
