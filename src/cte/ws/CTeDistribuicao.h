#pragma once
// The national distribution of the transport documents and events a party takes part in (distDFeInt of the CT-e
// family): from the last NSU, by one NSU or by access key. The messages are the family-independent ones of
// dfe/DFeDistribuicao.h; each processed CT-e, CT-e OS or GTV-e is filed as its key + "-cte.xml", each processed
// event as the digits of its Id + "-procEventoCTe.xml", summaries under no name. A key or Id that is not exactly its
// digits names no file (the document is listed in Recusados), so an answer never chooses where a file goes.

#include "CTeWebService.h"
#include "dfe/DFeDistribuicao.h"

#include <QStringList>

#include <memory>

namespace tavoren::cte {

class TDistribuicaoDFe : public TCTeWebService {
public:
    explicit TDistribuicaoDFe(TVUVuCTe& componente);

    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString chCTe;
    QString NomeArq;       // the name of the last document handled
    QStringList ListaArqs; // the names made during the call
    QStringList Recusados; // documents not filed, "NSU: why"
    // The answer (kind "CTe"), made anew for each request.
    dfe::TRetDistDFeInt& RetDistDFeInt() { return *m_retorno; }

    // The folder of one received document: by its emission date (the event's date for an event) with
    // EmissaoPathCTe, else today; documents under the issuer's download folder, events under the event type's.
    QString ObterPathDocumento(const dfe::TdocZipCollectionItem& doc);

protected:
    void Limpar() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;
    QString GerarMsgErro(const std::exception& e) override;

private:
    void Arquivar(dfe::TdocZipCollectionItem& doc);
    std::unique_ptr<dfe::TRetDistDFeInt> m_retorno = std::make_unique<dfe::TRetDistDFeInt>(QStringLiteral("CTe"));
};

} // namespace tavoren::cte
