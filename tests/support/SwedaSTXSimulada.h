#pragma once
// Sweda's STX block protocol on the simulated printer (ImpressoraSimulada.h). A command comes as STX, a sequence byte,
// the command text ("34|A4"), ETX and the sum of those bytes; the printer acknowledges it (ACK) and answers with
// blocks of the same frame (STX, the command's sequence, its number, "+" "-" "!" or ">", a 4-digit code, data, ETX,
// sum). The driver's ACK or NAK after each block is recorded as "ACK" or "NAK". On demand the printer sends state
// blocks before its answer, the answer first with a stale sequence or with a wrong sum, noise before the STX, and runs
// of a byte compressed as the byte, ESC and a count. Registers read by "34|<name>" are the test's to set (`Registros`),
// else made from the printer's state.
//
//   TImpressoraSimulada impressora(std::make_unique<TProtocoloSwedaSTXSimulado>(), 10);

#include "tests/support/ImpressoraSimulada.h"

#include <QMap>

#include <deque>

namespace tavoren::test {

class TProtocoloSwedaSTXSimulado : public IProtocoloImpressoraSimulada {
public:
    struct TResposta {
        QByteArray Codigo = "0000";
        QByteArray Dados;
        char Tipo = '+';
        QByteArray Para;  // the command it answers starts with this (empty: the next command)
    };
    // The status of "34": state (A operating, B blocked, C Z pending), sub-state (A free, C coupon, D non-fiscal,
    // G report, I linked receipt), the status byte (bit 2 drawer, 5 paper low, 6 paper out), the coupon byte
    // (bit 4 sale, 5 payment).
    char Estado = 'A', SubEstado = 'A';
    int Status = 0, Cupom = 0;
    QChar Letra = u'E';
    QMap<QByteArray, QByteArray> Registros;
    // Before the next answer: "!" blocks with these codes; the answer first with a stale sequence; the answer this
    // many times with a wrong sum first; these bytes of noise.
    QList<int> BlocosEstado;
    bool SequenciaVelha = false;
    int SomasErradas = 0;
    QByteArray Ruido;
    int PausaResposta = 0;   // milliseconds of the devices' clock between the ACK and the next answer's blocks
    // Commands refused with that code every time they come (by the start of the command).
    QMap<QByteArray, QByteArray> Recusas;
    bool Comprimir = false;  // runs of 4 or more equal data bytes as the byte, ESC and a count
    // Out of paper (the state's `SemPapel`) a command is answered "0125": done as the paper ran out, or with this
    // not done at all.
    bool NadaSemPapel = false;
    // Answers for the next commands, before the printer's own.
    std::deque<TResposta> Roteiro;
    // The ">" blocks of a reading asked with "TXT".
    QList<QByteArray> Textos;
    QList<double> RatesICMS = {18, 7};
    int Vinculados = 0;  // linked receipts still to be reversed before the last coupon is cancelled ("L8")

    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    QByteArray Enquadrar(const QByteArray& dados) override { return dados; }
    QByteArray Recusar() override { return QByteArray(1, 21); }

    static QByteArray Bloco(int SEQ, const QByteArray& Tarefa, char Tipo, const QByteArray& Codigo,
                            const QByteArray& Dados, bool SomaErrada = false);
    // A block of the right length with a wrong sum, or with another sequence and its sum right: the answer's last.
    std::optional<QByteArray> Moldar(TFormaLixo Forma, const QByteArray& comando, const QByteArray& Base, bool Feito,
                                     std::mt19937& g) override;
    QByteArray Registro(const QByteArray& Nome, TEstadoImpressoraSimulada& e) const;

private:
    TResposta executar(const QByteArray& comando, TEstadoImpressoraSimulada& e);
    int m_seq = 0;
};

} // namespace tavoren::test
