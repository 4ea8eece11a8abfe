// Stands in for the PayGo Web card-payment library: the program loads it with its own loader and calls the same
// functions with the same widths (16-bit return codes, the 12500-byte data request record). A test hands it a script
// (Duplo_Roteiro) and reads back every call it received (Duplo_Registro). Lines of the script, one command each:
//   init|code                 what PW_iInit returns (0 without the line)
//   versao|text               the library's version (0004.0000.0082.0003 without the line)
// and, consumed in order while transactions run:
//   res|code|value            a result of the transaction (PW_iGetResult); "\n" in the value stands for a line break
//   pede|k=v;k=v...           PW_iExecTransac answers PWRET_MOREDATA with this request; each "e|..." line right after
//   e|k=v;k=v...              it adds one more to the same answer (keys below)
//   fim|code                  what PW_iExecTransac returns at the end (0 when the script has no more lines)
//   pp|code                   what the next PIN-pad step (PW_iPPGetCard ...) returns (0 without the line)
//   evento|code|display       what the next PW_iPPEventLoop returns, and its display text (0 without the line)
//   dado|code|text            what PW_iPPGetUserData returns
//   cnf|code                  what the next PW_iConfirmation returns
// Request keys: id tipo prompt textos valores (comma-separated) mascara entrada min max vmin vmax oculto val nulo
// inicial atalho msgval msgconf msgmaior msgmenor venc cartao item capturas previa codbarras omite.
// Every parameter added is also a result of the transaction. The version query needs no script.
#include "RoteiroDuplo.h"
#include "tef/PGWebLibTipos.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#define EXPORTA extern "C" __attribute__((visibility("default")))

using namespace tavoren::pgweb;

namespace {

std::mutex g_mutex;
std::vector<std::string> g_roteiro;
size_t g_cursor = 0;
std::string g_registro;
std::map<int, std::string> g_resultados;
int16_t g_init = 0;
std::string g_versao = "0004.0000.0082.0003";
bool g_consultaVersao = false;

using tavoren::test::CamposRoteiro;

std::string quebras(std::string v)
{
    for (size_t p; (p = v.find("\\n")) != std::string::npos;)
        v.replace(p, 2, "\n");
    return v;
}

// The next script line of one of the kinds, skipping none; empty when the script has none left of that kind.
std::vector<std::string> proxima(const char* tipo, size_t maximo)
{
    return tavoren::test::ProximaDoRoteiro(g_roteiro, g_cursor, tipo, maximo);
}

int16_t codigo(const char* tipo)
{
    const std::vector<std::string> c = proxima(tipo, 3);
    return c.size() > 1 ? int16_t(std::atoi(c[1].c_str())) : int16_t(0);
}

void registrar(const std::string& linha) { g_registro += linha + "\n"; }
std::string texto(const char* t) { return t ? t : ""; }

template <size_t N>
void copiar(char (&destino)[N], const std::string& origem)
{
    std::strncpy(destino, origem.c_str(), N - 1);
    destino[N - 1] = 0;
}

void preencher(PW_GetData& d, const std::string& definicao)
{
    std::memset(&d, 0, sizeof d);
    for (const std::string& par : CamposRoteiro(definicao, 99, ';')) {
        const size_t p = par.find('=');
        if (p == std::string::npos)
            continue;
        const std::string k = par.substr(0, p), v = par.substr(p + 1);
        const unsigned long n = std::strtoul(v.c_str(), nullptr, 10);
        if (k == "id") d.wIdentificador = uint16_t(n);
        else if (k == "tipo") d.bTipoDeDado = uint8_t(n);
        else if (k == "prompt") copiar(d.szPrompt, v);
        else if (k == "textos" || k == "valores") {
            const std::vector<std::string> itens = CamposRoteiro(v, 99, ',');
            d.bNumOpcoesMenu = uint8_t(itens.size());
            for (size_t i = 0; i < itens.size() && i < 40; ++i)
                k == "textos" ? copiar(d.vszTextoMenu[i], itens[i]) : copiar(d.vszValorMenu[i], itens[i]);
        }
        else if (k == "mascara") copiar(d.szMascaraDeCaptura, v);
        else if (k == "entrada") d.bTiposEntradaPermitidos = uint8_t(n);
        else if (k == "min") d.bTamanhoMinimo = uint8_t(n);
        else if (k == "max") d.bTamanhoMaximo = uint8_t(n);
        else if (k == "vmin") d.ulValorMinimo = uint32_t(n);
        else if (k == "vmax") d.ulValorMaximo = uint32_t(n);
        else if (k == "oculto") d.bOcultarDadosDigitados = uint8_t(n);
        else if (k == "val") d.bValidacaoDado = uint8_t(n);
        else if (k == "nulo") d.bAceitaNulo = uint8_t(n);
        else if (k == "inicial") copiar(d.szValorInicial, v);
        else if (k == "atalho") d.bTeclasDeAtalho = uint8_t(n);
        else if (k == "msgval") copiar(d.szMsgValidacao, v);
        else if (k == "msgconf") copiar(d.szMsgConfirmacao, v);
        else if (k == "msgmaior") copiar(d.szMsgDadoMaior, v);
        else if (k == "msgmenor") copiar(d.szMsgDadoMenor, v);
        else if (k == "venc") d.bCapturarDataVencCartao = uint8_t(n);
        else if (k == "cartao") d.ulTipoEntradaCartao = uint32_t(n);
        else if (k == "item") d.bItemInicial = uint8_t(n);
        else if (k == "capturas") d.bNumeroCapturas = uint8_t(n);
        else if (k == "previa") copiar(d.szMsgPrevia, v);
        else if (k == "codbarras") d.bTipoEntradaCodigoBarras = uint8_t(n);
        else if (k == "omite") d.bOmiteMsgAlerta = uint8_t(n);
    }
}

int16_t ppPasso(const char* nome, uint16_t indice)
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar(std::string(nome) + "|" + std::to_string(indice));
    return codigo("pp");
}

} // namespace

EXPORTA void Duplo_Roteiro(const char* roteiro)
{
    std::lock_guard<std::mutex> l(g_mutex);
    g_roteiro.clear();
    g_cursor = 0;
    g_registro.clear();
    g_resultados.clear();
    g_init = 0;
    g_versao = "0004.0000.0082.0003";
    std::istringstream in(texto(roteiro));
    for (std::string linha; std::getline(in, linha);) {
        if (linha.empty())
            continue;
        const std::vector<std::string> c = CamposRoteiro(linha, 3);
        if (c[0] == "init" && c.size() > 1)
            g_init = int16_t(std::atoi(c[1].c_str()));
        else if (c[0] == "versao" && c.size() > 1)
            g_versao = c[1];
        else
            g_roteiro.push_back(linha);
    }
}

EXPORTA const char* Duplo_Registro()
{
    std::lock_guard<std::mutex> l(g_mutex);
    return g_registro.c_str();
}

EXPORTA int16_t PW_iInit(const char* pszWorkingDir)
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("PW_iInit|" + texto(pszWorkingDir));
    return g_init;
}

EXPORTA int16_t PW_iNewTransac(uint8_t bOper)
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("PW_iNewTransac|" + std::to_string(bOper));
    g_resultados.clear();
    g_consultaVersao = bOper == PWOPER_VERSION;
    return PWRET_OK;
}

EXPORTA int16_t PW_iAddParam(uint16_t wParam, const char* pszValue)
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("PW_iAddParam|" + std::to_string(wParam) + "|" + texto(pszValue));
    g_resultados[wParam] = texto(pszValue);
    return codigo("param");
}

EXPORTA int16_t PW_iExecTransac(PW_GetData vstParam[], int16_t* piNumParam)
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("PW_iExecTransac|" + std::to_string(*piNumParam));
    if (g_consultaVersao) {
        g_resultados[PWINFO_RESULTMSG] = g_versao;
        *piNumParam = 0;
        return PWRET_OK;
    }
    for (;;) {
        std::vector<std::string> c = proxima("res", 3);
        if (c.size() == 3) {
            g_resultados[std::atoi(c[1].c_str())] = quebras(c[2]);
            continue;
        }
        if (!(c = proxima("pede", 2)).empty()) {
            int16_t n = 0;
            preencher(vstParam[n++], c.size() > 1 ? c[1] : "");
            while (n < *piNumParam && !(c = proxima("e", 2)).empty())
                preencher(vstParam[n++], c.size() > 1 ? c[1] : "");
            *piNumParam = n;
            return PWRET_MOREDATA;
        }
        *piNumParam = 0;
        if (!proxima("nada", 1).empty())
            return PWRET_NOTHING;
        return codigo("fim");
    }
}

EXPORTA int16_t PW_iGetResult(int16_t iInfo, char* pszData, uint32_t ulDataSize)
{
    std::lock_guard<std::mutex> l(g_mutex);
    const auto i = g_resultados.find(uint16_t(iInfo));
    if (i == g_resultados.end())
        return PWRET_NODATA;
    if (i->second.size() + 1 > ulDataSize)
        return PWRET_BUFOVFLW;
    std::memcpy(pszData, i->second.c_str(), i->second.size() + 1);
    return PWRET_OK;
}

EXPORTA int16_t PW_iConfirmation(uint32_t ulResult, const char* pszReqNum, const char* pszLocRef,
                                 const char* pszExtRef, const char* pszVirtMerch, const char* pszAuthSyst)
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("PW_iConfirmation|" + std::to_string(ulResult) + "|" + texto(pszReqNum) + "|" + texto(pszLocRef) + "|"
              + texto(pszExtRef) + "|" + texto(pszVirtMerch) + "|" + texto(pszAuthSyst));
    return codigo("cnf");
}

EXPORTA int16_t PW_iIdleProc()
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("PW_iIdleProc");
    return PWRET_OK;
}

EXPORTA int16_t PW_iPPEventLoop(char* pszDisplay, uint32_t ulDisplaySize)
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("PW_iPPEventLoop|" + std::to_string(ulDisplaySize));
    const std::vector<std::string> c = proxima("evento", 3);
    if (c.size() > 2 && ulDisplaySize > 0) {
        std::strncpy(pszDisplay, c[2].c_str(), ulDisplaySize - 1);
        pszDisplay[ulDisplaySize - 1] = 0;
    }
    return c.size() > 1 ? int16_t(std::atoi(c[1].c_str())) : int16_t(PWRET_OK);
}

EXPORTA int16_t PW_iPPAbort()
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("PW_iPPAbort");
    return PWRET_OK;
}

EXPORTA int16_t PW_iPPGetCard(uint16_t i) { return ppPasso("PW_iPPGetCard", i); }
EXPORTA int16_t PW_iPPGetPIN(uint16_t i) { return ppPasso("PW_iPPGetPIN", i); }
EXPORTA int16_t PW_iPPGetData(uint16_t i) { return ppPasso("PW_iPPGetData", i); }
EXPORTA int16_t PW_iPPGoOnChip(uint16_t i) { return ppPasso("PW_iPPGoOnChip", i); }
EXPORTA int16_t PW_iPPFinishChip(uint16_t i) { return ppPasso("PW_iPPFinishChip", i); }
EXPORTA int16_t PW_iPPConfirmData(uint16_t i) { return ppPasso("PW_iPPConfirmData", i); }
EXPORTA int16_t PW_iPPGenericCMD(uint16_t i) { return ppPasso("PW_iPPGenericCMD", i); }
EXPORTA int16_t PW_iPPDataConfirmation(uint16_t i) { return ppPasso("PW_iPPDataConfirmation", i); }
EXPORTA int16_t PW_iPPTestKey(uint16_t i) { return ppPasso("PW_iPPTestKey", i); }
EXPORTA int16_t PW_iPPRemoveCard() { return ppPasso("PW_iPPRemoveCard", 0); }

EXPORTA int16_t PW_iPPDisplay(const char* pszMsg)
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("PW_iPPDisplay|" + texto(pszMsg));
    return PWRET_OK;
}

EXPORTA int16_t PW_iPPGetUserData(uint16_t uiMessageId, uint8_t bMinLen, uint8_t bMaxLen, int16_t iToutSec,
                                  char* pszData)
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("PW_iPPGetUserData|" + std::to_string(uiMessageId) + "|" + std::to_string(bMinLen) + "|"
              + std::to_string(bMaxLen) + "|" + std::to_string(iToutSec));
    const std::vector<std::string> c = proxima("dado", 3);
    if (c.size() > 2)
        std::strncpy(pszData, c[2].c_str(), bMaxLen);
    return c.size() > 1 ? int16_t(std::atoi(c[1].c_str())) : int16_t(PWRET_CANCEL);
}

// Entry points the client loads but never calls.
EXPORTA int16_t PW_iGetOperations() { return PWRET_OK; }
EXPORTA int16_t PW_iPPWaitEvent() { return PWRET_OK; }
EXPORTA int16_t PW_iTransactionInquiry() { return PWRET_OK; }
EXPORTA int16_t PW_iPPGetPINBlock() { return PWRET_OK; }
EXPORTA int16_t PW_iPPCommTest() { return PWRET_OK; }
EXPORTA int16_t PW_iWaitConfirmation() { return PWRET_OK; }
EXPORTA int16_t PW_iGetOperationsEx() { return PWRET_OK; }

#ifndef TAVOREN_PGWEB_SEM_END
EXPORTA int16_t PW_End()
{
    std::lock_guard<std::mutex> l(g_mutex);
    registrar("PW_End");
    return PWRET_OK;
}
#endif
