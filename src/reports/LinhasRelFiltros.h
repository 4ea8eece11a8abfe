#pragma once
// The lines the report filter screens' declarations share: a code edit with its search button and description, a
// date range with its "Qualquer data", the three kinds of receivable entry "Incluir Contas de:", and the output
// band ("Formato" and "&Imprimir").

#include "UnFormBaseRelFiltros.h"

#include <vector>

namespace tavoren {

inline TItem CodigoRel(const char* nome, const char* legenda, const TLookupTela& lookup, const char* botao,
                       const char* descricao)
{
    return Edit(nome, legenda).LarguraMaxima(90).Lookup(lookup, botao, {{descricao, 3}});
}

// "De" <inicio> "Até" <fim> and, when named, the "Qualquer data" check box.
inline std::vector<TItem> DatasRel(const char* rotulo, const char* inicio, const char* fim, const char* qualquer)
{
    const QByteArray r1 = QByteArray("LabelDe") + inicio, r2 = QByteArray("LabelAte") + fim;
    std::vector<TItem> l;
    if (rotulo && *rotulo)
        l.push_back(Rotulo((QByteArray("Label") + inicio + "Tipo").constData(), rotulo));
    l.push_back(Rotulo(r1.constData(), "De"));
    l.push_back(SeletorData(inicio));
    l.push_back(Rotulo(r2.constData(), "Até"));
    l.push_back(SeletorData(fim));
    if (qualquer)
        l.push_back(Check(qualquer, "", "Qualquer data"));
    return l;
}

// The product hierarchy's four code edits, each with its button and description, declared without lookups: the
// family's base cascades them. Some screens name the last level "EditScat".
inline std::vector<TItem> HierarquiaRel(const char* subcategoria = "EditSCat")
{
    std::vector<TItem> l;
    const std::pair<const char*, const char*> niveis[] = {
        {"EditDepp", "Departamento"}, {"EditSecp", "Seção"}, {"EditCat", "Categoria"}, {subcategoria, "Subcategoria"}};
    for (const auto& [nome, legenda] : niveis) {
        const QByteArray n(nome);
        l.push_back(Edit(nome, legenda).LarguraMaxima(90));
        l.push_back(Botao(("bb" + n.mid(4)).constData(), "..."));
        l.push_back(Descricao((n + "Des").constData()).Colunas(3));
        l.push_back(Linha());
    }
    return l;
}

inline std::vector<TItem> IncluirContasRel()
{
    return {Rotulo("LabelIncluirContas", "Incluir Contas de:"), Check("chkCRFORN", "", "Fornecedor"),
            Check("chkCRVALE", "", "Vales"), Check("chkCRCLI", "", "Cliente")};
}

// The output band: "Visualização", "PDF", "Excel(XLS)" and "&Imprimir", with what else the screen puts beside.
template <class F> std::vector<TItem> FormatoRel(std::vector<TItem> extra = {})
{
    std::vector<TItem> l{Painel("Panel2").Colunas(6),
                         Opcoes("rgFormato", "", "Formato").Itens({"Visualização", "PDF", "Excel(XLS)"}).Colunas(3)
                             .ColunasItens(3)};
    l.insert(l.end(), extra.begin(), extra.end());
    l.push_back(Comando("bbImprimir", "&Imprimir").LarguraMinima(90).AoClicar(&F::bbImprimirClick));
    l.push_back(Fim());
    return l;
}

} // namespace tavoren
