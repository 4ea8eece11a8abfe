// The managerial reports' pages: every component, its caption and place. Behaviour: UnGerencial.cpp.

#include "UnGerencial.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

#include <QComboBox>

#include <vector>

namespace tavoren {

// Describes the window once and returns the same object on every call. The names given here are
// the ones UnGerencial.cpp looks up, and the positions of some combo items are sent or tested
// there, so names and item order are part of the behaviour and not only of the look.
const TDeclaracaoTela& DeclaracaoFormGerencial()
{
    using namespace Lookups;
    using F = TFormGerencial;
    // Builds a code row from the edit's name alone, deriving the names of its button and
    // description edit. The name must start with the four letters "Edit", which are cut off
    // without a check.
    const auto cod = [](const char* nome, const char* legenda, const TLookup& l) {
        // "EditEmpVenAcum": the button "bbEmpVenAcum", the description "EditEmpDesVenAcum".
        static std::vector<QByteArray> nomes;
        // Static because only raw pointers into these byte arrays are handed on, and they must
        // outlive this call. When the vector grows, the QByteArray handles move but their
        // character buffers stay where they are, so earlier pointers remain valid.
        const QByteArray n(nome);
        int fim = n.size();
        // Finds where the page's ending begins, so that "Des" can go in front of it:
        // "EditProCBFichaTec" has 17 characters, the ending 8, so fim is 9 and the result is
        // "EditProCBDesFichaTec". A name with no listed ending keeps its full length and gets
        // "Des" at the end; a page with a new ending needs it added to this list.
        for (const char* sufixo : {"VenAcum", "Comiss", "PosEst", "FichaTec"})
            if (n.endsWith(sufixo))
                fim = n.size() - int(qstrlen(sufixo));
        // The button's pointer is taken before the next push_back, because back() then refers to
        // the description's name.
        nomes.push_back("bb" + n.mid(4));
        const char* botao = nomes.back().constData();
        nomes.push_back(n.left(fim) + "Des" + n.mid(fim));
        return CodigoRel(nome, legenda, l, botao, nomes.back().constData());
    };
    // The rows nest: each Abas or Pagina stays open until its own Fim(), so the run of Fim() calls
    // after a last page closes the page, its inner tabs, the outer page and at the end
    // PageControl1. In cbAprVenAcum the item order decides the number sent as P_APR, and the
    // initial index 3 must keep pointing at "Data". In CBAprComiss the handler takes index 1 as
    // the detailed report, so "Detalhado" must stay second.
    static const TDeclaracaoTela t{
        Tela("FormGerencial", "Gerencial").Dimensoes(760, 620).Margens(4),
        Faixa("Panel9", "GERENCIAL [V14.02.15.1]").Colunas(4),
        Linha(),
        Abas("PageControl1").Colunas(4).Esticada(),
        Pagina("tabResultado", "Minhas Vendas"),
          Abas("PageControl3").Colunas(4).Esticada(),
          Pagina("TabSheet5", "Vendas Acumuladas"),
            Rotulo("LabelVenAcum", "Período"), SeletorData("D1VenAcum"), SeletorData("D2VenAcum"), Linha(),
            cod("EditEmpVenAcum", "Empresa", Empresa), Linha(),
            cod("EditSupVenAcum", "Supervisor", SupervisorAtivo), Linha(),
            cod("EditCatRCAVenAcum", "Cat.Vendedor", CategoriaComissao), Linha(),
            cod("EditRCAVenAcum", "Vendedor", VendedorQualquer), Linha(),
            cod("EditFornVenAcum", "Fornecedor", Fornecedor), Linha(),
            cod("EditDeppVenAcum", "Departamento", DepartamentoProduto), Linha(),
            cod("EditSecpVenAcum", "Seção", SecaoDepartamento), Linha(),
            cod("EditCatVenAcum", "Categoria", CategoriaHierarquia), Linha(),
            cod("EditSCatVenAcum", "SubCategoria", SubCategoria), Linha(),
            cod("EditMarcaVenAcum", "Marca", Marca), Linha(),
            cod("EditFamVenAcum", "Família", Familia), Linha(),
            cod("EditLocVenAcum", "Localidade", Localidade), Linha(),
            cod("EditGrupoCliVenAcum", "Grupo.Cli", GrupoCliente), Linha(),
            Combo("cbAprVenAcum", "", "Apresentação")
                .Itens({"Categoria", "Cliente", "Cobrança", "Data", "Departamento", "Família", "Fornecedor",
                        "Grupo de Cliente", "Localidade", "Marca", "Mês", "Operação de Venda", "Pl.Pagamento", "Seção",
                        "SubCategoria", "Supervisor", "Vendedor"})
                .Ajuste([](QWidget* w) { static_cast<QComboBox*>(w)->setCurrentIndex(3); }),
            Combo("cbClassifVenAcum", "", "Classificação").Itens({"Alfabética", "MAOIR participação"}),
            Comando("bbImprVenAcum", "&Imprimir").AoClicar(&F::bbImprVenAcumClick),
            Esticar(),
          Fim(),
          Pagina("TabSheet9", "Comissão de Vendas"),
            Rotulo("LabelComiss", "Período"), SeletorData("D1Comiss"), SeletorData("D2Comiss"), Linha(),
            cod("EditEmpComiss", "Empresa", Empresa), Linha(),
            cod("EditRCAComiss", "Vendedor", VendedorQualquer), Linha(),
            Combo("CBAprComiss", "", "Apresentação").Itens({"Resumo", "Detalhado"}),
            Comando("bbImprComiss", "&Imprimir").AoClicar(&F::bbImprComissClick),
            Esticar(),
          Fim(),
          Fim(),
        Fim(),
        Pagina("TabSheet2", "Estoque"),
          Abas("PageControl2").Colunas(4).Esticada(),
          Pagina("TabSheet1", "Posição de Estoque"),
            cod("EditEmpPosEst", "Empresa", Empresa), Linha(),
            cod("EditFornPosEst", "Fornecedor", Fornecedor), Linha(),
            cod("EditAppPosEst", "Aplicação", Aplicacao), Linha(),
            cod("EditDeppPosEst", "Departamento", DepartamentoProduto), Linha(),
            Comando("bbImprPosEst", "&Imprimir").AoClicar(&F::bbImprPosEstClick),
            Esticar(),
          Fim(),
          Pagina("TabSheet4", "Ficha Técnica"),
            cod("EditEmpFichaTec", "Empresa", Empresa), Linha(),
            cod("EditProCBFichaTec", "Produto (Cesta Básica)", CestaBasica), Linha(),
            Comando("bbImprFichaTec", "&Imprimir").AoClicar(&F::bbImprFichaTecClick),
            Esticar(),
          Fim(),
          Fim(),
        Fim(),
        Fim(),
    };
    return t;
}

} // namespace tavoren
