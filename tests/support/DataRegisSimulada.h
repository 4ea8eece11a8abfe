#pragma once
// The DataRegis printers' protocol on the simulated printer (ImpressoraSimulada.h): a command comes as 0xFE, a
// sequence, the command letter, the length of its parameters, the parameters and their checksum. A command that
// asks for data is answered 0x08 CR and its blocks (FE, the command's sequence and letter, the length, the data, their
// checksum; SUB CR after the last); any other with ACK CR, its outcome then told by the status "R" (the state letter first, the error code sixth, "K" for none). The
// blocks' EOT acknowledgements are taken and ignored. The firmware version (its last two digits: family 03, 04, 05
// and the others) decides which registers the printer has and their layouts. A command is listed as its letter and
// parameters.
//
//   TImpressoraSimulada impressora(std::make_unique<TProtocoloDataRegisSimulado>(), 10);

#include "tests/support/ImpressoraSimulada.h"

namespace tavoren::test {

class TProtocoloDataRegisSimulado : public IProtocoloImpressoraSimulada {
public:
    QByteArray Versao = "01.05";
    QByteArray NumECF = "001";
    bool Verao = false;
    bool Trunca = false;      // an item's total cut to the cent (else rounded)
    char Erro = 'K';          // the code the next status tells (then "K" again)
    QByteArray Unidades = "01UN02KG";

    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    // A scripted answer: the data blocks of the command it answers, as the printer sends them.
    QByteArray Enquadrar(const QByteArray& dados) override { return Dados(m_letra, dados, m_sequencia); }
    QByteArray Recusar() override { return "\x15\r"; }
    // ACK CR, or 0x08 CR before the data blocks.
    int Confirmacao() const override { return 2; }
    // A wrong frame: a data block whole but for its checksum, or of another command's sequence.
    std::optional<QByteArray> Moldar(TFormaLixo Forma, const QByteArray& comando, const QByteArray& Base, bool Feito,
                                     std::mt19937& g) override;
    // 0x08 CR, then the blocks of the command of `Letra` and `Sequencia`: 0xFE, the sequence, the letter, the length,
    // the data and their sum; CR between two, SUB CR after the last.
    static QByteArray Dados(char Letra, const QByteArray& Dados, int Sequencia);
    QByteArray Familia() const;

private:
    QByteArray dados(const QByteArray& k, TEstadoImpressoraSimulada& e, bool& ehDado);
    QByteArray m_ultimoCupom;
    int m_sequencia = 0;  // of the command being answered
    char m_letra = '?';
};

} // namespace tavoren::test
