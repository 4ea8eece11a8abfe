// The stock report screen: every component, its caption and place. The behaviour is in UnRelEst.cpp.

#include "UnRelEst.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Returns the one shared description of the screen, built on the first call. The captions and item
// texts are what the user sees, while the first argument of each entry is the component's name.
const TDeclaracaoTela& DeclaracaoFrmRelEst()
{
    using F = TFrmRelEst;
    using namespace Lookups;
// Expands to a whole hierarchy row, where #edit gives the component's name and &F::edit the member
// that receives it. F is resolved where the macro is used, so it means the alias declared in this
// function. These rows carry a plain button and description instead of a Lookup, so the search
// behaviour has to be attached by the form.
#define NIVEL(edit, titulo, botao, descricao)                                                                         \
    Edit(#edit, titulo).LarguraMaxima(90).Em(&F::edit), Botao(botao, "..."), Descricao(descricao).Colunas(3), Linha()
    static const TDeclaracaoTela t{
        Tela("FrmRelEst", "Imprimir Relatório de Estoque").Dimensoes(1000, 680).Margens(4),
        Faixa("PanelTitulo", "RELAÇÃO ESTOQUE [v22.10.10.01]"), Linha(),
        Painel("ToolBar1"),
          Botao("ToolButton1", "&Selecionar").LarguraMinima(80).AoClicar(&F::ToolButton1Click),
          Botao("tbExportar", "Exportar").LarguraMinima(80).AoClicar(&F::tbExportarClick),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(80).AoClicar(&F::tbImprimirClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBox1", "Filtros").Colunas(6),
          Edit("EditEmp", "Empresa").LarguraMaxima(90).Em(&F::EditEmp).Lookup(Empresa, "bbEmp", {{"EditEmpDes", 3}}),
          Linha(),
          Edit("EditProCod", "Produto").LarguraMaxima(90).Em(&F::EditProCod)
              .Lookup(ProdutoEmbalagemPrincipal, "bbPro", {{"EditProDes", 3}}),
          Linha(),
          Edit("EditForn", "Fornecedor").LarguraMaxima(90).Em(&F::EditForn).Lookup(Fornecedor, "bbForn", {{"editFornDes", 3}}),
          Linha(),
          Edit("EditMarcasCod", "Marcas").LarguraMaxima(90).Em(&F::EditMarcasCod)
              .Lookup(Marca, "bbMarcas", {{"EditMarcasDes", 3}}),
          Linha(),
          Edit("EditFam", "Família").LarguraMaxima(90).Em(&F::EditFam)
              .Lookup(FamiliaComProduto, "bbFam", {{"EditFamDes", 3}}),
          Linha(),
          NIVEL(EditRelDepCod, "Departamento", "bbDepP", "EditRelDepDes"),
          NIVEL(EditRelSecpCod, "Seção", "bbSec", "EditRelSecpDes"),
          NIVEL(EditRelCatCod, "Categoria", "bbCat", "EditRelCatDes"),
          NIVEL(EditRelScatCod, "SubCategoria", "bbSCat", "EditRelScatDes"),
          Combo("ComboQtde", "", "Qtde.:")
              .Itens({QStringLiteral("Todos"), QStringLiteral("Estoque positivo"), QStringLiteral("Estoque zerado ")})
              .Em(&F::ComboQtde),
          Combo("ComboBox1", "", "Estoque mínimo")
              .Itens({QStringLiteral("Todos"), QStringLiteral("Qtde > Estoque mínimo"), QStringLiteral("Qtde = Estoque mínimo"),
                      QStringLiteral("Qtde < Estoque mínimo")})
              .Em(&F::ComboBox1),
          Combo("cbSituacao", "", "Situação")
              .Itens({QStringLiteral("Todos"), QStringLiteral("Bloqueados"), QStringLiteral("Avariados")})
              .Em(&F::cbSituacao),
          Linha(),
          Combo("ComboOrdem", "", "Ordenar por:")
              .Itens({QStringLiteral("Codigo"), QStringLiteral("Descrição"), QStringLiteral("Referência"), QStringLiteral("Qtde")})
              .Em(&F::ComboOrdem),
          Combo("ComboUve", "", "Embalagem")
              .Itens({QStringLiteral("Todas"), QStringLiteral("Principal"), QStringLiteral("Alternativa")})
              .Em(&F::ComboUve),
          Check("CheckDispVen", "", "Apenas disponíveis p/ Venda").Em(&F::CheckDispVen),
          Check("cbZebrar", "", "Zebrar").Em(&F::cbZebrar),
          Espaco(),
        Fim(), Linha(),
        tavoren::Grade("DBGrid1", "relest",
              {{"estprocod", "Código", 60}, {"proref", "Ref", 80}, {"prodes", "Descrição", 260},
               {"uvedes", "Embalagem", 120}, {"estqtdecont", "Qtde. Cont.", 80}, {"estqtde", "Qtde", 80},
               {"qtdedisp", "Qtde. Disp.", 80}, {"estqtdemin", "Qtde Mín.", 80}})
            .Esticada().Em(&F::DBGrid1),
        Linha(),
        Rotulo("contadorRegistro", "Nº registros: 0").Em(&F::contadorRegistro),
    };
#undef NIVEL
    // The macro is undefined before this point, so its short name does not reach code that
    // follows.
    return t;
}

} // namespace tavoren
