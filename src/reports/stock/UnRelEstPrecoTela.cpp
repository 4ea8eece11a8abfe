// The stock with prices screen: every component, its caption and place. The behaviour is in UnRelEstPreco.cpp.

#include "UnRelEstPreco.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Describes the screen as data, which the form's constructor hands to Componentes.Construir. Each
// Em(&F::member) ties a component to the form pointer that the rest of the class uses, so a
// component without it, such as tbExportar, has to be looked up by its name.
const TDeclaracaoTela& DeclaracaoFrmRelEstPreco()
{
    using F = TFrmRelEstPreco;
    using namespace Lookups;
// One row of the product hierarchy: code box, search button, description and line break. The edit
// argument serves twice, as the component's name through #edit and as the member &F::edit, so it
// must be spelled exactly like the member. No Lookup is attached here, unlike the other code
// boxes, because the constructor passes these three components per level to
// TCriadorLookUpDepartamentalizacao.
#define NIVEL(edit, titulo, botao, descricao)                                                                         \
    Edit(#edit, titulo).LarguraMaxima(90).Em(&F::edit), Botao(botao, "..."), Descricao(descricao).Colunas(3), Linha()
    // The order of entries is the layout, and each Painel, Grupo, Abas and Pagina needs its own
    // Fim. Combo items are read by index in SQLRelEstPreco::Produto, so inserting or moving one
    // changes the filter: "Qtde=0" is index 2 of ComboQtde and picks " and estqtde = 0". The page
    // order counts too, as index 1 of PageControl1 means per supplier and index 1 of PageControl2
    // is the result. Grid columns must name fields returned by PorProduto or PorFornecedor. Panel2
    // lies outside PageControl1, so the totals stay visible on both result pages.
    static const TDeclaracaoTela t{
        Tela("FrmRelEstPreco", "Relatório de Estoque - Preços").Dimensoes(1100, 680).Margens(4),
        Faixa("Panel5", "REL. POSIÇÃO DO ESTOQUE [V15.01.26.01]"), Linha(),
        Painel("ToolBar1"),
          Botao("ToolButton1", "&Selecionar").LarguraMinima(80).AoClicar(&F::ToolButton1Click),
          Botao("tbExportar", "Exportar").LarguraMinima(80).AoClicar(&F::tbExportarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Abas("PageControl2").Esticada().Em(&F::PageControl2),
        Pagina("TabSheet3", "Filtros"),
          Grupo("GroupBoxFiltros", "").Colunas(6),
            Edit("EditLP", "Livro").LarguraMaxima(90).Em(&F::EditLP).Lookup(LivroPreco, "bbLP", {{"EditLPDes", 3}}),
            Linha(),
            Edit("EditAV2", "Fornecedor").LarguraMaxima(90).Em(&F::EditAV2)
                .Lookup(Fornecedor, "bbAv2", {{"EditAVDes2", 3}}),
            Linha(),
          Fim(), Linha(),
          Grupo("GroupBoxDepartamentalizacao", "Departamentalização").Colunas(6),
            NIVEL(EditRelDepCod, "Departamento", "bbDepP", "EditRelDepDes"),
            NIVEL(EditRelSecpCod, "Seção", "bbSec", "EditRelSecpDes"),
            NIVEL(EditRelCatCod, "Categoria", "bbCat", "EditRelCatDes"),
            NIVEL(EditRelScatCod, "SubCategoria", "bbSCat", "EditRelScatDes"),
            Edit("EditMarcasCod", "Marcas").LarguraMaxima(90).Em(&F::EditMarcasCod)
                .Lookup(Marca, "bbMarcas", {{"EditMarcasDes", 3}}),
          Fim(), Linha(),
          Painel("Panel1"),
            Combo("ComboV", "", "").Itens({QStringLiteral("Custo"), QStringLiteral("Valor de Venda")}).Em(&F::ComboV),
            Combo("ComboFlagV", "", "")
                .Itens({QStringLiteral("Superior a :"), QStringLiteral("Inferior a   :")}).Em(&F::ComboFlagV),
            Edit("EditValor").LarguraMaxima(90).Em(&F::EditValor),
            Espaco(),
          Fim(), Linha(),
          Combo("ComboQtde", "", "Qtde.:")
              .Itens({QStringLiteral(" "), QStringLiteral("Qtde>0"), QStringLiteral("Qtde=0"), QStringLiteral("Qtde<0")})
              .Em(&F::ComboQtde),
          Combo("ComboBox1", "", "Estoque mínimo")
              .Itens({QStringLiteral(" Qtde>Estoque mínimo"), QStringLiteral("Qtde=Estoque mínimo"),
                      QStringLiteral("Qtde<Estoque mínimo")})
              .Em(&F::ComboBox1),
          Combo("cbEstoque", "", "Estoque")
              .Itens({QStringLiteral("Todos"), QStringLiteral("Com Estoque"), QStringLiteral("Sem Estoque")})
              .Em(&F::cbEstoque),
          Linha(),
          Check("CheckDispVen", "", "Disponíveis p/ Venda").Em(&F::CheckDispVen),
          Edit("EditSemVenda", "Sem venda a:").LarguraMaxima(60).Em(&F::EditSemVenda),
          Espaco(),
          Esticar(),
        Fim(),
        Pagina("TabSheet4", "Resultado"),
          Abas("PageControl1").Esticada().Em(&F::PageControl1),
          Pagina("TabSheet1", "por Produto"),
            tavoren::Grade("DBGrid1", "pro",
                  {{"estprocod", "Código", 60}, {"proref", "Referência", 80}, {"prodes", "Descrição", 240},
                   {"uvedes", "Embalagem", 110}, {"uveun", "UN", 35}, {"estqtde", "Qtde", 70},
                   {"embcompra", "Emb.Compra", 75}, {"qtdedisp", "Qtde. Disp.", 75}, {"estqtdemin", "Estoque mínimo", 80},
                   {"estcustocompra", "C. Compra", 80, ColunaDinheiro}, {"estcustoreal", "C. Real", 80, ColunaDinheiro},
                   {"precovlvendaatual", "Vlr. Venda", 80, ColunaDinheiro},
                   {"total", "Vlr Venda*Qtde", 95, ColunaDinheiro}})
                .Esticada().Em(&F::DBGrid1),
          Fim(),
          Pagina("TabSheet2", "por Fornecedor"),
            tavoren::Grade("DBGrid2", "forn",
                  {{"fpeforparcod", "Fornecedor", 70}, {"par_forn_pardes", "Nome", 260},
                   {"estcustoreal", "C. Real", 90, ColunaDinheiro}, {"estcustocompra", "C. Compra", 90, ColunaDinheiro},
                   {"precovlvendaatual", "Vlr Venda", 90, ColunaDinheiro}, {"total", "Total", 100, ColunaDinheiro}})
                .Esticada().Em(&F::DBGrid2),
          Fim(),
          Fim(),
          Rotulo("Panel2", "").Em(&F::Panel2),
        Fim(),
        Fim(),
    };
#undef NIVEL
    // The static is built on the first call and shared by later ones, so the reference stays valid
    // after the function returns and must be treated as common to all instances of the form.
    return t;
}

} // namespace tavoren
