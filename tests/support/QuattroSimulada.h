#pragma once
// The Quattro printers on the simulated printer (ImpressoraSimulada.h): the escape frame of the Sweda printers
// (ESC "." command "}", answers ".+" with four sequence characters, or ".-" with a code), whose framing it takes
// from the Sweda protocol, with the Quattro's registers: 56xx for the counters and flags, 28 for the coupon, 271,
// 272 and 279 for the totals, 29A-29E for the owners, 293-299 for the tables. A reading in blocks ("13|", "15...|",
// "16...|") gives `Blocos` one by one to "++", then ".]}".
//
//   TImpressoraSimulada impressora(std::make_unique<TProtocoloQuattroSimulado>(), 10);

#include "tests/support/SwedaSimulada.h"

#include <utility>
#include <vector>

namespace tavoren::test {

class TProtocoloQuattroSimulado : public TProtocoloSwedaSimulado {
public:
    QByteArray Versao = "01.00";
    bool Arredonda = false;
    bool Verao = false;
    // The owners registered in turn (CNPJ, IE); the rest of the table is dashes.
    std::vector<std::pair<QByteArray, QByteArray>> Donos = {{"11222333000181", "0734567890012"}};
    QList<QByteArray> Blocos = {"LINHA 1", "LINHA 2", "LINHA 3"};
    int FalharBlocoNumero = 0;  // the "++" that is refused (0: none)

    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;

private:
    QByteArray responder(const QByteArray& k, TEstadoImpressoraSimulada& e);
    int m_bloco = 0;
    bool m_naoFiscal = false;
};

} // namespace tavoren::test
