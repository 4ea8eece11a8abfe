/*
 * Holds one path and at most one lock, and reads or replaces the file at that path. Travar refuses
 * at once if the lock is taken, and a lock once gained lasts until Liberar, a change of path or
 * destruction. Neither Ler nor Gravar looks at the lock, so holding it from a read to the
 * following save is up to the caller.
 */
#include "ArquivoEstadoECF.h"

#include "VUVuECFDados.h"
#include "platform/FileUtil.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace tavoren {

TArquivoEstadoECF::TArquivoEstadoECF() = default;

TArquivoEstadoECF::~TArquivoEstadoECF() { Liberar(); }

void TArquivoEstadoECF::SetCaminho(const QString& Caminho)
{
    // Setting the same path again must not drop a lock already held.
    if (Caminho == m_caminho)
        return;
    Liberar();
    m_caminho = Caminho;
}

bool TArquivoEstadoECF::Existe() const { return !m_caminho.isEmpty() && QFile::exists(m_caminho); }

void TArquivoEstadoECF::Travar(const QString& Impressora)
{
    if (m_trava)
        return;
    auto trava = std::make_unique<QLockFile>(m_caminho + QStringLiteral(".lock"));
    // Never stale by age: a printer stays active all day. A lock whose program ended is taken over.
    trava->setStaleLockTime(0);
    if (!trava->tryLock(0)) {
        // Only this error means another holder; the rest, such as a folder without write
        // permission, get the second message.
        if (trava->error() == QLockFile::LockFailedError)
            throw EVUVuECFErro(QStringLiteral("A impressora %1 já está ativa em outro programa desta estação "
                                              "(arquivo de estado %2 em uso).")
                                   .arg(Impressora, QFileInfo(m_caminho).fileName()));
        throw EVUVuECFErro(QStringLiteral("Não foi possível travar o arquivo de estado %1 da impressora %2.")
                               .arg(m_caminho, Impressora));
    }
    // Stored only after tryLock succeeded, so a refused lock leaves Travado false.
    m_trava = std::move(trava);
}

void TArquivoEstadoECF::Liberar()
{
    if (m_trava)
        m_trava->unlock();
    m_trava.reset();
}

IniFile TArquivoEstadoECF::Ler() const
{
    IniFile ini(m_caminho);
    if (!ini.readError().isEmpty())
        throw EVUVuECFErro(QStringLiteral("Erro ao ler ") + m_caminho + QStringLiteral(": ") + ini.readError());
    return ini;
}

void TArquivoEstadoECF::Gravar(const QString& Texto)
{
    QString erro;
    if (!writeFileAtomically(m_caminho, Texto.toUtf8(), false, &erro, AntesDeSubstituir))
        throw EVUVuECFErro(QStringLiteral("Erro ao gravar ") + m_caminho + QStringLiteral(": ") + erro);
}

} // namespace tavoren
