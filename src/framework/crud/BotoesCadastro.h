#pragma once
// The toolbar buttons of the register screens as a declaration line each, with the caption and hint every register
// shows for that name: BotaoCadastro("tbNovo") is Botao("tbNovo", "&Novo").Dica("Insere novo registro").

#include "framework/widgets/DeclaracaoTela.h"

namespace tavoren {

// Known names: tbNovo, tbAlterar, tbGravar, tbExcluir, tbBuscar, tbImprimir, tbAtualizar, tbListagem, tbCopiar,
// tbAjuda, tbSair; any other name is its own caption.
TItem BotaoCadastro(const char* nome);

} // namespace tavoren
