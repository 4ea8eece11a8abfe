/*
 * Builds the one session on the first call and caches the workstation address once non-empty.
 */
#include "Sessao.h"

#include "IPMaquina.h"

namespace tavoren {

const QString& TSessao::Estacao()
{
    if (m_estacao.isEmpty())
        m_estacao = ObterIPMaquina();
    return m_estacao;
}

TSessao& Sessao()
{
    static TSessao sessao;
    return sessao;
}

} // namespace tavoren
