// The filters of the clients without sales, on the page "Filtros" of the report server's base: every component, its
// caption and place. Behaviour: UnFormRelCliSemVen.cpp.

#include "UnFormRelCliSemVen.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Describes only the content of the filter page: there is no Tela() or Faixa(), since the
// constructor builds it inside Panel2 and sets the window title itself, and no format rows either.
const TDeclaracaoTela& DeclaracaoFormRelCliSemVen()
{
    using namespace Lookups;
    // GroupBox1 is closed within the first list; GroupBox2 opens there too but is closed in the
    // last, so the hierarchy rows fall inside it. "cbDiasSemVenda" is sent as its text, so the
    // item's wording is the value P_DIA receives, and any item added must be a text the report
    // accepts. "EditRca" is the name given to Filtros.Preparar and must be kept equal in both
    // places.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Grupo("GroupBox1", "Parâmetros para Seleção de Cliente").Colunas(5),
         CodigoRel("EditSup", "Supervisor", SupervisorAtivo, "bbSup", "EditSupDes"), Linha(),
         CodigoRel("EditCR", "Cat. Vendedor", CategoriaComissao, "bbCR", "EditCRDes"), Linha(),
         CodigoRel("EditAV", "Área de Venda", AreaVenda, "bbAV", "EditAVDes"), Linha(),
         CodigoRel("EditGrupoCli", "Grupo Cliente", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"), Linha(),
         CodigoRel("EditLoc", "Localidade", Localidade, "bbLoc", "EditLocDes"), Linha(),
         CodigoRel("EditRca", "Vendedor", Vendedor, "bbRCA", "EditRcaDes"),
         Fim(),
         Linha(),
         Grupo("GroupBox2", "Parâmentros para Restrição de Venda").Colunas(5),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha()},
        HierarquiaRel(),
        {CodigoRel("EditMarca", "Marca", Marca, "bbMarca", "EditMarcaDes"), Linha(),
         CodigoRel("EditFam", "Família", Familia, "bbFam", "EditFamDes"), Linha(),
         Combo("cbDiasSemVenda", "", "Dias Sem Venda").Itens({"30"}),
         Fim(),
         Esticar()},
    });
    return t;
}

} // namespace tavoren
