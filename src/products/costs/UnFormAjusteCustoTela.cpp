/*
 * Describes the cost adjustment window as one static declaration: a toolbar, a page of filters and
 * a page with the product grid and its apply button. A TConstrutorTela turns such a declaration
 * into widgets. Each .Em stores the created control in a pointer of TFormAjusteCusto, and each
 * AoClicar ties a button to one of its methods, so the members named here have to agree with the
 * header. The selection and the apply themselves belong to the form's methods; only layout,
 * captions and bindings are set here.
 */
#include "UnFormAjusteCusto.h"

#include "framework/search/CatalogoLookups.h"

namespace tavoren {

// The object lives until the program ends, so the reference stays valid and repeated calls hand
// back the same declaration. Its entries refer to members of the class, not to one form, which
// lets every instance share it.
const TDeclaracaoTela& DeclaracaoFormAjusteCusto()
{
    using F = TFormAjusteCusto;
    using namespace Lookups;
    // The order of the entries is the layout. Painel, Grupo, Pagina and Abas stay open until their
    // Fim(), so the last three Fim() close PanelAplicar, TabSheet2 and PageControl1 in that order;
    // dropping one would put the controls after it in the wrong container. Description edits such
    // as EditFForDes have no entry of their own, because the Lookup beside the code edit names
    // them. In the grid, ncustoreal and ncustocompra are the new costs, kept in separate columns
    // from the current estcustoreal and estcustocompra.
    static const TDeclaracaoTela d{
        Tela("FormAjusteCusto", "Ajuste de Custos").Dimensoes(1000, 640).Margens(4),
        Painel("PanelBarra"),
          Botao("tbSelecionar", "Selecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick),
          Botao("tbAjuda", "A&juda").LarguraMinima(60),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabSheet1", "Filtro"),
          Grupo("GroupBoxLimite", "Limitar Número de Registros"),
            Edit("EditNumRegistros").Em(&F::EditNumRegistros).Tamanho(9),
          Fim(), Linha(),
          Grupo("GroupBoxFornecedores", "Fornecedores"),
            Edit("EditFForCod", "Fornecedor").Em(&F::EditFForCod)
                .Lookup(FornecedorDeProduto, "bbFForn", {{"EditFForDes", 4}}),
          Fim(), Linha(),
          Grupo("GroupBoxDepartamentalizacao", "Departamentalização"),
            Edit("EditFDepCod", "Departamento").Em(&F::EditFDepCod)
                .Lookup(DepartamentoProduto, "bbFDepP", {{"EditFDepDes", 4}}), Linha(),
            Edit("EditFSecpCod", "Seção").Em(&F::EditFSecpCod)
                .Lookup(SecaoDepartamento, "bbFSec", {{"EditFSecpDes", 4}}), Linha(),
            Edit("EditFCatCod", "Categoria").Em(&F::EditFCatCod)
                .Lookup(CategoriaHierarquia, "bbFCat", {{"EditFCatDes", 4}}), Linha(),
            Edit("EditFScatCod", "Sub-Categoria").Em(&F::EditFScatCod)
                .Lookup(SubCategoria, "bbFSCat", {{"EditFScatDes", 4}}),
          Fim(), Linha(),
          Grupo("GroupBoxTributacao", "Tributação"),
            Combo("cbNCM", "", "Possui NCM")
                .Itens({QStringLiteral("Indiferente"), QStringLiteral("Sim"), QStringLiteral("Não")}).Em(&F::cbNCM),
            Linha(),
            Edit("EditFNCMCod", "NCM").Em(&F::EditFNCMCod).Lookup(NCMDeProduto, "bbFNCM", {{"EditFNCMDes", 4}}),
            Linha(),
            Edit("EditFGTCod", "Grupo Trib.").Em(&F::EditFGTCod).Lookup(GrupoTributacao, "bbFGT", {{"EditFGTDes", 4}}),
            Linha(),
            Edit("EditFCSTPISCod", "CST Pis/Cofins").Em(&F::EditFCSTPISCod)
                .Lookup(CSTPisCofins, "bbFCSTPIS", {{"EditFCSTPISDes", 4}}),
          Fim(), Linha(),
          Grupo("GroupBoxOutros", "Outros"),
            Edit("EditFCECod", "Cat. Comissão").Em(&F::EditFCECod)
                .Lookup(ComissaoProduto, "bbFCE", {{"EditFCEDes", 4}}), Linha(),
            Edit("EditFApCod", "Aplicação").Em(&F::EditFApCod).Lookup(Aplicacao, "bbFAp", {{"EditFApDes", 4}}), Linha(),
            Edit("EditFFamCod", "Família").Em(&F::EditFFamCod).Lookup(Familia, "bbFFam", {{"EditFFamDes", 4}}), Linha(),
            Edit("EditEmpCod", "Empresa").Em(&F::EditEmpCod).Lookup(Empresa, "bbEmp", {{"EditEmpDes", 4}}),
          Fim(), Linha(),
          Grupo("GroupBoxBusca", "Busca Avançada"),
            Edit("EditFBusca", "Trecho").Em(&F::EditFBusca).Colunas(3),
            Combo("CBFCampo", "", "Campo")
                .Itens({QStringLiteral("Descrição Produto"), QStringLiteral("Embalagem"), QStringLiteral("NCM"),
                        QStringLiteral("Nat. Receita")})
                .Em(&F::CBFCampo),
          Fim(), Linha(),
          Esticar(),
        Fim(),
        Pagina("TabSheet2", "Produtos"),
          Grade("DBGrid1", "pro",
                {{"procod", "Cod.Prod.", 70}, {"proref", "Referencia", 90}, {"prodes", "Descrição Produto", 280},
                 {"uvedes", "Embalagem", 110}, {"estcustoreal", "Custo Real", 90, ColunaDinheiro},
                 {"estcustocompra", "Custo Compra", 90, ColunaDinheiro},
                 {"ncustoreal", "Novo Custo Real", 100, ColunaDinheiro},
                 {"ncustocompra", "Novo Custo Compra", 110, ColunaDinheiro}, {"estempparcod", "Empresa", 60},
                 {"empdes", "Nome da Empresa", 200}})
              .Em(&F::DBGrid1).Esticada(),
          Linha(),
          Painel("PanelAplicar"),
            Espaco(),
            Botao("bbAplicar", "&Aplicar").LarguraMinima(90).AoClicar(&F::bbAplicarClick),
          Fim(),
        Fim(),
        Fim(),
    };
    // Built on the first call only; later calls skip the initialisation.
    return d;
}

} // namespace tavoren
