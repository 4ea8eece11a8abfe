#pragma once
// The event messages of the NF-e family: the model of one event (infEvento with its detEvento), the batch writer
// that turns a list of events into envEvento (every field checked by the generator's rules, each failed check one
// alert, nothing raised), and the reader that fills the same model from the authority's answer (retEnvEvento) or
// from a stored event file (evento, envEvento, procEventoNFe). The request that signs and sends a batch is
// TNFeEnvEvento (ws/NFeEvento.h).

#include "dfe/Currency.h"
#include "dfe/DFeConversao.h"
#include "dfe/DFeTipoEvento.h"
#include "dfe/Gerador.h"
#include "dfe/Signature.h"
#include "nfe/model/NFe.h" // TautXMLCollection, the same group as the document's
#include "nfe/model/NFeConversao.h"

#include "platform/VUVuObjectList.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tavoren::nfe {

using dfe::TdfeTipoEvento;

// The fixed description of an event type ('' for a type without one) and its six-digit code ('' when none).
QString DescricaoEvento(TdfeTipoEvento tipo);
QString CodigoEvento(TdfeTipoEvento tipo);

// The correction letter's conditions of use, stored when an empty text is assigned to xCondUso.
extern const QString kCondicaoUsoCCe;
// The interested party's (110150) conditions of use with authorisation "1".
extern const QString kCondicaoUsoAtorInteressado;

struct TDestinatario {
    QString UF;
    QString CNPJCPF;
    QString idEstrangeiro;
    QString IE;
};

struct TitemPedidoCollectionItem {
    Currency qtdeItem;
    int numItem = 0;
};

struct TdetPagCollectionItem {
    TdfeIndicadorPagamento indPag = ipNenhum;
    TdfeFormaPagamento tPag = fpDinheiro;
    QString xPag;
    Currency vPag;
    QDate dPag;
    QString CNPJPag, UFPag, CNPJIF;
    TdfeBandeiraCartao tBand = bcVazio;
    QString cAut, CNPJReceb, UFReceb;
};

using TitemPedidoCollection = TVUVuObjectList<TitemPedidoCollectionItem>;
using TdetPagCollection = TVUVuObjectList<TdetPagCollectionItem>;

class TDetEvento {
public:
    QString versao; // the writer writes the batch's Versao instead
    QString descEvento;
    QString xCorrecao;
    // Assigning an empty text stores the correction letter's conditions of use (kCondicaoUsoCCe).
    const QString& xCondUso() const { return m_xCondUso; }
    void setxCondUso(const QString& texto) { m_xCondUso = texto.isEmpty() ? kCondicaoUsoCCe : texto; }
    QString nProt;
    QString xJust;
    int cOrgaoAutor = 0;
    TdfeTipoAutor tpAutor = tau1;
    QString verAplic;
    QDateTime dhEmi;
    dfe::TdfeTipoNFe tpNF = dfe::tnSaida;
    QString IE;
    TDestinatario dest;
    Currency vNF, vICMS, vST;
    TitemPedidoCollection itemPedido;
    QString idPedidoCancelado;
    QString chNFeRef;
    QDateTime dhEntrega;
    QString nDoc;
    QString xNome;
    double latGPS = 0, longGPS = 0;
    QString hashComprovante;
    QDateTime dhHashComprovante;
    QString nProtEvento;
    TautXMLCollection autXML;
    TdfeTipoAutorizacao tpAutorizacao = taz0;
    QDateTime dhTentativaEntrega;
    int nTentativa = 0;
    TdfeTipoMotivo tpMotivo = tmo1;
    QString xJustMotivo;
    QString hashTentativaEntrega;
    QDateTime dhHashTentativaEntrega;
    QString UF; // the state whose clock the failed-delivery times are written in
    TdetPagCollection detPag;

private:
    QString m_xCondUso;
};

class TInfEvento {
public:
    QString Id; // written by the batch writer, again on every write
    dfe::TdfeTipoAmbiente tpAmb = dfe::taHomologacao;
    QString CNPJ; // the author's CNPJ or CPF
    // Read rule: the stored value, or, when it is 0, the key's first two digits (0 when they are not a number).
    int cOrgao() const;
    void setcOrgao(int v) { m_cOrgao = v; }
    QString chNFe;
    QDateTime dhEvento; // null: now, when written (and kept)
    TdfeTipoEvento tpEvento = dfe::teNaoMapeado;
    int nSeqEvento = 0;
    QString verEvento; // filled by the reader, and by the batch writer with the version it wrote
    TDetEvento detEvento;

    QString CodigoEvento() const { return nfe::CodigoEvento(tpEvento); }
    QString DescricaoEvento() const { return nfe::DescricaoEvento(tpEvento); }

private:
    int m_cOrgao = 0;
};

// The authority's answer for one event.
struct TRetInfEvento {
    QString Id;
    QString NomeArquivo; // where the event request saved the processed event; '' until then
    dfe::TdfeTipoAmbiente tpAmb = dfe::taHomologacao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chNFe;
    TdfeTipoEvento tpEvento = dfe::teNaoMapeado;
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest; // the CPF when the answer carries CPFDest instead
    QString emailDest;
    int cOrgaoAutor = 0;
    QDateTime dhRegEvento;
    QString nProt;
    QStringList chNFePend;
    // The answer's infEvento element as it stood; the event request stores the processed event here once the
    // event is registered.
    QString XML;
    QString XMLretEvento; // the whole retEvento element as it stood (the authority's signature kept)
};

struct TInfEventoCollectionItem {
    TInfEvento InfEvento;
    dfe::TSignature Signature; // the stored signature of an event read from a file
    TRetInfEvento RetInfEvento;
};

class TInfEventoCollection : public TVUVuObjectList<TInfEventoCollectionItem> {
public:
    TInfEventoCollectionItem* Add() { return New(); }
};

// The batch writer. Its options (Gerador.Opcoes) apply to every text field: accents removed, blanks collapsed and
// ";" for a line break by default; the event request copies the configured ones before writing.
class TEventoNFe {
public:
    TEventoNFe();

    qint64 idLote = 0;
    TInfEventoCollection Evento;
    QString Versao = QStringLiteral("1.00"); // of envEvento, each evento and detEvento, and verEvento
    QString XmlGerado;
    dfe::TGerador Gerador; // its alert list holds the last write's alerts

    // Clears the alerts, writes envEvento of every event (each one's Id rewritten) into XmlGerado with its line
    // breaks removed. Always true: what did not pass its check is in Gerador.ListaDeAlertas.
    bool GerarXml();

private:
    void GerarEvento(TInfEvento& e);
    void GerarDetalhe(TInfEvento& e);
    void GerarEPEC(const TInfEvento& e);
    void GerarPagamentos(const TDetEvento& d);
};

// An answer of the event service, or an event read from a file.
class TRetEventoNFe {
public:
    qint64 idLote = 0;
    QString versao;
    dfe::TdfeTipoAmbiente tpAmb = dfe::taHomologacao;
    QString verAplic;
    int cStat = 0;
    int cOrgao = 0;
    QString xMotivo;
    TVUVuObjectList<TRetInfEvento> retEvento; // appended by each LerXml, never cleared by it
    TInfEvento InfEvento;
    dfe::TSignature Signature;
    QString XmlEntrada;

    // By the root element: procEventoNFe and envEvento (the first event and the answer part), retEnvEvento (the
    // answer part), evento (the event and its signature); any other root reads nothing and is still true. False
    // for an empty text or one that cannot be parsed or read (what was filled before stays).
    bool LerXml();
};

} // namespace tavoren::nfe
