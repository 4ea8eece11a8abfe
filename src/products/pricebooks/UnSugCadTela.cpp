// The registration suggestion by price book: every component, its caption and place. The behaviour is in
// UnSugCad.cpp.

#include "UnSugCad.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Returns one shared description of the window, built on the first call, which TFrmSugCad's
// constructor hands to Construir. Component names are part of the contract: habilitar finds
// tbImprimir and tbExportar by name, the constructor does the same with EditLPDes, and "sugcad" is
// the key that ties the grid to DSSugCad. Renaming one here means changing UnSugCad.cpp as well.
const TDeclaracaoTela& DeclaracaoFrmSugCad()
{
    using F = TFrmSugCad;
    using namespace Lookups;
    // Each Painel or Grupo stays open until its Fim(), so the two must balance. The order of
    // RgCanal's items matters, because Selecionar uses the chosen index to pick "TL", "BL" or
    // "AV": Balcão is item 1 and gives "BL". The grid's fields are aliases or columns of
    // SQLSugCad's select; of those shown, the constructor makes just x, vun and vcx editable. The
    // title combo gets two items here, but the constructor then leaves it with none chosen.
    static const TDeclaracaoTela t{
        Tela("FrmSugCad", "Imprimir Sugestão de Cadastro").Dimensoes(1100, 720).Margens(4),
        Painel("ToolBar1"),
          Botao("ToolButton1", "&Selecionar").LarguraMinima(80).AoClicar(&F::ToolButton1Click),
          Botao("tbExportar", "Exportar").LarguraMinima(80).AoClicar(&F::tbExportarClick),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(80).AoClicar(&F::tbImprimirClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxLivro", "").Colunas(6),
          Edit("EditLP", "Livro").LarguraMaxima(90).Em(&F::EditLP).Lookup(LivroPreco, "bbLP", {{"EditLPDes", 3}}),
          Linha(),
          Combo("ComboBoxTitulo", "", "Título")
              .Itens({QStringLiteral("Sugestão de Cadastro"), QStringLiteral("Tabela de Preço")})
              .Em(&F::ComboBoxTitulo),
          Check("checkContribuinte", "", "Contribuinte").Em(&F::checkContribuinte),
          Espaco(),
        Fim(), Linha(),
        Opcoes("RgCanal", "", "Canal de Atendimento")
            .Itens({QStringLiteral("Telemarketing"), QStringLiteral("Balcão"), QStringLiteral("Força de Vendas (Paml)")})
            .ColunasItens(3).Em(&F::RgCanal),
        Linha(),
        Grupo("GroupBoxFiltros", "Filtros").Colunas(8),
          Edit("EditDepCod", "Departamento").LarguraMaxima(80).Em(&F::EditDepCod)
              .Lookup(DepartamentoProduto, "bbDepP", {{"EditDepDes", 2}}),
          Edit("EditSecpCod", "Seção").LarguraMaxima(80).Em(&F::EditSecpCod)
              .Lookup(SecaoDepartamento, "bbSec", {{"EditSecpDes", 2}}),
          Linha(),
          Edit("EditCatCod", "Categoria").LarguraMaxima(80).Em(&F::EditCatCod)
              .Lookup(CategoriaHierarquia, "bbCat", {{"EditCatDes", 2}}),
          Edit("EditScatCod", "SubCategoria").LarguraMaxima(80).Em(&F::EditScatCod)
              .Lookup(SubCategoria, "bbSCat", {{"EditScatDes", 2}}),
          Linha(),
          Edit("EditSegCod", "Segmento").LarguraMaxima(80).Em(&F::EditSegCod)
              .Lookup(Segmento, "bbRelSeg", {{"EditSegDes", 2}}),
          Edit("EditMarca", "Marca").LarguraMaxima(80).Em(&F::EditMarca).Lookup(Marca, "bbMarca", {{"EditMarcaDes", 2}}),
          Linha(),
          Edit("EditFor", "Fornecedor").LarguraMaxima(80).Em(&F::EditFor).Lookup(Fornecedor, "bbFor", {{"EditForDes", 2}}),
        Fim(), Linha(),
        tavoren::Grade("DBGrid1", "sugcad",
              {{"x", "X", 24}, {"uve_cod_barras", "Código de Barras", 134}, {"prodes", "Produto", 300},
               {"proref", "Referência", 90}, {"uvemult", "Mult", 39}, {"vun", "Preço UN", 90, ColunaDinheiro},
               {"vcx", "Preço CX", 97, ColunaDinheiro}})
            .Esticada().Em(&F::DBGrid1),
    };
    return t;
}

} // namespace tavoren
