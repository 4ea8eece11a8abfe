// Stands in for the D-TEF library: the twenty-four functions the program loads, each recording its call
// (Duplo_Registro). A test sets it up with Duplo_Roteiro, one setting a line:
//   pasta|folder/           where receipt files go (a plain prefix)
//   terminal|ext            the receipt files' extension
//   log|text  estendido|text   what ObtemLogUltimaTransacao answers (plain and "LOGESTENDIDO")
//   comprovante|text        the receipt of the next transactions, "\n" between lines
//   controle|NNNNNN         the control number the transactions write back
//   codigo|n                what the next transaction returns (consumed in order; 0 without)
// A transaction writes its receipt to folder + control + "." + ext; the reprint writes folder + "ULTIMO.PRN".
#include "RoteiroDuplo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

#define EXPORTA extern "C" __attribute__((visibility("default")))

namespace {

std::mutex g_mutex;
std::map<std::string, std::string> g_ajustes;
std::deque<int> g_codigos;
std::string g_registro;

std::string texto(const char* t) { return t ? t : ""; }
std::string ajuste(const char* nome) { return g_ajustes.count(nome) ? g_ajustes[nome] : std::string(); }

void gravar(const std::string& arquivo)
{
    std::string c = ajuste("comprovante");
    for (size_t p; (p = c.find("\\n")) != std::string::npos;)
        c.replace(p, 2, "\r\n");
    if (std::FILE* f = std::fopen(arquivo.c_str(), "wb")) {
        std::fputs((c + "\r\n").c_str(), f);
        std::fclose(f);
    }
}

// One transaction: recorded, its control number written back, its receipt left; the scripted code.
int32_t transacao(const std::string& chamada, char* controle, size_t tamanho = 6)
{
    std::lock_guard<std::mutex> l(g_mutex);
    g_registro += chamada + "\n";
    const int codigo = g_codigos.empty() ? 0 : g_codigos.front();
    if (!g_codigos.empty())
        g_codigos.pop_front();
    std::string numero = ajuste("controle");
    if (controle && !numero.empty()) {
        std::memset(controle, ' ', tamanho);
        std::memcpy(controle, numero.data(), std::min(numero.size(), tamanho));
    }
    if (codigo == 0)
        gravar(ajuste("pasta") + (numero.empty() && controle ? std::string(controle, 6) : numero) + "."
               + ajuste("terminal"));
    return codigo;
}

int32_t registrar(const std::string& chamada)
{
    std::lock_guard<std::mutex> l(g_mutex);
    g_registro += chamada + "\n";
    return 0;
}

} // namespace

EXPORTA void Duplo_Roteiro(const char* roteiro)
{
    std::lock_guard<std::mutex> l(g_mutex);
    g_ajustes.clear();
    g_codigos.clear();
    g_registro.clear();
    std::istringstream in(texto(roteiro));
    for (std::string linha; std::getline(in, linha);) {
        const auto c = tavoren::test::CamposRoteiro(linha, 2);
        if (c.size() < 2)
            continue;
        if (c[0] == "codigo")
            g_codigos.push_back(std::atoi(c[1].c_str()));
        else
            g_ajustes[c[0]] = c[1];
    }
}

EXPORTA const char* Duplo_Registro()
{
    std::lock_guard<std::mutex> l(g_mutex);
    return g_registro.c_str();
}

EXPORTA int32_t InicializaDPOS() { return registrar("InicializaDPOS"); }
EXPORTA int32_t FinalizaDPOS() { return registrar("FinalizaDPOS"); }
EXPORTA int32_t IdentificacaoAutomacaoComercial(const char* nome, const char* versao, const char* tipo)
{
    return registrar("IdentificacaoAutomacaoComercial|" + texto(nome) + "|" + texto(versao) + "|" + texto(tipo));
}
EXPORTA int32_t TransacaoCartaoCredito(const char* valor, const char* cupom, char* controle)
{
    return transacao("TransacaoCartaoCredito|" + texto(valor) + "|" + texto(cupom) + "|" + texto(controle), controle);
}
EXPORTA int32_t TransacaoCartaoDebito(const char* valor, const char* cupom, char* controle)
{
    return transacao("TransacaoCartaoDebito|" + texto(valor) + "|" + texto(cupom) + "|" + texto(controle), controle);
}
EXPORTA int32_t TransacaoCartaoVoucher(const char* valor, const char* cupom, char* controle)
{
    return transacao("TransacaoCartaoVoucher|" + texto(valor) + "|" + texto(cupom), controle);
}
EXPORTA int32_t TransacaoCartaoFrota(const char* valor, const char* cupom, char* controle)
{
    return transacao("TransacaoCartaoFrota|" + texto(valor) + "|" + texto(cupom), controle);
}
EXPORTA int32_t TransacaoQRCode(const char* valor, const char* cupom, char* controle, const char*)
{
    return transacao("TransacaoQRCode|" + texto(valor) + "|" + texto(cupom), controle);
}
EXPORTA int32_t TransacaoCheque(const char* valor, const char* cupom, char* controle, const char*, const char*,
                                const char*, const char*)
{
    return transacao("TransacaoCheque|" + texto(valor) + "|" + texto(cupom), controle);
}
EXPORTA int32_t TransacaoCancelamentoPagamento(char* controle)
{
    return transacao("TransacaoCancelamentoPagamento", controle);
}
EXPORTA int32_t TransacaoReimpressaoCupom()
{
    const int32_t r = transacao("TransacaoReimpressaoCupom", nullptr);
    gravar(ajuste("pasta") + "ULTIMO.PRN");
    return r;
}
EXPORTA int32_t TransacaoResumoVendas(char* controle) { return transacao("TransacaoResumoVendas", controle); }
EXPORTA int32_t TransacaoConsultaParcelas(char* controle) { return transacao("TransacaoConsultaParcelas", controle); }
EXPORTA int32_t TransacaoResgatePremio(const char*, char* controle) { return transacao("TransacaoResgatePremio", controle); }
EXPORTA int32_t TransacaoRecargaCelular(const char*, const char*, char* controle)
{
    return transacao("TransacaoRecargaCelular", controle);
}
EXPORTA int32_t TransacaoCancelamentoPagamentoCompleta(char*, char*, char* controle, const char*, const char*)
{
    return transacao("TransacaoCancelamentoPagamentoCompleta", controle, 8);
}
EXPORTA int32_t TransacaoPreAutorizacaoCartaoCredito() { return registrar("TransacaoPreAutorizacaoCartaoCredito"); }
EXPORTA int32_t ConfirmaCartao(char* nsu) { return registrar("ConfirmaCartao|" + texto(nsu)); }
EXPORTA int32_t ConfirmaCartaoCredito(char* nsu) { return registrar("ConfirmaCartaoCredito|" + texto(nsu)); }
EXPORTA int32_t ConfirmaCartaoDebito(char* nsu) { return registrar("ConfirmaCartaoDebito|" + texto(nsu)); }
EXPORTA int32_t ConfirmaCartaoVoucher(char* nsu) { return registrar("ConfirmaCartaoVoucher|" + texto(nsu)); }
EXPORTA int32_t ConfirmaCartaoFrota(char* nsu) { return registrar("ConfirmaCartaoFrota|" + texto(nsu)); }
EXPORTA int32_t FinalizaTransacao() { return registrar("FinalizaTransacao"); }
EXPORTA int32_t ObtemLogUltimaTransacao(char* buffer)
{
    std::lock_guard<std::mutex> l(g_mutex);
    const std::string linha = ajuste(std::strcmp(buffer, "LOGESTENDIDO") == 0 ? "estendido" : "log").substr(0, 257);
    std::memcpy(buffer, linha.c_str(), linha.size() + 1);
    return 0;
}
