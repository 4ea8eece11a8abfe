// The protest of titles: every component, its caption and place, in screen order. The behaviour is in
// UnFormProtesta.cpp; how to read this: docs/screens.md.

#include "UnFormProtesta.h"

#include "UnListaCheques.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Builds a flat sequence in which a Painel or Grupo holds what follows it until its Fim, so an
// item moved past a Fim changes parent. Em(&F::x) names the form member that stands for the
// control; a control without it, such as CBSituacao, has to be looked up by its name.
const TDeclaracaoTela& DeclaracaoFormProtesta()
{
    using F = TFormProtesta;
    // Juntar takes three lists because FiltroTitulos returns a ready vector, which cannot be
    // spread inside a braced list. That middle list opens and closes its own group; CBSituacao
    // goes in as its last control, with index 0 for "Não Protestado" and 1 for "Protestado". In
    // the grid, check stays first: MarcasDocumentos takes column 0 for the marks.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormProtesta", "Protesto de Títulos").Dimensoes(1100, 680).Margens(4).Fonte("doc"),
        Painel("PanelBarra"),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(70).AoClicar(&F::tbSelecionarClick).Em(&F::tbSelecionar),
          Botao("tbGravar", "&Protestar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("ImprCartaProtesto", "Impr.Carta.Protesto").LarguraMinima(110).AoClicar(&F::ImprCartaProtestoClick)
              .Em(&F::ImprCartaProtesto),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "PROTESTO DE TÍTULOS [v16.01.15.01]"), Linha()},
        FiltroTitulos("Cliente", {Combo("CBSituacao", "", "Situação")
                                      .Itens({QStringLiteral("Não Protestado"), QStringLiteral("Protestado")})}), {
        Linha(),
        Grupo("GBProtesto", "Período de protesto").Em(&F::GBProtesto),
          SeletorData("DTPProtestoIni").Em(&F::DTPProtestoIni), Rotulo("LabelProtestoA", "a"),
          SeletorData("DTPProtestoFim").Em(&F::DTPProtestoFim),
          Check("cbProtestoQualquerData", "", "Qualquer Data").Colunas(2).Em(&F::cbProtestoQualquerData),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxTitulos", "Títulos").Esticada(),
          tavoren::Grade("DBGrid1", "doc",
                         {{"check", " ", 20}, {"docdevparcod", "Cód.Cliente", 70}, {"devpardes", "Cliente", 200},
                          {"doc_notafiscal", "N.Fiscal", 90}, {"docsta", "Sta", 30}, {"docdemi", "Dt.Emissão", 80},
                          {"docdvenc", "Dt.Venc", 80}, {"docv", "Valor", 80, ColunaDinheiro},
                          {"doc_valor_protesto", "Vl.Protesto", 85, ColunaDinheiro},
                          {"doc_orgao_protesto", "Órgão.Protesto", 140}, {"docprotestodt", "Dt.Protesto", 90},
                          {"doc_cart_codigo", "Cód.Carteira", 75}, {"cart_descricao", "Carteira", 140},
                          {"doctipo", "Tipo", 40}, {"docbancod", "Cód.Banco", 60}, {"docag", "Agência", 60},
                          {"doccc", "Ct.Corrente", 80}, {"docnum", "Documento", 90},
                          {"docdlan", "Dt.Lançamento", 90}, {"vendparcod", "Cód.Vend", 60},
                          {"vendpardes", "Vendedor", 160}})
              .Esticada().Em(&F::DBGrid1),
        Fim(), Linha(),
        Controle("StatusBar2", [] { return new TBarraStatus(nullptr, {220, 150}); }).Em(&F::StatusBar2),
    }});
    // The static is built on the first call and then shared by later callers, so it must hold no
    // widget of a particular form. That is why the status bar is given as a lambda that creates a
    // new one.
    return t;
}

} // namespace tavoren
