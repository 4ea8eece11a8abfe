#pragma once
// The national distribution of the documents that concern a party (distDFeInt): by last NSU, one NSU or one
// access key. Every compressed document of the answer (docZip: gzip in Base64) is unpacked and filed under the
// key or event it stands for; a name that is not exactly those digits is refused, so an answer never chooses where
// a file goes.

#include "ws/NFeWebService.h"

#include <QDateTime>
#include <QStringList>

namespace tavoren::nfe {

struct TDocZipNFe {
    QString NSU;
    QString schema; // as the answer names it ("resNFe_v1.01.xsd")
    QString XML;    // unpacked
    QString NomeArq; // the file it was filed as; '' when none
};

class TDistribuicaoDFe : public TNFeWebService {
public:
    explicit TDistribuicaoDFe(TVUVuNFe& componente);
    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString chNFe;
    // Answer.
    QDateTime dhResp;
    QString ultNSURetorno;
    QString maxNSU;
    QList<TDocZipNFe> docZip;
    QStringList ListaArqs; // the files formed for the documents
    QStringList Recusados; // documents whose key or Id names no file, each "NSU: why"

protected:
    void Limpar() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;

private:
    void Arquivar(TDocZipNFe& doc);
};

} // namespace tavoren::nfe
