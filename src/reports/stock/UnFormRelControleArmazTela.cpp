// FormRelControleArmaz's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelControleArmaz.cpp.

#include "UnFormRelControleArmaz.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Lays out the filters that Parametros() in UnFormRelControleArmaz.cpp refers to by name, such as
// EditQtDias, EditNF and cbAgrup; renaming a component means changing both places.
const TDeclaracaoTela& DeclaracaoFormRelControleArmaz()
{
    using namespace Lookups;
    using F = TFormRelControleArmaz;
    // Juntar strings the pieces together in order. GroupBox1 is opened in the first piece and
    // closed by the Fim() near the end, so filters go between them and FormatoRel stays outside
    // the group. cbAgrup is sent by index: "Geral" is 0 and "Marca" is 6.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelControleArmaz", "Relatório Controle de Armazenagem").Dimensoes(760, 540).Margens(4),
         Faixa("Panel5", "RELATÓRIO CONTROLE DE ARMAZENAGEM").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Edit("EditQtDias", "Qt. Dias").LarguraMaxima(90), Edit("EditNF", "Nota Fiscal").LarguraMaxima(120), Linha()},
        HierarquiaRel(),
        {CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),
         CodigoRel("EditMarca", "Marca", Marca, "bbMarca", "EditMarcaDes"), Linha(),
         CodigoRel("EditFam", "Família", Familia, "bbFam", "EditFamDes"), Linha(),
         CodigoRel("EditApp", "Aplicação", Aplicacao, "bbApp", "EditAppDes"), Linha(),
         Combo("cbAgrup", "", "Agrupamento")
             .Itens({"Geral", "Fornecedor", "Departamento", "Seção", "Categoria", "Subcategoria", "Marca"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
