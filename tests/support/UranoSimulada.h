#pragma once
// The Urano printers on the simulated printer (ImpressoraSimulada.h): a command comes as ESC "f", its code and
// fields and the trailer "XXXXX"; the printer answers its status character ("!" done) and, for a register ("24" and
// its number), 21 characters of data; the state ("23XXXXX") and paper ("271XXXXX") queries answer one character
// without a status. The serial fiscal-memory reading ("16...") comes in `Pedacos`, one every `PausaPedacoMs`. A
// command is listed without ESC "f".
//
//   TImpressoraSimulada impressora(std::make_unique<TProtocoloUranoSimulado>(), 10);

#include "tests/support/ImpressoraSimulada.h"

namespace tavoren::test {

class TProtocoloUranoSimulado : public IProtocoloImpressoraSimulada {
public:
    QList<QByteArray> Pedacos = {"LEITURA DA MEMORIA FISCAL\r\n", "CRZ 0001 15/03/26\r\n", "CRZ 0002 16/03/26\r\n",
                                 "FIM\r\n"};
    int PausaPedacoMs = 200;
    bool Trunca = false;  // an item's total cut to the cent (else rounded)

    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    QByteArray Enquadrar(const QByteArray& dados) override { return dados; }
    QByteArray Recusar() override { return "8"; }

private:
    QByteArray registro(int n, TEstadoImpressoraSimulada& e);
    QByteArray acao(const QByteArray& k, TEstadoImpressoraSimulada& e);
    // A non-fiscal receipt open: it sells and pays as a coupon does, and closes as a document of its own.
    bool m_naoFiscal = false;
};

} // namespace tavoren::test
