#pragma once
// A secret column (passwords, client secrets): controls and grids show it as '', and a '' typed into it keeps the
// stored value, so the stored secret never reaches a control and is only replaced by a new one.

#include "DataSet.h"

namespace tavoren {

void ProtegerCampoSegredo(TField& campo);

} // namespace tavoren
