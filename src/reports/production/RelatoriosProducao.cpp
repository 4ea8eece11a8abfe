// The production reports' filters: every component, its caption and place. The behaviour is in the family's base
// (reports/UnFormBaseRelFiltros.cpp).

#include "RelatoriosProducao.h"

#include "framework/search/CatalogoLookups.h"
#include "reports/LinhasRelFiltros.h"

namespace tavoren {

const std::vector<TParametroRelatorio>& ParametrosRelatorioProducao()
{
    using C = TCodificacao;
    // Each row ties a report parameter to the control that supplies it and to the way its value is
    // encoded; the control names must match the layout below. Three screens share this table, so a
    // change here reaches all their reports. The company is the one row encoded as Codigos instead
    // of Codigo.
    static const std::vector<TParametroRelatorio> p = {
        {"P_DTDE", "Dti", C::Data},
        {"P_DTATE", "Dtf", C::Data},
        {"P_EMP", "EditEmp", C::Codigos},
        {"P_FORN", "EditForn", C::Codigo},
        {"P_DEPP", "EditDepp", C::Codigo},
        {"P_SECP", "EditSecp", C::Codigo},
        {"P_CAT", "EditCat", C::Codigo},
        {"P_SCAT", "EditSCat", C::Codigo},
        {"P_MARCA", "EditMarca", C::Codigo},
        {"P_FAM", "EditFam", C::Codigo},
        {"P_CLASSIF", "cbOrdem", C::Indice},
    };
    return p;
}

TDeclaracaoTela DeclaracaoRelatorioProducao(const char* Nome, const char* Legenda, const char* Titulo)
{
    using namespace Lookups;
    // Juntar joins the pieces in order, and GroupBox1, opened in the first, is closed by the Fim()
    // near the end, so pieces cannot be moved freely. The nullptr stands where the stock
    // conversion screen names its any-date box; these reports have none. The items of cbOrdem are
    // sent by index, so reordering them changes what P_CLASSIF means.
    return TDeclaracaoTela::Juntar({
        {Tela(Nome, Legenda).Dimensoes(720, 520).Margens(4),
         Faixa("Panel5", Titulo).Colunas(6),
         Linha(),
         Grupo("GroupBox1", "Filtros").Colunas(6).Esticada()},
        DatasRel("Período", "Dti", "Dtf", nullptr),
        {Linha()},
        HierarquiaRel(),
        {CodigoRel("EditEmp", "Empresa", Empresa, "bbEmp", "EditEmpDes"), Linha(),
         CodigoRel("EditForn", "Fornecedor", Fornecedor, "bbForn", "EditFornDes"), Linha(),
         CodigoRel("EditMarca", "Marca", Marca, "bbMarca", "EditMarcaDes"), Linha(),
         CodigoRel("EditFam", "Família", Familia, "bbFam", "EditFamDes"), Linha(),
         Combo("cbOrdem", "", "Ordenar por:").Itens({"Produto", "Quantidade", "Custo"})},
        {Esticar(), Fim(), Linha()},
        FormatoRel<TFormBaseRelFiltros>(),
    });
}

} // namespace tavoren
