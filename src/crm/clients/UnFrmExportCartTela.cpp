// The portfolio export: components in screen order; the behaviour is in UnFrmExportCart.cpp.

#include "UnFrmExportCart.h"

#include "framework/search/CatalogoLookups.h"

#include <QLineEdit>

namespace tavoren {

// The area lookup also fills EditAreaDes, which has no form member, since only the code in
// EditArea is read.
const TDeclaracaoTela& DeclaracaoFrmExportCart()
{
    using F = TFrmExportCart;
    // One shared declaration, built at the first call. tbImprimirClick returns nothing and is
    // bound directly; tbExportarClick returns the file name, so a lambda discards it. The casts
    // require the form to be a TFrmExportCart.
    static const TDeclaracaoTela t{
        Tela("FrmExportCart", "Exportar a Carteira").Dimensoes(560, 160).Margens(4),
        Painel("ToolBar1"),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick),
          Botao("tbExportar", "Exportar").LarguraMinima(70)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->tbExportarClick(); }),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->close(); }),
          Espaco(),
        Fim(), Linha(),
        Edit("EditArea", "Área de Venda").LarguraMaxima(80).Em(&F::EditArea)
            .Lookup(Lookups::AreaVenda, "sbArea", {{"EditAreaDes", 3}}),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
