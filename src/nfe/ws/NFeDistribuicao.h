#pragma once
// The national distribution of the documents that concern a party (distDFeInt): by one NSU, one access key or from
// the last NSU, the distribution frame of dfe/DFeServicos.h over the messages of dfe/DFeDistribuicao.h: every compressed document of
// the answer is unpacked within its caps and read into its summary, then filed here under the key or event it
// stands for; a name that is not exactly those digits is refused, so an answer never chooses where a file goes.
// Documents are unpacked, read, filed and let go one at a time: each may unpack to what its kind can be
// (dfe::TTipoXML::DocumentoDistribuido), and the answer's documents together to LimiteRespostaDistribuicao(); a
// document past either is not filed and is listed in Recusados by its NSU, to be asked for again by that NSU.

#include "NFeWebService.h"
#include "dfe/DFeServicos.h"

namespace tavoren::nfe {

class TDistribuicaoDFe : public dfe::TDistribuicaoDFeFrame<TNFeWebService> {
public:
    explicit TDistribuicaoDFe(TVUVuNFe& componente);
    QString chNFe;

protected:
    void Limpar() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    bool TratarResposta() override;
    QString ChaveConsultada() const override { return chNFe; }
    void Arquivar(dfe::TdocZipCollectionItem& doc) override;
};

} // namespace tavoren::nfe
