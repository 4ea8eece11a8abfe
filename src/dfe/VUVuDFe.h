#pragma once
// TVUVuDFe is the component every electronic fiscal-document family derives from (the NF-e component, the
// transport documents'). It owns the family's configuration, the signing and transport object (SSL) and the
// table of the authorities' service addresses (the services file), and refers to an optional mail component and
// fiscal integrator. It resolves a service's address, version, namespace and SOAP action, finds the XSD of a
// message, saves XML files, mails a document, and has the one logging hook and error routine of the family.
//
// The services file is an INI text: sections "<model>_<UF>_<P|H>" ("NFe_SP_P"), keys "<service>_<version>"
// ("NfeAutorizacao_4.00", compared without regard to case) or a plain key ("URL-QRCode"), "Usar" taking a whole
// section from another, "WSDL" and "SoapAction" naming the sections where the same key gives the service's
// namespace and SOAP action. It is read from Arquivos.IniServicos when that file exists, else from the program's
// resource (NomeRecurso).

#include "Configuracoes.h"
#include "DFeSSL.h"
#include "VUVuIntegrador.h"
#include "VUVuMail.h"

#include "platform/IniFile.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tavoren::dfe {

// Replaces the HTTP transport: given what would be posted, it answers (and sets the codes; a non-zero internal
// code is a failure).
using TVUVuDFeOnTransmit =
    std::function<void(const QString& dados, const QString& url, const QString& soapAction, const QString& mimeType,
                       QString& resposta, int& httpResultCode, int& internalErrorCode)>;
// Asked after a failed transmission: may ask for a retry or mark the failure treated.
using TVUVuDFeOnTransmitError =
    std::function<void(int httpError, int internalError, const QString& url, const QString& dadosEnviados,
                       const QString& soapAction, bool& retentar, bool& tratado)>;
// Every log line and every error passes through it; setting `tratado` keeps an error from being raised.
using TVUVuGravarLog = std::function<void(const QString& linha, bool& tratado)>;

class TVUVuDFe : public QObject {
    Q_OBJECT
public:
    explicit TVUVuDFe(QObject* parent = nullptr);
    ~TVUVuDFe() override;

    TDFeSSL SSL;

    // Made by CriarConfiguracoes on first use; its settings reach SSL from then on.
    TConfiguracoes& Configuracoes();

    TVUVuMail* MAIL() const { return m_mail; }
    void setMAIL(TVUVuMail* mail) { m_mail = mail; } // forgotten when the mail component is destroyed
    TVUVuIntegrador* Integrador() const { return m_integrador; }
    void setIntegrador(TVUVuIntegrador* integrador) { m_integrador = integrador; }

    TVUVuDFeOnTransmit OnTransmit;
    TVUVuDFeOnTransmitError OnTransmitError;
    TVUVuGravarLog OnGerarLog;
    std::function<void()> OnStatusChange;
    // Kept by SSL.
    TDFeSSLAntesDeAssinar& OnAntesDeAssinar() { return SSL.OnAntesDeAssinar; }

    // ---- services file ----------------------------------------------------------------------------------------
    // Fills WebServices.Params when empty (LerParams) and loads the table from it; with `somenteSeNaoCarregado`
    // a loaded table is kept.
    virtual void CarregarServicos(bool somenteSeNaoCarregado = true);
    // The value of a service key in a section for the highest version not above the one asked (Versao becomes the
    // version found, 0 for the plain key); the section missing leaves Versao as it was and gives ''.
    void LerServicoChave(const QString& sessao, const QString& chave, double& versao, QString& valor);
    // Address, namespace and SOAP action of a service, following "Usar" redirections; raises for an empty model
    // or UF, a circular redirection, a missing section, or a service found nowhere.
    void LerDadosServico(const QString& modeloDFe, const QString& uf, TdfeTipoAmbiente ambiente,
                         const QString& nomeServico, double& versao, QString& url, QString& servico,
                         QString& soapAction);
    void LerURLServico(const QString& modeloDFe, const QString& uf, TdfeTipoAmbiente ambiente,
                       const QString& nomeServico, double& versao, QString& url);
    virtual double LerVersaoDeParams(const QString& modeloDFe, const QString& uf, TdfeTipoAmbiente ambiente,
                                     const QString& nomeServico, double versao);
    virtual QString LerURLDeParams(const QString& modeloDFe, const QString& uf, TdfeTipoAmbiente ambiente,
                                   const QString& nomeServico, double versao);

    // ---- schemas ----------------------------------------------------------------------------------------------
    virtual QString NomeServicoParaNomeSchema(const QString& nomeServico);
    // "nfe_v4.00.xsd" -> "4.00"; '' without "_v".
    virtual QString ExtrairVersaoSchema(const QString& nomeArquivo);
    // "4.00" (point as separator) above zero, else ''.
    virtual QString FormatarVersao(double versao);
    virtual double LerVersao(const QString& texto);
    // The schema file of Arquivos.PathSchemas for a schema base name and the highest version not above `versao`
    // (the exact file first); raises when the folder holds no schema.
    virtual void LocalizarSchema(const QString& nomeSchema, double& versao, QString& arquivo);

    virtual QString GetNomeModeloDFe() { return {}; }
    virtual QString GetNameSpaceURI() { return {}; }

    // ---- files, mail, log and errors --------------------------------------------------------------------------
    // Saves an XML text (UTF-8, with the UTF-8 declaration) to `nomeArquivo` in its own folder, or in `path`, or
    // in Arquivos.PathSalvar; an empty text leaves an existing file alone. Failures go through GerarErro.
    // `somenteDono` creates the file readable by its owner alone from the first byte.
    bool Gravar(const QString& nomeArquivo, const QString& conteudoXML, const QString& path = {},
                bool conteudoEhUTF8 = true, bool somenteDono = false);
    // Through the linked mail component; the family's status tells the mail is being sent (StatusEmail), also
    // when it fails.
    virtual void EnviarEmail(const QString& para, const QString& assunto, const QStringList& mensagem,
                             const QStringList& cc = {}, const QStringList& anexos = {},
                             const QByteArray* streamNFe = nullptr, const QString& nomeArq = {},
                             const QStringList& replyTo = {}, const QStringList& bcc = {});
    void FazerLog(const QString& msg, bool& tratado);
    // Logs "ERRO: " + the text (and the exception's message, on a line of its own after a text) and raises
    // EVUVuDFeException unless the log handler marks it treated.
    void GerarErro(const QString& msg, const std::exception* e = nullptr);

protected:
    virtual std::unique_ptr<TConfiguracoes> CriarConfiguracoes();
    // The family's status while a mail is sent (`enviando`) and once it is done.
    virtual void StatusEmail(bool enviando) {}

private:
    IniFile& Servicos();
    void EnviarPeloMail(const QString& para, const QString& assunto, const QStringList& mensagem,
                        const QStringList& cc, const QStringList& anexos, const QByteArray* streamNFe,
                        const QString& nomeArq, const QStringList& replyTo, const QStringList& bcc);

    std::unique_ptr<TConfiguracoes> m_configuracoes;
    QPointer<TVUVuMail> m_mail;
    QPointer<TVUVuIntegrador> m_integrador;
    std::optional<IniFile> m_servicos;
    bool m_servicosCarregados = false;
    QStringList m_schemas;
    QString m_pastaSchemas;
    QString m_separadorVersaoSchema = QStringLiteral("_v");
};

} // namespace tavoren::dfe
