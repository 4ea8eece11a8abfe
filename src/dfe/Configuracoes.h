#pragma once
// The settings of one fiscal-document component (TVUVuDFe): general options, web services, certificate, files and
// folders, and the technical responsible; each group copies from another configuration and is written to and
// read from an INI file. The folder rules of Arquivos decide where every XML file of the family is saved.
//
// The groups are made by virtual factories on first use, so a family's configuration (the NF-e one) overrides a
// factory to put its own group in place. Settings the signing and transport object uses reach the component's
// TDFeSSL as they are set.
//
// The INI holds the certificate password, the proxy password and the CSRT: it is written readable by its owner
// only. The passwords go through the file format's XOR cipher, which hides them from a glance and protects
// nothing.

#include "DFeConversao.h"
#include "DFeFusoHorario.h"
#include "DFeSSL.h"
#include "DFeTipoEvento.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace tavoren {
class IniFile;
}

namespace tavoren::dfe {

class TVUVuDFe;
class TConfiguracoes;

enum TTagOrdenacaoPath : quint8 { opNenhum, opCNPJ, opModelo, opData, opLiteral, opIE };
// "(nenhum)", "CNPJ", "Modelo", "Data", "Literal", and '' for opIE.
QString TagOrdenacaoPathToDisplay(TTagOrdenacaoPath v);

// Byte-wise XOR of the text with the key repeated along it (a byte equal to its key byte stays); the same
// operation deciphers. An empty key or text leaves the text as it is.
QByteArray CifrarXOR(const QByteArray& texto, const QByteArray& chave);

class TGeralConf {
public:
    explicit TGeralConf(TConfiguracoes& dono);
    virtual ~TGeralConf() = default;

    TSSLLib SSLLib() const { return m_sslLib; }
    void setSSLLib(TSSLLib v);
    TSSLCryptLib SSLCryptLib() const { return m_cryptLib; }
    void setSSLCryptLib(TSSLCryptLib v);
    TSSLHttpLib SSLHttpLib() const { return m_httpLib; }
    void setSSLHttpLib(TSSLHttpLib v);
    TSSLXmlSignLib SSLXmlSignLib() const { return m_xmlSignLib; }
    void setSSLXmlSignLib(TSSLXmlSignLib v);

    TdfeTipoEmissao FormaEmissao = teNormal;
    int FormaEmissaoCodigo() const;
    bool Salvar = true; // the request and answer messages
    bool ExibirErroSchema = true;
    // The stored format, or the default when it is empty or holds none of the placeholders.
    QString FormatoAlerta() const;
    void setFormatoAlerta(const QString& v) { m_formatoAlerta = v; }
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool IdentarXML = false;
    bool ValidarDigest = true;

    virtual void CopiarDe(const TGeralConf& origem);
    virtual void GravarIni(IniFile& ini) const;
    virtual void LerIni(const IniFile& ini);

protected:
    TConfiguracoes& m_dono;

private:
    void RecalcularSSLLib();
    TSSLLib m_sslLib = libNone;
    TSSLCryptLib m_cryptLib = cryNone;
    TSSLHttpLib m_httpLib = httpNone;
    TSSLXmlSignLib m_xmlSignLib = xsNone;
    bool m_recalculando = false;
    QString m_formatoAlerta;
};

class TWebServicesConf {
public:
    explicit TWebServicesConf(TConfiguracoes& dono);
    virtual ~TWebServicesConf() = default;

    QString NomeRecurso = QStringLiteral("VUVuServicos");
    TSSLType SSLType() const { return m_sslType; }
    void setSSLType(TSSLType v);
    int TimeOut() const { return m_timeOut; }
    void setTimeOut(int v);
    bool TimeOutPorThread() const { return m_timeOutPorThread; }
    void setTimeOutPorThread(bool v);
    TTimeZoneConf TimeZoneConf;
    bool Visualizar = false;
    QString UF() const { return m_uf; }
    // Only one of the 27 state abbreviations (exact case) is taken; anything else leaves the state as it was.
    void setUF(const QString& v);
    int UFCodigo() const { return m_ufCodigo; }
    TdfeTipoAmbiente Ambiente = taHomologacao;
    int AmbienteCodigo() const { return Ambiente == taProducao ? 1 : 2; }
    QString ProxyHost() const { return m_proxyHost; }
    void setProxyHost(const QString& v);
    QString ProxyPort() const { return m_proxyPort; }
    void setProxyPort(const QString& v);
    QString ProxyUser() const { return m_proxyUser; }
    void setProxyUser(const QString& v);
    QString ProxyPass() const { return m_proxyPass; }
    void setProxyPass(const QString& v);
    quint32 AguardarConsultaRet = 0;
    int Tentativas() const { return m_tentativas; }
    void setTentativas(int v) { m_tentativas = v <= 0 ? 5 : v; }
    quint32 IntervaloTentativas() const { return m_intervalo; }
    void setIntervaloTentativas(quint32 v) { m_intervalo = v < 1000 ? 1000 : v; }
    bool AjustaAguardaConsultaRet = false;
    bool Salvar = false; // the SOAP envelopes
    QStringList Params;  // the services table
    QString QuebradeLinha = QStringLiteral("|");

    // The services file named by Arquivos.IniServicos, when it exists; '' otherwise.
    virtual QString LerParamsIni() const;
    // The program's own services file (the resource named NomeRecurso).
    virtual QString LerParamsInterno() const;
    void LerParams();

    virtual void CopiarDe(const TWebServicesConf& origem);
    virtual void GravarIni(IniFile& ini) const;
    virtual void LerIni(const IniFile& ini);

protected:
    TConfiguracoes& m_dono;

private:
    TSSLType m_sslType = LT_TLSv1_2;
    int m_timeOut = 5000;
    bool m_timeOutPorThread = false;
    QString m_uf = QStringLiteral("SP");
    int m_ufCodigo = 35;
    QString m_proxyHost;
    QString m_proxyPort;
    QString m_proxyUser;
    QString m_proxyPass;
    int m_tentativas = 5;
    quint32 m_intervalo = 1000;
};

class TCertificadosConf {
public:
    explicit TCertificadosConf(TConfiguracoes& dono);
    virtual ~TCertificadosConf() = default;

    QByteArray DadosPFX() const { return m_dadosPFX; }
    void setDadosPFX(const QByteArray& v);
    QString NumeroSerie() const { return m_numeroSerie; }
    // Blanks removed, upper case, trimmed.
    void setNumeroSerie(const QString& v);
    QString ArquivoPFX() const { return m_arquivoPFX; }
    void setArquivoPFX(const QString& v);
    // Followed only over verified HTTPS.
    QString URLPFX() const { return m_urlPFX; }
    void setURLPFX(const QString& v);
    // PEM bundle of the authorities the services' certificates are checked against ('' = the system's).
    QString ArquivoCA() const { return m_arquivoCA; }
    void setArquivoCA(const QString& v);
    bool VerificarValidade = true;
    QString Senha() const;
    void setSenha(const QString& v);

    virtual void CopiarDe(const TCertificadosConf& origem);
    virtual void GravarIni(IniFile& ini) const;
    virtual void LerIni(const IniFile& ini);

protected:
    TConfiguracoes& m_dono;

private:
    QByteArray m_dadosPFX;
    QString m_numeroSerie;
    QString m_arquivoPFX;
    QString m_urlPFX;
    QString m_arquivoCA;
    // The password is kept XOR-enciphered with a key made when it was set, so it is not lying in memory as text.
    QByteArray m_senhaCifrada;
    QByteArray m_chaveSenha;
};

struct TDownloadConf {
    QString PathDownload;
    bool SepararPorNome = false;
};

class TArquivosConf {
public:
    explicit TArquivosConf(TConfiguracoes& dono);
    virtual ~TArquivosConf() = default;

    // With a component, an empty folder becomes the program's folder + "Docs" (+ "Schemas"); both end with "/".
    QString PathSalvar() const;
    void setPathSalvar(const QString& v) { m_pathSalvar = v; }
    QString PathSchemas() const;
    void setPathSchemas(const QString& v) { m_pathSchemas = v; }
    // With a component, empty means the program's folder + NomeRecurso + ".ini".
    QString IniServicos() const;
    void setIniServicos(const QString& v) { m_iniServicos = v; }
    bool Salvar = true; // the documents' XML files
    bool AdicionarLiteral = false;
    bool SepararPorCNPJ = false;
    bool SepararPorIE = false;
    bool SepararPorModelo = false;
    // Filled from the options above on first use and kept: options changed later count once it is cleared.
    QList<TTagOrdenacaoPath> OrdenacaoPath;
    bool SepararPorAno = false;
    bool SepararPorMes() const { return m_porMes; }
    void setSepararPorMes(bool v); // false also clears SepararPorDia
    bool SepararPorDia() const { return m_porDia; }
    void setSepararPorDia(bool v); // true also sets SepararPorMes
    TDownloadConf DownloadDFe;

    // The storage folder (created when missing): APath (or PathSalvar), then one level per OrdenacaoPath item.
    virtual QString GetPath(const QString& aPath, const QString& aLiteral, const QString& cnpj, const QString& ie,
                            const QDateTime& data, const QString& modeloDescr = {});
    QString GetPathDownload(const QString& xNome, const QString& cnpj, const QString& ie, const QDateTime& data);
    QString GetPathEvento(TdfeTipoEvento tipoEvento, const QString& xNome, const QString& cnpj, const QString& ie,
                          const QDateTime& data);

    virtual void CopiarDe(const TArquivosConf& origem);
    virtual void GravarIni(IniFile& ini) const;
    virtual void LerIni(const IniFile& ini);

protected:
    // The event folder under `base`: "Evento" by the separation levels, then the event's short name when
    // AdicionarLiteral is on. Created.
    QString PastaEvento(const QString& base, TdfeTipoEvento tipoEvento, const QString& cnpj, const QString& ie,
                        const QDateTime& data);

    TConfiguracoes& m_dono;

private:
    QString BaseDownload(const QString& xNome);
    mutable QString m_pathSalvar;
    mutable QString m_pathSchemas;
    mutable QString m_iniServicos;
    bool m_porMes = false;
    bool m_porDia = false;
};

class TRespTecConf {
public:
    explicit TRespTecConf(TConfiguracoes& dono);
    virtual ~TRespTecConf() = default;

    int IdCSRT = 0;
    QString CSRT;

    virtual void CopiarDe(const TRespTecConf& origem);
    virtual void GravarIni(IniFile& ini) const;
    virtual void LerIni(const IniFile& ini);

protected:
    TConfiguracoes& m_dono;
};

class TConfiguracoes {
public:
    // `owner` is the component that owns the configuration; any other object raises EVUVuDFeException.
    explicit TConfiguracoes(QObject* owner = nullptr);
    virtual ~TConfiguracoes();
    TConfiguracoes(const TConfiguracoes&) = delete;
    TConfiguracoes& operator=(const TConfiguracoes&) = delete;

    TGeralConf& Geral() const;
    TWebServicesConf& WebServices() const;
    TCertificadosConf& Certificados() const;
    TArquivosConf& Arquivos() const;
    TRespTecConf& RespTec() const;
    QString SecaoIni;      // the section of the family's keys ('' in the base, "NFe" for NF-e)
    QString ChaveCryptINI; // key of the password cipher in the INI file

    TVUVuDFe* Owner() const { return m_owner; }
    // The owner's signing and transport object, when there is an owner.
    TDFeSSL* SSL() const;

    virtual void CopiarDe(const TConfiguracoes& origem);
    // Writes every group (the file becomes readable by its owner only).
    virtual void GravarIni(IniFile& ini) const;
    virtual void LerIni(const IniFile& ini);

protected:
    virtual std::unique_ptr<TGeralConf> CriarGeralConf();
    virtual std::unique_ptr<TWebServicesConf> CriarWebServicesConf();
    virtual std::unique_ptr<TCertificadosConf> CriarCertificadosConf();
    virtual std::unique_ptr<TArquivosConf> CriarArquivosConf();
    virtual std::unique_ptr<TRespTecConf> CriarRespTecConf();

private:
    TVUVuDFe* m_owner = nullptr;
    mutable std::unique_ptr<TGeralConf> m_geral;
    mutable std::unique_ptr<TWebServicesConf> m_webServices;
    mutable std::unique_ptr<TCertificadosConf> m_certificados;
    mutable std::unique_ptr<TArquivosConf> m_arquivos;
    mutable std::unique_ptr<TRespTecConf> m_respTec;
};

} // namespace tavoren::dfe
