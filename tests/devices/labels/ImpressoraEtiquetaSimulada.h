#pragma once
// A label printer on a pseudo-terminal: the component opens the slave side as its port (Porta()); a thread keeps
// reading the master side, so Recebido() gives every byte the printer would have got, in order.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace tavoren::test {

class TImpressoraEtiquetaSimulada {
public:
    TImpressoraEtiquetaSimulada()
    {
        char nome[256] = {};
        termios modo {};
        cfmakeraw(&modo);
        if (::openpty(&m_mestre, &m_escravo, nome, &modo, nullptr) != 0)
            throw std::runtime_error("openpty falhou");
        m_porta = QString::fromLocal8Bit(nome);
        m_thread = std::thread([this] { ler(); });
    }
    ~TImpressoraEtiquetaSimulada()
    {
        m_parar = true;
        m_thread.join();
        ::close(m_escravo);
        ::close(m_mestre);
    }
    TImpressoraEtiquetaSimulada(const TImpressoraEtiquetaSimulada&) = delete;
    TImpressoraEtiquetaSimulada& operator=(const TImpressoraEtiquetaSimulada&) = delete;

    QString Porta() const { return m_porta; }

    // What arrived, once nothing more came for 100 ms; the bytes are taken, the next call starts afresh.
    QByteArray Recebido()
    {
        qsizetype antes = -1;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::lock_guard l(m_mutex);
            if (m_recebido.size() == antes) {
                QByteArray r;
                r.swap(m_recebido);
                return r;
            }
            antes = m_recebido.size();
        }
    }

private:
    void ler()
    {
        while (!m_parar) {
            pollfd p{m_mestre, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN))
                continue;
            char bloco[4096];
            const ssize_t n = ::read(m_mestre, bloco, sizeof bloco);
            if (n > 0) {
                std::lock_guard l(m_mutex);
                m_recebido.append(bloco, n);
            }
        }
    }

    int m_mestre = -1;
    int m_escravo = -1;  // kept open so the line never hangs up between the component's openings
    QString m_porta;
    std::mutex m_mutex;
    QByteArray m_recebido;
    std::atomic<bool> m_parar{false};
    std::thread m_thread;
};

} // namespace tavoren::test
