#pragma once
// The production's printed pages, drawn by the program through the print data module (DMImpressao): the order
// ("ORDEM_PRODUCAO": its items, each with the raw materials of its runs and its cost items), the production entry
// ("ENTRADA_PRODUCAO": what each item asked, produced and lost, the entries and the lots) and a product's
// composition ("tv_composicao_pro": raw materials at the company's accounting cost, cost items, the run's cost).
// Each gives its PDF, or '' when there is nothing to print. See docs/production.md.

#include <QString>

namespace tavoren {

QString ImprimirOrdemProducao(int Ordem, int Empresa);
QString ImprimirEntradaProducao(int Ordem);
QString ImprimirComposicaoProduto(int Empresa, int Produto);

// The order's and the entry's layouts made the print manager's native ones for their operations.
void InstalarImpressoesProducao();

} // namespace tavoren
