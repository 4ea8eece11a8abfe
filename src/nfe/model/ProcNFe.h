#pragma once
// The authority's protocol of an NF-e as the document model keeps it (TNFe::procNFe): filled by the
// authorisation and consultation requests, read by the document list. The builder of the processed document
// (nfeProc) works on these same fields.

#include "dfe/DFeConversao.h"
#include "dfe/Gerador.h"

#include <QDateTime>
#include <QString>

namespace tavoren::nfe {

using namespace tavoren::dfe;

class TProcNFe {
public:
    TGerador Gerador;
    QString ArquivoNFe;         // signed NF-e file
    QString ArquivoRetConsReci; // saved batch-receipt answer
    QString ArquivoRetConsSit;  // saved consultation answer
    TdfeTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    QString chNFe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString Versao;
    int cMsg = 0;
    QString xMsg;
    QString XMLNFe;
    QString XMLProt;
};

} // namespace tavoren::nfe
