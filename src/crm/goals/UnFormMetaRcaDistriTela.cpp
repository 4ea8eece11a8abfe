// The goals per business line and day: components in screen order; the behaviour is in UnFormMetaRcaDistri.cpp.

#include "UnFormMetaRcaDistri.h"

#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace tavoren {

// The order of the month entries is part of the logic: the form uses the combo's index as the
// month, so "--Selecionar--" must stay at 0 and "Junho" at 6. Year and month both call
// MudouPeriodo, which fills the read-only day count and closes the list; a change of
// representative is handled in the form's constructor instead.
const TDeclaracaoTela& DeclaracaoFormMetaRcaDistri()
{
    using F = TFormMetaRcaDistri;
    // Select and save go through lambdas because their methods return bool, while the void
    // tbAlterarClick is bound directly. The name "sbRCA" is looked up by alteracao to lock the
    // search button, so renaming it here would leave that button active during editing. The two
    // ListaColuna lists are what colunaTipo recognises, and their texts must remain ones that
    // ligarTipo accepts.
    static const TDeclaracaoTela t{
        Tela("FormMetaRcaDistri", "Meta de Rca por Negócio").Dimensoes(980, 560).Margens(4),
        Painel("ToolBar1"),
          Botao("tbSelecionar", "S&elecionar").LarguraMinima(70).Em(&F::tbSelecionar)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->tbSelecionarClick(); }),
          Botao("tbAlterar", "&Alterar").LarguraMinima(70).Em(&F::tbAlterar).AoClicar(&F::tbAlterarClick),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).Em(&F::tbGravar)
              .AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->tbGravarClick(); }),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar([](QObject* t, QWidget*) { static_cast<F*>(t)->close(); }),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "META RCA/NEGÓCIO").Colunas(8),
        Linha(),
        Grupo("GroupBoxFiltros", "").Colunas(8),
          Edit("EditRCA", "RCA").LarguraMaxima(80).Em(&F::EditRCA)
              .Lookup(Lookups::VendedorNaoInativo, "sbRCA", {{"EditRCADes", 3}}),
          Linha(),
          Edit("EditAno", "Ano").LarguraMaxima(60).Em(&F::EditAno).AoMudar(&F::MudouPeriodo),
          Combo("ComboMes", "", "Mês")
              .Itens({"--Selecionar--", "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto",
                      "Setembro", "Outubro", "Novembro", "Dezembro"})
              .Em(&F::ComboMes).AoMudar(&F::MudouPeriodo),
          Edit("EditDiasUteis", "Qtde. Dias Úteis").LarguraMaxima(50).SomenteLeitura().Em(&F::EditDiasUteis),
          Espaco(),
        Fim(),
        Linha(),
        Grade("DBGrid1", "metas",
              {{"codigo_mestre", "Código", 60}, {"descricao_mestre", "Descrição", 240},
               {"mrd_fat_valor", "Fat. Valor", 100}, {"fat_tipo_premio_des", "Fat. Tipo Prêmio", 110},
               {"mrd_fat_premio", "Valor Prêmio", 90}, {"mrd_mix_valor", "Mix Valor", 90},
               {"mix_tipo_premio_des", "Mix Tipo Prêmio", 110}, {"mrd_mix_premio", "Mix Prêmio", 90}})
            .ListaColuna("fat_tipo_premio_des", {"Percentual", "Valor"})
            .ListaColuna("mix_tipo_premio_des", {"Percentual", "Valor"})
            .Colunas(8).Esticada().Em(&F::DBGrid1),
        Linha(),
        Rotulo("LabelDica", "Nos campos Fat. Tipo Prêmio e Mix Tipo Prêmio, pressione (F2 + Alt + Seta para baixo), "
                            "para que a lista apareça instantaneamente.")
            .Colunas(8),
    };
    return t;
}

} // namespace tavoren
