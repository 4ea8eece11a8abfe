// The stock movement statement frame: every component, its caption and place. The behaviour is in
// UnFrameExtratoMovimentacao.cpp; how to read this: docs/screens.md.

#include "UnFrameExtratoMovimentacao.h"

#include <QDateEdit>

namespace tavoren {

// Builds the declaration of the statement screen: a period box with two dates and two commands, a
// read-only grid, and a panel of four balance labels. Em ties a component to a pointer member of
// the frame and AoClicar ties a button to the method its click runs, so the behaviour code reaches
// the widgets through those members.
const TDeclaracaoTela& DeclaracaoFrameExtratoMovimentacao()
{
    using F = TFrameFormProConsultaExtratoMovimentacao;
    // A local static: built on the first call and shared by later ones, so the returned reference
    // stays valid. The grid finds its rows through the name "estmv", given to Fonte as well.
    static const TDeclaracaoTela t{
        Tela("FrameFormProConsultaExtratoMovimentacao", "").Fonte("estmv"),
        Grupo("GroupBoxPeriodo", "Período"),
          SeletorData("DTPEstIni").Em(&F::DTPEstIni), Rotulo("LabelA", "a"),
          SeletorData("DTPEstFim").Em(&F::DTPEstFim),
          Comando("bbSelAb", "&Selecionar").AoClicar(&F::bbSelAbClick),
          Comando("bbImprExtPro", "&Imprimir").AoClicar(&F::bbImprExtProClick),
          Espaco(),
        Fim(), Linha(),
        Grade("DBGridDocAb", "estmv",
              {{"doccod", "Nota Fiscal", 90}, {"estmvcadhorario", "Horário", 130}, {"qtdeantesmov", "Saldo.Ant", 80},
               {"natureza", "Natureza", 60}, {"qtdemov", "Qt.Mov", 70}, {"qtdedepoismov", "Saldo", 80},
               {"estmvhistorico", "Histórico", 220}, {"estmvrotina", "Rotina", 120},
               {"estmvdoccod", "Documento", 70}, {"opnfcod", "Cod.Operação", 80}, {"opnfdes", "Operação", 160},
               {"parfan", "Usuário", 100}, {"estmvesp", "Esp", 40}})
            .SomenteLeitura().Esticada(), Linha(),
        Painel("PanelSaldos"),
          Rotulo("lbSaldoInicial", "Saldo inicial:").Em(&F::lbSaldoInicial),
          Rotulo("lbEntrada", "Entrada:").Em(&F::lbEntrada),
          Rotulo("lbSaida", "Saída:").Em(&F::lbSaida),
          Rotulo("lbSaldoFinal", "Saldo:").Em(&F::lbSaldoFinal),
          Espaco(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
