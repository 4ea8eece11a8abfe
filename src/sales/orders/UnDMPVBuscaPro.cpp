/*
 * Keeps one product search module reachable for the run: the first one constructed registers
 * itself, its destructor withdraws it, and the accessor makes one when none is registered.
 */
#include "UnDMPVBuscaPro.h"

namespace tavoren {

namespace {

TDMPVBuscaPro* instancia = nullptr;

} // namespace

TDMPVBuscaPro::TDMPVBuscaPro(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("DMPVBuscaPro"));
    QueryPro.Name = QStringLiteral("QueryPro");
    DsPro.SetDataSet(&QueryPro);
    if (!instancia)
        instancia = this;
}

TDMPVBuscaPro::~TDMPVBuscaPro()
{
    if (instancia == this)
        instancia = nullptr;
}

TDMPVBuscaPro& DMPVBuscaPro()
{
    // The constructor fills instancia itself, so the result of new needs no assignment.
    if (!instancia)
        new TDMPVBuscaPro(nullptr);
    return *instancia;
}

} // namespace tavoren
