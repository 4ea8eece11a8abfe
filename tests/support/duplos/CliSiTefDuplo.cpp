// Stands in for the CliSiTef card-payment library: the program loads it with its own loader like the vendor's and
// calls the same eleven functions. A test hands it a script (Duplo_Roteiro) and reads back every call it received
// (Duplo_Registro). Script lines, one command each, consumed in order across functions:
//   configura|code            what ConfiguraIntSiTefInterativoEx returns (0 without the line)
//   inicia|code               what the next IniciaFuncaoSiTefInterativo returns (10000: a dialogue follows)
//   passo|command|field|min|max|buffer   one step of the dialogue (ContinuaFuncao answers 10000); "\n" in the
//                                         buffer stands for a line break
//   fim|code                  the dialogue's last ContinuaFuncao answer
//   pinpad|code|output        what ObtemDadoPinPadDiretoEx answers
// Without a script the library configures and finishes every function at once with code 0.
#include "RoteiroDuplo.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#define EXPORTA extern "C" __attribute__((visibility("default")))

namespace {

std::mutex g_mutex;
std::vector<std::string> g_roteiro;
size_t g_cursor = 0;
std::string g_registro;

using tavoren::test::CamposRoteiro;

// The next script line of one of the kinds, skipping none; empty when the script has none left of that kind.
std::vector<std::string> proxima(const char* tipo, size_t maximo)
{
    return tavoren::test::ProximaDoRoteiro(g_roteiro, g_cursor, tipo, maximo);
}

void registrar(const std::string& linha) { g_registro += linha + "\n"; }

std::string texto(const char* t) { return t ? t : ""; }

} // namespace

EXPORTA void Duplo_Roteiro(const char* roteiro)
{
    std::lock_guard<std::mutex> l(g_mutex);
    g_roteiro.clear();
    g_cursor = 0;
    g_registro.clear();
    std::istringstream in(texto(roteiro));
    for (std::string linha; std::getline(in, linha);)
        if (!linha.empty())
            g_roteiro.push_back(linha);
}

EXPORTA const char* Duplo_Registro()
{
    std::lock_guard<std::mutex> l(g_mutex);
    return g_registro.c_str();
}

EXPORTA int32_t ConfiguraIntSiTefInterativoEx(const char* ip, const char* loja, const char* terminal, int16_t,
                                              const char* parametros)
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("Configura|" + texto(ip) + "|" + texto(loja) + "|" + texto(terminal) + "|" + texto(parametros));
    // The configuration line may come anywhere before the first function.
    for (size_t i = g_cursor; i < g_roteiro.size(); ++i) {
        const std::vector<std::string> c = CamposRoteiro(g_roteiro[i], 2);
        if (c[0] == "configura" && c.size() > 1) {
            g_roteiro.erase(g_roteiro.begin() + long(i));
            return std::atoi(c[1].c_str());
        }
    }
    return 0;
}

EXPORTA int32_t IniciaFuncaoSiTefInterativo(int32_t modalidade, const char* valor, const char* documento,
                                            const char* data, const char* hora, const char* operador,
                                            const char* restricoes)
{
    std::lock_guard<std::mutex> l(g_mutex);
    (void)data;
    (void)hora;
    registrar("Inicia|" + std::to_string(modalidade) + "|" + texto(valor) + "|" + texto(documento) + "|"
              + texto(operador) + "|" + texto(restricoes));
    const std::vector<std::string> c = proxima("inicia", 2);
    return c.size() > 1 ? std::atoi(c[1].c_str()) : 0;
}

EXPORTA int32_t ContinuaFuncaoSiTefInterativo(int16_t* comando, int32_t* tipoCampo, int16_t* minimo, int16_t* maximo,
                                              char* buffer, int32_t tamanho, int32_t continua)
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("Continua|" + std::to_string(continua) + "|" + texto(buffer));
    *comando = 0;
    *tipoCampo = 0;
    *minimo = *maximo = 0;
    std::vector<std::string> c = proxima("passo", 6);
    if (c.size() == 6) {
        *comando = int16_t(std::atoi(c[1].c_str()));
        *tipoCampo = std::atoi(c[2].c_str());
        *minimo = int16_t(std::atoi(c[3].c_str()));
        *maximo = int16_t(std::atoi(c[4].c_str()));
        std::string saida;
        for (size_t i = 0; i < c[5].size(); ++i) {
            if (c[5][i] == '\\' && i + 1 < c[5].size() && c[5][i + 1] == 'n') {
                saida += '\n';
                ++i;
            } else {
                saida += c[5][i];
            }
        }
        std::strncpy(buffer, saida.c_str(), size_t(tamanho - 1));
        buffer[tamanho - 1] = '\0';
        return 10000;
    }
    buffer[0] = '\0';
    c = proxima("fim", 2);
    return c.size() > 1 ? std::atoi(c[1].c_str()) : 0;
}

EXPORTA void FinalizaFuncaoSiTefInterativo(int16_t confirma, const char* documento, const char* data,
                                           const char* hora, const char* parametros)
{
    std::lock_guard<std::mutex> l(g_mutex);
    (void)data;
    (void)hora;
    registrar("Finaliza|" + std::to_string(confirma) + "|" + texto(documento) + "|" + texto(parametros));
}

EXPORTA int32_t EscreveMensagemPermanentePinPad(const char* mensagem)
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("Mensagem|" + texto(mensagem));
    return 0;
}

EXPORTA int32_t ObtemDadoPinPadDiretoEx(const char* chave, const char* identificador, const char* entrada, char* saida)
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("DadoPinPad|" + texto(chave) + "|" + texto(identificador) + "|" + texto(entrada));
    const std::vector<std::string> c = proxima("pinpad", 3);
    if (c.size() < 3)
        return -1;
    std::memset(saida, ' ', 23);
    std::memcpy(saida, c[2].c_str(), std::min<size_t>(c[2].size(), 23));
    return std::atoi(c[1].c_str());
}

// Loaded, never called.
EXPORTA int32_t ObtemQuantidadeTransacoesPendentes(const char*, const char*) { return 0; }
EXPORTA int32_t ValidaCampoCodigoEmBarras(const char*, int16_t*) { return 0; }
EXPORTA int32_t EnviaRecebeSiTefDireto(int16_t, int16_t, int16_t, const char*, int16_t, char*, int16_t, int16_t,
                                       const char*, int16_t, int16_t, int16_t)
{
    return 0;
}
EXPORTA int32_t VerificaPresencaPinPad() { return 1; }
#ifndef TAVOREN_CLISITEF_SEM_LE_DIGITO
EXPORTA int32_t LeDigitoPinPad(const char*, char*) { return 0; }
#endif
