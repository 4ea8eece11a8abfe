// The basket order's header page, components in screen order; the behaviour is in UnFormPVCB.cpp.

#include "UnFormPVCB.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "framework/widgets/DBGrid.h"
#include "framework/widgets/TaxaEdit.h"

namespace tavoren {

// Describes the order screen as one table of components, from which the form gets its member
// pointers through Em and its behaviour through AoClicar, AoSair and ComBotao. The order of the
// entries is the layout. Painel, Grupo, Abas and Pagina each open a container that a Fim closes,
// so a Fim added or dropped moves everything after it into another container. Linha starts a new
// row in the current container. The outer rows are eight columns wide: GroupFlexivel takes 3 and
// PageControlObs takes 5, and with no Linha between them they share one row.
const TDeclaracaoTela& DeclaracaoFormPVCB()
{
    using F = TFormPVCB;
    // Built once, on the first call, and tied to no screen, since it holds member pointers and not
    // objects. The exit methods bound here to EditRCA, EditCliente, EditPlano and EditCobranca are
    // also called directly by tbImportarOPClick, so they must work without a real loss of focus.
    // Labels declared with empty text, such as LabelNumero and LabelCestas, have a member pointer
    // so the form can fill them while running. The first text of each grid column is a field name
    // and must match the query behind "pvicb", "cbi" or "opimp"; a renamed field has to be changed
    // in both places.
    static const TDeclaracaoTela t{
        Tela("FormPVCB", "Pedido de Venda Cesta Básica").Dimensoes(1000, 768).Margens(4),
        Faixa("PanelTitulo", "PEDIDO DE VENDA CESTA BÁSICA").Colunas(8),
        Linha(),
        Rotulo("LabelNumero", "").Colunas(8).Em(&F::LabelNumero),
        Linha(),
        Painel("PanelBarra").Colunas(8),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbExcluir", "&Excluir").LarguraMinima(70).AoClicar(&F::tbExcluirClick).Em(&F::tbExcluir),
          Botao("tbBuscar", "&Buscar").LarguraMinima(70).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar),
          Botao("tbImportarOP", "Importar Proposta").LarguraMinima(70).AoClicar(&F::tbImportarOPClick).Em(&F::tbImportarOP),
          Botao("tbMapear", "Impr.&Mapa").LarguraMinima(70).AoClicar(&F::tbMapearClick).Em(&F::tbMapear),
          Botao("tbImprimir", "&Impr.&Pedido").LarguraMinima(70).AoClicar(&F::tbImprimirClick).Em(&F::tbImprimir),
          Botao("tbReservar", "Reservar").LarguraMinima(70).AoClicar(&F::tbReservarClick).Em(&F::tbReservar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair),
          Rotulo("LabelClienteTopo", "").Colunas(3).Em(&F::LabelClienteTopo),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupCabecalho", "Cabeçalho").Colunas(8),
          Edit("EditRCA", "R.C.A.").LarguraMaxima(90).AoSair(&F::EditRCAExit).ComBotao("bbRCA", "...", &F::bbRCAClick)
              .Em(&F::EditRCA),
          Descricao("EditRCADes").Colunas(3).Em(&F::EditRCADes),
          Linha(),
          Edit("EditCliente", "Cliente").LarguraMaxima(90).AoSair(&F::EditClienteExit)
              .ComBotao("bbCli", "...", &F::bbCliClick).ComBotao("sbCli", "+", &F::sbCliClick).Em(&F::EditCliente),
          Descricao("EditClienteDes").Colunas(3).Em(&F::EditClienteDes),
          Linha(),
          Edit("EditCNPJ", "C.N.P.J./C.P.F.").LarguraMinima(150).SomenteLeitura().Em(&F::EditCNPJ),
          Edit("EditFantasia", "Nome Fantasia").Colunas(2).SomenteLeitura().Em(&F::EditFantasia),
          Edit("EditLimite", "Limite").LarguraMaxima(110).SomenteLeitura().Dinheiro().Em(&F::EditLimite),
          Edit("EditLimiteDisp", "Limite Disponível").LarguraMaxima(110).SomenteLeitura().Dinheiro().Em(&F::EditLimiteDisp),
          Linha(),
          Edit("EditPlano", "Plano de Pagamento").LarguraMaxima(90).AoSair(&F::EditPlanoExit)
              .ComBotao("bbPlpg", "...", &F::bbPlpgClick).Em(&F::EditPlano),
          Descricao("EditPlanoDes").Colunas(2).Em(&F::EditPlanoDes),
          Edit("EditCobranca", "Tipo de Cobrança").LarguraMaxima(90).AoSair(&F::EditCobrancaExit)
              .ComBotao("bbTC", "...", &F::bbTCClick).Em(&F::EditCobranca),
          Descricao("EditCobrancaDes").Colunas(2).Em(&F::EditCobrancaDes),
          Linha(),
          Edit("EditOperacao", "Operação da Nota Fiscal").LarguraMaxima(90).AoSair(&F::EditOperacaoExit)
              .ComBotao("bbOPNF", "...", &F::bbOPNFClick).Em(&F::EditOperacao),
          Descricao("EditOperacaoDes").Colunas(3).Em(&F::EditOperacaoDes),
          Edit("EditLivro", "Livro").LarguraMaxima(90).SomenteLeitura().Em(&F::EditLivro),
          Descricao("EditLivroDes").Colunas(2).Em(&F::EditLivroDes),
          Linha(),
          Edit("EditDtProg", "Programado P/").Mascara("!99/99/9999;1;_").LarguraMaxima(110).Em(&F::EditDtProg),
          Edit("EditPedCli", "Ped.Cliente").LarguraMaxima(160).Em(&F::EditPedCli),
          Opcoes("rgTipoPedido", "", "Tipo Pedido").Itens({"Orçamento", "Venda", "Separando", "No caixa"})
              .ColunasItens(4).Colunas(3).Em(&F::rgTipoPedido),
          Opcoes("rgTipoFrete", "", "Tipo de Frete").Itens({"Emitente", "Destinatário", "Terceiros", "Sem Frete"})
              .ColunasItens(4).Colunas(3).Em(&F::rgTipoFrete),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupItens", "Itens do Pedido").Colunas(8),
          Edit("EditProduto", "Produto").LarguraMaxima(90).AoSair(&F::EditProdutoExit).Em(&F::EditProduto),
          Botao("bbBuscaPro", "Pro.").LarguraMaxima(50).AoClicar(&F::bbBuscaProClick).Em(&F::bbBuscaPro),
          Botao("bbseta", "▼").LarguraMaxima(30).AoClicar(&F::bbsetaClick).Em(&F::bbseta),
          Descricao("EditProdutoDes").Colunas(2).Em(&F::EditProdutoDes),
          Edit("EditEmbalagemDes", "Embalagem").LarguraMaxima(110).SomenteLeitura().Em(&F::EditEmbalagemDes),
          Edit("EditUn", "Un").LarguraMaxima(50).SomenteLeitura().Em(&F::EditUn),
          Edit("EditMaster", "Master").LarguraMaxima(50).SomenteLeitura().Em(&F::EditMaster),
          Edit("EditSigla", "Sigla").LarguraMaxima(50).SomenteLeitura().Em(&F::EditSigla),
          Botao("bbOrigemPreco", "Origem Preço").LarguraMinima(90).AoClicar(&F::bbOrigemPrecoClick)
              .Em(&F::bbOrigemPreco),
          Linha(),
          Edit("EditVlProduto", "Vl.Produto").LarguraMaxima(90).SomenteLeitura().Dinheiro().Em(&F::EditVlProduto),
          Edit("EditPercDescTab", "%Desc")
              .Ajuste(&MostrarComoTaxa).LarguraMinima(60).LarguraMaxima(70).SomenteLeitura().Em(&F::EditPercDescTab),
          Edit("EditPercAum", "%Aum").Ajuste(&MostrarComoTaxa).LarguraMaxima(70).SomenteLeitura().Em(&F::EditPercAum),
          Edit("EditVlVenda", "Vl.Venda").LarguraMaxima(90).AoSair(&F::EditVlVendaExit).Em(&F::EditVlVenda),
          Edit("EditDescAplicado", "%Desc.Aplicado").LarguraMaxima(90).AoSair(&F::EditDescAplicadoExit)
              .Em(&F::EditDescAplicado),
          Edit("EditVlUnit", "Vl.Unit").LarguraMaxima(90).SomenteLeitura().Dinheiro().Em(&F::EditVlUnit),
          Edit("EditEstoque", "Estoque").LarguraMaxima(80).SomenteLeitura().Em(&F::EditEstoque),
          Edit("EditQuantidade", "Quantidade").LarguraMaxima(80).Em(&F::EditQuantidade),
          Linha(),
          Botao("sbCesta", "Incluir Cesta").LarguraMinima(100).AoClicar(&F::sbCestaClick).Em(&F::sbCesta),
          Rotulo("LabelCestas", "").Colunas(7).Em(&F::LabelCestas),
        Fim(),
        Linha(),
        Abas("PageControlCesta").Colunas(8),
          Pagina("TabCestas", "Cestas Básicas"),
            tavoren::Grade("DBGridPVICB", "pvicb",
                           {{"pviprocod", "Código", 70}, {"prodes", "Produto", 220}, {"pviuvedes", "Embalagem", 100},
                            {"pviuveun", "Un", 40}, {"pviqtde", "Qtde", 70}, {"pviqtdeate", "Qtde.Atend", 80},
                            {"pvivltab", "Vl .Tab.", 80, ColunaDinheiro}, {"percdesc", "%Desc", 60},
                            {"vldesc", "Vl.Desc", 80, ColunaDinheiro}, {"vlunit", "Vl.Unit", 80, ColunaDinheiro},
                            {"pvivlven", "Vl.Venda", 80, ColunaDinheiro}, {"pvivltotal", "Vl.Total", 90, ColunaDinheiro}})
                .AlturaMinima(70).Esticada().Em(&F::DBGridPVICB),
          Fim(),
          Pagina("TabItensCesta", "Itens da Cesta Básica"),
            Edit("EditNumItens", "Nº Itens").LarguraMaxima(70).SomenteLeitura().Em(&F::EditNumItens),
            Edit("EditTotalCesta", "Total Cesta").LarguraMaxima(110).SomenteLeitura().Dinheiro()
                .Em(&F::EditTotalCesta),
            Espaco(),
            Linha(),
            tavoren::Grade("DBGridCBI", "cbi",
                           {{"cbiitemprocod", "Componente", 80}, {"prodes", "Descrição", 260}, {"uvedes", "Embalagem", 100},
                            {"uveun", "Un", 40}, {"cbiqtde", "Qtde", 70}, {"fprpercdesc", "%Desc", 60},
                            {"fprvlven", "Valor", 90, ColunaDinheiro}})
                .Colunas(5).AlturaMinima(90).Esticada().Em(&F::DBGridCBI),
            Linha(),
            tavoren::Grade("DBGridOpiMP", "opimp",
                           {{"procod", "Produto", 80}, {"prodes", "Descrição", 260}, {"uvedes", "Embalagem", 100},
                            {"uveun", "Un", 40}, {"opimpqtde", "Qtde", 70}, {"opimppercdesc", "%Desc", 60},
                            {"opimpvlven", "Valor", 90, ColunaDinheiro}})
                .Colunas(5).AlturaMinima(90).Esticada().Em(&F::DBGridOpiMP),
          Fim(),
        Fim(),
        Linha(),
        Grupo("GroupTotais", "Totais").Colunas(8),
          Edit("EditPercDesc", "%Desc").LarguraMaxima(80).AoSair(&F::EditPercDescExit).Em(&F::EditPercDesc),
          Edit("EditSubTotal", "Sub.Total").LarguraMaxima(110).SomenteLeitura().Dinheiro().Em(&F::EditSubTotal),
          Edit("EditDesc", "(R$)Desc").LarguraMaxima(110).AoSair(&F::EditDescExit).Em(&F::EditDesc),
          Edit("EditFrete", "(+)Frete").LarguraMaxima(110).Em(&F::EditFrete),
          Edit("EditSeguro", "(+)Seguro").LarguraMaxima(110).Em(&F::EditSeguro),
          Edit("EditTotal", "Total").LarguraMaxima(110).SomenteLeitura().Dinheiro().Em(&F::EditTotal),
          Edit("EditTotalAtendido", "Total.Atendido").LarguraMaxima(110).SomenteLeitura().Dinheiro()
              .Em(&F::EditTotalAtendido),
          Edit("EditIndice", "Índice").LarguraMaxima(70).Em(&F::EditIndice),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupFlexivel", "Flexível").Colunas(3),
          Edit("EditFlexPedido", "Flex.Pedido").LarguraMaxima(110).AoSair(&F::EditFlexPedidoExit)
              .Em(&F::EditFlexPedido),
          Edit("EditSaldo", "Saldo").LarguraMaxima(110).SomenteLeitura().Dinheiro().Em(&F::EditSaldo),
          Edit("EditDisponivel", "Disponível").LarguraMaxima(110).SomenteLeitura().Dinheiro().Em(&F::EditDisponivel),
          Espaco(),
        Fim(),
        Abas("PageControlObs").Colunas(5).AlturaMaxima(90),
          Pagina("TabObsPed", "Observação do Pedido"),
            Memo("MemoObsPed", "").Colunas(4).AlturaMaxima(50).Em(&F::MemoObsPed),
          Fim(),
          Pagina("TabObsMapa", "Observação do Mapeamento"),
            Memo("MemoObsMapa", "").Colunas(4).AlturaMaxima(50).Em(&F::MemoObsMapa),
          Fim(),
          Pagina("TabObsNF", "Observação da Nota Fiscal"),
            Memo("MemoObsNF", "").Colunas(4).AlturaMaxima(50).Em(&F::MemoObsNF),
          Fim(),
        Fim(),
    };
    // Callers get a const reference to the shared table, valid as long as the program runs. What
    // differs from one screen to another belongs in the form, on the created components, and not
    // in this table.
    return t;
}

} // namespace tavoren
