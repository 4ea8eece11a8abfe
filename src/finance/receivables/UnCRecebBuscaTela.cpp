// The receivables search dialog: every component, its caption and place. The behaviour is in UnCRecebBusca.cpp; how
// to read this: docs/screens.md.

#include "UnCRecebBusca.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Describes the search dialog as data: a filter group above a read-only grid that fills the rest.
// Em() ties the inputs to the members that Selecionar() reads, and the source name "loc" is the
// one the dialog's constructor maps to DsLoc.
const TDeclaracaoTela& DeclaracaoFormCRecebBusca()
{
    using F = TFormCRecebBusca;
    using namespace Lookups;
    // The grid's field names must match both the query's output and the column table in
    // UnCRecebBusca.cpp, otherwise a column cannot become the search column. The order of cbTDT's
    // items matters too: Selecionar() takes index 1 as the due date and anything else as the
    // launch date. EditCobDes, filled by the collection lookup, has no Em() and is fetched by name
    // after the build.
    static const TDeclaracaoTela t{
        Tela("FormCRecebBusca", "Busca - [v22.06.02.01]").Dimensoes(1000, 600).Margens(4).Fonte("loc"),
        Grupo("GroupBoxFiltro", "Filtro"),
          Edit("EditDev", "Parceiro").LarguraMaxima(80).Em(&F::EditDev)
              .Lookup(ParceiroFantasia, "bbDev", {{"EditDevDes", 3}, {"EditDevFan", 2}}),
          Linha(),
          Edit("EditUsu", "Usuário").LarguraMaxima(80).Em(&F::EditUsu).Lookup(Usuario, "bbUsu", {{"EditUsuDes", 3}}),
          Edit("EditEmp", "Empresa").LarguraMaxima(80).Em(&F::EditEmp).Lookup(Empresa, "bbEmp", {{"EditEmpDes", 2}}),
          Linha(),
          Edit("EditNota", "Nota Fiscal").LarguraMaxima(100).Em(&F::EditNota),
          Edit("EditNumDoc", "Num.Doc").LarguraMaxima(100).Em(&F::EditNumDoc),
          Edit("EditNN", "N.Número").LarguraMaxima(120).Em(&F::EditNN),
          Edit("EditVl", "Valor").LarguraMaxima(100).Em(&F::EditVl),
          Linha(),
          Edit("EditCob", "Cobrança").LarguraMaxima(80).Em(&F::EditCob).Lookup(TipoCobrancaBaixa, "bbCob", {{"EditCobDes", 2}}),
          Combo("cbTDT", "", "Período").Itens({QStringLiteral("Lançamento"), QStringLiteral("Vencimento")}).Em(&F::cbTDT),
          SeletorData("DTPVenc1").Em(&F::DTPVenc1), Rotulo("LabelA", "a"), SeletorData("DTPVenc2").Em(&F::DTPVenc2),
          Check("CheckQData", "", "Qualquer Data").Em(&F::CheckQData),
          Comando("bbSelecionar", "Selecionar").AoClicar(&F::Selecionar),
          Espaco(),
        Fim(), Linha(),
        tavoren::Grade("DBGridB", "loc",
              {{"cprcod", "Cod", 60}, {"cpr_notafiscal", "Nota Fiscal", 90}, {"cprdocnum", "Num.Doc", 100},
               {"cprdocserie", "Serie", 50}, {"cprdlan", "Dt.Lançamento", 120}, {"cprpgdvenc", "Dt.Vencimento", 90},
               {"tcdes", "Cobrança", 120}, {"valor_parcela", "Valor", 90}, {"cprparcod", "Cod", 60},
               {"razao", "Razão", 200}, {"fantasia", "Fantasia", 150}, {"nossonumero", "NNúmero", 100},
               {"cprobs", "Observação", 200}})
            .SomenteLeitura().Esticada(),
    };
    // Built once, at the first call; later dialogs share this same declaration.
    return t;
}

} // namespace tavoren
