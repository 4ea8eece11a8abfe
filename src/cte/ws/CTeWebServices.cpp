/*
 * Builds the requests over the component's own document and event lists, and chains a sending to
 * its receipt polling. A failure in either step goes to the component's GerarErro with that
 * request's message.
 */
#include "CTeWebServices.h"

#include "Conhecimentos.h"

namespace tavoren::cte {

TWebServices::TWebServices(TVUVuCTe& componente)
    : StatusServico(componente)
    , Recepcao(componente, componente.Conhecimentos())
    , RetRecepcao(componente, componente.Conhecimentos())
    , Recibo(componente, componente.Conhecimentos())
    , Consulta(componente, componente.Conhecimentos())
    , Inutilizacao(componente)
    , ConsultaCadastro(componente)
    , EnvEvento(componente, componente.EventoCTe())
    , DistribuicaoDFe(componente)
    , EnvioWebService(componente)
    , m_componente(componente)
{
}

bool TWebServices::EnviarLote(const QString& lote, bool sincrono)
{
    Recepcao.Lote = lote;
    Recepcao.Sincrono = sincrono;
    if (!EnviarSemRetorno(lote))
        return false;
    // Reads Recepcao.Sincrono and not the parameter, because the sending may have turned it on
    // itself. With it on, 103 with a receipt goes on to the polling, and any other successful
    // answer ends here.
    if (Recepcao.Sincrono && !(Recepcao.cStat == 103 && !Recepcao.GetRecibo().isEmpty()))
        return true;
    RetRecepcao.Recibo = Recepcao.GetRecibo();
    if (!RetRecepcao.Executar()) {
        m_componente.GerarErro(RetRecepcao.Msg);
        return false;
    }
    return true;
}

bool TWebServices::EnviarSemRetorno(const QString& lote)
{
    Recepcao.Lote = lote;
    if (!Recepcao.Executar()) {
        m_componente.GerarErro(Recepcao.Msg);
        return false;
    }
    return true;
}

} // namespace tavoren::cte
