#pragma once
// The Banese card client ("CliBanese"): a program of its own on the same machine, reached only through files. The
// request is one fixed-width line; the answer's first line carries a status and the receipt in 40-character
// pieces, from which the driver builds the answer itself. Payments, a reprint of the last receipt and two reports.

#include "VUVuTEFDClass.h"

#include <functional>

namespace tavoren {

class TVUVuTEFDRespBanese : public TVUVuTEFDResp {
public:
    TVUVuTEFDRespBanese() { TipoGP = gpBanese; }
    std::unique_ptr<TVUVuTEFDResp> Clonar() const override;
    bool GetTransacaoAprovada() const override { return true; }
    void ConverterConteudo() override;
};

class TVUVuTEFDBanese : public TVUVuTEFDClass {
public:
    // Files under the card clients' folder (the setting "TEF/PastaClientes"), in the client's "bcard" folders.
    explicit TVUVuTEFDBanese(TVUVuTEFD& Owner);

    QString ArqRespBkp() const { return m_arqRespBkp; }
    void SetArqRespBkp(const QString& V) { m_arqRespBkp = V.trimmed(); }
    QString ArqRespMovBkp;  // kept as given
    std::function<void(int& ItemSelecionado)> OnObtemInformacao;

    bool ExecutarOperacao(const QString& Operacao, double Valor);
    bool EnviarRequisicao(int Modo, double Valor);
    bool AguardarResposta(int Modo);
    // The receipt pieces of an answer's first line; mode 0 makes them the answer file's lines.
    QStringList MontarResposta(const QString& Controle, const QStringList& Linhas, int Modo) const;
    void ImprimirComprovantes(const QStringList& Linhas);

    bool ProcessarRespostaPagamento(const QString& IndiceECF, double Valor) override;
    void AtivarGP() override;
    void VerificaAtivo() override {}
    bool ADM() override;
    bool CRT(double Valor, const QString& IndiceECF, const QString& DocumentoVinculado = {}, int Moeda = 0) override;
    bool CHQ(double, const QString&, const QString&, const TVUVuTEFDCheque&) override { return false; }
    using TVUVuTEFDClass::CNF;
    using TVUVuTEFDClass::NCN;
    void NCN(const QString& Rede, const QString& NSU, const QString& Finalizacao, double Valor = 0,
             const QString& DocumentoVinculado = {}) override;
    void CNF(const QString& Rede, const QString& NSU, const QString& Finalizacao,
             const QString& DocumentoVinculado = {}) override;
    bool CNC() override;
    bool CNC(const QString& Rede, const QString& NSU, const QDateTime& DataHoraTransacao, double Valor,
             const QString& CodigoAutorizacaoTransacao = {}) override;

private:
    QString m_arqRespBkp;
};

// The clients that cannot cancel or undo through their files (Banese, TicketCar): the operator is told to do it on
// the client, and the answer's backup stays.
bool CancelamentoNoCliente(TVUVuTEFD& Owner, const QString& Cliente, const QString& NSU);

} // namespace tavoren
