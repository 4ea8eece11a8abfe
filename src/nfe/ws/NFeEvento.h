#pragma once
// NF-e events (cancellation, correction letter and the others of the layout): the component's list of events, the
// batch request that signs and sends them, and the authority's result written back into each event together
// with its processed event (procEventoNFe), saved under the digits of the event's Id.

#include "dfe/Currency.h"
#include "dfe/DFeTipoEvento.h"
#include "ws/NFeWebService.h"

#include "VUVuObjectList.h"

#include <QDateTime>

namespace tavoren::nfe {

struct TRetInfEventoNFe {
    QString Id;
    TdfeTipoAmbiente tpAmb = taHomologacao;
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chNFe;
    QString tpEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QDateTime dhRegEvento;
    QString nProt;
    QString XML;         // the processed event, once registered
    QString NomeArquivo; // where it was saved
    QString XMLretEvento; // the retEvento element as it stood in the answer
};

// The recipient and totals of an EPEC (110140) detail.
struct TDestEPEC {
    QString UF;
    QString CNPJCPF; // 14 digits a CNPJ, 11 a CPF
    QString idEstrangeiro;
    QString IE;
    Currency vNF;
    Currency vICMS;
    Currency vST;
};

struct TDetEventoNFe {
    QString versao = QStringLiteral("1.00");
    QString descEvento; // '' takes the type's own
    QString nProt;      // cancellation: the authorisation's protocol
    QString xJust;      // cancellation's justification
    QString xCorrecao;  // correction letter's text
    QString IE;         // of the issuer, for the folder; an EPEC's issuer registration
    // EPEC: the issuer's state, the authoring application, the note's issue and kind, and its recipient.
    int cOrgaoAutor = 0;
    int tpAutor = 1;
    QString verAplic;
    QDateTime dhEmi;
    int tpNF = 1;
    TDestEPEC dest;
};

struct TInfEventoNFe {
    QString Id; // set when the batch is written: "ID" + type + key + sequence
    int cOrgao = 0; // 0: the key's state
    TdfeTipoAmbiente tpAmb = taHomologacao;
    QString CNPJ;
    QString chNFe;
    QDateTime dhEvento; // null: now
    dfe::TdfeTipoEvento tpEvento = dfe::teCancelamento;
    int nSeqEvento = 1;
    QString versaoEvento = QStringLiteral("1.00");
    TDetEventoNFe detEvento;
    TRetInfEventoNFe RetInfEvento;
};

class TEventoNFe {
public:
    qint64 idLote = 0;
    TVUVuObjectList<TInfEventoNFe> Evento;
};

// The correction letters' own event list.
struct TCartaCorrecao {
    TEventoNFe CCe;
};

class TNFeEnvEvento : public TNFeWebService {
public:
    TNFeEnvEvento(TVUVuNFe& componente, TEventoNFe& eventos);
    qint64 idLote = 0;
    QList<TRetInfEventoNFe> RetEvento; // every retEvento of the last answer

protected:
    void Limpar() override;
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarPrefixoArquivo() override;
    QString GerarMsgLog() override;

    TEventoNFe& Eventos;

private:
    // The batch against its service's schema and each event's detail against its type's; EVUVuNFeException on a
    // failure, before anything is sent.
    void Validar();
    QStringList m_eventosAssinados; // each event element as signed and sent, in list order
};

} // namespace tavoren::nfe
