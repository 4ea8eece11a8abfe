#pragma once
// The CT-e's events: the model of one event (infEvento with its detEvento, the authority's answer for it), and
// TEventoCTe, which writes the request (eventoCTe with the detail group of its type) through the generator's
// checked fields: every text the caller gives is escaped and cleaned like any document's, each failed check is one
// alert, nothing is raised. Signing, validating and sending are the web service's.

#include "CTeConversao.h"
#include "CTeServicos.h"
#include "dfe/Currency.h"
#include "dfe/DFeConversao.h"
#include "dfe/DFeTipoEvento.h"
#include "dfe/Gerador.h"
#include "dfe/Signature.h"

#include "platform/VUVuObjectList.h"

#include <QDateTime>
#include <QString>

namespace tavoren::cte {

// The correction letter's conditions of use (572 characters).
extern const QString kCondicaoUsoCCe;

struct TInfCorrecaoCollectionItem {
    QString grupoAlterado;
    QString campoAlterado;
    QString valorAlterado;
    int nroItemAlterado = 0;
    bool operator==(const TInfCorrecaoCollectionItem&) const = default;
};
using TInfCorrecaoCollection = TVUVuObjectList<TInfCorrecaoCollectionItem>;

struct TInfEspecieCollectionItem {
    TTipoEspecieCTe tpEspecie = esTipo1;
    Currency vEspecie;
    bool operator==(const TInfEspecieCollectionItem&) const = default;
};
using TInfEspecieCollection = TVUVuObjectList<TInfEspecieCollectionItem>;

// The sender and the recipient of a GTV document.
struct TInfRemDest {
    QString CNPJCPF;
    QString IE;
    QString UF;
    QString xNome;
    bool operator==(const TInfRemDest&) const = default;
};

struct TInfGTVCollectionItem {
    QString nDoc;
    QString id;
    QString serie;
    QString subserie;
    QDateTime dEmi;
    int nDV = 0;
    Currency qCarga;
    TInfEspecieCollection infEspecie;
    TInfRemDest rem;
    TInfRemDest dest;
    QString placa;
    QString UF;
    QString RNTRC;
    bool operator==(const TInfGTVCollectionItem&) const = default;
};
using TInfGTVCollection = TVUVuObjectList<TInfGTVCollectionItem>;

// An invoice delivered (or not) with the CT-e.
struct TInfEntregaCollectionItem {
    QString chNFe;
    bool operator==(const TInfEntregaCollectionItem&) const = default;
};
using TInfEntregaCollection = TVUVuObjectList<TInfEntregaCollectionItem>;

class TDetEvento {
public:
    QString descEvento;
    QString nProt;
    QString xJust;
    QString xObs;
    Currency vICMS;
    Currency vICMSST;
    Currency vTPrest;
    Currency vCarga;
    // The taker of an EPEC.
    TTomadorCTe toma = tmRemetente;
    QString UF;
    QString CNPJCPF;
    QString IE;
    TdfeModal modal = mdl01;
    QString UFIni;
    QString UFFim;
    QDateTime dhEmi;
    QString xRegistro;
    QString nDoc;
    TInfCorrecaoCollection infCorrecao;
    QString xCondUso;
    TInfGTVCollection infGTV;
    QDateTime dhEntrega;
    QString xNome;
    double latitude = 0;
    double longitude = 0;
    QString hashEntrega;
    QDateTime dhHashEntrega;
    TInfEntregaCollection infEntrega;
    QString nProtCE;
    QDateTime dhTentativaEntrega;
    int nTentativa = 0;
    TTipoMotivoCTe tpMotivo = mtTipo1;
    QString xJustMotivo;
    QString hashTentativaEntrega;
    QDateTime dhHashTentativaEntrega;
    QString nProtIE;

    // xCondUso becomes the correction letter's conditions of use.
    void AplicarCondicaoUso() { xCondUso = kCondicaoUsoCCe; }
    bool operator==(const TDetEvento&) const = default;
};

class TInfEvento {
public:
    QString Id; // written by the request
    TdfeTipoAmbiente tpAmb = taProducao;
    QString CNPJ; // the author's CNPJ or CPF; empty: the issuer's, from the key
    QString chCTe;
    QDateTime dhEvento; // the local time of the event
    TdfeTipoEvento tpEvento = teNaoMapeado;
    int nSeqEvento = 0;
    QString versaoEvento;
    TDetEvento detEvento;

    // The stored receiving authority, or (when 0) the key's first two digits (0 when they are not a number).
    int cOrgao() const;
    void setcOrgao(int v) { m_cOrgao = v; }
    // The six-digit code of tpEvento ('' when it has none) and the description the request writes for it.
    QString TipoEvento() const { return TpEventoToStr(tpEvento); }
    QString DescEvento() const { return TpEventoToDescricao(tpEvento); }

    bool operator==(const TInfEvento&) const = default;

private:
    int m_cOrgao = 0;
};

// The authority's answer for one event (retEventoCTe/infEvento).
struct TRetInfEvento {
    QString Id;
    TdfeTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chCTe;
    TdfeTipoEvento tpEvento = teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QDateTime dhRegEvento;
    QString nProt;
    QString XML; // the answer's infEvento element as received
    bool operator==(const TRetInfEvento&) const = default;
};

struct TInfEventoCollectionItem {
    TInfEvento InfEvento;
    TSignature signature;
    TRetInfEvento RetInfEvento;
};
using TInfEventoCollection = TVUVuObjectList<TInfEventoCollectionItem>;

// The request of one event (only the first of Evento is written).
class TEventoCTe {
public:
    qint64 idLote = 0; // the caller's batch number; not written
    TInfEventoCollection Evento;
    QString Versao = QStringLiteral("4.00"); // written as versao and versaoEvento
    QString XmlEvento;                       // the last text written, its line breaks removed
    TVersaoCTe VersaoDF = ve400;
    TGerador Gerador; // its alert list holds the last write's alerts; its options clean every text

    TEventoCTe();
    // Writes eventoCTe of the first event (its Id rewritten) into XmlEvento. Always true: what did not pass its
    // check is in Gerador.ListaDeAlertas.
    bool GerarXml();

private:
    void GerarInfEvento(TInfEvento& e);
    void GerarDetalhe(const TInfEvento& e);
    void GerarCCe(const TDetEvento& d);
    void GerarEPEC(const TDetEvento& d);
    void GerarGTV(const TDetEvento& d);
    void GerarEntrega(const TDetEvento& d, bool insucesso);
    // CNPJ or CPF of a party (14 digits: CNPJ) with its check.
    void GerarDocumento(QAnyStringView ID, const QString& cnpjCpf);
    // An IE when filled: its digits (or "ISENTO"), checked against `uf`.
    void GerarIE(QAnyStringView ID, const QString& ie, const QString& uf);
    // A zoned date-time of the state `uf` (25 characters); `ocorrencias` as the generator's.
    void GerarDataHora(QStringView tag, QAnyStringView ID, int ocorrencias, const QDateTime& valor,
                       const QString& uf);
};

} // namespace tavoren::cte
