#pragma once
// The two messages of the national distribution service, shared by the NF-e and CT-e families: the request
// distDFeInt (by NSU, by key or from the last NSU) and the answer retDistDFeInt, each compressed document of which
// (docZip) is unpacked within its caps and read into its summary: a document's summary (resNFe, resCTe), an event's
// (resEvento), the key data of a full processed document (nfeProc, cteProc, cteOSProc, GTVeProc) or a processed
// event (procEventoNFe, procEventoCTe). The family is named at construction ("NFe", "CTe"): it makes the tag names
// and chooses the event-code converter (StrToTpEventoDFe); nothing else depends on it.

#include "Currency.h"
#include "DFeConversao.h"
#include "DFeTipoEvento.h"
#include "Gerador.h"
#include "Leitor.h"

#include "platform/VUVuObjectList.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavoren::dfe {

class TDistDFeInt {
public:
    // `NameSpace` is the whole attribute text (xmlns="..."), written as it is; `TagGrupoMsgs` the outer element
    // ('' for none); `TagConsChDFe`/`TagchDFe` the key query's group and key ("consChNFe", "chNFe").
    TDistDFeInt(QString Versao, QString NameSpace, QString TagGrupoMsgs, QString TagConsChDFe, QString TagchDFe,
                bool GerarcUFAutor);

    TGerador Gerador;
    TdfeTipoAmbiente tpAmb = taHomologacao;
    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString chDFe;

    // Into Gerador.ArquivoFormatoXML: the first of NSU, key and last NSU that is set; an NSU as 15 digits. True when
    // no alert was raised (a bad key is alerted "Chave do DFe inválida").
    bool GerarXML();

private:
    QString m_versao, m_nameSpace, m_tagGrupoMsgs, m_tagConsChDFe, m_tagchDFe;
    bool m_gerarcUFAutor;
};

struct TresDFe {
    QString chDFe;
    QString CNPJCPF;
    QString xNome;
    QString IE;
    QDateTime dhEmi;
    TdfeTipoNFe tpNF = tnEntrada;
    Currency vNF;
    QString digVal;
    QDateTime dhRecbto;
    QString nProt;
    TdfeSituacaoNFe cSitDFe = snf1;
};

struct TresEvento {
    int cOrgao = 0;
    QString CNPJCPF;
    QString chDFe;
    QDateTime dhEvento;
    TdfeTipoEvento tpEvento = teNaoMapeado;
    int nSeqEvento = 0;
    QString xEvento;
    QDateTime dhRecbto;
    QString nProt;
};

struct TDetEventoCTe {
    QString chCTe;
    TdfeModal modal = mdl01;
    QDateTime dhEmi;
    QString nProt;
    QDateTime dhRecbto;
};

struct TDetEventoEmit {
    QString CNPJ, IE, xNome;
};

struct TitensAverbadosCollectionItem {
    QDateTime dhEmbarque, dhAverbacao;
    QString nDue;
    int nItem = 0, nItemDue = 0, qItem = 0, motAlteracao = 0;
};

struct TprocEvento_DetEvento {
    QString versao, descEvento, nProt, xJust, xCorrecao;
    int tpAutor = 0;
    QString verAplic;
    TDetEventoCTe CTe;
    TDetEventoEmit Emit; // "emit" is a Qt keyword
    TVUVuObjectList<TitensAverbadosCollectionItem> itensAverbados;
};

struct TprocEvento_RetInfEvento {
    QString Id;
    TdfeTipoAmbiente tpAmb = taHomologacao;
    QString verAplic;
    int cOrgao = 0, cStat = 0;
    QString xMotivo, chDFe;
    TdfeTipoEvento tpEvento = teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QDateTime dhRegEvento;
    QString nProt;
};

struct TprocEvento {
    QString Id;
    int cOrgao = 0;
    TdfeTipoAmbiente tpAmb = taHomologacao;
    QString CNPJ, chDFe;
    QDateTime dhEvento;
    TdfeTipoEvento tpEvento = teNaoMapeado;
    int nSeqEvento = 0;
    QString verEvento;
    TprocEvento_DetEvento detEvento;
    TprocEvento_RetInfEvento RetinfEvento;
};

struct TdocZipCollectionItem {
    QString NSU;
    TSchemaDFe schema = schresNFe;
    QString InfZip; // as received (Base64)
    TresDFe resDFe;
    TresEvento resEvento;
    TprocEvento procEvento;
    QString XML;     // the unpacked document (with its XML declaration)
    QString NomeArq; // the file the caller filed it as ('' when none)
};

class TRetDistDFeInt {
public:
    explicit TRetDistDFeInt(QString TipoDocumento);

    TLeitor Leitor; // the caller puts the answer in Leitor.Arquivo
    QString versao;
    TdfeTipoAmbiente tpAmb = taHomologacao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QDateTime dhResp;
    QString ultNSU, maxNSU;
    QString XML;
    TVUVuObjectList<TdocZipCollectionItem> docZip;
    // Documents not read, "NSU: why": too large (TTipoXML::DocumentoDistribuido, or the answer's documents
    // together past LimiteRespostaDistribuicao()), not Base64 of gzip, not UTF-8, not XML, an unknown schema. The
    // others are read all the same; each refused one keeps its NSU and schema, to be asked for again.
    QStringList Recusados;
    // Told of each document once it is unpacked and read. With it set, each document's text is held only while it
    // is told (one document at a time in memory); without it, every document keeps its XML.
    std::function<void(TdocZipCollectionItem&)> AoDocumento;

    // False when the text holds no retDistDFeInt; true otherwise (also without documents).
    bool LerXml();

private:
    void LerDocumento(TdocZipCollectionItem& item, const QString& xml);
    QString m_tipo;
};

} // namespace tavoren::dfe
