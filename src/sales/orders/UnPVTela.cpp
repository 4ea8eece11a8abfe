// The sales order screen: every component, its field, caption, place and lookup, in screen order, and the columns
// of the order header the screen reads and writes. The behaviour is in UnPV.cpp; how to read this: docs/screens.md.

#include "UnPV.h"

#include "CatalogoLookups.h"

namespace tavoren {

namespace {

// An option group with its items side by side.
template <int N> void emColunas(QWidget* w)
{
    // The cast is not checked at run time, so this may be given only to controls declared with
    // Opcoes. N is a template argument so that each instance is a plain function of one widget,
    // the shape Ajuste is given. It should agree with the number of items: 6 for the order's
    // status, 4 for the freight type.
    static_cast<TDBRadioGroup*>(w)->DefinirColunas(N);
}

} // namespace

// Controls appear in the order they are declared, and each Painel, Grupo, Abas or Pagina stays
// open until its own Fim; one Fim too few or too many moves everything after it into another
// container. Names and page order are used from outside: the proposal import fills EditProCod,
// EditUVECod, EditQtde and others by name, and opens page 1 of PageControl1 to show the lines, so
// TabItens has to remain the second page. The hidden edits carry values of the line being entered,
// such as the packaging code in EditUVECod.
const TDeclaracaoTela& DeclaracaoFormPV()
{
    using F = TFormPV;
    using namespace Lookups;
    // Captions of the status options, matched by position with the codes in the next list:
    // "Orçamento" stands for AP, "Aprovado" for AA, "Faturado" for FT. A new status needs an entry
    // at the same place in both lists and a larger column count where RGSituacao is declared.
    const QStringList status{QStringLiteral("Orçamento"), QStringLiteral("Bloqueado"), QStringLiteral("Aprovado"),
                             QStringLiteral("Separando"), QStringLiteral("Montado"), QStringLiteral("Faturado")};
    // These codes are the values of pvsta, not just labels; changing one would detach the option
    // from orders already saved with it. The proposal import also tests pvsta for 'EX', a value
    // that has no option in this list.
    const QStringList codigosStatus{QStringLiteral("AP"), QStringLiteral("AB"), QStringLiteral("AA"),
                                    QStringLiteral("MP"), QStringLiteral("MT"), QStringLiteral("FT")};
    // Tags: "edicao" enabled while editing, "cabecalho" the representative, client and company fields and their
    // buttons, "total" the bottom panel's amounts.
    static const TDeclaracaoTela t{
        Tela("FormPV", "Pedido de Venda").Dimensoes(1100, 760).Margens(4).Fonte("pv"),
        // The header's columns without a control of their own.
        Dado("pvcod").TituloCampo("Código").Exibicao("00000000"),
        Dado("pvcadusuparcod"), Dado("pvaltusuparcod"), Dado("pvalthorario"), Dado("pvnumped"),
        Dado("pvcanal").Tamanho(2).Fixo(), Dado("pvcol"), Dado("pvvltotal"), Dado("pvvltotalate"),
        Dado("pvvltotalatecar"), Dado("pvrcaauxparcod"), Dado("pvsupparcod"), Dado("pvcarcod"),
        Dado("pvecfnumserie"), Dado("pvfvcodrem"), Dado("pvtmecod"), Dado("pvdescpvcod"), Dado("pvsit"),
        Dado("pvpropcod"), Dado("pvmetrocubico"),

        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(60).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(60).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(60).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(60).Em(&F::tbExcluir),
          Botao("tbImportarProposta", "Importar Proposta").Em(&F::tbImportarProposta),
          Botao("tbBuscar", "&Buscar").LarguraMinima(60).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbImprimir", "Impr.&Ped").Em(&F::tbImprimir),
          Botao("tbMapear", "Mapear").Em(&F::tbMapear),
          Botao("tbAutorizacao", "Autorização [F12]").AoClicar(&F::tbAutorizacaoClick).Em(&F::tbAutorizacao),
          Botao("tbCarRota", "Carreg. p/ Rota").Em(&F::tbCarRota),
          Botao("tbCarPed", "Carreg. p/ Ped").Em(&F::tbCarPed),
          Botao("tbFatPed", "Faturar Ped.").Em(&F::tbFatPed),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1),

        Pagina("TabPedido", "Pedido"),
          Grupo("PanelSuperior", ""),
            Campo("DBEditRcaCod", "pvrcaparcod", "Vendedor").TituloCampo("Vendedor").LarguraMaxima(90)
                .Em(&F::DBEditRcaCod).Marca("cabecalho")
                .Lookup(VendedorCliente, "bbRca", {{"EditRcaDes", 4}}).MarcaBotoes("cabecalho"),
            Linha(),
            Campo("DBEditCliCod", "pvcliparcod", "Cliente").TituloCampo("Cliente").LarguraMaxima(90)
                .Em(&F::DBEditCliCod).Marca("cabecalho").AoSair(&F::DBEditCliCodExit)
                .Lookup(ClienteRepresentante, "bbCli", {{"EditCliDes", 4}}).MarcaBotoes("cabecalho")
                .ComBotao("bbCadCli", "+", &F::bbCadCliClick),
            Linha(),
            Edit("EditCliFan", "Nome Fantasia").Colunas(3).SomenteLeitura(),
            Edit("EditCliCNPJ", "CNPJ/CPF").Colunas(2).SomenteLeitura(),
            Linha(),
            Edit("EditLimite", "Limite").SomenteLeitura().Marca("total"),
            Edit("EditLimiteDisp", "Limite Disponível").SomenteLeitura().Marca("total"),
            Edit("EditBairro", "Bairro").SomenteLeitura(),
            Edit("EditLocalidade", "Localidade").Colunas(2).SomenteLeitura(),
            Linha(),
            Campo("DBEditEmpCod", "pvempparcod", "Empresa").TituloCampo("Empresa").LarguraMaxima(90)
                .Em(&F::DBEditEmpCod).Marca("cabecalho")
                .Lookup(Empresa, "bbEmp", {{"EditEmpDes", 4}}).MarcaBotoes("cabecalho"),
            Linha(),
            Opcoes("RGSituacao", "pvsta", "Situação").Itens(status, codigosStatus).Colunas(6).Ajuste(emColunas<6>)
                .Em(&F::RGSituacao)
                .AoMudar(&F::RGSituacaoClick),
            Linha(),
            Check("DBCheckBoxBloq", "pvbloq", "Bloqueado Auto.").Tamanho(1).Fixo().SomenteLeitura(),
            Botao("bbDetalhesBloq", "Detalhes Bloq.").AoClicar(&F::bbDetalhesBloqClick).Em(&F::bbDetalhesBloq),
            Espaco(),
          Fim(),
          Linha(),
          Grupo("PanelInferior", ""),
            Campo("DBEditTcCod", "pvtccod", "Cobrança").TituloCampo("Cobrança").LarguraMaxima(90)
                .AoSair(&F::DBEditTcCodExit)
                .Lookup(TipoCobrancaCliente, "bbTc", {{"EditTcDes", 3}}).MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditPlpgCod", "pvplpgcod", "Plano").TituloCampo("Plano").LarguraMaxima(90).Em(&F::DBEditPlpgCod)
                .AoSair(&F::DBEditPlpgCodExit)
                .Lookup(PlanoPagamentoPedido, "bbPlpg", {{"EditPlpgDes", 2}}),
            Edit("EditPzMedio", "Prazo Médio").SomenteLeitura(),
            Linha(),
            Campo("DBEditOpnfCod", "pvopnfcod", "Operação da Nota Fiscal").TituloCampo("Operação").LarguraMaxima(90)
                .AoSair(&F::DBEditOpnfCodExit)
                .Lookup(OperacaoSaidaCliente, "bbOpnf", {{"EditOpnfDes", 3}}).MarcaBotoes("edicao"),
            Linha(),
            Campo("DBEditDtProg", "pvdtprog", "Programado P/").Obrigatorio().TituloCampo("Programado P/")
                .Exibicao("dd/mm/yyyy").Em(&F::DBEditDtProg),
            Campo("DBEditPedCli", "pvpedcli", "Ped.Cliente").Tamanho(15).Em(&F::DBEditPedCli),
            Linha(),
            Campo("DBEditRefNf", "pvrefnfcod", "Nota fiscal de referência").LarguraMaxima(90)
                .Lookup(NotaFiscalCliente, "bbRefNf", {{"EditRefNfDes", 3}}).MarcaBotoes("edicao"),
            Linha(),
            Opcoes("RGTipoFrete", "pvtipofrete", "Tipo de Frete")
                .Itens({QStringLiteral("Emitente"), QStringLiteral("Destinatário"), QStringLiteral("Terceiros"),
                        QStringLiteral("Sem Frete")},
                       {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")})
                .Colunas(4).Tamanho(1).Fixo().Ajuste(emColunas<4>),
          Fim(),
          Linha(),
          Grupo("GroupBoxEntrega", "Endereço de Entrega").Em(&F::GroupBoxEntrega),
            Campo("DBEditCliEndCod", "pvcliendcod", "Código").LarguraMaxima(90)
                .Lookup(EnderecoEntregaCliente, "bbCliEnd", {{"EditEntRua", 3}}).MarcaBotoes("edicao")
                .AoSair(&F::DBEditCliEndCodExit),
            Edit("EditEntBai", "Bairro").SomenteLeitura(),
            Linha(),
            Edit("EditEntInst", "Instituição").Colunas(2).SomenteLeitura(),
            Edit("EditEntLoc", "Localidade").SomenteLeitura(),
            Edit("EditEntMun", "Município").SomenteLeitura(),
            Linha(),
            Edit("EditEntUF", "UF").SomenteLeitura(),
            Edit("EditEntCEP", "CEP").SomenteLeitura(),
            Edit("EditEntFone", "Fone").SomenteLeitura(),
          Fim(),
          Linha(),
          Painel("PanelConsumidor").Em(&F::PanelConsumidor),
            Campo("DBEditNomeCliente", "pvnomecliente", "Consumidor Final (Quando venda para cliente não carteira)")
                .Tamanho(80).Colunas(3),
            Campo("DBEditEcfCpf", "pvecfcpf", "CNPJ/CPF - Consumidor Final ").Tamanho(14),
          Fim(),
          Linha(),
          Abas("PageControlObs").Em(&F::PageControlObs),
            Pagina("TabObsNF", "Observação da Nota Fiscal"),
              Memo("MemoObsNF", "").Em(&F::MemoObsNF),
            Fim(),
            Pagina("TabObsPed", "Observação do Pedido"),
              Memo("MemoObsPed", "").Em(&F::MemoObsPed),
            Fim(),
            Pagina("TabObsMapa", "Observação do Mapeamento"),
              Memo("MemoObsMapa", "").Em(&F::MemoObsMapa),
            Fim(),
          Fim(),
        Fim(),

        Pagina("TabItens", "Itens do Pedido"),
          Grupo("GroupBoxItem", "").Colunas(8),
            Edit("EditProCod", "Produto").AoSair(&F::EditProCodExit),
            Botao("bbPro", "Pro.").AoClicar(&F::bbProClick),
            Botao("bbseta", ">").AoClicar(&F::bbsetaClick),
            Edit("EditProDes").Colunas(3).SomenteLeitura(),
            Edit("EditEmbDes", "Embalagem").SomenteLeitura(),
            Edit("EditUn", "Un").SomenteLeitura(),
            Edit("EditMaster", "Master").SomenteLeitura(),
            Edit("EditUVECod").Oculto(),
            Linha(),
            Edit("EditQtde", "Qtde").AoMudar(&F::EditQtdeChange),
            Edit("EditVlProduto", "Vl.Produto").SomenteLeitura(),
            Edit("EditVlVenda", "Vl.Venda").AoSair(&F::EditVlVendaExit),
            Edit("EditPercDescAplicado", "% Desc.").AoMudar(&F::EditPercDescAplicadoChange),
            Edit("EditPercDesc", "% Desc.Perm.").SomenteLeitura(),
            Edit("EditPercAum", "% Aum.Perm.").SomenteLeitura(),
            Botao("bbDescQtde", "Desc.Qtde").AoClicar(&F::bbDescQtdeClick),
            Botao("bbOrigemPreco", "Origem").AoClicar(&F::bbOrigemPrecoClick),
            Botao("bbIncluir", "Incluir").AoClicar(&F::bbIncluirClick),
            Linha(),
            Edit("EditVlUnit", "Vl.Unit.").SomenteLeitura(),
            Edit("EditEstoqueGerencial", "Estoque").SomenteLeitura(),
            Edit("EditPviVlST", "ST").SomenteLeitura(),
            Edit("EditPviVlIPI", "IPI").SomenteLeitura(),
            Edit("EditPviVlFinal", "Vl.Final").SomenteLeitura(),
            Edit("EditPviVlFinalUnit", "Vl.Final Unit.").SomenteLeitura(),
            Edit("EditDescQtdeCod").Oculto(),
            Edit("EditPromocao").Oculto(),
          Fim(),
          Linha(),
          Grade("DBGridItens", "pvi",
                {{"pviseq", "Seq", 40}, {"pviprocod", "Código", 70}, {"prodes", "Produto", 260},
                 {"pviuvedes", "Embalagem", 120}, {"pviqtde", "Qtde", 70}, {"pviqtdeate", "Qtde.Atend.", 80},
                 {"pvivltab", "Vl.Tabela", 80}, {"pvivlven", "Vl.Venda", 80}, {"vlunit", "Vl.Unit.", 70},
                 {"percdesc", "% Desc.", 60}, {"pvivltotal", "Total", 90},
                 {"pvivlst", "ST", 70}, {"pvivlipi", "IPI", 70}})
              .Esticada()
              .Em(&F::DBGridItens),
        Fim(),

        Pagina("TabPlano", "Plano Negociado"),
          Grade("DBGridParcelas", "pvplpg",
                {{"pvplpgparc", "Parcela", 60}, {"pvplpgtccod", "Cód.", 60}, {"tcdes", "Cobrança", 200},
                 {"pvplpgdtvenc", "Dt. Venc.", 90}, {"pvplpgv", "Valor", 90}, {"botaoDelete", "", 28}}),
          Linha(),
          Grupo("GroupBoxGerarParcelas", "Gerar Parcelas").Colunas(5),
            Edit("EditGerTc", "Cobrança").LarguraMaxima(60).Lookup(TipoCobranca, "bbGerTc", {{"EditGerTcDes", 2}}),
            Edit("EditGerVenc", "Dt. Venc."),
            Edit("EditGerQtde", "Qt. Parcelas").AoSair(&F::EditGerQtdeExit),
            Edit("EditGerIntervalo", "Intervalo"),
            Botao("bbGerarParcelas", "Gerar").AoClicar(&F::GerarParcelasClick),
          Fim(),
          Linha(),
          Edit("EditParcLancadas", "Parcelas Lançadas").SomenteLeitura().Marca("total"),
          Edit("EditParcDiferenca", "Diferença").SomenteLeitura().Marca("total"),
          Espaco(),
        Fim(),

        Pagina("TabDebCred", "Débito/Crédito do Vendedor"),
          Edit("EditPrevisto", "Previsto").SomenteLeitura().Marca("total"),
          Edit("EditAcumulado", "Acumulado").SomenteLeitura().Marca("total"),
          Linha(),
          Grupo("GroupBoxFlexivel", "Flexível"),
            Campo("DBEditFlexPedido", "pvvldesc", "Flex.Pedido").SomenteLeitura().Exibicao("#,##0.00"),
            Edit("EditSaldo", "Saldo").SomenteLeitura().Marca("total"),
            Edit("EditDisponivel", "Disponível").SomenteLeitura().Marca("total"),
          Fim(),
          Esticar(),
        Fim(),

        Pagina("TabExtrato", "Extrato Financeiro do Cliente"),
          Edit("EditExtCod", "Código").SomenteLeitura(),
          Edit("EditExtCli", "Cliente").Colunas(3).SomenteLeitura(),
          Linha(),
          Edit("EditExtPrimCompra", "Prim.Compra").SomenteLeitura(),
          Edit("EditExtUltCompra", "Ult.Compra").SomenteLeitura(),
          Edit("EditExtMaiorCompra", "Maior.Compra").SomenteLeitura().Marca("total"),
          Edit("EditExtMaiorAtraso", "Maior.Atraso").SomenteLeitura(),
          Linha(),
          Edit("EditExtVencido", "Vencido").SomenteLeitura().Marca("total"),
          Edit("EditExtBloq", "Bloq").SomenteLeitura(),
          Edit("EditExtObsBloq", "Obs.Bloq").Colunas(2).SomenteLeitura(),
          Linha(),
          Grupo("GroupBoxTitulos", "Títulos Abertos").Colunas(8),
            Grade("DBGridExt", "ext",
                  {{"docdvenc", "Vencimento", 85}, {"docdlan", "Lançamento", 85}, {"docsta", "Status", 50},
                   {"tctdoc", "Doc", 40}, {"docv", "Valor", 85}, {"dias", "Dias", 45}, {"juros", "Juros", 75},
                   {"valorcomjuros", "Vl.c/Juros", 85}, {"docbancod", "Banco", 50}, {"docag", "Agência", 60},
                   {"doccc", "Conta", 70}, {"avalista", "Avalista", 150}})
                .Em(&F::DBGridExt),
            Linha(),
            Rotulo("LabelAvalista", "Docs com avalista (em roxo)").Estilo("color: purple;"),
            Rotulo("LabelAtraso", "Docs em atraso (em vermelho)").Estilo("color: red;"),
          Fim(),
        Fim(),

        Pagina("TabHistorico", "Histórico de Compras do Cliente"),
          Edit("EditHistNF", "Nota Fiscal").Em(&F::EditHistNF),
          Edit("EditHistPed", "Cod. Pedido").Em(&F::EditHistPed),
          Edit("EditHistPedCli", "Num. Pedido Cliente").Em(&F::EditHistPedCli),
          Edit("EditHistPro", "Produto").Em(&F::EditHistPro)
              .Lookup(ProdutoVendaEmpresa, "bbHistPro", {{"EditHistProDes", 2}}),
          Botao("bbSelecionar", "&Selecionar").AoClicar(&F::bbSelecionarClick),
          Linha(),
          Grupo("GroupBoxNotas", "Notas Fiscais").Colunas(8),
            Grade("DBGridNF", "nf",
                  {{"nfnum", "Nota", 70}, {"nfserie", "Série", 40}, {"nfdtemi", "Emissão", 85},
                   {"nfpvcod", "Pedido", 70}, {"pvpedcli", "Ped.Cliente", 80}, {"opnfdes", "Operação", 150},
                   {"tcdes", "Cobrança", 120}, {"plpgdes", "Plano", 120}, {"nfvl", "Valor", 85}}),
          Fim(),
          Linha(),
          Grupo("GroupBoxItensNF", "").Colunas(8),
            Grade("DBGridNFI", "nfi",
                  {{"nfiprocod", "Código", 70}, {"prodes", "Produto", 260}, {"nfiqtde", "Qtde", 70},
                   {"vltabela", "Vl.Tabela", 85}, {"vlvendido", "Vl.Vendido", 85}, {"vldesconto", "Vl.Desc.", 80},
                   {"percdesconto", "% Desc.", 70}}),
          Fim(),
        Fim(),

        Pagina("TabMensagem", "Mensagem de Gravação"),
          Memo("MemoMensagem", "").SomenteLeitura().Em(&F::MemoMensagem),
        Fim(),
        Fim(),
        Linha(),

        // The amounts shown on every page.
        Grupo("PanelTotais", ""),
          Edit("EditTotalPercDesc", "%Desc")
              .AoEntrar(&F::EditTotalPercDescEnter)
              .AoSair(&F::EditTotalPercDescExit),
          Campo("DBEditVlDesc", "pvvldesc", "(R$)Desc")
              .Exibicao("#,##0.00")
              .AoEntrar(&F::DBEditVlDescEnter)
              .AoSair(&F::DBEditVlDescExit),
          Edit("EditVlTabela", "Vl Tabela").SomenteLeitura().Marca("total"),
          Campo("DBEditSeguro", "pvvlseguro", "(+)Seguro").Exibicao("#,##0.00").AoMudar(&F::DBEditFreteChange),
          Edit("EditSubTotal", "Sub-Total.").SomenteLeitura().Marca("total"),
          Campo("DBEditIndice", "pvindice", "Índice").Exibicao("#,##0.00"),
          Linha(),
          Edit("EditItens", "Itens").SomenteLeitura().Marca("total"),
          Edit("EditST", "(+)ST").SomenteLeitura().Marca("total"),
          Edit("EditIPI", "(+)IPI").SomenteLeitura().Marca("total"),
          Edit("EditTotal", "Vl. Total ").SomenteLeitura().Marca("total"),
          Campo("DBEditFrete", "pvvlfrete", "(+)Frete").Exibicao("#,##0.00").AoMudar(&F::DBEditFreteChange),
          Espaco(),
        Fim(),
        Linha(),
        Painel("PanelResumo"),
          Edit("EditResCliCod", "Cliente").SomenteLeitura().LarguraMaxima(80),
          Edit("EditResCliDes", "").Colunas(2).SomenteLeitura(),
          Edit("EditResLivro", "Tabela de Preço").Colunas(2).SomenteLeitura(),
          Campo("DBEditDataPedido", "pvcadhorario", "Data do Pedido").SomenteLeitura().Exibicao("dd/mm/yyyy hh:nn"),
          Edit("EditResFan", "Fantasia").Colunas(2).SomenteLeitura(),
          Edit("EditResProposta", "Proposta").SomenteLeitura().LarguraMaxima(80),
          Rotulo("PanelCodigo", "").LarguraMinima(140),
        Fim(),
    };
    // The declaration is built on the first call and lives until the program ends, so the
    // reference stays valid for every caller. The two status lists above are made again on each
    // call, but they are read only that first time. For the same reason nothing that differs
    // between forms, users or orders can go into the declaration: it would keep the first call's
    // value.
    return t;
}

} // namespace tavoren
