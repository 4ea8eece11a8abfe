// FormRelCompAcum's filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp) and UnFormRelCompAcum.cpp.

#include "UnFormRelCompAcum.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

// Juntar puts the lists together in the order given. DatasRel, HierarquiaRel and FormatoRel supply
// whole lists and so stand beside the braces, while Combo and CodigoRel supply single elements and
// go inside them. EditDepp, EditSecp and EditCat, which the parameter table reads, are not spelled
// out here: they come with HierarquiaRel.
const TDeclaracaoTela& DeclaracaoFormRelCompAcum()
{
    using namespace Lookups;
    using F = TFormRelCompAcum;
    // Both combos are sent as a plain index from 0, so the order of their entries is part of what
    // the report receives: in cbApresentacao "Categoria" is 0 and "Hora" 14, in cbOrdem "Data" is
    // 0 and "Valor Líquido" 2.
    static const TDeclaracaoTela t = TDeclaracaoTela::Juntar({
        {Tela("FormRelCompAcum", "Relatório de Compras Acumuladas").Dimensoes(780, 600).Margens(4),
         Faixa("Panel5", "RELATÓRIO DE COMPRAS ACUMULADAS [v19.06.06.1]").Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", nullptr),
        {Linha(),
         Combo("cbApresentacao", "", "Apresentação").Itens({"Categoria", "Fornecedor", "Cobrança", "Data", "Departamento", "Família", "Marca", "Mês", "Operação de Venda", "Pl.Pagamento", "Produto", "Seção", "SubCategoria", "OPNF", "Hora"}),
         Combo("cbOrdem", "", "Ordenar por").Itens({"Data", "Valor Bruto", "Valor Líquido"}),
         Linha(),
         CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),},
        HierarquiaRel("EditScat"),
        {CodigoRel("EditMarca", "Marca", Marca, "bbMarca", "EditMarcaDes"), Linha(),
         CodigoRel("EditFam", "Família", Familia, "bbFam", "EditFamDes"), Linha(),
         CodigoRel("EditPro", "Produto", Produto, "bbPro", "EditProDes"), Linha(),
         CodigoRel("EditApp", "Aplicação", Aplicacao, "bbApp", "EditAppDes"), Linha(),},
        {Esticar(), Fim(), Linha()},
        FormatoRel<F>(),
    });
    return t;
}

} // namespace tavoren
