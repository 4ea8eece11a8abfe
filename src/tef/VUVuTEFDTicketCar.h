#pragma once
// The TicketCar client ("tcs"): for every request the driver writes the sale item's data in exchange-file lines,
// starts the client program (argument vector), waits for its status file and reads the answer file, whose receipt
// lines it prints or puts into the answer. The client takes no confirmation, undo or cancellation.

#include "VUVuTEFDClass.h"

#include <functional>

namespace tavoren {

class TVUVuTEFDRespTicketCar : public TVUVuTEFDResp {
public:
    TVUVuTEFDRespTicketCar() { TipoGP = gpTicketCar; }
    std::unique_ptr<TVUVuTEFDResp> Clonar() const override;
    bool GetTransacaoAprovada() const override { return true; }
    void ConverterConteudo() override;
};

struct TVUVuTEFDTicketCarDadosVenda {
    int NumGNF = 0, NumCOO = 0, NumCNF = 0, CodProduto = 0, IndProdServ = 0, IndISS = 0, PosTotalizador = 0;
    QString CodTCS, DescricaoProduto;
    double QuantProduto = 0, VlrDesconto = 0, VlrUnitario = 0;
};

class TVUVuTEFDTicketCar : public TVUVuTEFDClass {
public:
    // Files and program under the card clients' folder (the setting "TEF/PastaClientes"), in the client's "TCS".
    explicit TVUVuTEFDTicketCar(TVUVuTEFD& Owner);

    int NumLoja = 0;
    int NumCaixa = 0;
    bool AtualizaPrecos = false;
    // The sale's data of a payment, every value empty at the call.
    std::function<void(TVUVuTEFDTicketCarDadosVenda& Dados)> OnObtemDadosVenda;
    std::function<void(QStringList& ListaProdutos)> OnObtemListaProdutos;

    bool ExecutarOperacao(const QString& Operacao, double Valor);
    bool EnviarRequisicao(const QString& Operacao, double Valor);
    bool AguardarResposta();
    void ImprimirComprovantes(const QStringList& Linhas);
    // The request lines of the operation (CRT: the sale's data from OnObtemDadosVenda).
    QStringList LinhasRequisicao(const QString& Operacao, double Valor);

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
    void CNF(const QString&, const QString&, const QString&, const QString& = {}) override {}
    bool CNC() override;
    bool CNC(const QString& Rede, const QString& NSU, const QDateTime& DataHoraTransacao, double Valor,
             const QString& CodigoAutorizacaoTransacao = {}) override;

private:
    TVUVuTEFArquivo m_status, m_resposta;
};

} // namespace tavoren
