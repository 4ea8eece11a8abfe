#pragma once
// The frame of every CT-e request: the request base specialised for the CT-e family. A request tells the component
// what it is doing while it runs (idle again when it ends, also after an error), finds its service's address and
// version in the services file by the document kind, the state (or the contingency authority SVC-RS / SVC-SP of the
// emission form) and the environment, names its namespace and SOAP action after the service, and sends the SOAP
// header (cteCabecMsg with cUF and versaoDados) only up to layout 3.00.
//
// TCTeStatusServico asks whether the authority's service runs; TCTeEnvioWebService posts any message the caller
// gives to the address and SOAP action it gives, over verified HTTPS with the company's certificate, and answers the
// body of the reply as it came; an HTTP error or a SOAP fault fails (the fault's reason is the message).

#include "VUVuCTe.h"
#include "cte/model/CTeServicos.h"
#include "dfe/DFeServicos.h"
#include "dfe/DFeWebService.h"

#include <QDateTime>

namespace tavoren::cte {

class Conhecimento;
class TConhecimentos;

// What a request is: the status it announces while it runs, its layout (its key in the services file) and the name
// parts of its saved request and answer files ('' saves none). Each run starts from it.
struct TIdentidadeServicoCTe {
    TStatusVUVuCTe Status = stCTeIdle;
    TLayOutCTe Layout = layStatusServico;
    QString ArqEnv;
    QString ArqResp;
};

class TCTeWebService : public dfe::TDFeWebService {
public:
    TCTeWebService(TVUVuCTe& componente, TIdentidadeServicoCTe identidade);

    TStatusVUVuCTe Status = stCTeIdle;
    TLayOutCTe Layout = layStatusServico;

protected:
    void Limpar() override;
    void InicializarServico() override;
    // The configured model, the emission form's authority and the environment.
    void DefinirURL() override;
    void FinalizarServico() override;
    QString GerarVersaoDadosSoap() override;

    // The layout version the request works with: the configured one unless the request says otherwise. Up to 3.00
    // the envelope carries the SOAP header.
    virtual TVersaoCTe VersaoLayout() const;
    // Address and version of Layout for a model, a state's code and a layout version: the section is SVC-RS or
    // SVC-SP under those emission forms, else the state's.
    void LerServico(TModeloCTe modelo, int codigoUF, TVersaoCTe versaoDF);
    // The same for a batch: its first document's kind and state (the configured ones for an empty list); a first
    // document of another environment than the configured one raises EVUVuCTeException.
    void LerServicoDoLote(TConhecimentos& conhecimentos, TVersaoCTe versaoDF);
    // Servico = the CT-e WSDL folder + `servico`; SoapAction = Servico + `acao`.
    void DefinirServico(const QString& servico, const QString& acao);
    // `xml` without XML declaration and cut to its first element `tag` ("<CTe" ... "</CTe>"); '' without one.
    static QString Elemento(const QString& xml, const QString& tag);

    TVUVuCTe& VUVuCTe;
    TConfiguracoesCTe& ConfiguracoesCTe;

private:
    TIdentidadeServicoCTe m_identidade;
};

// A batch's layout: its first document's, the configured one for an empty list.
TVersaoCTe VersaoDoLote(TConfiguracoesCTe& configuracoes, TConhecimentos& conhecimentos);
// The document whose access key has the digits of `chave`, the first one; null when none has.
Conhecimento* ConhecimentoDaChave(TConhecimentos& conhecimentos, const QString& chave);

// The status frame (dfe/DFeServicos.h): dhRecbto, TMed, dhRetorno, xObs.
class TCTeStatusServico : public dfe::TStatusServicoDFe<TCTeWebService> {
public:
    explicit TCTeStatusServico(TVUVuCTe& componente);

protected:
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgErro(const std::exception& e) override;
};

class TCTeEnvioWebService : public TCTeWebService {
public:
    explicit TCTeEnvioWebService(TVUVuCTe& componente);

    QString XMLEnvio; // the message, sent as it is
    QString URLEnvio; // where to
    QString Versao;   // read from the message's first "versao", for the header

protected:
    void Limpar() override;
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    QString GerarVersaoDadosSoap() override;
    bool TratarResposta() override;
    QString GerarMsgErro(const std::exception& e) override;
};

} // namespace tavoren::cte
