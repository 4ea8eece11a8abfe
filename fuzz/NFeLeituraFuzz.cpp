// The NF-e reader's entry point for a supplier's document (TNFeR::CarregarXml: the checks before parsing, the
// parsing pass, the model and the signature check) fed whatever libFuzzer makes. A refusal is an exception of the
// fiscal-document family; anything else that escapes, or a sanitizer's report, is a fault.

#include "dfe/DFeException.h"
#include "nfe/model/NFeR.h"

#include <cstddef>
#include <cstdint>

using namespace tavoren;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QByteArray bytes(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
    nfe::TNFe nota;
    nfe::TNFeR leitor(nota);
    try {
        leitor.CarregarXml(bytes);
    } catch (const dfe::EVUVuDFeException&) {
    }
    return 0;
}
