// The payables search dialog: every component, its caption and place. The behaviour is in UnFormCPagBusca.cpp;
// how to read this: docs/screens.md.

#include "UnFormCPagBusca.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/DBGrid.h"

namespace tavoren {

// Builds the dialog's declaration on the first call and returns that same object afterwards. It
// can serve several dialogs because it holds pointers to members (&F::EditParceiro), not to the
// controls of one instance; each dialog gets its own controls put into those members. A control
// without Em, such as LabelA or bbSelecionar, has no member here and can be reached by its name
// alone.
const TDeclaracaoTela& DeclaracaoFormCPagBusca()
{
    using F = TFormCPagBusca;
    using namespace Lookups;
    // The order of the entries is the layout: Linha() starts a new row and Fim() closes the group,
    // so the grid after it stands outside the filter box. The grid's "loc" repeats the name given
    // in Fonte. Column names are result fields, so the list's statement has to return aliases such
    // as valor_parcela, razao and fantasia. Two columns share the caption "Cod"; cprcod and
    // cprparcod tell them apart, so search by field name, not by caption.
    static const TDeclaracaoTela t{
        Tela("FormCPagBusca", "Busca").Dimensoes(1000, 620).Margens(4).Fonte("loc"),
        Grupo("GroupBoxFiltro", "Filtro"),
          Edit("EditParceiro", "Parceiro").LarguraMaxima(80).Em(&F::EditParceiro)
              .Lookup(ParceiroFantasia, "sbParceiro", {{"EditParceiroDes", 2}, {"EditParceiroFan", 2}}),
          Edit("EditUsuario", "Usuário").LarguraMaxima(80).Em(&F::EditUsuario)
              .Lookup(Usuario, "sbUsuario", {{"EditUsuarioDes", 2}}),
          Linha(),
          Edit("EditNota", "Nota").LarguraMaxima(100).Em(&F::EditNota),
          Edit("EditDoc", "Num.Doc.").LarguraMaxima(100).Em(&F::EditDoc),
          Edit("EditNN", "N.Número").LarguraMaxima(120).Em(&F::EditNN),
          Edit("EditValor", "Valor").LarguraMaxima(100).Em(&F::EditValor),
          Espaco(),
          Linha(),
          Edit("EditEmpresa", "Empresa").LarguraMaxima(80).Em(&F::EditEmpresa)
              .Lookup(Empresa, "sbEmpresa", {{"EditEmpresaDes", 2}}),
          Edit("EditTC", "Cobrança").LarguraMaxima(80).Em(&F::EditTC)
              .Lookup(TipoCobranca, "sbTC", {{"EditTCDes", 2}}),
          Linha(),
          Edit("EditConta", "Conta Contábil").LarguraMaxima(80).Em(&F::EditConta)
              .Lookup(Conta, "sbConta", {{"EditContaDes", 2}}),
          Linha(),
          Combo("cbTipoData", "", "Período")
              .Itens({QStringLiteral("Lançamento"), QStringLiteral("Vencimento"), QStringLiteral("Emissão")})
              .Em(&F::cbTipoData),
          SeletorData("DTPInicio").Em(&F::DTPInicio), Rotulo("LabelA", "a"), SeletorData("DTPFim").Em(&F::DTPFim),
          Check("CheckQData", "", "Qualquer Data").Em(&F::CheckQData),
          Opcoes("rgTipo", "", "Tipo").Itens({"Todos", "Aprovados", "Pendentes"}).Em(&F::rgTipo),
          Comando("bbSelecionar", "Selecionar").AoClicar(&F::Selecionar),
          Espaco(),
        Fim(), Linha(),
        tavoren::Grade("DBGridLoc", "loc",
              {{"cprcod", "Cod", 60}, {"cpr_notafiscal", "Nota Fiscal", 90}, {"cprdocnum", "Num.Doc", 110},
               {"cprdocserie", "Serie", 45}, {"cprdlan", "Dt.Lançamento", 120}, {"cprpgdvenc", "Dt.Vencimento", 90},
               {"valor_parcela", "Valor", 90}, {"cprparcod", "Cod", 60}, {"razao", "Razão", 220},
               {"fantasia", "Fantasia", 150}, {"nossonumero", "NNúmero", 100}, {"cprobs", "Observação", 250}})
            .SomenteLeitura().Esticada(),
    };
    return t;
}

} // namespace tavoren
