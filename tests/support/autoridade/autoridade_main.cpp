// tavoren_autoridade: the tax authority's NF-e web services stood in for on loopback, for the tests.
//
//   tavoren_autoridade --certificado servidor.pem --chave servidor.key --ca autoridade.pem --schemas <folder> --schemas-cte <folder>
//
// It listens on 127.0.0.1 (a free port unless --porta says one), prints "porta <n>" once it accepts, and then
// reads the test's script from standard input, one command a line, answering each with "ok" (after the lines
// "registro" lists) or "erro <why>". Its state lives until standard input closes, when it ends.
//
// HTTPS only, TLS 1.2 or later, with a client certificate issued by the authority given in --ca: a client
// without one, or with another authority's, is refused at the handshake (and the refusal is recorded).

#include "Autoridade.h"

#include <libxml/parser.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/xmlsec.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

namespace {

using autoridade::Autoridade;

// Matches a header whole and without regard to case: the line must start with the name and have
// its colon right after it, so "Content-Type" needs the colon at index 12. The search begins after
// the first CRLF, which keeps the request line out of it. Leading spaces are dropped from the
// value, and a missing header gives ''.
std::string Cabecalho(const std::string& cabecalhos, const std::string& nome)
{
    size_t pos = 0;
    while ((pos = cabecalhos.find("\r\n", pos)) != std::string::npos) {
        pos += 2;
        const size_t fim = cabecalhos.find("\r\n", pos);
        const std::string linha = cabecalhos.substr(pos, fim == std::string::npos ? std::string::npos : fim - pos);
        const size_t dois = linha.find(':');
        if (dois != std::string::npos && strncasecmp(linha.c_str(), nome.c_str(), nome.size()) == 0 &&
            dois == nome.size()) {
            std::string v = linha.substr(dois + 1);
            v.erase(0, v.find_first_not_of(' '));
            return v;
        }
    }
    return {};
}

// Repeats until every byte is out, since one SSL_write may take only part. False means the
// connection failed or the send timeout passed.
bool Escrever(SSL* ssl, const std::string& dados)
{
    size_t enviado = 0;
    while (enviado < dados.size()) {
        const int n = SSL_write(ssl, dados.data() + enviado, int(dados.size() - enviado));
        if (n <= 0)
            return false;
        enviado += size_t(n);
    }
    return true;
}

// Must run before the SSL is freed and on the thread whose handshake failed, because OpenSSL's
// error queue is per thread. A client that sends no certificate leaves the verify result at
// X509_V_OK, so that reason comes from the queue, which the loop also empties.
std::string ErroTLS(SSL* ssl)
{
    std::string texto;
    const long verificacao = SSL_get_verify_result(ssl);
    if (verificacao != X509_V_OK)
        texto = X509_verify_cert_error_string(verificacao);
    while (const unsigned long e = ERR_get_error()) {
        char b[256];
        ERR_error_string_n(e, b, sizeof b);
        texto += (texto.empty() ? "" : "; ") + std::string(b);
    }
    return texto.empty() ? "handshake interrompido" : texto;
}

// Serves one request on one connection, in a thread of its own. It owns `fd`: each way out goes
// through `encerrar` exactly once.
void Atender(SSL_CTX* contexto, Autoridade& autoridade, int fd)
{
    // A stalled client makes SSL_read or SSL_write fail after 30 seconds instead of holding the
    // thread. The limit is per wait on the socket, not for the whole request.
    timeval limite{30, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limite, sizeof limite);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limite, sizeof limite);
    SSL* ssl = SSL_new(contexto);
    SSL_set_fd(ssl, fd);
    // `avisar` sends the TLS close notice, which must not be tried after a failed handshake or
    // read. SSL_free leaves the descriptor open, hence the separate close.
    const auto encerrar = [&](bool avisar) {
        if (avisar)
            SSL_shutdown(ssl);
        SSL_free(ssl);
        close(fd);
    };
    if (SSL_accept(ssl) <= 0) {
        autoridade.RegistrarRecusa(ErroTLS(ssl));
        encerrar(false);
        return;
    }
    autoridade::Pedido pedido;
    // SSL_get1_peer_certificate hands over a reference, which has to be released here.
    if (X509* par = SSL_get1_peer_certificate(ssl)) {
        pedido.cnpjTLS = autoridade::CNPJCertificado(par);
        X509_free(par);
    }

    std::string dados;
    char bloco[16384];
    size_t fimCabecalhos = std::string::npos;
    while ((fimCabecalhos = dados.find("\r\n\r\n")) == std::string::npos) {
        const int n = SSL_read(ssl, bloco, sizeof bloco);
        // The size is tested before the new block is appended, so the buffer can reach 64 KiB plus
        // one 16 KiB block.
        if (n <= 0 || dados.size() > 64 * 1024) {
            encerrar(false);
            return;
        }
        dados.append(bloco, size_t(n));
    }
    const std::string cabecalhos = dados.substr(0, fimCabecalhos + 2);
    const std::string primeira = cabecalhos.substr(0, cabecalhos.find("\r\n"));
    pedido.metodo = primeira.substr(0, primeira.find(' '));
    // For "POST /x HTTP/1.1" the spaces are at 4 and 7: the path starts at 5 and is 2 long. With
    // no space at all, npos + 1 wraps to 0 and the whole line becomes both method and path.
    const size_t inicioCaminho = primeira.find(' ') + 1;
    pedido.caminho = primeira.substr(inicioCaminho, primeira.find(' ', inicioCaminho) - inicioCaminho);
    pedido.tipo = Cabecalho(cabecalhos, "Content-Type");
    // An absent or non-numeric Content-Length reads as 0, which means an empty body.
    const size_t tamanho = size_t(std::strtoull(Cabecalho(cabecalhos, "Content-Length").c_str(), nullptr, 10));
    if (tamanho > 16u * 1024 * 1024) {
        Escrever(ssl, "HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        encerrar(true);
        return;
    }
    // A client that sent this header may hold its body back until told to go on. Coming after the
    // size check, an oversized request gets only the 413.
    if (strcasecmp(Cabecalho(cabecalhos, "Expect").c_str(), "100-continue") == 0)
        Escrever(ssl, "HTTP/1.1 100 Continue\r\n\r\n");
    // The last header read may already have brought the start of the body; the 4 skips the blank
    // line's CRLF pair.
    pedido.corpo = dados.substr(fimCabecalhos + 4);
    while (pedido.corpo.size() < tamanho) {
        const int n = SSL_read(ssl, bloco, sizeof bloco);
        if (n <= 0) {
            encerrar(false);
            return;
        }
        pedido.corpo.append(bloco, size_t(n));
    }
    // Drops whatever was read beyond the announced length.
    pedido.corpo.resize(tamanho);

    // Connection threads call this on the same object that the main thread gives commands to, so
    // the calls can overlap.
    const autoridade::Resposta r = autoridade.Atender(pedido);
    if (r.modo == autoridade::Resposta::Calar) {
        // Holds the connection unanswered until the client gives up (or a minute passes).
        pollfd p{fd, POLLIN, 0};
        // 600 waits of 100 ms make the minute; incoming data, a hang-up or a poll error ends it
        // sooner.
        for (int i = 0; i < 600 && poll(&p, 1, 100) == 0; ++i)
            ;
        encerrar(false);
        return;
    }
    if (r.modo == autoridade::Resposta::Descartar) {
        encerrar(false);
        return;
    }
    const char* textoStatus = r.status == 200 ? "OK" : r.status == 500 ? "Internal Server Error" : "Error";
    Escrever(ssl, "HTTP/1.1 " + std::to_string(r.status) + " " + textoStatus + "\r\nContent-Type: " + r.tipo +
                      "\r\nContent-Length: " + std::to_string(r.corpo.size()) + "\r\nConnection: close\r\n\r\n" +
                      r.corpo);
    encerrar(true);
}

} // namespace

int main(int argc, char** argv)
{
    std::string certificado, chave, ca, schemas, schemasCTe;
    int porta = 0;
    // Options come in pairs; an unknown pair or a last option without its value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string opcao = argv[i];
        const std::string valor = argv[i + 1];
        if (opcao == "--certificado")
            certificado = valor;
        else if (opcao == "--chave")
            chave = valor;
        else if (opcao == "--ca")
            ca = valor;
        else if (opcao == "--schemas")
            schemas = valor;
        else if (opcao == "--schemas-cte")
            schemasCTe = valor;
        else if (opcao == "--porta")
            porta = std::atoi(valor.c_str());
    }
    if (certificado.empty() || chave.empty() || ca.empty() || schemas.empty()) {
        std::fprintf(stderr, "uso: %s --certificado <pem> --chave <pem> --ca <pem> --schemas <pasta> [--porta n]\n",
                     argv[0]);
        return 2;
    }
    // Writing to a connection the client has closed would otherwise kill the process; now the
    // write just fails.
    std::signal(SIGPIPE, SIG_IGN);
    xmlInitParser();
    if (xmlSecInit() < 0 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0) {
        std::fprintf(stderr, "autoridade: xmlsec1 não iniciou\n");
        return 1;
    }
    // A signature that does not verify is an answer, not a fault of the stand-in.
    xmlSecErrorsDefaultCallbackEnableOutput(0);

    SSL_CTX* contexto = SSL_CTX_new(TLS_server_method());
    SSL_CTX_set_min_proto_version(contexto, TLS1_2_VERSION);
    // The certificate goes first so that loading the key can reject one that does not belong to
    // it.
    if (SSL_CTX_use_certificate_chain_file(contexto, certificado.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(contexto, chave.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_load_verify_locations(contexto, ca.c_str(), nullptr) != 1) {
        std::fprintf(stderr, "autoridade: certificado, chave ou autoridade ilegíveis\n");
        return 1;
    }
    // Only tells clients which issuer is accepted, so they can pick a certificate; verification
    // uses the locations loaded above.
    SSL_CTX_set_client_CA_list(contexto, SSL_load_client_CA_file(ca.c_str()));
    // Without the second flag a client with no certificate would complete the handshake.
    SSL_CTX_set_verify(contexto, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);

    const int servidor = socket(AF_INET, SOCK_STREAM, 0);
    const int sim = 1;
    setsockopt(servidor, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    endereco.sin_port = htons(uint16_t(porta));
    socklen_t tamanho = sizeof endereco;
    // With port 0 the system picks one at bind, and getsockname writes it back into `endereco` for
    // the line printed below.
    if (bind(servidor, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 || listen(servidor, 64) != 0 ||
        getsockname(servidor, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0) {
        std::fprintf(stderr, "autoridade: porta indisponível: %s\n", std::strerror(errno));
        return 1;
    }

    // Static, so the reference held by the detached threads does not depend on main's stack.
    static Autoridade autoridade(schemas, schemasCTe, ca);
    std::thread([servidor, contexto] {
        for (;;) {
            const int fd = accept(servidor, nullptr, nullptr);
            if (fd >= 0)
                std::thread(Atender, contexto, std::ref(autoridade), fd).detach();
        }
    }).detach();

    // The socket is already listening, so a client may connect as soon as it reads this; endl
    // flushes it through a pipe.
    std::cout << "porta " << ntohs(endereco.sin_port) << std::endl;
    std::string linha;
    while (std::getline(std::cin, linha)) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        for (const std::string& l : autoridade.Comando(linha))
            std::cout << l << '\n';
        std::cout.flush();
    }
    // Connections may still be open in their threads: the process ends without unwinding them.
    std::fflush(nullptr);
    // _exit runs no static destructors under the live threads, but flushes no stdio buffers
    // either, hence the fflush before it.
    _exit(0);
}
