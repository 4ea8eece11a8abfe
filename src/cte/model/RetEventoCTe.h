#pragma once
// What the authority returns for CT-e events, and the stored forms of an event: the answer retEventoCTe, the
// processed event procEventoCTe (the signed request with its answer) or a bare request eventoCTe. The text is
// parsed without entities or network (TDocumentoXML). Reading never raises: an empty or unreadable text gives false
// and changes nothing.

#include "EventoCTe.h"

#include <QString>

namespace tavoren::cte {

using TRetInfEventoCollection = TVUVuObjectList<TRetInfEvento>;

// An event's answer status that registers it: 134 to 136 (registered, also when the CT-e stands otherwise or the
// event could not be linked to it).
inline bool EventoRegistrado(int cStat)
{
    return cStat >= 134 && cStat <= 136;
}

class TRetEventoCTe {
public:
    qint64 idLote = 0; // carried, not read
    QString versao;    // of a procEventoCTe
    TdfeTipoAmbiente tpAmb = taProducao;
    QString verAplic;  // carried, not read
    int cStat = 0;
    int cOrgao = 0;    // carried, not read
    QString xMotivo;
    TRetInfEventoCollection retInfEvento; // one item per answer infEvento, appended by each read
    TInfEvento InfEvento;                  // the request's, when the text holds one
    TSignature signature;                  // the request's
    QString XML;                           // the processed event's text, kept by the situation reader
    QString XmlRetorno;                    // the text to read

    // By the root element (names compared exactly): procEventoCTe (its request and answer), retEventoCTe (the
    // answers), eventoCTe or evento (the request); any other root reads nothing and is still true. tpAmb, cStat
    // and xMotivo end as the last answer's.
    bool LerXml();

    bool operator==(const TRetEventoCTe&) const = default;
};

} // namespace tavoren::cte
