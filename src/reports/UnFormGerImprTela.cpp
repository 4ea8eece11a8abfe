// The print manager: every component, its caption and place. The behaviour is in UnFormGerImpr.cpp; how to read
// this: docs/screens.md.

#include "UnFormGerImpr.h"
#include "framework/widgets/ConstrutorTela.h"

#include <QComboBox>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormGerImpr()
{
    using F = TFormGerImpr;
    static const TDeclaracaoTela t{
        Tela("FormGerImpr", "Opções de Layout").Dimensoes(460, 300).Margens(6).Fonte("layout"),
        Grade("DBGridLayout", "layout", {{"gildes", "Layout", 400}}).SomenteLeitura().Colunas(3).Esticada(), Linha(),
        Controle<QComboBox>("cbSaida").Ajuste([](QWidget* w) {
            static_cast<QComboBox*>(w)->addItems({"Visualizar", "PDF", "XLS", "HTML"});
        }).Em(&F::cbSaida),
        Comando("bbImprimir", "&Imprimir").AoClicar(&F::bbImprimirClick).Em(&F::bbImprimir),
        Comando("bbSair", "&Sair").AoClicar(&F::bbSairClick),
    };
    return t;
}

} // namespace tavoren
