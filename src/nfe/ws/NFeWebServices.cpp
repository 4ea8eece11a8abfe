/*
 * Builds the request objects of one component; the sending, receipt and query requests share its
 * note list, and EnvEvento works on the EventoNFe list declared before it.
 */
#include "NFeWebServices.h"

#include "nfe/model/NotasFiscais.h"

namespace tavoren::nfe {

TWebServices::TWebServices(TVUVuNFe& componente)
    : EnvioWebService(componente)
    , StatusServico(componente)
    , Enviar(componente, componente.NotasFiscais())
    , Retorno(componente, componente.NotasFiscais())
    , Recibo(componente, componente.NotasFiscais())
    , Consulta(componente, componente.NotasFiscais())
    , EnvEvento(componente, EventoNFe)
    , Inutilizacao(componente)
    , DistribuicaoDFe(componente)
    , ConsultaCadastro(componente)
    , AdministrarCSCNFCe(componente)
{
}

} // namespace tavoren::nfe
