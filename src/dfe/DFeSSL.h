#pragma once
// TDFeSSL is the signing and transport object of a fiscal-document component: the company's certificate from a
// PKCS#12 file (its bytes, a file, a verified HTTPS address, or a file of the certificates folder chosen by its
// serial number), enveloped XML-DSig signatures made and verified on the original text, XSD validation, and SOAP
// posts over HTTPS with the client certificate.
//
// Signatures are the layouts' XML-DSig: inclusive canonical XML 1.0, SHA-1 digest, RSA-SHA1, the signed element
// referenced by its Id. The signed element is canonicalised as it streams through one pass of the parser (linear
// in its size, no tree), SignedInfo with the namespaces it inherits where the Signature goes, and the Signature
// element is put into the bytes it was given (in place of an empty template when the text carries one), never
// into a text written again.
//
// The library choices of the configuration (crypto, HTTP, XML signing) are kept for the settings file; OpenSSL,
// libcurl and libxml2 do the work whatever they say. The certificate password is never logged or shown.

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

namespace tavoren::dfe {

class TDocumentoXML;

enum TSSLLib : quint8 { libNone, libOpenSSL, libCapicom, libCapicomIndy, libWinCrypt, libCustom };
enum TSSLCryptLib : quint8 { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt };
enum TSSLHttpLib : quint8 { httpNone, httpWinINet, httpWinHttp, httpOpenSSL, httpIndy };
enum TSSLXmlSignLib : quint8 { xsNone, xsXmlSec, xsMsXml, xsMsXmlCapicom, xsLibXml2 };
// The TLS version asked for; below TLS 1.2 (and LT_all, LT_SSHv2) the post still requires TLS 1.2.
enum TSSLType : quint8 { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2 };

// Called before signing with the text (which it may change), the document element, the element to sign, the
// signature node, the selection namespaces and the signature's Id. A text it changed is taken as signed.
using TDFeSSLAntesDeAssinar =
    std::function<void(QString& conteudoXML, const QString& docElement, const QString& infElement,
                       const QString& signatureNode, const QString& selectionNamespaces, const QString& idSignature)>;

class TDFeSSL {
public:
    TDFeSSL();
    ~TDFeSSL();
    TDFeSSL(const TDFeSSL&) = delete;
    TDFeSSL& operator=(const TDFeSSL&) = delete;

    // ---- certificate source (a change forgets the certificate read) -----------------------------------------
    QString ArquivoPFX() const { return m_arquivoPFX; }
    void setArquivoPFX(const QString& v);
    QByteArray DadosPFX() const { return m_dadosPFX; }
    void setDadosPFX(const QByteArray& v);
    // Fetched only over HTTPS with the server verified.
    QString URLPFX() const { return m_urlPFX; }
    void setURLPFX(const QString& v);
    // Chooses the PKCS#12 file of PastaCertificados whose certificate has this serial number (hexadecimal) when
    // no file, bytes or address is given.
    QString NumeroSerie() const { return m_numeroSerie; }
    void setNumeroSerie(const QString& v);
    void setSenha(const QString& senha);
    QString PastaCertificados() const { return m_pastaCertificados; }
    void setPastaCertificados(const QString& v);

    // ---- transport ------------------------------------------------------------------------------------------
    QString ArquivoCA;   // PEM bundle of the authorities that sign the services' certificates; '' = the system's
    QString ProxyHost;
    QString ProxyPort;
    QString ProxyUser;
    QString ProxyPass;
    int TimeOut = 5000;  // milliseconds: every post ends within it
    bool TimeOutPorThread = false; // kept for the settings: the post is bounded by TimeOut either way
    TSSLType SSLType = LT_TLSv1_2;
    TSSLCryptLib SSLCryptLib = cryNone;
    TSSLHttpLib SSLHttpLib = httpNone;
    TSSLXmlSignLib SSLXmlSignLib = xsNone;
    QString NameSpaceURI;

    TDFeSSLAntesDeAssinar OnAntesDeAssinar;

    // ---- certificate ----------------------------------------------------------------------------------------
    // Reads the certificate (done by every operation that needs it). EVUVuDFeException when it cannot be read
    // or the password is wrong; EVUVuDFeExceptionNoPrivateKey when it holds no private key.
    void CarregarCertificado();
    void DescarregarCertificado();
    bool CertificadoLido() const { return bool(m_certificado); }
    bool CertificadoConfigurado() const;
    QDateTime CertDataVenc();
    QString CertCNPJ();        // the ICP-Brasil CNPJ of the holder (or the digits after ':' in its common name)
    QString CertNumeroSerie(); // hexadecimal, upper case
    QString CertRazaoSocial(); // the common name without what follows ':'
    QString CertSubjectName();
    QString CertIssuerName();
    QString CertificadoBase64(); // DER in Base64, as X509Certificate carries it

    // ---- signatures -----------------------------------------------------------------------------------------
    // Signs the element `infElement` (child of the first `docElement` not signed yet; the first `infElement`
    // when `docElement` is empty) and returns the text with the Signature element as the last child of the
    // document element, or in place of the Signature template it already holds. `idAttr` names the reference
    // attribute ("Id" by default); `idSignature` is attribute text for the Signature element (" Id=\"...\"").
    // Raises EVUVuDFeException for a text that is not XML, a missing element or a certificate that cannot sign.
    QString Assinar(const QString& conteudoXML, const QString& docElement, const QString& infElement,
                    const QString& signatureNode = {}, const QString& selectionNamespaces = {},
                    const QString& idSignature = {}, const QString& idAttr = {});
    // The RSA-SHA1 signature of `dados` with the certificate's key, in Base64 (the CT-e contingency QR code's
    // "sign"). Raises EVUVuDFeException when no certificate can sign.
    QString AssinarDados(const QByteArray& dados);
    // Checks the signature that references `infElement` (the first one when empty): algorithms, digest of the
    // referenced element (which must be the only one with that Id) and the signature value with the certificate
    // it carries. `msgErro` says what failed.
    bool VerificarAssinatura(const QString& conteudoXML, QString& msgErro, const QString& infElement = {},
                             const QString& idAttr = {});
    // The same on a text already read; what it canonicalised while reading (the Id attribute `idAttr`) is used.
    bool VerificarAssinatura(const TDocumentoXML& documento, QString& msgErro, const QString& infElement = {},
                             const QString& idAttr = {});

    // ---- schema validation ----------------------------------------------------------------------------------
    // "Arquivo de Schema não especificado" for an empty name; "Arquivo\n<name>\nNão encontrado" for a missing
    // file; otherwise the validator's messages.
    bool Validar(const QString& conteudoXML, const QString& arqSchema, QString& msgErro);

    // ---- posting --------------------------------------------------------------------------------------------
    // POSTs `conteudo` (UTF-8) to an https `url` over TLS 1.2 or later with the client certificate (when one is
    // configured), the server verified against ArquivoCA, and returns the answer. `mimeType` defaults to
    // "application/soap+xml; charset=utf-8", whose action parameter carries `soapAction` (other types send a
    // SOAPAction header). With `validarRetornoHTTP`, an HTTP status outside 200 to 202 is an error. Faults raise
    // EVUVuDFeException; the status and an internal code stay readable.
    QString Enviar(const QString& conteudo, const QString& url, const QString& soapAction,
                   const QString& mimeType = {}, const QString& autorizacaoHTTP = {}, bool validarRetornoHTTP = true);
    int HTTPResultCode() const { return m_httpResultCode; }
    int InternalErrorCode() const { return m_internalErrorCode; }

private:
    struct Certificado;
    Certificado& CertificadoCarregado();
    QByteArray LerPFX();

    QString m_arquivoPFX;
    QByteArray m_dadosPFX;
    QString m_urlPFX;
    QString m_numeroSerie;
    QString m_senha;
    QString m_pastaCertificados;
    std::unique_ptr<Certificado> m_certificado;
    int m_httpResultCode = 0;
    int m_internalErrorCode = 0;
    QMutex m_envio;
    struct Schema;
    QHash<QString, std::shared_ptr<Schema>> m_schemas;
};

} // namespace tavoren::dfe
