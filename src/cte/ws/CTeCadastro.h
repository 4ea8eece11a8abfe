#pragma once
// The taxpayer registry query of the CT-e component, the registry frame (dfe/DFeServicos.h) through the NF-e
// registry service: ConsCad in the shared envelope without header; after layout 2.00 Mato Grosso's service takes the
// body element consultaCadastro around the request wrapped in nfeDadosMsg. True when one or more entries were found
// (111, 112).

#include "CTeWebService.h"
#include "dfe/DFeServicos.h"

namespace tavoren::cte {

class TCTeConsultaCadastro : public dfe::TConsultaCadastroDFe<TCTeWebService> {
public:
    explicit TCTeConsultaCadastro(TVUVuCTe& componente);

    QDateTime dhCons;

protected:
    void Limpar() override;
    void InicializarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    bool TratarResposta() override;
    // Mato Grosso after layout 2.00.
    bool ServicoMT() const override;
};

} // namespace tavoren::cte
