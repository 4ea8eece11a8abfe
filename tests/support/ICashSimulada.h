#pragma once
// The ICash printers on the simulated printer (ImpressoraSimulada.h): a command comes as STX, text, ETX and the
// two-byte sum; the printer acknowledges with ACK and answers its status byte, its error byte (a blank for none),
// STX, two characters, the data, ETX and the sum (the two bytes alone when there are no data). A NAK from the program asks for the last answer again. A long
// text ("650", "660") goes as five characters, the text, FF, status and error. A command is listed as its text ("NAK" for a NAK).
//
//   TImpressoraSimulada impressora(std::make_unique<TProtocoloICashSimulado>(), 10);

#include "tests/support/ImpressoraSimulada.h"

namespace tavoren::test {

class TProtocoloICashSimulado : public IProtocoloImpressoraSimulada {
public:
    bool Verao = false;
    QByteArray Operador = "CAIXA1";
    bool Trunca = false;  // an item's total cut to the cent (else rounded)

    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    // A scripted answer: the printer's frame of status '0', no error and these data.
    QByteArray Enquadrar(const QByteArray& dados) override { return Resposta('0', ' ', dados); }
    QByteArray Recusar() override { return QByteArray(1, char(21)); }
    static QByteArray Resposta(char Status, char Erro, const QByteArray& Dados);
    // A frame of the right length with a wrong sum: a data answer's last byte changed.
    std::optional<QByteArray> Moldar(TFormaLixo Forma, const QByteArray& comando, const QByteArray& Base, bool Feito,
                                     std::mt19937& g) override;

private:
    QByteArray responder(const QByteArray& k, TEstadoImpressoraSimulada& e, char& erro, bool& longo);
    QByteArray m_ultimo, m_ultimaResposta;
    bool m_respondido = false;
    double m_totalItem = 0;
    bool m_vinculado = false;
};

} // namespace tavoren::test
