// The reversal of protests: every component, its caption and place, in screen order. The behaviour is in
// UnFormEstProtesto.cpp; how to read this: docs/screens.md.

#include "UnFormEstProtesto.h"

#include "UnListaCheques.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Describes the protest reversal screen in screen order, joining its own toolbar, grid and status
// bar to the title filter it gets from FiltroTitulos. TFormEstProtesto builds its controls from
// this table and then collects the filter's controls through ControlesFiltro.
const TDeclaracaoTela& DeclaracaoFormEstProtesto()
{
    using F = TFormEstProtesto;
    // Juntar receives three lists: the head, the shared filter captioned "Devedor", and the rest.
    // The head ends in Linha, so the filter starts on a new row. The columns check,
    // doc_valor_protesto and doc_orgao_protesto must stay in the grid, since the form opens them
    // for editing by name.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormEstProtesto", "Estorno de Protestos").Dimensoes(1100, 640).Margens(4).Fonte("doc"),
        Painel("PanelBarra"),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("ToolButton3", "&Selecionar").LarguraMinima(70).AoClicar(&F::ToolButton3Click),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "ESTORNO DE PROTESTOS"), Linha()},
        FiltroTitulos("Devedor"), {
        Linha(),
        Grupo("GroupBoxDocumentos", "Documentos a Estornar").Esticada(),
          tavoren::Grade("DBGrid1", "doc",
                         {{"check", " ", 20}, {"docdevparcod", "Cód.Devedor", 70}, {"pardes", "Devedor", 200},
                          {"doc_valor_protesto", "Valor Do Protesto", 95, ColunaDinheiro},
                          {"doc_orgao_protesto", "Orgao Do Protesto", 140}, {"docsta", "Sta", 30},
                          {"doc_notafiscal", "Nota Fiscal", 90}, {"doctipo", "Tipo", 40},
                          {"docdvenc", "Dt.Venc", 80}, {"docv", "Valor", 80, ColunaDinheiro},
                          {"docnum", "Documento", 90}, {"docbancod", "Banco", 50}, {"docag", "Agência", 60},
                          {"docdlan", "Dt.Lançamento", 90}, {"doccc", "C.Corr", 80}})
              .Esticada().Em(&F::DBGrid1),
        Fim(), Linha(),
        Controle("StatusBar2", [] { return new TBarraStatus(nullptr, {220, 150}); }).Em(&F::StatusBar2),
    }});
    // One static table serves all calls.
    return t;
}

} // namespace tavoren
