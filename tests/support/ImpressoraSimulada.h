#pragma once
// A fiscal printer on a pseudo-terminal: the program opens the slave side as its port (Porta()); a thread on the
// master side reads each command framed as STX, command, ETX and answers STX, data, ETX - from the script when an
// answer is queued (a reply, silence, a reply one byte at a time, a NAK), otherwise from a small printer of its own
// (state, coupon number, totals, tables), the counterpart of the scripted driver of DriverECFTeste.h.
//
//   tavoren::test::TImpressoraSimulada impressora;
//   impressora.Silenciar();                    // the next command gets no answer
//   ecf.SetPorta(impressora.Porta());

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tavoren::test {

// What the simulated printer keeps; the thread and the test share it under the printer's lock.
struct TEstadoImpressoraSimulada {
    char Estado = 'L';  // L free, V sale, P payment, R report, N non-fiscal, B blocked, Z needs a Z, X needs an X
    int COO = 100;
    int Itens = 0;
    double Subtotal = 0;
    double TotalPago = 0;
    // The printer's own books: every coupon closed and the sum of their subtotals (its grand total).
    int CuponsFechados = 0;
    double GrandeTotal = 0;
    QString NumSerie = QStringLiteral("SIM0012345");
    QString Aliquotas = QStringLiteral("01T18.00;02T07.00;03S05.00");
    QStringList Formas = {QStringLiteral("DINHEIRO"), QStringLiteral("CARTAO")};
    QStringList CNFs = {QStringLiteral("SANGRIA"), QStringLiteral("SUPRIMENTO")};
};

class TImpressoraSimulada {
public:
    struct Resposta {
        enum Tipo { Responder, Silencio, ByteAByte, NAK } tipo = Responder;
        QByteArray dados;          // the data between STX and ETX (Responder, ByteAByte)
        int intervaloMs = 0;       // ByteAByte: the pause between bytes, in milliseconds of the devices' clock
        // Run on the printer's state before answering (the printer did the work and then answers this).
        std::function<void(TEstadoImpressoraSimulada&)> efeito;
        // The answer waits for the next command that starts with this (empty: the next command); the commands
        // before it get the printer's own answers.
        QByteArray paraComando;
    };

    // `FatorRelogio`: how much faster the devices' clock of the test runs, for the pauses of ByteAByte.
    explicit TImpressoraSimulada(int FatorRelogio = 1);
    ~TImpressoraSimulada();
    TImpressoraSimulada(const TImpressoraSimulada&) = delete;
    TImpressoraSimulada& operator=(const TImpressoraSimulada&) = delete;

    // The slave side's path: the port the program opens.
    QString Porta() const { return m_porta; }

    void Roteiro(const Resposta& r);
    void Responder(const QByteArray& dados) { Roteiro({Resposta::Responder, dados, 0, {}}); }
    void Silenciar() { Roteiro({Resposta::Silencio, {}, 0, {}}); }
    void ByteAByte(const QByteArray& dados, int intervaloMs) { Roteiro({Resposta::ByteAByte, dados, intervaloMs, {}}); }
    void NAK() { Roteiro({Resposta::NAK, {}, 0, {}}); }
    bool RoteiroVazio() const;

    // The commands received, in order, without their framing (bytes one character each).
    QStringList Comandos() const;
    void LimparComandos();
    // The state under the printer's lock.
    void Alterar(const std::function<void(TEstadoImpressoraSimulada&)>& f);
    TEstadoImpressoraSimulada Estado() const;

private:
    void executar();
    QByteArray responderPadrao(const QByteArray& comando);
    void escrever(const QByteArray& bytes);

    int m_fator;
    int m_mestre = -1;
    int m_escravoAberto = -1;  // kept open so the line never hangs up between the program's openings
    int m_acordar[2] = {-1, -1};
    QString m_porta;
    mutable std::mutex m_mutex;
    std::deque<Resposta> m_roteiro;
    QStringList m_comandos;
    TEstadoImpressoraSimulada m_estado;
    std::atomic<bool> m_parar{false};
    std::thread m_thread;
};

} // namespace tavoren::test
