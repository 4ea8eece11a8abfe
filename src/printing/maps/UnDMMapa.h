#pragma once
// The map data module: the report separation maps drawn by the program on A4 pages (positions in centimetres from
// the top-left corner, the report runner's PDF preview). Layout 5 (`RvSysMapa`) is built: one line per product,
// sale unit and packaging to pick, by stock address, with the company, the load, the emission and the user on every
// page and the item count at the end. The dispatcher (UnMapaSeparacao.h) hands the loads and orders texts through
// CargasMapa and PedidosMapa; the layout step builds its item query into SQLMapa.

#include <QString>
#include <QVariantList>

namespace tavoren {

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
    // Item lines drawn by the last run.
    int ItensImpressos() const { return m_itens; }

private:
    int m_itens = 0;
};

// The one map data module of the program.
TDMMapa& DMMapa();

} // namespace tavoren
