// The counter sale order screen: every component, its field, caption, place and lookup, in screen order. The
// behaviour is in UnPVBalcao.cpp; how to read this: docs/screens.md.

#include "UnPVBalcao.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/TaxaEdit.h"

namespace tavoren {

// Containers are opened and closed by position: a Grupo, Painel, Pagina or Abas lasts until its
// Fim, and some are opened in one part of the list and closed in another, as TabPedido is closed
// after ObservacoesPedido. Moving a part or dropping a Fim therefore shifts everything behind it
// into another container. SituacaoPedido takes two parallel lists, captions and codes, matched by
// position: the third caption, "Separando", belongs to "MP". The item dialog reads and writes the
// edits of TabItens by name.
const TDeclaracaoTela& DeclaracaoFormPVBalcao()
{
    using F = TFormPVBalcao;
    using namespace Lookups;
    // Tags: "cabecalho" operation, plan, payment type and company with their buttons; "edicao" enabled while
    // editing; "item" the item entry's editable fields and buttons.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({{
        Tela("FormPVBalcao", "Pedido de Venda Balcão").Dimensoes(1100, 760).Margens(4).Fonte("pv"),
        Dado("pvcadhorario"), Dado("pvpedcli"), Dado("pvusuparcodalterando"),
        Dado("pvdtprog").Obrigatorio().TituloCampo("Programado P/"), Dado("pvvlseguro")},
        DadosCabecalhoPedido(),
        InicioBarraPedido(), {
          Botao("tbExcluir", "&Excluir").LarguraMinima(60).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          BotaoBuscarPedido(),
          Botao("tbImprPedido", "Impr.Pedido").AoClicar(&F::tbImprPedidoClick).Em(&F::tbImprPedido),
          Botao("tbImprMapear", "Impr.Mapear").AoClicar(&F::tbImprMapearClick).Em(&F::tbImprMapear),
          Botao("tbCaixaBalcao", "Caixa Balcão").AoClicar(&F::tbCaixaBalcaoClick).Em(&F::tbCaixaBalcao),
          BotaoAutorizacaoPedido()},
        FimBarraPedido(), {
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1),

        Pagina("TabPedido", "Pedido (F5)"),
          Grupo("PanelSuperior", ""),
            CampoEmpresaPedido(),
            Linha(),
            CampoVendedorPedido().AoSair(&F::DBEditRcaCodExit),
            Linha(),
            CampoClientePedido(),
            Linha(),
            FantasiaClientePedido(),
            DocumentoClientePedido(),
            Linha(),
            LimiteClientePedido(),
            LimiteDisponivelPedido(),
            Edit("EditLivro", "Livro de Preço").Colunas(3).SomenteLeitura(),
            Linha(),
            CampoOperacaoPedido(4).Em(&F::DBEditOpnfCod).Marca("cabecalho").MarcaBotoes("cabecalho"),
            Linha(),
            CampoPlanoPedido(3).Marca("cabecalho").MarcaBotoes("cabecalho"),
            PrazoMedioPedido(),
            Linha(),
            CampoCobrancaPedido(4).Em(&F::DBEditTcCod).Marca("cabecalho").MarcaBotoes("cabecalho"),
            Linha(),
            IndicePedido(),
            TipoFretePedido(),
            Linha(),
            SituacaoPedido({QStringLiteral("Orçamento"), QStringLiteral("Aprovado"), QStringLiteral("Separando"),
                            QStringLiteral("No caixa"), QStringLiteral("Faturado")},
                           {QStringLiteral("AP"), QStringLiteral("AA"), QStringLiteral("MP"), QStringLiteral("MT"),
                            QStringLiteral("FT")},
                           4),
            Grupo("GroupBoxBloqueio", "Bloqueio"),
              Check("DBCheckBoxBloq", "pvbloq", "Bloqueado").Tamanho(1).Fixo().SomenteLeitura(),
              Botao("bbDetalhesBloq", "Detalhes").AoClicar(&F::bbDetalhesBloqClick).Em(&F::bbDetalhesBloq),
            Fim(),
          Fim(),
          Linha(),
          Painel("PanelConsumidor"),
            Campo("DBEditNomeCliente", "pvnomecliente", "Consumidor Final").Tamanho(80).Colunas(3)
                .Em(&F::DBEditNomeCliente),
            Campo("DBEditEcfCpf", "pvecfcpf", "CNPJ/CPF - Consumidor Final").Tamanho(14),
          Fim(),
          Linha()},
        ObservacoesPedido({Pagina("TabObsCx", "Observação do Caixa"), Memo("MemoObsCx", "").Em(&F::MemoObsCx), Fim()}), {
        Fim(),

        Pagina("TabItens", "Itens do Pedido (F6)"),
          Grupo("GroupBoxItem", "").Colunas(8)},
        ProdutoItemPedido("item"), {
            Edit("EditEstoqueReservado").Oculto(),
            Linha(),
            Edit("EditEstoqueGerencial", "Est. Loja 1").SomenteLeitura(),
            Edit("EditEstoqueContabil", "Est. Loja 2").SomenteLeitura(),
            Edit("EditVlProduto", "Vl.Produto").Dinheiro().SomenteLeitura(),
            Botao("bbOrigemPreco", "Origem").AoClicar(&F::bbOrigemPrecoClick).Marca("item"),
            Edit("EditPercDesc", "%Desc").Ajuste(&MostrarComoTaxa).SomenteLeitura(),
            Edit("EditPercAum", "%Aum").Ajuste(&MostrarComoTaxa).SomenteLeitura(),
            Edit("EditPromocao", "Promoção").SomenteLeitura(),
            Edit("EditDescQtdeCod", "Desc Qtde").SomenteLeitura(),
            Botao("bbDescQtde", "...").AoClicar(&F::bbDescQtdeClick).Marca("item"),
            Linha(),
            Edit("EditVlVenda", "Vl.Venda").Dinheiro().AoSair(&F::EditVlVendaExit).AoMudar(&F::CalcularValorFinal).Marca("item"),
            Edit("EditPercDescAplicado", "%Desc.Apl").Ajuste(&MostrarComoTaxa).AoSair(&F::EditPercDescAplicadoExit)
                .AoMudar(&F::CalcularValorFinal).Marca("item"),
            Edit("EditVlUnit", "Vl.Unit").Dinheiro().SomenteLeitura(),
            Edit("EditPviVlFinal", "Vl.Final").Dinheiro().SomenteLeitura(),
            Edit("EditQtde", "Quantidade").AoMudar(&F::EditQtdeChange).Marca("item"),
          Fim(),
          Linha(),
          Grade("DBGridItens", "pvi",
                {{"pviprocod", "Código", 70}, {"prodes", "Descrição", 260}, {"pviuvedes", "Embalagem", 110},
                 {"pviuveun", "Un", 40}, {"marcasdes", "Marca", 100}, {"pviqtde", "Qtde", 70},
                 {"pviqtdeate", "Qtde.Atend.", 80}, {"percdesc", "%Desc", 60}, {"vldesc", "Vl.Desc", 70},
                 {"pvivltab", "Vl.Tabela", 80}, {"pvivlven", "Vl.Venda", 80}, {"pvivltotal", "Total", 90},
                 {"vldebcred", "Vl Déb/Créd", 90}})
              .Esticada()
              .Em(&F::DBGridItens),
          Linha(),
          Rotulo("LabelNegada", "Autorização de Desconto Negada").Estilo("color: maroon;"),
        Fim(),

        Pagina("TabDebCred", "Débito/Crédito do Vendedor  (F7)"),
          Edit("EditDtDefinicao", "Dt.Definição").SomenteLeitura(),
          Edit("EditLimiteEspecial", "Limite Especial").Dinheiro().SomenteLeitura(),
          Linha(),
          Edit("EditDebCredPedido", "Déb/Créd Pedido").Dinheiro().SomenteLeitura(),
          Edit("EditDebCredFaturado", "Déb/Créd Faturado").Dinheiro().SomenteLeitura(),
          Edit("EditDebCredDevolvido", "Déb/Créd Devolvido").Dinheiro().SomenteLeitura(),
          Edit("EditSaldo", "Saldo").Dinheiro().SomenteLeitura(),
          Esticar(),
        Fim(),

        Pagina("TabExtrato", "Extrato Financeiro do Cliente (F8)"),
          Edit("EditExtCli", "Cliente").Colunas(3).SomenteLeitura(),
          Edit("EditExtVencido", "Vencido").Dinheiro().SomenteLeitura(),
          Linha(),
          Grade("DBGridExt", "ext",
                {{"docdvenc", "Vencimento", 85}, {"docdlan", "Lançamento", 85}, {"docsta", "Status", 50},
                 {"tctdoc", "Doc", 40}, {"docv", "Valor", 85}, {"dias", "Dias", 45}, {"juros", "Juros", 75},
                 {"valorcomjuros", "Vl.c/Juros", 85}, {"docbancod", "Banco", 50}, {"docag", "Agência", 60},
                 {"doccc", "Conta", 70}})
              .Esticada(),
        Fim(),

        Pagina("TabHistorico", "Histórico de Compras do Cliente (F9)"),
          Grade("DBGridNF", "nf",
                {{"nfempparcod", "Empresa", 60}, {"nfdtemi", "Emissão", 85}, {"nfnum", "Nota", 70},
                 {"nfserie", "Série", 40}, {"nfvl", "Valor", 85}, {"nfsta", "Status", 50}, {"opnfdes", "Operação", 150}})
              .Esticada(),
          Linha(),
          Grade("DBGridNFI", "nfi",
                {{"nfiprocod", "Produto", 70}, {"prodes", "Descrição", 260}, {"nfiqtde", "Qtde", 70},
                 {"vlunit", "Vl.Unit", 85}, {"nfivl", "Valor", 85}})
              .Esticada(),
        Fim(),
        Fim(),
        Linha(),

        Grupo("PanelTotais", ""),
          PercentualDescontoPedido().Marca("desconto"),
          ValorDescontoPedido().Marca("desconto"),
          Edit("EditVlTabela", "Vl. Tabela").Dinheiro().SomenteLeitura(),
          Edit("EditSubTotal", "Sub-Total").Dinheiro().SomenteLeitura(),
          FretePedido(),
          Edit("EditTotal", "Total.Atendido").Dinheiro().Marca("desconto").AoEntrar(&F::DBEditVlDescEnter)
              .AoSair(&F::EditTotalExit),
          Edit("EditPeso", "Peso").SomenteLeitura(),
          Espaco(),
        Fim(),
        Linha(),
        Painel("PanelResumo"),
          Edit("EditResCliDes", "Cliente").Colunas(3).SomenteLeitura(),
          Edit("EditResFan", "Fantasia").Colunas(2).SomenteLeitura(),
          Rotulo("PanelCodigo", "").LarguraMinima(140),
        Fim(),
    }});
    // The list is put together at the first call and not evaluated again, so nothing that depends
    // on the order or the user can be decided in it; such changes belong on the built controls.
    // Besides the tags named above there is "desconto", carried by the discount percentage, the
    // discount value and EditTotal. EditTotal is the one amount among the Edit entries of
    // PanelTotais that can be typed in, and leaving it runs EditTotalExit.
    return t;
}

} // namespace tavoren
