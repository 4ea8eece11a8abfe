/*
 * Describes the quotation screen by book and channel: title, shared toolbar, filters and grid. The
 * grid is declared without columns, since the form adds them after each selection, and Edit1 is a
 * hidden field that carries the packaging going with the product code.
 */
#include "UnFormLLP.h"

#include "UnPartesListasPreco.h"
#include "framework/search/CatalogoLookups.h"

#include <QCheckBox>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormLLP()
{
    using F = TFormLLP;
    // Built on the first call and shared afterwards. The items of RgCanal are read by position in
    // TFormLLP::TabelaCanal, so reordering them here without changing kCanais would quote prices
    // from another channel.
    static const TDeclaracaoTela d = TDeclaracaoTela::Juntar({{
        Tela("FormLLP", "Cotação de Preço").Dimensoes(1150, 640).Margens(4),
        Faixa("PanelTitulo", "COTAÇÃO DE PREÇO"), Linha(),
        },
        BarraListaPreco<F>(), {
        Grupo("GroupBoxFiltros", "Filtros"),
          Edit("EditLP", "Livro").LarguraMaxima(90).Em(&F::EditLP).Lookup(Lookups::LivroPreco, "bbLP", {{"EditLPDes", 4}}), Linha(),
          Edit("EditProCod", "Produto").LarguraMaxima(90).Em(&F::EditProCod).AoSair(&F::EditProCodExit)
              .ComBotao("bbPro", "...", &F::bbProClick),
          Descricao("EditProDes").Colunas(4).Em(&F::EditProDes), Edit("Edit1").Oculto().Em(&F::Edit1), Linha(),
          Edit("EditFornCod", "Fornecedor").LarguraMaxima(90).Em(&F::EditFornCod)
              .Lookup(Lookups::Fornecedor, "bbForn", {{"EditFornDes", 4}}), Linha(),
          Opcoes("RgCanal", "", "Canal de Atendimento").Itens({"Telemarketing", "Balcão", "Força de Vendas (Paml)"})
              .ColunasItens(3).Colunas(5).Em(&F::RgCanal),
          Check("checkContribuinte", "", "Contribuinte").Em(&F::checkContribuinte),
        Fim(), Linha(),
        Grade("DBGridB", "loc", {}).Em(&F::DBGridB).Esticada(),
    }});
    return d;
}

} // namespace tavoren
