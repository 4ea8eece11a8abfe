#pragma once
// The TicketCar client ("tcs"): for every request the driver writes the sale item's data in exchange-file lines,
// starts the client program (argument vector), waits for its status file and reads the answer file, whose receipt
// lines it prints or puts into the answer. The client takes no confirmation, undo or cancellation.

#include "VUVuTEFDBanese.h"

#include <functional>

namespace tavoren {

struct TVUVuTEFDTicketCarDadosVenda {
    int NumGNF = 0, NumCOO = 0, NumCNF = 0, CodProduto = 0, IndProdServ = 0, IndISS = 0, PosTotalizador = 0;
    QString CodTCS, DescricaoProduto;
    double QuantProduto = 0, VlrDesconto = 0, VlrUnitario = 0;
};

class TVUVuTEFDTicketCar : public TVUVuTEFDClienteArquivosProprios {
public:
    // Files and program under the card clients' folder (the setting "TEF/PastaClientes"), in the client's "TCS".
    explicit TVUVuTEFDTicketCar(TVUVuTEFD& Owner);

    int NumLoja = 0;
    int NumCaixa = 0;
    bool AtualizaPrecos = false;
    // The sale's data of a payment, every value empty at the call.
    std::function<void(TVUVuTEFDTicketCarDadosVenda& Dados)> OnObtemDadosVenda;
    std::function<void(QStringList& ListaProdutos)> OnObtemListaProdutos;

    bool ExecutarOperacao(const QString& Operacao, double Valor) override;
    bool EnviarRequisicao(const QString& Operacao, double Valor);
    bool AguardarResposta();
    void ImprimirComprovantes(const QStringList& Linhas);
    // The request lines of the operation (CRT: the sale's data from OnObtemDadosVenda).
    QStringList LinhasRequisicao(const QString& Operacao, double Valor);

    void AtivarGP() override;
    // The client takes no confirmation.
    void CNF(const QString&, const QString&, const QString&, const QString& = {}) override {}

private:
    TVUVuTEFArquivo m_status, m_resposta;
};

} // namespace tavoren
