/*
 * Asks the resolver for the host name's IPv4 addresses and keeps the last one that converts to
 * text.
 */
#include "IPMaquina.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tavoren {

QString ObterIPMaquina()
{
    // One byte more than gethostname may fill, so the name stays terminated even at full length.
    char nome[65] = {};
    if (gethostname(nome, 64) != 0)
        return {};
    addrinfo dica{};
    dica.ai_family = AF_INET;
    // One socket type, so an address is not repeated for each type.
    dica.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    if (getaddrinfo(nome, nullptr, &dica, &lista) != 0 || !lista)
        return {};
    QString ultimo;
    for (addrinfo* a = lista; a; a = a->ai_next) {
        if (a->ai_family != AF_INET)
            continue;
        char texto[INET_ADDRSTRLEN] = {};
        const auto* sin = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (inet_ntop(AF_INET, &sin->sin_addr, texto, sizeof texto))
            ultimo = QString::fromLatin1(texto);
    }
    freeaddrinfo(lista);
    return ultimo;
}

} // namespace tavoren
