/*
 * Holds the product search's query and data source in one shared module, reached through an
 * accessor that makes it on demand. The first module constructed registers itself in a file-level
 * pointer and takes itself out again when destroyed.
 */
#include "UnDMPVBalcaoBuscaPro.h"

namespace tavoren {

namespace {

// Set and cleared by the constructor and destructor alone; it does not own the module.
TDMPVBalcaoBuscaPro* instancia = nullptr;

} // namespace

TDMPVBalcaoBuscaPro::TDMPVBalcaoBuscaPro(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DMPVBalcaoBuscaPro"));
    QueryPro.Name = QStringLiteral("QueryPro");
    // The fields are declared before any statement is opened, with their labels, sizes and number
    // formats.
    QueryPro.SetFieldDefs({TFieldDef(QStringLiteral("procod")).DisplayLabel(QStringLiteral("Código")),
                           TFieldDef(QStringLiteral("proref")).DisplayLabel(QStringLiteral("Referência")),
                           TFieldDef(QStringLiteral("prodes")).Size(100),
                           TFieldDef(QStringLiteral("uvedes")).Size(60),
                           TFieldDef(QStringLiteral("uveun")).Size(10),
                           TFieldDef(QStringLiteral("uvecod")),
                           TFieldDef(QStringLiteral("uvecodbar")),
                           TFieldDef(QStringLiteral("proembmaster")),
                           TFieldDef(QStringLiteral("estdisp")),
                           TFieldDef(QStringLiteral("estqtdecont")),
                           TFieldDef(QStringLiteral("vlven")).DisplayFormat(QStringLiteral("#,##0.00")),
                           TFieldDef(QStringLiteral("vlvenunit")).DisplayFormat(QStringLiteral("#,##0.00")),
                           TFieldDef(QStringLiteral("percdesc")).DisplayFormat(QStringLiteral("#,##0.00")),
                           TFieldDef(QStringLiteral("promocao")),
                           TFieldDef(QStringLiteral("campanha")),
                           TFieldDef(QStringLiteral("brinde")),
                           TFieldDef(QStringLiteral("proarqfoto")).Size(120)});
    DsPro.SetDataSet(&QueryPro);
    // A second module leaves the registered one in place.
    if (!instancia)
        instancia = this;
}

TDMPVBalcaoBuscaPro::~TDMPVBalcaoBuscaPro()
{
    // Destroying such a second module must not clear the pointer to the first.
    if (instancia == this)
        instancia = nullptr;
}

TDMPVBalcaoBuscaPro& DMPVBalcaoBuscaPro()
{
    // The result of new is not stored here because the constructor registers it.
    if (!instancia)
        new TDMPVBalcaoBuscaPro(nullptr);
    return *instancia;
}

} // namespace tavoren
