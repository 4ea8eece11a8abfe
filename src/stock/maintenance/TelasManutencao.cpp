/*
 * Gives a grid its product search by creating a helper object for it and setting that helper's
 * title, not-found message and prompt mode.
 */
#include "TelasManutencao.h"

#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <Qt>

namespace tavoren {

void PermitirBuscaProduto(TDBGrid* Grade)
{
    auto* busca = new TGridCustomizado(Grade);
    busca->TituloBusca = QStringLiteral("Busca de Produto");
    busca->MensagemNaoEncontrado = QStringLiteral("Produto não encontrado.");
    busca->PerguntarPeloTitulo = true;
}

} // namespace tavoren
