#pragma once
// The authority's answer to the sending of a batch of CT-e (retEnviCte, also spelled retEnviCTe): the batch's
// status and the receipt with which its results are fetched. Reading never raises: an answer that is neither
// spelling, or that cannot be read, gives false and changes nothing.

#include "dfe/DFeConversao.h"
#include "dfe/Leitor.h"

#include <QDateTime>
#include <QString>

namespace tavoren::cte {

using namespace tavoren::dfe;

struct TInfREC {
    QString nRec;
    QDateTime dhRecbto;
    int tMed = 0; // mean processing time, seconds
};

class TretEnvCTe {
public:
    TLeitor Leitor; // its Arquivo holds the answer
    QString versao;
    TdfeTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    TInfREC infRec;

    // The receipt's fields are sought anywhere inside the answer; without them they read empty, no date and 0.
    bool LerXml();
};

} // namespace tavoren::cte
