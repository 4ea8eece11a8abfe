#pragma once
// TVUVuNFe is the NF-e and NFC-e component the program's NF-e paths own and drive: the fiscal-document component
// with the NF-e configuration, the document list, the web-service requests, a status telling what it is doing,
// and the NF-e rules: which status codes mean authorised or cancelled, which layout is the authorisation layout,
// where a service's address and schema are found, the NFC-e QR code and consultation address.
//
//   TVUVuNFe nfe;
//   nfe.Configuracoes().Geral().setModeloDF(moNFCe);
//   NotaFiscal& n = nfe.NotasFiscais().Add();    // starts with the configured model, version, environment, form
//   ... fill n.NFe ...
//   n.Assinar();                                 // the issuer's CNPJ checked against the certificate first
//   nfe.NotasFiscais().Validar();
//
// Everything runs on the caller's thread; one thread uses a component at a time.

#include "ConfiguracoesNFe.h"
#include "dfe/VUVuDFe.h"
#include "nfe/danfe/DANFeReport.h"
#include "nfe/model/NFe.h"
#include "nfe/model/NFeException.h"
#include "nfe/model/NFeServicos.h"

#include <QPointer>

#include <memory>

namespace tavoren::nfe {

class TNotasFiscais;
class TWebServices;
class TEventoNFe;
struct TCartaCorrecao;
struct TinutNFe;

// What the component is doing: idle, a request running (its code), or mailing.
enum TStatusVUVuNFe : std::uint8_t {
    stIdle = 0,
    stNFeStatusServico = 1,
    stNFeRecepcao = 2,
    stNFeRetRecepcao = 3,
    stNFeConsulta = 4,
    stNFeInutilizacao = 6,
    stNFeRecibo = 7,
    stNFeCadastro = 8,
    stNFeEmail = 9,
    stNFeEvento = 11,
    stNFeAdmCSC = 14,
    stNFeDistDFe = 15,
    stEnvioWebService = 16
};

class TVUVuNFe : public dfe::TVUVuDFe, public TComponenteNFeDANFe {
    Q_OBJECT
public:
    explicit TVUVuNFe(QObject* parent = nullptr);
    ~TVUVuNFe() override;

    // The linked print component (not owned; forgotten when it is destroyed). Linking sets its VUVuNFe to this
    // component and unlinks the one linked before.
    TVUVuDFeDANFeReport* DANFE() const override { return m_danfe; }
    void setDANFE(TVUVuDFeDANFeReport* danfe) override;
    int NotasFiscaisCount() const override;
    TNFe& NotaFiscalNFe(int indice) override;
    bool EmissaoPathNFe() const override;

    TConfiguracoesNFe& Configuracoes() { return static_cast<TConfiguracoesNFe&>(dfe::TVUVuDFe::Configuracoes()); }
    TNotasFiscais& NotasFiscais() { return *m_notasFiscais; }
    TWebServices& WebServices() { return *m_webServices; }
    TEventoNFe& EventoNFe() override;
    TCartaCorrecao& CartaCorrecao();
    TinutNFe& InutNFe() override;
    // Sends the event list as one batch: each event's sequence 1 at least, the configured environment, and from
    // the document of its key (which must be in the list when the list has documents) its issuer and key, and a
    // cancellation's protocol (consulted by key when the document has none). True when the batch was processed
    // (128): each event's own result stands in its RetInfEvento.
    bool EnviarEvento(qint64 idLote);

    TStatusVUVuNFe Status() const { return m_status; }
    // Calls OnStatusChange when the status changes.
    void SetStatus(TStatusVUVuNFe status);

    static bool CstatConfirmada(int cStat); // 100, 150
    static bool CstatProcessado(int cStat); // 100, 150
    static bool CstatCancelada(int cStat);  // 101, 135, 151, 155
    // Whether the version's sending is the authorisation service (NfeAutorizacao): 3.10 and 4.00, except for an
    // NFC-e of state 13 at 3.10.
    static bool EhAutorizacao(TdfeVersaoDF versao, TdfeModeloDF modelo, int cUF);

    QString NomeServicoParaNomeSchema(const QString& nomeServico) override;
    // The schema file (Arquivos.PathSchemas) of a service's message for a version, '' when the service has none.
    QString GerarNomeArqSchema(TdfeServicoNFe servico, double versao);
    // The schema file of an event's detail ("e110111_v1.00.xsd"; EPEC by the model: "e110140NFe_v1.00.xsd"), ''
    // for version 0.
    QString GerarNomeArqSchemaEvento(TSchemaNFe schema, double versao);

    // Address, version, namespace and SOAP action of a service for the configured model, environment and state,
    // or the contingency authority of the emission form (SVC-AN, SVC-RS). Raises when the services file has
    // none.
    void LerServicoDeParams(TdfeServicoNFe servico, double& versao, QString& url, QString& nomeServico,
                            QString& soapAction);
    // The same for a model ("NFe", "NFCe") and section given by the request (a document's state, "AN", "SVRS").
    void LerServicoDeParams(const QString& modelo, const QString& secao, TdfeServicoNFe servico, double& versao,
                            QString& url, QString& nomeServico, QString& soapAction);
    // The version of a service ("4.00") for the configured model, state, environment and layout version.
    QString LerVersaoDeParams(TdfeServicoNFe servico);
    using dfe::TVUVuDFe::LerVersaoDeParams;
    // The section of the services file for a state under the configured emission form.
    QString SecaoServicos(const QString& uf) const;

    // The NFC-e consultation address of a state and environment for a layout version.
    QString GetURLConsultaNFCe(int cUF, TdfeTipoAmbiente tipoAmbiente, double versao);
    // The NFC-e QR code. Raises EVUVuNFeException when no CSC and CSC id are configured: a QR code needs the
    // taxpayer's secret.
    QString GetURLQRCode(int cUF, TdfeTipoAmbiente tipoAmbiente, const QString& chaveNFe, const QString& destCNPJCPF,
                         const QDateTime& dataHoraEmissao, double valorTotalNF, double valorTotalICMS,
                         const QString& digestValue, double versaoNFe);

    // The 36 digits a contingency DANFE prints in its second barcode.
    static QString GerarChaveContingencia(const TNFe& documento);

    QString GetNomeModeloDFe() override; // "NFe" or "NFCe" by Geral.ModeloDF
    QString GetNameSpaceURI() override;  // the NF-e layout's namespace

protected:
    std::unique_ptr<dfe::TConfiguracoes> CriarConfiguracoes() override;
    // Status stNFeEmail while the mail is sent, idle afterwards (also when it fails).
    void StatusEmail(bool enviando) override;

private:
    TdfeVersaoQrCode VersaoQrCodeEfetiva(double versaoNFe);

    QPointer<TVUVuDFeDANFeReport> m_danfe;
    std::unique_ptr<TNotasFiscais> m_notasFiscais;
    std::unique_ptr<TWebServices> m_webServices;
    TStatusVUVuNFe m_status = stIdle;
};

} // namespace tavoren::nfe
