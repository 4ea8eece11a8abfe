// The future-sale invoice chooser's components: the choosers' layout (returns/UnBaseListaNotasTela.cpp); the
// behaviour is in UnLNFVF.cpp.

#include "UnLNFVF.h"

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormLNFVF()
{
    static const TDeclaracaoTela t = DeclaracaoListaNotas("FormLNFVF", "Lançamento de Venda Futura", 90, 135);
    return t;
}

} // namespace tavoren
