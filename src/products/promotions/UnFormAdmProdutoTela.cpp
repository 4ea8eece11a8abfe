// The product administration screen: every component, its field, caption, page and lookup, in screen order. The
// behaviour is in UnFormAdmProduto.cpp; how to read this: docs/screens.md.

#include "UnFormAdmProduto.h"

#include "framework/search/CatalogoLookups.h"

#include <QCheckBox>
#include <QProgressBar>

namespace tavoren {

// Describes the screen as data, which the form's constructor passes to Tela.Construir. The name
// given first to a control is the one Edit(), Combo() and kColunas look up, so a renamed control
// has to be renamed there too. Em() ties a control to a member pointer of the form, and a control
// the form uses through such a pointer needs it, or the pointer stays null. AoClicar() ties a
// button to its method. The source "pro" is the name the constructor pairs with DSPro; the grid
// and the Campo fields show the columns of that list.
const TDeclaracaoTela& DeclaracaoFormAdmProduto()
{
    using F = TFormAdmProduto;
    using namespace Lookups;
    // Shared by five availability combos: three filters (cbDispVen1, cbDispFV1, cbb2b) and two of
    // the page "Aplicar" (cbDispVen2, cbDispFV2). The form reads positions and not texts: 0 adds
    // or writes nothing, 1 stands for 'S' and 2 for 'N'. Changing the order here would therefore
    // change what is filtered and saved, with no error to show it. cbAb2b has its own list with a
    // slightly different last text, but has to keep the same order. The list is used while the
    // static object below is built, so a change made to it in a later call would have no effect.
    const QStringList aplica{QStringLiteral("Não se aplica"), QStringLiteral("Vende"), QStringLiteral("Não Vende")};
    // Each Painel, Grupo, Pagina and Abas stays open until its Fim(); the two at the end close the
    // last page and the tabs. The pages are numbered as they stand (0 "Filtro", 1 "Produtos", 2
    // "Aplicar"), and the form switches to 0 and 1 by number. Combo items are also read by
    // position: "Ativos" is 0 in cbForadeLinha but 1 in cbAForadeLinha, which starts with "Não se
    // aplica". Grid fields are in lower case because PostgreSQL folds unquoted aliases, so
    // Situacao in the select arrives as situacao.
    static const TDeclaracaoTela d{
        Tela("FormAdmProduto", "Administração de Produtos").Dimensoes(1200, 720).Margens(4).Fonte("pro"),
        Painel("PanelBarra"),
          Botao("tbSelecionar", "Selecionar").LarguraMinima(80).AoClicar(&F::tbSelecionarClick),
          Botao("tbExportar", "Exportar").LarguraMinima(80).AoClicar(&F::tbExportarClick),
          Botao("tbSair", "&Sair").LarguraMinima(60).AoClicar(&F::tbSairClick),
          Espaco(),
        Fim(), Linha(),
        Faixa("PanelTitulo", "ADMINISTRAÇÃO DE PRODUTOS [v24.08.22.1]"), Linha(),
        Abas("PageControl1").Em(&F::PageControl1).Esticada(),
        Pagina("TabFiltro", "Filtro"),
          Grupo("GroupBoxBusca", "Busca Avançada").Colunas(2),
            Edit("EditFBusca", "Trecho").Colunas(3),
            Combo("CBFCampo", "", "Campo")
                .Itens({QStringLiteral("Descrição Produto"), QStringLiteral("Embalagem"), QStringLiteral("NCM"),
                        QStringLiteral("Nat. Receita"), QStringLiteral("Referência")}),
          Fim(),
          Grupo("GroupBoxFornecedores", "Fornecedores").Colunas(2),
            Edit("EditFForCod", "Fornecedor").Lookup(FornecedorDeProduto, "bbFForn", {{"EditFForDes", 4}}),
          Fim(), Linha(),
          Grupo("GroupBoxDepartamentalizacao", "Departamentalização").Colunas(2),
            Edit("EditFDepCod", "Departamento").Lookup(DepartamentoProduto, "bbFDep", {{"EditFDepDes", 4}}), Linha(),
            Edit("EditFSecpCod", "Seção").Lookup(SecaoDepartamento, "bbFSecp", {{"EditFSecpDes", 4}}), Linha(),
            Edit("EditFCatCod", "Categoria").Lookup(CategoriaHierarquia, "bbFCat", {{"EditFCatDes", 4}}), Linha(),
            Edit("EditFScatCod", "Sub-Categoria").Lookup(SubCategoria, "bbFScat", {{"EditFScatDes", 4}}),
          Fim(),
          Grupo("GroupBoxOutros", "Outros").Colunas(2),
            Edit("EditFCECod", "Cat. Comissão").Lookup(CategoriaComissao, "bbFCE", {{"EditFCEDes", 4}}), Linha(),
            Edit("EditFApCod", "Aplicação").Lookup(Aplicacao, "bbFAp", {{"EditFApDes", 4}}), Linha(),
            Edit("EditFFamCod", "Família").Lookup(FamiliaComProduto, "bbFFam", {{"EditFFamDes", 4}}), Linha(),
            Edit("EditMarcaCod", "Marca").Lookup(Marca, "bbFMarca", {{"EditFMarcaDes", 4}}),
          Fim(), Linha(),
          Grupo("GroupBoxTributacao", "Tributação").Colunas(2),
            Combo("cbNCM", "", "Possui NCM")
                .Itens({QStringLiteral("Indiferente"), QStringLiteral("Sim"), QStringLiteral("Não")}),
            Combo("cbPossuiCEST", "", "Possui CEST")
                .Itens({QStringLiteral("Indiferente"), QStringLiteral("Sim"), QStringLiteral("Não")}), Linha(),
            Edit("EditFNCMCod", "NCM").Lookup(NCMDeProduto, "bbFNCM", {{"EditFNCMDes", 4}}), Linha(),
            Edit("EditFCestCod", "CEST").Lookup(Cest, "bbFCest", {{"EditFCestDes", 4}}), Linha(),
            Edit("EditFCSTPISCod", "CST Pis/Cofins").Lookup(CSTPisCofins, "bbFCSTPIS", {{"EditFCSTPISDes", 4}}),
            Linha(),
            Edit("EditFGTCod", "Grupo Trib.").Lookup(GrupoTributacao, "bbFGT", {{"EditFGTDes", 4}}), Linha(),
            Edit("EditIPICod", "CST IPI").Lookup(CSTIPI, "bbFIPI", {{"EditIPIDes", 4}}),
          Fim(),
          Grupo("GroupBoxEndereco", "Endereço").Colunas(2),
            Edit("EditEndPro", "Endereço"), Linha(), Edit("EditDepPro", "Depósito"), Linha(),
            Edit("EditRuaPro", "Rua"), Linha(), Edit("EditPredioPro", "Prédio"), Linha(),
            Edit("EditNivelPro", "Nível"), Linha(), Edit("EditAptoPro", "Apto"),
          Fim(), Linha(),
          Grupo("GroupBoxSituacao", "Situação").Colunas(2),
            Combo("cbForadeLinha", "", "Fora de Linha")
                .Itens({QStringLiteral("Ativos"), QStringLiteral("Fora de Linha"), QStringLiteral("Todos")}),
            Combo("cbDispVen1", "", "Disponível Venda").Itens(aplica), Linha(),
            Combo("cbDispFV1", "", "Disponível Força de Venda").Itens(aplica),
            Combo("cbb2b", "", "B2B").Itens(aplica),
          Fim(),
          Grupo("GroupBoxOrdem", "Ordenação"),
            Combo("cbOrdem", "", "").Itens({QStringLiteral("Descrição"), QStringLiteral("Código"),
                                            QStringLiteral("Referência"), QStringLiteral("NCM")}),
          Fim(),
          Grupo("GroupBoxLimite", "Limitar Número de Registros"),
            Edit("EditNumRegistros").Tamanho(9),
          Fim(), Linha(),
          Esticar(),
        Fim(),
        Pagina("TabProdutos", "Produtos"),
          Grade("DBGrid1", "pro",
                {{"chk", " ", 24}, {"procod", "Cód.Pro", 60}, {"proref", "Referência", 80},
                 {"prodes", "Descrição", 240}, {"uvedes", "Embalagem", 100}, {"uveun", "UND", 40},
                 {"uvecodbar", "Cod.Barras", 100}, {"uvedivunit", "Divisor", 60}, {"uvepesobruto", "Peso.Bruto", 70},
                 {"uvepesoliq", "Peso.Líq", 70}, {"situacao", "Situacao", 60}, {"genero", "Gênero", 50},
                 {"proncm", "NCM", 80}, {"procest", "CEST", 70}, {"uf", "UF", 30}, {"gtcod", "Cód.GT", 50},
                 {"figtributaria", "Descrição Figura Tributária", 200}, {"cred_icms", "Créd.ICMS", 60},
                 {"csticms", "CST.ICMS", 60}, {"aliqicms", "Alíq.ICMS", 60}, {"reducaoicms", "Red.ICMS", 60},
                 {"mva", "MVA", 50}, {"estcstpiscofinscod", "CST PIS/COFINS", 90}, {"pis", "Aliq.PIS", 60},
                 {"cofins", "Aliq.COFINS", 70}, {"natreceita", "Nat.Receita", 70}, {"estcstipicod", "CST IPI", 60},
                 {"estaliqipi", "Alíq.IPI", 60}, {"marcascod", "Cód.Marca", 60}, {"marcasdes", "Marca", 120},
                 {"deppcod", "Cód.Dep", 60}, {"deppdes", "Departamento", 120}, {"secpcod", "Cód.Sec", 60},
                 {"secpdes", "Seção", 120}, {"catcod", "Cód.Cat", 60}, {"catdes", "Categoria", 120},
                 {"scatcod", "Cód.Sub", 60}, {"scatdes", "Subcategoria", 120}, {"famdes", "Família", 120},
                 {"parcod", "Cód.Forn", 60}, {"parfan", "Fornecedor", 160}, {"fornuf", "UF", 30},
                 {"estendresumido", "Endereço", 100}, {"estenddeposito", "Depósito", 60}, {"estendrua", "Rua", 50},
                 {"estendpredio", "Prédio", 50}, {"estendnivel", "Nível", 50}, {"estendapto", "Apto", 50}})
              .Em(&F::DBGrid1).Esticada(),
        Fim(),
        Pagina("TabAplicar", "Aplicar"),
          Grupo("GroupBoxAFornecedores", "Fornecedores").Colunas(2),
            Edit("EditAForCod", "Fornecedor").Lookup(Fornecedor, "bbAForn", {{"EditAForDes", 4}}), Linha(),
            Combo("cbFornTipo", "", "Tipo").Itens({QStringLiteral("Alternativo"), QStringLiteral("Principal")}),
          Fim(),
          Grupo("GroupBoxADepartamentalizacao", "Departamentalização").Colunas(2),
            Edit("EditADepCod", "Departamento").Lookup(DepartamentoProduto, "bbADep", {{"EditADepDes", 4}}), Linha(),
            Edit("EditASecpCod", "Seção").Lookup(SecaoDepartamento, "bbASecp", {{"EditASecpDes", 4}}), Linha(),
            Edit("EditACatCod", "Categoria").Lookup(CategoriaHierarquia, "bbACat", {{"EditACatDes", 4}}), Linha(),
            Edit("EditAScatCod", "Sub-Categoria").Lookup(SubCategoria, "bbAScat", {{"EditAScatDes", 4}}),
          Fim(), Linha(),
          Grupo("GroupBoxATributacao", "Tributação").Colunas(2),
            Edit("EditANCMCod", "NCM").Lookup(NCM, "bbANCM", {{"EditANCMDes", 4}}), Linha(),
            Edit("EditACestCod", "CEST").Lookup(Cest, "bbACest", {{"EditACestDes", 3}}),
            Check("cbACESTExtCod", "", "Apagar").Em(&F::cbACESTExtCod), Linha(),
            Edit("EditACSTPisCofinsCod", "CST Pis/Cofins")
                .Lookup(CSTPisCofinsEmpresa, "bbACSTPis", {{"EditACSTPisCofinsDes", 4}}), Linha(),
            Edit("EditAIPICod", "CST IPI").Lookup(CSTIPI, "bbAIPI", {{"EditAIPIDes", 4}}), Linha(),
            Edit("EditAAliqIPI", "Aliq. IPI"), Linha(),
            Check("ChAproveitaIPI", "", "Aproveita créd.IPI").Em(&F::ChAproveitaIPI),
            Check("ChAproveitaICMS", "", "Aproveita créd.ICMS").Em(&F::ChAproveitaICMS),
          Fim(),
          Grupo("GroupBoxAOutros", "Outros").Colunas(2),
            Edit("EditACeCod", "Cat. Comissão").Lookup(CategoriaComissao, "bbACE", {{"EditACeDes", 4}}), Linha(),
            Edit("EditAAppCod", "Aplicação").Lookup(Aplicacao, "bbAApp", {{"EditAAppDes", 4}}), Linha(),
            Edit("EditAFamCod", "Família").Lookup(Familia, "bbAFam", {{"EditAFamDes", 4}}), Linha(),
            Edit("EditAMarcaCod", "Marca").Lookup(Marca, "bbAMarca", {{"EditAMarcaDes", 4}}),
          Fim(), Linha(),
          Grupo("GroupBoxDespForn", "Outras Desp. Fornecedor").Colunas(2),
            Combo("cbDespFornTipo", "", "Tipo").Itens({QStringLiteral("Percentual"), QStringLiteral("Valor")}),
            Edit("EditDespForn", "Valor/Perc"),
          Fim(),
          Grupo("GroupBoxAEndereco", "Endereço").Colunas(2),
            Campo("DBEditEndereco", "estendresumido", "Endereço resumido"), Linha(),
            Campo("DBEditDep", "estenddeposito", "Depósito"), Campo("DBEditRua", "estendrua", "Rua"), Linha(),
            Campo("DBEditPredio", "estendpredio", "Prédio"), Campo("DBEditNivel", "estendnivel", "Nível"), Linha(),
            Campo("DBEditApto", "estendapto", "Apto"),
          Fim(), Linha(),
          Grupo("GroupBoxASituacao", "Situação").Colunas(2),
            Combo("cbAForadeLinha", "", "Fora de Linha")
                .Itens({QStringLiteral("Não se aplica"), QStringLiteral("Ativos"), QStringLiteral("Fora de Linha")}),
            Combo("cbDispVen2", "", "Disponível Venda").Itens(aplica), Linha(),
            Combo("cbDispFV2", "", "Disponível Força de Venda").Itens(aplica),
            Combo("cbAb2b", "", "B2B")
                .Itens({QStringLiteral("Não se aplica"), QStringLiteral("Vende"), QStringLiteral("Não venda")}),
          Fim(), Linha(),
          Botao("bbAplicar", "&Aplicar").LarguraMinima(90).AoClicar(&F::bbAplicarClick),
          Controle<QProgressBar>("Prgss").Em(&F::Prgss).Colunas(3),
          Esticar(),
        Fim(),
        Fim(),
    };
    // The static object is built in the first call and lives until the program ends, so the
    // reference stays valid after the return. Later calls give the same object, so nothing that
    // belongs to one open form, such as a value or the logged-in company, can go into the
    // declaration; the constructor sets that on the controls afterwards, as it does with the
    // initial limit of 1000 records.
    return d;
}

} // namespace tavoren
