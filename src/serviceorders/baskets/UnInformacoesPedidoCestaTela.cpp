// The basket order's information pages: every component and its place. Behaviour: UnInformacoesPedidoCesta.cpp.

#include "UnInformacoesPedidoCesta.h"
#include "framework/widgets/DBGrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

// Declares the tab pages of the order's information area, with their boxes, grids and memo, as one
// static list that the screen's constructor hands to its component builder. The list is read in
// sequence: a page opens, its components follow, and a closing entry ends it. The behaviour code
// depends on three things here: the order of the pages, which it addresses by index, the object
// names, which it searches for, and the data keys of the grids. The column names have to match
// those returned by the queries behind each key.
const TDeclaracaoTela& DeclaracaoInformacoesPedidoCesta()
{
    using F = TInformacoesPedidoCesta;
    // Built on the first call and shared by every instance of the pages. That is why components
    // are tied to pointers to members (&F::...) and not to the fields of one object: the builder
    // can apply the same list to each new instance. The first page has no components but must
    // stay, since it holds index 0 and puts the balances at 1, the statement at 2 and the history
    // at 3. Of the two closing entries at the end, the first ends the message page and the second
    // the tab control.
    static const TDeclaracaoTela t{
        Abas("PageControl1").AlturaMinima(240).Esticada().Em(&F::PageControl1),
        Pagina("TabPedido", "Pedido"),
        Fim(),
        Pagina("TabDebCred", "Débito/Crédito do Vendedor"),
          Edit("EditDebCredPedido", "Pedido").Dinheiro().SomenteLeitura().Em(&F::EditDebCredPedido),
          Edit("EditDebCredPrevisto", "Previsto").Dinheiro().SomenteLeitura().Em(&F::EditDebCredPrevisto),
          Edit("EditDebCredAcumulado", "Acumulado").Dinheiro().SomenteLeitura().Em(&F::EditDebCredAcumulado),
          Espaco(),
        Fim(),
        Pagina("TabExtrato", "Extrato Financeiro do Cliente"),
          Edit("EditExtCliente", "Cliente").Colunas(2).SomenteLeitura(),
          Edit("EditExtPrimCompra", "1ª Compra").SomenteLeitura(),
          Edit("EditExtUltCompra", "Ult.Compra").SomenteLeitura(),
          Edit("EditExtBloqueado", "Bloqueado").SomenteLeitura(),
          Linha(),
          Edit("EditExtMaiorCompra", "Maior.Compra").Dinheiro().SomenteLeitura(),
          Edit("EditExtMaiorAtraso", "Maior.Atraso").SomenteLeitura(),
          Edit("EditExtVencido", "Vencido").Dinheiro().SomenteLeitura(),
          Edit("EditExtBloqueioObs", "Observações Sobre o Bloqueio").Colunas(2).SomenteLeitura(),
          Linha(),
          tavoren::Grade("DBGridExt", "ext",
                         {{"docdvenc", "D.Venc", 80}, {"docdlan", "D.Lan", 80}, {"docsta", "Sta", 40},
                          {"tctdoc", "COB", 50}, {"docv", "Valor", 90, ColunaDinheiro}, {"atraso", "Atraso", 60},
                          {"juros", "Juros", 80, ColunaDinheiro}, {"montante", "Vl+Juros", 90, ColunaDinheiro},
                          {"docbancod", "Banco", 60}, {"docag", "Ag", 60}, {"doccc", "C.Corr", 80}})
              .Colunas(8).AlturaMinima(120).Esticada(),
        Fim(),
        Pagina("TabHistorico", "Histórico de Compras do Cliente"),
          tavoren::Grade("DBGridNF", "nf",
                         {{"nfempparcod", "Empresa", 60}, {"nfdemi", "D.Emissão", 90}, {"nfnum", "NF", 70},
                          {"nfserie", "Série", 50}, {"nfvc", "Valor", 90, ColunaDinheiro}, {"nfsta", "Sta", 40},
                          {"opnfcod", "Opnf.Cód", 60}, {"opnfdes", "Opnf.Descrição", 180},
                          {"opnftopnfcod", "Opnf.Tipo", 60}})
              .Colunas(8).AlturaMinima(100).Esticada(),
          Linha(),
          tavoren::Grade("DBGridNFI", "nfi",
                         {{"nfiprocod", "Produto.Cód", 80}, {"produto", "Produto.Descrição", 280},
                          {"nfiuveun", "Un", 40}, {"nfiqtde", "Qtde", 70}, {"vlun", "Vl.Un", 80, ColunaDinheiro},
                          {"nfivt", "Valor", 90, ColunaDinheiro}})
              .Colunas(8).AlturaMinima(100).Esticada(),
        Fim(),
        Pagina("TabMensagem", "Mensagem de Gravação"),
          Memo("MemoGravacao", "").Colunas(8).AlturaMinima(120).SomenteLeitura().Esticada().Em(&F::MemoGravacao),
        Fim(),
        Fim(),
    };
    // The reference stays valid after the return because the list is static.
    return t;
}

} // namespace tavoren
