#pragma once
// The Epson printers' protocol on the simulated printer (ImpressoraSimulada.h): a command comes as STX, sequence,
// escaped command, extension and parameters separated by FS, ETX and its checksum in hexadecimal (four digits or
// more); the printer acknowledges it (ACK, or NAK for a bad frame) and answers STX, the same sequence, the status
// words, the command, the return code and the fields, ETX and a four-digit checksum. A NAK from the program gets
// the last answer again; its ACK is taken silently. A frame sent again with the same sequence is answered again
// without being done twice, as the printers do. Commands are recorded in the library's text form
// ("0A02|0000|codigo|..."), the same as the hook transport's, so both transports read alike in a test. The
// printer's answers are `Executar`, which the library's double (duplos/InterfaceEpsonDuplo.h) shares.
//
//   TImpressoraSimulada impressora(std::make_unique<TProtocoloEpsonSimulado>(), 10);

#include "tests/support/ImpressoraSimulada.h"

namespace tavoren::test {

class TProtocoloEpsonSimulado : public IProtocoloImpressoraSimulada {
public:
    struct TResposta {
        int StatusImpressora = 0;
        int StatusFiscal = 0xC000;
        int Retorno = 0;
        QList<QByteArray> Campos;
    };
    QByteArray SubModelo = "TM-T81 FBII";
    QByteArray Versao = "01.00.03";
    int Colunas = 48;
    bool Cheque = true;
    bool CMC7 = false;
    // The Z refuses a date with 0503 (the program then sends it without one).
    bool RecusaDataZ = false;
    int UltimoDocumento = 1;
    int VinculadosPendentes = 0;
    QString Operador;
    bool HorarioVerao = false;

    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    // A scripted answer: "SSSS|FFFF|RRRR|campo|..." (status words and return code in hexadecimal, then the
    // fields), acknowledged and framed with the sequence of the command it answers.
    QByteArray Enquadrar(const QByteArray& dados) override;
    QByteArray Recusar() override { return QByteArray(1, '\x15'); }
    // A wrong frame: the acknowledgement and the answer's frame with its checksum or (checked again) its sequence
    // wrong.
    std::optional<QByteArray> Moldar(TFormaLixo Forma, const QByteArray& comando, const QByteArray& Base, bool Feito,
                                     std::mt19937& g) override;

    // The answer of the printer to a command in the text form.
    TResposta Executar(const QByteArray& comando, TEstadoImpressoraSimulada& e);
    // An answer frame as the printer writes it (without the ACK before it).
    static QByteArray Quadro(int Sequencia, const TResposta& r, const QByteArray& Comando = "\x00\x00");
    static QByteArray Escapar(const QByteArray& b);
    static QByteArray CheckSum(const QByteArray& b, int MinDigitos = 4);

    int Sequencia = 0;  // of the last command taken
    QByteArray CodigoComando;
private:
    QByteArray m_ultima, m_ultimoQuadro, m_quadro;
    bool m_cancelavel = false;  // the last coupon can still be cancelled
    double m_ultimoItem = 0;
};

} // namespace tavoren::test
