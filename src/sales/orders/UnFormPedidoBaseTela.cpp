// The declaration parts the two order screens show alike; each screen joins them with its own lines (UnPVTela.cpp,
// UnPVBalcaoTela.cpp). How to read this: docs/screens.md.

#include "UnFormPedidoBase.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/TaxaEdit.h"

namespace tavoren {

namespace {

using F = TFormPedidoBase;

} // namespace

// Builds the pieces of the screen declaration that the order screens have in common, as single
// items or runs of items that each screen joins with its own. The lists are flat: a panel, tab
// control or page stays open until a matching Fim(), so order carries the nesting, and a run may
// open a container that another run closes. Controls are tied to TFormPedidoBase by member
// pointers, both for the widget fields and for the handlers; where a handler is virtual, the
// pointer reaches the override of the screen actually shown.
std::vector<TItem> DadosCabecalhoPedido()
{
    // The header data set takes its fields from the declaration, so a column dropped here is no
    // longer loaded unless the screen declares it itself. The code is padded to eight digits: 12
    // shows as 00000012.
    return {
        Dado("pvcod").TituloCampo("Código").Exibicao("00000000"),
        Dado("pvcadusuparcod"), Dado("pvaltusuparcod"), Dado("pvalthorario"), Dado("pvnumped"),
        Dado("pvcanal").TituloCampo("Canal").Tamanho(2).Fixo(), Dado("pvcol"), Dado("pvvltotal"), Dado("pvvltotalate").TituloCampo("Total Atendido"),
        Dado("pvvltotalatecar"), Dado("pvrcaauxparcod"), Dado("pvsupparcod"), Dado("pvcarcod"),
        Dado("pvecfnumserie"), Dado("pvfvcodrem"), Dado("pvtmecod"), Dado("pvdescpvcod"), Dado("pvsit"),
    };
}

std::vector<TItem> InicioBarraPedido()
{
    // PanelBarra is left open on purpose, so that the screen can put its own buttons after these;
    // FimBarraPedido must follow to close it.
    return {
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(60).AoClicar(&F::tbNovoClick).Em(&F::tbNovo),
          Botao("tbAlterar", "&Alterar").LarguraMinima(60).AoClicar(&F::tbAlterarClick).Em(&F::tbAlterar),
          Botao("tbGravar", "&Gravar").LarguraMinima(60).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
    };
}

TItem BotaoBuscarPedido()
{
    return Botao("tbBuscar", "&Buscar").LarguraMinima(60).AoClicar(&F::tbBuscarClick).Em(&F::tbBuscar);
}

TItem BotaoAutorizacaoPedido()
{
    return Botao("tbAutorizacao", "Autorização [F12]").AoClicar(&F::tbAutorizacaoClick).Em(&F::tbAutorizacao);
}

std::vector<TItem> FimBarraPedido()
{
    // The Fim() here closes the PanelBarra opened by InicioBarraPedido; used without it, it would
    // close whatever container is open at that point.
    return {
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(),
    };
}

TItem CampoEmpresaPedido()
{
    // Both the edit and its lookup button carry the "cabecalho" tag here, whereas the other code
    // fields come back untagged for the screen to tag.
    return Campo("DBEditEmpCod", "pvempparcod", "Empresa").TituloCampo("Empresa").LarguraMaxima(90)
        .Em(&F::DBEditEmpCod).Marca("cabecalho")
        .Lookup(Lookups::Empresa, "bbEmp", {{"EditEmpDes", 4}}).MarcaBotoes("cabecalho");
}

TItem CampoVendedorPedido()
{
    return Campo("DBEditRcaCod", "pvrcaparcod", "Vendedor").TituloCampo("Vendedor").LarguraMaxima(90)
        .Em(&F::DBEditRcaCod)
        .Lookup(Lookups::VendedorCliente, "bbRca", {{"EditRcaDes", 4}});
}

TItem CampoClientePedido()
{
    return Campo("DBEditCliCod", "pvcliparcod", "Cliente").TituloCampo("Cliente").LarguraMaxima(90)
        .Em(&F::DBEditCliCod).AoSair(&F::DBEditCliCodExit)
        .Lookup(Lookups::ClienteRepresentante, "bbCli", {{"EditCliDes", 4}})
        .ComBotao("bbCadCli", "+", &F::bbCadCliClick);
}

TItem CampoOperacaoPedido(int Descricao)
{
    // No Em() here: the base class keeps no pointer to this edit, unlike the client's or the
    // plan's.
    return Campo("DBEditOpnfCod", "pvopnfcod", "Operação da Nota Fiscal").TituloCampo("Operação").LarguraMaxima(90)
        .AoSair(&F::DBEditOpnfCodExit)
        .Lookup(Lookups::OperacaoSaidaCliente, "bbOpnf", {{"EditOpnfDes", Descricao}});
}

TItem CampoPlanoPedido(int Descricao)
{
    return Campo("DBEditPlpgCod", "pvplpgcod", "Plano").TituloCampo("Plano").LarguraMaxima(90)
        .Em(&F::DBEditPlpgCod).AoSair(&F::DBEditPlpgCodExit)
        .Lookup(Lookups::PlanoPagamentoPedido, "bbPlpg", {{"EditPlpgDes", Descricao}});
}

TItem CampoCobrancaPedido(int Descricao)
{
    return Campo("DBEditTcCod", "pvtccod", "Cobrança").TituloCampo("Cobrança").LarguraMaxima(90)
        .AoSair(&F::DBEditTcCodExit)
        .Lookup(Lookups::TipoCobrancaCliente, "bbTc", {{"EditTcDes", Descricao}});
}

TItem FantasiaClientePedido()
{
    return Edit("EditCliFan", "Nome Fantasia").Colunas(3).SomenteLeitura();
}

TItem DocumentoClientePedido()
{
    return Edit("EditCliCNPJ", "CNPJ/CPF").Colunas(2).SomenteLeitura();
}

TItem LimiteClientePedido()
{
    return Edit("EditLimite", "Limite").Dinheiro().SomenteLeitura();
}

TItem LimiteDisponivelPedido()
{
    return Edit("EditLimiteDisp", "Limite Disponível").Dinheiro().SomenteLeitura();
}

TItem PrazoMedioPedido()
{
    return Edit("EditPzMedio", "Prazo Médio").SomenteLeitura();
}

TItem IndicePedido()
{
    return Campo("DBEditIndice", "pvindice", "Índice").Exibicao("#,##0.00");
}

TItem TipoFretePedido()
{
    // Labels and codes pair by position, and the stored code is not the index: the fourth choice,
    // "Sem Frete", has index 3 but writes "9" to pvtipofrete.
    return Opcoes("RGTipoFrete", "pvtipofrete", "Tipo de Frete")
        .Itens({QStringLiteral("Emitente"), QStringLiteral("Destinatário"), QStringLiteral("Terceiros"),
                QStringLiteral("Sem Frete")},
               {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")})
        .Colunas(4).Tamanho(1).Fixo().ColunasItens(4);
}

TItem SituacaoPedido(const QStringList& Itens, const QStringList& Codigos, int Colunas)
{
    // One column per status keeps them on a single row. Their order matters beyond looks, because
    // RGSituacaoClick judges the choice by index (UltimaEscolhivel, Aprovado in TRegraSituacao).
    const int n = int(Itens.size());
    return Opcoes("RGSituacao", "pvsta", "Situação").Itens(Itens, Codigos).Colunas(Colunas)
        .ColunasItens(n)
        .Em(&F::RGSituacao).AoMudar(&F::RGSituacaoClick);
}

std::vector<TItem> ObservacoesPedido(std::initializer_list<TItem> Outras)
{
    std::vector<TItem> itens{
        Abas("PageControlObs").Em(&F::PageControlObs),
          Pagina("TabObsNF", "Observação da Nota Fiscal"),
            Memo("MemoObsNF", "").Em(&F::MemoObsNF),
          Fim(),
          Pagina("TabObsPed", "Observação do Pedido"),
            Memo("MemoObsPed", "").Em(&F::MemoObsPed),
          Fim(),
          // The caption the screens give the page once an order is shown.
          Pagina("TabObsMapa", "Obeservação do Mapeamento"),
            Memo("MemoObsMapa", "").Em(&F::MemoObsMapa),
          Fim(),
    };
    // The extra pages go in before the tab control is closed. Each must bring its own Fim(),
    // otherwise the one added below would close that page and leave the tab control open.
    itens.insert(itens.end(), Outras.begin(), Outras.end());
    itens.push_back(Fim());
    return itens;
}

std::vector<TItem> ProdutoItemPedido(const char* Marca)
{
    // A null tag returns the item untouched. Only the product edit and its two buttons pass
    // through here; the read-only and hidden edits are never tagged.
    const auto marcar = [Marca](TItem i) { return Marca ? i.Marca(Marca) : i; };
    return {
        marcar(Edit("EditProCod", "Produto").AoSair(&F::EditProCodExit)),
        marcar(Botao("bbPro", "Pro.").AoClicar(&F::bbProClick)),
        marcar(Botao("bbseta", ">").AoClicar(&F::bbsetaClick)),
        Edit("EditProDes").Colunas(3).SomenteLeitura(),
        Edit("EditEmbDes", "Embalagem").SomenteLeitura(),
        Edit("EditUn", "Un").SomenteLeitura(),
        Edit("EditMaster", "Master").SomenteLeitura(),
        Edit("EditUVECod").Oculto(),
    };
}

TItem PercentualDescontoPedido()
{
    // An Edit without a column, unlike the value below, which is bound to pvvldesc: the percentage
    // typed is not stored by the control itself.
    return Edit("EditTotalPercDesc", "%Desc")
        .Ajuste(&MostrarComoTaxa).AoEntrar(&F::EditTotalPercDescEnter).AoSair(&F::EditTotalPercDescExit);
}

TItem ValorDescontoPedido()
{
    // Entry is handled as well as exit because a discount declined or refused goes back to the
    // value held at entry (julgarDescontoCabecalho).
    return Campo("DBEditVlDesc", "pvvldesc", "(R$)Desc").Exibicao("#,##0.00").AoEntrar(&F::DBEditVlDescEnter)
        .AoSair(&F::DBEditVlDescExit);
}

TItem FretePedido()
{
    return Campo("DBEditFrete", "pvvlfrete", "(+)Frete").Exibicao("#,##0.00");
}

} // namespace tavoren
