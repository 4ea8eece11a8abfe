#pragma once
// The NCR printers' packet protocol on the simulated printer (ImpressoraSimulada.h): a command comes as an SOH
// packet and is acknowledged with ACK (NAK when its checksum fails); its answer waits until ENQ asks for it and goes
// as an SOH packet of fixed-width fields, or as CAN with its sequence, its command, the error group and code. SYN is
// answered SYN and the printer's sequence. A command is listed as its number, ":" and its parameter block
// ("30:1\ARROZ\...\"); the ENQ and SYN bytes as "ENQ" and "SYN". A scripted answer meant for an ENQ goes framed as
// the answer to the command waiting for it (`Enquadrar`); `Erro` gives a CAN packet.
//
//   TImpressoraSimulada impressora(std::make_unique<TProtocoloNCRSimulado>(), 10);

#include "tests/support/ImpressoraSimulada.h"

#include <set>
#include <utility>
#include <vector>

namespace tavoren::test {

class TProtocoloNCRSimulado : public IProtocoloImpressoraSimulada {
public:
    int Sequencia = 7;           // what SYN reports
    bool Cheque = false, CMC7 = false;
    bool Intervencao = false;
    bool Verao = false;
    QByteArray LinhaCMC7 = "<00100010<0180000012>000000000001";
    QByteArray UltimaZ = "000000";  // field 2 of "60"
    // The open coupon's payments: form index and amount.
    std::vector<std::pair<QByteArray, double>> Pagamentos;

    std::optional<Comando> Extrair(QByteArray& recebido) override;
    std::vector<Trecho> Responder(const QByteArray& comando, TEstadoImpressoraSimulada& e) override;
    QByteArray Enquadrar(const QByteArray& dados) override;
    QByteArray Recusar() override { return QByteArray(1, char(21)); }

    // An answer packet of sequence `Seq` to command `Cmd` holding `Dados`.
    static QByteArray Pacote(int Seq, int Cmd, const QByteArray& Dados);
    // A CAN packet of sequence `Seq` refusing command `Cmd` with the error pair (without them: the pair alone, for
    // the printer to fill in).
    static QByteArray Erro(int Seq, int Cmd, int Grupo, int Codigo)
    {
        return QByteArray(1, '\x18') + char(Seq) + char(Cmd) + char(Grupo) + char(Codigo);
    }
    static QByteArray Erro(int Grupo, int Codigo) { return Erro(0, 0, Grupo, Codigo); }
    // An answer packet asked for (SOH) of the right length with a wrong checksum, or of another sequence with its
    // checksum right.
    std::optional<QByteArray> Moldar(TFormaLixo Forma, const QByteArray& comando, const QByteArray& Base, bool Feito,
                                     std::mt19937& g) override;

private:
    QByteArray dados(int cmd, const QList<QByteArray>& p, TEstadoImpressoraSimulada& e, QByteArray& erro);
    QByteArray m_pendente;
    int m_seq = 0, m_cmd = 0, m_seqRecebida = 0;
    int m_iterador = 0;
    bool m_naoFiscal = false;  // the document open is a non-fiscal receipt
    std::set<int> m_comVinculado;  // the payments (from 1) whose linked receipt stands
    bool m_ultimoCancelavel = false;  // the last coupon closed is the last document but for reports and receipts
};

} // namespace tavoren::test
