#pragma once
// The national distribution of the transport documents and events a party takes part in (distDFeInt of the CT-e
// family), the distribution frame of dfe/DFeServicos.h: from the last NSU, by one NSU or by access key; each processed CT-e, CT-e OS or GTV-e is filed as its key + "-cte.xml", each processed
// event as the digits of its Id + "-procEventoCTe.xml", summaries under no name. A key or Id that is not exactly its
// digits names no file (the document is listed in Recusados), so an answer never chooses where a file goes.

#include "CTeWebService.h"
#include "dfe/DFeServicos.h"

namespace tavoren::cte {

class TDistribuicaoDFe : public dfe::TDistribuicaoDFeFrame<TCTeWebService> {
public:
    explicit TDistribuicaoDFe(TVUVuCTe& componente);

    QString chCTe;

    // The folder of one received document: by its emission date (the event's date for an event) with
    // EmissaoPathCTe, else today; documents under the issuer's download folder, events under the event type's.
    QString ObterPathDocumento(const dfe::TdocZipCollectionItem& doc);

protected:
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    bool TratarResposta() override;
    QString GerarMsgErro(const std::exception& e) override;
    QString ChaveConsultada() const override { return chCTe; }
    void Arquivar(dfe::TdocZipCollectionItem& doc) override;
};

} // namespace tavoren::cte
