#pragma once
// The taxpayer registry query of the CT-e component, through the NF-e registry service: ConsCad in the shared
// envelope without header, in nfeDadosMsg; after layout 2.00 Mato Grosso's service takes the body element
// consultaCadastro around the request wrapped in nfeDadosMsg. The answer is read by the shared registry reader.
// True when one or more entries were found (111, 112).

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
    void InicializarServico() override;
    void FinalizarServico() override;
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void DefinirDadosMsg() override;
    bool TratarResposta() override;
    QString GerarMsgLog() override;

private:
    // Mato Grosso after layout 2.00.
    bool ServicoMT() const;
    QString m_uf;
    QString m_elementoCorpo; // the body element before the call
};

} // namespace tavoren::cte
