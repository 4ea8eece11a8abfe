// The daily invoicing report screen's components in screen order; the behaviour is in UnRelFatDia.cpp.

#include "UnRelFatDia.h"

#include <QDateEdit>
#include <QToolButton>

namespace tavoren {

// The name "PageControl1" is used by tbImprimirClick to disable the dates during a run, so it has
// to match there. The date fields get no value here; FormShow sets them each time the form is
// shown.
const TDeclaracaoTela& DeclaracaoFormRelFatDia()
{
    using F = TFormRelFatDia;
    // Built on the first call and reused for later forms, which works because the bindings name
    // members instead of one form's widgets.
    static const TDeclaracaoTela t{
        Tela("FormRelFatDia", "Imprimir Relatório de Faturamento Diário").Dimensoes(460, 200).Margens(4),
        Painel("PanelBarra").Colunas(4),
          Botao("tbImprimir", "&Imprimir").Dica("Imprime os Romaneios de Entrega").LarguraMinima(80)
              .AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Em(&F::tbAjuda),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Colunas(4).Esticada(),
          Pagina("TabSheet1", "Imprimir"),
            Rotulo("Label1", "Período (Data do Faturamento)").Colunas(4),
            Linha(),
            SeletorData("Dinicio").Em(&F::Dinicio),
            Rotulo("Label2", "a"),
            SeletorData("Dfim").Em(&F::Dfim),
            Espaco(),
          Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
