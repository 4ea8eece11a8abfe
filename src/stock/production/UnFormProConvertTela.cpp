// The stock conversion screen's components in screen order; the behaviour is in UnFormProConvert.cpp.

#include "UnFormProConvert.h"
#include "framework/widgets/DBGrid.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace tavoren {

// The same text is written again in PanelTitulo below; change both together, since this one goes
// into the conversion as its routine.
QString RotinaConversaoEstoque() { return QStringLiteral("CONVERSÃO DE ESTOQUE [v19.03.12.01]"); }

// The layout is built once, on the first call, and lives until the program ends, so the returned
// reference stays valid for each form that uses it.
const TDeclaracaoTela& DeclaracaoFormProConvert()
{
    using F = TFormProConvert;
    // Em names the TFormProConvert member that receives the widget, and AoClicar the method a
    // click runs; tbSair has no AoClicar because the constructor connects it. Each panel, tab set,
    // page and group is closed by its own Fim. The name "proconvert" in the grid must match the
    // one the constructor ties to DsProConvert. The order of the pages matters too: the form
    // selects TabSheet1 as index 0 and TabSheet2 as index 1.
    static const TDeclaracaoTela t{
        Tela("FormProConvert", "Conversão de Estoque").Dimensoes(980, 600).Margens(4),
        Faixa("PanelTitulo", "CONVERSÃO DE ESTOQUE [v19.03.12.01]"),
        Linha(),
        Painel("PanelBarra"),
          Botao("tbNovo", "&Novo").LarguraMinima(70).AoClicar(&F::bbProClick).Em(&F::tbNovo),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).Em(&F::tbSair),
          Espaco(),
        Fim(),
        Linha(),
        Abas("PageControl1").Esticada().Em(&F::PageControl1),
          Pagina("TabSheet1", "Conversão"),
            Grupo("GroupBoxProduto", "Produto Final"),
              Edit("EditPro", "Código").LarguraMaxima(80).SomenteLeitura().Em(&F::EditPro),
              Edit("EditProDes", "Descrição").Colunas(3).SomenteLeitura().Em(&F::EditProDes),
              Edit("EditEmbDes", "Embalagem").SomenteLeitura().Em(&F::EditEmbDes),
              Linha(),
              Edit("EditProRef", "Referência").SomenteLeitura().Em(&F::EditProRef),
              Edit("EditEstQtde", "Estoque Atual").LarguraMaxima(110).SomenteLeitura().Em(&F::EditEstQtde),
              Edit("EditEstCusto", "Custo Atual").LarguraMaxima(110).SomenteLeitura().Dinheiro().Em(&F::EditEstCusto),
              Espaco(),
            Fim(),
            Linha(),
            Grupo("GroupBoxOrigens", "Origens").Esticada(),
              tavoren::Grade("DBGrid1", "proconvert",
                             {{"procod", "Código", 70}, {"proref", "Referência", 90}, {"prodes", "Descrição", 250},
                              {"uvedes", "Embalagem", 100}, {"estqtde", "Estoque", 90},
                              {"proconvertmult", "Mult. Conversão", 100}, {"qtde", "Qtde", 80},
                              {"estCalculado", "Qtde Calculada", 100}})
                  .Esticada().Em(&F::DBGrid1),
            Fim(),
          Fim(),
          Pagina("TabSheet2", "Resumo"),
            Controle<QTextEdit>("RichEdit1").Esticada().Em(&F::RichEdit1),
          Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
