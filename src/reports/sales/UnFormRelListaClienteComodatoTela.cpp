// FormRelListaClienteComodato's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelListaClienteComodato.cpp.

#include "UnFormRelListaClienteComodato.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// The names given here are the link to the parameter table, which finds each control by its text.
// The compiler does not check that link, so renaming a control such as "EditComodCod" means
// changing the table in UnFormRelListaClienteComodato.cpp as well. Captions can change freely.
const TDeclaracaoTela& DeclaracaoFormRelListaClienteComodato()
{
    using namespace Lookups;
    using F = TFormRelListaClienteComodato;
    // Two containers are open while DatasRel adds its rows: GroupBox1 and, inside it, gbContrato.
    // The Fim() that starts the fourth list closes gbContrato, so the contract code, the combos
    // and the code filters lie directly in GroupBox1, and the Fim() after Esticar() closes that
    // one before the FormatoRel rows.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelListaClienteComodato", "Relatório Lista de Clientes").Dimensoes(760, 620).Margens(4),
         Faixa("Panel5", "RELATÓRIO LISTA DE CONTRATOS DE COMODATO").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {Grupo("gbContrato", "Dt.Contrato").Colunas(6)},
        DatasRel("", "Dti", "Dtf", "cbQualquerdata"),
        {Fim(), Linha(),
         Edit("EditComodCod", "Cód.Comodato").LarguraMaxima(90),
         Combo("cbComodSit", "", "Status do Contrato").Itens({"Todos", "Ativos", "Inativos"}),
         Combo("cbOrdem", "", "Ordenar por").Itens({"Razão Social", "Fantasia"}),
         Linha(),
         CodigoRel("EditCli", "Cliente", ClienteFantasia, "bbCli", "EditCliDes"), Linha(),
         CodigoRel("EditPro", "Produto", Produto, "bbPro", "EditProDes"), Linha(),
         CodigoRel("EditRCA", "Vendedor", Vendedor, "bbRCA", "EditRCADes"), Linha(),
         CodigoRel("EditLoc", "Localidade", Localidade, "bbLoc", "EditLocDes"), Linha(),
         CodigoRel("EditMun", "Município", Municipio, "bbMun", "EditMunDes"), Linha(),
         CodigoRel("EditRota", "Rota", Rota, "bbRota", "EditRotaDes"), Linha(),
         CodigoRel("EditGrupoCli", "Grupo de Clientes", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"), Linha(),
         CodigoRel("EditRA", "Ramo de Atividade", RamoAtividade, "bbRA", "EditRADes"), Linha(),
         CodigoRel("EditAV", "Área de Venda", AreaVenda, "bbAV", "EditAVDes"), Linha(),
         CodigoRel("EditUF", "UF", Estado, "bbUF", "EditUFDes"), Linha(),},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
