// FormRelListaVendaEndereco's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelListaVendaEndereco.cpp.

#include "UnFormRelListaVendaEndereco.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Built on the first call and kept in a function-local static, so the returned reference stays
// valid until the program ends and later forms reuse the same description. Sibling screens read
// combos by position, so reordering Itens or inserting one in the middle can change what a choice
// means. cbInstituicao and cbInvestidor are declared without items, as their lists come from the
// clients' addresses.
const TDeclaracaoTela& DeclaracaoFormRelListaVendaEndereco()
{
    using namespace Lookups;
    using F = TFormRelListaVendaEndereco;
    // The pieces given to Juntar are not complete by themselves: GroupBox1 opens in the first and
    // closes at the Fim after Esticar, while gbOperacao opens and closes inside one piece. A
    // filter moved past that last Fim would leave the "Filtros" frame. DatasRel gets nullptr where
    // the sales relation passes its any-date box.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelListaVendaEndereco", "Lista de Vendas").Dimensoes(780, 660).Margens(4),
         Faixa("Panel5", "LISTA DE VENDAS").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Combo("cbVisao", "", "Tipo de Relatório").Itens({"Por Nota Fiscal", "Analítico", "Por Produto"}), Linha(),
         Combo("cbTipoDt", "", "Tipo data").Itens({"Dt.Emissão", "Dt.Saída"})},
        DatasRel("", "Dti", "Dtf", nullptr),
        {Linha(),
         Combo("cbSituacao", "", "Situação da NF").Itens({"Faturadas", "Canceladas", "Todas"}),
         Combo("cbOrdem", "", "Ordenar por").Itens({"Cód.Produto", "Descrição Produto", "Investidor", "Instituição", "Cliente"}),
         Combo("cbAgrup", "", "Agrupamento").Itens({"Geral", "Instituição", "Investidor"}),
         Linha(),
         Grupo("gbOperacao", "Operação").Colunas(6),
           Check("chkVenda", "", "Venda"), Check("chkBonif", "", "Bonificação"), Check("chkTroca", "", "Troca"),
           Check("chkDevol", "", "Devolução"),
         Fim(),
         Linha(),
         Edit("EditNF", "Nota Fiscal").LarguraMaxima(120), Edit("EditCarreg", "Carregamento").LarguraMaxima(120), Linha(),
         Combo("cbInstituicao", "", "Instituição").Colunas(2), Combo("cbInvestidor", "", "Investidor").Colunas(2), Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditCli", "Cliente", Cliente, "bbCli", "EditCliDes"), Linha(),
         CodigoRel("EditLoc", "Localidade", Localidade, "bbLoc", "EditLocDes"), Linha(),
         CodigoRel("EditPro", "Produto", ProdutoEmbalagemPrincipal, "bbPro", "EditProDes"), Linha(),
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
