#pragma once
// The map data module: the report separation maps drawn by the program on A4 pages (positions in centimetres from
// the top-left corner, the report runner's PDF preview). Every layout is drawn on one frame - the text cell, the
// rule, the page break and the bottom test - from its own tables of cells. Layout 5 (`RvSysMapa`): one line per
// product, sale unit and packaging to pick, by stock address. Layout 6 (`RvSysMapa2`): the same grouped by stock
// address with the routes and vehicle of the load, weights, counts, the orders and the signature lines; layout 9's
// first report is layout 6 ordered by address and description, its second layout 8. Layouts 7, 8 and 10 follow
// layout 6's course with their own cells. The dispatcher (UnMapaSeparacao.h) hands the loads
// and orders texts through CargasMapa and PedidosMapa; the layout step builds its item query into SQLMapa, whose
// load codes are bound (ValoresMapa), never written into it.

#include <QList>
#include <QString>
#include <QVariantList>

namespace tavoren {

// A text a map run drew: its page (from 1), the text, where (cm from the top-left corner), size and weight.
struct TTextoMapa {
    int Pagina = 1;
    QString Texto;
    double X = 0;
    double Y = 0;
    int Tamanho = 0;
    bool Negrito = false;
};

class TDMMapa {
public:
    QString CargasMapa;  // the dispatcher's loads text
    QString PedidosMapa; // the dispatcher's orders text, printed after "Pedidos: " when not empty
    bool ItensNotas = false; // the items of the loads' invoices instead of their orders' loaded items
    QString SQLMapa;     // the item query of the last layout step, its values in ValoresMapa
    QVariantList ValoresMapa;

    // Layout 5: the item query of the loads in CargasMapa (their orders' or, with ItensNotas, their invoices'), then
    // the report `RvSysMapa` through the report runner.
    void ImprimirMapaSeparacaoLayout5();
    // Layout 6: the report `RvSysMapa2` of the loads' orders, items (the orders' or, with ItensNotas, the invoices')
    // by address, reference and description.
    void ImprimirMapaSeparacaoLayout6();
    // Layout 9's first report: `RvSysMapa2` with the items by address and description.
    void ImprimirMapaSeparacaoLayout9();
    // Layout 7 (`RvSysMapa3`): by stock address, quantities whole, with the items, volumes and weight of the load.
    void ImprimirMapaSeparacaoLayout7();
    // Layout 8 (`RvSysMapa4`, also layout 9's second report): a section per order with its client and
    // representative, a new one whenever the next item (by address and description) is another order's.
    void ImprimirMapaSeparacaoLayout8();
    // Layout 10 (`RvSysMapaDunevaro`): by stock address in larger type, with the load's assembly and mapping moments
    // and its observation; a list of loads prints one report per load.
    void ImprimirMapaSeparacaoLayout10();
    // Item lines drawn by the last run.
    int ItensImpressos() const { return m_itens; }
    // Every text the last run drew, in drawing order.
    const QList<TTextoMapa>& TextosImpressos() const { return m_textos; }

private:
    void executarLayout6(const char* Ordem);
    void executarRelatorio(int Layout);
    int m_itens = 0;
    QList<TTextoMapa> m_textos;
};

// The one map data module of the program.
TDMMapa& DMMapa();

} // namespace tavoren
