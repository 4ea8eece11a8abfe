#pragma once
// The Banese card client ("CliBanese"): a program of its own on the same machine, reached only through files. The
// request is one fixed-width line; the answer's first line carries a status and the receipt in 40-character
// pieces, from which the driver builds the answer itself. Payments, a reprint of the last receipt and two reports.

#include "VUVuTEFCliSiTefComum.h"

#include <functional>

namespace tavoren {

// What the clients that answer through files of their own (Banese, TicketCar) share: one operation at a time over
// request, status and answer files, payments registered as their own answers, no cheques, and no cancellation or
// undo through the files, which is left to the operator on the client (the backup stays).
class TVUVuTEFDClienteArquivosProprios : public TVUVuTEFDClass {
public:
    // Temp, Req, STS and Resp: the files under the card clients' folder (the setting "TEF/PastaClientes").
    TVUVuTEFDClienteArquivosProprios(TVUVuTEFD& Owner, TVUVuTEFDTipo Tipo, const QString& Nome,
                                     const QString& NomeCliente, std::unique_ptr<TVUVuTEFDResp> Resp,
                                     const char* Temp, const char* Req, const char* STS, const char* Resposta);

    virtual bool ExecutarOperacao(const QString& Operacao, double Valor) = 0;

    bool ProcessarRespostaPagamento(const QString& IndiceECF, double Valor) override;
    void VerificaAtivo() override {}
    bool ADM() override;
    bool CRT(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado = {}, int Moeda = 0) override;
    bool CHQ(double, const QString&, const QString&, const TVUVuTEFDCheque&) override { return false; }
    using TVUVuTEFDClass::CNF;
    using TVUVuTEFDClass::NCN;
    void NCN(const QString& Rede, const QString& NSU, const QString& Finalizacao, double Valor = 0,
             const QString& DocumentoVinculado = {}) override;
    bool CNC() override;
    bool CNC(const QString& Rede, const QString& NSU, const QDateTime& DataHoraTransacao, double Valor,
             const QString& CodigoAutorizacaoTransacao = {}) override;

protected:
    // The four files deleted (leftovers never count as an answer) and no other request under way.
    void iniciarOperacao();
    // ArqTemp becomes ArqReq: the client never sees half a request.
    void entregarRequisicao();

private:
    QString m_nomeCliente;
};

class TVUVuTEFDBanese : public TVUVuTEFDClienteArquivosProprios {
public:
    // Files under the card clients' folder (the setting "TEF/PastaClientes"), in the client's "bcard" folders.
    explicit TVUVuTEFDBanese(TVUVuTEFD& Owner);

    QString ArqRespBkp() const { return m_arqRespBkp; }
    void SetArqRespBkp(const QString& V) { m_arqRespBkp = V.trimmed(); }
    QString ArqRespMovBkp;  // kept as given
    std::function<void(int& ItemSelecionado)> OnObtemInformacao;

    bool ExecutarOperacao(const QString& Operacao, double Valor) override;
    bool EnviarRequisicao(int Modo, double Valor);
    bool AguardarResposta(int Modo);
    // The receipt pieces of an answer's first line; mode 0 makes them the answer file's lines.
    QStringList MontarResposta(const QString& Controle, const QStringList& Linhas, int Modo) const;
    void ImprimirComprovantes(const QStringList& Linhas);

    void AtivarGP() override;
    void CNF(const QString& Rede, const QString& NSU, const QString& Finalizacao,
             const QString& DocumentoVinculado = {}) override;

private:
    QString m_arqRespBkp;
};

} // namespace tavoren
