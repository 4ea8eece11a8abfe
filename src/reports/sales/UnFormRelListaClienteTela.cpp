// FormRelListaCliente's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelListaCliente.cpp.

#include "UnFormRelListaCliente.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// The button at the end takes its handler from F, this form's class, so a click runs the version
// that reports errors as a warning. Panel2 is opened after GroupBox1 is closed and therefore stays
// below the filters instead of scrolling into the last group.
const TDeclaracaoTela& DeclaracaoFormRelListaCliente()
{
    using namespace Lookups;
    using F = TFormRelListaCliente;
    // The date rows depend on the group left open just before them. The first DatasRel falls into
    // gbCadastro, which the next list closes before it opens gbCompra; the second falls into
    // gbCompra. That group stays open for EditForn and EditPro too, so supplier and product stand
    // with the purchase dates and not with the client's own filters. Of the two Fim() that follow,
    // the first closes gbCompra and the second GroupBox1.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelListaCliente", "Relatório Lista de Clientes").Dimensoes(760, 640).Margens(4),
         Faixa("Panel5", "RELATÓRIO LISTA DE CLIENTES").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {CodigoRel("EditRCA", "Vendedor", VendedorQualquer, "bbRCA", "EditRCADes"), Linha(),
         CodigoRel("EditLoc", "Localidade", Localidade, "bbLoc", "EditLocDes"), Linha(),
         CodigoRel("EditMun", "Município", Municipio, "bbMun", "EditMunDes"), Linha(),
         CodigoRel("EditRota", "Rota", Rota, "bbRota", "EditRotaDes"), Linha(),
         CodigoRel("EditGrupoCli", "Grupo de Clientes", GrupoCliente, "bbGrupoCli", "EditGrupoCliDes"), Linha(),
         CodigoRel("EditRA", "Ramo de Atividade", RamoAtividade, "bbRA", "EditRADes"), Linha(),
         CodigoRel("EditAV", "Área de Venda", AreaVenda, "bbAV", "EditAVDes"), Linha(),
         CodigoRel("EditUF", "UF", Estado, "bbUF", "EditUFDes"), Linha(),
         Combo("cbGrupo", "", "Agrupamento").Itens({"Geral", "Localidade", "UF-Município", "Dia da semana"}),
         Combo("cbOrdem", "", "Ordenar por").Itens({"Razão Social", "Fantasia"}),
         Combo("cbSTACli", "", "Status do Cliente").Itens({"Todos", "Ativos", "Inativos"}),
         Linha(),
         Grupo("gbCadastro", "Dt. Cadastro").Colunas(6)},
        DatasRel("", "dtCadDe", "dtCadAte", "cbCad"),
        {Fim(), Linha(), Grupo("gbCompra", "Compra").Colunas(6)},
        DatasRel("", "dtCompDe", "dtCompAte", "cbComp"),
        {Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),
         CodigoRel("EditPro", "Produto", Produto, "bbPro", "EditProDes"), Linha(),
         Fim()},
        {Esticar(), Fim(), Linha(),
         Painel("Panel2").Colunas(6),
           Espaco(),
           Comando("bbImprimir", "&Imprimir").LarguraMinima(90).AoClicar(&F::bbImprimirClick),
         Fim()},
    });
    return t;
}

} // namespace tavoren
