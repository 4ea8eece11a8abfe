// FormRelRelacaoVenda's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelRelacaoVenda.cpp.

#include "UnFormRelRelacaoVenda.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Built once, on the first call, and shared by later forms through the static. The positions of
// the items are what the parameter table sends, and the encodings differ: cbSituacao goes as its
// index, so "Todas" is 0 here, while the sales map lists it last and sends 3. The two lists can't
// be swapped between the screens.
const TDeclaracaoTela& DeclaracaoFormRelRelacaoVenda()
{
    using namespace Lookups;
    using F = TFormRelRelacaoVenda;
    // There are two periods, each with its own date type and any-date box, read as P_DTQD and
    // P_DTQD2. The second type has the single item "Dt.Vencimento", sent as 1 when selected. The
    // box names differ in their first letter, "CbQualquerdata1" and "cbQualquerdata2", and the
    // table spells them the same way. GroupBox1 opens in the first piece and closes at the Fim
    // after Esticar, so filters must stay between the two.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelRelacaoVenda", "Relação de Vendas").Dimensoes(800, 680).Margens(4),
         Faixa("Panel5", "RELAÇÃO DE VENDAS [v25.02.20.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Combo("cbVisao", "", "Visão").Itens({"Financeiro", "Carregamento"}), Linha(),
         Combo("cbTipoDt", "", "Tipo data").Itens({"Dt.Emissão", "Dt.Saída", "Dt.Pedido"})},
        DatasRel("", "Dti", "Dtf", "CbQualquerdata1"),
        {Linha(), Combo("cbTipoDt2", "", "Tipo data").Itens({"Dt.Vencimento"})},
        DatasRel("", "Dti2", "Dtf2", "cbQualquerdata2"),
        {Linha(),
         Combo("cbSituacao", "", "Situação da NF").Itens({"Todas", "Faturadas", "Canceladas"}),
         Combo("cbStatus", "", "Status da NF").Itens({"Todos", "Baixados", "Abertos"}),
         Linha(),
         Combo("cbAgrup", "", "Agrupamento")
             .Itens({"Geral", "Cliente", "Grupo de Cliente", "Produto", "Departamento", "Seção", "Categoria", "Subcategoria"}),
         Combo("cbOrdem", "", "Ordenar por").Itens({"Nota Fiscal", "Data", "Cliente", "Produto"}),
         Linha(),
         Grupo("gbOperacao", "Operação").Colunas(6),
           Check("chkVenda", "", "Venda"), Check("chkBonif", "", "Bonificação"), Check("chkTroca", "", "Troca"),
           Check("chkDevol", "", "Devolução"),
         Fim(),
         Linha(),
         Edit("EditValor", "Valor (R$)").LarguraMaxima(120).AoSair(&F::EditValorExit), Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditCli", "Cliente", Cliente, "bbCli", "EditCliDes"), Linha(),
         CodigoRel("EditLoc", "Localidade", Localidade, "bbLoc", "EditLocDes"), Linha(),
         CodigoRel("EditDepp", "Departamento", DepartamentoProduto, "bbDepp", "EditDeppDes"), Linha(),
         CodigoRel("EditPro", "Produto", Produto, "bbPro", "EditProDes"), Linha(),
         CodigoRel("EditRCA", "Vendedor", VendedorQualquer, "bbRCA", "EditRCADes"), Linha(),
         CodigoRel("EditMot", "Motorista", MotoristaVeiculo, "bbMot", "EditMotDes"), Linha(),
         CodigoRel("EditVei", "Veículo", VeiculoPlaca, "bbVei", "EditVeiDes"), Linha(),
         CodigoRel("EditGrupoCli", "Grupo de Clientes", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"), Linha(),},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
