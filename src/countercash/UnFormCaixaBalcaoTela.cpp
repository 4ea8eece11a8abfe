// The counter cash desk's components in screen order; the behaviour is in UnFormCaixaBalcao.cpp (docs/screens.md).
// Page 1 holds the settlement panel, made by the screen.

#include "UnFormCaixaBalcao.h"

#include "framework/search/CatalogoLookups.h"

#include <QDateEdit>

namespace tavoren {

// Creates the description on the first call and returns that same object later. It refers to the
// form only through pointers to members of F, so one description serves more than one window; the
// widgets themselves belong to the form for which the screen is built, and fields such as DBGridB
// are filled at that moment.
const TDeclaracaoTela& DeclaracaoFormCaixaBalcao()
{
    using F = TFormCaixaBalcao;
    using namespace Lookups;
    // Nesting follows the order of the entries: each Abas, Pagina, Grupo or Painel needs its own
    // Fim, and the last two close TabDemonstrativo and PageControl1. TabDesdobramento has no
    // controls between its start and its Fim; it is bound with Em so that the form can reach the
    // page and fill it. It must stay second, since pages count from zero and the form's notes
    // speak of page 1. The colour legend is fixed text with its own styles: nothing here ties it
    // to the code that paints the rows, so a changed row colour has to be repeated in these
    // labels.
    static const TDeclaracaoTela t{
        Tela("FormCaixaBalcao", "Caixa Balcão").Dimensoes(1200, 760).Margens(4).Fonte("pv"),
        Faixa("PanelTitulo", "CAIXA BALCÃO [v23.02.24.02]").Colunas(4),
        Linha(),
        Painel("PanelBarra").Colunas(4),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(80).Dica("Grava as alterações").Em(&F::tbGravar)
              .AoClicar(&F::tbGravarClick),
          Botao("ToolButton4", "&Devolver").LarguraMinima(80).Dica("Devolver pedido para o balcão")
              .AoClicar(&F::ToolButton4Click),
          Botao("tbSair", "&Sair").LarguraMinima(80).Dica("Retorna").AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Colunas(4).Esticada(),

        Pagina("TabPendente", "Faturamento Pendente"),
          Grupo("GroupBoxPedidos", "Pedidos ainda não faturados").Colunas(3).Esticada(),
            tavoren::Grade("DBGridB", "pv",
                  {{"pvempparcod", "Empresa", 55}, {"pvcliparcod", "Cód.Cli", 60}, {"cliente", "Cliente", 200},
                   {"pvcadhorario", "Dt.Lan", 120}, {"pvcod", "Número", 65}, {"subtotal", "Sub Total", 80},
                   {"pvvlfrete", "Vl. Frete", 70}, {"pvvltotal", "Total", 80}, {"pvvltotalate", "Vl.Atendido", 80},
                   {"tccod", "Cód.Cob", 55}, {"cob", "Cob", 40}, {"tcdes", "Cobrança", 120},
                   {"plpgcod", "Cód.Pl.Pg.", 60}, {"plpg", "Pl.Pg.", 110}, {"pvcarcod", "Carreg", 55},
                   {"pvsta", "Sta", 35}, {"opnfcod", "Cod. Operação", 70}, {"opnfdes", "Operação", 150},
                   {"fantasia", "Fantasia", 150}, {"rca", "Vendedor", 150}, {"localidade", "Localidade", 120},
                   {"cidade", "Cidade", 120}, {"uf", "UF", 30}, {"pvcadusuparcod", "Cód.Usuário", 60},
                   {"funcionario", "Usuário", 150}})
                .Em(&F::DBGridB).Colunas(3).Esticada(),
          Fim(),
          Linha(),
          Grupo("GroupBoxLegenda", "Legenda das Cores do Pedidos").Colunas(3),
            Rotulo("LabelBloqueado", "Bloqueado").Estilo("color: red;"),
            Rotulo("LabelPromocao", "Em Promoção").Estilo("color: purple;"),
            Rotulo("LabelPedidoNF", "Pedido - NF").Estilo("color: green;"),
            Rotulo("LabelPedidoCF", "Pedido - CF").Estilo("color: blue;"),
            Espaco(),
          Fim(),
          Linha(),
          Grupo("GroupBoxItens", "Itens").Colunas(2),
            tavoren::Grade("DBGrid3", "pvi",
                  {{"proref", "Ref.", 60}, {"pviprocod", "Produto", 60}, {"prodes", "Descrição", 220},
                   {"pviuvedes", "Embalagem", 90}, {"pviuveun", "UN", 35}, {"uvecodbar", "Cod. Barras", 110},
                   {"pviqtde", "Qtde Pedido", 75}, {"pviqtdeate", "Qtde At.", 70}, {"pviqtdeatecar", "Qtde At Car.", 75},
                   {"pvivltab", "Valor Tabela", 80}, {"pvivlven", "Valor Venda", 80}, {"pvivlfrete", "Vl. Frete", 70},
                   {"pvivltotal", "Valor Total", 85}})
                .Em(&F::DBGrid3).Colunas(2),
          Fim(),
          Grupo("GroupBoxObs", "Observação").LarguraMaxima(320),
            Memo("MemoObsCX", "", "").Em(&F::MemoObsCX).SomenteLeitura(),
          Fim(),
        Fim(),

        Pagina("TabDesdobramento", "Desdobramento").Em(&F::TabDesdobramento),
        Fim(),

        Pagina("TabDemonstrativo", "Demonstrativo de desdobramento"),
          Grupo("GroupBoxFiltros", "Filtros").Colunas(4).LarguraMaxima(700),
            Rotulo("LabelDtEfet", "Dt.Efetivação"),
            SeletorData("DtEfet").Em(&F::DtEfet),
            Linha(),
            Edit("EditEmp", "Empresa").LarguraMaxima(80).Em(&F::EditEmp).Lookup(Empresa, "bbEmp", {{"EditEmpDes", 3}}),
            Linha(),
            Comando("bbImprimir", "&Imprimir").AoClicar(&F::bbImprimirClick),
          Fim(),
          Esticar(),
        Fim(),
        Fim(),
    };
    // The reference stays valid because t is static. The grids name their sources as text, "pv"
    // for the orders and "pvi" for the items, and their columns likewise, so a column renamed in a
    // select must be renamed here by hand; the compiler will not notice the difference.
    return t;
}

} // namespace tavoren
