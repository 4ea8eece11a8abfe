/*
 * Describes the order re-pricing screen as data: a button bar, the filters, and two tab pages
 * holding the order and product grids and the log. The builder reads the description, connects the
 * buttons to methods of TFormAtuPrecPed and stores chosen controls in its member pointers. Those
 * members stay null until the screen has been built, so code that uses the grids, dates or log has
 * to run after that.
 */
#include "UnFormAtuPrecPed.h"

#include "framework/search/CatalogoLookups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tavoren {

// The declaration is built on the first call and shared by later ones, so it holds pointers to
// members of the class and never a pointer to one form. State belonging to a single open screen
// must stay out of it.
const TDeclaracaoTela& DeclaracaoFormAtuPrecPed()
{
    using F = TFormAtuPrecPed;
    using namespace Lookups;
    // Nesting is by position: a Painel, Grupo, Abas or Pagina stays open until its own Fim.
    // PanelFiltros therefore closes only after both of its groups, and the last two Fim close
    // TabProcessamento and then PageControl1. One Fim too few or too many moves the controls after
    // it into another container. The filter edits bind no member here, so their names are what
    // identifies them. The keys "pedidos" and "produtos" must match the sources handed to the
    // builder, and each column's first text must match a field of that source.
    static const TDeclaracaoTela d{
        Tela("FormAtuPrecPed", "Atualização de Preços de Pedido").Dimensoes(1150, 700).Margens(4),
        Faixa("PanelTitulo", "ATUALIZAÇÃO DE PREÇOS DE PEDIDO"), Linha(),
        Painel("PanelBarra"),
          Botao("tbGravar", "&Atualizar").LarguraMinima(80).AoClicar(&F::tbGravarClick),
          Botao("ToolButton3", "Selecionar").LarguraMinima(80).AoClicar(&F::ToolButton3Click),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Painel("PanelFiltros"),
        Grupo("GroupBoxFiltros", "Filtros").Colunas(8),
          Edit("EditppCod", "Plano de Pagamento").LarguraMaxima(70)
              .Lookup(PlanoPagamentoVenda, "bbPP", {{"EditppDes", 2}}),
          Edit("EditCliCod", "Cliente").LarguraMaxima(70).Lookup(Cliente, "bbCli", {{"EditCliDes", 2}}), Linha(),
          Edit("EditRcaCod", "R.C.A.").LarguraMaxima(70).Lookup(Vendedor, "bbRCA", {{"EditRcaDes", 2}}),
          Edit("EditOpnfCod", "Operação").LarguraMaxima(70).Lookup(OperacaoSaidaAtiva, "bbOPNF", {{"EditOpnfDes", 2}}),
          Linha(),
          Edit("EditTcCod", "Tipo de Cobrança").LarguraMaxima(70)
              .Lookup(TipoCobrancaComercial, "bbTc", {{"EditTcDes", 2}}),
          Edit("EditCarCod", "Carregamento").LarguraMaxima(70)
              .Lookup(CarregamentoAberto, "bbCarCod", {{"EditCarDes", 2}}),
        Fim(),
        Grupo("GroupBoxPeriodo", "Período"),
          Combo("ComboPVData", "", "").Itens({"Lançamento", "Programação"}).Em(&F::ComboPVData), Linha(),
          SeletorData("PVDti").Em(&F::PVDti), SeletorData("PVDtf").Em(&F::PVDtf), Linha(),
          Check("CBQDataAb", "", "Qualquer Data").Colunas(2).Em(&F::CBQDataAb),
          Esticar(),
        Fim(),
        Fim(), Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabPedidos", "Pedidos"),
          Grade("DBGridPedidos", "pedidos",
                {{"pvcod", "Pedido", 65}, {"pvcliparcod", "Cliente", 60}, {"clides", "Nome", 220},
                 {"pvvt", "Valor", 85, ColunaDinheiro}, {"pvdlanc", "Dt. Lanc", 135}, {"pvdprog", "Dt. Prog", 80},
                 {"pvtccod", "Cobrança", 70}, {"tcdes", "Descrição", 120}, {"pvppcod", "P.Pagamento", 85},
                 {"ppdes", "Descrição", 120}, {"pvparcod", "R.C.A.", 55}, {"rcades", "Nome", 160}})
              .Em(&F::DBGridPedidos).Esticada(),
          Linha(),
          Grade("DBGridProdutos", "produtos",
                {{"pviprocod", "Produto", 65}, {"prodes", "Descrição", 320}, {"valor", "Valor", 90, ColunaDinheiro},
                 {"qtde", "Qtde. Pedidos", 90}, {"media", "Valor Médio", 90, ColunaDinheiro}})
              .Em(&F::DBGridProdutos).Esticada(),
        Fim(),
        Pagina("TabProcessamento", "Processamento"),
          Controle<QPlainTextEdit>("MemoLog").Em(&F::MemoLog).Esticada(),
        Fim(),
        Fim(),
    };
    return d;
}

} // namespace tavoren
