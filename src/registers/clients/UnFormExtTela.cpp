// "Análise do Cliente": every component, its field, caption and place. Behaviour: UnFormExt.cpp.

#include "UnFormExt.h"

namespace tavoren {

// The field names here must match the column aliases of the queries in the TFormExt constructor.
// Some selected columns appear in no grid yet are still needed: nfcod is not shown, but it is the
// key that loads the items when the current invoice changes.
const TDeclaracaoTela& DeclaracaoFormExt()
{
    using F = TFormExt;
    // Built on the first call and shared by every form after that. Nesting is by position: each
    // Grupo, Pagina and Abas stays open until its own Fim, so the two at the end close
    // TabHistorico and then PageControl1. TabExtrato sets its source once with Fonte, which is why
    // its fields give only a column, while each grid names its own source.
    static const TDeclaracaoTela t{
        Tela("FormExt", "Análise do Cliente").Dimensoes(980, 620).Margens(4),
        Faixa("PanelTitulo", "ANÁLISE DO CLIENTE [v22.06.03.01]"),
        Botao("tbSair", "&Sair").AoClicar(&F::tbSairClick),
        Linha(),
        Abas("PageControl1").Esticada(),
        Pagina("TabExtrato", "Extrato Financeiro").Fonte("ext"),
          Campo("DBEditCodigo", "parcod", "Código").SomenteLeitura(),
          Campo("DBEditCliente", "pardes", "Cliente").SomenteLeitura().Colunas(3),
          Campo("DBEditPrimCompra", "clidpcomp", "Prim.Compra").SomenteLeitura(),
          Campo("DBEditUltCompra", "cliducomp", "Ult.Compra").SomenteLeitura(),
          Linha(),
          Campo("DBEditMaiorCompra", "maior_compra", "Maior.Compra").SomenteLeitura(),
          Campo("DBEditMaiorAtraso", "maior_atraso", "Maior.Atraso").SomenteLeitura(),
          Campo("DBEditVencido", "vencido", "Vencido").SomenteLeitura(),
          Campo("DBEditBloq", "clibloq", "Bloq").SomenteLeitura(),
          Campo("DBEditObsBloq", "clibloqobs", "Obs.Bloq").SomenteLeitura().Colunas(3),
          Linha(),
          Grupo("GroupBoxTitulos", "Títulos Abertos").Colunas(12).Esticada(),
            tavoren::Grade("DBGridExt", "ext",
                           {{"docdvenc", "Vencimento", 80}, {"docdlan", "Lançamento", 80}, {"cart_descricao", "Carteira", 100},
                            {"docsta", "Sit", 30}, {"tctdoc", "Cob", 40}, {"docv", "Valor", 80}, {"atraso", "Atraso", 50},
                            {"juros", "Juros", 70}, {"montante", "Valor c/ Juros", 90}, {"docbancod", "Banco", 50},
                            {"docag", "Agência", 60}, {"doccc", "Conta", 80}})
                .Esticada(),
          Fim(),
        Fim(),
        Pagina("TabHistorico", "Histórico de Compras"),
          tavoren::Grade("DBGridNF", "nf",
                         {{"nfempparcod", "Filial", 40}, {"nfdtemi", "Emissão", 80}, {"nfnum", "Nota", 70},
                          {"nfserie", "Série", 40}, {"nfvl", "Valor", 80}, {"nfsta", "Sit", 30},
                          {"opnfdes", "Operação", 200}})
              .Esticada(),
          Linha(),
          tavoren::Grade("DBGridNFI", "nfi",
                         {{"procod", "Código", 60}, {"prodes", "Descrição", 250}, {"uveun", "Un", 30},
                          {"nfiqtde", "Qtde", 60}, {"v_un", "Vl.Unit", 70}, {"nfivl", "Valor", 80}})
              .Esticada(),
        Fim(),
        Fim(),
    };
    // Returning a reference is sound because the static object outlives the call; callers can keep
    // its address.
    return t;
}

} // namespace tavoren
