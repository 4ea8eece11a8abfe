#pragma once
// The NF-e family's exception (the NF-e component, its document list and its prints raise it).

#include "dfe/DFeException.h"

namespace tavoren::nfe {

class EVUVuNFeException : public dfe::EVUVuDFeException {
public:
    using dfe::EVUVuDFeException::EVUVuDFeException;
};

} // namespace tavoren::nfe
