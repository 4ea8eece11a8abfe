#pragma once
// The CT-e family's exception (the CT-e component, its document list and its web services raise it).

#include "dfe/DFeException.h"

namespace tavoren::cte {

class EVUVuCTeException : public dfe::EVUVuDFeException {
public:
    using dfe::EVUVuDFeException::EVUVuDFeException;
};

} // namespace tavoren::cte
