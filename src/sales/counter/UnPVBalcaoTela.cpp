// The counter sale order screen: every component, its field, caption, place and lookup, in screen order. The
// behaviour is in UnPVBalcao.cpp; how to read this: docs/screens.md.

#include "UnPVBalcao.h"

#include "CatalogoLookups.h"
#include "ControlesDados.h"

namespace tavoren {

namespace {

template <int N> void emColunas(QWidget* w)
{
    static_cast<TDBRadioGroup*>(w)->DefinirColunas(N);
}

} // namespace

const TDeclaracaoTela& DeclaracaoFormPVBalcao()
{
    using F = TFormPVBalcao;
    using namespace Lookups;
    // Tags: "cabecalho" operation, plan, payment type and company with their buttons; "edicao" enabled while
    // editing; "item" the item entry's editable fields and buttons.
    static const TDeclaracaoTela t{
        Tela("FormPVBalcao", "Pedido de Venda Balcão").Dimensoes(1100, 760).Margens(4).Fonte("pv"),
        Dado("pvcod").TituloCampo("Código").Exibicao("00000000"),
        Dado("pvcadusuparcod"), Dado("pvcadhorario"), Dado("pvaltusuparcod"), Dado("pvalthorario"), Dado("pvnumped"),
        Dado("pvcanal").Tamanho(2).Fixo(), Dado("pvcol"), Dado("pvvltotal"), Dado("pvvltotalate"),
        Dado("pvvltotalatecar"), Dado("pvrcaauxparcod"), Dado("pvsupparcod"), Dado("pvcarcod"), Dado("pvpedcli"),
        Dado("pvecfnumserie"), Dado("pvfvcodrem"), Dado("pvtmecod"), Dado("pvdescpvcod"), Dado("pvsit"),
        Dado("pvusuparcodalterando"), Dado("pvdtprog").Obrigatorio().TituloCampo("Programado P/"),
        Dado("pvvlseguro"),

        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(60).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(60).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(60).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(60).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(60).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbImprPedido", "Impr.Pedido").AoClicar(&F::tbImprPedidoClick).Em(&F::tbImprPedido),
          Botao("tbImprMapear", "Impr.Mapear").AoClicar(&F::tbImprMapearClick).Em(&F::tbImprMapear),
          Botao("tbCaixaBalcao", "Caixa Balcão").AoClicar(&F::tbCaixaBalcaoClick).Em(&F::tbCaixaBalcao),
          Botao("tbAutorizacao", "Autorização [F12]").AoClicar(&F::tbAutorizacaoClick).Em(&F::tbAutorizacao),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1),

        Pagina("TabPedido", "Pedido (F5)"),
          Grupo("PanelSuperior", ""),
            Campo("DBEditEmpCod", "pvempparcod", "Empresa").TituloCampo("Empresa").LarguraMaxima(90)
                .Em(&F::DBEditEmpCod).Marca("cabecalho")
                .Lookup(Empresa, "bbEmp", {{"EditEmpDes", 4}}).MarcaBotoes("cabecalho"),
            Linha(),
            Campo("DBEditRcaCod", "pvrcaparcod", "Vendedor").TituloCampo("Vendedor").LarguraMaxima(90)
                .Em(&F::DBEditRcaCod).AoSair(&F::DBEditRcaCodExit)
                .Lookup(VendedorCliente, "bbRca", {{"EditRcaDes", 4}}),
            Linha(),
            Campo("DBEditCliCod", "pvcliparcod", "Cliente").TituloCampo("Cliente").LarguraMaxima(90)
                .Em(&F::DBEditCliCod).AoSair(&F::DBEditCliCodExit)
                .Lookup(ClienteRepresentante, "bbCli", {{"EditCliDes", 4}})
                .ComBotao("bbCadCli", "+", &F::bbCadCliClick),
            Linha(),
            Edit("EditCliFan", "Nome Fantasia").Colunas(3).SomenteLeitura(),
            Edit("EditCliCNPJ", "CNPJ/CPF").Colunas(2).SomenteLeitura(),
            Linha(),
            Edit("EditLimite", "Limite").SomenteLeitura(),
            Edit("EditLimiteDisp", "Limite Disponível").SomenteLeitura(),
            Edit("EditLivro", "Livro de Preço").Colunas(3).SomenteLeitura(),
            Linha(),
            Campo("DBEditOpnfCod", "pvopnfcod", "Operação da Nota Fiscal").TituloCampo("Operação").LarguraMaxima(90)
                .Em(&F::DBEditOpnfCod).Marca("cabecalho").AoSair(&F::DBEditOpnfCodExit)
                .Lookup(OperacaoSaidaCliente, "bbOpnf", {{"EditOpnfDes", 4}}).MarcaBotoes("cabecalho"),
            Linha(),
            Campo("DBEditPlpgCod", "pvplpgcod", "Plano").TituloCampo("Plano").LarguraMaxima(90)
                .Em(&F::DBEditPlpgCod).Marca("cabecalho").AoSair(&F::DBEditPlpgCodExit)
                .Lookup(PlanoPagamentoPedido, "bbPlpg", {{"EditPlpgDes", 3}}).MarcaBotoes("cabecalho"),
            Edit("EditPzMedio", "Prazo Médio").SomenteLeitura(),
            Linha(),
            Campo("DBEditTcCod", "pvtccod", "Cobrança").TituloCampo("Cobrança").LarguraMaxima(90)
                .Em(&F::DBEditTcCod).Marca("cabecalho").AoSair(&F::DBEditTcCodExit)
                .Lookup(TipoCobrancaCliente, "bbTc", {{"EditTcDes", 4}}).MarcaBotoes("cabecalho"),
            Linha(),
            Campo("DBEditIndice", "pvindice", "Índice").Exibicao("#,##0.00"),
            Opcoes("RGTipoFrete", "pvtipofrete", "Tipo de Frete")
                .Itens({QStringLiteral("Emitente"), QStringLiteral("Destinatário"), QStringLiteral("Terceiros"),
                        QStringLiteral("Sem Frete")},
                       {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")})
                .Colunas(4).Tamanho(1).Fixo().Ajuste(emColunas<4>),
            Linha(),
            Opcoes("RGSituacao", "pvsta", "Situação")
                .Itens({QStringLiteral("Orçamento"), QStringLiteral("Aprovado"), QStringLiteral("Separando"),
                        QStringLiteral("No caixa"), QStringLiteral("Faturado")},
                       {QStringLiteral("AP"), QStringLiteral("AA"), QStringLiteral("MP"), QStringLiteral("MT"),
                        QStringLiteral("FT")})
                .Colunas(4).Ajuste(emColunas<5>).Em(&F::RGSituacao).AoMudar(&F::RGSituacaoClick),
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
          Linha(),
          Abas("PageControlObs").Em(&F::PageControlObs),
            Pagina("TabObsNF", "Observação da Nota Fiscal"),
              Memo("MemoObsNF", "").Em(&F::MemoObsNF),
            Fim(),
            Pagina("TabObsPed", "Observação do Pedido"),
              Memo("MemoObsPed", "").Em(&F::MemoObsPed),
            Fim(),
            Pagina("TabObsMapa", "Obeservação do Mapeamento"),
              Memo("MemoObsMapa", "").Em(&F::MemoObsMapa),
            Fim(),
            Pagina("TabObsCx", "Observação do Caixa"),
              Memo("MemoObsCx", "").Em(&F::MemoObsCx),
            Fim(),
          Fim(),
        Fim(),

        Pagina("TabItens", "Itens do Pedido (F6)"),
          Grupo("GroupBoxItem", "").Colunas(8),
            Edit("EditProCod", "Produto").AoSair(&F::EditProCodExit).Marca("item"),
            Botao("bbPro", "Pro.").AoClicar(&F::bbProClick).Marca("item"),
            Botao("bbseta", ">").AoClicar(&F::bbsetaClick).Marca("item"),
            Edit("EditProDes").Colunas(3).SomenteLeitura(),
            Edit("EditEmbDes", "Embalagem").SomenteLeitura(),
            Edit("EditUn", "Un").SomenteLeitura(),
            Edit("EditMaster", "Master").SomenteLeitura(),
            Edit("EditUVECod").Oculto(),
            Edit("EditEstoqueReservado").Oculto(),
            Linha(),
            Edit("EditEstoqueGerencial", "Est. Loja 1").SomenteLeitura(),
            Edit("EditEstoqueContabil", "Est. Loja 2").SomenteLeitura(),
            Edit("EditVlProduto", "Vl.Produto").SomenteLeitura(),
            Botao("bbOrigemPreco", "Origem").AoClicar(&F::bbOrigemPrecoClick).Marca("item"),
            Edit("EditPercDesc", "%Desc").SomenteLeitura(),
            Edit("EditPercAum", "%Aum").SomenteLeitura(),
            Edit("EditPromocao", "Promoção").SomenteLeitura(),
            Edit("EditDescQtdeCod", "Desc Qtde").SomenteLeitura(),
            Botao("bbDescQtde", "...").AoClicar(&F::bbDescQtdeClick).Marca("item"),
            Linha(),
            Edit("EditVlVenda", "Vl.Venda").AoSair(&F::EditVlVendaExit).AoMudar(&F::CalcularValorFinal).Marca("item"),
            Edit("EditPercDescAplicado", "%Desc.Apl").AoSair(&F::EditPercDescAplicadoExit)
                .AoMudar(&F::CalcularValorFinal).Marca("item"),
            Edit("EditVlUnit", "Vl.Unit").SomenteLeitura(),
            Edit("EditPviVlFinal", "Vl.Final").SomenteLeitura(),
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
          Edit("EditLimiteEspecial", "Limite Especial").SomenteLeitura(),
          Linha(),
          Edit("EditDebCredPedido", "Déb/Créd Pedido").SomenteLeitura(),
          Edit("EditDebCredFaturado", "Déb/Créd Faturado").SomenteLeitura(),
          Edit("EditDebCredDevolvido", "Déb/Créd Devolvido").SomenteLeitura(),
          Edit("EditSaldo", "Saldo").SomenteLeitura(),
          Esticar(),
        Fim(),

        Pagina("TabExtrato", "Extrato Financeiro do Cliente (F8)"),
          Edit("EditExtCli", "Cliente").Colunas(3).SomenteLeitura(),
          Edit("EditExtVencido", "Vencido").SomenteLeitura(),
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
          Edit("EditTotalPercDesc", "%Desc").Marca("desconto").AoEntrar(&F::EditTotalPercDescEnter)
              .AoSair(&F::EditTotalPercDescExit),
          Campo("DBEditVlDesc", "pvvldesc", "(R$)Desc").Exibicao("#,##0.00").Marca("desconto")
              .AoEntrar(&F::DBEditVlDescEnter).AoSair(&F::DBEditVlDescExit),
          Edit("EditVlTabela", "Vl. Tabela").SomenteLeitura(),
          Edit("EditSubTotal", "Sub-Total").SomenteLeitura(),
          Campo("DBEditFrete", "pvvlfrete", "(+)Frete").Exibicao("#,##0.00"),
          Edit("EditTotal", "Total.Atendido").Marca("desconto").AoEntrar(&F::DBEditVlDescEnter)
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
    };
    return t;
}

} // namespace tavoren
