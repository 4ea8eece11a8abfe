// Stands in for the Cappta library: its nine names, of which a second build lacks "ReimprimirUltimoCupom". Each
// time the library is really loaded it appends a line to the file TAVOREN_CAPPTA_CARGAS names, so a test can tell
// a load from a library merely looked up again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define EXPORTA extern "C" __attribute__((visibility("default")))

__attribute__((constructor)) static void carregada()
{
    if (const char* arquivo = std::getenv("TAVOREN_CAPPTA_CARGAS"))
        if (std::FILE* f = std::fopen(arquivo, "a")) {
            std::fputs("carregada\n", f);
            std::fclose(f);
        }
}

EXPORTA int32_t AutenticarPdv() { return 0; }
EXPORTA int32_t CancelarPagamento() { return 0; }
EXPORTA int32_t ConfirmarPagamentos() { return 0; }
EXPORTA int32_t DesfazerPagamentos() { return 0; }
EXPORTA int32_t EnviarParametro() { return 0; }
EXPORTA int32_t IniciarMultiCartoes() { return 0; }
EXPORTA int32_t PagamentoDebito() { return 0; }
EXPORTA int32_t ReimprimirCupom() { return 0; }
#ifndef TAVOREN_CAPPTA_SEM_REIMPRIMIR_ULTIMO
EXPORTA int32_t ReimprimirUltimoCupom() { return 0; }
#endif
