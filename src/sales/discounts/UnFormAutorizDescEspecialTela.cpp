// The special authorisation screen: every component, its field, caption, page and lookup, in screen order. The
// behaviour is in UnFormAutorizDescEspecial.cpp.

#include "UnFormAutorizDescEspecial.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// The detail panel of the current order (and request, for order-level requests), read-only.
std::vector<TItem> detalhe(const char* fonte, bool Requisicao)
{
    // Captures the data source name, so both panels get fields that are bound and read-only by
    // construction. Callers chain only what differs, such as a width or number format. It builds
    // nothing but Campo items, which is why the memo further down has to repeat Fonte and
    // SomenteLeitura itself.
    auto campo = [fonte](const char* nome, const char* c, const char* legenda) {
        return Campo(nome, c, legenda).Fonte(fonte).SomenteLeitura();
    };
    // Items appear in vector order and Linha() ends a row. A code and its description form a pair:
    // the second field has an empty caption and spans more columns, so it reads as part of the
    // first. No Linha() follows DBEditCanal, so the last row stays open for the branch below to
    // continue.
    std::vector<TItem> d{
        campo("DBEditPed", "pvcod", "Pedido"), campo("DBEditRca", "pvrcaparcod", "Vendedor"),
        campo("DBEditRcaDes", "rcapardes", "").Colunas(2), Linha(),
        campo("DBEditCli", "pvcliparcod", "Cliente"), campo("DBEditCliDes", "clides", "").Colunas(3), Linha(),
        campo("DBEditOp", "opnfdes", "Operação"), campo("DBEditPlpg", "plpgdes", "Plano"),
        campo("DBEditTc", "tcdes", "Cobrança"), Linha(),
        campo("DBEditVlSemDesc", "valorsemdesconto", " Vl total s/desc").Exibicao("#,##0.00"),
        campo("DBEditVlPermitido", "valordescpermitido", "Vl Desc/Permitido").Exibicao("#,##0.00"),
        campo("DBEditVlSolicitado", "valordescsolicitado", "Vl desc/solicitado").Exibicao("#,##0.00"),
        campo("DBEditVlComDesc", "pvvltotal", "Vl total c/desc ").Exibicao("#,##0.00"), Linha(),
        campo("DBEditPercDif", "percdiferenca", "%.Diferença").Exibicao("#,##0.00"), campo("DBEditCanal", "canal_descr", "Canal")};
    // Only the order-level panel shows the minimum order value, the value asked for and the action
    // text. The two amounts share the row of the percentage and the channel, and the memo gets a
    // row of its own. The item panel passes false, so its data source need not supply descpvvlmin,
    // descpvvlminsolicitado or descpvacao.
    if (Requisicao) {
        d.push_back(campo("DBEditVlMin", "descpvvlmin", "Vl.Min. p/ Pedido").Exibicao("#,##0.00"));
        d.push_back(campo("DBEditVlMinSol", "descpvvlminsolicitado", "Vl solicitado").Exibicao("#,##0.00"));
        d.push_back(Linha());
        d.push_back(Memo("DBMemoAcao", "descpvacao", "Ação").Fonte(fonte).SomenteLeitura().Colunas(4));
    }
    return d;
}

} // namespace

// Builds the declaration on the first call and hands out the same object afterwards. It holds
// pointers to members (&F::DBGridPed, &F::tbSairClick) and never a form instance, so nothing in it
// belongs to one open window. Components given Em() have a field in the form class; the others,
// such as DBGridPedItens or EditEmp, have none and are known here only by name.
const TDeclaracaoTela& DeclaracaoFormAutorizDescEspecial()
{
    using F = TFormAutorizDescEspecial;
    using namespace Lookups;
    // Shared by the grids over "ped" and "itens", so a column added here shows up in both and both
    // sources have to provide its field. The list is local and rebuilt on each call, although only
    // the first call, which initialises t, makes use of it.
    const std::initializer_list<TColunaGrade> pedidos{
        {"pvcod", "Cód.Pedido", 70},      {"canal_descr", "Canal", 110},   {"pvcadhorario", "Dt.Pedido", 120},
        {"pvvltotal", "Vl .Total", 85, ColunaDinheiro}, {"pvcliparcod", "Cód.Cliente", 70},
        {"clides", "Cliente", 200},       {"pvrcaparcod", "Cod. Vendedor", 80}, {"rcapardes", "Vendedor", 160}};
    // Shared by the item grids over "pedi" and "itensi". DBGridItensReq declares its own columns
    // because it differs: it has the "chk" column, takes the product code from pviprocod, and
    // labels pvivltab and pvivlven as totals rather than unit prices.
    const std::initializer_list<TColunaGrade> itens{
        {"procod", "Cód.Pro", 60},  {"proref", "Referência", 80}, {"prodes", "Produto", 220},
        {"uvedes", "Embalagem", 90}, {"pviqtde", "Qtde", 55},     {"pvivltab", "Vl. Tabela", 80, ColunaDinheiro},
        {"pvivlven", "Vl. Venda", 80, ColunaDinheiro}, {"pvivldesc", "Vl. Desc.", 75, ColunaDinheiro},
        {"pvipercdesc", "% Desconto", 70}};
    // Juntar receives five pieces that make one list, cut where detalhe() supplies a panel's
    // content. A piece is therefore not balanced by itself: the first ends with GroupBoxDetalhePed
    // still open and the third starts with the Fim() that closes it; the fourth and fifth do the
    // same for GroupBoxDetalheItem. Check nesting over the whole: the three Fim() before
    // TabConsulta close TabReqItem, PageControl2 and TabPedidos, in that order. With one fewer,
    // the report page would land inside the inner tabs.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormAutorizDescEspecial", "Autorização Especial de Pedido").Dimensoes(1150, 720).Margens(4),
         Faixa("PanelTitulo", "AUTORIZAÇÃO ESPECIAL DE PEDIDO"), Linha(),
         Painel("PanelBarra"),
           Botao("tbSelecionar", "&Selecionar").Dica("Seleciona as solicitações pendentes").LarguraMinima(80)
               .AoClicar(&F::tbSelecionarClick),
           Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
           Espaco(),
         Fim(), Linha(),
         Abas("PageControl1").Em(&F::PageControl1).Esticada(),
         Pagina("TabPedidos", "Pedidos"),
           Abas("PageControl2").Em(&F::PageControl2).Esticada(),
           Pagina("TabReqPedido", "Requisições por Pedido "),
             Grade("DBGridPed", "ped", pedidos).Em(&F::DBGridPed).Esticada(), Linha(),
             Rotulo("LabelLegenda", "TL - Telemarketing    BL - Balcão    FV - Força de Vendas"), Linha(),
             Grupo("GroupBoxDetalhePed", "").Colunas(8)},
        detalhe("ped", true),
        {  Fim(), Linha(),
           Botao("tbPedAprovar", "&Aprovar").LarguraMinima(90).AoClicar(&F::tbPedAprovarClick),
           Botao("tbPedNegar", "&Negar").LarguraMinima(90).AoClicar(&F::tbPedNegarClick), Espaco(), Linha(),
           Grupo("GroupBoxItensPed", "Itens"),
             Grade("DBGridPedItens", "pedi", itens).Esticada(),
           Fim(),
           Fim(),
           Pagina("TabReqItem", "Requisições por Item "),
             Grupo("GroupBoxPedidosItem", "Pedidos"),
               Grade("DBGridItensPed", "itens", pedidos).Esticada(),
             Fim(), Linha(),
             Grupo("GroupBoxItensItem", "Itens"),
               Grade("DBGridItensItens", "itensi", itens).Esticada(),
             Fim(), Linha(),
             Grupo("GroupBoxDetalheItem", "").Colunas(8)},
        detalhe("itens", false),
        {    Fim(), Linha(),
             Grupo("GroupBoxItensReq", "Itens com Requisição"),
               Grade("DBGridItensReq", "req",
                     {{"chk", " ", 22}, {"pviprocod", "Cód.Pro", 60}, {"proref", "Referência", 80},
                      {"prodes", "Produto", 200}, {"uvedes", "Embalagem", 90}, {"pviqtde", "Qtde", 55},
                      {"pvivltab", " Vl total s/desc", 90, ColunaDinheiro},
                      {"pvivlven", "Vl total c/desc ", 90, ColunaDinheiro},
                      {"valordescsolicitado", "Vl desc/solicitado", 100, ColunaDinheiro},
                      {"valordescpermitido", "Vl Desc/Permitido", 100, ColunaDinheiro},
                      {"pvipercdesc", "% Desconto", 70}, {"percdiferenca", "% Diferença", 75}})
                   .Em(&F::DBGridItensReq).Esticada(),
             Fim(), Linha(),
             Botao("tbItemAprovar", "&Aprovar Selecionados").LarguraMinima(130).AoClicar(&F::tbItemAprovarClick),
             Botao("tbItemNegar", "Negar Selecionados").LarguraMinima(130).AoClicar(&F::tbItemNegarClick),
             Espaco(),
           Fim(),
           Fim(),
         Fim(),
         Pagina("TabConsulta", "Consulta"),
           Grupo("GroupBoxPeriodo", "Período").Colunas(4),
             Rotulo("LabelDe", "De"), SeletorData("DtDe").Em(&F::DtDe),
             Rotulo("LabelAte", "Até"), SeletorData("DtAte").Em(&F::DtAte),
           Fim(), Linha(),
           Edit("EditEmp", "Empresa").LarguraMaxima(70).Lookup(Empresa, "bbEmp", {{"EditEmpDes", 3}}), Linha(),
           Edit("EditAv", "Área de Venda").LarguraMaxima(70).Lookup(AreaVenda, "bbAv", {{"EditAvDes", 3}}), Linha(),
           Edit("EditRca", "Vendedor").LarguraMaxima(70).Lookup(Vendedor, "bbRca", {{"EditRcaDes", 3}}), Linha(),
           Edit("EditSup", "Supervisor").LarguraMaxima(70).Lookup(Supervisor, "bbSup", {{"EditSupDes", 3}}), Linha(),
           Edit("EditGrupoCli", "Grupo de Cliente").LarguraMaxima(70)
               .Lookup(GrupoCliente, "bbGrupoCli", {{"EditGrupoCliDes", 3}}), Linha(),
           Edit("EditLoc", "Localidade").LarguraMaxima(70).Lookup(Localidade, "bbLoc", {{"EditLocDes", 3}}), Linha(),
           Combo("ComboFormato", "", "Formato").Itens({"Visualização", "PDF", "Excel(XLS)"}).Em(&F::ComboFormato),
           Botao("bbImprimir", "&Imprimir").LarguraMinima(90).AoClicar(&F::bbImprimirClick), Espaco(), Linha(),
           Esticar(),
         Fim(),
         Fim()}});
    return t;
}

} // namespace tavoren
