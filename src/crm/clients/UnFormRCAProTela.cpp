// A representative's products: components in screen order; the behaviour is in UnFormRCAPro.cpp.

#include "UnFormRCAPro.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

// Expands to three list entries for one level of the hierarchy. The button is a plain Botao
// because TFormRCAPro's constructor gives the four levels to TCriadorLookUpDepartamentalizacao.
// There is no trailing comma, so each use supplies its own.
#define NIVEL(edit, titulo, botao, descricao)                                                                         \
    Edit(edit, titulo).LarguraMaxima(80), Botao(botao, "..."), Descricao(descricao).Colunas(2)

// Other code depends on names in here: kNiveis finds the level controls by theirs, and modo()
// disables the buttons whose direct parent is "GroupBoxFiltros". Renaming one, or moving a button
// into another group, breaks that link without a compile error.
const TDeclaracaoTela& DeclaracaoFormRCAPro()
{
    using F = TFormRCAPro;
    // "chk" must stay the grid's first column, since the constructor turns column 0 into the
    // marking column. "rcapro" must equal the source name passed to Construir. The query's uvecod
    // and modificado are left out of the grid but remain in the dataset.
    static const TDeclaracaoTela t{
        Tela("FormRCAPro", "Restrição de Produtos").Dimensoes(1000, 640).Margens(4),
        Painel("ToolBar1"),
          Botao("tbSelecionar", "&Selecionar").LarguraMinima(70).Em(&F::tbSelecionar)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->tbSelecionarClick(); }),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).Em(&F::tbAlterar).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).Em(&F::tbGravar)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->tbGravarClick(); }),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->close(); }),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "RESTRIÇÃO DE PRODUTOS [v15.08.27.01]").Colunas(8),
        Linha(),
        Grupo("GroupBoxFiltros", "").Colunas(8),
          Edit("EditRCA", "RCA").LarguraMaxima(80).Em(&F::EditRCA)
              .Lookup(Lookups::VendedorQualquer, "sbRCA", {{"EditRCADes", 2}}),
          Edit("EditForn", "Fornecedor").LarguraMaxima(80).Em(&F::EditForn)
              .Lookup(Lookups::Fornecedor, "sbForn", {{"EditFornDes", 2}}),
          Linha(),
          NIVEL("EditDepCod", "Departamento", "bbDep", "EditDepDes"),
          NIVEL("EditSecpCod", "Seção", "bbSecp", "EditSecpDes"),
          Linha(),
          NIVEL("EditCatCod", "Categoria", "bbCat", "EditCatDes"),
          NIVEL("EditScatCod", "SubCategoria", "bbScat", "EditScatDes"),
          Linha(),
          Edit("EditMarca", "Marcas").LarguraMaxima(80).Em(&F::EditMarca)
              .Lookup(Lookups::Marca, "sbMarca", {{"EditMarcaDes", 2}}),
          Edit("EditFam", "Família").LarguraMaxima(80).Em(&F::EditFam)
              .Lookup(Lookups::Familia, "sbFam", {{"EditFamDes", 2}}),
        Fim(),
        Linha(),
        Grade("DBGrid1", "rcapro",
              {{"chk", "", 30}, {"estprocod", "Produto", 70}, {"proref", "Referência", 100},
               {"prodes", "Descrição", 360}, {"uvedes", "Embalagem", 160}})
            .Colunas(8).Esticada().Em(&F::DBGrid1),
    };
    // Built once and shared, so it must hold nothing that belongs to a single form.
    return t;
}

} // namespace tavoren
