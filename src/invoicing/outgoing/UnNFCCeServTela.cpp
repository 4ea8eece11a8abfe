// The service order correction letter screen: every component, its caption and place. The behaviour is in
// UnNFCCeServ.cpp and UnCartaCorrecaoBase.cpp; how to read this: docs/screens.md.

#include "UnNFCCeServ.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// The constructor takes the header's field definitions from this declaration and passes it to
// Montar with the sources "serv" and "servi", so those names and the column names here must match
// its queries. Controls the base class works with are bound through B, the grid of this form
// through F.
const TDeclaracaoTela& DeclaracaoFormNFCCeServ()
{
    using F = TFormNFCCeServ;
    using B = TFormCartaCorrecaoBase;
    using namespace Lookups;
    // Juntar joins the pieces in order, and the order matters: PageControl1 is opened at the end
    // of the third piece, so the shared data page and then TabItens fall inside it, and the last
    // two Fim() close TabItens and the tab control. The grid is read only; a correction is typed
    // in DBEditCFOP below it, which names "servi" because the screen's default source is "serv",
    // and so goes to the item the cursor is on.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormNFCCeServ", "Carta de Correção Eletrônica  de Nota de Serviço - NFCCe").Dimensoes(1000, 660)
             .Margens(4).Fonte("serv"),
         Faixa("PanelTitulo", kTituloNFCCeServ).Colunas(8),
         Linha()},
        BarraCartaCorrecao(),
        {Dado("servcod").TituloCampo("Código"), Dado("servcliparcod").TituloCampo("Cliente"), Dado("servempparcod").TituloCampo("Empresa"),
         Grupo("GroupBoxCabecalho", "Cabeçalho").Colunas(8),
           Campo("DBEdit9", "servopnfcod", "Operação").SomenteLeitura().LarguraMaxima(70),
           Edit("EditOpNFDes").SomenteLeitura().Colunas(5).Em(&B::EditOpNFDes),
           Campo("DBEdit3", "servnfnum", "Número").SomenteLeitura().LarguraMaxima(90),
           Campo("DBEdit4", "servnfserie", "Série").SomenteLeitura().LarguraMaxima(50),
           Linha(),
           Campo("DBEdit8", "servcadhorario", "Dt. Lanc.").SomenteLeitura().LarguraMinima(150).Colunas(2),
           Espaco(),
           Linha(),
           Edit("EditForDes", "Cliente").SomenteLeitura().Colunas(6).Em(&B::EditForDes),
           Edit("EditCNPJ", "CNPJ/CPF").SomenteLeitura().Colunas(3).Em(&B::EditCNPJ),
         Fim(),
         Linha(),
         Abas("PageControl1").Colunas(8).Esticada().Em(&B::PageControl1)},
        PaginaDadosCartaCorrecao("Alterações relacionadas com os dados do Serviço"),
        {Pagina("TabItens", "Alterações relacionadas com os dados dos ítens do Serviço"),
           tavoren::Grade("DBGridServI", "servi",
                          {{"serviproservcod", "Código", 60}, {"ProRef", "Referência", 100},
                           {"ProDes", "Descrição", 320}, {"serviqtde", "Qtde", 70},
                           {"servivltotal", "Total", 90, ColunaDinheiro}})
               .SomenteLeitura().Colunas(8).Esticada().Em(&F::DBGridServI),
           Linha(),
           Campo("DBEditCFOPAtual", "cfop_atual", "CFOP Atual").Fonte("servi").SomenteLeitura().LarguraMaxima(70),
           Espaco(),
           Linha(),
           Campo("DBEditCFOP", "cfop_novo", "Novo CFOP").Fonte("servi").LarguraMaxima(70)
               .Lookup(CFOP, "bbCFOP", {{"EditCFOPDes", 5}}),
         Fim(),
         Fim()},
    });
    return t;
}

} // namespace tavoren
