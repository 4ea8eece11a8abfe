// The basket order's product search: every component and its place. Behaviour: UnFormPVCBBuscaPro.cpp.

#include "UnFormPVCBBuscaPro.h"

namespace tavoren {

// The table is built on the first call and shared by later ones. It holds no screen, only names
// and member pointers, so one table serves any number of dialogs.
const TDeclaracaoTela& DeclaracaoFormPVCBBuscaPro()
{
    using F = TFormPVCBBuscaPro;
    // The five Rotulo names must match the legend list in the form's constructor, which looks them
    // up to colour them.
    static const TDeclaracaoTela t{
        Tela("FormPVCBBuscaPro", "Busca Produto").Dimensoes(1000, 560).Margens(4).Fonte("pro"),
        Faixa("PanelTitulo", "BUSCA DE PRODUTO [v15.08.28.01]").Colunas(8),
        Linha(),
        Grade("DBGridPro", "pro",
              {{"procod", "Código", 70}, {"prodes", "Produto", 280}, {"uvedes", "Embalagem", 100},
               {"proembmaster", "Master", 60}, {"estdisp", "Estoque", 70}, {"vlven", "Pr.Venda", 80, ColunaDinheiro},
               {"vlvenunit", "Pr.Unit", 80, ColunaDinheiro}, {"percdesc", "%Flex", 60}})
            .Colunas(8).Esticada().Em(&F::DBGridPro),
        Linha(),
        Rotulo("LabelBrinde", "Brinde"),
        Rotulo("LabelSemEstoque", "Sem estoque"),
        Rotulo("LabelFlex", "%Desc Flexível"),
        Rotulo("LabelPromocao", "Promoção"),
        Rotulo("LabelCampanha", "Campanha"),
        Espaco(),
        Comando("BtnFechar", "&Fechar").AoClicar([](QObject* tela, QWidget*) {
            // The handler gets the screen as a plain QObject; the cast gives null for another
            // type, and then nothing is done.
            if (auto* f = dynamic_cast<TFormPVCBBuscaPro*>(tela))
                f->close();
        }),
    };
    return t;
}

} // namespace tavoren
