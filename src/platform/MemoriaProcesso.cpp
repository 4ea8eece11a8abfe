#include "MemoriaProcesso.h"

#include <malloc.h>

namespace tavoren {

void ReterMemoriaLiberada()
{
    // Blocks up to 32 MB come from the heap, which is shrunk only once 128 MB of it lies free at its end: a
    // list's rows and its server result fit within, a program's peak stays its own.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
}

} // namespace tavoren
