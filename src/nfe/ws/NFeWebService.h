#pragma once
// The frame of every NF-e request: the request base specialised for the NF-e and NFC-e family. A request tells
// the component what it is doing while it runs, finds its service's address, version, namespace and SOAP action
// for the configured model, environment and state (or the contingency authority of the emission form: SVC-AN,
// SVC-RS), sends no SOAP header at layout 4.00, passes through the fiscal integrator only for NFC-e, and puts the
// shared settings back when it ends.
//
// TNFeEnvioWebService posts any message the caller gives to the address and SOAP action it gives, and answers the
// body of the reply as it came.

#include "VUVuNFe.h"
#include "dfe/DFeWebService.h"
#include "nfe/model/NFeServicos.h"

#include <initializer_list>
#include <utility>

namespace tavoren::nfe {

// What a request is: the status it announces to the component while it runs, its service (its key in the
// services file) and the name parts of its saved request and answer files ('' saves none). Each run starts from it.
struct TIdentidadeServicoNFe {
    TStatusVUVuNFe Status = stIdle;
    TdfeServicoNFe TipoServico = snStatusServico;
    QString ArqEnv;
    QString ArqResp;
};

class TNFeWebService : public dfe::TDFeWebService {
public:
    explicit TNFeWebService(TVUVuNFe& componente, TIdentidadeServicoNFe identidade = {});

    TStatusVUVuNFe Status = stIdle;             // announced to the component while the request runs
    TdfeServicoNFe TipoServico = snStatusServico; // the service kind, its key in the services file

    // The model of a 44-digit access key (digits 21 and 22); the configured model for an empty key or another
    // model.
    TdfeModeloDF ExtrairModeloChaveAcesso(const QString& chave) const;

    // URL, Servico, SoapAction and VersaoServico from the services file: the model's prefix ("NFe", "NFCe"), the
    // section (a state, "AN", "SVRS"...) and the layout version (the configured one when not given).
    void LerServico(const QString& prefixo, const QString& secao);
    void LerServico(const QString& prefixo, const QString& secao, TdfeVersaoDF versaoDF);

protected:
    void Limpar() override;
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirDadosIntegrador() override;
    void EnviarDados() override;
    void FinalizarServico() override;
    QString GerarVersaoDadosSoap() override;

    // What the services file left empty: the namespace as the WSDL folder + `servico`, the action as it + `acao`.
    void ServicoPadrao(QStringView servico, QStringView acao);
    // "<tag xmlns="...nfe" versao="v">": the opening of a message or document of the NF-e namespace.
    static QString AberturaNFe(QStringView tag, const QString& versao);
    // A processed document as it is saved: the XML declaration, then `conteudo` inside AberturaNFe(tag, versao).
    static QString ProcessadoNFe(QStringView tag, const QString& versao, const QString& conteudo);
    // `xml` signed on its `infElement`, without XML declaration; a failure goes through GerarErro as `msgErro`, a
    // line break and the reason ('' when the log handler treated it).
    QString Assinado(const QString& xml, const QString& docElement, const QString& infElement, const QString& msgErro);

    TVUVuNFe& VUVuNFe;
    TConfiguracoesNFe& ConfiguracoesNFe;

private:
    void AplicarIdentidade();

    TIdentidadeServicoNFe m_identidade;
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
