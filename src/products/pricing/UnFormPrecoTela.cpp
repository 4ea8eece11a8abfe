/*
 * Describes the whole pricing screen as one flat list of items that the screen builder turns into
 * widgets: title, button bar, a page control with the filter page and the pricing page, and a
 * progress panel. Clicks and member widgets are bound to TFormPreco by member pointers, grids to
 * their data by the source names "pro", "preco" and "sim". The filter page and the simulation box
 * come from templates given the form's type, so the box binds to this form's members too.
 */
#include "UnFormPreco.h"
#include "UnFormPrecoSimulacao.h"
#include "UnFrameFormPrecoFiltros.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QTabWidget>

namespace tavoren {

// The item order is the layout: Fim() closes the nearest open container and Linha() starts a new
// row. DBGrid1 and DBGrid2 both read "preco": the narrow one, at most 300 wide, keeps the book's
// code and name in view beside the costs, taxes, margins and prices of the same rows in the wide
// one. Field names are plain text, so a misspelt one isn't caught by the compiler, while a renamed
// handler is.
const TDeclaracaoTela& DeclaracaoFormPreco()
{
    using F = TFormPreco;
    // Juntar joins five pieces, and containers span them: PageControl1 opens in the first,
    // TabPrecificacao in the third, and both are closed by the two Fim() after lbLegenda in the
    // last. Moving or dropping a piece can therefore shift the nesting of what follows.
    // GrupoSimulacaoEmbalagens needs F to have gbSimulacao, DBGridSim and rgPrecoBaseClick; its
    // group closes itself, so the key legend below it lies in the page, not in the box.
    static const TDeclaracaoTela d = TDeclaracaoTela::Juntar({{
        Tela("FormPreco", "Precificação").Dimensoes(1280, 720).Margens(4),
        Faixa("PanelTitulo", "PRECIFICAÇÃO [v23.12.04.01]"), Linha(),
        Painel("PanelBarra"),
          Botao("bbSel", "&Selecionar").LarguraMinima(80).AoClicar(&F::bbSelClick),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick),
          Botao("bbLimpar", "&Limpar Filtros").LarguraMinima(90).AoClicar(&F::bbLimparClick),
          Botao("bbCopiarLivro", "Copiar Livro").LarguraMinima(90).AoClicar(&F::bbCopiarLivroClick),
          Botao("ToolButton1", "&Exportar").LarguraMinima(70).AoClicar(&F::ToolButton1Click),
          Botao("tbImprimir", "&Impr.Livro").LarguraMinima(70).AoClicar(&F::tbImprimirClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        },
        PaginaFiltrosPrecificacao<F>(), {
        Pagina("TabPrecificacao", "Precificação").Fonte("pro"),
          Grupo("GroupBoxProdutos", "Produtos").Esticada(),
            Grade("DBGrid6", "pro",
                  {{"procod", "Código", 60}, {"proref", "Ref", 80}, {"uvecodbar", "Cód.Barra (F6)", 110},
                   {"prodes", "Descrição", 300}, {"uvedes", "Embalagem", 90}, {"proncm", "NCM", 80},
                   {"marcasdes", "Marca", 120}, {"qtdetotal", "Est. Total", 80}})
                .Em(&F::DBGrid6).Esticada(),
            Linha(),
            Rotulo("lbQtdeProd", "").Em(&F::lbQtdeProd),
          Fim(), Linha(),
          Grupo("GroupBoxLivros",
                "Tributação (Botão direito para mais detalhes) | Composição de Precificação (F2)").Esticada(),
            Grade("DBGrid1", "preco", {{"chk", " ", 24}, {"lpcod", "Cód.Livro", 60}, {"lpdes", "Livro de Preço", 160},
                                       {"lpuf", "UF", 30}})
                .Em(&F::DBGrid1).LarguraMaxima(300),
            Grade("DBGrid2", "preco",
                  {{"estdtultentr", "Dt Ult Entrada", 80}, {"estvlnfultentr", "Valor NF", 80},
                   {"estvlfreteultentr", "Frete", 70}, {"estvlipiultentr", "IPI", 70},
                   {"estvlstultentr", "Subst Trib", 70}, {"estvloutrosultentr", "Vl Outros", 70},
                   {"estvloutrosdespfornultentr", "Outras Desp. Compra", 80}, {"estvldescultentr", "Desconto", 70},
                   {"estcustocompra", "Custo Compra", 80}, {"estvlcredpiscofinsultentr", "Vl. Cred PIS/COFINS", 80},
                   {"custocontabil", "Custo Contábil", 80}, {"precoperccom", "% Comissão", 70},
                   {"lppercfrete", "% Frete", 60}, {"precopercoutrasdespvenda", "Outras Desp. Ven", 70},
                   {"gtaliqefet", "% ICMS", 60}, {"cstpiscofins_aliq_pis", "% PIS", 60},
                   {"cstpiscofins_aliq_cofins", "% COFINS", 60}, {"percfederal", "% Outros Impostos", 70},
                   {"emppercirpj", "%IRPJ", 55}, {"empperccsll", "%CSLL", 55}, {"emppercdespfixa", "% Desp. Fixa", 70},
                   {"pmz", "PMZ", 70}, {"precomargideal", "% Marg. Ideal", 70}, {"vlvendaideal", "Preço Ideal", 80},
                   {"precovlvendafuturo", "Preço Futuro", 80}, {"margfuturo", "% Marg. Futuro", 70},
                   {"precovlvendaatual", "Preço Atual", 80}, {"margatual", "% Marg. Atual", 70},
                   {"precodesc", "% Desc", 55}, {"precoaum", "% Aum", 55}, {"precopercncontr", "% Não Contr.", 70},
                   {"atualizado", "Atualizado", 60}})
                .Em(&F::DBGrid2).Esticada(Qt::Horizontal),
          Fim(), Linha(),
          Painel("PanelLegenda"),
            Rotulo("lbLegTrib", "Produtos com NCM tributado"), Rotulo("lbLegNaoTrib", "Produtos com NCM não tributado"),
            Rotulo("lbLegVinc", "\u25CE Livro Vinculado"), Rotulo("lbLegMenor", "\u25BC Preço Menor que o Preço ideal"),
            Rotulo("lbLegMaior", "\u25B2 Preço Maior que o Preço ideal"),
            Botao("bbSim", "Abrir Simulação (F1)").AoClicar(&F::bbSimClick),
            Espaco(),
          Fim(), Linha(),
        },
        GrupoSimulacaoEmbalagens<F>(), {
          Linha(),
          Rotulo("lbLegenda",
                 "[F1 -> Simulação][F2 -> Preficação][F3->Marcar][F4->Desmarcar][F5->Mudar de Grid]"
                 "[F7->Pr.Sugerido = Pr.Futuro]"),
        Fim(),
        Fim(), Linha(),
        Painel("PanelProgress").Em(&F::PanelProgress),
          Rotulo("lbPro", "").Em(&F::lbPro), Controle<QProgressBar>("ProgressBar1").Em(&F::ProgressBar1),
        Fim(),
    }});
    // Built on the first call and then shared: callers get a reference to the same list, which
    // lives until the program ends.
    return d;
}

} // namespace tavoren
