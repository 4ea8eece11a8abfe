// The cheque custody screen: every component, its caption and place, in screen order. The behaviour is in
// UnFormCustCheque.cpp; how to read this: docs/screens.md.

#include "UnFormCustCheque.h"

#include "UnListaCheques.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// The table only describes the form: AoClicar takes a pointer to a method and Em a pointer to the
// field that holds the component, so both must exist in TFormCustCheque with a matching type. A
// component declared without Em, such as tbAjuda or the description edits beside the codes, has no
// field in the form and can only be reached by its name.
const TDeclaracaoTela& DeclaracaoFormCustCheque()
{
    using F = TFormCustCheque;
    using namespace Lookups;
    // Being static, the table is built once, on the first call, and then serves every form that
    // asks for it; nothing in it may depend on one particular form. That is why StatusLanc is
    // given as a function that makes a new bar each time it runs, and not as a finished widget.
    // Order matters here: Painel and each Grupo hold what follows them up to their own Fim(), so
    // moving a line past a Fim() moves the component to another container.
    static const TDeclaracaoTela t{
        Tela("FormCustCheque", "Custodia de Cheque").Dimensoes(1100, 700).Margens(4).Fonte("doc"),
        Painel("PanelBarra"),
          Botao("tbGravar", "&Gravar").LarguraMinima(70).AoClicar(&F::tbGravarClick).Em(&F::tbGravar),
          Botao("ToolButton3", "&Selecionar").LarguraMinima(70).AoClicar(&F::ToolButton3Click).Em(&F::ToolButton3),
          Botao("tbAjuda", "A&juda").LarguraMinima(70),
          Botao("tbSair", "&Sair").LarguraMinima(70).AoClicar(&F::tbSairClick).Em(&F::tbSair),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "CUSTODIA DE CHEQUE [v17.07.26.1]"), Linha(),
        Grupo("GroupBoxBaixa", "Dados da Baixa"),
          Edit("EditCxCod", "Caixa").Tamanho(3).LarguraMaxima(70).Em(&F::EditCxCod)
              .Lookup(Caixa, "bbCx", {{"EditCxDes", 3}}),
          Check("CheckAgrupLanc", "", "Agrupa Lançamento").Colunas(2).Em(&F::CheckAgrupLanc),
          Check("CheckOutrasCob", "", "Permite Agrupamento com Cobranças Distintas").Colunas(3).Em(&F::CheckOutrasCob),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxFiltro", "Filtro"),
          Combo("ComboData", "", "Data")
              .Itens({QStringLiteral("Dt. Lançamento"), QStringLiteral("Dt. Vencimento")}).Em(&F::ComboData),
          SeletorData("DTPVenc1").Em(&F::DTPVenc1), Rotulo("LabelA", "a"), SeletorData("DTPVenc2").Em(&F::DTPVenc2),
          Check("CheckQData", "", "Qualquer Data").Colunas(2).Em(&F::CheckQData),
          Edit("EditDoc", "Doc/Cheque").LarguraMaxima(120).Em(&F::EditDoc),
          Edit("EditNF", "N.Fiscal").LarguraMaxima(100).Em(&F::EditNF),
          Edit("Editnn", "N.Número").LarguraMaxima(120).Em(&F::Editnn),
          Espaco(),
          Linha(),
          Edit("EditTCCod", "Tipo de cobrança").Tamanho(3).LarguraMaxima(80).Em(&F::EditTCCod)
              .Lookup(TipoCobrancaCheque, "bbTC", {{"EditTCDes", 3}}),
          Edit("EditDev", "Devedor").LarguraMaxima(80).Em(&F::EditDev)
              .Lookup(ParceiroDocumento, "bbDev", {{"EditDevDes", 3}}),
          Edit("EditGrupo", "Grupo de Cliente").LarguraMaxima(80).Em(&F::EditGrupo)
              .Lookup(GrupoCliente, "bbGrupo", {{"EditGrupoDes", 3}}),
          Espaco(),
        Fim(), Linha(),
        Grupo("GroupBoxDocumentos", "Documentos a Baixar").Esticada(),
          tavoren::Grade("DBGrid1", "doc",
                         ColunasCheque({{"doc_cc_id", "Centro de Custo", 90},
                                        {"centro_custo", "Descrição C.Custo", 160}, {"docobs", "Obs", 200},
                                        {"doccod", "Cod.Doc", 70}, {"docsta", "Sta", 30}, {"docdsta", "Dt.Sta", 120},
                                        {"docdesc", "Desc", 70, ColunaDinheiro},
                                        {"docjuros", "Juros", 70, ColunaDinheiro}, {"docdbai", "Dt.Baixa", 80},
                                        {"docdevparcod", "Cod.Parceiro", 70}, {"docfunparcod", "Cod.Func", 60}}))
              .Esticada().Em(&F::DBGrid1),
        Fim(), Linha(),
        Controle("StatusLanc", [] { return new TBarraStatus(nullptr, {185, 40, 235, 90, 265, 90}); })
            .Em(&F::StatusLanc),
    };
    // The reference stays valid until the program ends, and the caller must neither free nor
    // change what it points to.
    return t;
}

} // namespace tavoren
