// The label layout register: every component, its caption and place. The behaviour is in UnFormLayEtiqZebra.cpp.

#include "UnFormLayEtiqZebra.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

namespace {
// Given to Ajuste as a plain function, so one adjustment serves all the numeric edits below. It
// takes a bare QWidget and leaves the numeric filtering to TCompCtrl; no range is set here and an
// empty edit is not dealt with, so those cases belong to the code that reads the edit.
void numerico(QWidget* w) { TCompCtrl::Create(w)->FiltrarNumerico(); }
} // namespace

// The screen is one flat list, and its nesting comes from pairs, not from the indentation: Abas,
// Pagina and Painel each open a level that a Fim closes. On each tab the first Fim ends the panel
// of edits, so the grid after it belongs to the page, and the second ends the page; the last Fim
// of the list ends the tabs. A Fim dropped or added moves what follows it to another parent. The
// component names equal the widget members of TFormLayEtiqZebra, so keep the two in step.
const TDeclaracaoTela& DeclaracaoFormLayEtiqZebra()
{
    using F = TFormLayEtiqZebra;
    // One list serves the text tab and the bar code tab, so a given position means the same
    // rotation on both. The order is not by rising angle: position 0 is Normal, 1 is 270º, 2 is
    // 180º and 3 is 90º, so code that works with the position must not take it times 90 as the
    // angle shown. The list is read while the declaration below is first built.
    const QStringList orientacoes{QStringLiteral("Normal"), QStringLiteral("270º"), QStringLiteral("180º"),
                                  QStringLiteral("90º")};
    // Built on the first call and shared by later ones, so nothing that differs from one form to
    // another can go in here. The combos carry an empty field name: no column is tied to them in
    // this list, and lemodelo is declared apart as a Dado without a component. The two "Campo"
    // combos also start without items, because their choices are the columns of the view, which
    // become known when "View" is left and DBEditViewExit runs. Description, port and view are the
    // compulsory fields.
    static const TDeclaracaoTela t{
        Tela("FormLayEtiqZebra", "Layout de Etiqueta Zebra").Dimensoes(900, 620),
        Dado("lecod").TituloCampo("Código"), Dado("leempparcod").TituloCampo("Empresa"), Dado("letipo"),
        Dado("lemodelo"),
        Campo("DBEditDes", "ledes", "Descrição").Tamanho(254).Obrigatorio().Colunas(5),
        Linha(),
        Campo("DBEditPorta", "leporta", "Porta").Tamanho(254).Obrigatorio().Colunas(2).Minusculas(),
        Campo("DBEditView", "leview", "View").Tamanho(254).Obrigatorio().Colunas(2).AoSair(&F::DBEditViewExit),
        Linha(),
        Combo("cbModelo", "", "Modelo")
            .Itens({QStringLiteral("Nenhum"), QStringLiteral("Ppla"), QStringLiteral("Pplb"), QStringLiteral("ZPLII"),
                    QStringLiteral("Epl2")}),
        Campo("DBEditColunas", "lecolunas", "Qtde. Colunas").LarguraMaxima(70).Ajuste(numerico),
        Campo("DBEditDifColunas", "le_dif_colunas", "Espaço entre Colunas").LarguraMaxima(70).Ajuste(numerico),
        Espaco(),
        Linha(),
        Abas("PageControl1").Colunas(7).Esticada(),
        Pagina("TabTextos", "Textos"),
          Painel("PanelTextos"),
            Combo("cbOrientacaoTexto", "", "Orientação").Itens(orientacoes),
            Combo("cbCampoTexto", "", "Campo").Colunas(2),
            Edit("EditFonte", "Fonte").LarguraMaxima(60).Ajuste(numerico),
            Edit("EditMultH", "Multiplicador H").LarguraMaxima(60).Ajuste(numerico),
            Linha(),
            Edit("EditMultV", "Multiplicador V").LarguraMaxima(60).Ajuste(numerico),
            Edit("EditVerticalTexto", "Vertical").LarguraMaxima(60).Ajuste(numerico),
            Edit("EditHorizontalTexto", "Horizontal").LarguraMaxima(60).Ajuste(numerico),
            Edit("EditSubFonte", "Sub-Fonte").LarguraMaxima(60).Ajuste(numerico),
            Edit("EditReverso", "Reverso").Tamanho(1).LarguraMaxima(40).Minusculas(),
            Espaco(),
          Fim(),
          Linha(),
          tavoren::Grade("DBGridTextos", "textos",
                         {{"orientacao", "Orientação", 70}, {"itcampo", "Campo", 160}, {"itfonte", "Fonte", 50},
                          {"itmultiplicadorh", "Mult. H", 55}, {"itmultiplicadorv", "Mult. V", 55},
                          {"itvertical", "Vertical", 60}, {"ithorizontal", "Horizontal", 70},
                          {"itsubfonte", "Sub-Fonte", 65}, {"itimprimirreverso", "Reverso", 60}})
              .Esticada(),
        Fim(),
        Pagina("TabBarras", "Cód. Barras"),
          Painel("PanelBarras"),
            Edit("EditTipoCodigo", "Tipo Codigo").Tamanho(254).LarguraMaxima(80),
            Combo("cbOrientacaoBarras", "", "Orientação").Itens(orientacoes),
            Edit("EditBarraLarga", "Barra Larga").LarguraMaxima(60).Ajuste(numerico),
            Edit("EditBarraFina", "Barra Fina").LarguraMaxima(60).Ajuste(numerico),
            Linha(),
            Edit("EditVerticalBarras", "Vertical").LarguraMaxima(60).Ajuste(numerico),
            Edit("EditHorizontalBarras", "Horizontal").LarguraMaxima(60).Ajuste(numerico),
            Edit("EditAltura", "Altura").LarguraMaxima(60).Ajuste(numerico),
            Edit("EditExibeCod", "Exibe Cod").Tamanho(1).LarguraMaxima(40).Minusculas(),
            Linha(),
            Combo("cbCampoBarras", "", "Campo").Colunas(3),
            Espaco(),
          Fim(),
          Linha(),
          tavoren::Grade("DBGridBarras", "barras",
                         {{"orientacao", "Orientação", 70}, {"icbcampo", "Campo", 160},
                          {"icbtipobarras", "Tipo", 50}, {"icblargurabarralarga", "Barra Larga", 75},
                          {"icblargurabarrafina", "Barra Fina", 70}, {"icbvertical", "Vertical", 60},
                          {"icbhorizontal", "Horizontal", 70}, {"icbalturacodbarras", "Altura", 55},
                          {"icbexibecodigo", "Exibe Cod", 65}})
              .Esticada(),
        Fim(),
        Pagina("TabCaixas", "Linhas/Caixas"),
          Painel("PanelCaixas"),
            Edit("EditHorizontalCaixa", "Horizontal").LarguraMaxima(60).Ajuste(numerico),
            Edit("EditVerticalCaixa", "Vertical").LarguraMaxima(60).Ajuste(numerico),
            Edit("EditLargura", "Largura").LarguraMaxima(60).Ajuste(numerico),
            Edit("EditAlturaCaixa", "Altura").LarguraMaxima(60).Ajuste(numerico),
            Linha(),
            Edit("EditEspessH", "Espess. Horizontal").LarguraMaxima(60).Ajuste(numerico),
            Edit("EditEspessV", "Espess. Vertical").LarguraMaxima(60).Ajuste(numerico),
            Edit("EditNumero", "Número").LarguraMaxima(60).Minusculas().Ajuste(numerico),
            Espaco(),
          Fim(),
          Linha(),
          tavoren::Grade("DBGridCaixas", "caixas",
                         {{"icxnum", "Número", 60}, {"icxhorizontal", "Horizontal", 70},
                          {"icxvertical", "Vertical", 60}, {"icxlargura", "Largura", 60},
                          {"icxaltura", "Altura", 55}, {"icxespessurahorizontal", "Espess. Horizontal", 110},
                          {"icxespessuravertical", "Espess. Vertical", 100}})
              .Esticada(),
        Fim(),
        Fim(),
    };
    // The reference stays valid after the call because the declaration has static storage; a plain
    // local here would leave callers with a dangling one.
    return t;
}

} // namespace tavoren
