// The statement of accounts: every component, its caption and place. The behaviour is in UnDemContas.cpp; how to
// read this: docs/screens.md.

#include "UnDemContas.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

namespace tavoren {

// The description is a function-local static: the first call builds it and later calls return the
// same object, so nothing in it may depend on one particular window. That is why handlers and Em()
// targets are pointers to members of TFormDemContas, to be applied to the window being built, and
// not addresses of widgets.
const TDeclaracaoTela& DeclaracaoFormDemContas()
{
    using F = TFormDemContas;
    using namespace Lookups;
    // The list is flat and its nesting comes from order alone: Painel and Grupo open a container
    // and Fim() closes the innermost open one, three of each here. A Fim() lost or moved would put
    // the components after it in the wrong container. The grid reads from the source named "cxmv",
    // the same key given to Fonte() on the first line. A grid column is field, caption and width
    // in that order, with ColunaDinheiro added on the money column.
    static const TDeclaracaoTela t{
        Tela("FormDemContas", "Demonstrativo de Contas").Dimensoes(1100, 640).Margens(4).Fonte("cxmv"),
        Faixa("PanelTitulo", "DEMONSTRATIVO DE CONTAS"), Linha(),
        Painel("PanelBarra"),
          Botao("ToolButton3", "&Selecionar").LarguraMinima(70).AoClicar(&F::ToolButton3Click),
          Botao("tbImprimir", "&Imprimir").LarguraMinima(70).AoClicar(&F::tbImprimirClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Edit("EditGrupo", "Grupo").LarguraMaxima(80).Em(&F::EditGrupo)
              .Lookup(GrupoConta, "bbGrupo", {{"EditGrupoDes", 3}}),
          Edit("EditConta", "Conta").LarguraMaxima(80).Em(&F::EditConta)
              .Lookup(Conta, "bbConta", {{"EditContaDes", 3}}),
          Linha(),
          Rotulo("LabelPeriodo", "Período"), SeletorData("Dti").Em(&F::Dti), Rotulo("LabelA", "a"),
          SeletorData("Dtf").Em(&F::Dtf),
          Check("CBQData", "", "Qualquer Data").Em(&F::CBQData),
          Combo("ComboBoxOrdenar", "", "Ordenar").Itens({"Grupo", "Conta", "Parceiro", "Valor", "Data"})
              .Em(&F::ComboBoxOrdenar),
          Check("CheckCrescente", "", "Crescente").Em(&F::CheckCrescente),
          Espaco(),
        Fim(),
        Linha(),
        Grupo("GroupBoxDetalhes", "Detalhes").Esticada(),
          tavoren::Grade("DBGrid3", "cxmv",
                         {{"cxmvcod", "Código Mov.", 75}, {"parcod", "Parceiro", 65}, {"pardes", "Nome", 200},
                          {"doc_notafiscal", "Nota Fiscal", 75}, {"cxmvv", "Valor", 90, ColunaDinheiro},
                          {"docnum", "Doc/Cheque", 85}, {"docobs", "Obs:", 160}, {"conta_id", "Conta", 55},
                          {"conta_descricao", "Descrição", 160}, {"conta_gc_id", "Grupo", 55},
                          {"gc_descricao", "Descrição do Grupo", 150}})
              .Em(&F::DBGrid3).Esticada(),
        Fim(),
        Linha(),
        Rotulo("PanelSumario", "").Em(&F::PanelSumario),
    };
    return t;
}

} // namespace tavoren
