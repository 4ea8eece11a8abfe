// FormRelListaForn's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelListaForn.cpp.

#include "UnFormRelListaForn.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormRelListaForn()
{
    using namespace Lookups;
    using F = TFormRelListaForn;
    // gbCadastro is opened by the last element of the second list so that the DatasRel rows land
    // in it; the list holding a single Fim() closes it again. The Fim() in the list after that
    // closes GroupBox1, so the FormatoRel rows stay outside the filters. The kind of supplier is
    // looked up in TipoFornecedor, whose code the parameter table sends as text, unlike the
    // numeric codes beside it.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelListaForn", "Lista de Fornecedor").Dimensoes(700, 480).Margens(4),
         Faixa("Panel5", "LISTA DE FORNECEDOR").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        {CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditMun", "Município", Municipio, "bbMun", "EditMunDes"), Linha(),
         CodigoRel("EditRA", "Ramo de Atividade", TipoFornecedor, "bbRA", "EditRADes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),
         CodigoRel("EditUF", "UF", Estado, "bbUF", "EditUFDes"), Linha(),
         Combo("cbGrupo", "", "Agrupamento").Itens({"Geral", "UF-Município"}),
         Combo("cbOrdem", "", "Ordenar por").Itens({"Razão Social", "Fantasia"}),
         Combo("cbSTAForn", "", "Status do Cliente").Itens({"Todos", "Ativos", "Inativos"}),
         Linha(),
         Grupo("gbCadastro", "Dt. Cadastro").Colunas(6)},
        DatasRel("", "dtCadDe", "dtCadAte", "cbCad"),
        {Fim()},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
