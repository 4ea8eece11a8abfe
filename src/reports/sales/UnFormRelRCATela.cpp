// FormRelRCA's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelRCA.cpp.

#include "UnFormRelRCA.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// The static is built on the first call and shared by later forms. Its component names must match
// the parameter table's, down to the spelling "EditRca", which other screens write "EditRCA".
const TDeclaracaoTela& DeclaracaoFormRelRCA()
{
    using namespace Lookups;
    using F = TFormRelRCA;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelRCA", "Relação de Vendedor").Dimensoes(640, 380).Margens(4),
         Faixa("Panel5", "RELAÇÃO DE VENDEDOR").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {CodigoRel("EditSup", "Supervisor", SupervisorAtivo, "bbSup", "EditSupDes"), Linha(),
         CodigoRel("EditCR", "Cat. Vendedor", CategoriaComissao, "bbCR", "EditCRDes"), Linha(),
         CodigoRel("EditRca", "Vendedor", VendedorQualquer, "bbRca", "EditRcaDes"), Linha(),
         Opcoes("rgSituacao", "", "Situação").Itens({"Todos", "Ativos", "Inativos"}).Colunas(3).ColunasItens(3),
         Combo("cbUF", "", "UF").Itens({"Todas", "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
