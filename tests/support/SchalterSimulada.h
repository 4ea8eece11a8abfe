#pragma once
// The Schalter printers on the simulated printer (ImpressoraSimulada.h): a command comes as ESC "f", its bytes and
// a checksum that makes the frame's sum a multiple of 256 (the frame is whole when everything received adds up so),
// or as a text line ESC "n"... CR. A command without data is answered by one byte, 0 or an error code; a data
// answer as ESC "f", the command byte, the data and its checksum. The firmware version (E4, characters 31-34) is the
// test's. A command is listed as its bytes without ESC "f" and the checksum ("n..." for a text line).
//
//   TImpressoraSimulada impressora(std::make_unique<TProtocoloSchalterSimulado>(), 10);

#include "tests/support/ImpressoraSimulada.h"

namespace tavoren::test {

class TProtocoloSchalterSimulado : public IProtocoloImpressoraSimulada {
public:
    QByteArray Versao = "4,10";
    bool Mudo = false;           // answers nothing at all
    int ErroConsumidor = 0;      // the code the consumer command gets
    bool MudoDepoisDoConsumidor = false;  // falls silent for good once the consumer command is answered
    // The payment forms that allow linked receipts, by index.
    QByteArray Vinculadas;

    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    QByteArray Enquadrar(const QByteArray& dados) override { return Quadro(dados); }
    QByteArray Recusar() override { return QByteArray(1, char(79)); }
    // A wrong frame: a data answer whose checksum does not add up.
    std::optional<QByteArray> Moldar(TFormaLixo Forma, const QByteArray& comando, const QByteArray& Base, bool Feito,
                                     std::mt19937& g) override;
    // ESC "f" + the bytes + the checksum.
    static QByteArray Quadro(const QByteArray& Bytes);

private:
    QByteArray responder(const QByteArray& k, TEstadoImpressoraSimulada& e);
    bool m_vinculado = false;
    bool m_naoFiscal = false;  // the receipt open is a non-fiscal one: it closes as a document of its own
};

} // namespace tavoren::test
