// The PIS/COFINS summary screen: every component, its caption and place. The behaviour is in UnLFApPISCOFINS.cpp.

#include "UnLFApPISCOFINS.h"

#include <QDateEdit>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormLFApPISCOFINS()
{
    using F = TFormLFApPISCOFINS;
    // The Em bindings of Dti and Dtf are required: the constructor sets both dates right after
    // building the screen, and tbGerarClick reads them, so a date without its binding would be a
    // null pointer there. The buttons need no pointer, only their click methods.
    static const TDeclaracaoTela t{
        Tela("FormLFApPISCOFINS", "Apuração de PIS/COFINS").Dimensoes(460, 180).Margens(4),
        Faixa("PanelTitulo", "APURAÇÃO DE PIS/COFINS [v17.02.01.1]"), Linha(),
        Painel("ToolBar1"),
          Botao("tbGerar", "&Gerar").LarguraMinima(80).AoClicar(&F::tbGerarClick),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxPeriodo", "Período"),
          Rotulo("LabelInicio", "Início"), SeletorData("Dti").Em(&F::Dti),
          Rotulo("LabelFim", "Fim"), SeletorData("Dtf").Em(&F::Dtf), Espaco(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
