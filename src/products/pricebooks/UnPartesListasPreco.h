#pragma once
// The tool bar the books' read-only lists share (TFormLLP, TFormConsultaPreco): "Selecionar", "Exportar", "A&juda"
// (no action) and "Sair", run by the screen's bbSelClick, ToolButton1Click and tbSairClick.

#include "framework/widgets/DeclaracaoTela.h"

#include <vector>

namespace tavoren {

template <class Tela> std::vector<TItem> BarraListaPreco()
{
    return {Painel("PanelBarra"),
            Botao("bbSel", "Selecionar").LarguraMinima(80).AoClicar(&Tela::bbSelClick),
            Botao("ToolButton1", "Exportar").LarguraMinima(70).AoClicar(&Tela::ToolButton1Click),
            Botao("tbAjuda", "A&juda").LarguraMinima(60),
            Botao("tbSair", "Sair").LarguraMinima(60).AoClicar(&Tela::tbSairClick),
            Espaco(),
            Fim(),
            Linha()};
}

} // namespace tavoren
