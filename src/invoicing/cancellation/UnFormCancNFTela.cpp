// The invoice cancellation screen's components in screen order; the behaviour is in UnFormCancNF.cpp.

#include "UnFormCancNF.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QToolButton>

namespace tavoren {

// The flat list nests by position: PanelBarra, GroupBoxNF, Splitter1 and the groups inside it each
// stay open until their own Fim(), so an entry moved past a Fim() lands in another container.
// Splitter1 holds two children, PanelItens (items above the reason) and GroupBoxNFILotes. From
// Splitter1 on there are five containers and five Fim() calls; dropping one would shift everything
// after it.
const TDeclaracaoTela& DeclaracaoFormCancNF()
{
    using F = TFormCancNF;
    // Built once, on the first call, and shared by later ones. That works because the entries hold
    // pointers to members of TFormCancNF, not to a particular form, so nothing of an instance may
    // be stored here. The DBEdit fields are all read-only, which leaves MemoObs as the place to
    // type. Grid columns are given as field, title and width: the item columns add up to 630,
    // within the 820 of the screen, so a wider column should be weighed against that.
    static const TDeclaracaoTela t{
        Tela("FormCancNF", "Cancelamento de Nota Fiscal").Dimensoes(820, 640).Margens(4).Fonte("nf"),
        Faixa("Panel5", "Cancelamento de Nota fiscal [v20.10.01.01]").Colunas(8).Em(&F::Panel5),
        Linha(),
        Painel("PanelBarra").Colunas(8),
          Botao("tbNovo", "&Novo").Dica("Cancelar Nova Nota").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbCancelar", "&Cancelar Nota").Dica("Cancela Nota Fiscal").LarguraMinima(90)
              .AoClicar(&F::tbCancelarClick).Em(&F::tbCancelar),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbAjuda", "A&juda").LarguraMinima(70).Em(&F::tbAjuda),
          Botao("tbSair", "&Sair").Dica("Retorna").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxNF", "Nota Fiscal").Colunas(8),
          Campo("DBEdit1", "nfnum", "Número").Exibicao("0000000").Edicao("0000000").SomenteLeitura(),
          Campo("DBEdit2", "nfserie", "Série").SomenteLeitura(),
          Campo("DBEdit3", "nfparcod", "Parceiro").SomenteLeitura(),
          Descricao("EditCliDes").Colunas(3).LarguraMinima(240).Em(&F::EditCliDes),
          Linha(),
          Campo("DBEdit4", "nfdtemi", "Data de Emissão").Exibicao("dd/mm/yyyy").Edicao("dd/mm/yyyy").SomenteLeitura(),
          Campo("DBEdit5", "nfopnfcod", "Operação").SomenteLeitura(),
          Descricao("EditOpNFDes").Colunas(3).Em(&F::EditOpNFDes),
          Linha(),
          Campo("DBEdit6", "nfvlpro", "Valor dos Produtos").Exibicao("#,##0.00").Edicao("#,##0.00").SomenteLeitura(),
          Campo("DBEdit7", "nfvl", "Valor Total").Exibicao("#,##0.00").Edicao("#,##0.00").SomenteLeitura(),
          Campo("DBEdit8", "nfcod", "Código").SomenteLeitura().Em(&F::DBEdit8),
          Dado("nfempparcod").TituloCampo("Empresa"),
          Dado("nfcarcod"),
          Dado("nfpvcod").TituloCampo("Pedido"),
          Dado("opnfsta"),
        Fim(),
        Linha(),
        // The batches used stand below a splitter; the group, and with it the splitter, shows only when the item
        // under the cursor used batches.
        Divisao("Splitter1").Colunas(8).Esticada(),
          Painel("PanelItens").Esticada(),
            Grupo("GroupBoxItens", "Itens").Colunas(8).Esticada(),
              tavoren::Grade("DBGridItens", "nfi",
                             {{"nfiprocod", "Produto", 60}, {"prodes", "Descrição", 260}, {"nfiuvedes", "Embalagem", 100},
                              {"nfiuveun", "Unidade", 50}, {"nfiqtde", "Qtde", 70}, {"nfivl", "Vl. Total", 90}})
                  .Esticada(),
            Fim(),
            Linha(),
            Grupo("GroupBoxMotivo", "Motivo").Colunas(8),
              Memo("MemoObs", "").AlturaMaxima(70).Em(&F::MemoObs),
            Fim(),
          Fim(),
          Grupo("GroupBoxNFILotes", "Lotes usados").AlturaMinima(80).Em(&F::GroupBoxNFILotes),
            tavoren::Grade("DBGridLotes", "nfilote",
                           {{"nfilotelotecod", "Lote", 70}, {"lotedes", "Descrição", 260}, {"nfiloteqtde", "Qtde", 80}})
                .Esticada(),
          Fim(),
        Fim(),
    };
    // The reference stays valid after the return because the table is static; as a plain local it
    // would dangle.
    return t;
}

} // namespace tavoren
