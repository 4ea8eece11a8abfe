#pragma once
// The Bematech printers' protocol on the simulated printer (ImpressoraSimulada.h), written from the printer's
// frames: a command comes as STX, its length (two bytes, low first), the command after its ESC (older printers)
// or FS (printers with extended status) and a two-byte checksum of those bytes; the printer acknowledges with ACK
// (6) and answers the data with the status bytes ST1 and ST2 and, with extended status, the error code ST3 - after
// fixed-length data, before variable-length data, which end with ETX. A frame that fails its check, or an FS on an
// older printer, gets NAK (21).
//
//   TImpressoraSimulada impressora(std::make_unique<TProtocoloBematechSimulado>(), 10);
//   impressora.AlterarProtocolo<TProtocoloBematechSimulado>([](auto& p) { p.Estendido = false; });

#include "tests/support/ImpressoraSimulada.h"

namespace tavoren::test {

class TProtocoloBematechSimulado : public IProtocoloImpressoraSimulada {
public:
    // The printer's generation: extended status (an MFD thermal printer, firmware of register 41) or an older one
    // (firmware of register 1, no registers from 40 on).
    bool Estendido = true;
    bool Termica = true;
    QByteArray Versao = "010100";      // register 41, six BCD digits
    QByteArray VersaoAntiga = "0310";  // register 1, four BCD digits
    // The detail-memory sale ">I" is refused as an unknown command.
    bool RecusaVendaMFD = false;
    // The acknowledgement of each frame (255 is also an acknowledgement).
    int Ack = 6;
    // Out of paper (the state's `SemPapel`), a command is not done at all; else the printer runs out while it prints.
    bool NadaSemPapel = false;

    void Iniciar(TEstadoImpressoraSimulada& e) override;
    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    // A scripted answer goes on the line as it is given (acknowledgement, data and status bytes).
    QByteArray Enquadrar(const QByteArray& dados) override { return dados; }
    QByteArray Recusar() override { return QByteArray(1, char(21)); }

    // The frame of a command (`prefixo` ESC or FS before it): what a driver must send, for tests.
    static QByteArray Quadro(const QByteArray& comandoComPrefixo);

private:
    qint64 m_imprimindoAte = 0;  // steady clock, ms
};

} // namespace tavoren::test
