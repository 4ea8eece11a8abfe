#pragma once
// The national distribution of the documents that concern a party (distDFeInt): by one NSU, one access key or from
// the last NSU. The messages are the family-independent ones of dfe/DFeDistribuicao.h: every compressed document of
// the answer is unpacked within its caps and read into its summary, then filed here under the key or event it
// stands for; a name that is not exactly those digits is refused, so an answer never chooses where a file goes.
// Documents are unpacked, read, filed and let go one at a time: each may unpack to what its kind can be
// (dfe::TTipoXML::DocumentoDistribuido), and the answer's documents together to LimiteRespostaDistribuicao(); a
// document past either is not filed and is listed in Recusados by its NSU, to be asked for again by that NSU.

#include "NFeWebService.h"
#include "dfe/DFeDistribuicao.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace tavoren::nfe {

class TDistribuicaoDFe : public TNFeWebService {
public:
    explicit TDistribuicaoDFe(TVUVuNFe& componente);
    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;
    QString chNFe;
    QString NomeArq;       // the file name of the document being filed
    QStringList ListaArqs; // the full names formed for the documents
    // Documents not filed (too large, not XML, a key or Id that names no file ...), "NSU: why".
    QStringList Recusados;
    // Told of each document of the answer once it is read and filed, while its XML is held.
    std::function<void(const dfe::TdocZipCollectionItem&)> AoDocumento;
    // The answer (kind "NFe"), made anew for each request.
    dfe::TRetDistDFeInt& RetDistDFeInt() { return *m_retorno; }

protected:
    void Limpar() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;

private:
    void Arquivar(dfe::TdocZipCollectionItem& doc);
    std::unique_ptr<dfe::TRetDistDFeInt> m_retorno = std::make_unique<dfe::TRetDistDFeInt>(QStringLiteral("NFe"));
};

} // namespace tavoren::nfe
