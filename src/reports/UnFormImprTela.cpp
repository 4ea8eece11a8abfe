/*
 * Declares the listing screen's toolbar, which TFormImpr's constructor builds: each button is tied
 * to its click method and to the TFormImpr pointer that receives it. The declaration is built on
 * the first call and shared afterwards.
 */
#include "UnFormImpr.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormImpr()
{
    using F = TFormImpr;
    static const TDeclaracaoTela t{
        Tela("FormImpr", "Visualizar Impressão"),
        Painel("ToolBar1"),
          Botao("tbImprimir", "Imprimir").Dica("Imprime o documento em destaque").LarguraMinima(80)
              .AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbExportar", "Exportar").Dica("Salva o documento em destaque no formato txt").LarguraMinima(80)
              .AoClicar(&F::tbExportarClick).Em(&F::tbExportar),
          Botao("ToolButton3", "Retorna").Dica("Retorna").LarguraMinima(80).AoClicar(&F::ToolButton3Click)
              .Em(&F::ToolButton3),
          Espaco(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
