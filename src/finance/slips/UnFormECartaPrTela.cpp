// The due-date extension letters screen: every component, its caption and place. The behaviour is in
// UnFormECartaPr.cpp.

#include "UnFormECartaPr.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Each Em(&F::...) ties a control to a member of the form, which its constructor relies on right
// after building the screen. The grid's five columns are those returned by SQLSelecaoCartas, so a
// renamed column must change in both places.
const TDeclaracaoTela& DeclaracaoFormECartaPr()
{
    using F = TFormECartaPr;
    // The order of the two options matters: index 1 means the numbered invoices in RGImprClick and
    // Selecionar, and the constructor checks RGImpr_0 as the default.
    static const TDeclaracaoTela t{
        Tela("FormECartaPr", "Impressão de Cartas de Prorrogações de Vencimentos").Dimensoes(820, 560).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", "CARTAS DE PRORROGAÇÕES DE VENCIMENTOS"), Linha(),
        Rotulo("LabelInicio", "Lançadas a partir do dia :"), SeletorData("Dinicio").Em(&F::Dinicio),
        Rotulo("LabelFim", "até"), SeletorData("Dfim").Em(&F::Dfim), Espaco(), Linha(),
        Opcoes("RGImpr", "", "Imprimir")
            .Itens({QStringLiteral("Todas as Cartas"), QStringLiteral("Cartas pertencentes a Notas Fiscais de números :")})
            .Em(&F::RGImpr).AoMudar(&F::RGImprClick),
        Edit("Edit1").Dica("Intervalo de Notas Fiscais. Ex.: ?-4; 6; 12-20; 25-?").Em(&F::Edit1), Linha(),
        tavoren::Grade("DBGridNF", "nf",
              {{"nfnum", "Número", 80}, {"nfserie", "Série", 50}, {"nfparcod", "Código", 60},
               {"pardes", "Fornecedor", 300}, {"nfqtdediasp", "Dias Pror.", 70}})
            .Esticada().Em(&F::DBGridNF),
        Linha(),
        Painel("PanelBotoes"),
          Espaco(),
          Comando("btnImprimir", "&Imprimir").Em(&F::btnImprimir).AoClicar(&F::Imprimir),
          Comando("btnAjuda", "A&juda"),
          Comando("btnSair", "&Sair").AoClicar(&F::Sair),
        Fim(),
    };
    // The static declaration is built on the first call and shared by later ones.
    return t;
}

} // namespace tavoren
