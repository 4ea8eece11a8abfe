#pragma once
// The Yanco printers on the simulated printer (ImpressoraSimulada.h): a command comes as STX, a four-digit
// sequence, the command, ETX and the 16-bit sum (high byte first); the printer acknowledges with the byte 20 and
// answers STX, the command's sequence, two characters, the data (its two-character result code when it has no
// data), ETX and the sum. A command is listed without STX, sequence, ETX and sum.
//
//   TImpressoraSimulada impressora(std::make_unique<TProtocoloYancoSimulado>(), 10);

#include "tests/support/ImpressoraSimulada.h"

namespace tavoren::test {

class TProtocoloYancoSimulado : public IProtocoloImpressoraSimulada {
public:
    bool Verao = false;
    bool Trunca = false;  // an item's total cut to the cent (else rounded)

    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    // A scripted answer: the data in a frame of the sequence the last command carried.
    QByteArray Enquadrar(const QByteArray& dados) override { return QByteArray(1, char(20)) + Quadro(m_sequencia, dados); }
    QByteArray Recusar() override { return QByteArray(1, char(21)); }
    // A wrong frame: the answer whole but for its sum, or of another command's sequence.
    std::optional<QByteArray> Moldar(TFormaLixo Forma, const QByteArray& comando, const QByteArray& Base, bool Feito,
                                     std::mt19937& g) override;
    static QByteArray Quadro(const QByteArray& Sequencia, const QByteArray& Dados);
    QByteArray UltimaSequencia() const { return m_sequencia; }

private:
    QByteArray responder(const QByteArray& k, TEstadoImpressoraSimulada& e);
    QByteArray m_sequencia = "0000";
    bool m_vinculado = false;  // the report open is a linked receipt (a sale in the status)
};

} // namespace tavoren::test
