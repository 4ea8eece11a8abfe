#pragma once
// The authority's answer to the situation query of one CT-e (retConsSitCTe, or another service's answer read with
// the same rules): the document's status, its authorisation protocol, its cancellation data and every processed
// event registered for it. Reading never raises: an empty or unreadable text gives false and changes nothing.

#include "ProcCTe.h"
#include "RetEventoCTe.h"

#include <QString>

namespace tavoren::cte {

// The cancellation of the older layouts (infCanc).
struct TRetCancCTe {
    TdfeTipoAmbiente tpAmb = taProducao;
    QDateTime dhRecbto;
    int cStat = 0;
    int cUF = 0;
    QString chCTe;
    QString verAplic;
    QString nProt;
    QString xMotivo;
    bool operator==(const TRetCancCTe&) const = default;
};

using TRetEventoCTeCollection = TVUVuObjectList<TRetEventoCTe>;

class TRetConsSitCTe {
public:
    // `versao`: the layout version the protocol object writes.
    explicit TRetConsSitCTe(const QString& versao);

    QString versao;
    TdfeTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QDateTime dhRecbto;
    QString chCTe;
    TProcCTe protCTe;
    TRetCancCTe retCancCTe;
    QString nRec;
    QString XMLprotCTe; // the protCTe element as received
    TRetEventoCTeCollection procEventoCTe; // replaced by every read
    QString XmlRetorno;

    // The root's fields (whatever its name); the protocol for the statuses that carry one (100, 101, 104, 150,
    // 151, 155); the cancellation for 101, 151 and 155 (its cStat 0 otherwise); every procEventoCTe child read as
    // a processed event. Fields this answer does not carry keep their values.
    bool LerXml();
};

} // namespace tavoren::cte
