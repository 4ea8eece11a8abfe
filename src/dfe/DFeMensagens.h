#pragma once
// The service messages the NF-e family shares with the transport documents: service status (consStatServ /
// retConsStatServ), batch receipt (consReci / retConsReci with one protocol per document), taxpayer registry
// (ConsCad / retConsCad), and the parameters of a processed document. Writers are given the family's version,
// namespace attribute and tag suffix; readers take the answer's text and read it safely (TDocumentoXML, TLeitor),
// returning false for an empty answer, a missing root group or a text that is not XML.

#include "DFeConversao.h"
#include "Gerador.h"
#include "Leitor.h"
#include "platform/VUVuObjectList.h"

#include <QDateTime>
#include <QString>

namespace tavoren::dfe {

// The NF-e layout's namespace and the attribute that declares it.
inline const QString kNameSpaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
inline const QString kAtributoNameSpaceNFe = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\"");

// "<nome>valor</nome>" with the value escaped.
QString ElementoXML(const QString& nome, const QString& valor);

class TConsStatServ {
public:
    TConsStatServ(const QString& versao, bool enviarCUF, const QString& sufixo, const QString& atributoNameSpace);
    TdfeTipoAmbiente tpAmb = taHomologacao;
    int cUF = 0;
    QString Versao;
    QString GerarXML() const;

private:
    bool m_enviarCUF;
    QString m_sufixo;
    QString m_namespace;
};

class TRetConsStatServ {
public:
    explicit TRetConsStatServ(const QString& tagFamilia = {}) : TagFamilia(tagFamilia) {}
    QString versao;
    TdfeTipoAmbiente tpAmb = taHomologacao;
    QDateTime dhRecbto;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString verAplic;
    int tMed = 0;
    QDateTime dhRetorno;
    QString xObs;
    QString TagFamilia;
    QString XmlRetorno;
    bool LerXml();
};

class TConsReciDFe {
public:
    TConsReciDFe(const QString& versao, const QString& sufixo, const QString& atributoNameSpace);
    TGerador Gerador;
    TdfeTipoAmbiente tpAmb = taHomologacao;
    QString nRec;
    QString Versao;
    // Writes into Gerador.ArquivoFormatoXML; true when no alert was raised.
    bool GerarXML();

private:
    QString m_sufixo;
    QString m_namespace;
};

class TProtDFeCollectionItem {
public:
    QString Id;
    TdfeTipoAmbiente tpAmb = taHomologacao;
    QString verAplic;
    QString chDFe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString XMLprotDFe; // the whole protocol element
    int cMsg = 0;
    QString xMsg;
};
using TProtDFeCollection = TVUVuObjectList<TProtDFeCollectionItem>;

class TRetConsReciDFe {
public:
    explicit TRetConsReciDFe(const QString& sufixo) : m_sufixo(sufixo) {}
    TLeitor Leitor; // Leitor.Arquivo holds the answer
    QString versao;
    TdfeTipoAmbiente tpAmb = taHomologacao;
    QString verAplic;
    QString nRec;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    int cMsg = 0;
    QString xMsg;
    TProtDFeCollection ProtDFe;
    // The protocols are read only for a processed batch (cStat 104), and replace those of an earlier reading.
    bool LerXml();

private:
    QString m_sufixo;
};

class TConsCad {
public:
    QString UF;
    QString IE;
    QString CNPJ;
    QString CPF;
    QString Versao;
    // One identifier: IE, else CNPJ, else CPF (written even when empty).
    QString GerarXML() const;
};

class TInfCadCollectionItem {
public:
    QString IE;
    QString CNPJ;
    QString CPF;
    QString UF;
    int cSit = 0;
    int indCredNFe = 0;
    int indCredCTe = 0;
    QString xNome;
    QString xFant;
    QString xRegApur;
    int CNAE = 0;
    QDate dIniAtiv;
    QDate dUltSit;
    QDate dBaixa;
    QString IEUnica;
    QString IEAtual;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    int CEP = 0;
};
using TInfCadCollection = TVUVuObjectList<TInfCadCollectionItem>;

class TRetConsCad {
public:
    QString versao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QString UF;
    QString IE;
    QString CNPJ; // a shorter one is left-filled with zeros to 14 digits
    QString CPF;  // to 11
    QDateTime dhCons;
    int cUF = 0;
    TInfCadCollection InfCad;
    QString XmlRetorno;
    bool LerXml();
};

// The parameters of a processed document ("nfeProc" around "NFe", "cteProc" around "CTe").
class TProcDFe {
public:
    TProcDFe(const QString& versao, const QString& tagDocumento, const QString& tagProcessado,
             const QString& atributoNameSpace)
        : Versao(versao), TagDocumento(tagDocumento), TagProcessado(tagProcessado), AtributoNameSpace(atributoNameSpace)
    {
    }
    QString Versao;
    QString TagDocumento;
    QString TagProcessado;
    QString AtributoNameSpace;
    QString XML;
};

} // namespace tavoren::dfe
