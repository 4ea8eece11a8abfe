// The invoice correction letter screen: every component, its caption and place. The behaviour is in UnNFCCe.cpp
// and UnCartaCorrecaoBase.cpp; how to read this: docs/screens.md.

#include "UnNFCCe.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// The header and bar components write their pointers through B, the base screen's members, while
// those that belong to this screen alone, such as DBGridNFI and the exit handler of DBEdit7, go
// through F. A component moved between the two classes needs its prefix changed as well.
const TDeclaracaoTela& DeclaracaoFormNFCCe()
{
    using F = TFormNFCCe;
    using B = TFormCartaCorrecaoBase;
    using namespace Lookups;
    // Juntar joins the pieces in screen order, and the nesting runs across them: the third piece
    // opens PageControl1 and leaves it open, so that the shared data page and TabItens both land
    // inside it. Of the two closing Fim() calls at the end, the first ends TabItens and the second
    // ends PageControl1; dropping one, or putting a piece after the header that is not a page,
    // breaks the nesting. The screen's default source is "nf", so each edit on the item page names
    // Fonte("nfi") to follow the row chosen in the grid. The current CFOP and CST are read-only
    // there, and only the new ones accept typing.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormNFCCe", "Carta de Correção Eletrônica - NFCCe").Dimensoes(1000, 680).Margens(4).Fonte("nf"),
         Faixa("PanelTitulo", kTituloNFCCe).Colunas(8),
         Linha()},
        BarraCartaCorrecao(),
        {Dado("nfcod").TituloCampo("Código"), Dado("nfparcod").TituloCampo("Parceiro"), Dado("nfempparcod").TituloCampo("Empresa"),
         Grupo("GroupBoxCabecalho", "Cabeçalho").Colunas(8),
           Campo("DBEdit9", "nfopnfcod", "Operação").SomenteLeitura().LarguraMaxima(70),
           Edit("EditOpNFDes").SomenteLeitura().Colunas(5).Em(&B::EditOpNFDes),
           Campo("DBEdit3", "nfnum", "Número").SomenteLeitura().LarguraMaxima(90),
           Campo("DBEdit4", "nfserie", "Série").SomenteLeitura().LarguraMaxima(50),
           Linha(),
           Campo("DBEdit6", "nfdtemi", "Dt. Emissão").Mascara("99/99/9999").SomenteLeitura().LarguraMaxima(100),
           Campo("DBEdit7", "nfdtsai", "Dt. Saída").Mascara("99/99/9999").SomenteLeitura().LarguraMaxima(100)
               .AoSair(&F::DBEdit7Exit),
           Campo("DBEdit8", "nfcadhorario", "Dt. Lanc.").SomenteLeitura().LarguraMinima(150).Colunas(2),
           Linha(),
           Edit("EditForDes", "Destinatário").SomenteLeitura().Colunas(6).Em(&B::EditForDes),
           Edit("EditCNPJ", "CNPJ/CPF").SomenteLeitura().Colunas(3).Em(&B::EditCNPJ),
         Fim(),
         Linha(),
         Abas("PageControl1").Colunas(8).Esticada().Em(&B::PageControl1)},
        PaginaDadosCartaCorrecao("Alterações relacionadas com os dados da NF"),
        {Pagina("TabItens", "Alterações relacionadas com os dados dos ítens da NF"),
           tavoren::Grade("DBGridNFI", "nfi",
                          {{"nfiprocod", "Código", 60}, {"nfiuvedes", "Embalagem", 110}, {"ProRef", "Referência", 90},
                           {"ProDes", "Descrição", 260}, {"nfiqtde", "Qtde", 70}, {"nfiuvemult", "Mult", 50},
                           {"nfivl", "Total", 90, ColunaDinheiro}})
               .SomenteLeitura().Colunas(8).Esticada().Em(&F::DBGridNFI),
           Linha(),
           Campo("DBEditCFOPAtual", "cfop_atual", "CFOP Atual").Fonte("nfi").SomenteLeitura().LarguraMaxima(70),
           Campo("DBEditCSTAtual", "cst_atual", "CST ICMS Atual").Fonte("nfi").SomenteLeitura().LarguraMaxima(70),
           Espaco(),
           Linha(),
           Campo("DBEditCFOP", "cfop_novo", "Novo CFOP").Fonte("nfi").LarguraMaxima(70)
               .Lookup(CFOP, "bbCFOP", {{"EditCFOPDes", 5}}),
           Linha(),
           Campo("DBEditCST", "cst_novo", "Novo CST ICMS").Fonte("nfi").Tamanho(3).LarguraMaxima(70)
               .Lookup(CSTICMS, "bbCST", {{"EditCSTDes", 5}}),
         Fim(),
         Fim()},
    });
    // Being static, the declaration is built on the first call and outlives each form, so the
    // reference stays valid for callers.
    return t;
}

} // namespace tavoren
