#pragma once
// The authority's protocol of an NF-e as the document model keeps it (TNFe::procNFe): filled by the
// authorisation and consultation requests, read by the document list. GerarXML builds the processed document
// (nfeProc: the signed NFe, its bytes as given, followed by protNFe) from these same fields: the two texts given,
// or the NF-e file with the protocol found in a saved batch-receipt answer, rebuilt from a saved consultation
// answer, or composed from the fields.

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

    // Writes nfeProc into Gerador.ArquivoFormatoXML; true when no alert was raised. Missing files, key, protocol
    // or one of the two texts are alerts ("XR01", "XR04", "XR06"), never an exception.
    bool GerarXML();

private:
    // The text of an answer file; a missing one is alert XR06 under `rotulo`.
    bool LerResposta(const QString& arquivo, QStringView rotulo, QString& texto);
    void ProtocoloDoRecibo(const QString& arquivo);
    void ProtocoloDaConsulta(const QString& arquivo);
    void ProtocoloDosCampos();
};

} // namespace tavoren::nfe
