#pragma once
// Requests that touch no document: a state's taxpayer registry, and the administration of the NFC-e security code
// (CSC), whose request and answer files carry the secret and are written readable by their owner only.

#include "NFeWebService.h"
#include "dfe/DFeMensagens.h"
#include "dfe/DFeServicos.h"
#include "nfe/model/NFeConversao.h"

#include <QDateTime>

namespace tavoren::nfe {

// The registry frame (dfe/DFeServicos.h); at layout 4.00 Mato Grosso's service takes the body element
// consultaCadastro.
class TNFeConsultaCadastro : public dfe::TConsultaCadastroDFe<TNFeWebService> {
public:
    explicit TNFeConsultaCadastro(TVUVuNFe& componente);
    QDateTime DhCons;

protected:
    void Limpar() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    QString GerarUFSoap() override;
    bool TratarResposta() override;
    bool ServicoMT() const override;
};

struct TRetDadosCsc {
    int idCsc = 0;
    QString codigoCsc;
};

class TAdministrarCSCNFCe : public TNFeWebService {
public:
    explicit TAdministrarCSCNFCe(TVUVuNFe& componente);
    QString RaizCNPJ;
    TdfeIndOperacao indOp = ioConsultaCSC;
    int idCsc = 0;
    QString codigoCsc; // the code to revoke
    // Answer.
    QList<TRetDadosCsc> dadosCsc;

protected:
    void Limpar() override;
    void InicializarServico() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarPrefixoArquivo() override;
    QString GerarMsgLog() override;

private:
    QString m_prefixo; // one stamp for the run's files
};

} // namespace tavoren::nfe
