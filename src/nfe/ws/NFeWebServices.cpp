#include "ws/NFeWebServices.h"

namespace tavoren::nfe {

TWebServices::TWebServices(TVUVuNFe& componente)
    : EnvioWebService(componente)
{
}

} // namespace tavoren::nfe
