// The manifest invoice screen's components in screen order; the behaviour is in UnNFMF.cpp.

#include "UnNFMF.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

// The constructor calls this twice, once for the header's field definitions and once to build the
// components, so a field changed here affects both the data set and the screen. Several names are
// also looked up as text in UnNFMF.cpp: "DBEdit3" for the initial focus, "DBGrid2" for the double
// click and "RadioGroup1_" plus an index for the option buttons. Renaming one here means changing
// it there too.
const TDeclaracaoTela& DeclaracaoFormNFMF()
{
    using F = TFormNFMF;
    // Each Painel or Grupo runs until its Fim(), and Em ties a component to the form pointer the
    // handlers use, so removing one leaves that pointer null. The order of the sale kinds is fixed
    // by the code: the first is index 0, CFOP 5104, and the second is index 1, CFOP 6104.
    // EditSubSeg is hidden but necessary, since it carries the sub-segment that identifies a line
    // along with the product. The Dado entries name fields that have no edit of their own, though
    // new records and the save use them. The amounts in the tax group are read-only; a new invoice
    // starts them at zero, and they are read again when the saved one is re-opened.
    static const TDeclaracaoTela t{
        Tela("FormNFMF", "Manutenção de Notas Fiscais Manifesto").Dimensoes(860, 640).Margens(4).Fonte("nf"),
        Painel("PanelBarra").Colunas(8),
          Botao("tbNovo", "&Novo").LarguraMinima(60).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(60).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(60).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(60).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(60).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbAjuda", "A&juda").LarguraMinima(60).Em(&F::tbAjuda),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxNF", "Nota Fiscal").Colunas(8),
          Campo("DBEdit3", "nfnum", "Número"),
          Campo("DBEdit4", "nfserie", "Série").Tamanho(4),
          Campo("DBEdit6", "nfdemi", "Emissão").Exibicao("dd/mm/yyyy").Edicao("dd/mm/yyyy").AoSair(&F::DBEdit6Exit)
              .Em(&F::DBEdit6),
          Campo("DBEdit7", "nfdsai", "Saída").Exibicao("dd/mm/yyyy").Edicao("dd/mm/yyyy").AoSair(&F::DBEdit7Exit)
              .Em(&F::DBEdit7),
          Campo("DBEdit8", "nfdlan", "Data Lanç.").Exibicao("dd/mm/yyyy").Edicao("dd/mm/yyyy").SomenteLeitura(),
          Campo("DBEdit19", "nfhlan", "Hora Lanç.").Exibicao("hh:mm:ss").SomenteLeitura(),
          Linha(),
          Campo("DBEdit1", "nfparcod", "Cliente").SomenteLeitura(),
          Descricao("EditCliDes").Colunas(3).LarguraMinima(240).Em(&F::EditCliDes),
          Edit("EditCFOP", "CFOP").SomenteLeitura().Em(&F::EditCFOP),
          Opcoes("RadioGroup1", "", "Tipo de Venda").Itens({QStringLiteral("Estadual"), QStringLiteral("InterEstadual")})
              .ColunasItens(2).Colunas(2).AoMudar(&F::RadioGroup1Click).Em(&F::RadioGroup1),
          Dado("nfempparcod").TituloCampo("Empresa"),
          Dado("nfsta"),
          Dado("nfopnfcod"),
          Dado("nftf"),
          Dado("nffunparcod"),
        Fim(),
        Linha(),
        Painel("Panel4").Colunas(8),
          Edit("Edit1", "Produto").Tamanho(8).AoSair(&F::Edit1Exit).Em(&F::Edit1),
          Botao("bbPro", "...").Dica("Listagem de Produtos").AoClicar(&F::bbProClick).Em(&F::bbPro),
          Descricao("EditProDes").Colunas(3).LarguraMinima(240).Em(&F::EditProDes),
          Edit("EditSubSeg").Oculto().Em(&F::EditSubSeg),
          Edit("Edit2", "Qtde.").Tamanho(6).Em(&F::Edit2),
          Edit("Edit3", "Valor Unitário").Em(&F::Edit3),
        Fim(),
        Linha(),
        Grupo("GroupBoxItens", "Itens").Colunas(8).Esticada(),
          tavoren::Grade("DBGrid2", "nfi",
                         {{"nfipprocod", "Código", 70}, {"ProDes", "Descrição", 320}, {"nfiqtde", "Qtde.", 70},
                          {"nfivt", "Vl. Total", 100, ColunaDinheiro}})
              .Esticada(),
        Fim(),
        Linha(),
        Grupo("GroupBoxImposto", "Cálculo do Imposto").Colunas(8),
          Campo("DBEdit9", "nfbcicms", "Base de Cálculo do ICMS").Dinheiro().SomenteLeitura().LarguraMinima(100),
          Campo("DBEdit10", "nfvicms", "Valor do ICMS").Dinheiro().SomenteLeitura().LarguraMinima(100),
          Campo("DBEdit11", "nfbcicmssub", "Base de Cálculo ICMS Subst.").Dinheiro().SomenteLeitura().LarguraMinima(100),
          Campo("DBEdit12", "nfvicmssub", "Valor do ICMS Subst.").Dinheiro().SomenteLeitura().LarguraMinima(100),
          Linha(),
          Campo("DBEdit13", "nfvp", "Valor Total dos Produtos").Dinheiro().SomenteLeitura().LarguraMinima(100),
          Campo("DBEdit14", "nfvf", "Valor do Frete").Dinheiro().SomenteLeitura().LarguraMinima(100),
          Campo("DBEdit15", "nfvs", "Valor do Seguro").Dinheiro().SomenteLeitura().LarguraMinima(100),
          Campo("DBEdit16", "nfvodesp", "Outras Despesas").Dinheiro().SomenteLeitura().LarguraMinima(100),
          Linha(),
          Campo("DBEdit17", "nfvipi", "Valor do IPI").Dinheiro().SomenteLeitura().LarguraMinima(100),
          Campo("DBEdit18", "nfvodesc", "Desconto").Dinheiro().SomenteLeitura().LarguraMinima(100),
          Campo("DBEdit20", "nfvc", "Valor Total da Nota :").Dinheiro().SomenteLeitura().LarguraMinima(100),
        Fim(),
    };
    // The static object is shared by each form opened and is handed out as const, so anything that
    // varies per form, such as enabled buttons or key handlers, has to be set on the built
    // components and not here.
    return t;
}

} // namespace tavoren
