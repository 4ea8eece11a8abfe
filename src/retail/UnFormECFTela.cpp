// The coupon sale screen: every component, its field, caption, place and lookup, in screen order. The behaviour is
// in UnFormECF.cpp and the retail order's units; how to read this: docs/screens.md.

#include "UnFormECF.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/UnBase.h"

namespace tavoren {

// The declaration is a local static, built on the first call and shared by later ones. Juntar
// joins the blocks in the order written, and a container opened in one block may be closed in a
// later one: TabPedido opens before ItensVarejo() and closes after the GroupBoxObs group. Moving a
// block or dropping a Fim() therefore changes the nesting of all that follows. After
// MemoRetornoECF, the first Fim() closes its page and the second closes PageControl1.
const TDeclaracaoTela& DeclaracaoFormECF()
{
    using E = TFormECF;
    using F = TFormPVvarejo;
    using B = TFormPedidoBase;
    using namespace Lookups;
    // Tags: "cabecalho" the header's codes and their searches, "edicao" controls, "item" the item entry; each usable
    // while editing.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormECF", "ECF - Emissor de Cupom Fiscal").Dimensoes(1100, 720).Margens(4).Fonte("pv"),
        Dado("pvdprog"), Dado("pv_apelido"), Dado("pv_cnpjcpf_ecf"),
    }, DadosCabecalhoVarejo(), InicioBarraVarejo(), {
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbRedZ", "Red.Z").LarguraMinima(60).AoClicar(&F::ToolButton2Click),
          Botao("tbLeitX", "Leit. X").LarguraMinima(60).AoClicar(&F::ToolButton6Click),
          Botao("ToolButton2", "Lei. Fiscal").LarguraMinima(60).AoClicar(&E::tbLeiFiscalClick),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&B::tbSairClick).Em(&B::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&B::PageControl1).Esticada(),

        Pagina("TabPedido", "Pedido"),
          Grupo("GroupBoxCabecalho", ""),
          Campo("DBEdit1", "pvparcod", "R.C.A.").Tamanho(9).LarguraMaxima(90).Em(&B::DBEditRcaCod)
              .Lookup(VendedorCliente, "bbRCA", {{"EditRCADes", 3}}),
          Campo("DBEdit3", "pvdlanc", "Data do Pedido").SomenteLeitura(),
          Linha(),
          Campo("DBEdit4", "pvcliparcod", "Cliente").Tamanho(9).LarguraMaxima(90).Obrigatorio().Em(&B::DBEditCliCod)
              .Lookup(ClientePessoaFisica, "bbCli", {{"EditCliDes", 3}}).ComBotao("sbCli", "+", &E::sbCliClick)
              .AoSair(&B::DBEditCliCodExit),
          Edit("EditCNPJCPFDes", "C.N.P.J./C.P.F.").SomenteLeitura(),
          Linha(),
          Edit("EditFantDes", "Nome Fantasia").SomenteLeitura().Colunas(3),
          Edit("EditLimDes", "Limite").SomenteLeitura(),
          Edit("EditLimDispDes", "Disponível").SomenteLeitura(),
          Linha(),
          Campo("DBEdit8", "pvopnfcod", "Operação da Nota Fiscal").Tamanho(9).LarguraMaxima(90).Obrigatorio()
              .Em(&F::DBEdit8).Marca("cabecalho").Lookup(OperacaoVendaCupom, "bbOPNF", {{"EditOPNFDes", 3}})
              .MarcaBotoes("cabecalho").AoSair(&B::DBEditOpnfCodExit),
          Linha(),
          Campo("DBEdit6", "pvtccod", "Tipo de Cobrança").Tamanho(9).LarguraMaxima(90).Obrigatorio().Em(&F::DBEdit6)
              .Marca("cabecalho").Lookup(TipoCobrancaVendaCliente, "bbTC", {{"EditTCDes", 3}})
              .MarcaBotoes("cabecalho").AoSair(&B::DBEditTcCodExit),
          Linha(),
          Campo("DBEdit7", "pvppcod", "Plano de Pagamento").Tamanho(9).LarguraMaxima(90).Em(&F::DBEdit7)
              .Marca("cabecalho").Lookup(PlanoPagamentoVarejo, "bbPP", {{"EditCPDes", 3}}).MarcaBotoes("cabecalho")
              .AoSair(&B::DBEditPlpgCodExit),
          Fim(),
          Linha(),
    }, ItensVarejo(), {
          Linha(),
          Botao("sbCesta", "Incluir Cesta").Dica("Incluir Cesta").AoClicar(&E::sbCestaClick).Marca("item"),
          Linha(),
          Memo("MemoCortes", "").AlturaMaxima(110).SomenteLeitura().Em(&F::MemoCortes),
          Linha(),
          Grupo("GroupBoxObs", "Observação para Nota Fiscal"),
            Memo("MemoObs", "").AlturaMaxima(50).Em(&F::MemoObs),
          Fim(),
        Fim(),

        Pagina("TabRetorno", "Retorno da Impressora"),
          Memo("MemoRetornoECF", "").SomenteLeitura().Esticada(),
        Fim(),
        Fim(),
        Linha(),
    }, TotaisVarejo(), {
        Linha(),
        Painel("PanelStatus"),
          Rotulo("PanelCodigo", " Código => ").LarguraMinima(160),
          Espaco(),
        Fim(),
    }});
    // The reference stays valid for the life of the program, which lets the constructor hand it
    // straight to the base class. The names declared above are a contract with UnFormECF.cpp,
    // which finds "EditLimDes", "EditFantDes", "sbCesta", "bbRCA" and "sbCli" by text, so a
    // renamed component must be renamed there too; the compiler does not notice a mismatch. The
    // members given to Em(), such as DBEditRcaCod and DBEditCliCod, are the ones that code uses
    // directly. The client, operation, collection type and plan have exit handlers, while the rep
    // has none.
    return t;
}

} // namespace tavoren
