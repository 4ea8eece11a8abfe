// FormRelEntrFut's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelEntrFut.cpp.

#include "UnFormRelEntrFut.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// One shared declaration, built on the first call and returned by reference to every later caller.
const TDeclaracaoTela& DeclaracaoFormRelEntrFut()
{
    using namespace Lookups;
    using F = TFormRelEntrFut;
    // Juntar keeps the lists in order, which is the order on the screen. GroupBox1 stays open
    // across the lists until the Fim() near the end, leaving only the format rows outside.
    // HierarquiaRel gets "EditScat" to agree with the component that P_SCAT reads.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelEntrFut", "Relatório de Entrega Futura").Dimensoes(720, 480).Margens(4),
         Faixa("Panel5", "RELATÓRIO DE ENTREGA FUTURA").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {CodigoRel("EditCli", "Cliente", Cliente, "bbCli", "EditCliDes"), Linha(),
         CodigoRel("EditPro", "Produto", ProdutoEstoqueEmpresa, "bbPro", "EditProDes"), Linha(),},
        HierarquiaRel("EditScat"),
        {CodigoRel("EditFam", "Família", Familia, "bbFam", "EditFamDes"), Linha(),
         CodigoRel("EditMarca", "Marca", Marca, "bbMarca", "EditMarcaDes"), Linha(),},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
