// A stand-in for Elgin's receipt-printer library, under its file name in the tests' program folder: it keeps what
// it was given and answers what the test set through Duplo_Definir.
#include "devices/posprinter/BibliotecasPosPrinter.h"

#include <cstring>
#include <string>

#define EXPORTAR extern "C" __attribute__((visibility("default")))

namespace {
int g_criar = 0, g_abrir = 0, g_fechar = 0;
std::u16string g_modelo, g_porta;
std::string g_escrito, g_leitura = "OK";
int g_objeto = 0;
} // namespace

EXPORTAR void Duplo_Definir(int criar, int abrir, int fechar, const char* leitura)
{
    g_criar = criar;
    g_abrir = abrir;
    g_fechar = fechar;
    g_leitura = leitura;
    g_escrito.clear();
}
EXPORTAR const char* Duplo_Escrito() { return g_escrito.c_str(); }
EXPORTAR int Duplo_PortaUSB() { return g_porta == u"USB"; }
EXPORTAR int Duplo_ModeloI7() { return g_modelo == u"i7"; }

EXPORTAR int PrtPrinterCreatorW(void** impressora, const char16_t* modelo)
{
    g_modelo = modelo;
    *impressora = &g_objeto;
    return g_criar;
}
EXPORTAR int PrtPortOpenW(void* impressora, const char16_t* porta)
{
    g_porta = porta;
    return impressora == &g_objeto ? g_abrir : -1;
}
EXPORTAR int PrtPortClose(void*) { return g_fechar; }
EXPORTAR int PrtDirectIO(void*, const unsigned char* escrita, unsigned int tamanhoEscrita, unsigned char* leitura,
                         unsigned int tamanhoLeitura, unsigned int* lidos)
{
    if (escrita)
        g_escrito.append(reinterpret_cast<const char*>(escrita), tamanhoEscrita);
    if (leitura && lidos) {
        *lidos = unsigned(std::min<size_t>(g_leitura.size(), tamanhoLeitura));
        std::memcpy(leitura, g_leitura.data(), *lidos);
    }
    return 0;
}
