/*
 * Declares, as one nested list of widgets, the screen on which a price book's rows are filtered,
 * priced, simulated and printed, and ties each button to a handler and the main widgets to
 * pointers of TFormPrecificacaoLivro. The tabs hold the filters, the two grids with the packaging
 * simulation beneath them, and the print settings. The filter page and the simulation group come
 * from templates that receive the form type. The list is only a description: it reads no data, and
 * the form's pointers are filled when a screen is built from it.
 */
#include "UnFormPrecificacaoLivro.h"
#include "UnFormPrecoSimulacao.h"
#include "UnFrameFormPrecoFiltros.h"

#include <QProgressBar>
#include <QTabWidget>

namespace tavoren {

// The declaration is a function-local static, so it is built on the first call and later calls
// return the same object. The reference therefore stays valid for the rest of the program, and
// nothing that differs from one window to the next may be put in it.
const TDeclaracaoTela& DeclaracaoFormPrecificacaoLivro()
{
    using F = TFormPrecificacaoLivro;
    // Juntar joins the literal lists and the two template parts in the order written, and they
    // only nest correctly together. TabPrecificacao is opened in the second literal list and
    // closed by the first Fim() after GrupoSimulacaoEmbalagens, which puts the simulation inside
    // that page; a Fim() added or dropped would move what follows to another parent. Both grids
    // name the source "preco", so they show the same rows side by side. The columns of DBGrid1 add
    // up to 519, a little under its fixed width of 540.
    static const TDeclaracaoTela d = TDeclaracaoTela::Juntar({{
        Tela("FormPrecificacaoLivro", "Precificação Livro").Dimensoes(1280, 720).Margens(4),
        Faixa("PanelTitulo", "PRECIFICAÇÃO VAREJO [v23.03.23.01]"), Linha(),
        Painel("PanelBarra"),
          Botao("bbSel", "&Selecionar").LarguraMinima(80).AoClicar(&F::bbSelClick),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick),
          Botao("bbLimpar", "&Limpar Filtros").LarguraMinima(90).AoClicar(&F::bbLimparClick),
          Botao("tbImprimir", "&Impr.Livro").LarguraMinima(70).AoClicar(&F::tbImprimirClick),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        },
        PaginaFiltrosPrecificacao<F>(), {
        Pagina("TabPrecificacao", "Precificação").Fonte("preco"),
          Grupo("GroupBoxPrecos",
                "Tributação (Botão direito para mais detalhes) | Composição de Precificação (F2)").Esticada(),
            Grade("DBGrid1", "preco",
                  {{"chk", " ", 24}, {"proref", "Referência", 65}, {"uvecodbar", "Cód. Barras", 105},
                   {"procod", "Código", 50}, {"prodes", "Descrição", 160}, {"famdes", "Família", 60},
                   {"estqtde", "Estoque", 55}})
                .Em(&F::DBGrid1).Largura(540),
            Grade("DBGrid2", "preco",
                  {{"chk", " ", 24}, {"lpcod", "Cód.Livro", 60}, {"lpdes", "Livro de Preço", 140}, {"lpuf", "UF", 30},
                   {"estdtultentr", "Dt Ult Entrada", 80}, {"estvlnfultentr", "Valor NF", 75},
                   {"estvlfreteultentr", "Frete", 65}, {"estvlipiultentr", "IPI", 65},
                   {"estvlstultentr", "Subst Trib", 65}, {"estvloutrosultentr", "Vl Outros", 65},
                   {"estvloutrosdespfornultentr", "Outras Desp. Compra", 75}, {"estvldescultentr", "Desconto", 65},
                   {"estcustocompra", "Custo Compra", 88}, {"credicms", "Vl Cred. ICMS", 75},
                   {"estvlcredpiscofinsultentr", "Vl. Cred PIS/COFINS", 80}, {"custocontabil", "Custo Contábil", 92},
                   {"precoperccom", "% Comissão", 78}, {"lppercfrete", "% Frete", 60},
                   {"precopercoutrasdespvenda", "Outras Desp. Ven", 70}, {"gtaliqefet", "% ICMS", 60},
                   {"cstpiscofins_aliq_pis", "% PIS", 55}, {"cstpiscofins_aliq_cofins", "% COFINS", 60},
                   {"percfederal", "% Federal", 60}, {"emppercirpj", "%IRPJ", 55}, {"empperccsll", "%CSLL", 55},
                   {"precopercdespfixa", "% Desp. Fixa", 70}, {"pmz", "PMZ", 70},
                   {"precomargideal", "% Marg. Ideal", 88}, {"precomarkupideal", "% Markup Ideal", 98},
                   {"vlvendaideal", "Preço Ideal", 80}, {"precovlvendafuturo", "Preço Futuro", 85},
                   {"margfuturo", "% Marg. Futuro", 92}, {"precovlvendaatual", "Preço Atual", 85},
                   {"margatual", "% Marg. Atual", 88}, {"markupatual", "% MarkUp Atual", 98},
                   {"precodesc", "% Desc", 55}, {"precoaum", "% Aum", 55}, {"precopercncontr", "% Não Contr.", 70}})
                .Em(&F::DBGrid2).Esticada(Qt::Horizontal),
          Fim(), Linha(),
          Painel("PanelLegenda"),
            Rotulo("lbLegTrib", "Produtos com NCM tributado"), Rotulo("lbLegNaoTrib", "Produtos com NCM não tributado"),
            Rotulo("lbLegMenor", "\u25BC Preço Menor que o Preço ideal"),
            Rotulo("lbLegMaior", "\u25B2 Preço Maior que o Preço ideal"),
            Botao("bbSim", "Abrir Simulação (F1)").AoClicar(&F::bbSimClick),
            Espaco(),
            Opcoes("rgFormato", "", "Formato").Itens({"Visualização", "PDF", "Excel(XLS)"}),
            Botao("bbImprLista", "&Impr.Lista").AoClicar(&F::bbImprListaClick),
            Botao("bbImprimirAlteracaoPreco", "&Impr.Alteração").AoClicar(&F::bbImprimirAlteracaoPrecoClick),
          Fim(), Linha(),
        },
        GrupoSimulacaoEmbalagens<F>(), {
        Fim(),
        Pagina("TabConfiguracao", "Configuração"),
          Opcoes("RGModImpr", "", "Imprimir Precificação por:").Itens({"Embalagem de Estoque", "Embalagens de Venda"}),
          Linha(),
          Opcoes("RGLay", "", "Layout de Impressão")
              .Itens({"Layout 1 - Precificação Padrão", "Layout 2 - Data da Ultima Alteração"}),
          Esticar(),
        Fim(),
        Fim(), Linha(),
        Painel("PanelProgress").Em(&F::PanelProgress),
          Rotulo("lbPro", "").Em(&F::lbPro), Controle<QProgressBar>("ProgressBar1").Em(&F::ProgressBar1),
        Fim(), Linha(),
        Rotulo("lbLegenda",
               "[F1 -> Simulação][F2 -> Preficação][F3->Marcar][F4->Desmarcar][F5->Mudar de Grid]"
               "[F7->Pr.Sugerido = Pr.Futuro]"),
    }});
    return d;
}

} // namespace tavoren
