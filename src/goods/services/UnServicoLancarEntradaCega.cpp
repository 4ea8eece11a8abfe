#include "UnServicoLancarEntradaCega.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnControleTransacao.h"

#include <stdexcept>

namespace tavoren {

int TServicoLancarEntradaCega::Lancar()
{
    if (m_nota <= 0)
        throw std::runtime_error("Informe a Nota de Entrada");
    int codigo = 0;
    TControleTransacao::Executar(this, [&] {
        codigo = int(ObterProximoValorSequencia(QStringLiteral("entrcega_entrcegacodigo_seq")));
        const QDateTime agora = ObterDataHoraServidor();
        const int usuario = Sessao().Usuario;
        ExecutarComando(QStringLiteral("insert into entrcega (entrcegacodigo, entrceganfcod, entrcegasta, "
                                       "entrcegacadusuparcod, entrcegacadhorario) values (:0, :1, 'P', :2, :3)"),
                        QVariantList{codigo, m_nota, usuario, agora});
        ExecutarComando(QStringLiteral("insert into entrcegai (entrcegaientrcegacodigo, entrcegaiprocod, entrcegaiuvecod, "
                                       "entrcegaiqtdenf, entrcegaiqtdeconfer, entrcegaiqtdedevol, entrcegaicadusuparcod, "
                                       "entrcegaicadhorario) "
                                       "select :0, nfiprocod, nfiuvecod, nfiqtde, 0, 0, :1, :2 from nfi where nfinfcod = :3"),
                        QVariantList{codigo, usuario, agora, m_nota});
        ExecutarComando(QStringLiteral("update entrcega set entrcegaacao = :0 where entrcegacodigo = :1"),
                        QVariantList{QStringLiteral("INSERÇÃO - CRIAÇÃO DE ENTRADA CEGA"), codigo});
    });
    return codigo;
}

} // namespace tavoren
