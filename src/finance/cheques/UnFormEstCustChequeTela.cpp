// The reversal of cheque custody: every component, its caption and place, in screen order. The behaviour is in
// UnFormEstCustCheque.cpp; how to read this: docs/screens.md.

#include "UnFormEstCustCheque.h"

#include "UnListaCheques.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Describes the custody reversal screen as one table, in screen order: toolbar, filters,
// competence date, grid and status bar. TFormEstCustCheque passes it to Construir in its
// constructor, which also links the name "doc" used by the grid to the form's data source. Em ties
// a control to the member that the form's methods read, and AoClicar ties a click to one of those
// methods.
const TDeclaracaoTela& DeclaracaoFormEstCustCheque()
{
    using F = TFormEstCustCheque;
    using namespace Lookups;
    // The items of ComboData must keep the order of kColunasData in UnFormEstCustCheque.cpp,
    // because the chosen index picks the date column: Dt. Vencimento is 1 and gives docdvenc. The
    // grid's column order matters too, as the form leaves column 0 open for the mark and locks the
    // others. GroupBoxEstorno has a member of its own so that FormShow can hide the whole group
    // when the clerk may not choose the date. Field names in quotes must exist in the form's
    // select, which the compiler cannot check.
    static const TDeclaracaoTela t{
        Tela("FormEstCustCheque", "Estorno de Custódia de cheque a Receber").Dimensoes(1100, 660).Margens(4)
            .Fonte("doc"),
        Painel("PanelBarra"),
          Botao("tbGravar", "&Estornar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("ToolButton3", "&Selecionar").LarguraMinima(70).AoClicar(&F::ToolButton3Click),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "ESTORNO DE CUSTÓDIA DE CHEQUE [v14.08.18.01]"), Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Combo("ComboData", "", "Período")
              .Itens({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento"),
                      QStringLiteral("Dt. Pagamento"), QStringLiteral("Dt. Baixa")})
              .Em(&F::ComboData),
          SeletorData("DTPVenc1").Em(&F::DTPVenc1), Rotulo("LabelA", "a"), SeletorData("DTPVenc2").Em(&F::DTPVenc2),
          Check("CheckQData", "", "Qualquer Data").Colunas(2).Em(&F::CheckQData),
          Edit("EditDoc", "Documento").LarguraMaxima(120).Em(&F::EditDoc),
          Edit("EditNF", "Nota Fiscal").LarguraMaxima(100).Em(&F::EditNF),
          Edit("EditValor", "Valor").LarguraMaxima(100).Em(&F::EditValor),
          Espaco(),
          Linha(),
          Edit("EditTCCod", "Tipo de cobrança").Tamanho(3).LarguraMaxima(80).Em(&F::EditTCCod)
              .Lookup(TipoCobrancaCheque, "bbTC", {{"EditTCDes", 3}}),
          Edit("EditDev", "Cliente").LarguraMaxima(80).Em(&F::EditDev)
              .Lookup(ParceiroDocumento, "bbDev", {{"EditDevDes", 3}}),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxEstorno", "Dados do Estorno").Em(&F::GroupBoxEstorno),
          Rotulo("LabelCompetencia", "Data de Competência"), SeletorData("DTPcompetencia").Em(&F::DTPcompetencia),
          Check("CBCompetencia", "", "Mesma da Antecipação").Colunas(2).Em(&F::CBCompetencia)
              .AoClicar(&F::CBCompetenciaClick),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxDocumentos", "Documentos a Baixar").Esticada(),
          tavoren::Grade("DBGrid1", "doc",
                         ColunasCheque({{"docsta", "Sta", 30}, {"docdesc", "Desc", 70, ColunaDinheiro},
                                        {"docjuros", "Juros", 70, ColunaDinheiro}, {"docdbai", "Data da Baixa", 80},
                                        {"docdevparcod", "Cod.Parceiro", 70}, {"docdsta", "Data do Status", 120},
                                        {"docfunparcod", "Funcionário", 70}, {"doccod", "Cod.Doc", 70}}))
              .Esticada().Em(&F::DBGrid1),
        Fim(), Linha(),
        Controle("StatusBar2", [] { return new TBarraStatus(nullptr, {220, 150}); }).Em(&F::StatusBar2),
    };
    // Later calls return this same static table, so no caller owns it or may delete it.
    return t;
}

} // namespace tavoren
