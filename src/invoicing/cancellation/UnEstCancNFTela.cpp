// The cancellation reversal screen's components in screen order; the behaviour is in UnEstCancNF.cpp.

#include "UnEstCancNF.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tavoren {

// Lays out the reversal screen and also supplies its field definitions: the form's constructor
// passes Campos("nf") of this declaration to QueryNF and then builds the widgets from it. A format
// or title changed here therefore affects both. Campo entries show a column of the "nf" source,
// Dado entries name a column without naming a control, and the grid reads the "nfi" source; those
// two names must match the ones given to Construir. Painel and Grupo each need their closing
// Fim().
const TDeclaracaoTela& DeclaracaoFormEstCancNF()
{
    using F = TFormEstCancNF;
    // Created once, on the first of the constructor's two calls, and shared afterwards. It holds
    // pointers to members rather than widgets, so a second form instance can be built from the
    // same object.
    static const TDeclaracaoTela t{
        Tela("FormEstCancNF", "Estorno de Cancelamento de Nota Fiscal").Dimensoes(820, 600).Margens(4).Fonte("nf"),
        Faixa("Panel5", "ESTORNO DE CANCELAMENTO DE NOTA FISCAL [V15.5.18.1]").Colunas(8).Em(&F::Panel5),
        Linha(),
        Painel("PanelBarra").Colunas(8),
          Botao("tbBuscar", "&Buscar").Dica("Busca registro").LarguraMinima(70).AoClicar(&F::tbBuscarClick)
              .Em(&F::tbBuscar),
          Botao("tbEst", "Estornar").LarguraMinima(70).AoClicar(&F::tbEstClick).Em(&F::tbEst),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Em(&F::tbAjuda),
          Botao("tbSair", "&Sair").Dica("Retorna").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxNF", "Nota Fiscal").Colunas(8),
          Campo("DBEdit1", "nfnum", "Número").Exibicao("0000000").Edicao("0000000").SomenteLeitura(),
          Campo("DBEdit2", "nfserie", "Série").SomenteLeitura(),
          Campo("DBEdit3", "nfparcod", "Parceiro").SomenteLeitura(),
          Campo("DBEdit9", "pardes").Colunas(3).LarguraMinima(240).SomenteLeitura(),
          Linha(),
          Campo("DBEdit4", "nfdtemi", "Data de Emissão").Exibicao("dd/mm/yyyy").Edicao("dd/mm/yyyy").SomenteLeitura(),
          Campo("DBEdit5", "nfopnfcod", "Operação").SomenteLeitura(),
          Campo("DBEdit10", "opnfdes").Colunas(3).SomenteLeitura(),
          Linha(),
          Campo("DBEdit6", "nfvlpro", "Valor dos Produtos").Dinheiro().SomenteLeitura(),
          Campo("DBEdit7", "nfvl", "Valor Total").Dinheiro().SomenteLeitura(),
          Dado("nfcod").TituloCampo("Código"),
          Dado("nfempparcod").TituloCampo("Empresa"),
          Dado("nfpvcod").TituloCampo("Pedido"),
          Dado("nfobs"),
        Fim(),
        Linha(),
        Grupo("GroupBoxItens", "Itens").Colunas(8).Esticada(),
          tavoren::Grade("DBGrid1", "nfi",
                         {{"nfiprocod", "Código", 60}, {"prodes", "Descrição", 260}, {"nfiuvedes", "Embalagem", 100},
                          {"nfiuveun", "Unidade", 50}, {"nfiqtde", "Qtde.", 70},
                          {"nfivl", "Vl. Total", 90, ColunaDinheiro}})
              .Esticada(),
        Fim(),
        Linha(),
        Grupo("GroupBoxObs", "Observação").Colunas(8),
          Memo("MemoObs", "").AlturaMaxima(70).Em(&F::MemoObs),
        Fim(),
    };
    return t;
}

} // namespace tavoren
