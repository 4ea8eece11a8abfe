// The clients without sales: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelClienteSemVenda.cpp.

#include "UnFormRelClienteSemVenda.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Holds one description for the whole program; the constructor and any other caller read the same
// object.
const TDeclaracaoTela& DeclaracaoFormRelClienteSemVenda()
{
    using namespace Lookups;
    using F = TFormRelClienteSemVenda;
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelClienteSemVenda", "Relatório Cliente Sem Venda").Dimensoes(900, 640).Margens(4),
         Faixa("Panel5", "RELATÓRIO CLIENTE SEM VENDA [v24.09.09.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Parâmetros para seleção de clientes").Colunas(5),
         CodigoRel("EditSup", "Supervisor", SupervisorAtivo, "bbSup", "EditSupDes"), Linha(),
         CodigoRel("EditCR", "Cat. Vendedor", CategoriaComissao, "bbCR", "EditCRDes"), Linha(),
         CodigoRel("EditAV", "Área de Venda", AreaVenda, "bbAV", "EditAVDes"), Linha(),
         CodigoRel("EditGrupoCli", "Grupo Cliente", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"), Linha(),
         CodigoRel("EditLoc", "Localidade", Localidade, "bbLoc", "EditLocDes"), Linha(),
         CodigoRel("EditRca", "Vendedor", Vendedor, "bbRca", "EditRcaDes"),
         Fim(),
         Linha(),
         Grupo("GroupBox2", "Parâmetros para restrição de vendas").Colunas(5),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha()},
        HierarquiaRel(),
        {CodigoRel("EditMarca", "Marca", Marca, "bbMarca", "EditMarcaDes"), Linha(),
         CodigoRel("EditFam", "Família", FamiliaComProduto, "bbFam", "EditFamDes"), Linha(),
         Opcoes("rgAtraso", "", "Clientes em atraso").Itens({"Todos", "Com atraso", "Sem atraso"}).Colunas(3)
             .ColunasItens(3),
         Edit("EditDias", "Sem vendas Acima de:").LarguraMaxima(60), Linha(),
         Opcoes("rgOrdem", "", "Ordenação").Itens({"Crescente", "Decrescente", "Cód.Cliente"}).Colunas(3)
             .ColunasItens(3),
         Opcoes("rgCliBloq", "", "Cliente Bloqueado").Itens({"Todos", "Sim", "Não"}).Colunas(2).ColunasItens(3),
         Fim(),
         Esticar(),
         Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
