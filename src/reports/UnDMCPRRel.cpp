/*
 * Builds the module on the first call and returns that same object until the program ends.
 */
#include "UnDMCPRRel.h"

namespace tavoren {

TDMCPRRel::TDMCPRRel(QObject* Dono) : QObject(Dono), DsRes(&QRes, false)
{
    setObjectName(QStringLiteral("DMCPRRel"));
    QRes.Name = QStringLiteral("QRes");
}

TDMCPRRel& DMCPRRel()
{
    static TDMCPRRel modulo;
    return modulo;
}

} // namespace tavoren
