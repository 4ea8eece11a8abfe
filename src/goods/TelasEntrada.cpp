#include "TelasEntrada.h"

#include "UnFormNF.h"
#include "UnFormNFEntradaAguaEnergiaGas.h"
#include "UnTelas.h"

namespace tavoren {

void InstalarTelasEntrada()
{
    RegistrarClasseTela(QStringLiteral("TFormNF"), [] { return new TFormNF; });
    RegistrarClasseTela(QStringLiteral("TFormNFEntradaAguaEnergiaGas"), [] { return new TFormNFEntradaAguaEnergiaGas; });
}

} // namespace tavoren
