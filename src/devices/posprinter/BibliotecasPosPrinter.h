#pragma once
// The entry points of the receipt-printer makers' libraries as the hooks call them, one block per library. The
// libraries lie in the program's folder under their makers' file names; a hook loads one with QLibrary by its full
// path and looks each entry point up by name. Elgin's answer 0 for success, Epson's 1.

#include <cstdint>

extern "C" {

// Elgin, "HprtPrinter.dll". Texts of 16-bit characters.
using PrtPrinterCreatorW_t = int (*)(void** Impressora, const char16_t* Modelo);
using PrtPortOpenW_t = int (*)(void* Impressora, const char16_t* Porta);
using PrtPortClose_t = int (*)(void* Impressora);
using PrtDirectIO_t = int (*)(void* Impressora, const unsigned char* Escrita, unsigned int TamanhoEscrita,
                              unsigned char* Leitura, unsigned int TamanhoLeitura, unsigned int* Lidos);

// Epson, "InterfaceEpsonNF.dll". Texts null-terminated; the readers fill the buffer they are given.
using IniciaPorta_t = int (*)(const char* Porta);
using FechaPorta_t = int (*)();
using ComandoTX_t = int (*)(const char* Dados, int Tamanho);
using Le_Status_t = int (*)();
using Le_Status_Slip_t = int (*)(char* Status);     // 4 characters
using Le_Status_Gaveta_t = int (*)();
using LeModelo_t = int (*)(char* Modelo);           // 32 characters
using LeNumeroSerie_t = int (*)(char* NumeroSerie); // 32 characters
using LeMICR_t = int (*)(char* MICR);
}
