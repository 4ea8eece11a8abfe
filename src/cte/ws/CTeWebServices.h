#pragma once
// The CT-e component's requests, one object each for the component's lifetime. A caller sets a request's inputs and
// calls its Executar, true when the authority answered the service's success status; the answer stays readable on
// the request until its next run. EnviarLote and EnviarSemRetorno chain the sending and the receipt polling.

#include "CTeCadastro.h"
#include "CTeDistribuicao.h"
#include "CTeEvento.h"
#include "CTeInutilizacao.h"
#include "CTeRecepcao.h"
#include "CTeWebService.h"

namespace tavoren::cte {

class TWebServices {
public:
    explicit TWebServices(TVUVuCTe& componente);

    TCTeStatusServico StatusServico;
    TCTeRecepcao Recepcao;
    TCTeRetRecepcao RetRecepcao;
    TCTeRecibo Recibo;
    TCTeConsulta Consulta;
    TCTeInutilizacao Inutilizacao;
    TCTeConsultaCadastro ConsultaCadastro;
    TCTeEnvEvento EnvEvento; // the component's event request
    TDistribuicaoDFe DistribuicaoDFe;
    TCTeEnvioWebService EnvioWebService;

    // Sends the list as batch `lote`; a synchronous answer ends it, unless it only received the batch (103 with a
    // receipt); an asynchronous one is followed by the receipt polling. True, or the component's error with the
    // failing request's message.
    bool EnviarLote(const QString& lote, bool sincrono = false);
    // The sending alone (the synchronous flag as it is): true, or the component's error with its message.
    bool EnviarSemRetorno(const QString& lote);

private:
    TVUVuCTe& m_componente;
};

} // namespace tavoren::cte
