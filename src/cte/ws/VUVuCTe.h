#pragma once
// TVUVuCTe is the transport document component: the fiscal-document component with the CT-e configuration, the
// document list (TConhecimentos), the event request, a status telling what it is doing, and the CT-e rules: which
// status codes mean authorised or cancelled, under which authority a service is looked up for the emission form,
// where a service's, a modal's and an event detail's schema are found, and the QR code of a document.
//
//   TVUVuCTe cte;
//   cte.Configuracoes().Geral().setModeloDF(moCTeOS);
//   Conhecimento& c = cte.Conhecimentos().Add();   // the configured model, version, environment and form
//   ... fill c.CTe ...
//   c.Assinar();                                   // the issuer's CNPJ checked against the certificate first
//   cte.Conhecimentos().Validar();                 // the modal group, then the document
//   cte.Enviar(u"1"_s);                            // signs, validates, sends; each protocol into its document
//   cte.Consultar();                               // each document's situation by its key
//
// Everything runs on the caller's thread; one thread uses a component at a time.

#include "ConfiguracoesCTe.h"
#include "cte/model/CTeException.h"
#include "cte/model/CTeServicos.h"
#include "cte/model/EventoCTe.h"
#include "dfe/VUVuDFe.h"

#include <QPointer>

#include <memory>

namespace tavoren::cte {

class TConhecimentos;
class TVUVuCTeDACTEClass;
class TWebServices;

// What the component is doing: idle, a request running (its code), or mailing.
enum TStatusVUVuCTe : std::uint8_t {
    stCTeIdle = 0,
    stCTeStatusServico = 1,
    stCTeRecepcao = 2,
    stCTeRetRecepcao = 3,
    stCTeConsulta = 4,
    stCTeInutilizacao = 6,
    stCTeRecibo = 7,
    stCTeCadastro = 8,
    stCTeEmail = 9,
    stCTeEvento = 11,
    stCTeDistDFe = 12
};

class TVUVuCTe : public dfe::TVUVuDFe {
    Q_OBJECT
public:
    explicit TVUVuCTe(QObject* parent = nullptr);
    ~TVUVuCTe() override;

    TConfiguracoesCTe& Configuracoes() { return static_cast<TConfiguracoesCTe&>(dfe::TVUVuDFe::Configuracoes()); }
    TConhecimentos& Conhecimentos() { return *m_conhecimentos; }
    TEventoCTe& EventoCTe() { return m_evento; }
    TWebServices& WebServices() { return *m_webServices; }
    // The linked print layout, or nothing (the program links none). Setting it sets the layout's VUVuCTE back and
    // clears the back link of the layout it replaces; a layout destroyed is unlinked.
    TVUVuCTeDACTEClass* DACTE() const;
    void setDACTE(TVUVuCTeDACTEClass* dacte);

    // Signs and validates every document, then sends them: a CT-e OS alone (EnviarSemRetorno), the others as batch
    // `lote` (EnviarLote; from layout 4.00 synchronously whatever `sincrono` says). Refused before anything is
    // signed: no document, more than one synchronously, more than 50. With `imprimir` and a layout linked, every
    // confirmed document is printed. True, or the component's error.
    bool Enviar(const QString& lote, bool imprimir = false, bool sincrono = false);
    bool Enviar(qint64 lote, bool imprimir = false, bool sincrono = false);
    // The situation of `chave` (the list cleared first), or of every document of the list by its own key; each
    // document found gets the protocol the authority holds. True; refused without key and documents.
    bool Consultar(const QString& chave = {}, bool extrairEventos = false);

    TStatusVUVuCTe Status() const { return m_status; }
    // Calls OnStatusChange when the status changes.
    void SetStatus(TStatusVUVuCTe status);

    static bool CstatConfirmado(int cStat); // 100, 150
    static bool CstatProcessado(int cStat); // 100, 150
    static bool CstatCancelado(int cStat);  // 101, 151, 155

    // The authority under which services are looked up: the contingency one of the emission form (SVC-SP,
    // SVC-AN, SVC-RS; EPEC by the configured state: 26, 35, 50, 51 SVC-RS, the other states SVC-SP, a code that is
    // no state ''), else the configured state.
    QString GetUFFormaEmissao();
    // Address and version of a service's layout for the configured model, authority and environment, from the
    // configured layout version down. Raises when the services file has none.
    void LerServicoDeParams(TLayOutCTe layout, double& versao, QString& url);
    // The same for a model prefix ("CTe", "CTeOS" ...) and a section ("SP", "SVC-RS") given by the request.
    void LerServicoDeParams(const QString& modelo, const QString& secao, TLayOutCTe layout, double& versao,
                            QString& url);
    // The version of a service ("4.00") for the configured state.
    QString LerVersaoServico(TLayOutCTe layout);

    // The document's QR code: the state's "URL-QRCode", "chCTe=" + key digits + "&tpAmb=" + the environment's
    // code, and under EPEC and FS-DA "&sign=" + the certificate's RSA-SHA1 signature of the key digits.
    QString GetURLQRCode(int cUF, TdfeTipoAmbiente tipoAmbiente, TdfeTipoEmissao tipoEmissao,
                         const QString& chave, double versao);

    QString NomeServicoParaNomeSchema(const QString& nomeServico) override;
    // The schema file of a service's message for a version ('' when the service has none).
    QString GerarNomeArqSchema(TLayOutCTe layout, double versao);
    // The schema file of the document's modal group ('' for version 0 or no modal).
    QString GerarNomeArqSchemaModal(const QString& xml, double versao);
    // The schema file of an event's detail ("evCancCTe_v4.00.xsd"; '' for version 0).
    QString GerarNomeArqSchemaEvento(TSchemaCTe schema, double versao);
    // The modal group's schema by the first group found inside infModal; schErro without one.
    static TSchemaCTe IdentificaSchemaModal(const QString& xml);

    QString GetNomeModeloDFe() override; // "CTe", "GTVe", "CTeOS", "CTeSimp" by Geral.ModeloDF
    QString GetNameSpaceURI() override;  // the CT-e layout's namespace

protected:
    std::unique_ptr<dfe::TConfiguracoes> CriarConfiguracoes() override;
    // Status stCTeEmail while the mail is sent, idle afterwards (also when it fails).
    void StatusEmail(bool enviando) override;

private:
    std::unique_ptr<TConhecimentos> m_conhecimentos;
    TEventoCTe m_evento;
    std::unique_ptr<TWebServices> m_webServices;
    QPointer<TVUVuCTeDACTEClass> m_dacte;
    TStatusVUVuCTe m_status = stCTeIdle;
};

// The request of a document's situation (consSitCTe).
struct TConsSitCTe {
    TdfeTipoAmbiente TpAmb = taHomologacao;
    QString chCTe;
    QString Versao;
    QString GerarXML() const;
};

} // namespace tavoren::cte
