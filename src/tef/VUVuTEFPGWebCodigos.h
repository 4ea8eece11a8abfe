#pragma once
// The printable names of the PayGo Web library's codes (log lines, messages, the list of a transaction's data) and
// the component's currency numbers in ISO 4217. A code without a name prints as its table's prefix and the number.

#include "PGWebLibTipos.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace tavoren {

QString PWINFOToString(uint16_t Codigo);
QString PWRETToString(int16_t Codigo);
QString PWOPERToString(uint8_t Codigo);
QString PWCNFToString(uint32_t Codigo);
QString PWDATToString(uint8_t Codigo);
QString PWVALToString(uint8_t Codigo);
QString PWTYPToString(uint8_t Codigo);
QString PWDPINToString(uint16_t Codigo);
// The information codes that have a name, in ascending order.
const QList<uint16_t>& PWINFOConhecidos();

int MoedaToISO4217(int Moeda);
int ISO4217ToMoeda(int Codigo);

} // namespace tavoren
