// A stand-in for Epson's receipt-printer library, under its file name in the tests' program folder: the port's
// answers, the status readers' values and the texts it fills come from Duplo_Definir; what reaches ComandoTX is kept.
#include "devices/posprinter/BibliotecasPosPrinter.h"

#include <cstring>
#include <string>

#define EXPORTAR extern "C" __attribute__((visibility("default")))

namespace {
int g_inicia = 1, g_fecha = 1, g_tx = 1, g_status = 0, g_gaveta = 0;
std::string g_slip = "111", g_modelo = "TM-T88 FB", g_serie = "EPS123", g_escrito, g_porta;
int g_leModelo = 0;
void copiar(char* destino, const std::string& texto) { std::strncpy(destino, texto.c_str(), 32); }
} // namespace

EXPORTAR void Duplo_Definir(int inicia, int fecha, int tx, int status, int gaveta, const char* slip, const char* modelo)
{
    g_inicia = inicia;
    g_fecha = fecha;
    g_tx = tx;
    g_status = status;
    g_gaveta = gaveta;
    g_slip = slip;
    g_modelo = modelo;
    g_escrito.clear();
    g_leModelo = 0;
}
EXPORTAR const char* Duplo_Escrito() { return g_escrito.c_str(); }
EXPORTAR const char* Duplo_Porta() { return g_porta.c_str(); }
EXPORTAR int Duplo_LeiturasModelo() { return g_leModelo; }

EXPORTAR int IniciaPorta(const char* porta)
{
    g_porta = porta;
    return g_inicia;
}
EXPORTAR int FechaPorta() { return g_fecha; }
EXPORTAR int ComandoTX(const char* dados, int tamanho)
{
    g_escrito.append(dados, size_t(tamanho));
    return g_tx;
}
EXPORTAR int Le_Status() { return g_status; }
EXPORTAR int Le_Status_Slip(char* status)
{
    std::strncpy(status, g_slip.c_str(), 4);
    return 1;
}
EXPORTAR int Le_Status_Gaveta() { return g_gaveta; }
EXPORTAR int LeModelo(char* modelo)
{
    ++g_leModelo;
    copiar(modelo, g_modelo);
    return 1;
}
EXPORTAR int LeNumeroSerie(char* serie)
{
    copiar(serie, g_serie);
    return 1;
}
EXPORTAR int LeMICR(char* micr)
{
    copiar(micr, "");
    return 1;
}
