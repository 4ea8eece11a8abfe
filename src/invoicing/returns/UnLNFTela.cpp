// The invoice picker's components: the choosers' layout (UnBaseListaNotasTela.cpp); the behaviour is in UnLNF.cpp.

#include "UnLNF.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormLNF()
{
    static const TDeclaracaoTela t = DeclaracaoListaNotas("FormLNF", "Listando Notas Fiscais de Entrada", 80, 120);
    return t;
}

} // namespace tavoren
