#include "PainelResizer.h"

#include <QGroupBox>
#include <QPointer>

#include <atomic>

namespace tavoren {

// Shared by the resizer (user-interface thread) and its worker. The box and its caption are touched only on the
// user-interface thread; the worker reads the heights and the flags.
struct TPainelResizer::Estado {
    QPointer<QGroupBox> caixa;
    QPointer<TPainelResizer> dono;
    QString titulo;
    int recolhida = 0;
    int expandida = 0;
    std::atomic<int> atual{0};
    std::atomic<int> intervalo{10};
    std::atomic<bool> emAndamento{false};
    std::atomic<bool> encerrado{false};

    // Runs `passo` on the user-interface thread and waits for it. False when the box is gone.
    template <typename F>
    bool NaInterface(F passo)
    {
        QGroupBox* alvo = caixa.data();
        if (!alvo || encerrado)
            return false;
        return QMetaObject::invokeMethod(alvo, std::move(passo), Qt::BlockingQueuedConnection) && !encerrado;
    }

    // True when the slide ran to its end (the flags were then reset on the user-interface thread).
    bool Redimensionar()
    {
        const bool expandido = atual.load() == expandida;
        const int destino = expandido ? recolhida : expandida;
        int altura = expandido ? expandida : recolhida;
        const int passo = expandido ? -10 : 10;
        while (altura != destino) {
            altura += passo;
            if ((passo > 0 && altura > destino) || (passo < 0 && altura < destino))
                altura = destino;
            const int h = altura;
            if (!NaInterface([this, h] { caixa->setFixedHeight(h); }))
                return false;
            if (intervalo > 0 && altura != destino)
                QThread::msleep(intervalo);
        }
        return NaInterface([this, destino] {
            atual = destino;
            AtualizarTitulo();
            emAndamento = false;
            if (dono)
                emit dono->Alternado(destino == expandida);
        });
    }

    void AtualizarTitulo()
    {
        if (caixa)
            caixa->setTitle((atual.load() == expandida ? QStringLiteral(" - ") : QStringLiteral(" + ")) + titulo);
    }
};

TPainelResizer::TPainelResizer(QGroupBox* GroupBox, int AlturaRecolhida, int AlturaExpandida)
    : QObject(GroupBox)
    , m_estado(std::make_shared<Estado>())
{
    m_estado->caixa = GroupBox;
    m_estado->dono = this;
    m_estado->titulo = GroupBox->title();
    m_estado->recolhida = AlturaRecolhida;
    m_estado->expandida = AlturaExpandida;
    GroupBox->setFixedHeight(AlturaRecolhida);
    GroupBox->setTitle(QStringLiteral(" + ") + m_estado->titulo);
}

TPainelResizer::~TPainelResizer()
{
    // A worker still running stops at its next step; it holds the shared state, never this object.
    m_estado->encerrado = true;
}

void TPainelResizer::Alternar()
{
    if (m_estado->emAndamento.exchange(true))
        return;
    auto* trabalhador = new TMyThread(m_estado);
    connect(trabalhador, &QThread::finished, trabalhador, &QObject::deleteLater);
    trabalhador->start();
}

bool TPainelResizer::EmAndamento() const
{
    return m_estado->emAndamento;
}

bool TPainelResizer::Expandido() const
{
    return m_estado->atual.load() == m_estado->expandida;
}

int TPainelResizer::AlturaAtual() const
{
    return m_estado->atual;
}

void TPainelResizer::DefinirIntervaloPasso(int milissegundos)
{
    m_estado->intervalo = milissegundos;
}

TMyThread::TMyThread(std::shared_ptr<TPainelResizer::Estado> estado)
    : m_estado(std::move(estado))
{
}

void TMyThread::run()
{
    if (!m_estado->Redimensionar())
        m_estado->emAndamento = false;
}

} // namespace tavoren
