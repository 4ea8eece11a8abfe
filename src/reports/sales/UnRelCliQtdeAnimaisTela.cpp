// The clients by head of cattle screen: every component, its caption and place. The behaviour is in
// UnRelCliQtdeAnimais.cpp.

#include "UnRelCliQtdeAnimais.h"
#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Created on the first call and shared afterwards. The form's constructor passes it to
// Construir(), which must run before ToolButton1Click() can use the edits and the combo, since
// those members start as nullptr.
const TDeclaracaoTela& DeclaracaoFrmRelCliQtdeAnimais()
{
    using F = TFrmRelCliQtdeAnimais;
    using namespace Lookups;
    // The order of ComboFlagV's items is a contract with Clientes(), which uses the chosen
    // position as an index into its operators: 0 is ">", 1 is "<" and 2 is "=". Reordering the
    // captions alone would silently change the filter.
    static const TDeclaracaoTela t{
        Tela("FrmRelCliQtdeAnimais", "Relatório Clientes X Produto.").Dimensoes(640, 220).Margens(4),
        Painel("ToolBar1"),
          Botao("ToolButton1", "&Imprimir").LarguraMinima(80).AoClicar(&F::ToolButton1Click),
          Botao("tbExportar", "Exportar").LarguraMinima(80).AoClicar(&F::tbNada),
          Botao("tbAjuda", "A&juda").LarguraMinima(60).AoClicar(&F::tbNada),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBox1", "Filtros").Colunas(4),
          Edit("EditCli", "Cliente").LarguraMaxima(90).Em(&F::EditCli)
              .Lookup(ClienteNaoInativo, "bbCli", {{"EditCliDes", 2}}),
          Linha(),
          Combo("ComboFlagV", "", "Qtde de Animais")
              .Itens({QStringLiteral("Superior a :"), QStringLiteral("Inferior a   :"), QStringLiteral("Igual a :")})
              .Em(&F::ComboFlagV),
          Edit("EditQtdeAnimais").LarguraMaxima(90).Em(&F::EditQtdeAnimais),
          Espaco(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
