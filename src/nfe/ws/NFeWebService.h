#pragma once
// The frame of every NF-e request: the request base specialised for the NF-e and NFC-e family. A request tells
// the component what it is doing while it runs, finds its service's address, version, namespace and SOAP action
// for the configured model, environment and state (or the contingency authority of the emission form: SVC-AN,
// SVC-RS), sends no SOAP header at layout 4.00, passes through the fiscal integrator only for NFC-e, and puts the
// shared settings back when it ends.
//
// TNFeEnvioWebService posts any message the caller gives to the address and SOAP action it gives, and answers the
// body of the reply as it came.

#include "dfe/DFeWebService.h"
#include "model/NFeServicos.h"
#include "ws/VUVuNFe.h"

#include <initializer_list>

namespace tavoren::nfe {

class TNFeWebService : public dfe::TDFeWebService {
public:
    explicit TNFeWebService(TVUVuNFe& componente);

    TStatusVUVuNFe Status = stIdle;             // announced to the component while the request runs
    TdfeServicoNFe TipoServico = snStatusServico; // the service kind, its key in the services file

    // The model of a 44-digit access key (digits 21 and 22); the configured model for an empty key or another
    // model.
    TdfeModeloDF ExtrairModeloChaveAcesso(const QString& chave) const;

protected:
    void Limpar() override;
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirDadosIntegrador() override;
    void EnviarDados() override;
    void FinalizarServico() override;
    QString GerarVersaoDadosSoap() override;

    // The content of the first of `nomes` present and not empty in an answer, the names compared without regard
    // to letter case or namespace prefix; '' when none is.
    static QString ConteudoDe(const QString& xml, std::initializer_list<const char*> nomes);

    TVUVuNFe& VUVuNFe;
    TConfiguracoesNFe& ConfiguracoesNFe;

private:
    dfe::TSSLType m_sslType = dfe::LT_TLSv1_2;
    QString m_elementoCabecalho;
};

class TNFeEnvioWebService : public TNFeWebService {
public:
    explicit TNFeEnvioWebService(TVUVuNFe& componente);

    QString XMLEnvio; // the message, sent as it is
    QString URLEnvio; // where to
    QString Versao;   // read from the message's outermost element ("versao"), for the header

protected:
    void Limpar() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    QString GerarVersaoDadosSoap() override;
    bool TratarResposta() override;
    QString GerarMsgErro(const std::exception& e) override;
};

} // namespace tavoren::nfe
