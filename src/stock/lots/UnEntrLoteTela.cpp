// The entry lots screen's components in screen order; the behaviour is in UnEntrLote.cpp (docs/screens.md).

#include "UnEntrLote.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace tavoren {

namespace {

using F = TFormEntrLote;

// A date field of the invoice header, shared by the issue, exit and entry dates so that the three
// look alike. It returns the TItem by value, which lets the caller go on chaining: DBEdit6 adds
// its exit handler to what is set here.
TItem Data(const char* nome, const char* campo, const char* legenda)
{
    // Read-only goes for each field built here, so a date that must be typed into can't come from
    // this helper as it stands.
    return Campo(nome, campo, legenda).Exibicao("dd/mm/yyyy").LarguraMaxima(100).SomenteLeitura();
}

} // namespace

// The order of the items is the order on the screen, and the nesting is positional: a Painel or
// Grupo runs until its own Fim(). In "Lotes do Item" the first Fim() ends PanelLote and the last
// one the group, so an item moved across a Fim() changes its container. Em() names the form's
// pointer for a component and AoClicar/AoSair its handler, both as member pointers, so a member
// renamed in TFormEntrLote stops the compilation here.
const TDeclaracaoTela& DeclaracaoFormEntrLote()
{
    using namespace Lookups;
    // Built once, on the first call, and shared by later ones. It holds pointers to members, not
    // to a form, so nothing in it belongs to one open screen.
    static const TDeclaracaoTela t{
        Tela("FormEntrLote", "Manutenção de Entrada de Lote").Dimensoes(1000, 640).Margens(4).Fonte("nf"),
        Faixa("PanelTitulo", "ENTRADA DE LOTE [v15.02.06.01]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbBuscar", "&Nova Entrada").LarguraMinima(90).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Dado("nfcod").TituloCampo("Código"), Dado("nfempparcod").TituloCampo("Empresa"), Dado("nfsta"), Dado("nfcadhorario").TituloCampo("Dt. Lançamento"),
        Grupo("GroupBoxNota", "Nota Fiscal"),
          Campo("DBEdit1", "nfopnfcod", "Operação").LarguraMaxima(70).SomenteLeitura()
              .Lookup(OperacaoFiscal, "sbOperacao", {{"EditOperacaoDes", 3}}).MarcaBotoes("cabecalho"),
          Linha(),
          Campo("DBEdit2", "nfnum", "Número").LarguraMaxima(90).SomenteLeitura(),
          Campo("DBEdit3", "nfserie", "Série").LarguraMaxima(50).SomenteLeitura(),
          Data("DBEdit4", "nfdtemi", "Emissão"),
          Data("DBEdit6", "nfdtsai", "Saída").AoSair(&F::DBEdit6Exit),
          Data("DBEdit7", "nfdtlan", "Entrada"),
          Espaco(),
          Linha(),
          Campo("DBEdit8", "nfparcod", "Fornecedor").LarguraMaxima(70).SomenteLeitura()
              .Lookup(ParceiroCNPJ, "sbFornecedor", {{"EditFornecedorDes", 3}, {"EditFornecedorCNPJ", 2}})
              .MarcaBotoes("cabecalho"),
        Fim(),
        Linha(),
        Grupo("GroupBoxItens", "Itens da Nota").Esticada(),
          tavoren::Grade("DBGridNFI", "nfi",
                         {{"nfiprocod", "Código", 60}, {"nfiuvecod", "Embalagem", 70}, {"proref", "Referência", 90},
                          {"prodes", "Descrição", 260}, {"embdes", "Desc. Embalagem", 120}, {"embmult", "Mult", 50},
                          {"nfiqtdedevolpend", "Qtde. Pend.", 70}, {"nfiqtde", "Qtde", 70}})
              .Esticada().Em(&F::DBGridNFI),
        Fim(),
        Linha(),
        Grupo("GroupBoxLotes", "Lotes do Item").Esticada(),
          Painel("PanelLote").Em(&F::PanelLote),
            Edit("EditLoteCod", "Lote").Fonte("nfi").LarguraMaxima(80).Em(&F::EditLoteCod)
                .AoSair(&F::EditLoteCodExit)
                .Lookup(LoteProduto, "sbLote", {{"EditLoteDes", 3}}).ComBotao("bbLote", "+", &F::bbLoteClick),
            Edit("EditQtdePend", "Qtde. Pend.").LarguraMaxima(80).Em(&F::EditQtdePend),
            Edit("EditQtde", "Quantidade").LarguraMaxima(80).Em(&F::EditQtde),
            Espaco(),
          Fim(),
          Linha(),
          tavoren::Grade("DBGridNFILote", "nfilote",
                         {{"nfilotelotecod", "Lote", 60}, {"lotedes", "Descrição", 260}, {"lotepartida", "Partida", 120},
                          {"nfiloteqtdedevolpend", "Qtde. Pend.", 80}, {"nfiloteqtde", "Qtde", 80}})
              .Esticada().Em(&F::DBGridNFILote),
        Fim(),
    };
    // The reference stays good until the program ends, as the object is static; callers need no
    // copy.
    return t;
}

} // namespace tavoren
