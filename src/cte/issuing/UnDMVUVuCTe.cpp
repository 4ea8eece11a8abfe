/*
 * Constructs the CT-e component with the settings that do not depend on the company, so every
 * owner starts from the same alert format and line break and adds its own values afterwards.
 */
#include "UnDMVUVuCTe.h"

namespace tavoren {

TDMVUVuCTe::TDMVUVuCTe(QObject* Dono) : QObject(Dono)
{
    setObjectName(QString()); // one per issuing service
    VUVuCTe1.setObjectName(QStringLiteral("VUVuCTe1"));
    cte::TConfiguracoesCTe& c = VUVuCTe1.Configuracoes();
    c.Geral().setFormatoAlerta(QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%."));
    c.Arquivos().OrdenacaoPath.clear();
    c.WebServices().setUF(QStringLiteral("SP"));
    c.WebServices().AguardarConsultaRet = 0;
    c.WebServices().QuebradeLinha = QStringLiteral("|");
    c.RespTec().IdCSRT = 0;
}

} // namespace tavoren
