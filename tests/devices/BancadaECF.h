#pragma once
// A fiscal printer component of one model on a simulated printer of that model's protocol, the devices' clock ten
// times faster, the component's log in a folder of its own and the paper events counted. Activated unless told
// otherwise, its activation's commands forgotten. The data folder and the program folder are a folder of the bench
// (`pasta`) while it lives, so the drivers' state files and layout files are the test's own.
//
//   TBancadaECF<TProtocoloNCRSimulado> b(ecfNCR);
//   b.ecf.AbreCupom();

#include "devices/VUVuECF.h"
#include "devices/devicelayer/RelogioDispositivo.h"
#include "tests/support/ImpressoraSimulada.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace tavoren::test {

template <typename Protocolo>
struct TBancadaECF {
    explicit TBancadaECF(int Modelo, bool Ativar = true,
                         const std::function<void(TImpressoraSimulada&)>& Preparar = {})
    {
        anterior = InstalarRelogioDispositivo(&relogio);
        dadosAnterior = qgetenv("XDG_DATA_HOME");
        programaAnterior = qgetenv("TAVOREN_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(pasta.path()));
        qputenv("TAVOREN_HOME", QFile::encodeName(pasta.path()));
        impressora.Alterar([](TEstadoImpressoraSimulada& e) {
            e.DataHora = QDateTime(QDate(2026, 3, 15), QTime(10, 0));
        });
        if (Preparar)
            Preparar(impressora);
        ecf.SetModelo(TVUVuECFModelo(Modelo));
        ecf.SetPorta(impressora.Porta());
        ecf.SetTimeOut(3);
        ecf.SetExibeMensagem(false);
        ecf.SetBloqueiaMouseTeclado(false);
        ecf.SetReTentar(false);
        ecf.SetArqLOG(pasta.filePath(QStringLiteral("ecf.log")));
        ecf.SetOnErrorSemPapel([this](TVUVuECFClass*) { ++semPapel; });
        ecf.SetOnMsgPoucoPapel([this](TVUVuECFClass*) { ++poucoPapel; });
        if (Ativar) {
            ecf.Ativar();
            impressora.LimparComandos();
        }
    }
    ~TBancadaECF()
    {
        try {
            ecf.Desativar();
        } catch (...) {
        }
        InstalarRelogioDispositivo(anterior);
        restaurar("XDG_DATA_HOME", dadosAnterior);
        restaurar("TAVOREN_HOME", programaAnterior);
    }
    TBancadaECF(const TBancadaECF&) = delete;
    TBancadaECF& operator=(const TBancadaECF&) = delete;

    template <typename Driver>
    Driver& driver() { return static_cast<Driver&>(ecf.ECF()); }
    void protocolo(const std::function<void(Protocolo&)>& f) { impressora.AlterarProtocolo<Protocolo>(f); }
    QString log() const
    {
        QFile f(pasta.filePath(QStringLiteral("ecf.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The coupon the drivers' whole-coupon cases share: two items (2 × 10,50 at rate T01 and 1 × 7,30 at T02, with
    // `DescontoSegundo` % off the second).
    void abrirCupomDeDoisItens(double DescontoSegundo = 0)
    {
        ecf.AbreCupom();
        ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 2, 10.5);
        ecf.VendeItem(QStringLiteral("7892"), QStringLiteral("FEIJAO"), QStringLiteral("T02"), 1, 7.3, DescontoSegundo);
    }
    // The commands received since the last LimparComandos that start with `Inicio`.
    QStringList comandos(const QString& Inicio = {}) const
    {
        QStringList r;
        for (const QString& c : impressora.Comandos())
            if (c.startsWith(Inicio))
                r << c;
        return r;
    }

    static void restaurar(const char* Nome, const QByteArray& Valor)
    {
        if (Valor.isEmpty())
            qunsetenv(Nome);
        else
            qputenv(Nome, Valor);
    }

    QByteArray dadosAnterior, programaAnterior;
    TRelogioAcelerado relogio{10};
    const IRelogioDispositivo* anterior = nullptr;
    TImpressoraSimulada impressora{std::make_unique<Protocolo>(), 10};
    QTemporaryDir pasta;
    TVUVuECF ecf;
    int semPapel = 0;
    int poucoPapel = 0;
};

} // namespace tavoren::test
