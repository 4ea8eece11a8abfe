/*
 * Looks up the logged-in user's row for an action in `privesp`; both values are bound, not
 * concatenated.
 */
#include "EventosAcesso.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"

namespace tavoren {

bool PossuiPrivilegioAcao(const QString& Acao)
{
    return ExisteRegistro(
        QStringLiteral("select privespusucod from privesp where privespacao = :0 and privespusucod = :1"),
        QVariantList{Acao, Sessao().Usuario});
}

} // namespace tavoren
