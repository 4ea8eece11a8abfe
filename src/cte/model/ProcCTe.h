#pragma once
// The authority's protocol of a CT-e as the document model keeps it (TCTe::procCTe), and the processed document
// built from it: cteProc, cteOSProc (model 67), GTVeProc (model 64) or cteProcSimp (a text without a CTe
// element), each the signed document as written followed by protCTe. The two texts are given, or the document is
// read from ArquivoCTe with its protocol taken from a saved receipt answer, rebuilt from a saved situation answer,
// or composed from the fields. Only a protocol of this document's key counts; every problem is an alert of
// Gerador ("XR01", "XR04", "XR06"), never an exception.

#include "dfe/DFeConversao.h"
#include "dfe/Gerador.h"

#include <QDateTime>
#include <QString>

namespace tavoren::cte {

using namespace tavoren::dfe;

// The CT-e layout's namespace.
inline const QString kNameSpaceCTe = QStringLiteral("http://www.portalfiscal.inf.br/cte");

class TProcCTe {
public:
    TGerador Gerador;
    QString ArquivoCTe;             // signed document file
    QString ArquivoRetornoRecibo;   // saved receipt answer (retConsReciCTe)
    QString ArquivoRetornoSituacao; // saved situation answer (retConsSitCTe)
    TdfeTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    QString chCTe;
    QDateTime dhRecbto;
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString Id;     // of infProt
    QString versao; // of protCTe and of the processed element
    int cMsg = 0;
    QString xMsg;
    QString XMLOriginal;
    QString XMLProtocolo;

    // The protocol's fields and texts, not the generator.
    bool operator==(const TProcCTe& o) const
    {
        return ArquivoCTe == o.ArquivoCTe && ArquivoRetornoRecibo == o.ArquivoRetornoRecibo &&
               ArquivoRetornoSituacao == o.ArquivoRetornoSituacao && tpAmb == o.tpAmb && verAplic == o.verAplic &&
               chCTe == o.chCTe && dhRecbto == o.dhRecbto && nProt == o.nProt && digVal == o.digVal &&
               cStat == o.cStat && xMotivo == o.xMotivo && Id == o.Id && versao == o.versao && cMsg == o.cMsg &&
               xMsg == o.xMsg && XMLOriginal == o.XMLOriginal && XMLProtocolo == o.XMLProtocolo;
    }

    // Writes the processed document into Gerador.ArquivoFormatoXML; true when no alert was raised. Nothing is
    // written while alerts are pending.
    bool GerarXML();

    // The element `tag` rebuilt around the text between the first opening tag of that name in `texto` and the
    // next closing tag, as written (escapes kept); an absent element gives an empty one ("<tag></tag>").
    static QString ExtrairElemento(const QString& tag, const QString& texto);

    // protCTe (its attribute `versaoProtocolo`) from the fields: infProt (with Id when filled) holding tpAmb,
    // verAplic, chCTe, dhRecbto (with the offset of state `ufFuso`, without zone for ''), nProt, digVal, cStat and
    // xMotivo, then infFisco when cMsg is above 0 or xMsg is filled. Values escaped, no indentation.
    QString ProtocoloDosCampos(const QString& versaoProtocolo, const QString& ufFuso) const;

private:
    void ProtocoloDoRecibo();
    void ProtocoloDaSituacao();
};

} // namespace tavoren::cte
