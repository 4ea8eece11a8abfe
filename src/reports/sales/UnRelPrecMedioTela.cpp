// The average price screens: every component, its caption and place. The behaviour is in UnRelPrecMedio.cpp.

#include "UnRelPrecMedio.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QDateEdit>

namespace tavoren {

namespace {

using B = TFrmRelPrecoMedioBase;

// Filter fields shared by both screens, spliced into each declaration's element list. The group
// box opened here isn't closed: the screen that expands it appends its own fields and then writes
// the closing Fim(), so dropping that Fim() would leave the box open. The last element has no
// trailing comma, so the user supplies it. The fields are bound through B, to members of the base
// class, which lets the base read them for either screen. Write no line comment inside: the
// backslashes join the lines first, so it would swallow the rest of the macro.
#define FILTROS_PRECO_MEDIO                                                                                           \
    Grupo("GroupBox1", "").Colunas(6),                                                                                \
        Edit("EditDeppCod", "Departamento").LarguraMaxima(90).Em(&B::EditDeppCod)                                    \
            .Lookup(Lookups::DepartamentoProduto, "bbDepP", {{"EditDepPDes", 3}}),                                   \
        Linha(),                                                                                                      \
        Edit("EditSecpCod", "Seção").LarguraMaxima(90).Em(&B::EditSecpCod)                                           \
            .Lookup(Lookups::SecaoDepartamento, "bbSec", {{"EditSecpDes", 3}}),                                      \
        Linha(),                                                                                                      \
        Edit("EditCatCod", "Categoria").LarguraMaxima(90).Em(&B::EditCatCod)                                         \
            .Lookup(Lookups::CategoriaHierarquia, "bbCat", {{"EditCatDes", 3}}),                                     \
        Linha(),                                                                                                      \
        Edit("EditSCatCod", "SubCategoria").LarguraMaxima(90).Em(&B::EditSCatCod)                                    \
            .Lookup(Lookups::SubCategoria, "bbSCat", {{"EditSCatDes", 3}}),                                          \
        Linha(),                                                                                                      \
        Edit("EditSegCod", "Segmento").LarguraMaxima(90).Em(&B::EditSegCod)                                          \
            .Lookup(Lookups::Segmento, "bbSeg", {{"EditSegDes", 3}}),                                                \
        Linha(),                                                                                                      \
        Edit("EditPro", "Produto").LarguraMaxima(90).Em(&B::EditPro)                                                 \
            .Lookup(Lookups::ProdutoMarcaVenda, "bbPro", {{"EditProDes", 3}, {"Edit2", 1}}),                         \
        Linha(),                                                                                                      \
        Edit("EditForCod", "Principal").LarguraMaxima(90).Em(&B::EditForCod)                                         \
            .Lookup(Lookups::FornecedorDeProduto, "bbForn", {{"EditForDes", 3}}),                                    \
        Linha(),                                                                                                      \
        Edit("EditForAltCod", "Alternativo").LarguraMaxima(90).Em(&B::EditForAltCod)                                 \
            .Lookup(Lookups::FornecedorAlternativoDeProduto, "bbForAlt", {{"EditForAltDes", 3}}),                    \
        Linha()

// Unlike the filter macro, this block is complete: the panel opened first is closed by its own
// Fim(), so it can stand anywhere between two top-level elements. The handlers are members of the
// base class, so the same click code serves both screens and reaches what differs between them
// through the virtual methods Selecao, SelecaoTotais and Projeto. A button wanted on just one
// screen belongs in that screen's declaration, not here.
#define BARRA_PRECO_MEDIO                                                                                             \
    Painel("ToolBar1"),                                                                                               \
        Botao("ToolButton1", "&Selecionar").LarguraMinima(80).AoClicar(&B::ToolButton1Click),                        \
        Botao("ToolButton4", "Exportar").LarguraMinima(80).AoClicar(&B::ToolButton4Click),                           \
        Botao("tbImprimir", "&Imprimir").LarguraMinima(80).AoClicar(&B::tbImprimirClick),                            \
        Botao("tbAjuda", "A&juda").LarguraMinima(60),                                     \
        Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&B::tbSairClick), Espaco(), Fim(), Linha()

} // namespace

// Describes the screen as data; no widget is created by this call. The elements are read in
// sequence: toolbar, shared filters, the period and ordering fields that complete the filter box,
// the grid, and the totals label bound to Panel1.
const TDeclaracaoTela& DeclaracaoFrmRelPrecMedio()
{
    using F = TFrmRelPrecMedio;
    // Static because the base form keeps a reference to its declaration in m_declaracao, which
    // must stay valid as long as a form exists. It is built on the first call and shared by later
    // ones, so it can hold nothing that belongs to one window: the widgets are named by member
    // pointers such as &F::DTP1Qui, which are applied to a particular form later. F is used for
    // the members this form adds, B for the inherited ones.
    static const TDeclaracaoTela t{
        Tela("FrmRelPrecMedio", "Relatório de Preço Médio").Dimensoes(1100, 700).Margens(4),
        BARRA_PRECO_MEDIO,
        FILTROS_PRECO_MEDIO,
          Rotulo("LabelData", "Data"), SeletorData("DTP1Qui").Em(&F::DTP1Qui), Rotulo("LabelA", "a"),
          SeletorData("DTP2Qui").Em(&F::DTP2Qui), Linha(),
          Combo("ComboOrdem", "", "Ordenar por:")
              .Itens({QStringLiteral("Codigo"), QStringLiteral("Descrição"), QStringLiteral("Operação"),
                      QStringLiteral("tipo de Operação"), QStringLiteral("Qtde"), QStringLiteral("Valor"),
                      QStringLiteral("Média")})
              .Em(&B::ComboOrdem),
          Check("CheckBox1", "", "Crescente").Em(&B::CheckBox1), Espaco(),
        Fim(), Linha(),
        tavoren::Grade("DBGrid1", "relest",
              {{"nfipprocod", "Produto", 60}, {"prodes", "Descrição", 300}, {"nfopnfcod", "Operação NF", 101},
               {"opnfdes", "Descrição", 240}, {"opnftopnfcod", "tipo", 40}, {"qtde", "Qtde", 80},
               {"valor", "Valor", 90, ColunaDinheiro}, {"media", "Média(Valor/Qtde)", 110, ColunaDinheiro}})
            .Esticada().Em(&B::DBGrid1),
        Linha(),
        Rotulo("Panel1", "").Em(&B::Panel1),
    };
    // The caller gets the static object itself, not a copy, so two open windows of this form share
    // one description.
    return t;
}

// Same skeleton as the other screen, with more filters before the closing Fim() and the Natureza
// options placed outside the filter box. The grid has no operation columns and adds the weight
// instead.
const TDeclaracaoTela& DeclaracaoFrmRelNFI()
{
    using F = TFrmRelNFI;
    // The filter structure keeps these choices as integers and notes their captions in the same
    // order as the items here, so items can't be reordered or inserted on one side alone. Counting
    // from 0, "Dt. Emissão" is 1 in ComboData and "Diferente" is 2 in ComboUF. ComboOrdem has a
    // shorter list than on the other screen: position 4 is "Média" here but "Qtde" there, so one
    // Ordem value doesn't mean the same column in both selections. The grid's field names have to
    // be columns of the statement behind "relest".
    static const TDeclaracaoTela t{
        Tela("FrmRelNFI", "Relatório de Preço Médio").Dimensoes(1100, 720).Margens(4),
        BARRA_PRECO_MEDIO,
        FILTROS_PRECO_MEDIO,
          Rotulo("LabelData", "Data"), SeletorData("Dti").Em(&F::Dti), Rotulo("LabelA", "a"),
          SeletorData("Dtf").Em(&F::Dtf), Check("CheckQData", "", "Qualquer Data").Em(&F::CheckQData),
          Combo("ComboData", "", "")
              .Itens({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Emissão"), QStringLiteral("Dt. Saída")})
              .Em(&F::ComboData),
          Linha(),
          Combo("ComboEspecie", "", "Operações")
              .Itens({QStringLiteral("GC e C"), QStringLiteral("GC e G"), QStringLiteral("G e C"), QStringLiteral("G"),
                      QStringLiteral("GC"), QStringLiteral("C")})
              .Em(&F::ComboEspecie),
          Combo("ComboUF", "", "UF").Itens({QStringLiteral("Todas"), QStringLiteral("Igual"), QStringLiteral("Diferente")})
              .Em(&F::ComboUF),
          Edit("EditUF").LarguraMaxima(40).Em(&F::EditUF),
          Linha(),
          Combo("ComboOrdem", "", "Ordenar por:")
              .Itens({QStringLiteral("Codigo"), QStringLiteral("Descrição"), QStringLiteral("Qtde"),
                      QStringLiteral("Valor"), QStringLiteral("Média")})
              .Em(&B::ComboOrdem),
          Check("CheckBox1", "", "Crescente").Em(&B::CheckBox1), Espaco(),
        Fim(), Linha(),
        Opcoes("rdNatureza", "", "Natureza").Itens({QStringLiteral("Entrada"), QStringLiteral("Saída")}).ColunasItens(2)
            .Em(&F::rdNatureza),
        Linha(),
        tavoren::Grade("DBGrid1", "relest",
              {{"nfipprocod", "Cod.", 60}, {"prodes", "Descrição", 300}, {"qtde", "Qtde.", 80},
               {"valor", "Valor", 90, ColunaDinheiro}, {"media", "Média", 90, ColunaDinheiro}, {"peso", "Peso Total", 90}})
            .Esticada().Em(&B::DBGrid1),
        Linha(),
        Rotulo("Panel1", "").Em(&B::Panel1),
    };
    // Returned by reference for the same reason as above: the form holds on to this object after
    // its constructor ends.
    return t;
}

#undef FILTROS_PRECO_MEDIO
#undef BARRA_PRECO_MEDIO

} // namespace tavoren
