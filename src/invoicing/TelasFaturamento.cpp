#include "TelasFaturamento.h"

#include "UnTelas.h"

namespace tavoren {

void InstalarTelasFaturamento()
{
}

} // namespace tavoren
