// The freight bill search's components in screen order; the behaviour is in UnFormCTEBusca.cpp.

#include "UnFormCTEBusca.h"

#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// Declares the search's layout as data: a filter group above a read-only grid that takes the
// remaining space. The control names are a contract with the form, which finds "EditCTe",
// "DTPInicio" and the rest by these strings, and the source key "loc" must match the one its
// constructor passes. The button holds a member pointer, so the declaration is bound to no
// particular dialog.
const TDeclaracaoTela& DeclaracaoFormCTEBusca()
{
    using F = TFormCTEBusca;
    using namespace Lookups;
    // Built on the first call and shared by all later dialogs, so nothing that belongs to one
    // instance may go in here. The order of the items in cbTipoData matters: the filter reads
    // index 1 as the issue date.
    static const TDeclaracaoTela t{
        Tela("FormCTEBusca", "Busca de Conhecimento de Frete").Dimensoes(900, 560).Margens(4).Fonte("loc"),
        Grupo("GroupBoxFiltro", "Filtro"),
          Edit("EditParceiro", "Parceiro").LarguraMaxima(80)
              .Lookup(ParceiroEndereco, "sbParceiro", {{"EditParceiroDes", 2}, {"EditParceiroFan", 2}}),
          Linha(),
          Edit("EditCTe", "CTe").LarguraMaxima(100),
          Edit("EditNFe", "NFe").LarguraMaxima(100),
          Edit("EditValor", "Valor").LarguraMaxima(100),
          Espaco(),
          Linha(),
          Edit("EditEmpresa", "Empresa").LarguraMaxima(80)
              .Lookup(EmpresaFantasia, "sbEmpresa", {{"EditEmpresaDes", 2}, {"EditEmpresaFan", 2}}),
          Linha(),
          Combo("cbTipoData", "", "Período").Itens({QStringLiteral("Lançamento"), QStringLiteral("Emissão")}),
          SeletorData("DTPInicio"), Rotulo("LabelA", "a"), SeletorData("DTPFim"),
          Check("CheckQData", "", "Qualquer Data"),
          Comando("bbSelecionar", "Selecionar").AoClicar(&F::Selecionar),
          Espaco(),
        Fim(), Linha(),
        tavoren::Grade("DBGridLoc", "loc",
              {{"cfrete_id", "Cód", 60}, {"cfrete_empparcod", "Empresa", 60}, {"cfrete_conhecimento", "CTe", 80},
               {"cfrete_serie", "Serie", 45}, {"transp", "Fornecedor", 240}, {"cfrete_dlan", "D.Lançamento", 90},
               {"cfrete_demi", "D.Emissão", 90}, {"cfrete_comp_totalserv", "Valor", 90, ColunaDinheiro}})
            .SomenteLeitura().Esticada(),
    };
    return t;
}

} // namespace tavoren
