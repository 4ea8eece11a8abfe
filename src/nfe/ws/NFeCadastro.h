#pragma once
// Requests that touch no document: a state's taxpayer registry, and the administration of the NFC-e security code
// (CSC), whose request and answer files carry the secret and are written readable by their owner only.

#include "NFeWebService.h"
#include "dfe/DFeMensagens.h"
#include "nfe/model/NFeConversao.h"

#include <QDateTime>

namespace tavoren::nfe {

class TNFeConsultaCadastro : public TNFeWebService {
public:
    explicit TNFeConsultaCadastro(TVUVuNFe& componente);
    QString UF; // '' asks the configured state
    QString IE;
    QString CNPJ;
    QString CPF;
    QDateTime DhCons;
    dfe::TRetConsCad RetConsCad;

protected:
    void Limpar() override;
    void InicializarServico() override;
    void FinalizarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    QString GerarUFSoap() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;

private:
    QString m_elementoCorpo;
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
