#pragma once
// The taxpayer registry query of the CT-e component, through the NF-e registry service: ConsCad in an envelope of
// its own (no header; the request wrapped once more in nfeDadosMsg for MT after layout 2.00), the answer read by
// the shared registry reader. True when one or more entries were found (111, 112).

#include "CTeWebService.h"
#include "dfe/DFeMensagens.h"

namespace tavoren::cte {

class TCTeConsultaCadastro : public TCTeWebService {
public:
    explicit TCTeConsultaCadastro(TVUVuCTe& componente);

    QString UF; // '' is the configured state
    QString IE;
    QString CNPJ;
    QString CPF;
    QDateTime dhCons;
    dfe::TRetConsCad RetConsCad;

protected:
    void Limpar() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    void DefinirEnvelopeSoap() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;

private:
    QString m_uf;
};

} // namespace tavoren::cte
