// The cash closing screens: every component, its caption and place. The behaviour is in UnFormFechCX.cpp; how to read
// this: docs/screens.md.

#include "UnFormFechCX.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Lays out the cash closing screen and the screen that reverses a closing, as static lists of
// components joined to the form classes only through member pointers. Em stores a built control in
// the form's field and AoClicar ties a button to a form method, so a renamed member fails to
// compile, while a renamed string does not. Each list is built on the first call of its function
// and the same object is returned by reference from then on. Entries take effect in the order
// written, containers staying open until their Fim.
const TDeclaracaoTela& DeclaracaoFormFechCX()
{
    using F = TFormFechCX;
    using namespace Lookups;
    // Each Pagina is closed by its own Fim and the last Fim closes the Abas, so the list ends with
    // two in a row. Losing one would leave what follows inside the wrong container.
    static const TDeclaracaoTela t{
        Tela("FormFechCX", "Fechamento de Caixa").Dimensoes(820, 520).Margens(4).Fonte("fech"),
        Faixa("PanelTitulo", "FECHAMENTO DE CAIXA"),
        Linha(),
        Abas("PageControl1"),
        Pagina("TabFechar", "Fechar"),
          Rotulo("LabelDataFech", "Data de Fechamento"),
          SeletorData("DTPDataFech").Em(&F::DTPDataFech),
          Espaco(),
          Linha(),
          Edit("EditCxCod", "Caixa").LarguraMaxima(80).Em(&F::EditCxCod)
              .Lookup(CaixaEmpresa, "sbCx", {{"EditCxDes", 2}, {"EditCxBanco"}, {"EditCxAg"}, {"EditCxCC"},
                                             {"EditCxSigla"}}),
          Linha(),
          Comando("bbFechar", "&Fechar").AoClicar(&F::bbFecharClick),
          Esticar(),
        Fim(),
        Pagina("TabRelacao", "Relação de Fechamentos"),
          Edit("EditCxRelCod", "Caixa").LarguraMaxima(80).Em(&F::EditCxRelCod)
              .Lookup(CaixaEmpresa, "sbCxRel", {{"EditCxRelDes", 3}}),
          Linha(),
          Rotulo("LabelDe", "Fechamento"), SeletorData("DTPDe").Em(&F::DTPDe), Rotulo("LabelAte", "a"),
          SeletorData("DTPAte").Em(&F::DTPAte),
          Check("CheckCrescente", "", "Crescente").Em(&F::CheckCrescente),
          Comando("bbSelecionar", "&Selecionar").AoClicar(&F::bbSelecionarClick),
          Espaco(),
          Linha(),
          tavoren::Grade("DBGridFech", "fech",
                         {{"cxfcxcod", "Caixa", 60}, {"cxfdlanc", "Dt. Lanc", 140}, {"cxfdfech", "Dt. Fech", 90},
                          {"cxfsaldo", "Saldo", 100}, {"dia", "Dia", 90}, {"funcionario", "Funcionário", 240}})
              .Colunas(8).Esticada().Em(&F::DBGridFech),
          Linha(),
          Comando("bbImprimir", "Imprimir").AoClicar(&F::bbImprimirClick),
          Comando("bbExportar", "Exportar").AoClicar(&F::bbExportarClick),
          Espaco(),
        Fim(),
        Fim(),
    };
    return t;
}

// The reversal form has no pages, so its list needs no Fim. The desk lookup uses the same source
// and the same target edits as the closing page above; a change to one of them usually belongs in
// both.
const TDeclaracaoTela& DeclaracaoFormEstFechCX()
{
    using F = TFormEstFechCX;
    using namespace Lookups;
    static const TDeclaracaoTela t{
        Tela("FormEstFechCX", "Estorno de Fechamento de Caixa").Dimensoes(640, 220).Margens(4),
        Faixa("PanelTitulo", "ESTORNO DE FECHAMENTO DE CAIXA"),
        Linha(),
        Rotulo("LabelDataFech", "Data de Fechamento"),
        SeletorData("DTPDataFech").Em(&F::DTPDataFech),
        Espaco(),
        Linha(),
        Edit("EditCxCod", "Caixa").LarguraMaxima(80).Em(&F::EditCxCod)
            .Lookup(CaixaEmpresa, "sbCx", {{"EditCxDes", 2}, {"EditCxBanco"}, {"EditCxAg"}, {"EditCxCC"},
                                           {"EditCxSigla"}}),
        Linha(),
        Comando("bbEstornar", "&Estornar").AoClicar(&F::bbEstornarClick),
        Esticar(),
    };
    return t;
}

} // namespace tavoren
