#pragma once
// The Mecaf printers on the simulated printer (ImpressoraSimulada.h): a command comes as STX ESC "$" command ETX and
// is answered STX, "+" or "-", four characters, then the two-digit code or the register's value, ETX. Registers
// are read with "34M" and their number. The firmware version (register 47) and the layout of register 83's date are
// the test's. A command is listed without its frame.
//
//   TImpressoraSimulada impressora(std::make_unique<TProtocoloMecafSimulado>(), 10);

#include "tests/support/ImpressoraSimulada.h"

namespace tavoren::test {

class TProtocoloMecafSimulado : public IProtocoloImpressoraSimulada {
public:
    QByteArray Versao = "V 100  ";
    bool DataComBarras = true;  // register 83 as "dd/mm/yy" (else "ddmmyy")
    bool Verao = false;
    bool Trunca = false;  // an item's total cut to the cent (else rounded)

    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    QByteArray Enquadrar(const QByteArray& dados) override { return '\x02' + dados + '\x03'; }
    QByteArray Recusar() override { return "\x02-000002\x03"; }
    // The answer is its own frame, with no acknowledgement before it.
    int Confirmacao() const override { return 0; }

private:
    QByteArray responder(const QByteArray& k, TEstadoImpressoraSimulada& e);
    // The document open besides a coupon: 'G' a report, 'V' a linked receipt, 'N' a non-fiscal receipt.
    char m_documento = 0;
};

} // namespace tavoren::test
