#pragma once
// The national distribution of the documents that concern a party (distDFeInt): by last NSU, one NSU or one
// access key. Every compressed document of the answer (docZip: gzip in Base64) is unpacked and filed under the
// key or event it stands for; a name that is not exactly those digits is refused, so an answer never chooses where
// a file goes. Documents are unpacked, filed and let go one at a time: each may unpack to what its kind can be
// (dfe::TTipoXML::DocumentoDistribuido), and the answer's documents together to LimiteRespostaDistribuicao(); a
// document past either is not filed and is listed in Recusados by its NSU, to be asked for again by that NSU.

#include "ws/NFeWebService.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

namespace tavoren::nfe {

struct TDocZipNFe {
    QString NSU;
    QString schema; // as the answer names it ("resNFe_v1.01.xsd")
    QString XML;    // unpacked; held only while AoDocumento is told of it (the file keeps it)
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
    QStringList Recusados; // documents not filed (a key or Id that names no file, too large, not XML), "NSU: why"
    // Told of each document of the answer once it is unpacked and filed, while its XML is held.
    std::function<void(const TDocZipNFe&)> AoDocumento;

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
