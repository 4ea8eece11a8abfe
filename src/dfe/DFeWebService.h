#pragma once
// TDFeWebService is the base of every request a fiscal-document component sends to an authority's web service.
// Executar runs the steps in a fixed order: the descendant defines address, namespace, SOAP action and message;
// the message goes into a SOAP 1.2 envelope, is saved, checked against the certificate's validity and sent
// through the component's OnTransmit handler, the fiscal integrator or HTTPS (the component's SSL, client
// certificate, TLS 1.2 or later); OnTransmitError may ask for a retry; the descendant reads the answer, which is
// saved too. Failures go through the component's error routine (EVUVuDFeException unless its log handler treats
// them). Descendants override the Definir... steps and TratarResposta, and name the saved files (ArqEnv,
// ArqResp).

#include "DFeConversao.h"
#include "Gerador.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <initializer_list>
#include <utility>

namespace tavoren::dfe {

class TConfiguracoes;
class TRetDistDFeInt;
struct TdocZipCollectionItem;
class TVUVuDFe;

// A wait of the requests that poll; tests put their own in its place. Empty: the thread sleeps.
using TAguardar = std::function<void(int milissegundos)>;

class TDFeWebService {
public:
    explicit TDFeWebService(TVUVuDFe& componente);
    virtual ~TDFeWebService() = default;
    TDFeWebService(const TDFeWebService&) = delete;
    TDFeWebService& operator=(const TDFeWebService&) = delete;

    QString PrefixoSoap = QStringLiteral("soap12");
    QString AtributosEnvelope;
    QString ElementoCabecalho = QStringLiteral("nfeCabecMsg"); // '' writes no SOAP header
    QString ElementoCorpo = QStringLiteral("nfeDadosMsg");
    QString DadosMsg;
    QString EnvelopeSoap;
    QString RetornoWS; // the answer as received
    QString RetWS;     // the answer taken out of the envelope by the descendant
    QString Msg;
    QString URL;
    QString VersaoServico;
    QString ArqEnv;  // name part of the request files; '' saves none
    QString ArqResp; // of the answer files
    QString Servico; // the namespace of the header and body elements
    QString SoapAction; // "*" set by a descendant: none
    QString MimeType;   // '' is "application/soap+xml; charset=utf-8"
    QString AutorizacaoHTTP;
    bool ValidarRetornoHTTP = true;

    // The answer's header (before a run: empty, the configured environment and state).
    QString versao;
    TdfeTipoAmbiente TpAmb = taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;

    // The request's result: TratarResposta's, false on a failure the log handler treated.
    virtual bool Executar();

    bool UsaIntegrador() const;
    // The writer's options from the configuration (and the configured time zone for the date-times).
    void AjustarOpcoes(TGeradorOpcoes& opcoes) const;
    // The class name used in the messages.
    virtual QString NomeClasse() const;

protected:
    virtual void GerarLog(const QString& msg, bool exibir = false);
    virtual void GerarErro(const QString& msg, const std::exception* e = nullptr);
    virtual void InicializarServico();
    virtual void DefinirServicoEAction();
    virtual void DefinirURL();
    virtual void DefinirDadosMsg();
    virtual void DefinirDadosIntegrador();
    virtual void DefinirEnvelopeSoap();
    virtual void SalvarEnvio();
    virtual void EnviarDados();
    virtual bool TratarResposta();
    virtual void SalvarResposta();
    virtual void FinalizarServico() {}
    virtual void VerificarRetornoVazio();
    virtual QString GetUrlWsdl();
    // Signs through the component's SSL into DadosMsg; a failure goes through GerarErro after `msgErro`.
    virtual void AssinarXML(const QString& xml, const QString& docElement, const QString& infElement,
                            const QString& msgErro, const QString& signatureNode = {},
                            const QString& selectionNamespaces = {}, const QString& idSignature = {});
    virtual QString GerarMsgLog() { return {}; }
    virtual QString GerarMsgErro(const std::exception&) { return {}; }
    virtual QString GerarCabecalhoSoap();
    virtual QString GerarVersaoDadosSoap();
    virtual QString GerarUFSoap();
    virtual QString GerarPrefixoArquivo();
    virtual void Limpar();

    // The content of the first of `nomes` present and not empty in an answer, the names compared without regard
    // to letter case or namespace prefix; '' when none is.
    static QString ConteudoDe(const QString& xml, std::initializer_list<const char*> nomes);
    // RetWS: the answer's content (ConteudoDe of `nomes`); an empty one raises "Erro ao obter resposta ...".
    void LerRetWS(std::initializer_list<const char*> nomes);
    // Log lines "label: value \r\n", in order.
    static QString LinhasLog(std::initializer_list<std::pair<QStringView, QString>> linhas);
    // The time ran out or the connection dropped once the request was on its way: the authority may have
    // processed it, so its answer is unknown rather than a refusal.
    bool RespostaPerdida() const;
    // The header of a reader of the answer (versao, tpAmb when it has one, verAplic, cStat, xMotivo, cUF); Msg is
    // the reason.
    template <typename R>
    void CopiarCabecalho(const R& r)
    {
        versao = r.versao;
        if constexpr (requires { r.tpAmb; })
            TpAmb = r.tpAmb;
        verAplic = r.verAplic;
        cStat = r.cStat;
        xMotivo = r.xMotivo;
        cUF = r.cUF;
        Msg = xMotivo;
    }
    // The log lines most answers start with: layout version, environment, application, status code and reason.
    QString CabecalhoLog() const;
    // The log of a batch's result asked by receipt: layout version, environment, application, the receipt, status
    // code and reason, the state.
    QString LogRecibo(const QString& recibo) const;
    // The polling of a batch's result: waits AguardarConsultaRet, then runs the request's cycle while TratarResposta
    // says the batch is still in processing, at most Tentativas + 1 times, max(1000, IntervaloTentativas) apart;
    // `consultas` counts the runs.
    void ConsultarEnquantoProcessa(const TAguardar& aguardar, int& consultas);
    // A distribution answer (RetWS) read into `r`, each document told to `aoDocumento` once it is read, the ones
    // not read added to `recusados`; the answer's header copied. True for 137 (none found) and 138 (found).
    bool LerRespostaDistribuicao(TRetDistDFeInt& r, QStringList& recusados,
                                 const std::function<void(TdocZipCollectionItem&)>& aoDocumento);
    // The log of a distribution answer: the usual header, the answer's time and its last and greatest NSU.
    QString LogDistribuicao(const TRetDistDFeInt& r) const;
    // `aguardar`, or the thread's sleep when it is empty.
    static void Esperar(const TAguardar& aguardar, int milissegundos);

    TVUVuDFe& Componente;
    TConfiguracoes& Configuracoes;
    bool ArquivosSomenteDono = false; // request and answer files carry secrets: created owner-only
};

} // namespace tavoren::dfe
