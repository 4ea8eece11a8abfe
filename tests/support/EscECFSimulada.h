#pragma once
// The ESC/ECF protocol on the simulated printer (ImpressoraSimulada.h), made by Bematech, Daruma or Epson by option.
// The program synchronises with SYN (the printer answers SYN and its last sequence), sends a packet (SOH, SEQ, CMD,
// EXT, the parameter area's length and its fields each closed by "|", the sum of the bytes) which the printer
// acknowledges, and asks for the answer with status requests (02 00 00 00, ENQ, block number). The printer answers
// busy (DC1) while `Ocupado` lasts, then its answer in blocks of `CamposPorBloco` fields (0: one block), bit 0 of
// RET1 marking the last. Packets are recorded in the library's text form ("1A|16|5|"), synchronisms as "SYN" and
// status requests as "ENQ" and the block number, so both transports read alike in a test; `Executar` is the
// printer's answer, which the Epson library's double (duplos/InterfaceEpsonDuplo.h) shares through `Texto`.
//
//   auto p = std::make_unique<TProtocoloEscECFSimulado>(TProtocoloEscECFSimulado::Daruma);
//   TImpressoraSimulada impressora(std::move(p), 10);

#include "tests/support/ImpressoraSimulada.h"

#include <QMap>

#include <deque>

namespace tavoren::test {

class TProtocoloEscECFSimulado : public IProtocoloImpressoraSimulada {
public:
    enum TFabricante { Bematech, Daruma, Epson };
    struct TResultado {
        int CAT = 0;
        int RET1 = 0, RET2 = 0, RET3 = 0, RET4 = 0;
        QList<QByteArray> Campos;
    };

    explicit TProtocoloEscECFSimulado(TFabricante f = Epson) : Fabricante(f) {}

    TFabricante Fabricante;
    QByteArray NumECF = "001";
    QByteArray Versao = "01.00.00";
    // The next synchronisms answered with one byte only.
    int FalharSincronismo = 0;
    // Status requests answered busy before each answer.
    int Ocupado = 0;
    // Fields per block of an answer (0: the whole answer in one block).
    int CamposPorBloco = 0;
    // Answers for the next commands in turn, before the printer's own.
    std::deque<TResultado> Roteiro;
    int Sequencia = 0x40;
    // Register 16|5 (the document state: 0 free, 10 sale ...), the RET4 of its answer, registers 16|4, 8 field 1
    // and 99|10 field 0; register 5 (groups of index, type, rate, total), register 99|03.
    int Situacao = 0, RET4Situacao = 0, Bloqueio = 0, SituacaoZ = 0, Bits99_10 = 0;
    QList<QByteArray> Aliquotas = {"01", "T", "1800", "1000", "02", "S", "0500", "0"};
    int UltimoItem = 0;
    // Registers answered as given ("17|5", "99|30&5" ...), before the printer's own.
    QMap<QByteArray, QList<QByteArray>> Registros;
    // The fields of a serial reading (commands 20 and 22 with 1 first).
    QList<QByteArray> Leitura;
    QByteArray Operador = "CAIXA 1";  // register 99|17, 130 and 99|05 field 2  // the printer's last sequence, sent with the synchronism
    // The linked receipts (their COO) the last coupon's cancellation waits to see reversed; the last document's
    // type as an Epson-made printer gives it in register 99|09 (1 a coupon, 27 a linked receipt ...).
    QList<int> Vinculados;
    int UltimoDocumento = 0;

    QByteArray Marca() const;
    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    // A scripted answer goes on the line as it stands.
    QByteArray Enquadrar(const QByteArray& dados) override { return dados; }
    QByteArray Recusar() override { return QByteArray("\x15\x0F\x02\x00\x00\x00", 6); }
    // A wrong frame: a status block with its sum or (summed again) its sequence wrong.
    std::optional<QByteArray> Moldar(TFormaLixo Forma, const QByteArray& comando, const QByteArray& Base, bool Feito,
                                     std::mt19937& g) override;

    TResultado Executar(int CMD, int EXT, const QList<QByteArray>& Params, TEstadoImpressoraSimulada& e);
    // The library's form: "1A|16|5|" in, "CAT|RET1|RET2|RET3|RET4|fields|" out.
    QByteArray Texto(const QByteArray& Comando, TEstadoImpressoraSimulada& e);
    static QByteArray Bloco(int SEQ, int CMD, int EXT, int CAT, const QByteArray& RET, const QByteArray& BRS);

private:
    struct TPendente {
        int SEQ = 0, CMD = 0, EXT = 0;
        TResultado r;
        int ocupado = 0;
    };
    std::optional<TPendente> m_pendente;
    int m_seqPacote = 0;  // of the packet Extrair took last
};

} // namespace tavoren::test
