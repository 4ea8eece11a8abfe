#pragma once
// The NF-e component's requests, one object each for the component's lifetime. A caller sets a request's inputs
// and calls its Executar, true when the authority answered the service's success status; the answer stays
// readable on the request until its next run.

#include "NFeAutorizacao.h"
#include "NFeCadastro.h"
#include "NFeDistribuicao.h"
#include "NFeEvento.h"
#include "NFeInutilizacao.h"
#include "NFeWebService.h"

namespace tavoren::nfe {

class TWebServices {
public:
    explicit TWebServices(TVUVuNFe& componente);

    TNFeEnvioWebService EnvioWebService;
    TNFeStatusServico StatusServico;
    TNFeRecepcao Enviar;
    TNFeRetRecepcao Retorno;
    TNFeRecibo Recibo;
    TNFeConsulta Consulta;
    TEventoNFe EventoNFe; // the component's events
    TCartaCorrecao CartaCorrecao;
    TinutNFe InutNFe; // the disablement message, for the prints
    TNFeEnvEvento EnvEvento;
    TNFeInutilizacao Inutilizacao;
    TDistribuicaoDFe DistribuicaoDFe;
    TNFeConsultaCadastro ConsultaCadastro;
    TAdministrarCSCNFCe AdministrarCSCNFCe;
};

} // namespace tavoren::nfe
