/*
 * Relays PostgreSQL connections over Unix sockets and breaks them at a chosen point around a
 * chosen statement. One thread accepts clients; each connection then has two threads, one a
 * direction, that split the stream into whole messages and ask `doCliente` or `doServidor` what to
 * do with each. The client's side queues the requests the server owes an answer to and marks the
 * one the cut is armed on; the server's side takes them off as answers arrive, which tells when
 * the point is reached. The queues and the armed cuts are shared under one mutex. `Cortar` arms,
 * `Cortou` tells whether the last armed point was met.
 */
#include "ReencaminhadorPg.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tavoren::test {

namespace {

// What the client asked and the server still owes an answer to, in order.
struct TPedido {
    // An Execute is answered by a completion message of its own; a simple query and a Sync are
    // answered in full only at the server's ready message ('Z').
    enum Tipo { Execucao, Consulta, Sincronizacao } tipo;
    bool alvo = false; // the statement the cut is armed on
};

// What becomes of a message looked at.
enum class TDestino { Passar, Descartar, Cortar, PassarECortar };

// Whether a server's error message (its fields) ends the session: FATAL or PANIC.
bool despedida(const char* corpo, size_t n)
{
    // The fields are a type byte and a zero-ended text each, with a zero byte after the last. The
    // first severity field found decides.
    for (size_t i = 0; i < n && corpo[i] != 0;) {
        const char campo = corpo[i++];
        const char* valor = corpo + i;
        const size_t tamanho = ::strnlen(valor, n - i);
        if (campo == 'V' || campo == 'S')
            return std::strcmp(valor, "FATAL") == 0 || std::strcmp(valor, "PANIC") == 0;
        i += tamanho + 1;
    }
    return false;
}

// The client library derives the socket's name from folder and port, so port 5432 is
// ".s.PGSQL.5432" in that folder. The zeroed structure supplies the ending zero, hence a path that
// fills the whole array is refused too.
sockaddr_un enderecoSocket(const QString& pasta, int porta)
{
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray caminho = QDir(pasta).filePath(QStringLiteral(".s.PGSQL.%1").arg(porta)).toLocal8Bit();
    if (size_t(caminho.size()) >= sizeof(a.sun_path))
        throw std::runtime_error("socket path too long: " + caminho.toStdString());
    std::memcpy(a.sun_path, caminho.constData(), size_t(caminho.size()));
    return a;
}

// A send may take just part of the data, so it goes on until all is written. MSG_NOSIGNAL turns a
// write to a closed peer into a plain failure; without it SIGPIPE would end the test process.
bool escreverTudo(int fd, const char* dados, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::send(fd, dados, n, MSG_NOSIGNAL);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        dados += w;
        n -= size_t(w);
    }
    return true;
}

// The protocol's integers have the high byte first: 00 00 01 02 is 258. The casts through quint8
// keep bytes from 0x80 up from spreading their sign. Needs four readable bytes.
quint32 inteiro(const char* p)
{
    return quint32(quint8(p[0])) << 24 | quint32(quint8(p[1])) << 16 | quint32(quint8(p[2])) << 8 | quint8(p[3]);
}

} // namespace

struct ReencaminhadorPg::Estado {
    pg::ConnectionParams servidor;
    QTemporaryDir pasta{QStringLiteral("/tmp/rele-XXXXXX")}; // short: a socket path has little room
    int escuta = -1;
    std::thread aceitacao;

    // One connection relayed: the two sockets and what the server owes the client.
    struct Ligacao {
        // Once the threads run, these are shut down to end the connection but closed only after
        // both threads are joined, so neither thread can use a number the system has already given
        // to another file.
        int cliente = -1, servidor = -1;
        std::deque<TPedido> pedidos;
        QByteArray ultimoTexto;     // the statement text of the last Parse
        int brutos = 0;             // single-byte answers owed (to an SSL or GSS request)
        bool aguardaSincronizacao = false;
        int processo = 0;       // the server's process of the session (its key data)
        bool encerrada = false; // the test ended the session in place of a cut: only its farewell passes
        std::thread ida, volta;
    };

    mutable std::mutex mutex;
    std::vector<std::unique_ptr<Ligacao>> ligacoes;
    std::deque<Corte> armados; // the first one is counted now
    bool cortou = false, encerrando = false;
    // Matching statements still to come until the first armed cut's own, that one included.
    int faltam = 0;

    // Needs a cut armed; callers check that a request is marked as the target before asking.
    Ponto ponto() const { return armados.front().ponto; }

    // The armed point met on `l` (under the mutex): the cut, or the test's end of the session in place of it; the
    // next one armed is counted from here. Whether the connection was cut.
    bool fazer(Ligacao& l)
    {
        // Taken out of the queue before `EmVez` runs, with the next cut's count already set.
        // `EmVez` is called with the mutex held, so it must not call `Cortar` or `Cortou` on this
        // relay nor wait for traffic through it.
        Corte c = std::move(armados.front());
        armados.pop_front();
        if (!armados.empty())
            faltam = armados.front().ocorrencia;
        cortou = armados.empty();
        if (c.EmVez) {
            l.encerrada = true;
            c.EmVez(l.processo);
            return false;
        }
        ::shutdown(l.cliente, SHUT_RDWR);
        ::shutdown(l.servidor, SHUT_RDWR);
        return true;
    }
    // When `EmVez` took the cut's place, the message at hand is dropped instead: the connection
    // stays open but the client gets no answer.
    TDestino feito(Ligacao& l, TDestino corte) { return fazer(l) ? corte : TDestino::Descartar; }

    // A statement asked for: whether the cut is armed on it (under the mutex).
    bool alvo(const QByteArray& texto)
    {
        // Only statements holding the text are counted: with 2, the first takes it to 1 and the
        // second is the target. Later matches take it below zero, so no second target is marked
        // while the point is still awaited.
        return !armados.empty() && texto.contains(armados.front().trecho) && --faltam == 0;
    }

    // The client's message (type 0: a start-up message).
    TDestino doCliente(Ligacao& l, char tipo, const char* corpo, size_t n)
    {
        std::lock_guard trava(mutex);
        if (l.encerrada)
            return TDestino::Descartar;
        if (tipo == 0) {
            const quint32 codigo = n >= 4 ? inteiro(corpo) : 0;
            // The server answers these two requests with a bare byte, without type or length; the
            // count lets the other direction recognise it. It is raised before the request is
            // passed on, so the answer cannot come first.
            if (codigo == 80877103 || codigo == 80877104)
                ++l.brutos;
            return TDestino::Passar;
        }
        switch (tipo) {
        case 'P':
            // A Parse holds the statement's name, a zero, then its text. An Execute carries no
            // text, so the last Parse's is kept for it.
            l.ultimoTexto = QByteArray(corpo + std::strlen(corpo) + 1);
            return TDestino::Passar;
        case 'E':
        case 'Q': {
            const QByteArray texto = tipo == 'Q' ? QByteArray(corpo) : l.ultimoTexto;
            TPedido p{tipo == 'Q' ? TPedido::Consulta : TPedido::Execucao};
            p.alvo = alvo(texto);
            if (p.alvo && ponto() == AntesDoEnvio)
                return feito(l, TDestino::Cortar);
            // Not queued: the message is written first and `passar` makes the cut afterwards, so
            // no answer to it will be looked at.
            if (p.alvo && ponto() == DepoisDoEnvio)
                return TDestino::PassarECortar;
            l.pedidos.push_back(p);
            return TDestino::Passar;
        }
        case 'S':
            l.pedidos.push_back({TPedido::Sincronizacao});
            return TDestino::Passar;
        default:
            return TDestino::Passar;
        }
    }

    // The server's message.
    TDestino doServidor(Ligacao& l, char tipo, const char* corpo, size_t n)
    {
        std::lock_guard trava(mutex);
        // The key data starts with the process number. It is kept for `EmVez`, which can use it to
        // end that session.
        if (tipo == 'K' && n >= 4)
            l.processo = int(inteiro(corpo));
        if (l.encerrada)
            return tipo == 'E' && despedida(corpo, n) ? TDestino::Passar : TDestino::Descartar;
        const TPedido* frente = l.pedidos.empty() ? nullptr : &l.pedidos.front();
        // Met by whatever message arrives while the target heads the queue, before the client sees
        // anything of it.
        if (frente && frente->alvo && ponto() == AntesDoResultado)
            return feito(l, TDestino::Cortar);
        auto respondida = [&](const TPedido& p) {
            if (p.alvo && ponto() == AntesDaSincronizacao)
                l.aguardaSincronizacao = true;
        };
        switch (tipo) {
        case 'C':
        case 'I':
        case 's':
            // A simple query may hold several statements and give several completions, so it stays
            // queued until 'Z'.
            if (frente && frente->tipo == TPedido::Execucao) {
                respondida(*frente);
                l.pedidos.pop_front();
            }
            break;
        case 'E':
            // A failed Execute: the server skips what follows up to the sync.
            if (frente && frente->tipo == TPedido::Execucao)
                while (!l.pedidos.empty() && l.pedidos.front().tipo == TPedido::Execucao) {
                    // Skipped requests count as answered too, so a target among them still leads
                    // to the cut at the sync. Execute, Execute, Sync becomes just Sync.
                    respondida(l.pedidos.front());
                    l.pedidos.pop_front();
                }
            break;
        case 'Z': {
            if (frente && frente->tipo == TPedido::Consulta)
                respondida(*frente);
            // The client already has the statement's result by now, but this ready message is
            // withheld from it.
            if (l.aguardaSincronizacao) {
                l.aguardaSincronizacao = false;
                return feito(l, TDestino::Cortar);
            }
            // Takes off everything up to the query or sync this message answers, including
            // Executes that never got an answer. The session's first ready message normally finds
            // the queue empty.
            while (!l.pedidos.empty()) {
                const TPedido::Tipo t = l.pedidos.front().tipo;
                l.pedidos.pop_front();
                if (t != TPedido::Execucao)
                    break;
            }
            break;
        }
        default:
            break;
        }
        return TDestino::Passar;
    }
    // One direction of a connection: whole messages read, looked at and passed on.
    void passar(Ligacao& l, bool doClienteParaServidor)
    {
        const int de = doClienteParaServidor ? l.cliente : l.servidor;
        const int para = doClienteParaServidor ? l.servidor : l.cliente;
        // Reads do not follow message limits, so an unfinished message waits here for the next
        // read.
        QByteArray buffer;
        bool inicial = doClienteParaServidor;
        char bloco[65536];
        for (;;) {
            const ssize_t r = ::recv(de, bloco, sizeof bloco, 0);
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                break;
            buffer.append(bloco, r);
            qsizetype inicio = 0;
            bool seguir = true;
            while (seguir) {
                const char* p = buffer.constData() + inicio;
                const qsizetype resta = buffer.size() - inicio;
                if (!doClienteParaServidor) {
                    std::unique_lock trava(mutex);
                    // Checked before each message, as the bare byte would otherwise be read as a
                    // message type. The mutex is released before writing, so a slow client does
                    // not hold up the other threads.
                    if (l.brutos > 0 && resta >= 1) {
                        --l.brutos;
                        trava.unlock();
                        if (!escreverTudo(para, p, 1))
                            seguir = false;
                        ++inicio;
                        continue;
                    }
                }
                const int cabecalho = inicial ? 4 : 5;
                if (resta < cabecalho)
                    break;
                // The length counts itself but not the type byte. A ready message says 5 and takes
                // 5 + 5 - 4 = 6 bytes; a start-up message, with no type, takes exactly what it
                // says.
                const qsizetype tamanho = qsizetype(inteiro(p + cabecalho - 4)) + cabecalho - 4;
                if (resta < tamanho)
                    break;
                const char tipo = inicial ? 0 : p[0];
                const TDestino destino = doClienteParaServidor
                                             ? doCliente(l, tipo, p + cabecalho, size_t(tamanho - cabecalho))
                                             : doServidor(l, tipo, p + cabecalho, size_t(tamanho - cabecalho));
                // The write happens inside the second condition, so the last branch is reached
                // only after the message has gone out whole. There `fazer` needs the mutex, which
                // `doCliente` has released by then.
                if (destino == TDestino::Cortar)
                    seguir = false;
                else if (destino != TDestino::Descartar && !escreverTudo(para, p, size_t(tamanho)))
                    seguir = false;
                else if (destino == TDestino::PassarECortar) {
                    std::lock_guard trava(mutex);
                    if (fazer(l))
                        seguir = false;
                }
                if (inicial) {
                    const quint32 codigo = inteiro(p + 4);
                    inicial = codigo == 80877103 || codigo == 80877104; // another start-up message follows
                }
                inicio += tamanho;
            }
            // Leaving the loop shuts both sockets down, which wakes the other direction's recv and
            // ends its thread as well.
            if (!seguir)
                break;
            buffer.remove(0, inicio);
        }
        ::shutdown(l.cliente, SHUT_RDWR);
        ::shutdown(l.servidor, SHUT_RDWR);
    }

    void aceitar()
    {
        for (;;) {
            const int c = ::accept(escuta, nullptr, nullptr);
            if (c < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            // Held until the connection is in the list: the destructor either finds it there to
            // shut down or has set `encerrando` before, and then the client is turned away.
            std::lock_guard trava(mutex);
            if (encerrando) {
                ::close(c);
                return;
            }
            auto l = std::make_unique<Ligacao>();
            l->cliente = c;
            l->servidor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_un a = enderecoSocket(servidor.host, servidor.port);
            // With the server unreachable the client sees its connection closed, and the relay
            // goes on accepting.
            if (::connect(l->servidor, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
                ::close(l->servidor);
                ::close(c);
                continue;
            }
            // The reference outlives growth of the vector, which moves the pointers and not the
            // connections.
            Ligacao& ref = *l;
            l->ida = std::thread([this, &ref] { passar(ref, true); });
            l->volta = std::thread([this, &ref] { passar(ref, false); });
            ligacoes.push_back(std::move(l));
        }
    }
};

ReencaminhadorPg::ReencaminhadorPg(const pg::ConnectionParams& servidor) : m(std::make_unique<Estado>())
{
    if (!servidor.host.startsWith(u'/'))
        throw std::runtime_error("the relay reaches the server by its socket folder");
    m->servidor = servidor;
    enderecoSocket(servidor.host, servidor.port); // refused here rather than in the relay's thread
    m->escuta = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un a = enderecoSocket(m->pasta.path(), servidor.port);
    if (m->escuta < 0 || ::bind(m->escuta, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0
        || ::listen(m->escuta, 16) != 0)
        throw std::runtime_error(std::string("relay socket: ") + std::strerror(errno));
    // Started last, with the socket already listening: a client may connect as soon as the
    // constructor returns, and a failure above leaves no thread running.
    m->aceitacao = std::thread([this] { m->aceitar(); });
}

ReencaminhadorPg::~ReencaminhadorPg()
{
    {
        // The lock ends with this block, since the threads joined below need the mutex to finish.
        std::lock_guard trava(m->mutex);
        m->encerrando = true;
        for (auto& l : m->ligacoes) {
            ::shutdown(l->cliente, SHUT_RDWR);
            ::shutdown(l->servidor, SHUT_RDWR);
        }
    }
    ::shutdown(m->escuta, SHUT_RDWR);
    // Once the accepting thread is gone nothing adds connections, so the list is walked without
    // the lock.
    m->aceitacao.join();
    ::close(m->escuta);
    for (auto& l : m->ligacoes) {
        l->ida.join();
        l->volta.join();
        ::close(l->cliente);
        ::close(l->servidor);
    }
}

pg::ConnectionParams ReencaminhadorPg::Parametros() const
{
    // Only the folder changes; the port stays because it is part of the socket's name.
    pg::ConnectionParams p = m->servidor;
    p.host = m->pasta.path();
    return p;
}

void ReencaminhadorPg::Cortar(Ponto ponto, const QByteArray& trecho, int ocorrencia)
{
    // The empty `EmVez` makes it a real cut of the connection.
    Cortar({Corte{ponto, trecho, ocorrencia, {}}});
}

void ReencaminhadorPg::Cortar(std::vector<Corte> cortes)
{
    std::lock_guard trava(m->mutex);
    // Replaces cuts still armed from an earlier call. Occurrences count from now: 1 is the next
    // matching statement, and 0 or less is never met.
    m->armados.assign(std::make_move_iterator(cortes.begin()), std::make_move_iterator(cortes.end()));
    m->cortou = false;
    m->faltam = m->armados.empty() ? 0 : m->armados.front().ocorrencia;
}

bool ReencaminhadorPg::Cortou() const
{
    std::lock_guard trava(m->mutex);
    // True once the last armed point was met, also when `EmVez` ran in place of the cut; with
    // several armed, false until then.
    return m->cortou;
}

} // namespace tavoren::test
